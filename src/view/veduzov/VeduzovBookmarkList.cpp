/*
 * Shows one folder: its sub-folders first, then its bookmarks, both kept in m_folderList.
 * creationComplete() lists the sub-folders already in the node, and load() fetches the bookmarks,
 * which loaded() puts behind them. Deleting or restoring runs from a question through a server
 * call to changed(), which either drops a sub-folder row or closes the screen. tookBack() applies
 * what an opened screen changed, and returnObject() reports through m_type what the opener has to
 * update. Two guards are shared: m_serial discards outdated loads, and m_changing allows one
 * delete or restore at a time.
 */
#include "view/veduzov/VeduzovBookmarkList.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/DisplayText.h"
#include "helper/alert/Alert.h"
#include "helper/veduzov/BookmarkAddress.h"
#include "helper/veduzov/FolderNode.h"
#include "helper/veduzov/VeDuzovCall.h"
#include "helper/veduzov/VeDuzovConverter.h"
#include "helper/viewerbase/RetryButton.h"
#include "model/ModelLocator.h"
#include "model/UserDataVo.h"
#include "toolkit/CallLater.h"
#include "toolkit/Event.h"
#include "toolkit/Events.h"
#include "toolkit/ListView.h"
#include "toolkit/ViewNavigator.h"
#include "view/veduzov/BookmarkListParts.h"

namespace {

const QString INFORMATION = QStringLiteral("Information");
const QString CONFIRMATION = QStringLiteral("Confirmation");
const QString DEFAULT = QStringLiteral("default");
const QString LOADING = QStringLiteral("loading");
const QString NO_DATA = QStringLiteral("no_data");

QVariant memberId() {
    return ModelLocator::getInstance()->USER_DATA()->MemberId();
}

QString nameOf(const Record& folder) {
    return folder.value(QStringLiteral("name")).toString();
}

// The folder's name as the title; the bookmarks' own when it has none.
QString titleOf(const Record& folder) {
    const QString name =
        DisplayText::of(folder.value(QStringLiteral("name")), DisplayText::Breaks::Blanks);
    return name.isEmpty() ? VeduzovBookmarkList::tr("Bookmarks") : name;
}

bool isFolderRow(const QVariant& row) {
    return FolderNode::isSet(Record::from(row), QStringLiteral("isFolder"));
}

QVariant record(const QVariantMap& fields) {
    return QVariant::fromValue(Record::fromMap(fields));
}

} // namespace

VeduzovBookmarkList::VeduzovBookmarkList(QWidget* parent)
    : MenuScreen(parent)
    , m_retry(new RetryButton(this, [this] { load(); })) {
    setObjectName(QStringLiteral("veduzovBookmarkList"));
    setKeptAlive(true);
    m_list = BookmarkListParts(this, &m_folderList, QStringLiteral("folderList"),
                               tr("This folder is empty"), m_retry)
                 .list;
    setCurrentState(DEFAULT);

    connect(m_list, &toolkit::ListView::itemClicked, this,
            [this](int, const QVariant& row) { openRow(row); });
    // Rows bubble their events, so one listener on the list serves the rows that come and go.
    toolkit::Events::listen(m_list, QStringLiteral("menuClick"),
                            [this](toolkit::Event& event) { rowAction(event); });
    toolkit::Events::listen(m_list, QStringLiteral("editBookmarkClick"),
                            [this](toolkit::Event& event) {
                                event.stopPropagation();
                                editBookmark(event.data);
                            });
}

// Turns m_type into the answer for the opener. After a rename m_type is REFRESH, so a parent
// folder screen redraws this folder's row; after a delete it is DELETE_FOLDER and the parent
// removes the row. With NO_ACTION, isRefresh is false and the parent's tookBack() stops at its
// first check, while VeDuzovView reloads on whatever value it gets.
QVariant VeduzovBookmarkList::returnObject() const {
    Record back;
    if (m_type == NO_ACTION) {
        back.set(QStringLiteral("isRefresh"), false);
        return QVariant::fromValue(back);
    }
    back.set(QStringLiteral("isRefresh"), true);
    back.set(QStringLiteral("folder"), QVariant::fromValue(m_folder));
    back.set(QStringLiteral("type"), m_type);
    // Tells the opener's tookBack() that a folder changed; without the flag it would take the
    // answer for one from the bookmark editor and merely reload.
    back.set(QStringLiteral("isFolder"), true);
    return QVariant::fromValue(back);
}

void VeduzovBookmarkList::creationComplete() {
    m_folder = Record::from(data());
    setTitle(titleOf(m_folder));
    // The sub-folders come with the node, so they are visible before the server has answered.
    m_folderList.setSource(FolderNode::children(m_folder));
    buildMenu();
    // Deferred so that the creation of the screen is finished before load() switches states and
    // sends a call.
    toolkit::CallLater::call(this, [this] { load(); });
}

// The folder's Type decides the menu: a normal folder can be extended, edited and deleted, a
// deleted one can only be restored, and another type gets no items. The handlers read m_folder
// when they are chosen, so they hand on its current name and children.
void VeduzovBookmarkList::buildMenu() {
    const QString type = m_folder.value(QStringLiteral("Type")).toString();
    if (type == FolderNode::FOLDER) {
        addMenuItem(QStringLiteral("addFolderItem"), tr("Add Folder"), [this] {
            openScreen(
                QStringLiteral("FolderEditView"),
                record({{"type", ADD_FOLDER}, {"parentFolder", QVariant::fromValue(m_folder)}}));
        });
        addMenuItem(QStringLiteral("addBookmarkItem"), tr("Add Bookmark"), [this] {
            openScreen(QStringLiteral("BookmarkEditView"),
                       record({{"type", 1}, {"folder", QVariant::fromValue(m_folder)}}));
        });
        addMenuItem(QStringLiteral("editFolderItem"), tr("Edit Folder"), [this] {
            // The item is there for a main folder too; choosing it then brings up the refusal and
            // no editor.
            if (!refuseMain(m_folder, tr("The folder %1 can't be edited.")))
                openScreen(
                    QStringLiteral("FolderEditView"),
                    record({{"type", EDIT_FOLDER}, {"folder", QVariant::fromValue(m_folder)}}));
        });
        addMenuItem(QStringLiteral("deleteFolderItem"), tr("Delete Folder"), [this] {
            askDelete(m_folder, false);
        })->setProperty("styleName", QStringLiteral("deleteViewMenuButton"));
    } else if (type == FolderNode::DELETED_FOLDER) {
        addMenuItem(QStringLiteral("restoreFolderItem"), tr("Restore Folder"),
                    [this] { askRestore(m_folder, false); });
    }
    menuButton()->setVisible(true);
}

QVariantList VeduzovBookmarkList::folderRows() const {
    QVariantList folders;
    for (const QVariant& row : m_folderList.toList())
        if (isFolderRow(row))
            folders << row;
    return folders;
}

// Replaces the sub-folders and keeps the bookmarks behind them. With rows A, B, x, y, where A and
// B are folders, passing just A gives A, x, y. The node's `children` are updated as well, so the
// folder shows the same sub-folders when it is opened again from that node.
void VeduzovBookmarkList::setFolderRows(const QVariantList& folders) {
    QVariantList rows = folders;
    for (const QVariant& row : m_folderList.toList())
        if (!isFolderRow(row))
            rows << row;
    // A folder without sub-folders has no `children` field at all, not an empty list.
    if (folders.isEmpty())
        m_folder.remove(QStringLiteral("children"));
    else
        m_folder.set(QStringLiteral("children"), folders);
    m_folderList.setSource(rows);
}

void VeduzovBookmarkList::load() {
    VeDuzovServices* services = ServiceLocator::getInstance()->veDuzovService;
    const QString type = m_folder.value(QStringLiteral("Type")).toString();
    const QVariant id = m_folder.value(QStringLiteral("id"));
    // The id -1 marks the root of the deleted folders. That root asks for deleted bookmarks with
    // the member id alone; a deleted folder with id 12 sends the member id and 12, and so does a
    // normal folder, but through another operation.
    const bool deletedRoot = type == FolderNode::DELETED_FOLDER && FolderNode::sameId(id, -1);
    strandkit::DelegateInvoker::Operation operation;
    QVariantList arguments{memberId()};
    strandkit::InvokerBase::ResultConverter converter = &VeDuzovConverter::LoadBookmarkForFolder;
    if (deletedRoot) {
        operation = bindOperation(services, &VeDuzovServices::LoadDeletedBookmarks);
        // The deleted bookmarks outside deleted folders, completed like any bookmark rows.
        converter = [](const QVariant& reply) {
            return VeDuzovConverter::LoadBookmarkForFolder(
                VeDuzovConverter::LoadDeletedBookmark(reply));
        };
    } else if (type == FolderNode::DELETED_FOLDER) {
        operation = bindOperation(services, &VeDuzovServices::LoadBookmarksForDeletedFolder);
        arguments << id;
    } else {
        operation = bindOperation(services, &VeDuzovServices::LoadBookmarksForFolder);
        arguments << id;
    }
    // Numbers the loads. If load 3 starts while load 2 is out, both callbacks of load 2 find a
    // different m_serial and do nothing.
    const int serial = ++m_serial;
    m_retry->hide();
    setBusy(true);
    VeDuzovCall::send(this, operation, arguments, tr("Loading the folder's bookmarks"),
                      {.done = [this, serial](const QVariant& rows) { loaded(serial, rows); },
                       .failed =
                           [this, serial] {
                               // A late failure must not end the busy state or show the retry
                               // button while a newer load is running.
                               if (serial != m_serial)
                                   return;
                               setBusy(false);
                               m_retry->show();
                           },
                       .isQuery = true},
                      converter);
}

// Keeps the folder rows now in the list and replaces the bookmarks with the answer, so reloading
// does not double them.
void VeduzovBookmarkList::loaded(int serial, const QVariant& answer) {
    if (serial != m_serial)
        return; // a newer load replaced this one
    const bool deletedRoot =
        m_folder.value(QStringLiteral("Type")).toString() == FolderNode::DELETED_FOLDER &&
        FolderNode::sameId(m_folder.value(QStringLiteral("id")), -1);
    QVariantList rows;
    for (const QVariant& row : folderRows()) {
        // Closes rows left swiped open. Under the deleted root the state is left as it is, for
        // folders here and for bookmarks below.
        if (!deletedRoot)
            Record(Record::from(row)).set(QStringLiteral("state"), DEFAULT);
        rows << row;
    }
    for (const QVariant& row : answer.toList()) {
        if (!Record::isRecord(row))
            continue;
        Record bookmark = Record::from(row);
        // The flag must be present and false: isFolderRow() sorts rows by it, and the row widget
        // treats a bookmark as editable only if it is explicitly cleared. It goes into the shared
        // record, so the row appended below has it too.
        bookmark.set(QStringLiteral("isFolder"), false);
        if (!deletedRoot)
            bookmark.set(QStringLiteral("state"), DEFAULT);
        rows << row;
    }
    // The rows go in before setBusy(false), which chooses between no_data and default by the
    // length of the list.
    m_folderList.setSource(rows);
    setBusy(false);
    setCurrentState(rows.isEmpty() ? NO_DATA : DEFAULT);
}

void VeduzovBookmarkList::setBusy(bool busy) {
    m_loading = busy ? 1 : 0;
    // Going idle changes the state only if it is still loading, so a state chosen elsewhere is not
    // overwritten.
    if (busy)
        setCurrentState(LOADING);
    else if (currentState() == LOADING)
        setCurrentState(m_folderList.length() == 0 ? NO_DATA : DEFAULT);
}

void VeduzovBookmarkList::openRow(const QVariant& row) {
    if (!Record::isRecord(row))
        return;
    if (isFolderRow(row)) {
        // A sub-folder gets its own screen of this same class, and its changes come back through
        // tookBack().
        openScreen(QStringLiteral("VeduzovBookmarkList"), row);
        return;
    }
    BookmarkAddress::openOrSay(Record::from(row).value(QStringLiteral("SavedURL")).toString());
}

void VeduzovBookmarkList::editBookmark(const QVariant& row) {
    openScreen(QStringLiteral("BookmarkEditView"),
               record({{"bookmark", row}, {"folder", QVariant::fromValue(m_folder)}, {"type", 2}}));
}

void VeduzovBookmarkList::rowAction(toolkit::Event& event) {
    event.stopPropagation();
    const Record result = Record::from(event.data);
    if (!Record::isRecord(event.data) || result.isEmpty())
        return; // the menu was cancelled
    const Record folder = Record::from(result.value(QStringLiteral("folder")));
    switch (result.value(QStringLiteral("type")).toInt()) {
    case EDIT_FOLDER:
        // The row's folder is sent with REFRESH, whereas the menu sends the open folder with
        // EDIT_FOLDER. tookBack() relies on the difference: EDIT_FOLDER renames this screen's
        // folder, REFRESH redraws a row.
        if (!refuseMain(folder, tr("The folder %1 can't be edited.")))
            openScreen(QStringLiteral("FolderEditView"),
                       record({{"type", REFRESH}, {"folder", QVariant::fromValue(folder)}}));
        break;
    case DELETE_FOLDER:
        askDelete(folder, true);
        break;
    case RESTORE_FOLDER:
        askRestore(folder, true);
        break;
    default:
        break;
    }
}

// Returns true after telling the user, so callers stop on true. A folder without an isMain flag is
// not refused.
bool VeduzovBookmarkList::refuseMain(const Record& folder, const QString& refusal) {
    if (!FolderNode::isSet(folder, QStringLiteral("isMain")))
        return false;
    Alert::show(refusal.arg(nameOf(folder)), INFORMATION);
    return true;
}

// Asks before deleting; isChild tells a sub-folder row from the open folder, which decides in
// changed() whether the screen stays.
void VeduzovBookmarkList::askDelete(const Record& folder, bool isChild) {
    if (m_changing || refuseMain(folder, tr("The folder %1 can't be deleted.")))
        return;
    Alert::show(tr("Are you sure you want to delete the folder %1?").arg(nameOf(folder)),
                CONFIRMATION, Alert::YES | Alert::NO,
                [this, folder, isChild](toolkit::PopUpCloseEvent& event) {
                    // Tested again because the answer comes later, when another delete or restore
                    // may have started since the question was shown.
                    if (event.data.toUInt() != Alert::YES || m_changing)
                        return;
                    m_isChildAction = isChild;
                    // Kept for changed(), which needs the folder's id once the server has
                    // answered.
                    m_selectedItem = folder;
                    m_changing = true;
                    setBusy(true);
                    VeDuzovCall::send(
                        this,
                        bindOperation(ServiceLocator::getInstance()->veDuzovService,
                                      &VeDuzovServices::DeleteFolder),
                        {memberId(), folder.value(QStringLiteral("id"))}, tr("Deleting the folder"),
                        {.done =
                             [this](const QVariant&) {
                                 changed(tr("Your folder was deleted successfully"), DELETE_FOLDER);
                             },
                         .failed =
                             [this] {
                                 // Without this reset a failed delete would block further deletes
                                 // and restores on this screen.
                                 m_changing = false;
                                 m_isChildAction = false;
                                 setBusy(false);
                             }});
                });
}

void VeduzovBookmarkList::askRestore(const Record& folder, bool isChild) {
    if (m_changing || refuseMain(folder, tr("The folder %1 can't be restored.")))
        return;
    Alert::show(
        tr("Are you sure you want to restore the folder %1?").arg(nameOf(folder)), CONFIRMATION,
        Alert::YES | Alert::NO, [this, folder, isChild](toolkit::PopUpCloseEvent& event) {
            if (event.data.toUInt() != Alert::YES || m_changing)
                return;
            VeDuzovServices* services = ServiceLocator::getInstance()->veDuzovService;
            // The folder goes back into the main folder, by the folder move: the bookmark
            // move would move the bookmark that happens to have this id.
            const bool sent = VeDuzovCall::restore(
                this, bindOperation(services, &VeDuzovServices::RecoverDeletedFolder),
                bindOperation(services, &VeDuzovServices::MoveFolder),
                folder.value(QStringLiteral("id")), tr("Restoring the folder"),
                [this] { changed(tr("Your folder was restored successfully"), RESTORE_FOLDER); },
                [this] {
                    m_changing = false;
                    m_isChildAction = false;
                    setBusy(false);
                });
            // The flags are set only after the call is out, so when nothing was sent the screen
            // stays free for another try.
            if (!sent)
                return;
            m_isChildAction = isChild;
            m_selectedItem = folder;
            m_changing = true;
            setBusy(true);
        });
}

// Announces the success and finishes the action when the message is closed. m_changing stays true
// until then, so no second delete or restore starts behind the message.
void VeduzovBookmarkList::changed(const QString& message, int ownCode) {
    setBusy(false);
    Alert::show(message, INFORMATION, Alert::OK, [this, ownCode](toolkit::PopUpCloseEvent&) {
        m_changing = false;
        const bool isChild = m_isChildAction;
        // The id and the child flag are read out before the members are reset for the next action.
        const QVariant id = m_selectedItem.value(QStringLiteral("id"));
        m_isChildAction = false;
        m_selectedItem = Record();
        if (isChild) {
            // A sub-folder is gone from here but the open folder remains, so the row is removed
            // and the bookmarks are loaded again.
            removeFolderRow(id);
            load();
            return;
        }
        // Set before the screen is popped, because returnObject() builds its answer from it.
        m_type = ownCode;
        if (navigator())
            navigator()->popView();
    });
}

// Removes by id, as the record handed in may be another object than the one in the list. With
// sub-folders 4, 7 and 9, id 7 leaves 4 and 9; an unknown id leaves the rows as they were.
void VeduzovBookmarkList::removeFolderRow(const QVariant& id) {
    QVariantList folders;
    for (const QVariant& row : folderRows())
        if (!FolderNode::sameId(Record::from(row).value(QStringLiteral("id")), id))
            folders << row;
    setFolderRows(folders);
}

void VeduzovBookmarkList::activate() {
    tookBack(returnedObject());
}

void VeduzovBookmarkList::tookBack(const QVariant& back) {
    const Record answer = Record::from(back);
    if (!Record::isRecord(back) || !answer.value(QStringLiteral("isRefresh")).toBool())
        return;
    // An answer without a set isFolder flag comes from the bookmark editor, so the sub-folders are
    // untouched and reloading the bookmarks is enough.
    if (!FolderNode::isSet(answer, QStringLiteral("isFolder"))) {
        load(); // the bookmark editor changed something
        return;
    }
    const Record folder = Record::from(answer.value(QStringLiteral("folder")));
    const QVariant id = folder.value(QStringLiteral("id"));
    switch (answer.value(QStringLiteral("type")).toInt()) {
    case EDIT_FOLDER:
        m_folder.set(QStringLiteral("name"), nameOf(folder));
        setFolderRows(folderRows());
        setTitle(titleOf(m_folder));
        // Makes returnObject() report a change, so the opener redraws the row that shows this
        // folder's name.
        m_type = REFRESH;
        break;
    case REFRESH:
        // The editor has already written the new name into the shared node, so the matching row
        // just has to be drawn again.
        for (const QVariant& row : folderRows())
            if (FolderNode::sameId(Record::from(row).value(QStringLiteral("id")), id))
                m_folderList.itemUpdated(row);
        break;
    case ADD_FOLDER:
        // The new folder goes behind the existing sub-folders, and setFolderRows() keeps it ahead
        // of the bookmarks.
        setFolderRows(folderRows() << QVariant::fromValue(folder));
        m_type = REFRESH;
        load();
        break;
    case DELETE_FOLDER:
        if (FolderNode::sameId(id, m_folder.value(QStringLiteral("id")))) {
            // The folder editor deleted this very folder: it is gone, and so is its screen.
            m_type = DELETE_FOLDER;
            // Popping is put off because this code runs inside activate(), while the navigator is
            // still bringing the screen back.
            toolkit::CallLater::call(this, [this] {
                if (navigator())
                    navigator()->popView();
            });
            return;
        }
        // Another id means a sub-folder was deleted, typically by its own screen, which reported
        // DELETE_FOLDER when it closed. Here that is the same as a restored sub-folder: its row
        // goes, and this folder's opener is told to refresh.
        [[fallthrough]];
    case RESTORE_FOLDER:
        removeFolderRow(id);
        m_type = REFRESH;
        load();
        break;
    default:
        break;
    }
}
