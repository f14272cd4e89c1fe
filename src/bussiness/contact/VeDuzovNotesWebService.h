#pragma once

#include "bussiness/ServiceWrapperBase.h"
#include <functional>

class WebService;

// The member's own notes on the network's notes web service, which the bookmark screens attach to
// bookmarks.
class VeDuzovNotesWebService : public ServiceWrapperBase {
    Q_OBJECT
public:
    explicit VeDuzovNotesWebService(QObject* parent = nullptr);
    static const OperationTable& operations();

    WebService* const wsVeDuzov;

    // Loads the service description from WSDL_WS_NOTES.
    void LoadWSDL();
    // Loads the description again when none is loaded or on its way.
    void ensureWSDL();
    // The "GetNote" operation as a callable; reading it sends nothing.
    std::function<AsyncToken*(const QVariantList&)> GetNoteInvoker();

    AsyncToken* DeleteNote(Arg noteId) { return send(__func__, {noteId}); }
    AsyncToken* SaveNote(Arg note) { return send(__func__, {note}); }
    AsyncToken* SaveNoteToCategory(Arg note) { return send(__func__, {note}); }
    AsyncToken* GetNote(Arg noteId) { return send(__func__, {noteId}); }
    AsyncToken* GetNoteForCategory(Arg category = {}) { return send(__func__, {category}); }
};
