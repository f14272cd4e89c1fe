/*
 * Sets up the inquiry report base with a title, the bound stacked appointment operation and the
 * state names "chart" and "dayList"; it adds no behaviour of its own.
 */
#include "view/halverns/report/appointmentinquiry/AppoinmentInquiryReportView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "bussiness/halverns/ReportService.h"

AppoinmentInquiryReportView::AppoinmentInquiryReportView(QWidget* parent)
    : InquiryReportView({tr("Appointment Inquiry Report"),
                         bindOperation(ServiceLocator::getInstance()->reportService,
                                       &ReportService::GetAppointmentInquiryStackedReporting),
                         QStringLiteral("chart"), QStringLiteral("dayList"), true},
                        parent) {}
