#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QAbstractScrollArea;
class QWidget;

namespace toolkit {

// Where the scrolling parts of a screen were left: its lists (by the row at the top) and its
// scroll areas, in the order the screen made them (lists inside list rows and pop-ups left
// out). Back to a screen, made anew or kept, puts them back as soon as its content reaches
// that far again (rows come from the server after the screen shows, and a kept screen may
// load them again), unless the user scrolls or taps first.
class ScrollMemory : public QObject {
    Q_OBJECT

public:
    struct Spot {
        int row = -1;      // a list's row at the top; -1 for a scroll area
        double offset = 0; // into that row, or the scroll area's position
        bool isTop() const { return row <= 0 && offset <= 0; }
    };

    static QList<Spot> read(QWidget* screen);
    // Keeps `screen` at `spots` for a few seconds after Back.
    static void restore(QWidget* screen, const QList<Spot>& spots);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ScrollMemory(QWidget* screen, const QList<Spot>& spots);
    static QList<QAbstractScrollArea*> areasOf(QWidget* screen);
    void apply();
    void end();

    QPointer<QWidget> m_screen;
    QList<Spot> m_spots;
    QTimer m_retry;
    QElapsedTimer m_age;
};

} // namespace toolkit
