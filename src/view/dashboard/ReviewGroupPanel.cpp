/*
 * Assembles the body of a group's detail and joins its helpers. The constructor builds the toggle,
 * the list and the mark strip, then hands them to a GroupDetail and gives that object's marker the
 * hospital guard. No rows exist until open() is called, which stamps the guard and passes the
 * items on.
 */
#include "view/dashboard/ReviewGroupPanel.h"

#include "helper/viewerbase/GroupDetail.h"
#include "helper/viewerbase/HospitalSwitchGuard.h"
#include "helper/viewerbase/RecordLinks.h"
#include "helper/viewerbase/ReviewMarker.h"
#include "toolkit/View.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

ReviewGroupPanel::ReviewGroupPanel(toolkit::View* screen, toolkit::ListView::RendererFactory rows,
                                   const QString& shown, const QString& hidden, const QString& mark,
                                   const QString& unmark)
    : QObject(screen)
    , m_list(new toolkit::ListView(screen))
    , m_btShow(new QPushButton(shown, screen))
    , m_btContainer(new QWidget(screen))
    , m_btnMark(new QPushButton(mark, m_btContainer))
    , m_btnUnmark(new QPushButton(unmark, m_btContainer)) {
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setItemRendererFactory(std::move(rows));
    m_btShow->setObjectName(QStringLiteral("btShow"));
    m_btContainer->setObjectName(QStringLiteral("btContainer"));
    m_btnMark->setObjectName(QStringLiteral("btnMark"));
    m_btnUnmark->setObjectName(QStringLiteral("btnUnmark"));
    auto* strip = new QHBoxLayout(m_btContainer);
    strip->addWidget(m_btnMark);
    strip->addWidget(m_btnUnmark);
    auto* column = new QVBoxLayout(screen);
    column->addWidget(m_btShow);
    column->addWidget(m_list, 1);
    column->addWidget(m_btContainer);

    // Made in the body, after the list, the toggle and the strip it works on.
    m_group = new GroupDetail(screen, m_list, m_btShow, m_btContainer);
    // The switch callback is empty: the screen closes, so there is nothing to reload.
    m_hospital = new HospitalSwitchGuard(
        screen, [] {}, HospitalSwitchGuard::OnSwitch::Close);
    m_group->marker()->setGuard(m_hospital);
    // The caption names what the next tap does, so with all items shown the toggle reads `hidden`.
    connect(m_group, &GroupDetail::showAllChanged, this,
            [this, shown, hidden](bool all) { m_btShow->setText(all ? hidden : shown); });
    RecordLinks::attach(screen, m_list);
}

void ReviewGroupPanel::open(const QVariantList& items) {
    // The hospital is fixed before any row appears that could be marked.
    m_hospital->stamp();
    m_group->setItems(items);
}
