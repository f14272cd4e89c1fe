#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QAbstractScrollArea;
class QWidget;

namespace toolkit {

// Where the scrolling parts of a screen were left: its lists and scroll areas, in the order
// the screen made them (lists inside list rows and pop-ups left out). A screen the navigator
// rebuilds on Back gets them back as soon as its content reaches that far again (rows come
// from the server after the screen shows), unless the user scrolls or taps first.
class ScrollMemory : public QObject {
    Q_OBJECT

public:
    static QList<double> read(QWidget* screen);
    // Puts `positions` back into the rebuilt `screen`; gives up after a few seconds.
    static void restore(QWidget* screen, const QList<double>& positions);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ScrollMemory(QWidget* screen, const QList<double>& positions);
    static QList<QAbstractScrollArea*> areasOf(QWidget* screen);
    // Puts back what the content allows now; true once nothing is left to put back.
    bool apply();

    QPointer<QWidget> m_screen;
    QList<double> m_positions;
    QList<bool> m_done;
    QTimer m_retry;
    QElapsedTimer m_age;
};

} // namespace toolkit
