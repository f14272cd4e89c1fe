#pragma once

#include "view/halverns/report/survey/SurveyPickedList.h"

// "Survey Taker": the people who took the chosen survey, ten a page as the list is scrolled,
// with their e-mail address and the status of the survey they took.
class SurveyTakerView : public SurveyPickedList {
    Q_OBJECT

public:
    explicit SurveyTakerView(QWidget* parent = nullptr);

    // "Email: <TakerEmail> | Status: <TakenStatus>", or the status alone for an anonymous
    // taker (in any letter case).
    static QString takerLine(const QVariant& row);
};
