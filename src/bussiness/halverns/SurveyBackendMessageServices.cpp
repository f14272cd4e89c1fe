/*
 * Sets up the mail service with two remote objects instead of one, and describes its calls to the
 * base. Most entries rely on the defaults for wire name and channel; the back-end folder call sets
 * both.
 */
#include "bussiness/halverns/SurveyBackendMessageServices.h"

// The members are initialised in the order the header declares them, after the base.
SurveyBackendMessageServices::SurveyBackendMessageServices(QObject* parent)
    : ServiceWrapperBase(QStringLiteral("SurveyBackendMessageServices"), operations(), parent)
    , service(remote(0))
    , serviceBackEnd(remote(1)) {}

const OperationTable& SurveyBackendMessageServices::operations() {
    // GetMessageFolderBackEnd has the parameters of GetMessageFolder and its wire name too, and
    // differs by channel 1, the number the constructor uses for serviceBackEnd.
    static const OperationTable table{
        {"GetMessageFolder", "hospitalId:i ownerId:i"},
        {.method = "GetMessageFolderBackEnd",
         .params = "hospitalId:i ownerId:i",
         .wireName = "GetMessageFolder",
         .channel = 1},
        {"GetMessagesByFolder", "hospitalId:i ownerId:i folderId:i page:a text:s flag:b",
         "hospitalId ownerId folderId text flag page"},
        {"RemoveFolder", "first:i second:i"},
        {"RemoveMessage", "ownerId:i messageIds:l"},
        {"SendKindpost", "hospitalId:i memberId:i clientIds:l emails:l message:a toAddresses:b"},
        {"RemoveMessageFromTrash", "ownerId:i messageIds:l"},
        {"UpdateMessageStatus", "ownerId:i messageIds:l status:s"},
        {"UpdateInquiryStatus", "inquiryIds:l status:s text:s"},
        {"UpdateFolder", "first:i second:i third:i text:s"},
        {"GetMessageTemplatesByType", "hospitalId:i templateType:s"},
        {"GetMessageNotes", "hospitalId:i inquiryId:i page:a"},
    };
    return table;
}
