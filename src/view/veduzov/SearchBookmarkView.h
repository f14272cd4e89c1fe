#pragma once

#include "helper/viewerbase/MenuScreen.h"
#include "toolkit/ArrayCollection.h"

class RetryButton;

namespace toolkit {
class ListView;
}

// The member's bookmarks that match a search text, from every folder, sorted by title. A tap
// opens a result's address; its action button opens it in the bookmark editor, and a change
// there runs the search again. Opened with the search text; hands back whether any edit came
// back with a change.
class SearchBookmarkView : public MenuScreen {
    Q_OBJECT
public:
    explicit SearchBookmarkView(QWidget* parent = nullptr);

    QVariant returnObject() const override { return m_isEdited; }

    toolkit::ArrayCollection* bookmarkList() { return &m_bookmarkList; }
    bool isEdited() const { return m_isEdited; }
    bool isLoading() const { return m_loading; }

    void search();

protected:
    void creationComplete() override;
    void activate() override;

private:
    void loaded(int serial, const QVariant& rows);
    void openRow(const QVariant& row);
    void editBookmark(const QVariant& row);

    QString m_text;
    toolkit::ArrayCollection m_bookmarkList;
    bool m_isEdited = false;
    bool m_loading = false;
    int m_serial = 0;
    toolkit::ListView* m_list = nullptr;
    RetryButton* m_retry;
};
