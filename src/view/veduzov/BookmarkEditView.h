#pragma once

#include "helper/viewerbase/MenuScreen.h"
#include "platform/amf/Record.h"
#include "strandkit/task/DelegateInvoker.h"

#include <QVariant>

class BookmarkLinkList;
class BookmarkNoteSection;
class QLabel;
class QLineEdit;
class QPushButton;
class RetryButton;

// Adds a bookmark to a folder, changes a bookmark's title, address and note, deletes it, or
// restores a deleted one; lists the client and patient records it is linked to and links it
// when its address names a record the server does not link yet. Opened with {type (1 add, 2
// edit), bookmark, folder}; a bookmark of a deleted folder opens for restoring only. Hands
// back {isFolder false, isRefresh}: whether anything may have changed.
class BookmarkEditView : public MenuScreen {
    Q_OBJECT
public:
    static constexpr int ADDBOOKMARK = 1;
    static constexpr int EDITBOOKMARK = 2;
    static constexpr int TITLE_LIMIT = 50;

    explicit BookmarkEditView(QWidget* parent = nullptr);

    QVariant returnObject() const override;

    bool isDeletedBookmark() const { return m_isDeletedBookmark; }
    bool isNotes() const { return m_isNotes; }
    int notesId() const { return m_NOTESID; }
    bool isEdited() const { return m_isEdited; }
    QVariantList associatedBookmarkList() const { return m_associatedBookmarkList; }

    // The first `limit` UTF-16 units of a title, one fewer where that would split a character.
    static QString cutTitle(const QString& title, int limit = TITLE_LIMIT);
    // The note id of a note save's answer: the number after its first "|"; false without one.
    static bool savedNoteId(const QVariant& answer, int* id);

protected:
    void creationComplete() override;

private:
    void buildMenu();
    void updateState();
    bool isBusy() const { return m_loads > 0 || m_saving; }
    QVariant bookmarkId() const;
    QVariant saveBookmarkId() const;

    // A load the screen waits for; a failed one marks `unread` and offers a retry.
    void query(strandkit::DelegateInvoker::Operation operation, const QVariantList& arguments,
               const QString& what, bool* unread,
               void (BookmarkEditView::*loaded)(const QVariant&));
    void loadNote();
    void noteLoaded(const QVariant& answer);
    void lookUpAssociations();
    void associationsLoaded(const QVariant& answer);
    void associate();
    void retryLoads();

    void save();
    void checkExpiryThenSave();
    void sendSave();
    void sendNote();
    void sendBookmark();
    void saved(bool added);
    void saveFailed();
    void askDelete();
    void askRestore();
    void restore();
    void askClearNote();
    void addNote();
    void goToAddress();
    void openRecord(const QString& screen, const QVariant& link);
    void leave();

    int m_type = ADDBOOKMARK;
    Record m_bookmark;
    Record m_folder;
    bool m_isDeletedBookmark = false;
    bool m_isNotes = false;
    int m_NOTESID = 0;
    bool m_isEdited = false;
    bool m_noteSaved = false;
    bool m_noteUnread = false;
    bool m_associationsUnread = false;
    bool m_associationTried = false;
    bool m_saving = false;
    int m_loads = 0;
    QVariantList m_associatedBookmarkList;

    QLabel* m_lblFolder;
    QLineEdit* m_txtTitle;
    QLineEdit* m_txtAddress;
    QPushButton* m_btnGo;
    BookmarkNoteSection* m_note;
    BookmarkLinkList* m_links;
    QWidget* m_buttonBar;
    QPushButton* m_btnSave;
    QPushButton* m_btnCancel;
    RetryButton* m_retry;
};
