/*
 * Loads a patient's invoices page by page and sorts each answer by date. Every page gets a task of
 * its own, whose arguments are read from the patient's data at that moment and whose converter
 * reorders the rows. An owner id is needed before the first request: firstShow() asks ownerId()
 * for it and shows a message instead of loading when there is none.
 */
#include "view/record/petinfo/invoice/InvoiceHistoryView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/converter/ConverterRows.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "view/record/RecordText.h"
#include "view/record/petinfo/invoice/InvoiceHistoryRendererClass.h"
#include "vo/PaginationParam.h"

#include <QLabel>

#include <algorithm>

InvoiceHistoryView::InvoiceHistoryView(QWidget* parent)
    : PatientSectionList(
          QStringLiteral("Invoice History"), tr("This patient has no invoices."),
          [] { return new InvoiceHistoryRendererClass; }, parent) {
    TransactionService* service = ServiceLocator::getInstance()->transactionServices;
    paging()->setPageTask([this, service](int page, int size) {
        PaginationParam paging;
        paging.PageIndex = page;
        paging.PageSize = size;
        auto* diGetTreatmentRecords = new strandkit::DelegateInvoker(
            bindOperation(service, &TransactionService::GetInvoiceHistory));
        diGetTreatmentRecords->setArguments(
            QVariantList{hospitalId(), ownerId(), petId(), QVariant::fromValue(paging)});
        // The converter belongs to the invoker, so it has to be set on each one built here.
        diGetTreatmentRecords->setResultConverter(&InvoiceHistoryView::treatmentConverter);
        return static_cast<strandkit::Task*>(diGetTreatmentRecords);
    });
    paging()->setFailureText(tr("Loading the invoices"));
}

QVariant InvoiceHistoryView::ownerId() const {
    // The patient record's own owner; the application's current patient stands in only when
    // it is this patient (a record opened above may have replaced it).
    Record pet = Record::from(Record::from(data()).value(QStringLiteral("petInfo")));
    if (pet.isEmpty()) {
        pet = Record::from(ModelLocator::getInstance()->petInfo());
        // Compared as integers, so the number 17 and the text "17" count as the same patient.
        if (pet.value(QStringLiteral("AnimalId")).toInt() != petId().toInt())
            return {};
    }
    const QVariant owner = pet.value(QStringLiteral("OwnerId"));
    // ClientId stands in when OwnerId is missing or null. It is returned unchecked, which is why
    // firstShow() tests for both invalid and null.
    return owner.isNull() || !owner.isValid() ? pet.value(QStringLiteral("ClientId")) : owner;
}

void InvoiceHistoryView::firstShow() {
    if (!ownerId().isValid() || ownerId().isNull()) {
        // Replaces the usual empty-list wording, which would claim that the patient has no
        // invoices before that is known.
        noDataLabel()->setText(tr("The patient's record has not loaded yet, so its invoices "
                                  "cannot be listed. Open the patient again and retry."));
        setCurrentState(PagedListController::NO_DATA);
        return;
    }
    paging()->reload();
}

// Results that are not records pass through untouched. The sort is stable: rows of 3 May, 9 May
// and 9 May come out as the two of 9 May in their incoming order, then 3 May. Only the rows of one
// answer are ordered among themselves.
QVariant InvoiceHistoryView::treatmentConverter(const QVariant& result) {
    if (!Record::isRecord(result))
        return result;
    Record reply = Record::from(result);
    QVariantList rows = reply.value(QStringLiteral("Result")).toList();
    ConverterRows::stableSortByKey(
        rows,
        [](const QVariant& row) {
            return ConverterRows::instantKey(
                RecordText::moment(Record::from(row).value(QStringLiteral("Date"))));
        },
        std::greater<>());
    // The sorted rows reach the caller through `result`, which relies on Record being a handle to
    // the same object.
    reply.set(QStringLiteral("Result"), rows);
    return result;
}
