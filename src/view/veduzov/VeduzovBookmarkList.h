#pragma once

#include "helper/viewerbase/MenuScreen.h"
#include "platform/amf/Record.h"
#include "toolkit/ArrayCollection.h"

class RetryButton;

namespace toolkit {
class Event;
class ListView;
} // namespace toolkit

// One of the member's bookmark folders: its sub-folders, then its bookmarks. Opened on a
// folder node of the tree, which it shares with the screen below (a rename here shows there).
// From its view menu and the rows' action menus folders are added, renamed, deleted and
// restored; bookmarks open in the bookmark editor. When left it tells the screen below what
// changed: {isRefresh true, folder, type, isFolder true}, or {isRefresh false}.
class VeduzovBookmarkList : public MenuScreen {
    Q_OBJECT
public:
    static constexpr int ADD_FOLDER = 1;
    static constexpr int REFRESH = 2;
    static constexpr int DELETE_FOLDER = 3;
    static constexpr int EDIT_FOLDER = 4;
    static constexpr int RESTORE_FOLDER = 5;
    static constexpr int NO_ACTION = -1;

    explicit VeduzovBookmarkList(QWidget* parent = nullptr);

    QVariant returnObject() const override;

    Record folder() const { return m_folder; }
    toolkit::ArrayCollection* folderList() { return &m_folderList; }
    int type() const { return m_type; }
    bool isLoading() const { return m_loading > 0; }

    void load();

protected:
    void creationComplete() override;
    void activate() override;

private:
    void buildMenu();
    QVariantList folderRows() const;
    void setFolderRows(const QVariantList& folders);
    void loaded(int serial, const QVariant& rows);
    void openRow(const QVariant& row);
    void rowAction(toolkit::Event& event);
    void editBookmark(const QVariant& row);
    void tookBack(const QVariant& back);

    bool refuseMain(const Record& folder, const QString& refusal);
    void askDelete(const Record& folder, bool isChild);
    void askRestore(const Record& folder, bool isChild);
    void changed(const QString& message, int ownCode);
    void removeFolderRow(const QVariant& id);
    void setBusy(bool busy);

    Record m_folder;
    toolkit::ArrayCollection m_folderList;
    int m_type = NO_ACTION;
    bool m_isChildAction = false;
    Record m_selectedItem;
    int m_loading = 0;
    int m_serial = 0;
    bool m_changing = false;
    toolkit::ListView* m_list = nullptr;
    RetryButton* m_retry;
};
