#include "view/apptools/MenuListView.h"

#include "helper/Utility.h"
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
    , m_noPermittedRows(new QLabel(noPermittedRowsText(), this)) {
    m_list->setObjectName(QStringLiteral("list"));
    m_noPermittedRows->setObjectName(QStringLiteral("noPermittedRows"));
    m_noPermittedRows->setWordWrap(true);
    m_noPermittedRows->setAlignment(Qt::AlignCenter);
    m_noPermittedRows->hide();
    m_list->setItemRendererFactory([] { return new MenuRowRenderer(MenuRowRenderer::Count); });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_list);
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
    m_list->setVisible(!m_rows.isEmpty());
    m_noPermittedRows->setVisible(m_rows.isEmpty());
}
