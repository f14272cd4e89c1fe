/*
 * Configures a paged review list for a patient's visits. The base class drives it: it asks the
 * page task for a call, and the marking function for one update item per row. Replies pass through
 * medicalConverter, which readies the visits for the rows and the detail page. A tap hands the
 * selected visit itself to the detail screen, so that screen needs no call of its own.
 */
#include "view/record/petinfo/soap/SoapView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "model/ModelLocator.h"
#include "model/UserDataVo.h"
#include "platform/amf/Record.h"
#include "view/record/RecordText.h"
#include "view/record/petinfo/soap/SoapRendererClas.h"
#include "vo/PaginationParam.h"
#include "vo/treatment/MedicalTreatmentStatusParamDto.h"

SoapView::SoapView(QWidget* parent)
    : PatientReviewList(
          QStringLiteral("Visit & SOAP"), tr("No visits to show."),
          [] { return new SoapRendererClas; }, parent) {
    TreatmentService* service = ServiceLocator::getInstance()->treatmenServices;
    // Runs for each page asked for, so the hospital and patient ids are read at that moment and
    // not when the screen is built.
    paging()->setPageTask([this, service](int page, int size) {
        PaginationParam paging;
        paging.PageIndex = page;
        paging.PageSize = size;
        auto* invoker = new strandkit::DelegateInvoker(
            bindOperation(service, &TreatmentService::GetMedicalRecord));
        // The order of the arguments is the order GetMedicalRecord takes them in: hospital,
        // patient, page.
        invoker->setArguments(QVariantList{hospitalId(), petId(), QVariant::fromValue(paging)});
        invoker->setResultConverter(&SoapView::medicalConverter);
        return static_cast<strandkit::Task*>(invoker);
    });
    paging()->setFailureText(tr("Loading the visits"));
    // Gives the base class the update call, a function that turns a row and the chosen status into
    // one item of it, and the text for when no row is selected.
    setMarking(
        bindOperation(service, &TreatmentService::UpdateMultipleMedicalTreatmentStatus),
        [this](const Record& row, const QString& status) {
            MedicalTreatmentStatusParamDto item;
            item.HospitalId = hospitalId().toInt();
            item.AnimalId = petId().toInt();
            // The item's MedicalId is filled from the visit's SOAPId; a row without one would send
            // 0.
            item.MedicalId = row.value(QStringLiteral("SOAPId")).toInt();
            item.Username = ModelLocator::getInstance()->USER_DATA()->Username();
            item.Status = status;
            return QVariant::fromValue(item);
        },
        QStringLiteral("Please select SOAP"));
    connect(list(), &toolkit::ListView::itemClicked, this, [this] {
        // Guards against a tap that leaves nothing selected, which would open the detail without a
        // visit.
        if (list()->selectedIndex() >= 0)
            openScreen(QStringLiteral("SoapDetailView"), list()->selectedItem());
    });
}

// Changes the reply in place and returns the same variant, which relies on Record sharing its
// contents with the variant it came from. A result that is not a record is passed on untouched.
QVariant SoapView::medicalConverter(const QVariant& result) {
    if (!Record::isRecord(result))
        return result;
    Record reply = Record::from(result);
    QVariantList visits;
    for (const QVariant& value : reply.value(QStringLiteral("Result")).toList()) {
        // Entries that are not records are left out of the new Result, so the rows can count on a
        // record.
        if (!Record::isRecord(value))
            continue;
        Record visit = Record::from(value);
        visit.set(QStringLiteral("TempDate"),
                  RecordText::moment(visit.value(QStringLiteral("SOAPDate"))));
        for (const QString& field :
             {QStringLiteral("ObjectiveCheck"), QStringLiteral("PlanList"),
              QStringLiteral("AssessmentList"), QStringLiteral("ProblemList")})
            visit.set(field, visit.value(field).toList());
        visits << value;
    }
    reply.set(QStringLiteral("Result"), visits);
    return result;
}
