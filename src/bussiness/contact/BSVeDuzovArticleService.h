/*
 * Links articles to a client and a list of animals, removes and lists those links, and sends
 * articles, with each call reduced to a single send() whose meaning comes from the table row.
 */
#pragma once

#include "bussiness/ServiceWrapperBase.h"

class RemoteObject;

// Client-education article links with an unpaged list.
class BSVeDuzovArticleService : public ServiceWrapperBase {
    Q_OBJECT
public:
    explicit BSVeDuzovArticleService(QObject* parent = nullptr);
    static const OperationTable& operations();

    RemoteObject* const ROSearchService;

    // seventh and eighth may be left out. The empty Args still take their places in the list, so
    // eight positions are passed in every case and the row's defaults apply to the missing ones.
    AsyncToken* AssociateArticle(Arg hospitalId, Arg clientId, Arg animalIds, Arg title, Arg link,
                                 Arg type, Arg seventh = {}, Arg eighth = {}) {
        return send(__func__,
                    {hospitalId, clientId, animalIds, title, link, type, seventh, eighth});
    }
    // A link is addressed by hospitalId and associationId, not by the client or the article's own
    // link text.
    AsyncToken* DisassociateArticle(Arg hospitalId, Arg associationId) {
        return send(__func__, {hospitalId, associationId});
    }
    AsyncToken* GetAssociatedArticle(Arg hospitalId, Arg clientId) {
        return send(__func__, {hospitalId, clientId});
    }
    // subject, email and note follow link here, where AssociateArticle has type, so the two
    // argument lists are not interchangeable although both can hold eight values.
    AsyncToken* SendArticle(Arg hospitalId, Arg clientId, Arg animalIds, Arg title, Arg link,
                            Arg subject, Arg email, Arg note) {
        return send(__func__, {hospitalId, clientId, animalIds, title, link, subject, email, note});
    }
};
