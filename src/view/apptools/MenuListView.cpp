/*
 * Runs a permission-filtered menu and decides which of the list, the load failure or the empty
 * notice is on screen. filterRows is the way in, both at creation and whenever the keys are
 * loaded: it keeps the permitted rows in m_rows, lets the subclass act on them, then calls
 * showRows. A subclass that has only changed the kept records calls showRows directly. Taps go to
 * openRow by the row's id.
 */
#include "view/apptools/MenuListView.h"

#include "helper/ActiveHospital.h"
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
#include <QPushButton>
#include <QVBoxLayout>

MenuListView::MenuListView(QWidget* parent)
    : ViewBase(parent)
    , m_listMenu(new toolkit::ArrayCollection(this))
    , m_list(new toolkit::ListView(this))
    , m_permissionFailure(new QLabel(this))
    , m_permissionRetry(new RetryButton(this, [] { UserPermissionWrapper::reload(); }))
    , m_noPermittedRows(new QLabel(this))
    , m_switchHospital(new QPushButton(tr("Switch Hospital"), this)) {
    m_list->setObjectName(QStringLiteral("list"));
    m_permissionFailure->setObjectName(QStringLiteral("permissionFailure"));
    // QLabel would otherwise detect markup by itself and could draw a reason holding tags as rich
    // text.
    m_permissionFailure->setTextFormat(Qt::PlainText);
    m_permissionFailure->setWordWrap(true);
    m_permissionFailure->hide();
    m_permissionRetry->setObjectName(QStringLiteral("btnRetryPermissions"));
    m_noPermittedRows->setObjectName(QStringLiteral("noPermittedRows"));
    m_noPermittedRows->setWordWrap(true);
    m_noPermittedRows->setAlignment(Qt::AlignCenter);
    m_noPermittedRows->setTextFormat(Qt::PlainText);
    m_noPermittedRows->hide();
    m_switchHospital->setObjectName(QStringLiteral("btnSwitchHospital"));
    m_switchHospital->hide();
    connect(m_switchHospital, &QPushButton::clicked, this,
            [this] { selectOtherHospital_clicked(); });
    // filterRows is connected but not called here, since it needs the subclass's menuRows, which
    // cannot be reached during this constructor.
    connect(PermissionKeys::instance(), &PermissionKeys::loaded, this, &MenuListView::filterRows);
    m_list->setItemRendererFactory([] { return new MenuRowRenderer(MenuRowRenderer::Count); });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_list);
    column->addWidget(m_permissionFailure);
    column->addWidget(m_permissionRetry);
    column->addWidget(m_noPermittedRows);
    column->addWidget(m_switchHospital, 0, Qt::AlignHCenter);
    connect(m_list, &toolkit::ListView::itemClicked, this, [this](int index, const QVariant& row) {
        if (index >= 0)
            openRow(Record::from(row).value(QStringLiteral("id")).toInt());
    });
}

QString MenuListView::noPermittedRowsText(const QString& hospital) {
    if (hospital.isEmpty())
        return tr("Nothing here is available to you at this hospital.");
    return tr("Nothing here is available to you at %1.").arg(hospital);
}

void MenuListView::creationComplete() {
    // The first filter may run before the keys have arrived; the loaded signal then filters again.
    filterRows();
    generateMoreMenu();
    if (Utility::isShowNonHospitalmessage(title()))
        NoHospitalMessage::showOver(this);
}

void MenuListView::filterRows() {
    // Filtering starts from the full table each time, so a row dropped under earlier keys can come
    // back.
    m_rows = MenuRows::permitted(menuRows());
    rowsFiltered();
    showRows();
}

void MenuListView::showRows() {
    m_list->setDataProvider(nullptr);
    m_listMenu->setSource(m_rows);
    m_list->setDataProvider(m_listMenu);
    // A failed load counts only when no row is left; rows that were kept stay on screen without
    // the failure text or "Try again".
    const bool failed = m_rows.isEmpty() && UserPermissionWrapper::loadFailed();
    m_permissionFailure->setText(failed ? UserPermissionWrapper::failureReason() : QString());
    m_permissionFailure->setVisible(failed);
    m_permissionRetry->setVisible(failed);
    m_list->setVisible(!m_rows.isEmpty());
    // With no rows, a failed load shows the reason and the retry button, a finished one shows this
    // notice and "Switch Hospital", and a running one shows neither, so the notice does not flash
    // up before the keys are there.
    const bool nothingPermitted =
        m_rows.isEmpty() && !failed && !UserPermissionWrapper::isLoading();
    // The name is read at each draw, so the notice follows the hospital in use.
    m_noPermittedRows->setText(noPermittedRowsText(ActiveHospital::name()));
    m_noPermittedRows->setVisible(nothingPermitted);
    m_switchHospital->setVisible(nothingPermitted);
}
