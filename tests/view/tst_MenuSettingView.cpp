/*
 * Checks the menu settings screen, which edits its own copy of the configured menu and hands it
 * back on Save. Toggles and drags change dataList; Save either refuses with an alert or updates
 * confMenu and the member's settings record and writes the configuration to the key-value store.
 * Closing the alert after an accepted save sends "onChangeMenu", which the tests read from
 * app.received. The store folder and the ModelLocator singleton are shared state, so init and
 * cleanup set them up and take them down around each test.
 */
#include "FrameTestApp.h"
#include "StoredEntries.h"
#include "model/ConfigurationModel.h"
#include "model/UserConfigurationModel.h"
#include "platform/amf/Record.h"
#include "platform/store/KeyValueStore.h"
#include "strandkit/utils/SimpleConfigration.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ListView.h"
#include "toolkit/Skin.h" // ToggleSwitch.h needs it first
#include "toolkit/ToggleSwitch.h"
#include "view/more/MoreClassRenderer.h"
#include "view/more/MoreItemRenderer.h"
#include "view/setting/MenuSettingView.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList labels(const QVariantList& menu) {
    QStringList names;
    for (const QVariant& entry : menu)
        names << Record::from(entry).value("label").toString();
    return names;
}

// An entry with no "value" at all counts as hidden, because an invalid QVariant does not equal
// QVariant(true).
QStringList shownLabels(const QVariantList& menu) {
    QStringList names;
    for (const QVariant& entry : menu) {
        if (Record::from(entry).value("value") == QVariant(true))
            names << Record::from(entry).value("label").toString();
    }
    return names;
}

// Gives the row widget inside the list's renderer, or null when the index has no renderer of that
// type. Scrolling and event processing come first, since a row outside the visible part may have
// no renderer yet.
MoreItemRenderer* rowAt(MenuSettingView* view, int index) {
    view->list()->ensureIndexIsVisible(index);
    QCoreApplication::processEvents();
    auto* host = qobject_cast<MoreClassRenderer*>(view->list()->rendererAt(index));
    return host ? host->moreDetail() : nullptr;
}

// Leaves the first `shown` entries of the list on and switches the others off by their toggles.
void keepShown(MenuSettingView* view, int shown) {
    for (int i = 0; i < view->dataList()->length(); ++i) {
        MoreItemRenderer* row = rowAt(view, i);
        QVERIFY(row);
        // Clicks only where the present state differs from the wanted one, as a click on a correct
        // toggle would flip it. With shown = 3 and everything on, row 2 is left alone (true
        // against true) and row 3 is clicked off (true against false).
        if (row->toge()->isChecked() != (i < shown))
            QTest::mouseClick(row->toge(), Qt::LeftButton);
    }
}

} // namespace

class TestMenuSettingView : public QObject {
    Q_OBJECT

private slots:
    // Each test writes to an empty folder of its own, so a check that no store exists cannot be
    // upset by an earlier save. The user name is the key under which the member's settings record
    // is looked up later.
    void init() {
        m_store.reset(new QTemporaryDir);
        KeyValueStore::setDirectory(m_store->path());
        ModelLocator::getInstance()->USER_DATA()->setUsername("jdoe");
    }
    // Pending widget deletions run first, while the model the views work with still exists; the
    // singleton is dropped last.
    void cleanup() {
        FrameTestApp::flushDeletes();
        KeyValueStore::setDirectory({});
        ModelLocator::resetInstance();
    }

    void listIsACopyWithoutTheSettingEntry() {
        FrameTestApp app;
        auto* view = app.push<MenuSettingView>();
        QCOMPARE(view->title(), "Menu Setting");
        QCOMPARE(view->navigationContent(), QList<QWidget*>{view->btnMore()});
        const QVariantList menu = ModelLocator::getInstance()->CONFIGURATION()->confMenu();
        // One entry fewer than the model: 10 rows for a menu of 11, as "Setting" cannot be moved
        // or switched off here.
        QCOMPARE(view->dataList()->length(), menu.size() - 1);
        QVERIFY(!labels(view->dataList()->toList()).contains("Setting"));
        // Compares identity, not content: a shared record would carry each toggle straight into
        // the model before Save.
        QVERIFY(
            !Record::from(view->dataList()->getItemAt(0)).isSameObject(Record::from(menu.first())));
        MoreItemRenderer* first = rowAt(view, 0);
        QCOMPARE(first->label()->text(), "Dashboard");
        QVERIFY(first->toge()->isChecked());
        app.screenshot("MenuSettingView");
    }

    // Three entries are left on in the list. "Setting" is on as well but does not count towards
    // the minimum, otherwise this save would pass with four.
    void fewerThanFourShownIsRefusedAndNothingIsStored() {
        FrameTestApp app;
        auto* view = app.push<MenuSettingView>();
        const QVariantList before = ModelLocator::getInstance()->CONFIGURATION()->confMenu();
        keepShown(view, 3);
        QTest::mouseClick(view->btnSave(), Qt::LeftButton);
        QVERIFY(Alert::alert);
        QCOMPARE(Alert::alert->text(), "There should be minimal 4 menu showing on Tab Menu");
        QCOMPARE(Alert::alert->title(), "Information");
        app.screenshot("MenuSettingView_tooFew");
        FrameTestApp::answerAlert();
        QCOMPARE(ModelLocator::getInstance()->CONFIGURATION()->confMenu(), before);
        // The refusal must come before the write: the store for this configuration has not even
        // been created.
        QVERIFY(!KeyValueStore(strandkit::SimpleConfigration::storeName(
                                   ModelLocator::getInstance()->CONFIGURATION()))
                     .exists());
        QVERIFY(app.received.isEmpty());
        // The edits stay in the list.
        QCOMPARE(shownLabels(view->dataList()->toList()).size(), 3);
    }

    // Four is the lowest accepted number. The test follows one save through the model, the
    // member's record and the device store.
    void saveWithFourShownStoresTheMenuAndRebuildsTheTabs() {
        FrameTestApp app;
        auto* view = app.push<MenuSettingView>();
        ConfigurationModel* configuration = ModelLocator::getInstance()->CONFIGURATION();
        // Precondition for the check further down that saving creates this record.
        QVERIFY(!configuration->userConfiguration("jdoe"));
        keepShown(view, 4);
        QTest::mouseClick(view->btnSave(), Qt::LeftButton);
        QCOMPARE(Alert::alert->text(), "You have successfully changed your menu settings.");
        QCOMPARE(Alert::alert->buttonFlags(), Alert::OK);
        QVERIFY(app.received.isEmpty()); // the tabs are rebuilt once the alert closes
        FrameTestApp::answerAlert();
        QCOMPARE(app.received, QStringList{"onChangeMenu"});

        const QVariantList menu = configuration->confMenu();
        // The 10 edited rows plus "Setting", which Save puts back at the end, still switched on.
        QCOMPARE(menu.size(), 11);
        QCOMPARE(labels(menu).last(), "Setting");
        QCOMPARE(Record::from(menu.last()).value("value"), QVariant(true));
        QCOMPARE(shownLabels(menu),
                 QStringList({"Dashboard", "Search", "Schedule", "Halverns", "Setting"}));
        // Hidden entries stay in the table, switched off.
        QCOMPARE(Record::from(menu.at(4)).value("value"), QVariant(false));
        // The member without a settings record gets one holding the new menu.
        UserConfigurationModel* settings = configuration->userConfiguration("jdoe");
        QVERIFY(settings);
        QCOMPARE(labels(settings->savedMenu()), labels(menu));
        // And the device keeps it.
        const StoredEntries stored(strandkit::SimpleConfigration::storeName(configuration));
        QCOMPARE(labels(stored->value("confMenu").toList()), labels(menu));
    }

    // An untouched menu is not treated as nothing to do: Save writes the store and asks for the
    // rebuild just the same.
    void saveWithoutChangesStillStoresAndRebuilds() {
        FrameTestApp app;
        auto* view = app.push<MenuSettingView>();
        QTest::mouseClick(view->btnSave(), Qt::LeftButton);
        FrameTestApp::answerAlert();
        QCOMPARE(app.received, QStringList{"onChangeMenu"});
        QVERIFY(KeyValueStore(strandkit::SimpleConfigration::storeName(
                                  ModelLocator::getInstance()->CONFIGURATION()))
                    .exists());
    }

    void aFailedSaveIsReportedAsSuch() {
        // A store folder that cannot be made: its parent is a plain file.
        const QString blocker = m_store->filePath("file");
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // Replaces the folder set in init. No directory can be created below a plain file, so the
        // write fails whatever rights the user running the test has.
        KeyValueStore::setDirectory(blocker + "/stores");
        FrameTestApp app;
        auto* view = app.push<MenuSettingView>();
        QTest::mouseClick(view->btnSave(), Qt::LeftButton);
        QVERIFY(Alert::alert);
        QCOMPARE(Alert::alert->title(), "Error");
        QVERIFY(Alert::alert->text().contains("could not be saved"));
        app.screenshot("MenuSettingView_saveFailed");
        FrameTestApp::answerAlert();
        // The request to rebuild the tabs goes out after a failed write too, once the alert is
        // closed.
        QCOMPARE(app.received, QStringList{"onChangeMenu"});
    }

    // Covers the screen with another and comes back. The view is fetched anew from the navigator,
    // as the old pointer need not be the screen now shown; its list is filled from the model
    // again, so Search is back on.
    void leavingDiscardsUnsavedEdits() {
        FrameTestApp app;
        auto* view = app.push<MenuSettingView>();
        QTest::mouseClick(rowAt(view, 1)->toge(), Qt::LeftButton);
        QCOMPARE(Record::from(view->dataList()->getItemAt(1)).value("value"), QVariant(false));
        app.navigator()->pushView<toolkit::View>();
        app.navigator()->popView();
        QCoreApplication::processEvents();
        auto* again = qobject_cast<MenuSettingView*>(app.navigator()->activeView());
        QVERIFY(again);
        QCOMPARE(Record::from(again->dataList()->getItemAt(1)).value("value"), QVariant(true));
        QCOMPARE(Record::from(ModelLocator::getInstance()->CONFIGURATION()->confMenu().at(1))
                     .value("value"),
                 QVariant(true));
    }

    // Drops row 0 on the centre of row 2: Dashboard, Search, Schedule becomes Search, Schedule,
    // Dashboard. During the drag the vertical scroll bar is switched off, so its policy is noted
    // before the press to compare with afterwards.
    void draggingARowByItsHandleMovesIt() {
        FrameTestApp app;
        auto* view = app.push<MenuSettingView>();
        toolkit::ListView* list = view->list();
        MoreItemRenderer* first = rowAt(view, 0);
        MoreItemRenderer* third = rowAt(view, 2);
        const Qt::ScrollBarPolicy before = list->verticalScrollBarPolicy();
        const QPoint handle = first->dragHandle()->rect().center();
        QTest::mousePress(first->dragHandle(), Qt::LeftButton, {}, handle);
        QVERIFY(list->isReordering());
        QCOMPARE(list->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // The list follows the drag through its viewport, so the centre of the third row is
        // converted from that row's coordinates by way of global ones.
        const QPoint target =
            list->viewport()->mapFromGlobal(third->mapToGlobal(third->rect().center()));
        QTest::mouseMove(list->viewport(), target);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, target);
        QVERIFY(!list->isReordering());
        QCOMPARE(labels(view->dataList()->toList()).mid(0, 3),
                 QStringList({"Search", "Schedule", "Dashboard"}));
        // One frame later the scroller is back to its own look.
        QTRY_COMPARE(list->verticalScrollBarPolicy(), before);
        // The press is over: a later release elsewhere changes nothing.
        QTest::mouseClick(view->btnCancel(), Qt::RightButton);
        QCOMPARE(list->verticalScrollBarPolicy(), before);
    }

    void cancelPopsWithoutSaving() {
        FrameTestApp app;
        // A screen beneath gives Cancel something to return to: the stack goes from two screens to
        // one.
        app.navigator()->pushView<toolkit::View>();
        auto* view = app.navigator()->pushView<MenuSettingView>();
        QCoreApplication::processEvents();
        QTest::mouseClick(rowAt(view, 0)->toge(), Qt::LeftButton);
        QTest::mouseClick(view->btnCancel(), Qt::LeftButton);
        QCOMPARE(app.navigator()->length(), 1);
        QCOMPARE(Record::from(ModelLocator::getInstance()->CONFIGURATION()->confMenu().first())
                     .value("value"),
                 QVariant(true));
    }

private:
    // Deletes its folder when replaced by the next init or when the test object goes.
    std::unique_ptr<QTemporaryDir> m_store;
};

QTEST_MAIN(TestMenuSettingView)
#include "tst_MenuSettingView.moc"
