/*
 * Drives a list of folder and bookmark records with simulated mouse input and checks what the rows
 * show and which events come out. init() builds a new window whose ListView reads from the shared
 * collection, and a listener on the window stores menuClick and editBookmarkClick in raised. A
 * test sets the source, drags or clicks a row, then reads the row's buttons, the record's state
 * field or raised. cleanup() closes an open menu, deletes the window and empties the collection,
 * which outlives it, so the next test starts with no rows.
 */
#include "Screenshot.h"
#include "assets/Assets.h"
#include "helper/SkinPictures.h"
#include "platform/amf/Record.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/Density.h"
#include "toolkit/Events.h"
#include "toolkit/ListView.h"
#include "view/veduzov/FolderActionMenu.h"
#include "view/veduzov/VeDuzovFolderRenderer.h"
#include "view/veduzov/VeDuzovFolderRendererComponent.h"

#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QVariant row(const QVariantMap& fields) {
    return QVariant::fromValue(Record::fromMap(fields));
}

const QVariantMap kSubFolder{
    {"id", 2}, {"name", "Cardiology"}, {"Type", "Folder"}, {"isMain", false}, {"isFolder", true}};
const QVariantMap kMainRoot{
    {"id", 1}, {"name", "My Bookmarks"}, {"Type", "Folder"}, {"isMain", true}, {"isFolder", true}};
// This root has no isMain field at all, whereas kPatientFolder has it set to false. The tests
// expect this record to refuse the swipe and kPatientFolder to accept it, so adding isMain here
// would turn it into a different case.
const QVariantMap kPatientRoot{
    {"id", 6}, {"name", "Patient Links"}, {"Type", "PatientFolder"}, {"isFolder", true}};
const QVariantMap kDeletedRoot{{"id", -1},
                               {"name", "Deleted Folder"},
                               {"Type", "DeletedFolder"},
                               {"isMain", true},
                               {"isFolder", true}};
const QVariantMap kDeletedFolder{
    {"id", 4}, {"name", "Old"}, {"Type", "DeletedFolder"}, {"isMain", false}, {"isFolder", true}};
const QVariantMap kPatientFolder{
    {"id", 7}, {"name", "Rex"}, {"Type", "PatientFolder"}, {"isMain", false}, {"isFolder", true}};
// A bookmark is told apart by isFolder being false. It has no Type, id or isMain, so row code must
// cope with those fields being absent.
const QVariantMap kBookmark{{"FolderName", "Heartworm guidelines"}, {"isFolder", false}};

} // namespace

// Bookmark list rows: the sideways swipe, the action button and the folder action menu.
class TestFolderRows : public QObject {
    Q_OBJECT

    QWidget* window = nullptr;
    // Child of window, so deleting the window in cleanup() ends it too; rows is a plain member and
    // stays.
    toolkit::ListView* list = nullptr;
    toolkit::ArrayCollection rows;
    // Event type and payload in order of arrival, emptied in init() so that the size checks count
    // the current test's events.
    QList<QPair<QString, QVariant>> raised;

    // Handles pending events first, so that a source set just before has its renderers in place.
    // Gives null when the index has no VeDuzovFolderRenderer; inMenuLook() checks for that, while
    // the tests that click a button use the result directly.
    VeDuzovFolderRendererComponent* rowAt(int index) {
        QCoreApplication::processEvents();
        auto* host = qobject_cast<VeDuzovFolderRenderer*>(list->rendererAt(index));
        return host ? host->row() : nullptr;
    }
    void drag(int index, const QPoint& by) {
        QCoreApplication::processEvents();
        // geometry() is in the coordinates of the renderer's parent, and the point is then used on
        // the viewport, so the two coordinate systems have to agree.
        const QPoint start = list->rendererAt(index)->geometry().center();
        QWidget* viewport = list->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, start);
        // Five moves cover the distance in equal parts: for a drag by (-120, 4) the x offsets are
        // -24, -48, -72, -96 and -120. The row thus sees a gradual movement, and the release falls
        // on the point of the last move.
        for (int step = 1; step <= 5; ++step)
            QTest::mouseMove(viewport, start + by * step / 5, 10);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, start + by);
        QCoreApplication::processEvents();
    }
    // False means either that the button is hidden or that there is no such row. isVisible() also
    // needs the window to be shown, which init() takes care of.
    bool inMenuLook(int index) {
        VeDuzovFolderRendererComponent* component = rowAt(index);
        return component && component->findChild<QToolButton*>("btnAction")->isVisible();
    }

private slots:
    void initTestCase() {
        SkinPictures::load();
        initAssets();
    }
    void init() {
        raised.clear();
        window = new QWidget;
        window->resize(400, 600);
        auto* column = new QVBoxLayout(window);
        list = new toolkit::ListView(window);
        list->setItemRenderer<VeDuzovFolderRenderer>();
        list->setDataProvider(&rows);
        column->addWidget(list);
        for (const char* type : {"menuClick", "editBookmarkClick"}) {
            // type is captured by value; it points to a string literal, so the listener can still
            // read it after the loop has ended.
            toolkit::Events::listen(window, type, [this, type](toolkit::Event& event) {
                raised << qMakePair(QString::fromLatin1(type), event.data);
            });
        }
        window->show();
        // Until the window is exposed, visibility checks and mouse positions on the rows can't be
        // relied on.
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    void cleanup() {
        // The menu is closed while the window it was opened from still exists.
        if (FolderActionMenu::lastMenu)
            FolderActionMenu::lastMenu->close();
        delete window;
        rows.removeAll();
    }

    // Also feeds anEditableRowShowsItsEditButton, so a case added here must hold for both the
    // swipe and the Edit button.
    void swipeToggles_data() {
        QTest::addColumn<QVariantMap>("record");
        QTest::addColumn<bool>("swipes");
        QTest::newRow("sub-folder") << kSubFolder << true;
        QTest::newRow("bookmark") << kBookmark << true;
        QTest::newRow("main root") << kMainRoot << false;
        QTest::newRow("patient links root") << kPatientRoot << false;
        QTest::newRow("deleted root") << kDeletedRoot << false;
    }
    void swipeToggles() {
        QFETCH(QVariantMap, record);
        QFETCH(bool, swipes);
        rows.setSource({row(record)});
        // Fetched before the drag but read after it, so the check on state needs this Record to
        // share its fields with the one in the collection.
        const Record shown = Record::from(rows.getItemAt(0));
        drag(0, {-120, 4});
        QCOMPARE(inMenuLook(0), swipes);
        // A row that refuses the swipe must leave state unset, which reads as an empty string.
        QCOMPARE(shown.value("state").toString(), swipes ? QString("menu") : QString());
        // The opposite drag closes an opened row and must leave a refusing row as it was. Neither
        // drag may raise an event.
        drag(0, {120, -4});
        QVERIFY(!inMenuLook(0));
        QVERIFY(raised.isEmpty());
    }

    // The swipe has a way in that the user sees: an editable row shows "Edit", which does
    // what the swiped row's button does.
    void anEditableRowShowsItsEditButton_data() { swipeToggles_data(); }
    void anEditableRowShowsItsEditButton() {
        QFETCH(QVariantMap, record);
        QFETCH(bool, swipes);
        rows.setSource({row(record)});
        auto* edit = rowAt(0)->findChild<QToolButton*>("btnEdit");
        QVERIFY(edit);
        QCOMPARE(edit->isVisible(), swipes);
        if (!swipes)
            return;
        QVERIFY(edit->width() >= toolkit::Density::scaled(48));
        QTest::mouseClick(edit, Qt::LeftButton);
        // QVariantMap compares by content, so the fetched copy equals the constant. A bookmark
        // asks for its editor by event, while a folder opens the action menu without going through
        // raised.
        if (record == kBookmark) {
            QCOMPARE(raised.size(), 1);
            QCOMPARE(raised[0].first, QString("editBookmarkClick"));
        } else {
            QVERIFY(FolderActionMenu::lastMenu);
        }
    }

    void verticalDragStaysTheLists() {
        QVariantList many;
        for (int i = 0; i < 30; ++i) {
            QVariantMap folder = kSubFolder;
            folder["name"] = QString("Folder %1").arg(i);
            many << row(folder);
        }
        rows.setSource(many);
        // 200 pixels up against 6 sideways has to count as scrolling, so the list moves and no
        // record may get the menu state.
        drag(3, {6, -200});
        QVERIFY(list->verticalScrollPosition() > 0);
        for (int i = 0; i < 30; ++i)
            QVERIFY(Record::from(rows.getItemAt(i)).value("state").toString() != "menu");
    }

    void recycledRowShowsItsRecordsLook() {
        QVariantMap open = kSubFolder;
        // The look is put into the record before it reaches the list, so no gesture is involved.
        // Swapping the two records then forces both rows to change their look, which fails if a
        // row keeps the look of the record it showed before.
        open["state"] = "menu";
        rows.setSource({row(kBookmark), row(open)});
        QVERIFY(!inMenuLook(0));
        QVERIFY(inMenuLook(1));
        rows.setSource({row(open), row(kBookmark)});
        QVERIFY(inMenuLook(0));
        QVERIFY(!inMenuLook(1));
    }

    void folderMenuOffersByKind_data() {
        QTest::addColumn<QVariantMap>("record");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("shot");
        QTest::newRow("own folder")
            << kSubFolder << QStringList{"Edit Folder", "Delete Folder"} << "veduzov_folder_menu";
        QTest::newRow("deleted folder")
            << kDeletedFolder << QStringList{"Restore Folder"} << "veduzov_deleted_folder_menu";
        // No entries are expected, yet the menu still opens with its Cancel button. The empty shot
        // name skips the screenshot.
        QTest::newRow("patient-link folder") << kPatientFolder << QStringList{} << "";
    }
    void folderMenuOffersByKind() {
        QFETCH(QVariantMap, record);
        QFETCH(QStringList, entries);
        QFETCH(QString, shot);
        rows.setSource({row(record)});
        drag(0, {-120, 0});
        QVERIFY(inMenuLook(0));
        if (!shot.isEmpty() && record == kSubFolder)
            Screenshot::save(window, "veduzov_row_menu_look");
        QTest::mouseClick(rowAt(0)->findChild<QToolButton*>("btnAction"), Qt::LeftButton);
        QVERIFY(FolderActionMenu::lastMenu);
        QStringList offered;
        for (auto* button : FolderActionMenu::lastMenu->findChildren<QPushButton*>()) {
            // Keeps Cancel out of the list: a button without the menuEntry property yields an
            // invalid QVariant, which reads as false.
            if (button->property("menuEntry").toBool())
                offered << button->text();
        }
        QCOMPARE(offered, entries);
        if (!shot.isEmpty())
            Screenshot::save(FolderActionMenu::lastMenu, shot);
        QVERIFY(raised.isEmpty());
        // Cancel hands back nothing.
        QTest::mouseClick(FolderActionMenu::lastMenu->findChild<QPushButton*>("btnCancel"),
                          Qt::LeftButton);
        // Cancelling still raises menuClick, so a receiver tells it from a choice by the invalid
        // payload.
        QCOMPARE(raised.size(), 1);
        QCOMPARE(raised[0].first, QString("menuClick"));
        QVERIFY(!raised[0].second.isValid());
    }

    void menuEntryHandsBackFolderAndCode() {
        rows.setSource({row(kSubFolder)});
        drag(0, {-120, 0});
        QTest::mouseClick(rowAt(0)->findChild<QToolButton*>("btnAction"), Qt::LeftButton);
        // The number in the button's object name is the code that comes back as type, here 3;
        // tst_VeduzovBookmarkList.cpp sends the same folder and type pair to start a delete.
        QTest::mouseClick(FolderActionMenu::lastMenu->findChild<QPushButton*>("menuEntry3"),
                          Qt::LeftButton);
        QCOMPARE(raised.size(), 1);
        const Record result = Record::from(raised[0].second);
        QCOMPARE(result.value("type").toInt(), 3);
        QVERIFY(Record::from(result.value("folder")) == Record::from(rows.getItemAt(0)));
    }

    void bookmarkButtonAsksForTheEditor() {
        rows.setSource({row(kBookmark)});
        drag(0, {-120, 0});
        // Compares before and after instead of expecting no menu, so the check is purely that this
        // click doesn't change whether one exists.
        const int menusBefore = FolderActionMenu::lastMenu ? 1 : 0;
        QTest::mouseClick(rowAt(0)->findChild<QToolButton*>("btnAction"), Qt::LeftButton);
        QCOMPARE(FolderActionMenu::lastMenu ? 1 : 0, menusBefore);
        QCOMPARE(raised.size(), 1);
        QCOMPARE(raised[0].first, QString("editBookmarkClick"));
        QVERIFY(Record::from(raised[0].second) == Record::from(rows.getItemAt(0)));
    }
};

QTEST_MAIN(TestFolderRows)
#include "tst_FolderRows.moc"
