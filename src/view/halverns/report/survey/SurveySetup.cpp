/*
 * Lists the hospital's surveys in pages and applies a chosen action to the ticked ones. Row
 * widgets write each tick into the survey record's `IsSelected`, the same field the ReviewMarker
 * is told to use. Choosing an action turns its title into a Mark, which holds the server call, the
 * test for suitable rows and the arguments; the marker then runs it. An accepted action reloads
 * page 1. The action titles link the picker to markOf(), so both have to use the same constants.
 */
#include "view/halverns/report/survey/SurveySetup.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "bussiness/halverns/SurveyClientServices.h"
#include "helper/component/MultiSelectComponent.h"
#include "helper/viewerbase/PagedListController.h"
#include "helper/wrapper/UserPermissionWrapper.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ListView.h"
#include "toolkit/ScreenMargins.h"
#include "view/apptools/MenuRows.h"
#include "view/components/LoadingView.h"
#include "view/halverns/report/survey/SurveySetupRenderer.h"
#include "vo/halverns/PaginationVo.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// Each title is both the text in the picker and the key markOf() compares with. A title translated
// or altered in only one of these places would no longer find its action.
const QString kPublish = QStringLiteral("Publish");
const QString kUnpublish = QStringLiteral("Unpublish");
const QString kDuplicate = QStringLiteral("Duplicate");
const QString kDelete = QStringLiteral("Delete");

SurveyClientServices* surveys() {
    return ServiceLocator::getInstance()->bsSurveyClient;
}

bool flag(const QVariant& row, const char* field) {
    return Record::from(row).value(QLatin1String(field)).toBool();
}

// Read anew for each request, so a call built after a hospital switch carries the new key.
QVariant hospital() {
    return ModelLocator::getInstance()->HOSPITAL_KEY();
}

} // namespace

// The marker is built from the controller's rows, so m_paging has to be declared before m_marks.
// "IsSelected" must match the field the row widget writes.
SurveySetup::SurveySetup(QWidget* parent)
    : ViewBase(parent)
    , m_list(new toolkit::ListView(this))
    , m_noData(new QLabel(tr("The hospital has no surveys."), this))
    , m_loading(new LoadingView(this))
    , m_paging(new PagedListController(this, m_list))
    , m_actions(new toolkit::ArrayCollection(this))
    , m_cmbAction(new MultiSelectComponent(this))
    , m_marks(new ReviewMarker(this, m_paging->rows(), nullptr, QStringLiteral("IsSelected"))) {
    setTitle(tr("Survey Setup"));
    setKeptAlive(true);
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setItemRenderer<SurveySetupRenderer>();
    m_noData->setObjectName(QStringLiteral("noData"));
    m_noData->setAlignment(Qt::AlignCenter);
    m_noData->setWordWrap(true);
    m_loading->setObjectName(QStringLiteral("loadingView"));
    m_cmbAction->setObjectName(QStringLiteral("cmbAction"));
    m_cmbAction->setLabelField(QStringLiteral("Title"));
    m_cmbAction->setPrompt(tr("Choose an action"));

    m_paging->setPageSize(10);
    m_paging->setOperation(bindOperation(surveys(), &SurveyClientServices::GetSurvey),
                           [](int page, int size) {
                               // Page and size travel in one PaginationVo as the second argument,
                               // after the hospital key.
                               PaginationVo paging;
                               paging.PageIndex = page;
                               paging.PageSize = size;
                               return QVariantList{hospital(), QVariant::fromValue(paging)};
                           });
    // Each survey of a page knows its place in the page and the page's size.
    m_paging->setRowShaper([](const QVariantList& rows) {
        // The fields are set on the records held in `rows`, which is why the same list can be
        // returned. `Index` counts within the page: with full pages of ten, the eleventh survey
        // has 0 again. An entry that is not a record gets no fields but still counts, so for three
        // entries with the middle one skipped, the others get 0 and 2, each with a count of 3.
        for (int i = 0; i < rows.size(); ++i) {
            if (!Record::isRecord(rows[i]))
                continue;
            Record row = Record::from(rows[i]);
            row.set(QStringLiteral("Index"), i);
            row.set(QStringLiteral("SurveyCount"), int(rows.size()));
        }
        return rows;
    });
    m_paging->useStates(m_loading, m_noData);
    m_paging->setFailureText(tr("Loading the surveys"));
    // The marker shares the hospital guard of the paging, so actions and page loads follow the
    // same one.
    m_marks->setGuard(m_paging->followHospital());
    connect(m_cmbAction, &MultiSelectComponent::change, this, &SurveySetup::actionChosen);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(toolkit::ScreenMargins::around(m_cmbAction));
    column->addWidget(m_list, 1);
    column->addWidget(m_noData, 1);
    column->addWidget(m_loading);
    column->addWidget(m_paging->retryButton());
}

// The actions are worked out once, here. Keys that change while the screen is kept alive do not
// alter the picker.
void SurveySetup::creationComplete() {
    m_paging->reload();
    m_actions->setSource(actionList());
    m_cmbAction->setDataProvider(m_actions);
}

// The order of the table is the order in the picker. The keys are looked up together, and one
// missing from the answer counts as not held. A member holding just the publish and delete keys
// gets those two entries, in that order.
QVariantList SurveySetup::actionList() {
    const QList<QPair<QString, QString>> table{{kPublish, UserPermissionWrapper::ZRPA_PUBLISH},
                                               {kUnpublish, UserPermissionWrapper::ZRPA_UNPUBLISH},
                                               {kDuplicate, UserPermissionWrapper::ZRPA_DUPLICATE},
                                               {kDelete, UserPermissionWrapper::ZRPA_DELETE}};
    QStringList keys;
    for (const auto& entry : table)
        keys << entry.second;
    const QVariantMap held = MenuRows::permissions(keys);
    QVariantList actions;
    for (const auto& [title, key] : table) {
        if (!held.value(key).toBool())
            continue;
        Record action;
        action.set(QStringLiteral("Title"), title);
        actions << QVariant::fromValue(action);
    }
    return actions;
}

// Builds the description of an action without running it. An unknown title leaves `operation`
// empty, which actionChosen() takes as the sign to stop. A new action needs its constant, a row in
// actionList() and a branch here.
ReviewMarker::Mark SurveySetup::markOf(const QString& title) {
    ReviewMarker::Mark mark;
    mark.nothingTicked = tr("Please select a survey.");
    mark.nothingTickedTitle = QStringLiteral("Information");
    if (title == kPublish || title == kUnpublish) {
        const bool publish = title == kPublish;
        mark.what = publish ? tr("Publishing the surveys") : tr("Unpublishing the surveys");
        mark.operation = bindOperation(surveys(), &SurveyClientServices::PublishSurvey);
        // Takes just the surveys whose state would change. With A published and B unpublished both
        // ticked, Publish takes B and Unpublish takes A.
        mark.takes = [publish](const QVariant& row) { return flag(row, "IsPublished") != publish; };
        // Publishing and unpublishing share one server method; the last argument tells them apart.
        // All ids go in a single call.
        mark.calls = [publish](const QVariantList& rows) {
            return QList<QVariantList>{
                {hospital(), ReviewMarker::idsOf(rows, QStringLiteral("Id")), publish}};
        };
    } else if (title == kDuplicate) {
        mark.what = tr("Duplicating the survey");
        mark.operation = bindOperation(surveys(), &SurveyClientServices::DuplicateSurvey);
        // One survey only: the topmost ticked one.
        mark.calls = [](const QVariantList& rows) {
            // first() needs at least one row, so this must not be called with an empty list. With
            // the third and fifth surveys ticked, the third is duplicated.
            return QList<QVariantList>{{Record::from(rows.first()).value(QStringLiteral("Id"))}};
        };
    } else if (title == kDelete) {
        mark.what = tr("Deleting the surveys");
        mark.nothingTicked = tr("Please select a survey; the default survey cannot be deleted.");
        mark.operation = bindOperation(surveys(), &SurveyClientServices::RemoveSurvey);
        // A ticked default survey is left out while the others ticked with it are still deleted.
        // If it is the only one ticked, nothing remains to delete, hence the special message
        // above.
        mark.takes = [](const QVariant& row) { return !flag(row, "IsDefault"); };
        mark.calls = [](const QVariantList& rows) {
            return QList<QVariantList>{{ReviewMarker::idsOf(rows, QStringLiteral("Id"))}};
        };
    }
    return mark;
}

// The mark is made from the entry before the picker is reset. An entry without a known title, such
// as an empty one, resets the picker and does nothing more.
void SurveySetup::actionChosen(const QVariant& entry) {
    ReviewMarker::Mark mark = markOf(Record::from(entry).value(QStringLiteral("Title")).toString());
    // The picker shows its prompt again, whatever came of the choice.
    m_cmbAction->setSelectedIndex(-1);
    m_cmbAction->setSelectedItem({});
    m_cmbAction->setText(m_cmbAction->promptOrBlank());
    if (!mark.operation)
        return;
    // The follow-up has to be in the mark before run() receives it.
    mark.accepted = ReviewMarker::reloadPageOne(m_paging);
    m_marks->run(mark);
}
