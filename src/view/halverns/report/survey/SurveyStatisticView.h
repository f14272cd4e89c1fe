#pragma once

#include "view/halverns/report/survey/SurveyPickedList.h"

// "Survey Statistics": how the chosen survey's responses stand, one row per response status with
// its count. Not paged.
class SurveyStatisticView : public SurveyPickedList {
    Q_OBJECT

public:
    explicit SurveyStatisticView(QWidget* parent = nullptr);
};
