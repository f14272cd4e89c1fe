/*
 * Runs the application frame with mouse events and checks how the More list, the per-tab marks in
 * navIsMoreContent and the saved menu affect the tabs. A test selects a tab, pushes "More" on that
 * tab's navigator, taps a row found by its label, then reads the result from the navigator, the
 * tab bar or the ModelLocator singleton. The frame lives in a run that init makes afresh and
 * cleanup destroys, so pointers to its views are good within one test only.
 */
#include "FreshAppRun.h"
#include "Screenshot.h"
#include "TelumaMobile.h"
#include "helper/alert/Alert.h"
#include "model/ConfigurationModel.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ItemRenderer.h"
#include "toolkit/ListView.h"
#include "toolkit/Skin.h" // ToggleSwitch.h needs it first
#include "toolkit/ToggleSwitch.h"
#include "toolkit/ViewNavigator.h"
#include "view/more/More.h"
#include "view/more/MoreClassRenderer.h"
#include "view/more/MoreItemRenderer.h"
#include "view/setting/MenuSettingView.h"

#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

namespace {

// Scrolls before it asks for the renderer, because a list keeps renderers only for the rows that
// fit. The events in between let the list lay out the row, so that its geometry gives a usable
// click point in viewport coordinates.
void tapRow(toolkit::ListView* list, int index) {
    list->ensureIndexIsVisible(index);
    QCoreApplication::processEvents();
    toolkit::ItemRenderer* row = list->rendererAt(index);
    QVERIFY(row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row->geometry().center());
}

// Exact match on the stored label; the first of equal labels wins and an absent one gives -1.
// Callers look an index up again after a change of order, since a row's position is not fixed.
int indexOf(toolkit::ArrayCollection* rows, const QString& label) {
    for (int i = 0; i < rows->length(); ++i) {
        if (Record::from(rows->getItemAt(i)).value("label").toString() == label)
            return i;
    }
    return -1;
}

QStringList tabLabels(const TelumaMobile& app) {
    QStringList labels;
    for (int i = 0; i < app.tabBar()->count(); ++i)
        labels << app.tabBar()->tabText(i);
    return labels;
}

} // namespace

// The More list and the menu settings inside the running application frame.
class TestFrameNavigation : public QObject {
    Q_OBJECT

private slots:
    // The user name goes into the model before start(), so that the application already finds a
    // member when it comes up.
    void init() {
        m_run = std::make_unique<FreshAppRun>();
        QVERIFY(m_run->isRunning());
        ModelLocator::getInstance()->USER_DATA()->setUsername("jdoe");
        m_run->start();
    }
    // Assigning in the next init destroys the old run only after the new one is built; resetting
    // here keeps two runs from living at once.
    void cleanup() { m_run.reset(); }

    void theMoreListHoldsTheEntriesAfterTheFourTabs() {
        m_run->app->setSelectedIndex(1);
        auto* more = qobject_cast<More*>(m_run->app->nav2->pushView("More"));
        QVERIFY(more);
        QStringList labels;
        for (const QVariant& row : more->rows()->toList())
            labels << Record::from(row).value("label").toString();
        QCOMPARE(labels, QStringList({"VeDuzov", "Tasks", "Notes", "Calculators", "Appt Tools",
                                      "Online Activity", "Settings"}));
        // The saved order keeps the entry's stored label; only what the user reads changes.
        QCOMPARE(Record::from(ModelLocator::getInstance()->CONFIGURATION()->confMenu().last())
                     .value("label")
                     .toString(),
                 "Setting");
    }

    // A tab is marked once an entry is chosen from its More list. The mark is acted on when the
    // user returns to that tab, not when the user leaves it.
    void comingBackToAMarkedTabShowsItsFirstScreen() {
        m_run->app->setSelectedIndex(1);
        const int depth = m_run->app->nav2->length();
        auto* more = qobject_cast<More*>(m_run->app->nav2->pushView("More"));
        tapRow(more->list(), indexOf(more->rows(), "Calculators"));
        QCOMPARE(m_run->app->nav2->activeView()->title(), "Calculators");
        QCOMPARE(ModelLocator::getInstance()->navIsMoreContent().value("nav1"), QVariant(true));

        // Moving from the first tab to a third one leaves the second tab's mark alone.
        m_run->app->setSelectedIndex(0);
        m_run->app->setSelectedIndex(2);
        QCOMPARE(ModelLocator::getInstance()->navIsMoreContent().value("nav1"), QVariant(true));
        QCOMPARE(m_run->app->nav2->activeView()->title(), "Calculators");

        // Arriving at the marked tab removes both More and Calculators, so the length is again the
        // one taken before More was pushed, and the mark is cleared.
        m_run->app->setSelectedIndex(1);
        QCOMPARE(m_run->app->nav2->length(), depth);
        QCOMPARE(ModelLocator::getInstance()->navIsMoreContent().value("nav1"), QVariant(false));
    }

    // Counterpart of the test above: no row is tapped, so no mark is set and More stays as the one
    // extra screen on the stack.
    void aMoreScreenWithoutAChoiceSurvivesATabChange() {
        m_run->app->setSelectedIndex(1);
        const int depth = m_run->app->nav2->length();
        m_run->app->nav2->pushView("More");
        m_run->app->setSelectedIndex(2);
        m_run->app->setSelectedIndex(1);
        QCOMPARE(m_run->app->nav2->length(), depth + 1);
        QVERIFY(qobject_cast<More*>(m_run->app->nav2->activeView()));
    }

    void savedMenuBecomesTheTabs() {
        m_run->app->setSelectedIndex(1);
        auto* more = qobject_cast<More*>(m_run->app->nav2->pushView("More"));
        tapRow(more->list(), indexOf(more->rows(), "Settings"));
        auto* settings = qobject_cast<MenuSettingView*>(m_run->app->nav2->activeView());
        QVERIFY(settings);
        // Drag "Tasks" to the top and switch "Search" off.
        toolkit::ListView* list = settings->list();
        const int tasks = indexOf(settings->dataList(), "Tasks");
        list->ensureIndexIsVisible(tasks);
        QCoreApplication::processEvents();
        auto* tasksRow = qobject_cast<MoreClassRenderer*>(list->rendererAt(tasks))->moreDetail();
        // The press stays held while the list scrolls beneath it; the move and release below then
        // go to the viewport, not to the handle.
        QTest::mousePress(tasksRow->dragHandle(), Qt::LeftButton, {},
                          tasksRow->dragHandle()->rect().center());
        // With the list at its top, the point 5 pixels down lies in the first row, which makes
        // index 0 the drop position.
        list->setVerticalScrollPosition(0);
        QCoreApplication::processEvents();
        const QPoint top(list->viewport()->width() / 2, 5);
        QTest::mouseMove(list->viewport(), top);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, top);
        QCOMPARE(indexOf(settings->dataList(), "Tasks"), 0);
        // Looked up after the drag: moving Tasks to the front has pushed Search from index 1 to 2.
        const int search = indexOf(settings->dataList(), "Search");
        list->ensureIndexIsVisible(search);
        QCoreApplication::processEvents();
        QTest::mouseClick(
            qobject_cast<MoreClassRenderer*>(list->rendererAt(search))->moreDetail()->toge(),
            Qt::LeftButton);
        QTest::mouseClick(settings->btnSave(), Qt::LeftButton);
        QVERIFY(Alert::alert);
        QTest::mouseClick(Alert::alert->findChild<QPushButton*>("OK"), Qt::LeftButton);
        QCoreApplication::processEvents();
        // The tabs are the first four enabled entries in the new order: Tasks, Dashboard, then
        // Search is passed over, Schedule, Halverns. The entries that follow form the More rows
        // checked below.
        QCOMPARE(tabLabels(*m_run->app),
                 QStringList({"Tasks", "Dashboard", "Schedule", "Halverns"}));
        QStringList more_;
        for (const QVariant& row : ModelLocator::getInstance()->moreMenu())
            more_ << Record::from(row).value("label").toString();
        QCOMPARE(more_, QStringList({"VeDuzov", "Notes", "Calculators", "Appt Tools",
                                     "Online Activity", "Settings"}));
        Screenshot::save(m_run->app.get(), "FrameNavigation_savedMenu");
    }

private:
    std::unique_ptr<FreshAppRun> m_run;
};

QTEST_MAIN(TestFrameNavigation)
#include "tst_FrameNavigation.moc"
