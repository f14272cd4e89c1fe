#pragma once

#include "view/record/petinfo/PatientSectionList.h"

// "Associated Bookmarks": the member's own bookmarks linked to the patient, 20 links a page.
// Each page joins the page of the patient's links (bookmark ids only) with the member's
// bookmarks. A tap opens a bookmark's address; its action button opens the bookmark editor,
// and a change there loads the list again from page 1. Kept while screens lie above it.
class AssociatedBookmarkList : public PatientSectionList {
    Q_OBJECT

public:
    static inline const QString MEMBER_BOOKMARKS =
        QStringLiteral("veDuzovService.LoadAllBookmarksForMember");
    static constexpr int PAGE_SIZE = 20;

    explicit AssociatedBookmarkList(QWidget* parent = nullptr);

    // For each link in order, every member bookmark whose SavedURLID equals its BookmarkId
    // (by value), in the member list's order.
    static QVariantList joinBookmarks(const QVariantList& links, const QVariantList& bookmarks);
    // One page's answer from the two answers: the joined rows, the links' PageCount, and
    // IsSuccess false with the links' Message when either answer refused.
    static QVariant joinedPage(const QVariant& links, const QVariant& bookmarks);

protected:
    void firstShow() override;
    void activate() override;

private:
    void openRow(const QVariant& row);
    void editBookmark(const QVariant& row);
};
