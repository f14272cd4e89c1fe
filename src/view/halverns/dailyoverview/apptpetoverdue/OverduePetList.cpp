/*
 * Shows the rows handed to the screen. The constructor ties the list to m_rows and to the row
 * hosts once; each activation then only refills m_rows from data().
 */
#include "view/halverns/dailyoverview/apptpetoverdue/OverduePetList.h"

#include "helper/viewerbase/RecordLinks.h"
#include "toolkit/ListView.h"
#include "view/halverns/dailyoverview/apptpetoverdue/OverduePetRendererHost.h"

#include <QVBoxLayout>

OverduePetList::OverduePetList(QWidget* parent)
    : ViewBase(parent)
    , m_list(new toolkit::ListView(this)) {
    setTitle(tr("Overdue Pets"));
    setKeptAlive(true);
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setItemRendererFactory([] { return new OverduePetRendererHost; });
    m_list->setDataProvider(&m_rows);
    RecordLinks::attach(this, m_list);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_list);
}

void OverduePetList::activate() {
    ViewBase::activate();
    // Data that cannot be read as a list gives an empty one.
    m_rows.setSource(data().toList());
}
