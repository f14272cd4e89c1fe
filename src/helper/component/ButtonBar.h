#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QButtonGroup;
class QPushButton;

// A row of buttons of which one at a time is chosen (or none, index -1). A tap on another
// button chooses it and raises change(index); choosing from code raises nothing.
//
//   auto* bar = new ButtonBar({{"btnOneTime", tr("One time")}, {"btnRecurring", tr("Recurring")}});
//   connect(bar, &ButtonBar::change, this, [this](int index) { ... });
class ButtonBar : public QWidget {
    Q_OBJECT

public:
    struct Entry {
        QString objectName;
        QString label;
    };

    explicit ButtonBar(const QList<Entry>& entries, QWidget* parent = nullptr);

    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    int count() const;
    QPushButton* button(int index) const;

signals:
    void change(int index);

private:
    QButtonGroup* m_group;
    int m_selectedIndex = -1;
};
