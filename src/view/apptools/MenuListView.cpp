#include "view/apptools/MenuListView.h"

#include "helper/Utility.h"
#include "helper/viewerbase/RetryButton.h"
#include "helper/wrapper/PermissionKeys.h"
#include "helper/wrapper/UserPermissionWrapper.h"
#include "platform/amf/Record.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/CallLater.h"
#include "toolkit/ListView.h"
#include "view/apptools/MenuRows.h"
#include "view/more/MenuRowRenderer.h"
#include "view/nohospital/NoHospitalMessage.h"

#include <QLabel>
#include <QVBoxLayout>

MenuListView::MenuListView(QWidget* parent)
    : ViewBase(parent)
    , m_listMenu(new toolkit::ArrayCollection(this))
    , m_list(new toolkit::ListView(this))
    , m_permissionFailure(new QLabel(this))
    , m_permissionRetry(new RetryButton(this, [] { UserPermissionWrapper::reload(); }))
    , m_noPermittedRows(new QLabel(noPermittedRowsText(), this)) {
    m_list->setObjectName(QStringLiteral("list"));
    m_permissionFailure->setObjectName(QStringLiteral("permissionFailure"));
    m_permissionFailure->setTextFormat(Qt::PlainText);
    m_permissionFailure->setWordWrap(true);
    m_permissionFailure->hide();
    m_permissionRetry->setObjectName(QStringLiteral("btnRetryPermissions"));
    m_noPermittedRows->setObjectName(QStringLiteral("noPermittedRows"));
    m_noPermittedRows->setWordWrap(true);
    m_noPermittedRows->setAlignment(Qt::AlignCenter);
    m_noPermittedRows->hide();
    connect(PermissionKeys::instance(), &PermissionKeys::loaded, this, &MenuListView::filterRows);
    m_list->setItemRendererFactory([] { return new MenuRowRenderer(MenuRowRenderer::Count); });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_list);
    column->addWidget(m_permissionFailure);
    column->addWidget(m_permissionRetry);
    column->addWidget(m_noPermittedRows);
    connect(m_list, &toolkit::ListView::itemClicked, this, [this](int index, const QVariant& row) {
        if (index >= 0)
            openRow(Record::from(row).value(QStringLiteral("id")).toInt());
    });
}

void MenuListView::creationComplete() {
    filterRows();
    generateMoreMenu();
    if (Utility::isShowNonHospitalmessage(title()))
        NoHospitalMessage::showOver(this);
}

void MenuListView::filterRows() {
    m_rows = MenuRows::permitted(menuRows());
    rowsFiltered();
    showRows();
}

void MenuListView::showRows() {
    m_list->setDataProvider(nullptr);
    m_listMenu->setSource(m_rows);
    m_list->setDataProvider(m_listMenu);
    const bool failed = m_rows.isEmpty() && UserPermissionWrapper::loadFailed();
    m_permissionFailure->setText(failed ? UserPermissionWrapper::failureReason() : QString());
    m_permissionFailure->setVisible(failed);
    m_permissionRetry->setVisible(failed);
    m_list->setVisible(!m_rows.isEmpty());
    m_noPermittedRows->setVisible(m_rows.isEmpty() && !failed);
}
