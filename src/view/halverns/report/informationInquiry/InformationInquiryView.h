#pragma once

#include "view/halverns/report/InquiryReportView.h"

// "Information Inquiry Statistics": the information inquiries of the client web site.
class InformationInquiryView : public InquiryReportView {
    Q_OBJECT

public:
    explicit InformationInquiryView(QWidget* parent = nullptr);
};
