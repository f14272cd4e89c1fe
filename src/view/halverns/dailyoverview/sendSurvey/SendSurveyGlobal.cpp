/*
 * Composes a survey or review invitation for a client and patient that come either from the
 * opening row or from a search popup. Both ways end in the core's loadRecords, and recordsLoaded
 * then carries on with the result. The screen's data() record is the shared state: the template
 * filling, the readiness check and the send call read the client and patient from there. The
 * m_picked flag tells a load started by a pick from the opening one, because just the former may
 * overwrite the fields.
 */
#include "view/halverns/dailyoverview/sendSurvey/SendSurveyGlobal.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "events/PopUpDataEvent.h"
#include "helper/alert/Alert.h"
#include "helper/viewerbase/SurveyComposer.h"
#include "model/ModelLocator.h"
#include "model/UserDataVo.h"
#include "platform/amf/Record.h"
#include "strandkit/task/DelegateInvoker.h"
#include "view/halverns/dailyoverview/MessageComposerCore.h"
#include "view/search/SearchPopup.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

SendSurveyGlobal::SendSurveyGlobal(QWidget* parent)
    : InvitationComposer(parent)
    , m_btSelectPet(new QPushButton(tr("Select Patient"), this)) {
    m_btSelectPet->setObjectName(QStringLiteral("btSelectPet"));
    addHeader(m_btSelectPet);
    connect(m_btSelectPet, &QPushButton::clicked, this, &SendSurveyGlobal::pickPatient);
}

void SendSurveyGlobal::showNames(const QVariant& owner, const QVariant& patient) {
    m_btSelectPet->setText(QStringLiteral("%1 - %2").arg(owner.toString(), patient.toString()));
}

// Templates need both records, so a client without a pet counts as not ready here, whereas
// readyToSend asks for the client alone.
bool SendSurveyGlobal::hasRecords() const {
    const Record own = Record::from(data());
    return Record::isRecord(own.value(QStringLiteral("client"))) &&
           Record::isRecord(own.value(QStringLiteral("pet")));
}

void SendSurveyGlobal::openRecords(const QVariant& row) {
    const Record appointment = Record::from(row);
    const QVariant owner = appointment.value(QStringLiteral("OwnerName"));
    const QVariant patient = appointment.value(QStringLiteral("PatientName"));
    // With either name missing the button keeps its "Select Patient" caption rather than showing
    // half a pair.
    if (SurveyComposer::isSet(owner) && SurveyComposer::isSet(patient))
        showNames(owner, patient);
    const QVariant ownerId = appointment.value(QStringLiteral("OwnerId"));
    // An id that is missing, not numeric or 0 converts to 0, so nothing is loaded and the screen
    // waits for a pick.
    if (SurveyComposer::isSet(ownerId) && ownerId.toDouble() > 0)
        core()->loadRecords(ownerId, appointment.value(QStringLiteral("PatientId")));
}

void SendSurveyGlobal::pickPatient() {
    // The popup answers later and may outlive this screen; the guarded pointer turns null when the
    // screen is destroyed, and the answer is then dropped.
    const QPointer<SendSurveyGlobal> screen(this);
    SearchPopup::show([screen](PopUpDataEvent& event) {
        if (!screen || event.detail != int(Alert::YES))
            return;
        const Record row = Record::from(event.data);
        screen->showNames(row.value(QStringLiteral("OwnerName")),
                          row.value(QStringLiteral("Name")));
        // Set before the load starts, since recordsLoaded reads it to decide whether to refill the
        // fields.
        screen->m_picked = true;
        screen->core()->loadRecords(row.value(QStringLiteral("OwnerId")),
                                    row.value(QStringLiteral("AnimalId")));
    });
}

void SendSurveyGlobal::recordsLoaded() {
    Record own = Record::from(data());
    const Record client = Record::from(core()->client());
    const Record pet = Record::from(core()->pet());
    own.set(QStringLiteral("OwnerId"), client.value(QStringLiteral("ClientId")));
    if (Record::isRecord(core()->client()) && Record::isRecord(core()->pet()))
        showNames(pet.value(QStringLiteral("OwnerName")), pet.value(QStringLiteral("Name")));
    // After the opening load the e-mail, subject and message stay as they are; the rest runs for a
    // pick.
    if (!m_picked)
        return;
    // Cleared at once so that a later load without a pick doesn't overwrite what the user has
    // typed.
    m_picked = false;
    emailField()->setText(client.value(QStringLiteral("ClientEmail")).toString());
    subjectField()->setText(
        SurveyComposer::SUBJECT_PREFIX +
        Record::from(core()->hospital()).value(QStringLiteral("HospitalName")).toString());
    // The message still holds the previous patient's text, so a template that is already chosen is
    // filled again.
    const QVariant chosen = chosenTemplate();
    if (Record::isRecord(chosen))
        templateChosen(chosen);
}

void SendSurveyGlobal::templateChosen(const QVariant& entry) {
    // Emptied first, so that without records the user sees the notice and no text left from an
    // earlier choice.
    showFilled(QString());
    if (!hasRecords()) {
        Alert::show(NO_PATIENT_TEXT, QStringLiteral("Information"));
        return;
    }
    showFilled(core()->fillTemplateOf(entry, data()));
}

bool SendSurveyGlobal::readyToSend() {
    if (!Record::isRecord(Record::from(data()).value(QStringLiteral("client")))) {
        Alert::show(NO_PATIENT_TEXT, QStringLiteral("Information"));
        return false;
    }
    return true;
}

QVariant SendSurveyGlobal::accessClientId() const {
    return Record::from(Record::from(data()).value(QStringLiteral("client")))
        .value(QStringLiteral("ClientId"));
}

strandkit::DelegateInvoker* SendSurveyGlobal::sendCall(const QString& subject,
                                                       const QString& message) {
    ModelLocator* model = ModelLocator::getInstance();
    ServiceLocator* services = ServiceLocator::getInstance();
    // The operation is bound on the first send and the invoker is kept; later sends replace just
    // its arguments. The screen is its parent and so deletes it.
    if (!m_diSend)
        m_diSend = new strandkit::DelegateInvoker(
            isSurvey() ? bindOperation(services->bsSurveyClient,
                                       &SurveyClientServices::SendSurveyInvitation)
                       : bindOperation(services->halvernsReviews,
                                       &HalvernsHospitalReview::SendReviewInvitation),
            this);
    // Without user data the member id goes out as 0.
    m_diSend->setArguments(QVariantList{
        model->HOSPITAL_KEY(), model->USER_DATA() ? model->USER_DATA()->MemberId() : 0u,
        Record::from(data()).value(QStringLiteral("OwnerId")), subject, message});
    return m_diSend;
}
