#pragma once

#include "strandkit/task/DelegateInvoker.h"

#include <QString>
#include <QVariant>

#include <functional>

namespace toolkit {
class View;
}

// One call of the bookmark screens. It counts only when the server confirms it: a fault, an
// answer saying IsSuccess false, a bare false, or an answer `refusal` turns down ends the
// screen's busy state, says "<what> failed: <why>" and runs `failed`. A call cut short (the
// screen went, the call was cancelled) runs `failed` without a word. The call belongs to the
// screen, so nothing of it runs once the screen is gone.
//
//   VeDuzovCall::send(this, bindOperation(services, &VeDuzovServices::DeleteBookMark),
//                     {memberId, bookmarkId}, tr("Deleting the bookmark"),
//                     {.done = [this](const QVariant&) { deleted(); },
//                      .failed = [this] { m_btnSave->setEnabled(true); }});
class VeDuzovCall {
public:
    VeDuzovCall() = delete;

    struct Handlers {
        std::function<void(const QVariant& answer)> done;
        std::function<void()> failed = {};
        // Why an answer that is no refusal still cannot be used; empty when it can.
        std::function<QString(const QVariant& answer)> refusal = {};
        // Reads answers without a change: a bare false is an answer, not a refusal.
        bool isQuery = false;
    };

    static strandkit::DelegateInvoker* send(toolkit::View* screen,
                                            strandkit::DelegateInvoker::Operation operation,
                                            const QVariantList& arguments, const QString& what,
                                            Handlers handlers,
                                            strandkit::InvokerBase::ResultConverter converter = {});

    // Brings a deleted folder or bookmark back: the recovery, then, once the server confirmed
    // it, the move of `itemId` into the main folder (a refused recovery moves nothing).
    // Refused with a message, sending nothing, while the latest folder tree had no main
    // folder. Returns whether the recovery went out; `done` follows the confirmed move.
    static bool restore(toolkit::View* screen, strandkit::DelegateInvoker::Operation recover,
                        strandkit::DelegateInvoker::Operation move, const QVariant& itemId,
                        const QString& what, std::function<void()> done,
                        std::function<void()> failed);
};
