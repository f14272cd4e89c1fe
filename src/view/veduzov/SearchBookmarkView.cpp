/*
 * Runs a bookmark search for the text the screen was opened with and shows the matches as rows.
 * search() empties the list and sends the request; the converted answer reaches loaded(), which
 * fills the list and picks the state. A tapped row opens its address, and the edit event of a row
 * opens the bookmark editor. When the editor hands back a change, activate() marks the screen as
 * edited and searches again. A serial number shared by search() and its callbacks keeps a late
 * answer from touching newer results.
 */
#include "view/veduzov/SearchBookmarkView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/veduzov/BookmarkAddress.h"
#include "helper/veduzov/VeDuzovCall.h"
#include "helper/veduzov/VeDuzovConverter.h"
#include "helper/viewerbase/RetryButton.h"
#include "model/ModelLocator.h"
#include "model/UserDataVo.h"
#include "platform/amf/Record.h"
#include "toolkit/Event.h"
#include "toolkit/Events.h"
#include "toolkit/ListView.h"
#include "view/veduzov/BookmarkListParts.h"

namespace {
const QString DEFAULT = QStringLiteral("default");
const QString LOADING = QStringLiteral("loading");
const QString NO_DATA = QStringLiteral("no_data");
} // namespace

SearchBookmarkView::SearchBookmarkView(QWidget* parent)
    : MenuScreen(parent)
    , m_retry(new RetryButton(this, [this] { search(); })) {
    setObjectName(QStringLiteral("searchBookmarkView"));
    setKeptAlive(true);
    setTitle(tr("Search Results"));
    m_list = BookmarkListParts(this, &m_bookmarkList, QStringLiteral("bookmarkList"),
                               tr("No bookmarks match your search"), m_retry)
                 .list;
    setCurrentState(LOADING);
    menuButton()->setVisible(true);

    connect(m_list, &toolkit::ListView::itemClicked, this,
            [this](int, const QVariant& row) { openRow(row); });
    toolkit::Events::listen(m_list, QStringLiteral("editBookmarkClick"),
                            [this](toolkit::Event& event) {
                                event.stopPropagation();
                                editBookmark(event.data);
                            });
}

void SearchBookmarkView::creationComplete() {
    m_text = data().toString();
    search();
}

void SearchBookmarkView::search() {
    // The callbacks carry the number of their search. If search 1 is still out when search 2
    // starts, m_serial is 2 and whatever comes back for 1 is dropped.
    const int serial = ++m_serial;
    m_loading = true;
    m_retry->hide();
    m_bookmarkList.removeAll();
    setCurrentState(LOADING);
    VeDuzovServices* services = ServiceLocator::getInstance()->veDuzovService;
    VeDuzovCall::send(this, bindOperation(services, &VeDuzovServices::SearchBookmarks),
                      {ModelLocator::getInstance()->USER_DATA()->MemberId(), m_text},
                      tr("Searching your bookmarks"),
                      {.done = [this, serial](const QVariant& rows) { loaded(serial, rows); },
                       .failed =
                           [this, serial] {
                               if (serial != m_serial)
                                   return;
                               m_loading = false;
                               // The list is empty at this point, but no_data would claim that
                               // nothing matched, so a failure shows the default state with the
                               // retry button.
                               setCurrentState(DEFAULT);
                               m_retry->show();
                           },
                       .isQuery = true},
                      &VeDuzovConverter::LoadBookmarkForFolder);
}

void SearchBookmarkView::loaded(int serial, const QVariant& answer) {
    if (serial != m_serial)
        return; // a newer search replaced this one
    QVariantList rows;
    for (const QVariant& row : answer.toList()) {
        if (!Record::isRecord(row))
            continue;
        // The look of a row is kept in its record, so a result starts unswiped.
        Record(Record::from(row)).set(QStringLiteral("state"), DEFAULT);
        rows << row;
    }
    m_loading = false;
    m_bookmarkList.setSource(rows);
    setCurrentState(rows.isEmpty() ? NO_DATA : DEFAULT);
}

void SearchBookmarkView::openRow(const QVariant& row) {
    if (!Record::isRecord(row))
        return;
    BookmarkAddress::openOrSay(Record::from(row).value(QStringLiteral("SavedURL")).toString());
}

// The folder record is built from the result's FolderName alone, since this screen holds no folder
// node to pass on. Type 2 is also what VeduzovBookmarkList sends along with an existing bookmark.
void SearchBookmarkView::editBookmark(const QVariant& row) {
    Record folder;
    folder.set(QStringLiteral("name"), Record::from(row).value(QStringLiteral("FolderName")));
    Record handed;
    handed.set(QStringLiteral("bookmark"), row);
    handed.set(QStringLiteral("folder"), QVariant::fromValue(folder));
    handed.set(QStringLiteral("type"), 2);
    openScreen(QStringLiteral("BookmarkEditView"), QVariant::fromValue(handed));
}

void SearchBookmarkView::activate() {
    const QVariant back = returnedObject();
    if (!Record::isRecord(back) || !Record::from(back).value(QStringLiteral("isRefresh")).toBool())
        return;
    // Nothing resets this flag, so one changed bookmark is enough for returnObject() to report
    // true.
    m_isEdited = true;
    search();
}
