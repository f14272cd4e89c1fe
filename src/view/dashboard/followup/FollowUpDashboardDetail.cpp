#include "view/dashboard/followup/FollowUpDashboardDetail.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/viewerbase/GroupDetail.h"
#include "helper/viewerbase/HospitalSwitchGuard.h"
#include "helper/viewerbase/RecordLinks.h"
#include "helper/viewerbase/ReviewMarker.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "toolkit/ListView.h"
#include "view/dashboard/ReviewGroupScreen.h"
#include "view/dashboard/followup/FollowUpDashboard.h"
#include "view/dashboard/followup/FollowUpRenderer.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

FollowUpDashboardDetail::FollowUpDashboardDetail(QWidget* parent)
    : ViewDashbord(parent)
    , m_list(new toolkit::ListView(this))
    , m_btShow(new QPushButton(tr("Show Completed"), this))
    , m_btContainer(new QWidget(this)) {
    setTitle(QStringLiteral("Follow Up"));
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setItemRenderer<FollowUpRenderer>();
    m_btShow->setObjectName(QStringLiteral("btShow"));
    m_btContainer->setObjectName(QStringLiteral("btContainer"));
    auto* mark = new QPushButton(tr("Mark Complete"), m_btContainer);
    mark->setObjectName(QStringLiteral("btnMark"));
    auto* unmark = new QPushButton(tr("Unmark Complete"), m_btContainer);
    unmark->setObjectName(QStringLiteral("btnUnmark"));
    auto* strip = new QHBoxLayout(m_btContainer);
    strip->addWidget(mark);
    strip->addWidget(unmark);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_btShow);
    column->addWidget(m_list, 1);
    column->addWidget(m_btContainer);

    m_group = new GroupDetail(this, m_list, m_btShow, m_btContainer);
    m_hospital = new HospitalSwitchGuard(
        this, [] {}, HospitalSwitchGuard::OnSwitch::Close);
    m_group->marker()->setGuard(m_hospital);
    connect(m_group, &GroupDetail::showAllChanged, this, [this](bool all) {
        m_btShow->setText(all ? tr("Hide Completed") : tr("Show Completed"));
    });

    ReviewMarker::Mark complete;
    complete.what = tr("Completing the follow-ups");
    complete.operation = bindOperation(ServiceLocator::getInstance()->followServices,
                                       &FollowService::UpdateFollowStatus);
    complete.takes = ReviewGroupScreen::inStatus(QStringLiteral("Pending"));
    complete.nothingTicked = tr("Please check your item to mark completed");
    complete.calls = [](const QVariantList& follows) {
        return FollowUpDashboard::statusCalls(follows, QStringLiteral("Complete"));
    };
    complete.accepted = m_group->goBackWith(QVariant());
    m_group->marker()->addMark(mark, complete);

    ReviewMarker::Mark pending;
    pending.what = tr("Setting the follow-ups back to pending");
    pending.operation = bindOperation(ServiceLocator::getInstance()->bsFollowServices,
                                      &BSFollowServices::UpdateFollow);
    pending.takes = ReviewGroupScreen::inStatus(QStringLiteral("Complete"));
    pending.nothingTicked = QStringLiteral("Please check your item to unmark completed");
    pending.calls = [](const QVariantList& follows) {
        QList<QVariantList> calls;
        for (const QVariant& follow : follows)
            calls << QVariantList{ModelLocator::getInstance()->HOSPITAL_KEY(),
                                  Record::from(follow).value(QStringLiteral("FollowId")),
                                  QStringLiteral("Pending")};
        return calls;
    };
    pending.accepted = complete.accepted;
    m_group->marker()->addMark(unmark, pending);
    RecordLinks::attach(this, m_list);
}

void FollowUpDashboardDetail::creationComplete() {
    m_hospital->stamp();
    m_group->setItems(Record::from(data()).value(QStringLiteral("Follows")).toList());
}
