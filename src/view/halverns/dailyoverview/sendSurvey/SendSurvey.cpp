/*
 * Writes and sends an invitation to a client, either a survey by mail or a review invitation, with
 * isSurvey() choosing between them. openRecords() loads the client's and patient's records,
 * recordsLoaded() then asks for the signature, and the signature is kept in m_signature when it
 * arrives. A chosen template is filled from those records and gets the signature added. For
 * sending, readyToSend() checks the address and sendCall() prepares the call with its arguments.
 */
#include "view/halverns/dailyoverview/sendSurvey/SendSurvey.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/alert/Alert.h"
#include "helper/component/CustomTextArea.h"
#include "model/ModelLocator.h"
#include "model/UserDataVo.h"
#include "platform/amf/Record.h"
#include "strandkit/task/DelegateInvoker.h"
#include "view/halverns/dailyoverview/MessageComposerCore.h"
#include "vo/halverns/KindpostParamVo.h"

#include <QLineEdit>

SendSurvey::SendSurvey(QWidget* parent)
    : InvitationComposer(parent) {
    // The signature is added after whatever the message already holds, and kept so that
    // templateChosen() can add it to a new text. An empty one is stored too but leaves the message
    // alone.
    connect(core(), &MessageComposerCore::signatureArrived, this, [this](const QString& signature) {
        m_signature = signature;
        if (!signature.isEmpty())
            core()->messageField()->setHtmlText(core()->messageField()->htmlText() + signature);
    });
}

QVariant SendSurvey::returnObject() const {
    return QVariantMap{{QStringLiteral("selectedFolder"), data()},
                       {QStringLiteral("isEdit"), m_isEdit}};
}

// Looks for a first @ with at least one character on each side, after trimming. " a@b " passes,
// with the @ at 1 in a text of 3; "@b" fails with the @ at 0, "a@" fails because 1 is not below 1,
// and a text without @ gives -1. This catches slips in typing, not every malformed address.
bool SendSurvey::isAddress(const QString& text) {
    const QString address = text.trimmed();
    const qsizetype at = address.indexOf(QLatin1Char('@'));
    return at > 0 && at < address.size() - 1;
}

void SendSurvey::openRecords(const QVariant& row) {
    const Record appointment = Record::from(row);
    core()->loadRecords(appointment.value(QStringLiteral("OwnerId")),
                        appointment.value(QStringLiteral("PatientId")));
}

void SendSurvey::recordsLoaded() {
    core()->loadSignature();
}

void SendSurvey::templateChosen(const QVariant& entry) {
    // The template is filled from the loaded records, so a choice made too early is turned down
    // and has to be made again.
    if (!core()->hasRecords()) {
        Alert::show(tr("The client's and patient's records are still loading. Please choose "
                       "the template again in a moment."),
                    QStringLiteral("Information"));
        return;
    }
    // m_signature is empty until the signature arrives; the handler in the constructor then
    // appends it to the text already shown.
    showFilled(core()->fillTemplateOf(entry, data()) + m_signature);
}

bool SendSurvey::readyToSend() {
    // The typed address matters just for a survey, since the review invitation names the client by
    // OwnerId.
    if (isSurvey() && !isAddress(emailField()->text())) {
        Alert::show(tr("Please enter the client's email address."), QStringLiteral("Information"));
        return false;
    }
    return true;
}

QVariant SendSurvey::accessClientId() const {
    return Record::from(data()).value(QStringLiteral("OwnerId"));
}

strandkit::DelegateInvoker* SendSurvey::sendCall(const QString& subject, const QString& message) {
    ModelLocator* model = ModelLocator::getInstance();
    ServiceLocator* services = ServiceLocator::getInstance();
    const QVariant member = model->USER_DATA() ? model->USER_DATA()->MemberId() : 0u;
    // The call object is made at the first send and used again, so isSurvey() picks the service
    // once, while the arguments are set anew each time.
    if (!m_diSend)
        m_diSend = new strandkit::DelegateInvoker(
            isSurvey() ? bindOperation(services->messageClient,
                                       &SurveyBackendMessageServices::SendKindpost)
                       : bindOperation(services->halvernsReviews,
                                       &HalvernsHospitalReview::SendReviewInvitation),
            this);
    if (isSurvey()) {
        KindpostParamVo mail;
        mail.Subject = subject;
        mail.Message = message;
        // The address is trimmed here as in isAddress(), so the text that passed the check is the
        // text that is sent.
        m_diSend->setArguments(QVariantList{model->HOSPITAL_KEY(), member, QVariantList{},
                                            QVariantList{emailField()->text().trimmed()},
                                            QVariant::fromValue(mail), true});
    } else {
        m_diSend->setArguments(QVariantList{model->HOSPITAL_KEY(), member,
                                            Record::from(data()).value(QStringLiteral("OwnerId")),
                                            subject, message});
    }
    return m_diSend;
}

QString SendSurvey::sentText() const {
    return isSurvey() ? SURVEY_SENT_TEXT : REVIEW_SENT_TEXT;
}
