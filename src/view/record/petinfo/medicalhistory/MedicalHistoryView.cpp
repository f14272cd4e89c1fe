/*
 * Fills a paged list of one patient's treatment records and lets the user narrow it by text, mark
 * rows and open a record. The constructor gives the paging controller a task that builds a fresh
 * service call per page, choosing the plain or the filtered operation by m_isSearch. search()
 * stores the text, sets that flag and reloads, so the same task then serves the search results.
 * Marking turns ticked rows into update items, and a row's detail event becomes a screen change.
 */
#include "view/record/petinfo/medicalhistory/MedicalHistoryView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "model/ModelLocator.h"
#include "model/UserDataVo.h"
#include "platform/amf/Record.h"
#include "toolkit/Event.h"
#include "toolkit/Events.h"
#include "view/record/petinfo/medicalhistory/MedicalHistoryRendererClass.h"
#include "vo/PaginationParam.h"
#include "vo/treatment/UpdateTreatmentRecordStatus.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

MedicalHistoryView::MedicalHistoryView(QWidget* parent)
    : PatientReviewList(
          QStringLiteral("Medical History"), tr("No medical records to show."),
          [] { return new MedicalHistoryRendererClass; }, parent)
    , m_txtSearch(new QLineEdit(this))
    , m_btnSearch(new QPushButton(tr("Search"), this)) {
    TreatmentService* service = ServiceLocator::getInstance()->treatmenServices;
    // The task is built when a page is wanted, not here, so hospitalId(), petId() and the search
    // state are read at that moment. Reading them in the constructor would fix values that may not
    // be set yet.
    paging()->setPageTask([this, service](int page, int size) {
        PaginationParam paging;
        paging.PageIndex = page;
        paging.PageSize = size;
        strandkit::DelegateInvoker* invoker;
        if (m_isSearch) {
            invoker = new strandkit::DelegateInvoker(
                bindOperation(service, &TreatmentService::FilterTreatmentRecord));
            // The arguments are positional. The two empty texts hold the places between the search
            // text and the listing order, so dropping one would shift the values after it.
            invoker->setArguments(QVariantList{hospitalId(), petId(), m_searchText,
                                               QStringLiteral(""), QStringLiteral(""), LISTING,
                                               QVariant::fromValue(paging)});
        } else {
            invoker = new strandkit::DelegateInvoker(
                bindOperation(service, &TreatmentService::GetTreatmentRecord));
            invoker->setArguments(
                QVariantList{hospitalId(), petId(), LISTING, QVariant::fromValue(paging)});
        }
        return static_cast<strandkit::Task*>(invoker);
    });
    paging()->setFailureText(tr("Loading the medical history"));
    setMarking(
        bindOperation(service, &TreatmentService::UpdateMultipleTreatmentStatus),
        [](const Record& row, const QString& status) {
            // One item is built per row to be marked. The user name is read at marking time, and
            // an id missing from the row becomes 0 through toInt().
            UpdateTreatmentRecordStatus item;
            item.HospitalId = row.value(QStringLiteral("HospitalId")).toInt();
            item.ServiceId = row.value(QStringLiteral("ServiceId")).toInt();
            item.AnimalId = row.value(QStringLiteral("AnimalId")).toInt();
            item.UserName = ModelLocator::getInstance()->USER_DATA()->Username();
            item.Status = status;
            return QVariant::fromValue(item);
        },
        QStringLiteral("Please select your medical records"));

    m_txtSearch->setObjectName(QStringLiteral("txtSearch"));
    m_txtSearch->setPlaceholderText(tr("Search the records"));
    m_btnSearch->setObjectName(QStringLiteral("btnSearch"));
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("searchBar"));
    auto* line = new QHBoxLayout(bar);
    line->setContentsMargins(8, 4, 8, 4);
    line->addWidget(m_txtSearch, 1);
    line->addWidget(m_btnSearch);
    addToColumn(bar);
    connect(m_txtSearch, &QLineEdit::returnPressed, this, &MedicalHistoryView::search);
    connect(m_btnSearch, &QPushButton::clicked, this, &MedicalHistoryView::search);

    toolkit::Events::listen(list(), QStringLiteral("showDetailMedicalHistory"),
                            [this](toolkit::Event& event) {
                                // Stopped here so that the event is not also handled by a listener
                                // further up the widget tree.
                                event.stopPropagation();
                                openScreen(QStringLiteral("MedicalHistoryDetailView"), event.data);
                            });
}

void MedicalHistoryView::search() {
    // Flag and text must both be set before reload(), because the page task reads them. The text
    // is copied rather than read from the field by the task, so typing without searching does not
    // change the filter for later pages.
    m_isSearch = true;
    // An empty field sends an empty text, not a null one.
    m_searchText = m_txtSearch->text().isNull() ? QStringLiteral("") : m_txtSearch->text();
    paging()->reload();
}
