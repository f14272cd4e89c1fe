/*
 * Checks the More screen in a test frame: which rows it lists, how a tapped row opens its screen
 * by name on the same tab, and how the screen is left again. The rows come from moreMenu in the
 * ModelLocator singleton, which init fills before a test pushes the screen. Opening an entry sets
 * the tab's mark in navIsMoreContent; a failed opening or going back does not.
 */
#include "FrameTestApp.h"
#include "model/ConfigurationModel.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ViewRegistry.h"
#include "view/ScreenCatalog.h"
#include "view/more/MenuRowRenderer.h"
#include "view/more/More.h"

#include <QLabel>
#include <QToolButton>

namespace {

// The More rows as the application makes them: the enabled entries after the first four.
QVariantList moreMenuOf(const QVariantList& menu) {
    // The counter moves only for enabled entries, because || skips shown++ when the first test is
    // true. With 11 enabled entries the first four are passed over and seven rows remain; a
    // disabled entry uses up none of the four places. Labels are copied as stored, hence "Setting"
    // in the expected list.
    QVariantList rows;
    int shown = 0;
    for (const QVariant& value : menu) {
        const Record entry = Record::from(value);
        if (entry.value("value") != QVariant(true) || shown++ < 4)
            continue;
        Record row;
        row.set("label", entry.value("label"));
        row.set("id", entry.value("id"));
        row.set("value", true);
        row.set("icon", ConfigurationModel::getIconById(entry.value("id").toInt()));
        rows << QVariant::fromValue(row);
    }
    return rows;
}

// Gives -1 when no row shows exactly this text.
int rowOf(More* more, const QString& label) {
    return FrameTestApp::rowTexts(more->list()).indexOf(label);
}

} // namespace

class TestMore : public QObject {
    Q_OBJECT

private slots:
    // Entries are opened by their registered names, so the registry must be filled before the
    // first tap. It is not reset between tests, unlike the model.
    void initTestCase() { ScreenCatalog::registerAll(); }
    void init() {
        ModelLocator* model = ModelLocator::getInstance();
        // Needed for every test, since cleanup throws away the model along with its rows.
        model->setmoreMenu(moreMenuOf(model->CONFIGURATION()->confMenu()));
    }
    void cleanup() {
        FrameTestApp::flushDeletes();
        ModelLocator::resetInstance();
    }

    void listsTheEntriesAfterTheTabs() {
        FrameTestApp app;
        auto* more = app.push<More>();
        QCOMPARE(more->title(), "More");
        QCOMPARE(FrameTestApp::rowTexts(more->list()),
                 QStringList({"VeDuzov", "Tasks", "Notes", "Calculators", "Appt Tools",
                              "Online Activity", "Setting"}));
        QCOMPARE(more->navigationContent(), QList<QWidget*>{more->btnMore()});
        QVERIFY(more->actionContent().isEmpty());
        auto* row = qobject_cast<MenuRowRenderer*>(more->list()->rendererAt(0));
        QVERIFY(row);
        QVERIFY(!row->icon()->pixmap().isNull());
        app.screenshot("More");
    }

    void openingAnEntryMarksTheTabItIsOn() {
        FrameTestApp app;
        app.frame.setSelectedIndex(1);
        QVERIFY(app.frame.isSelectedTabLit());
        auto* more = app.push<More>(1);
        // Showing More is enough to unlight the selected tab; the mark follows only with the
        // choice of an entry.
        QVERIFY(!app.frame.isSelectedTabLit());
        FrameTestApp::tapRow(more->list(), rowOf(more, "Calculators"));
        // What was chosen is no part of the tab it opened on: that tab stays unlit.
        QVERIFY(!app.frame.isSelectedTabLit());
        const QVariantMap marks = ModelLocator::getInstance()->navIsMoreContent();
        QCOMPARE(marks.value("nav1"), QVariant(true));
        QCOMPARE(marks.value("nav0"), QVariant(false));
        QCOMPARE(marks.value("nav2"), QVariant(false));
        // Calculators lies on top of More rather than replacing it, which makes two screens on
        // this tab's navigator.
        QCOMPARE(app.navigator(1)->length(), 2);
        QCOMPARE(app.navigator(1)->activeView()->title(), "Calculators");
        app.screenshot("More_opened");
    }

    void anEntryWithoutItsScreenSaysSoAndMarksNothing() {
        // With the name gone from the registry the tap cannot produce a screen. An alert appears,
        // More stays active and the tab remains unmarked.
        toolkit::ViewRegistry::remove("Notes");
        FrameTestApp app;
        auto* more = app.push<More>(2);
        FrameTestApp::tapRow(more->list(), rowOf(more, "Notes"));
        QVERIFY(Alert::alert);
        FrameTestApp::answerAlert();
        QCOMPARE(ModelLocator::getInstance()->navIsMoreContent().value("nav2"), QVariant(false));
        QCOMPARE(app.navigator(2)->activeView(), more);
        // Puts "Notes" back for the tests that follow, as the registry is shared.
        ScreenCatalog::registerAll();
    }

    // Both ways out remove one screen and leave the plain view beneath, so the length is 1 each
    // time.
    void theButtonAndTheBackKeyPopOnlyTheMoreScreen() {
        FrameTestApp app;
        app.push<toolkit::View>();
        auto* more = app.push<More>();
        QTest::mouseClick(more->btnMore(), Qt::LeftButton);
        QCOMPARE(app.navigator()->length(), 1);

        app.push<More>();
        QVERIFY(app.frame.backKey());
        QCOMPARE(app.navigator()->length(), 1);
        QVERIFY(ModelLocator::getInstance()->navIsMoreContent().value("nav0") == QVariant(false));
    }
};

QTEST_MAIN(TestMore)
#include "tst_More.moc"
