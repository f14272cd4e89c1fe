#pragma once

#include "helper/alert/LoaderMessage.h"
#include "toolkit/ActionBar.h"
#include "toolkit/ApplicationFrame.h"
#include "toolkit/BusyIndicator.h"
#include "toolkit/Density.h"
#include "toolkit/ItemRenderer.h"
#include "toolkit/ListView.h"
#include "toolkit/View.h"
#include "toolkit/ViewNavigator.h"
#include "view/components/FrameAnimation.h"

#include <algorithm>

#include <QAbstractBarSeries>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSeries>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QAreaSeries>
#include <QChartView>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPieSeries>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QXYSeries>

// What the screen tour asks of every screen's state: every tappable thing is big enough for a
// finger, a list screen always says what it is doing, and a screen at rest does no work.
namespace tourstate {

// The smallest side, both ways, a finger can hit reliably.
inline int minimumTarget() {
    return toolkit::Density::scaled(48);
}

inline QString nameOf(const QObject* object) {
    const QString name = object->objectName();
    return QString::fromLatin1(object->metaObject()->className()) +
           (name.isEmpty() ? QString() : QLatin1Char(' ') + name);
}

// Controls drawn smaller on purpose: "Class" or "Class objectName", with why.
inline const QStringList& smallControls() {
    static const QStringList names = {};
    return names;
}

inline bool isSmallControl(const QWidget* widget) {
    const QString className = QString::fromLatin1(widget->metaObject()->className());
    return smallControls().contains(className) || smallControls().contains(nameOf(widget));
}

// Shown on screen now: visible, and some of it inside every parent up to its window (a
// scroll area's content out of sight is not).
inline bool onScreen(const QWidget* widget) {
    if (!widget->isVisible())
        return false;
    QRect shown = widget->rect();
    for (const QWidget* at = widget; !at->isWindow(); at = at->parentWidget()) {
        shown = shown.translated(at->pos()).intersected(at->parentWidget()->rect());
        if (shown.isEmpty())
            return false;
    }
    return !shown.isEmpty();
}

inline bool isTappable(const QWidget* widget) {
    if (widget->testAttribute(Qt::WA_TransparentForMouseEvents))
        return false;
    if (qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QComboBox*>(widget) ||
        qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget))
        return true;
    if (const auto* edit = qobject_cast<const QTextEdit*>(widget))
        return !edit->isReadOnly();
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(widget))
        return !edit->isReadOnly();
    // The app's picker fields open their list on a tap.
    if (widget->inherits("ComboField"))
        return true;
    // A list row takes the tap for its whole area.
    if (const auto* row = qobject_cast<const toolkit::ItemRenderer*>(widget))
        return row->owner() != nullptr;
    return false;
}

// Tappable widgets, item-view rows and tabs inside `root` that are on screen and shorter or
// narrower than a finger: "Class name (w x h)" each.
inline QStringList smallTargets(QWidget* root) {
    const int least = minimumTarget();
    QStringList found;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : std::as_const(widgets)) {
        if (!onScreen(widget) || isSmallControl(widget))
            continue;
        if (isTappable(widget) && (widget->height() < least || widget->width() < least))
            found << QStringLiteral("%1 (%2 x %3)")
                         .arg(nameOf(widget))
                         .arg(widget->width())
                         .arg(widget->height());
        if (auto* items = qobject_cast<QAbstractItemView*>(widget); items && items->model()) {
            const QRect shown = items->viewport()->rect();
            for (int row = 0; row < items->model()->rowCount(items->rootIndex()); ++row) {
                const QRect cell =
                    items->visualRect(items->model()->index(row, 0, items->rootIndex()));
                if (cell.intersects(shown) && (cell.height() < least || cell.width() < least)) {
                    found << QStringLiteral("%1 row %2 (%3 x %4)")
                                 .arg(nameOf(widget))
                                 .arg(row)
                                 .arg(cell.width())
                                 .arg(cell.height());
                    break;
                }
            }
        }
        if (auto* tabs = qobject_cast<QTabBar*>(widget))
            for (int tab = 0; tab < tabs->count(); ++tab)
                if (tabs->isTabVisible(tab) &&
                    (tabs->tabRect(tab).height() < least || tabs->tabRect(tab).width() < least)) {
                    found << QStringLiteral("%1 tab %2 (%3 x %4)")
                                 .arg(nameOf(widget))
                                 .arg(tabs->tabText(tab))
                                 .arg(tabs->tabRect(tab).width())
                                 .arg(tabs->tabRect(tab).height());
                    break;
                }
    }
    return found;
}

// Whether the row shows the chevron that says a tap on it opens something.
inline bool showsChevron(const QWidget* row) {
    for (const QWidget* part : row->findChildren<QWidget*>())
        if ((part->objectName() == QLatin1String("imgArrow") ||
             part->objectName() == QLatin1String("btnGo")) &&
            part->isVisibleTo(row))
            return true;
    return false;
}

// What a screen reader says for the widget.
inline QString accessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name).trimmed() : QString();
}

// Tappable widgets inside `root` on screen that a screen reader cannot name: "Class name" each.
inline QStringList unnamedTargets(QWidget* root) {
    QStringList found;
    for (QWidget* widget : root->findChildren<QWidget*>())
        if (onScreen(widget) && isTappable(widget) && accessibleName(widget).isEmpty())
            found << nameOf(widget);
    return found;
}

inline QString shownText(const QAbstractButton* button) {
    return button->text().remove(QLatin1Char('&')).trimmed();
}

// Buttons side by side where "Cancel" does not stand first: the app's dialogs keep one order,
// what dismisses at the left and what goes ahead at the right.
inline QStringList misorderedButtons(QWidget* root) {
    QStringList found;
    const QList<QAbstractButton*> buttons = root->findChildren<QAbstractButton*>();
    for (QAbstractButton* cancel : buttons) {
        if (!onScreen(cancel) || shownText(cancel) != QLatin1String("Cancel"))
            continue;
        const QRect at(cancel->mapTo(root, QPoint()), cancel->size());
        for (QAbstractButton* other : buttons) {
            if (other == cancel || !onScreen(other) || shownText(other).isEmpty() ||
                other->parentWidget() != cancel->parentWidget())
                continue;
            const QRect there(other->mapTo(root, QPoint()), other->size());
            const bool sameLine = qAbs(there.center().y() - at.center().y()) < at.height() / 2;
            if (sameLine && there.left() < at.left())
                found << QStringLiteral("%1 | Cancel").arg(shownText(other));
        }
    }
    return found;
}

// A label that tells the user why a list is empty ("No data", "No results").
inline bool isNotice(const QLabel* label) {
    static const QRegularExpression names(QStringLiteral(
        "^(noData|no[A-Z]\\w*|lblNo[A-Z]\\w*|lblEmpty|emptyDay|chartNoData|notice\\w*)$"));
    return names.match(label->objectName()).hasMatch() && !label->text().trimmed().isEmpty() &&
           onScreen(label);
}

inline bool showsLoading(toolkit::View* view) {
    if (view->currentState().compare(QLatin1String("loading"), Qt::CaseInsensitive) == 0 ||
        LoaderMessage::strip())
        return true;
    for (auto* ring : view->findChildren<toolkit::BusyIndicator*>())
        if (onScreen(ring))
            return true;
    for (auto* widget : view->findChildren<QWidget*>(QStringLiteral("loadingView")))
        if (onScreen(widget))
            return true;
    return false;
}

inline int rowCount(const QWidget* list) {
    if (const auto* rows = qobject_cast<const toolkit::ListView*>(list))
        return rows->dataProvider() ? rows->dataProvider()->length() : 0;
    if (const auto* items = qobject_cast<const QAbstractItemView*>(list))
        return items->model() ? items->model()->rowCount(items->rootIndex()) : 0;
    return 0;
}

// Whether a notice on screen speaks for `list`: one lying over it or inside it, or one
// beside it in the same panel.
inline bool explains(const QLabel* notice, const QWidget* list) {
    if (!isNotice(notice))
        return false;
    if (list->isAncestorOf(notice) || notice->parentWidget() == list->parentWidget())
        return true;
    const QRect noticeAt(notice->mapToGlobal(QPoint()), notice->size());
    const QRect listAt(list->mapToGlobal(QPoint()), list->size());
    return noticeAt.intersects(listAt);
}

// Whether a chart on screen shows something: a drawn series or its own notice.
inline bool chartShowsSomething(const QGraphicsView* view) {
    const auto* chart = qobject_cast<const QChartView*>(view);
    if (!chart || !chart->chart())
        return true;
    for (const QAbstractSeries* series : chart->chart()->series()) {
        if (const auto* points = qobject_cast<const QXYSeries*>(series); points && points->count())
            return true;
        if (const auto* area = qobject_cast<const QAreaSeries*>(series);
            area && area->upperSeries() && area->upperSeries()->count())
            return true;
        if (const auto* bars = qobject_cast<const QAbstractBarSeries*>(series);
            bars && bars->count())
            return true;
        if (const auto* pie = qobject_cast<const QPieSeries*>(series); pie && pie->count())
            return true;
    }
    return false;
}

// Why a list screen shows nothing, or an empty text when every list it shows has rows or a
// notice of its own, or the screen says that it is loading (a screen without a list passes).
// A list left empty beside a full one is blank too (a panel with nothing in it), and so is a
// chart with nothing drawn. Lists inside other lists' rows and pop-up lists do not count.
inline QString blankListScreen(toolkit::View* view) {
    QList<QWidget*> lists;
    for (QWidget* widget : view->findChildren<QWidget*>()) {
        if (!qobject_cast<toolkit::ListView*>(widget) && !qobject_cast<QAbstractItemView*>(widget))
            continue;
        bool nested = false;
        for (QWidget* up = widget->parentWidget(); up && up != view; up = up->parentWidget())
            nested = nested || qobject_cast<toolkit::ItemRenderer*>(up) ||
                     qobject_cast<QComboBox*>(up) || up->isWindow();
        if (!nested)
            lists << widget;
    }
    if (lists.isEmpty() || showsLoading(view))
        return {};
    const QList<QLabel*> labels = view->findChildren<QLabel*>();
    QStringList blank;
    // A report in its chart mode shows the chart in the list's place.
    bool charted = false;
    for (auto* chart : view->findChildren<QGraphicsView*>()) {
        if (!onScreen(chart))
            continue;
        charted = true;
        if (!chartShowsSomething(chart))
            blank << QStringLiteral("%1 (a chart with nothing drawn)").arg(nameOf(chart));
    }
    QStringList names;
    bool anyShown = false;
    for (QWidget* list : std::as_const(lists)) {
        const bool shown = onScreen(list);
        names << QStringLiteral("%1 (%2, %3 rows)")
                     .arg(nameOf(list), shown ? QStringLiteral("shown") : QStringLiteral("hidden"))
                     .arg(rowCount(list));
        if (!shown)
            continue;
        anyShown = true;
        if (rowCount(list) > 0 ||
            std::any_of(labels.cbegin(), labels.cend(),
                        [list](const QLabel* label) { return explains(label, list); }))
            continue;
        blank << QStringLiteral("%1 (shown, no rows, no notice of its own)").arg(nameOf(list));
    }
    if (!blank.isEmpty())
        return QStringLiteral("shows an empty part with no sentence: ") +
               blank.join(QStringLiteral(", "));
    if (anyShown || charted)
        return {};
    for (auto* label : labels)
        if (isNotice(label))
            return {};
    return QStringLiteral("shows no rows, no notice and no loading indicator: ") +
           names.join(QStringLiteral(", "));
}

// Counts the paint and layout events that reach the widgets of one window.
class ActivityCounter : public QObject {
public:
    explicit ActivityCounter(QWidget* window)
        : m_window(window) {
        qApp->installEventFilter(this);
    }
    ~ActivityCounter() override { qApp->removeEventFilter(this); }

    int paints = 0;
    int layouts = 0;
    QHash<QString, int> byWidget;

    QString busiest() const {
        QString name;
        int most = 0;
        for (auto it = byWidget.cbegin(); it != byWidget.cend(); ++it)
            if (it.value() > most) {
                most = it.value();
                name = it.key();
            }
        return name.isEmpty() ? QString() : QStringLiteral("%1 (%2 times)").arg(name).arg(most);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool paint = event->type() == QEvent::Paint;
        const bool layout = event->type() == QEvent::LayoutRequest;
        if (!paint && !layout)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != m_window)
            return false;
        (paint ? paints : layouts) += 1;
        byWidget[nameOf(widget)] += 1;
        return false;
    }

private:
    QWidget* m_window;
};

// A few events are a caret or a late tooltip; a screen that paints on its own does so
// dozens of times a second.
constexpr int RestingEventsAllowed = 4;

// Whether the window paints or lays out while nothing changes: waits `quietMs` for what the
// last change started to end, then counts for `watchMs`. Empty when it rests.
inline QString busyAtRest(QWidget* window, int quietMs = 700, int watchMs = 500) {
    const int flash = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0); // a blinking caret is not the screen's work
    // Nor is an animation the screen shows on purpose (the calculators' pictures): it moves.
    const bool still = FrameAnimation::heldStill();
    FrameAnimation::holdStill(true);
    QTest::qWait(quietMs);
    ActivityCounter counter(window);
    QTest::qWait(watchMs);
    FrameAnimation::holdStill(still);
    QApplication::setCursorFlashTime(flash);
    if (counter.paints <= RestingEventsAllowed && counter.layouts <= RestingEventsAllowed)
        return {};
    return QStringLiteral("at rest it painted %1 and laid out %2 times in %3 ms, most %4")
        .arg(counter.paints)
        .arg(counter.layouts)
        .arg(watchMs)
        .arg(counter.busiest());
}

// What is wrong with the title the bar shows over the screen: none of its own (the bar then
// shows its tab's name), or one that does not fit two lines at the normal size.
inline QString titleFault(toolkit::View* view) {
    toolkit::ViewNavigator* navigator = view ? view->navigator() : nullptr;
    if (!navigator || navigator->activeView() != view || !view->actionBarVisible())
        return {};
    QLabel* shown = navigator->actionBar()->titleLabel();
    if (view->title().trimmed().isEmpty())
        return QStringLiteral("no title of its own, the bar shows \"%1\"").arg(shown->text());
    if (shown->property("fit").toInt() != 0 || shown->text().contains(QChar(0x2026)))
        return QStringLiteral("the title \"%1\" does not fit two lines at the normal size")
            .arg(view->title());
    return {};
}

// The widths every screen is checked at: a phone's and a tablet's.
inline QList<QSize> screenSizes() {
    return {QSize(360, 640), QSize(800, 1280)};
}

// The faults `check` finds on the frame's active screen at each of the tour's sizes, each led
// by the width (the frame comes back to the first size); empty when it passes them all.
template <typename Check>
inline QStringList faultsAtSizes(toolkit::ApplicationFrame* frame,
                                 const QPointer<toolkit::View>& view, Check check) {
    QStringList faults;
    const QSize original = frame->screenSize();
    for (const QSize& size : screenSizes()) {
        if (!view)
            break;
        frame->setScreenSize(size);
        QCoreApplication::processEvents();
        if (!view)
            break;
        const QString at = QStringLiteral(" at %1 px: ").arg(size.width());
        for (const QString& fault : check())
            faults << at + fault;
    }
    frame->setScreenSize(original);
    QCoreApplication::processEvents();
    return faults;
}

// The state faults of the frame's active screen, at each width; empty when it passes them all.
inline QStringList stateFaults(toolkit::ApplicationFrame* frame, QPointer<toolkit::View> view) {
    return faultsAtSizes(frame, view, [frame, view] {
        QStringList faults;
        const QStringList small = smallTargets(frame);
        if (!small.isEmpty())
            faults << QStringLiteral("smaller than a finger: ") + small.join(QStringLiteral(", "));
        if (const QStringList unnamed = unnamedTargets(frame); !unnamed.isEmpty())
            faults << QStringLiteral("no accessible name: ") + unnamed.join(QStringLiteral(", "));
        if (const QStringList order = misorderedButtons(frame); !order.isEmpty())
            faults << QStringLiteral("buttons out of the app's order: ") +
                          order.join(QStringLiteral(", "));
        if (const QString blank = blankListScreen(view); !blank.isEmpty())
            faults << blank;
        if (const QString title = titleFault(view); !title.isEmpty())
            faults << title;
        if (const QString busy = busyAtRest(frame); !busy.isEmpty() && view)
            faults << busy;
        return faults;
    });
}

} // namespace tourstate
