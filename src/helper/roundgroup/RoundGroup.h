#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

class QLayout;

// A filled, rounded background behind an inner group whose layout and children are handed
// in before the group is first shown; later changes of either have no effect.
class RoundGroup : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY
                   backgroundColorChanged)

public:
    explicit RoundGroup(QWidget* parent = nullptr);

    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor& color);

    QWidget* boxContainer() const { return m_boxContainer; }
    QLayout* componentLayout = nullptr;
    QList<QWidget*> childComponent;

    // Takes the layout and children (runs by itself when the group is first shown).
    void creationComplete();

signals:
    void backgroundColorChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QColor m_backgroundColor{0xFF, 0xFF, 0xFF};
    QWidget* m_boxContainer;
    bool m_created = false;
};
