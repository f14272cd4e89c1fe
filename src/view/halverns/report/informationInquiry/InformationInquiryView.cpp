/*
 * Configures InquiryReportView with a title, the bound call for the stacked inquiry report and the
 * names "list" and "daylist"; the behaviour of the screen comes from that base class.
 */
#include "view/halverns/report/informationInquiry/InformationInquiryView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "bussiness/halverns/ReportService.h"

InformationInquiryView::InformationInquiryView(QWidget* parent)
    : InquiryReportView({tr("Information Inquiry Statistics"),
                         bindOperation(ServiceLocator::getInstance()->reportService,
                                       &ReportService::GetInformationInquiryStackedReporting),
                         QStringLiteral("list"), QStringLiteral("daylist"), false},
                        parent) {}
