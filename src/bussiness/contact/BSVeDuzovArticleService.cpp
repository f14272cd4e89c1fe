/*
 * Declares the article operations on ROSearchService, which here holds remote(0), and gives the
 * last two AssociateArticle values defaults in the row.
 */
#include "bussiness/contact/BSVeDuzovArticleService.h"

BSVeDuzovArticleService::BSVeDuzovArticleService(QObject* parent)
    : ServiceWrapperBase(QStringLiteral("BSVeDuzovArticleService"), operations(), parent)
    , ROSearchService(remote(0)) {}

const OperationTable& BSVeDuzovArticleService::operations() {
    // GetAssociatedArticle is sent as GetAllAssociatedArticle and has no page parameter, so the
    // C++ name is not the one the remote side receives.
    static const OperationTable table{
        {"AssociateArticle",
         "hospitalId:i clientId:d animalIds:l title:s link:s type:s seventh:s=\"\" eighth:s=\"\""},
        {"DisassociateArticle", "hospitalId:d associationId:d"},
        {.method = "GetAssociatedArticle",
         .params = "hospitalId:i clientId:i",
         .wireName = "GetAllAssociatedArticle"},
        {"SendArticle",
         "hospitalId:i clientId:i animalIds:l title:s link:s subject:s email:s note:s"},
    };
    return table;
}
