/*
 * Presents bookmark associations with a C++ argument order that is separate from the order sent,
 * which the table behind operations() decides. Because of that split, the wire layout can change
 * without touching callers.
 */
#pragma once

#include "bussiness/ServiceWrapperBase.h"

class RemoteObject;

// Associations of bookmarks with client and patient records.
class BookmarkService : public ServiceWrapperBase {
    Q_OBJECT
public:
    static inline const QString CLIENT_TYPE = QStringLiteral("Client");
    static inline const QString CANINE_TYPE = QStringLiteral("Canine");
    static inline const QString FELINE_TYPE = QStringLiteral("Feline");

    explicit BookmarkService(QObject* parent = nullptr);
    static const OperationTable& operations();

    RemoteObject* const service;

    // The list follows the row's params, with type last, even though type leaves before
    // associations.
    AsyncToken* AssociateBookmark(Arg bookmarkId, Arg associations, Arg type) {
        return send(__func__, {bookmarkId, associations, type});
    }
    // The user name comes from the caller here, while GetAssociatedBookmarkDetail needs only an id
    // because its row adds $user.
    AsyncToken* GetAssociatedBookmarkByPet(Arg userName, Arg petId, Arg page) {
        return send(__func__, {userName, petId, page});
    }
    AsyncToken* GetAssociatedBookmarkDetail(Arg id) { return send(__func__, {id}); }
    AsyncToken* DeleteAssociatedBookmark(Arg first, Arg second, Arg text) {
        return send(__func__, {first, second, text});
    }
};
