/*
 * Wraps bookmark associations so that callers pass mostly record data, while the table adds the
 * user where a row asks for it. GetAssociatedBookmarkByPetId takes the user name from the caller
 * instead.
 */
#pragma once

#include "bussiness/ServiceWrapperBase.h"

class RemoteObject;

// Bookmark associations with other argument orders, and the associations of one bookmark.
class BSBookmarkService : public ServiceWrapperBase {
    Q_OBJECT
public:
    // The class does not use these strings itself, and AssociateBookmark forwards its type
    // argument without comparing it with them.
    static inline const QString CLIENT_TYPE = QStringLiteral("Client");
    static inline const QString CANINE_TYPE = QStringLiteral("Canine");
    static inline const QString FELINE_TYPE = QStringLiteral("Feline");

    explicit BSBookmarkService(QObject* parent = nullptr);
    static const OperationTable& operations();

    RemoteObject* const service;

    AsyncToken* AssociateBookmark(Arg bookmarkId, Arg associations, Arg type) {
        return send(__func__, {bookmarkId, associations, type});
    }
    AsyncToken* GetAssociatedBookmarkByPetId(Arg userName, Arg petId) {
        return send(__func__, {userName, petId});
    }
    AsyncToken* GetAssociatedBookmark(Arg text) { return send(__func__, {text}); }
    AsyncToken* GetAssByBookmarkId(Arg bookmarkId) { return send(__func__, {bookmarkId}); }
    // The two numbers and the text keep this order in the row, unlike the method of the same name
    // in BookmarkService, whose row moves the text to the middle.
    AsyncToken* DeleteAssociatedBookmark(Arg first, Arg second, Arg text) {
        return send(__func__, {first, second, text});
    }
};
