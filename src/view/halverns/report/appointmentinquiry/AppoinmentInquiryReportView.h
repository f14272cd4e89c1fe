#pragma once

#include "view/halverns/report/InquiryReportView.h"

// "Appointment Inquiry Report": the appointment inquiries of the client web site.
class AppoinmentInquiryReportView : public InquiryReportView {
    Q_OBJECT

public:
    explicit AppoinmentInquiryReportView(QWidget* parent = nullptr);
};
