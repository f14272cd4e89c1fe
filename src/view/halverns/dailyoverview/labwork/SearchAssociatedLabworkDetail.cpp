/*
 * Runs the screen that links a lab result to a patient. On activation it shows the result held in
 * the screen's data; a search then asks the server, and its grouped answer is flattened and
 * reduced to patient rows for the list. The Associate button of a row raises an event that leads
 * through the hospital check and a confirmation to the service call. Both kinds of call are
 * adopted by m_calls and released when they complete or fail, while m_search and m_association
 * remember the newest search and the association under way.
 */
#include "view/halverns/dailyoverview/labwork/SearchAssociatedLabworkDetail.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/DisplayText.h"
#include "helper/ServerAnswer.h"
#include "helper/alert/Alert.h"
#include "helper/alert/LoaderMessage.h"
#include "helper/viewerbase/CallFailure.h"
#include "helper/viewerbase/RecordLinks.h"
#include "model/ModelLocator.h"
#include "model/UserDataVo.h"
#include "platform/amf/Record.h"
#include "platform/remoting/Fault.h"
#include "strandkit/task/DelegateInvoker.h"
#include "toolkit/EmptyNotice.h"
#include "toolkit/Event.h"
#include "toolkit/Events.h"
#include "toolkit/ListView.h"
#include "toolkit/PopUp.h"
#include "view/halverns/dailyoverview/labwork/AssociatedLabRenderer.h"
#include "view/halverns/dailyoverview/labwork/LabParameterList.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

SearchAssociatedLabworkDetail::SearchAssociatedLabworkDetail(QWidget* parent)
    : toolkit::View(parent)
    , m_lblDate(new QLabel(this))
    , m_txtSearch(new QLineEdit(this))
    , m_cmbSearchKind(new QComboBox(this))
    , m_btnSearch(new QPushButton(tr("Search"), this))
    , m_parameters(new LabParameterList(this))
    , m_list(new toolkit::ListView(this)) {
    setKeptAlive(true);
    // Nothing else in this class sets the return object, so it is the same whether or not an
    // association was made.
    setReturnObject(NO_LOAD);
    m_lblDate->setObjectName(QStringLiteral("lblDate"));
    // dateText passes a text it cannot parse through unchanged, so markup in it must be shown as
    // it is and not interpreted.
    m_lblDate->setTextFormat(Qt::PlainText);
    m_txtSearch->setObjectName(QStringLiteral("txtSearch"));
    m_txtSearch->setPlaceholderText(tr("Patient or client name"));
    m_cmbSearchKind->setObjectName(QStringLiteral("cmbSearchKind"));
    // The second argument is what the search sends; the first is only the label. The first item
    // added is the one selected at the start, so the search is by pet name unless the user changes
    // it.
    m_cmbSearchKind->addItem(QStringLiteral("Pet Name"), QStringLiteral("option3"));
    m_cmbSearchKind->addItem(QStringLiteral("Client and Pet Name"), QStringLiteral("option1"));
    m_btnSearch->setObjectName(QStringLiteral("btnSearch"));
    m_list->setObjectName(QStringLiteral("listPatients"));
    m_list->setItemRendererFactory([] { return new AssociatedLabRenderer; });
    m_list->setDataProvider(&m_patients);
    // Before a search the list says what to do; after one that found nobody, that it did not.
    m_notice = toolkit::EmptyNotice::attach(
        m_list, tr("Search for the patient to associate this result with."));
    RecordLinks::attach(this, m_list);
    // The event bubbles up from the button in the row and carries the patient record. It is
    // stopped here because this screen handles it in full.
    toolkit::Events::listen(m_list, QStringLiteral("associatedLabwork"),
                            [this](toolkit::Event& event) {
                                event.stopPropagation();
                                askToAssociate(event.data);
                            });
    connect(m_btnSearch, &QPushButton::clicked, this, &SearchAssociatedLabworkDetail::search);
    connect(m_txtSearch, &QLineEdit::returnPressed, this, &SearchAssociatedLabworkDetail::search);

    // The field has a line of its own: beside the kind and the button it had no room for a
    // name on a phone.
    auto* searchBar = new QHBoxLayout;
    searchBar->addWidget(m_cmbSearchKind, 1);
    searchBar->addWidget(m_btnSearch);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_lblDate);
    column->addWidget(m_parameters, 1);
    column->addWidget(m_txtSearch);
    column->addLayout(searchBar);
    column->addWidget(m_list, 1);
}

// Sets the title, the date and the parameters from the result, but leaves the search field and the
// patients found earlier as they are.
void SearchAssociatedLabworkDetail::activate() {
    const Record row = Record::from(result());
    // A radiology study has no test name: the screen is then named by the button that opened it.
    const QString testName =
        DisplayText::of(row.value(QStringLiteral("TestName")), DisplayText::Breaks::Blanks);
    setTitle(testName.isEmpty() ? tr("Associate") : testName);
    // OrderReceived is preferred; when it is absent or null the date shown is TestDate.
    const QVariant received = row.value(QStringLiteral("OrderReceived"));
    m_lblDate->setText(LabParameterList::dateText(received.isValid() && !received.isNull()
                                                      ? received
                                                      : row.value(QStringLiteral("TestDate"))));
    // A radiology study carries no test id: it has no parameters to ask for.
    m_parameters->load(this, result());
}

QVariantList SearchAssociatedLabworkDetail::flatten(const QVariant& answer) {
    QVariantList rows;
    // Two groups, handler A with rows r1 and r2 and handler B with row r3, give r1, r2, r3 with
    // resultFrom A, A, B. A group without a Result list adds nothing.
    for (const QVariant& group : Record::from(answer).value(QStringLiteral("Result")).toList()) {
        const Record found = Record::from(group);
        const QVariant handler = found.value(QStringLiteral("ServiceHandler"));
        for (const QVariant& row : found.value(QStringLiteral("Result")).toList()) {
            // An entry that is not a record has no fields to hold resultFrom, so it is left out.
            if (!Record::isRecord(row))
                continue;
            // The handler is written through a Record that shares its fields with the row, so the
            // row appended next carries it. This changes the records of the answer itself.
            Record(Record::from(row)).set(QStringLiteral("resultFrom"), handler);
            rows << row;
        }
    }
    return rows;
}

QVariantList SearchAssociatedLabworkDetail::patientRows(const QVariantList& rows) {
    QVariantList patients;
    // Relies on the resultFrom that flatten writes, so flatten has to run first; rows from any
    // other handler drop out.
    for (const QVariant& row : rows)
        if (Record::from(row).value(QStringLiteral("resultFrom")).toString() == PET_HANDLER)
            patients << row;
    return patients;
}

void SearchAssociatedLabworkDetail::search() {
    ModelLocator* model = ModelLocator::getInstance();
    auto* call = new strandkit::DelegateInvoker(bindOperation(
        ServiceLocator::getInstance()->veDuzovSearchService, &SearchServices::DoOptionalSearch));
    // m_calls holds the call from here until the completed or the faulted handler releases it.
    m_calls.adopt(call);
    // Only the newest search fills the list.
    m_search = call;
    // The text is sent as typed, without trimming, together with the code of the chosen search
    // kind.
    call->setArguments(QVariantList{model->HOSPITAL_KEY(), model->USER_DATA()->Username(),
                                    QStringLiteral(""), m_txtSearch->text(),
                                    m_cmbSearchKind->currentData().toString()});
    // Both handlers are subscribed before execute, so that no outcome can be missed.
    call->subscribe(&strandkit::Task::completed, this, "search",
                    [this](strandkit::Task* source) { searched(source); });
    call->subscribe(&strandkit::Task::faulted, this, "searchFault",
                    [this](strandkit::Task* source, const Fault& fault) {
                        m_calls.release(source);
                        // The fault of a search that a newer one has replaced is not reported,
                        // since the user is waiting for the newer one.
                        if (source == m_search)
                            failed(tr("Searching the patients"), fault.message());
                    });
    LoaderMessage::show(this);
    call->execute();
}

void SearchAssociatedLabworkDetail::searched(strandkit::Task* call) {
    // The result is read from the call further down, so release must leave the object alive until
    // this handler is done.
    m_calls.release(call);
    // An older answer is dropped without touching the loader message, which belongs to the newer
    // search.
    if (call != m_search)
        return;
    const QVariant answer = call->resultObject();
    // A call can complete and still carry a refusal, with the reason in Message. The patients of
    // the previous search then stay in the list.
    if (!ServerAnswer::succeeded(answer)) {
        failed(tr("Searching the patients"),
               Record::from(answer).value(QStringLiteral("Message")).toString());
        return;
    }
    LoaderMessage::hide();
    // The text is in place before the rows are replaced, so a search that found nobody does not
    // first show the old notice.
    m_notice->setText(tr("No patient was found for \"%1\".").arg(m_txtSearch->text().trimmed()));
    m_patients.setSource(patientRows(flatten(answer)));
}

void SearchAssociatedLabworkDetail::askToAssociate(const QVariant& patient) {
    const Record row = Record::from(result());
    // The hospital ids below are compared as numbers, so 5 and "5" are equal although their types
    // differ; a missing id counts as 0.
    const Record pet = Record::from(patient);
    // A result is linked only within its own hospital.
    if (pet.value(QStringLiteral("HospitalId")).toDouble() !=
        row.value(QStringLiteral("HospitalId")).toDouble()) {
        Alert::show(tr("%1 belongs to a hospital other than this result's: choose a patient of "
                       "the result's own hospital.")
                        .arg(pet.value(QStringLiteral("Name")).toString()),
                    QStringLiteral("Error"));
        return;
    }
    // Both names are filled in by a single arg call. With two calls in a row, a pet name
    // containing "%2" would itself be replaced by the patient's name.
    const QString text =
        tr("Are you sure you want to associate the lab results for %1 with %2's account?")
            .arg(DisplayText::of(row.value(QStringLiteral("PetName")), DisplayText::Breaks::Blanks),
                 DisplayText::of(pet.value(QStringLiteral("Name")), DisplayText::Breaks::Blanks));
    // The dialog can be answered after the screen is gone; the pointer is null then and the answer
    // is ignored.
    QPointer<SearchAssociatedLabworkDetail> self(this);
    Alert::show(text, QStringLiteral("Information"), Alert::OK | Alert::CANCEL,
                [self, patient](toolkit::PopUpCloseEvent& event) {
                    // Closing the dialog with anything but OK changes nothing.
                    if (self && event.data.toUInt() == Alert::OK)
                        self->associate(patient);
                });
}

void SearchAssociatedLabworkDetail::associate(const QVariant& patient) {
    // One association at a time: a second confirmation is ignored while the first call exists. The
    // pointer is not reset by hand but turns null when the call object is destroyed, and that is
    // what allows another try after a refusal.
    if (m_association)
        return;
    const Record row = Record::from(result());
    VevadizService* service = ServiceLocator::getInstance()->vevadiZervices;
    // Radiology studies and lab results have separate service methods that take the same
    // arguments. A row without IsRadiology reads as false and is treated as a lab result.
    auto* call = new strandkit::DelegateInvoker(
        row.value(QStringLiteral("IsRadiology")).toBool()
            ? bindOperation(service, &VevadizService::UpdateRadiologyAssociatedPet)
            : bindOperation(service, &VevadizService::UpdateLabAssociatedPet));
    m_calls.adopt(call);
    m_association = call;
    // The first two values come from the lab result and only AnimalId from the chosen patient. No
    // hospital is sent for the patient, which is why askToAssociate has to check that the two
    // match.
    call->setArguments(QVariantList{row.value(QStringLiteral("HospitalId")),
                                    row.value(QStringLiteral("PetId")),
                                    Record::from(patient).value(QStringLiteral("AnimalId"))});
    // The patient is captured by value, so the closing message does not depend on the list still
    // holding that row.
    call->subscribe(&strandkit::Task::completed, this, "associate",
                    [this, patient](strandkit::Task* source) { associated(source, patient); });
    call->subscribe(&strandkit::Task::faulted, this, "associateFault",
                    [this](strandkit::Task* source, const Fault& fault) {
                        m_calls.release(source);
                        failed(tr("Associating the lab results"), fault.message());
                    });
    LoaderMessage::show(this);
    call->execute();
}

void SearchAssociatedLabworkDetail::associated(strandkit::Task* call, const QVariant& patient) {
    m_calls.release(call);
    // Hidden before the answer is looked at, so the loader is gone for the refusal and for the
    // success message alike.
    LoaderMessage::hide();
    const QVariant answer = call->resultObject();
    if (!ServerAnswer::succeeded(answer)) {
        // The screen stays: another patient can be chosen.
        Alert::show(Record::from(answer).value(QStringLiteral("Message")).toString(),
                    QStringLiteral("Error"));
        return;
    }
    const QString text =
        tr("Lab results for %1 were associated with %2's account.")
            .arg(DisplayText::of(Record::from(result()).value(QStringLiteral("PetName")),
                                 DisplayText::Breaks::Blanks),
                 DisplayText::of(Record::from(patient).value(QStringLiteral("Name")),
                                 DisplayText::Breaks::Blanks));
    // Reached only when the server has accepted the association.
    Alert::showThenLeave(this, text);
}

// Shared by the search and the association; the reason is a fault's text or, for a refused search,
// the Message of the answer.
void SearchAssociatedLabworkDetail::failed(const QString& what, const QString& reason) {
    CallFailure::report(this, what, reason);
}
