/*
 * Lists one page of patients for the species and age group chosen on the chart screen. The setup
 * describes the rows, the page query turns the labels handed over by the opener into the service's
 * arguments, and the page reader caps the list at that page.
 */
#include "view/halverns/dailyoverview/activeage/ActivePatientByAgeDetail.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "bussiness/halverns/ReportService.h"
#include "helper/Utility.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "vo/halverns/PaginationVo.h"

namespace {
SiteListFrame::Setup setup() {
    SiteListFrame::Setup setup;
    setup.title = QStringLiteral("Detail View");
    setup.pageSize = 15;
    setup.keptAlive = false;
    setup.failureText = QObject::tr("Loading the patients");
    setup.noDataText = QObject::tr("No patient");
    using Line = SiteRowStyle::LineKind;
    setup.rows.lines = {
        SiteRowStyle::field(QStringLiteral("Name")),
        SiteRowStyle::captioned(QObject::tr("Species"), QStringLiteral("Species")),
        SiteRowStyle::captioned(QObject::tr("Breed"), QStringLiteral("Breed")),
        SiteRowStyle::captioned(QObject::tr("Birthday"), QStringLiteral("Birthday")),
        SiteRowStyle::captioned(QObject::tr("Weight"), QStringLiteral("Weight")),
        SiteRowStyle::captioned(QObject::tr("Owner"), QStringLiteral("OwnerName")),
        {QStringLiteral("lblPhone"),
         [](const Record& row) {
             // Area code and number are separate fields of the row, so this line needs a function
             // to join them where the others just name a field.
             return Utility::setPhoneString(row.value(QStringLiteral("OwnerArea")),
                                            row.value(QStringLiteral("OwnerPhone")));
         },
         Line::Text},
        SiteRowStyle::captioned(QObject::tr("Email"), QStringLiteral("Email"))};
    return setup;
}
} // namespace

ActivePatientByAgeDetail::ActivePatientByAgeDetail(QWidget* parent)
    : SiteListFrame(setup(), parent) {
    setPageQuery(bindOperation(ServiceLocator::getInstance()->reportService,
                               &ReportService::GetPatientListByStatisticParam),
                 [this](const QVariant&, const Query&) {
                     // Read when the request is made, because the opener's data is not there yet
                     // during construction. Both a record and a plain map are accepted; the chart
                     // screen passes a map. A label that is missing goes out as an invalid value.
                     const QVariantMap labels =
                         Record::isRecord(data()) ? Record::from(data()).toMap() : data().toMap();
                     // The one page asked for is index 0.
                     PaginationVo first;
                     first.PageIndex = 0;
                     // Must equal the page size in setup(), since the frame's own paging argument
                     // is ignored here.
                     first.PageSize = 15;
                     return QVariantList{ModelLocator::getInstance()->HOSPITAL_KEY(),
                                         labels.value(QStringLiteral("selectedSpecies")),
                                         QStringLiteral(""),
                                         labels.value(QStringLiteral("selectedFilter")),
                                         QVariant::fromValue(first)};
                 });
    // No further page is ever asked for.
    paging()->setPageReader([](const QVariant& result) {
        // With 40 matching patients a result could report 3 pages; the count is forced to 1. A
        // request for page 2 would send index 0 again and bring the same 15 rows.
        PagedListController::Page page = PagedListController::readPage(result);
        page.pageCount = 1;
        return page;
    });
}
