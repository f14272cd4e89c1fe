#pragma once

#include "TourSizes.h"
#include "helper/chart/ChartPanel.h"
#include "toolkit/ApplicationFrame.h"
#include "toolkit/PopUp.h"
#include "toolkit/PopUpManager.h"
#include "toolkit/ReadableColumn.h"
#include "toolkit/ViewNavigator.h"

#include <QApplication>
#include <QTest>

// What the tour asks of the window as a whole: every pop-up lies inside it, and on a tablet
// a screen keeps a readable width and its charts a phone's height, while on a phone it uses
// the whole width.
namespace tourwindow {

inline QString nameOf(const QWidget* widget) {
    const QString name = widget->objectName();
    return QString::fromLatin1(widget->metaObject()->className()) +
           (name.isEmpty() ? QString() : QLatin1Char(' ') + name);
}

inline QRect globalRect(const QWidget* widget) {
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// Pop-ups over the frame that reach past its window: the toolkit's pop-ups (sheets, pickers,
// menus, alerts) and windows of their own (dialogs, menus, drop-down lists): "Class name
// (x, y w x h)" each.
inline QStringList popUpsOutsideWindow(toolkit::ApplicationFrame* frame) {
    const QRect window = globalRect(frame);
    QList<QWidget*> shown;
    for (toolkit::PopUp* popUp : toolkit::PopUpManager::openPopUps(frame))
        shown << popUp;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != frame->window() && top->parentWidget() &&
            top->parentWidget()->window() == frame->window() && top->windowType() != Qt::ToolTip)
            shown << top;
    QStringList found;
    for (QWidget* widget : std::as_const(shown)) {
        if (!widget->isVisible())
            continue;
        const QRect at = widget->isWindow() ? widget->frameGeometry() : globalRect(widget);
        if (!window.contains(at))
            found << QStringLiteral("%1 (%2, %3 %4 x %5)")
                         .arg(nameOf(widget))
                         .arg(at.x() - window.x())
                         .arg(at.y() - window.y())
                         .arg(at.width())
                         .arg(at.height());
    }
    return found;
}

// Where the screen's width or its charts' height do not suit the frame's size.
inline QStringList widthFaults(toolkit::ApplicationFrame* frame, toolkit::View* view) {
    QStringList found;
    const int readable = toolkit::ReadableColumn::readableWidth();
    const int frameWidth = frame->width();
    const int wanted = qMin(frameWidth, readable);
    if (view->width() != wanted)
        found << QStringLiteral("the screen is %1 px wide in a %2 px window, not %3 px")
                     .arg(view->width())
                     .arg(frameWidth)
                     .arg(wanted);
    const int left = view->mapTo(frame, QPoint(0, 0)).x();
    if (qAbs(left - (frameWidth - view->width()) / 2) > 1)
        found << QStringLiteral("the screen stands at x = %1, off the window's middle").arg(left);
    const int chartCap = toolkit::Density::scaled(480);
    for (ChartPanel* chart : view->findChildren<ChartPanel*>())
        if (chart->isVisible() && chart->height() > chartCap)
            found << QStringLiteral("a chart %1 px high").arg(chart->height());
    return found;
}

// The pop-ups outside the window at a phone's and a tablet's size.
inline QStringList popUpFaultsAtSizes(toolkit::ApplicationFrame* frame) {
    return toursizes::faultsAtSizes(frame, [frame] { return popUpsOutsideWindow(frame); });
}

// The width faults of the active screen at a phone's and a tablet's size.
inline QStringList widthFaultsAtSizes(toolkit::ApplicationFrame* frame,
                                      QPointer<toolkit::View> view) {
    if (!view)
        return {};
    return toursizes::faultsAtSizes(
        frame, [frame, view] { return view ? widthFaults(frame, view) : QStringList(); },
        QPointer<QObject>(view.data()));
}

} // namespace tourwindow
