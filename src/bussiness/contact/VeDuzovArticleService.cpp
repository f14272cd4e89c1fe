/*
 * Sets up the article operations on ROSearchService from remote(0) and gives AssociateArticle
 * defaults for its last two values.
 */
#include "bussiness/contact/VeDuzovArticleService.h"

VeDuzovArticleService::VeDuzovArticleService(QObject* parent)
    : ServiceWrapperBase(QStringLiteral("VeDuzovArticleService"), operations(), parent)
    , ROSearchService(remote(0)) {}

const OperationTable& VeDuzovArticleService::operations() {
    // GetAssociatedArticle takes a page and has no separate wireName, whereas
    // BSVeDuzovArticleService sends GetAllAssociatedArticle without a page.
    static const OperationTable table{
        {"AssociateArticle", "hospitalId:i clientId:d animalIds:l title:s link:s type:s "
                             "seventh:sz=\"\" eighth:sz=\"\""},
        {"DisassociateArticle", "hospitalId:d associationId:d"},
        {"GetAssociatedArticle", "hospitalId:i clientId:i page:a"},
        {"SendArticle",
         "hospitalId:i clientId:i animalIds:l title:s link:s subject:s email:s note:s"},
    };
    return table;
}
