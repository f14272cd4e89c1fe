#pragma once

#include "view/halverns/report/InquiryReportView.h"

// "Service Inquiry Statistics": the service inquiries of the client web site.
class ServiceInquiryReportView : public InquiryReportView {
    Q_OBJECT

public:
    explicit ServiceInquiryReportView(QWidget* parent = nullptr);
};
