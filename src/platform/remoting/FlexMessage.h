#pragma once

#include <QString>
#include <QVariant>

#include "platform/amf/Record.h"
#include "platform/remoting/Fault.h"

// The messaging records that travel in remoting packets, as typed Records, and what the
// client and the stand-in gateway read from them.
class FlexMessage {
public:
    static const QString RemotingMessage;
    static const QString CommandMessage;
    static const QString AcknowledgeMessage;
    static const QString ErrorMessage;

    // Operations of a CommandMessage.
    enum CommandOperation { ClientPing = 5 };

    // The call of one operation with its positional arguments.
    static Record remoting(const QString& destination, const QString& source,
                           const QString& operation, const QVariantList& arguments,
                           const QString& dsId, const QString& endpointId);
    // The client's first message: asks the server for its DSId.
    static Record ping();
    // The server's answers to a request.
    static Record acknowledge(const Record& request, const QVariant& body, const QString& dsId);
    static Record error(const Record& request, const Fault& fault, const QString& dsId);

    static bool isA(const QVariant& message, const QString& alias);
    static QString header(const Record& message, const QString& name);
    // The fault an ErrorMessage carries.
    static Fault faultOf(const Record& errorMessage);

    // A new message id: an upper-case UUID.
    static QString newMessageId();
};
