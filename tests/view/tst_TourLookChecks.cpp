/*
 * Builds small screens in code, shows them and hands them to the tourlook functions, which answer
 * with a list of faults as text. Each test is a pair: the _data method fills a table, and Qt Test
 * runs the method of the same name once per row, with init() and cleanup() around it. The caught
 * column says whether the list must hold something, so the sound rows guard against false alarms
 * as the faulty ones guard against misses.
 */
#include "TourLookChecks.h"

#include "toolkit/ActionBar.h"
#include "toolkit/ApplicationFrame.h"
#include "toolkit/Density.h"
#include "toolkit/View.h"
#include "toolkit/ViewNavigator.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

// The tour's look checks catch what they are there for and pass a sound screen.
class TestTourLookChecks : public QObject {
    Q_OBJECT

private slots:
    void init() { toolkit::Density::setDpi(160); }
    void cleanup() { toolkit::Density::setDpi(0); }

    // One app bar: Back or the menu at the left where the bar's own Back stands, drawn as
    // it is, and at most one control at the right.
    void appBarFaults_data() {
        // The body compares bar with fixed keys. A key it doesn't know changes nothing and so
        // behaves like ownBack; a new row needs a branch of its own below.
        QTest::addColumn<QString>("bar");
        QTest::addColumn<bool>("caught");
        QTest::newRow("the bar's own Back") << "ownBack" << false;
        QTest::newRow("a Back made as the bar's") << "madeBack" << false;
        QTest::newRow("the bar's Back and one word at the right") << "oneWord" << false;
        QTest::newRow("a push button reading Back") << "pushBack" << true;
        QTest::newRow("nothing at the left over a screen below") << "noLeft" << true;
        QTest::newRow("three controls at the right") << "threeRight" << true;
    }
    void appBarFaults() {
        QFETCH(QString, bar);
        QFETCH(bool, caught);
        toolkit::ApplicationFrame frame;
        toolkit::ViewNavigator* navigator = frame.addNavigator(QStringLiteral("One"));
        // A first screen goes underneath, so that the view under test has one to go back to.
        navigator->pushView<toolkit::View>();
        auto* view = navigator->pushView<toolkit::View>();
        view->setTitle(QStringLiteral("Patient Info"));
        if (bar == QLatin1String("madeBack"))
            view->setNavigationContent({toolkit::ActionBar::makeBackButton(view)});
        if (bar == QLatin1String("pushBack"))
            view->setNavigationContent({new QPushButton(toolkit::ActionBar::backText(), view)});
        if (bar == QLatin1String("noLeft"))
            view->setNavigationContent({});
        if (bar == QLatin1String("oneWord"))
            view->setActionContent({new QToolButton(view)});
        if (bar == QLatin1String("threeRight"))
            view->setActionContent({new QPushButton(QStringLiteral("+ Task"), view),
                                    new QPushButton(QStringLiteral("+ Event"), view),
                                    new QToolButton(view)});
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QCoreApplication::processEvents();
        const QStringList found = tourlook::appBarFaults(view);
        // Holds when nothing was found and caught is false, or something was found and caught is
        // true. For a missed fault the message is empty, as there is nothing to list.
        QVERIFY2(found.isEmpty() != caught, qPrintable(found.join(QStringLiteral(", "))));
    }

    // A row's chevron stands at its end, not wrapped under its texts.
    void chevronFaults_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<bool>("caught");
        // The row is 350 px wide and the button 48. At x = 300 the button ends at 348, 2 px short
        // of the row's end; at 42 it ends at 90, and at 149 it reaches 197, across the middle at
        // 175.
        QTest::newRow("at the row's end") << 300 << false;
        QTest::newRow("wrapped to the left") << 42 << true;
        QTest::newRow("wrapped to the middle") << 149 << true;
    }
    void chevronFaults() {
        QFETCH(int, x);
        QFETCH(bool, caught);
        QWidget window;
        window.resize(360, 200);
        auto* row = new toolkit::ItemRenderer(&window);
        row->setGeometry(0, 0, 350, 96);
        auto* arrow = new QToolButton(row);
        arrow->setObjectName(QStringLiteral("btnGo"));
        arrow->setGeometry(x, 48, 48, 48);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList found = tourlook::chevronFaults(&window);
        QVERIFY2(found.isEmpty() != caught, qPrintable(found.join(QStringLiteral(", "))));
    }

    // Controls keep the screen's margins and keep apart; a segmented bar's parts may touch.
    void marginFaults_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("caught");
        QTest::newRow("a field and its button inside the margins") << "apart" << false;
        QTest::newRow("a button at x = 0") << "edge" << true;
        QTest::newRow("a field sharing its border with its button") << "glued" << true;
        QTest::newRow("the parts of a segmented bar") << "segments" << false;
    }
    void marginFaults() {
        QFETCH(QString, kind);
        QFETCH(bool, caught);
        QWidget window;
        auto* row = new QHBoxLayout(&window);
        const bool edge = kind == QLatin1String("edge");
        // Only the left margin goes to 0 for "edge"; the other three stay at 8. With the spacing
        // below, only "apart" gets a gap, of 6 px.
        row->setContentsMargins(edge ? 0 : 8, 8, 8, 8);
        row->setSpacing(kind == QLatin1String("apart") ? 6 : 0);
        const bool segments = kind == QLatin1String("segments");
        QWidget* first = segments ? static_cast<QWidget*>(new QPushButton("All", &window))
                                  : new QLineEdit(&window);
        auto* second = new QPushButton(QStringLiteral("Search"), &window);
        // At spacing 0 these touch just as the glued pair does and must still pass. What sets them
        // apart is this styleName on both parts and a push button in place of the field.
        if (segments)
            for (QWidget* part : {first, static_cast<QWidget*>(second)})
                part->setProperty("styleName", QStringLiteral("segment"));
        row->addWidget(first);
        row->addWidget(second);
        window.resize(360, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        const QStringList found = tourlook::marginFaults(&window);
        QVERIFY2(found.isEmpty() != caught, qPrintable(found.join(QStringLiteral(", "))));
    }
};

// Supplies main() and the application object. The moc include after it is needed because the
// Q_OBJECT class is declared in a .cpp.
QTEST_MAIN(TestTourLookChecks)
#include "tst_TourLookChecks.moc"
