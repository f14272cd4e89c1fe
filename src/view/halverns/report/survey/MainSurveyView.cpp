/*
 * Shows a two-entry survey menu and opens the screen behind the tapped entry. Each row carries an
 * id and a permission key, and the rows are filtered again at each activation. A tap arrives as an
 * id, which is traced back to its row and then to a screen by the row's label.
 */
#include "view/halverns/report/survey/MainSurveyView.h"

#include "helper/wrapper/UserPermissionWrapper.h"
#include "platform/amf/Record.h"
#include "toolkit/ListView.h"
#include "view/apptools/MenuRows.h"
#include "view/more/MenuRowRenderer.h"

MainSurveyView::MainSurveyView(QWidget* parent)
    : MenuListView(parent) {
    setTitle(tr("Survey"));
    list()->setItemRendererFactory([] { return new MenuRowRenderer(MenuRowRenderer::Arrow); });
}

QVariantList MainSurveyView::menuRows() const {
    return {MenuRows::row(tr("Survey Results"), 0, UserPermissionWrapper::ZRPA_SURVEY_RESULT),
            MenuRows::row(tr("Survey Setup"), 1, UserPermissionWrapper::ZRPA_SURVEY_SETUP)};
}

void MainSurveyView::activate() {
    MenuListView::activate();
    filterRows();
}

// Both sides use the same tr() text, so a label changed in menuRows() must change here too, or its
// tap opens nothing. An id that no row has is ignored.
void MainSurveyView::openRow(int id) {
    // The entry is known by its label.
    for (const QVariant& row : rows()) {
        const Record entry = Record::from(row);
        if (entry.value(QStringLiteral("id")).toInt() != id)
            continue;
        const QString label = entry.value(QStringLiteral("label")).toString();
        if (label == tr("Survey Results"))
            openScreen(QStringLiteral("SurveyView"));
        else if (label == tr("Survey Setup"))
            openScreen(QStringLiteral("SurveySetup"));
    }
}
