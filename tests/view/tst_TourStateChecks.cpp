/*
 * Puts small hand-built screens before the tourstate functions, which look at live widgets and
 * report what is wrong with their state: smallTargets() as a list, the others as one string, empty
 * when there is no fault. All tests but one are tables. Their _data method lists the cases, and
 * the method of the same name runs once per row, builds the widgets from the row's values, lets
 * pending events run and compares the answer with the caught column.
 */
#include "FrameTestApp.h"
#include "TourStateChecks.h"

#include "helper/chart/ChartBuilder.h"
#include "helper/chart/ChartPanel.h"
#include "platform/amf/Record.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/EmptyNotice.h"
#include "toolkit/LabelItemRenderer.h"

#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// The tour's state checks catch what they are there for and pass a sound screen.
class TestTourStateChecks : public QObject {
    Q_OBJECT

    static void showAndWait(QWidget* window) {
        // Not a slot, so Qt Test doesn't run it as a test. If the window isn't exposed in time,
        // QVERIFY records the failure but returns from this helper alone, and the calling test
        // goes on to its check. The size is set before show() so that the window comes up at it,
        // and layout events still waiting are worked off last.
        window->resize(360, 640);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCoreApplication::processEvents();
    }

private slots:
    void init() { toolkit::Density::setDpi(160); }
    void cleanup() { toolkit::Density::setDpi(0); }

    // Buttons must be big enough both ways, and tickable rows high enough. What can't be tapped,
    // being hidden or letting the mouse through, must not be reported however small it is.
    void smallTargets_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("caught");
        QTest::newRow("button of a finger's height") << "button48" << false;
        QTest::newRow("button of 17 px") << "button17" << true;
        QTest::newRow("button a finger high, 38 px wide") << "narrow38" << true;
        QTest::newRow("hidden button of 17 px") << "hidden17" << false;
        QTest::newRow("picture button that passes taps on") << "transparent17" << false;
        QTest::newRow("tick rows of 17 px") << "listRows17" << true;
        QTest::newRow("tick rows of a finger's height") << "listRows48" << false;
    }
    void smallTargets() {
        QFETCH(QString, kind);
        QFETCH(bool, caught);
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        if (kind.startsWith(QLatin1String("list"))) {
            auto* list = new QListWidget(&window);
            list->setObjectName(QStringLiteral("entries"));
            const int height = kind.endsWith(QLatin1String("17")) ? 17 : 48;
            for (const char* name : {"Dr. Hale", "Dr. Moss"}) {
                auto* item = new QListWidgetItem(QString::fromLatin1(name), list);
                // Setting a check state, even Unchecked, is what gives the item its tick box.
                item->setCheckState(Qt::Unchecked);
                item->setSizeHint(QSize(200, height));
            }
            column->addWidget(list);
        } else {
            // A tool button: the skin gives a push button a finger's height of its own.
            auto* button = new QToolButton(&window);
            button->setText(QStringLiteral("Tap"));
            button->setObjectName(QStringLiteral("btnTap"));
            // narrow38 is 48 px high like button48, so that its width alone can set the check off.
            button->setFixedHeight(
                kind == QLatin1String("button48") || kind == QLatin1String("narrow38") ? 48 : 17);
            button->setFixedWidth(60);
            button->setAttribute(Qt::WA_TransparentForMouseEvents,
                                 kind == QLatin1String("transparent17"));
            // An explicit hide outlasts the later show() of the parent, so the hidden button stays
            // out of sight.
            button->setVisible(kind != QLatin1String("hidden17"));
            column->addWidget(button);
        }
        column->addStretch();
        showAndWait(&window);
        // Narrower than the toolkit lets a button be, as a screen's own layout might squeeze it.
        if (kind == QLatin1String("narrow38"))
            for (auto* button : window.findChildren<QToolButton*>()) {
                // setFixedWidth() sets minimum and maximum together and so replaces the 60 px
                // given earlier. The layout takes up the new width when its request is processed,
                // hence the processEvents() before the check.
                button->setMinimumWidth(0);
                button->setFixedWidth(38);
            }
        QCoreApplication::processEvents();
        const QStringList found = tourstate::smallTargets(&window);
        QVERIFY2(found.isEmpty() != caught, qPrintable(found.join(QStringLiteral(", "))));
    }

    // A screen names itself in the bar in no more than two lines at the normal size.
    void titleFault_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("caught");
        QTest::newRow("its own title") << "Unassociated Radiology" << false;
        QTest::newRow("none: the tab's name shows") << "" << true;
        // This title has 96 characters. Two full lines of a 360 px screen are 720 px, which leaves
        // 7.5 px a character even before anything else in the bar takes its share.
        QTest::newRow("too long for two lines")
            << "Your hospital's accumulated review ratings from review sites across the web, "
               "by star and by site"
            << true;
    }
    void titleFault() {
        QFETCH(QString, title);
        QFETCH(bool, caught);
        FrameTestApp app;
        // Set before the title, since whether it fits in two lines depends on the screen's width.
        app.frame.setScreenSize(QSize(360, 640));
        auto* view = app.navigator()->pushView<toolkit::View>();
        view->setTitle(title);
        QCoreApplication::processEvents();
        const QString fault = tourstate::titleFault(view);
        QVERIFY2(fault.isEmpty() != caught, qPrintable(fault));
    }

    // With no rows the verdict rests on the state and the notice. The default state is a fault,
    // also with a notice of a single space; no_data with words to read passes. So does loading,
    // which differs from "nothing shown" in the state's name alone.
    void blankListScreen_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("caught");
        QTest::newRow("rows shown") << 2 << QString() << "default" << false;
        QTest::newRow("nothing shown") << 0 << QString() << "default" << true;
        QTest::newRow("nothing shown, blank notice") << 0 << " "
                                                     << "default" << true;
        QTest::newRow("notice shown") << 0 << "No results"
                                      << "no_data" << false;
        QTest::newRow("loading") << 0 << QString() << "loading" << false;
    }
    void blankListScreen() {
        QFETCH(int, rows);
        QFETCH(QString, notice);
        QFETCH(QString, state);
        QFETCH(bool, caught);
        toolkit::View view;
        toolkit::ArrayCollection data;
        for (int i = 0; i < rows; ++i)
            data.addItem(QStringLiteral("row %1").arg(i));
        auto* column = new QVBoxLayout(&view);
        auto* list = new toolkit::ListView(&view);
        list->setItemRenderer<toolkit::LabelItemRenderer>();
        list->setDataProvider(&data);
        auto* noData = new QLabel(notice, &view);
        noData->setObjectName(QStringLiteral("noData"));
        column->addWidget(list);
        column->addWidget(noData);
        view.states()->includeIn(noData, {QStringLiteral("no_data")});
        view.setCurrentState(state);
        showAndWait(&view);
        const QString fault = tourstate::blankListScreen(&view);
        QVERIFY2(fault.isEmpty() != caught, qPrintable(fault));
    }

    // A panel left empty beside a list with rows reads as a blank part of the screen (the
    // parameters of a radiology study, say), unless a notice of its own speaks for it.
    void emptyListBesideAFullOne_data() {
        QTest::addColumn<QString>("notice");
        QTest::addColumn<bool>("caught");
        QTest::newRow("no notice") << "" << true;
        // Each list answers for itself: the other one has a row, "Rex", and here even a notice,
        // and still doesn't excuse the empty one.
        QTest::newRow("the other list's notice only") << "other" << true;
        QTest::newRow("a notice over it") << "own" << false;
    }
    void emptyListBesideAFullOne() {
        QFETCH(QString, notice);
        QFETCH(bool, caught);
        toolkit::View view;
        toolkit::ArrayCollection full;
        full.addItem(QStringLiteral("Rex"));
        toolkit::ArrayCollection empty;
        auto* column = new QVBoxLayout(&view);
        auto* panel = new QWidget(&view);
        auto* panelColumn = new QVBoxLayout(panel);
        // Sits a level deeper than the full list, inside the panel, so looking through the view's
        // direct children alone would not find it.
        auto* emptyList = new toolkit::ListView(panel);
        emptyList->setItemRenderer<toolkit::LabelItemRenderer>();
        emptyList->setDataProvider(&empty);
        panelColumn->addWidget(emptyList);
        auto* fullList = new toolkit::ListView(&view);
        fullList->setItemRenderer<toolkit::LabelItemRenderer>();
        fullList->setDataProvider(&full);
        column->addWidget(panel);
        column->addWidget(fullList);
        if (notice == QLatin1String("own"))
            toolkit::EmptyNotice::attach(emptyList, QStringLiteral("No parameters"));
        if (notice == QLatin1String("other"))
            toolkit::EmptyNotice::attach(fullList, QStringLiteral("No patients"));
        showAndWait(&view);
        const QString fault = tourstate::blankListScreen(&view);
        QVERIFY2(fault.isEmpty() != caught, qPrintable(fault));
    }

    // A report's chart in place of its list: an answer without groups must not leave it blank.
    void chartInPlaceOfTheList_data() {
        QTest::addColumn<QString>("drawn");
        QTest::addColumn<bool>("caught");
        QTest::newRow("a line") << "line" << false;
        QTest::newRow("nothing drawn") << "none" << true;
        QTest::newRow("its notice") << "notice" << false;
    }
    void chartInPlaceOfTheList() {
        QFETCH(QString, drawn);
        QFETCH(bool, caught);
        toolkit::View view;
        toolkit::ArrayCollection rows;
        auto* column = new QVBoxLayout(&view);
        auto* list = new toolkit::ListView(&view);
        list->setItemRenderer<toolkit::LabelItemRenderer>();
        list->setDataProvider(&rows);
        // Hidden outright and left out of the layout, so showing the view doesn't bring it back
        // and the chart is all there is to see.
        list->hide();
        auto* chart = new ChartPanel(&view);
        column->addWidget(chart);
        ChartSeries line;
        // xField and yField name keys of the record below, which makes a single point: Jan, 3. One
        // point is enough for the "line" row to pass.
        line.xField = QStringLiteral("Label");
        line.yField = QStringLiteral("Total");
        line.rows = {QVariant::fromValue(Record::fromMap(
            {{QStringLiteral("Label"), QStringLiteral("Jan")}, {QStringLiteral("Total"), 3}}))};
        if (drawn == QLatin1String("line"))
            ChartBuilder::drawLines(chart, {line});
        else
            ChartBuilder::clear(chart);
        // This row's chart is cleared too, so "none" and "notice" differ by this call alone.
        if (drawn == QLatin1String("notice"))
            chart->showNoData();
        showAndWait(&view);
        const QString fault = tourstate::blankListScreen(&view);
        QVERIFY2(fault.isEmpty() != caught, qPrintable(fault));
    }

    // A bare label with no list beside it must not be taken for a list left blank, so the answer
    // has to be the empty string.
    void screenWithoutListPasses() {
        toolkit::View view;
        new QLabel(QStringLiteral("Rex"), &view);
        showAndWait(&view);
        QCOMPARE(tourstate::blankListScreen(&view), QString());
    }

    // The sign of repaintEveryMs picks the kind of unrest and its size the interval: 5 asks for a
    // repaint every 5 ms, -5 for a new layout every 5 ms, and 0 leaves the window still.
    void busyAtRest_data() {
        QTest::addColumn<int>("repaintEveryMs");
        QTest::addColumn<bool>("caught");
        QTest::newRow("still") << 0 << false;
        QTest::newRow("repaints on its own") << 5 << true;
        QTest::newRow("lays itself out again and again") << -5 << true;
    }
    void busyAtRest() {
        QFETCH(int, repaintEveryMs);
        QFETCH(bool, caught);
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        auto* label = new QLabel(QStringLiteral("Hello"), &window);
        column->addWidget(label);
        QTimer ticker;
        if (repaintEveryMs > 0)
            connect(&ticker, &QTimer::timeout, label, [label] { label->update(); });
        // updateGeometry() makes the parent's layout work itself out again, though the label's
        // text and size hint stay the same.
        if (repaintEveryMs < 0)
            connect(&ticker, &QTimer::timeout, label, [label] { label->updateGeometry(); });
        ticker.start(qAbs(repaintEveryMs));
        // A timer started with 0 fires on every pass of the event loop, the opposite of rest, so
        // the still row stops it before the loop runs.
        if (repaintEveryMs == 0)
            ticker.stop();
        showAndWait(&window);
        const QString fault = tourstate::busyAtRest(&window, 100, 500);
        QVERIFY2(fault.isEmpty() != caught, qPrintable(fault));
    }
};

QTEST_MAIN(TestTourStateChecks)
#include "tst_TourStateChecks.moc"
