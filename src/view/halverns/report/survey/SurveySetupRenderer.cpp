/*
 * Hands a new survey row widget to the generic host on construction.
 */
#include "view/halverns/report/survey/SurveySetupRenderer.h"

#include "view/halverns/report/survey/SurveySetupItemRenderer.h"

SurveySetupRenderer::SurveySetupRenderer(QWidget* parent)
    : GenericItemRenderer(parent) {
    setComponent(new SurveySetupItemRenderer, 40);
}
