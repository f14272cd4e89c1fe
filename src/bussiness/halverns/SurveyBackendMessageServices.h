/*
 * Gives the client mail calls as methods that forward their name and arguments to send(). Callers
 * do not pick a remote object: the folder list has two methods, and the table entry behind each
 * name sets the channel.
 */
#pragma once

#include "bussiness/ServiceWrapperBase.h"

class RemoteObject;

// The web site's client mail: folders, messages, trash, status, inquiry notes, sending and message
// templates.
class SurveyBackendMessageServices : public ServiceWrapperBase {
    Q_OBJECT
public:
    explicit SurveyBackendMessageServices(QObject* parent = nullptr);
    static const OperationTable& operations();

    RemoteObject* const service;
    // Taken with index 1, beside service with index 0; both pointers are fixed for the object's
    // life.
    RemoteObject* const serviceBackEnd;

    AsyncToken* GetMessageFolder(Arg hospitalId, Arg ownerId) {
        return send(__func__, {hospitalId, ownerId});
    }
    // Needs a name of its own, because C++ cannot overload two methods with equal parameters and
    // __func__ must lead to a different table entry.
    AsyncToken* GetMessageFolderBackEnd(Arg hospitalId, Arg ownerId) {
        return send(__func__, {hospitalId, ownerId});
    }
    // Page comes before text and flag here, but the table's third string lists it last.
    AsyncToken* GetMessagesByFolder(Arg hospitalId, Arg ownerId, Arg folderId, Arg page, Arg text,
                                    Arg flag) {
        return send(__func__, {hospitalId, ownerId, folderId, page, text, flag});
    }
    AsyncToken* RemoveFolder(Arg first, Arg second) { return send(__func__, {first, second}); }
    AsyncToken* RemoveMessage(Arg ownerId, Arg messageIds) {
        return send(__func__, {ownerId, messageIds});
    }
    AsyncToken* SendKindpost(Arg hospitalId, Arg memberId, Arg clientIds, Arg emails, Arg message,
                             Arg toAddresses) {
        return send(__func__, {hospitalId, memberId, clientIds, emails, message, toAddresses});
    }
    AsyncToken* RemoveMessageFromTrash(Arg ownerId, Arg messageIds) {
        return send(__func__, {ownerId, messageIds});
    }
    AsyncToken* UpdateMessageStatus(Arg ownerId, Arg messageIds, Arg status) {
        return send(__func__, {ownerId, messageIds, status});
    }
    AsyncToken* UpdateInquiryStatus(Arg inquiryIds, Arg status, Arg text) {
        return send(__func__, {inquiryIds, status, text});
    }
    // The three numbers share the code i, so a wrong order would pass unnoticed; keep them as the
    // table names them.
    AsyncToken* UpdateFolder(Arg first, Arg second, Arg third, Arg text) {
        return send(__func__, {first, second, third, text});
    }
    AsyncToken* GetMessageTemplatesByType(Arg hospitalId, Arg templateType) {
        return send(__func__, {hospitalId, templateType});
    }
    AsyncToken* GetMessageNotes(Arg hospitalId, Arg inquiryId, Arg page) {
        return send(__func__, {hospitalId, inquiryId, page});
    }
};
