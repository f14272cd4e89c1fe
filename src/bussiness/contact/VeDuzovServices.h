#pragma once

#include "bussiness/ServiceWrapperBase.h"
#include "vo/veduzov/AssociatedPeClientVo.h"

class WebService;

// The member's bookmark store on the Ve Duzov web service: folders, bookmarks, deleted items,
// search, record associations and documents.
class VeDuzovServices : public ServiceWrapperBase {
    Q_OBJECT
public:
    explicit VeDuzovServices(QObject* parent = nullptr);
    static const OperationTable& operations();

    WebService* const wsVeDuzov;

    // Loads the service description from WSDL_WS_VeDUZOV.
    void LoadWSDL();
    // Loads the description again when none is loaded or on its way (a load at sign-in that
    // failed), so that a screen's next call can still go out.
    void ensureWSDL();

    // Readers of a bookmark's link text: a plain link, a patient link ("ClientID=..."),
    // or a record link (URL, type, client, patient, hospital), fields split by "%$".
    static AssociatedPeClientVo GetAssociatedAnimalClient(const QString& link);
    static AssociatedPeClientVo GetAssociatedObject(const QString& link);
    static AssociatedPeClientVo GetAssociatedObjectPatientLink(const QString& link);

    AsyncToken* GetMemberSince(Arg memberId) { return send(__func__, {memberId}); }
    AsyncToken* LoadAllBookmarks(Arg memberId) { return send(__func__, {memberId}); }
    AsyncToken* LoadBookmarksForDeletedFolder(Arg memberId, Arg folderId) {
        return send(__func__, {memberId, folderId});
    }
    AsyncToken* LoadDeletedFolders(Arg memberId) { return send(__func__, {memberId}); }
    AsyncToken* LoadBookmarksForFolder(Arg memberId, Arg folderId) {
        return send(__func__, {memberId, folderId});
    }
    AsyncToken* AddFolder(Arg memberId, Arg parentFolderId, Arg title) {
        return send(__func__, {memberId, parentFolderId, title});
    }
    AsyncToken* RenameFolder(Arg memberId, Arg folderId, Arg title) {
        return send(__func__, {memberId, folderId, title});
    }
    AsyncToken* DeleteFolder(Arg memberId, Arg folderId) {
        return send(__func__, {memberId, folderId});
    }
    AsyncToken* MoveFolder(Arg memberId, Arg folderId, Arg targetFolderId) {
        return send(__func__, {memberId, folderId, targetFolderId});
    }
    AsyncToken* AddBookmarkToFolder(Arg folderId, Arg title, Arg link, Arg noteId) {
        return send(__func__, {folderId, title, link, noteId});
    }
    AsyncToken* EditBookMark(Arg memberId, Arg bookmarkId, Arg title, Arg link, Arg noteId) {
        return send(__func__, {memberId, bookmarkId, title, link, noteId});
    }
    AsyncToken* DeleteBookMark(Arg memberId, Arg bookmarkId) {
        return send(__func__, {memberId, bookmarkId});
    }
    AsyncToken* MoveBookMark(Arg memberId, Arg itemId, Arg targetFolderId) {
        return send(__func__, {memberId, itemId, targetFolderId});
    }
    AsyncToken* LoadDeletedBookmarks(Arg memberId) { return send(__func__, {memberId}); }
    AsyncToken* RecoverDeletedBookmark(Arg memberId, Arg bookmarkId) {
        return send(__func__, {memberId, bookmarkId});
    }
    AsyncToken* RecoverDeletedFolder(Arg memberId, Arg folderId) {
        return send(__func__, {memberId, folderId});
    }
    AsyncToken* SearchBookmarks(Arg memberId, Arg searchText, Arg fieldName = {}, Arg first = {},
                                Arg second = {}) {
        return send(__func__, {memberId, searchText, fieldName, first, second});
    }
    AsyncToken* DeleteAnimalAssociation(Arg first, Arg second, Arg third, Arg fourth, Arg fifth) {
        return send(__func__, {first, second, third, fourth, fifth});
    }
    AsyncToken* LoadAllBookmarksForMember(Arg memberId) { return send(__func__, {memberId}); }
    AsyncToken* AddAnimalAssociation(Arg memberId, Arg bookmarkId, Arg hospitalId, Arg clientId,
                                     Arg petId, Arg type) {
        return send(__func__, {memberId, bookmarkId, hospitalId, clientId, petId, type});
    }
    AsyncToken* LoadAllDocumentsForBookmark(Arg memberId, Arg bookmarkLinkId) {
        return send(__func__, {memberId, bookmarkLinkId});
    }
};
