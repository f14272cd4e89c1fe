#pragma once

#include <QList>
#include <QString>

class OperationTable;

// Where each wrapper's remote services live: one row a class, with its remote service
// fields in order. The wrappers and the stand-in both route by this table.
class ServiceCatalog {
public:
    enum class Gateway {
        Practice,         // practice-data gateway, REMOTE_OBJECT_URL
        Website,          // web-site gateway, REMOTE_HALVERN_URL
        ReviewService,    // the review service's own endpoint, a deployment setting
        NotesWebService,  // SOAP, WSDL_WS_NOTES
        VeDuzovWebService // SOAP, WSDL_WS_VeDUZOV
    };
    struct Endpoint {
        QString field;
        Gateway gateway;
        QString destination;
        QString source;
        bool isSoap() const {
            return gateway == Gateway::NotesWebService || gateway == Gateway::VeDuzovWebService;
        }
    };
    struct Entry {
        QString className;
        const OperationTable& (*operations)();
        QList<Endpoint> endpoints;
    };

    static const QList<Entry>& entries();
    static const Entry* find(const QString& className);
};
