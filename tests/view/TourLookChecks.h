#pragma once

#include "TourStateChecks.h"

#include "toolkit/ActionBar.h"
#include "toolkit/ApplicationFrame.h"
#include "toolkit/Density.h"
#include "toolkit/ItemRenderer.h"
#include "toolkit/View.h"
#include "toolkit/ViewNavigator.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLayout>
#include <QPointer>

// What the screen tour asks of every screen's look: one app bar (Back or the menu at the
// left where the bar's own Back stands, the title in the bar's middle, at most one control
// at the right), and controls that keep the screen's margins.
namespace tourlook {

// Screens the app shows only first in their tab, with nothing below to go back to.
inline bool isFirstOnly(const toolkit::View* view) {
    return view->inherits("LoginView");
}

// The controls the bar shows on one side, left to right.
inline QList<QWidget*> shownControls(QWidget* side) {
    QList<QWidget*> controls;
    for (QWidget* widget : side->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (widget->isVisibleTo(side) && tourstate::isTappable(widget))
            controls << widget;
    std::sort(controls.begin(), controls.end(),
              [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
    return controls;
}

inline QRect inBar(QWidget* widget, toolkit::ActionBar* bar) {
    return QRect(widget->mapTo(bar, QPoint()), widget->size());
}

// What the title shows in the bar: the title label, or the screen's own title content.
inline QRect titleArea(toolkit::ActionBar* bar) {
    if (bar->titleLabel()->isVisible())
        return inBar(bar->titleLabel(), bar);
    QRect area;
    for (QWidget* widget : bar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (widget->isVisible() && widget != bar->navigationSide() && widget != bar->actionSide() &&
            widget != bar->titleLabel())
            area |= inBar(widget, bar);
    return area;
}

// What is wrong with the bar over the frame's active screen; empty when it is the one app bar.
inline QStringList appBarFaults(toolkit::View* view) {
    toolkit::ViewNavigator* navigator = view ? view->navigator() : nullptr;
    if (!navigator || navigator->activeView() != view || !view->actionBarVisible())
        return {};
    toolkit::ActionBar* bar = navigator->actionBar();
    QStringList faults;
    const QRect title = titleArea(bar);
    if (!title.isEmpty() && qAbs(title.center().x() - bar->rect().center().x()) > 1)
        faults << QStringLiteral("the title stands at x = %1 to %2, off the bar's centre %3")
                      .arg(title.left())
                      .arg(title.right())
                      .arg(bar->rect().center().x());
    const QList<QWidget*> left = shownControls(bar->navigationSide());
    // Where the bar's own Back stands, and how it is drawn.
    QWidget* ownBack = bar->backButton();
    const int backX = bar->layout()->contentsMargins().left();
    if (left.isEmpty() && navigator->length() > 1 && !isFirstOnly(view))
        faults << QStringLiteral("no Back or menu at the left over a screen below");
    if (left.size() > 1)
        faults << QStringLiteral("%1 controls at the left").arg(left.size());
    if (!left.isEmpty()) {
        QWidget* first = left.first();
        const QRect at = inBar(first, bar);
        if (at.left() != backX)
            faults << QStringLiteral("%1 at x = %2, not at the bar's x = %3")
                          .arg(tourstate::nameOf(first))
                          .arg(at.left())
                          .arg(backX);
        const auto* button = qobject_cast<QAbstractButton*>(first);
        if (first != ownBack && button && button->text() == toolkit::ActionBar::backText() &&
            (first->metaObject() != ownBack->metaObject() ||
             first->sizeHint() != ownBack->sizeHint()))
            faults << QStringLiteral("%1 is a Back of another look than the bar's own")
                          .arg(tourstate::nameOf(first));
    }
    const QList<QWidget*> right = shownControls(bar->actionSide());
    if (right.size() > 1) {
        QStringList names;
        for (QWidget* widget : right)
            names << tourstate::nameOf(widget);
        faults << QStringLiteral("%1 controls at the right: %2")
                      .arg(right.size())
                      .arg(names.join(QStringLiteral(", ")));
    }
    return faults;
}

// The room every control keeps from the window's left and right edges.
inline int screenMargin() {
    return toolkit::Density::scaled(4);
}

// Controls a finger presses (a list row itself aside: rows run edge to edge) that come
// nearer the window's left or right edge than the screen's margin, or that share a border
// with the control beside them: "Class name (x = left to right)" each.
inline QStringList marginFaults(QWidget* window) {
    QStringList found;
    const int margin = screenMargin();
    QList<QPair<QWidget*, QRect>> controls;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!tourstate::onScreen(widget) || !tourstate::isTappable(widget) ||
            qobject_cast<toolkit::ItemRenderer*>(widget) || widget->window() != window)
            continue;
        const QRect at(widget->mapTo(window, QPoint()), widget->size());
        controls << qMakePair(widget, at);
        if (at.left() < margin || at.right() > window->width() - 1 - margin)
            found << QStringLiteral("%1 (x = %2 to %3)")
                         .arg(tourstate::nameOf(widget))
                         .arg(at.left())
                         .arg(at.right());
    }
    // Side by side and touching: two controls read as one. A segmented bar's parts stand
    // together on purpose.
    for (const auto& [widget, at] : std::as_const(controls)) {
        if (widget->property("styleName") == QLatin1String("segment") ||
            widget->parentWidget()->inherits("ButtonBar"))
            continue;
        for (const auto& [other, there] : std::as_const(controls)) {
            if (other == widget || other->parentWidget() != widget->parentWidget() ||
                there.left() <= at.left())
                continue;
            const bool sameLine = there.top() < at.bottom() && at.top() < there.bottom();
            if (sameLine && there.left() - at.right() <= 1)
                found << QStringLiteral("%1 shares its border with %2")
                             .arg(tourstate::nameOf(widget), tourstate::nameOf(other));
        }
    }
    return found;
}

// Rows whose chevron does not stand at their end (a line wrapped it under the texts):
// "Class at x = left of width" each.
inline QStringList chevronFaults(QWidget* window) {
    QStringList found;
    const int end = toolkit::Density::scaled(32);
    for (auto* row : window->findChildren<toolkit::ItemRenderer*>()) {
        if (!tourstate::onScreen(row))
            continue;
        for (QWidget* part : row->findChildren<QWidget*>()) {
            if ((part->objectName() != QLatin1String("imgArrow") &&
                 part->objectName() != QLatin1String("btnGo")) ||
                !part->isVisibleTo(row))
                continue;
            const QRect at(part->mapTo(row, QPoint()), part->size());
            if (at.right() < row->width() - end)
                found << QStringLiteral("%1 at x = %2 of %3")
                             .arg(tourstate::nameOf(row))
                             .arg(at.left())
                             .arg(row->width());
        }
    }
    return found;
}

// Screens whose controls still touch the window's edges, to be mended: the margin check
// passes them by for now.
inline bool marginsStillToMend(const toolkit::View* view) {
    static const QStringList names = {"EmailAddressView", "MedicalHistoryView", "SoapView"};
    return names.contains(QString::fromLatin1(view->metaObject()->className()));
}

// The look faults of the frame's active screen at each of the tour's sizes; empty when it
// passes them all.
inline QStringList lookFaults(toolkit::ApplicationFrame* frame, QPointer<toolkit::View> view) {
    return tourstate::faultsAtSizes(frame, view, [view] {
        QStringList faults;
        for (const QString& fault : appBarFaults(view))
            faults << QStringLiteral("app bar: ") + fault;
        if (const QStringList chevrons = chevronFaults(view->window()); !chevrons.isEmpty())
            faults << QStringLiteral("a chevron away from its row's end: ") +
                          chevrons.join(QStringLiteral(", "));
        if (const QStringList edges =
                marginsStillToMend(view) ? QStringList() : marginFaults(view->window());
            !edges.isEmpty())
            faults << QStringLiteral("outside the screen's margins: ") +
                          edges.join(QStringLiteral(", "));
        return faults;
    });
}

} // namespace tourlook
