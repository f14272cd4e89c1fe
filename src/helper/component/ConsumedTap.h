#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Makes a widget's tap run a function and go no further: no other handler of the widget and no
// container (a list row, the list) sees the press or the release.
class ConsumedTap : public QObject {
    Q_OBJECT

public:
    // The filter lives as long as `target`.
    static ConsumedTap* install(QWidget* target, std::function<void()> onTap);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ConsumedTap(QWidget* target, std::function<void()> onTap);

    QWidget* m_target;
    std::function<void()> m_onTap;
};
