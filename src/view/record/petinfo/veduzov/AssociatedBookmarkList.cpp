/*
 * Shows a patient's linked bookmarks by joining two server answers for each page: the links, which
 * carry only bookmark ids, and the member's full bookmark list. The pager asks for a page, both
 * calls are grouped in one task, and the joined answer replaces the group's result before the
 * pager reads it. The member list is cached under one key shared by the page task, the join and
 * both reload paths, so whichever of them finds it out of date must clear it before the next load.
 */
#include "view/record/petinfo/veduzov/AssociatedBookmarkList.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/ServerAnswer.h"
#include "helper/veduzov/BookmarkAddress.h"
#include "helper/veduzov/FolderNode.h"
#include "helper/veduzov/VeDuzovConverter.h"
#include "model/ModelLocator.h"
#include "model/UserDataVo.h"
#include "platform/amf/Record.h"
#include "strandkit/task/DelegateInvoker.h"
#include "strandkit/task/ParalelTask.h"
#include "strandkit/task/cache/GlobalTaskCache.h"
#include "toolkit/Event.h"
#include "toolkit/Events.h"
#include "view/veduzov/VeDuzovFolderRenderer.h"
#include "vo/PaginationParam.h"

AssociatedBookmarkList::AssociatedBookmarkList(QWidget* parent)
    : PatientSectionList(
          QStringLiteral("Associated Bookmarks"),
          tr("None of your bookmarks is linked to this patient."),
          [] { return new VeDuzovFolderRenderer; }, parent) {
    setObjectName(QStringLiteral("associatedBookmarkList"));
    setKeptAlive(true);
    hidePatientHeader();
    paging()->setPageSize(PAGE_SIZE);
    paging()->setFailureText(tr("Loading the patient's bookmarks"));
    // Runs for each page the pager requests, so the user and pet id are read at that moment, not
    // when the screen is built.
    paging()->setPageTask([this](int page, int size) {
        ServiceLocator* services = ServiceLocator::getInstance();
        const UserDataVo* user = ModelLocator::getInstance()->USER_DATA();
        auto* group = new strandkit::ParalelTask;
        PaginationParam pageRecord;
        pageRecord.PageIndex = page;
        pageRecord.PageSize = size;
        auto* links = new strandkit::DelegateInvoker(
            bindOperation(services->bookmarkServices, &BookmarkService::GetAssociatedBookmarkByPet),
            group);
        links->setArguments(
            QVariantList{user->Username(), petId(), QVariant::fromValue(pageRecord)});
        auto* bookmarks = new strandkit::DelegateInvoker(
            bindOperation(services->veDuzovService, &VeDuzovServices::LoadAllBookmarksForMember),
            group);
        bookmarks->setArguments(QVariantList{user->MemberId()});
        bookmarks->setResultConverter(&VeDuzovConverter::LoadBookmarkForFolder);
        // Only the member list gets a cache id, so turning to page 2 can reuse it while the links,
        // which differ by page, are asked for again.
        bookmarks->setCacheId(MEMBER_BOOKMARKS);
        group->addTask(links);
        group->addTask(bookmarks);
        // Subscribed before the pager, so the pager reads the joined page.
        group->subscribe(&strandkit::Task::completed, group, "join",
                         [links, bookmarks](strandkit::Task* source) {
                             source->setResultObject(
                                 joinedPage(links->resultObject(), bookmarks->resultObject()));
                         });
        return static_cast<strandkit::Task*>(group);
    });
    connect(list(), &toolkit::ListView::itemClicked, this, [this](int, const QVariant& row) {
        // A click that leaves no row selected opens nothing.
        if (list()->selectedIndex() >= 0)
            openRow(row);
    });
    toolkit::Events::listen(list(), QStringLiteral("editBookmarkClick"),
                            [this](toolkit::Event& event) {
                                event.stopPropagation();
                                editBookmark(event.data);
                            });
}

// Links lead the order and bookmarks follow within each link: links 7, 9 against bookmarks 9, 7, 7
// give 7, 7, 9. A link without a matching bookmark adds no row, so a page can show fewer rows than
// it has links.
QVariantList AssociatedBookmarkList::joinBookmarks(const QVariantList& links,
                                                   const QVariantList& bookmarks) {
    QVariantList rows;
    for (const QVariant& link : links) {
        const QVariant id = Record::from(link).value(QStringLiteral("BookmarkId"));
        for (const QVariant& bookmark : bookmarks)
            if (Record::isRecord(bookmark) &&
                FolderNode::sameId(Record::from(bookmark).value(QStringLiteral("SavedURLID")), id))
                rows << bookmark;
    }
    return rows;
}

QVariant AssociatedBookmarkList::joinedPage(const QVariant& links, const QVariant& bookmarks) {
    const Record answer = Record::from(links);
    const bool accepted = ServerAnswer::succeeded(links) && ServerAnswer::succeeded(bookmarks);
    // A refusal of either answer drops the cached member list, so a retry asks the server again.
    if (!accepted)
        strandkit::GlobalTaskCache::clearCache(MEMBER_BOOKMARKS);
    Record page;
    page.set(QStringLiteral("IsSuccess"), accepted);
    page.set(QStringLiteral("Result"),
             joinBookmarks(answer.value(QStringLiteral("Result")).toList(), bookmarks.toList()));
    // Pages are counted in links, because the links call is the paged one; the number of joined
    // rows does not affect it.
    page.set(QStringLiteral("PageCount"), answer.value(QStringLiteral("PageCount")));
    page.set(QStringLiteral("Message"), answer.value(QStringLiteral("Message")));
    return QVariant::fromValue(page);
}

void AssociatedBookmarkList::firstShow() {
    // The member's bookmarks come from the server, not from an earlier screen's answer.
    strandkit::GlobalTaskCache::clearCache(MEMBER_BOOKMARKS);
    // Must follow the clearing, or the page task could be answered from the old cache entry.
    paging()->reload();
}

void AssociatedBookmarkList::activate() {
    PatientSectionList::activate();
    const QVariant back = returnedObject();
    // Coming back without a record whose isRefresh is true keeps the rows and page as they were.
    if (!Record::isRecord(back) || !Record::from(back).value(QStringLiteral("isRefresh")).toBool())
        return;
    // The editor changed a bookmark: the cached member list is out of date.
    strandkit::GlobalTaskCache::clearCache(MEMBER_BOOKMARKS);
    paging()->reload();
}

void AssociatedBookmarkList::openRow(const QVariant& row) {
    if (!Record::isRecord(row))
        return;
    BookmarkAddress::openOrSay(Record::from(row).value(QStringLiteral("SavedURL")).toString());
}

// The editor gets the whole row with an empty folder record, as this list has no folder to pass.
// Its answer comes back through activate().
void AssociatedBookmarkList::editBookmark(const QVariant& row) {
    Record handed;
    handed.set(QStringLiteral("bookmark"), row);
    handed.set(QStringLiteral("folder"), QVariant::fromValue(Record()));
    handed.set(QStringLiteral("type"), 2);
    openScreen(QStringLiteral("BookmarkEditView"), QVariant::fromValue(handed));
}
