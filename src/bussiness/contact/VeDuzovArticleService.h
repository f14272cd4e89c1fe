/*
 * Wraps the article operations as typed calls. A method passes its own name and its arguments, in
 * declared order, to the inherited send and returns the token that send gives back. Renaming a
 * method therefore changes the operation name that goes out.
 */
#pragma once

#include "bussiness/ServiceWrapperBase.h"

class RemoteObject;

// Client-education articles linked to a client or patient, listed by page and mailed.
class VeDuzovArticleService : public ServiceWrapperBase {
    Q_OBJECT
public:
    static inline const QString CLIENT_TYPE = QStringLiteral("Client");
    static inline const QString ANIMAL_TYPE = QStringLiteral("Animal");
    static inline const QString ARTICLE_TYPE = QStringLiteral("ArticleSent");

    explicit VeDuzovArticleService(QObject* parent = nullptr);
    static const OperationTable& operations();

    RemoteObject* const ROSearchService;

    // The list has eight entries even when the last two arguments are omitted; they then hold
    // default-made values in their places.
    AsyncToken* AssociateArticle(Arg hospitalId, Arg clientId, Arg animalIds, Arg title, Arg link,
                                 Arg type, Arg seventh = {}, Arg eighth = {}) {
        return send(__func__,
                    {hospitalId, clientId, animalIds, title, link, type, seventh, eighth});
    }
    AsyncToken* DisassociateArticle(Arg hospitalId, Arg associationId) {
        return send(__func__, {hospitalId, associationId});
    }
    AsyncToken* GetAssociatedArticle(Arg hospitalId, Arg clientId, Arg page) {
        return send(__func__, {hospitalId, clientId, page});
    }
    // Matches AssociateArticle for the first five arguments, then takes subject, email and note
    // where that one takes type.
    AsyncToken* SendArticle(Arg hospitalId, Arg clientId, Arg animalIds, Arg title, Arg link,
                            Arg subject, Arg email, Arg note) {
        return send(__func__, {hospitalId, clientId, animalIds, title, link, subject, email, note});
    }
};
