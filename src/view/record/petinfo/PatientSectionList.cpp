#include "view/record/petinfo/PatientSectionList.h"

#include "platform/amf/Record.h"
#include "toolkit/ViewNavigator.h"
#include "view/components/LoadingView.h"
#include "view/record/WidgetPetInfo.h"

#include <QLabel>
#include <QVBoxLayout>

PatientSectionList::PatientSectionList(const QString& title, const QString& noDataText,
                                       toolkit::ListView::RendererFactory rows, QWidget* parent)
    : ViewRecord(parent)
    , m_header(new WidgetPetInfo(this))
    , m_list(new toolkit::ListView(this))
    , m_noData(new QLabel(noDataText, this))
    , m_loading(new LoadingView(this))
    , m_column(new QVBoxLayout(this)) {
    setTitle(title);
    m_header->setObjectName(QStringLiteral("patientHeader"));
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setItemRendererFactory(std::move(rows));
    m_noData->setObjectName(QStringLiteral("noData"));
    m_noData->setAlignment(Qt::AlignCenter);
    m_noData->setWordWrap(true);
    m_loading->setObjectName(QStringLiteral("loadingView"));
    m_paging = new PagedListController(this, m_list);
    m_paging->useStates(m_loading, m_noData);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->addWidget(m_header);
    m_column->addWidget(m_loading);
    m_column->addWidget(m_list, 1);
    m_column->addWidget(m_noData, 1);
    m_column->addWidget(m_paging->retryButton());
    setCurrentState(PagedListController::LOADING);
}

QVariant PatientSectionList::hospitalId() const {
    return Record::from(data()).value(QStringLiteral("hospitalId"));
}

QVariant PatientSectionList::petId() const {
    return Record::from(data()).value(QStringLiteral("petId"));
}

void PatientSectionList::addToColumn(QWidget* widget, bool atEnd) {
    if (atEnd)
        m_column->addWidget(widget);
    else
        m_column->insertWidget(1, widget);
}

void PatientSectionList::firstShow() {
    m_paging->reload();
}

void PatientSectionList::activate() {
    ViewRecord::activate();
    m_header->navigator = navigator();
    if (m_started)
        return;
    m_started = true;
    firstShow();
}
