/*
 * Sets up the shared inquiry report for service inquiries: it passes a title, the bound stacked
 * reporting call, the keys "list" and "daylist" and a false flag to InquiryReportView.
 */
#include "view/halverns/report/serviceinquiry/ServiceInquiryReportView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "bussiness/halverns/ReportService.h"

ServiceInquiryReportView::ServiceInquiryReportView(QWidget* parent)
    : InquiryReportView({tr("Service Inquiry Statistics"),
                         bindOperation(ServiceLocator::getInstance()->reportService,
                                       &ReportService::GetServiceInquiryStackedReporting),
                         QStringLiteral("list"), QStringLiteral("daylist"), false},
                        parent) {}
