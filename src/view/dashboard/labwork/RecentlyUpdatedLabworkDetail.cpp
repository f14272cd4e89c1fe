#include "view/dashboard/labwork/RecentlyUpdatedLabworkDetail.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/viewerbase/GroupDetail.h"
#include "helper/viewerbase/HospitalSwitchGuard.h"
#include "helper/viewerbase/RecordLinks.h"
#include "helper/viewerbase/ReviewMarker.h"
#include "model/ModelLocator.h"
#include "model/UserDataVo.h"
#include "platform/amf/Record.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/Event.h"
#include "toolkit/Events.h"
#include "toolkit/ListView.h"
#include "view/dashboard/labwork/LabResultOpener.h"
#include "view/dashboard/labwork/RecentlyUpdatedLabworkRenderer.h"
#include "vo/treatment/UpdateLabRecentStatus.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
std::function<bool(const QVariant&)> inStatus(const QString& status) {
    return [status](const QVariant& test) {
        return Record::from(test).value(QStringLiteral("Status")).toString() == status;
    };
}
} // namespace

RecentlyUpdatedLabworkDetail::RecentlyUpdatedLabworkDetail(QWidget* parent)
    : ViewBase(parent)
    , m_list(new toolkit::ListView(this))
    , m_btShow(new QPushButton(tr("Show Reviewed"), this))
    , m_btContainer(new QWidget(this))
    , m_btnMark(new QPushButton(tr("Mark Reviewed"), m_btContainer))
    , m_btnUnmark(new QPushButton(tr("Unmark Reviewed"), m_btContainer))
    , m_results(new LabResultOpener(this)) {
    setTitle(QStringLiteral("Labwork"));
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setItemRenderer<RecentlyUpdatedLabworkRenderer>();
    m_btShow->setObjectName(QStringLiteral("btShow"));
    m_btContainer->setObjectName(QStringLiteral("btContainer"));
    m_btnMark->setObjectName(QStringLiteral("btnMark"));
    m_btnUnmark->setObjectName(QStringLiteral("btnUnmark"));
    auto* strip = new QHBoxLayout(m_btContainer);
    strip->addWidget(m_btnMark);
    strip->addWidget(m_btnUnmark);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_btShow);
    column->addWidget(m_list, 1);
    column->addWidget(m_btContainer);

    m_group = new GroupDetail(this, m_list, m_btShow, m_btContainer);
    // Tests loaded under one hospital are not marked under another: the screen closes.
    m_hospital = new HospitalSwitchGuard(this, {}, HospitalSwitchGuard::OnSwitch::Close);
    m_group->marker()->setGuard(m_hospital);
    connect(m_group, &GroupDetail::showAllChanged, this, [this](bool all) {
        m_btShow->setText(all ? tr("Hide Reviewed") : tr("Show Reviewed"));
    });

    const auto update = bindOperation(ServiceLocator::getInstance()->vevadiZervices,
                                      &VevadizService::UpdateMultipleRecentLabStatus);
    ReviewMarker::Mark reviewed;
    reviewed.what = tr("Marking the tests reviewed");
    reviewed.operation = update;
    reviewed.takes = inStatus(QStringLiteral("Pending"));
    reviewed.nothingTicked = QStringLiteral("Please check your item to mark as reviewed");
    reviewed.calls = [](const QVariantList& tests) {
        return QList<QVariantList>{{QVariant(statusItems(tests, QStringLiteral("Reviewed")))}};
    };
    reviewed.accepted = m_group->goBackWith(QVariant());
    m_group->marker()->addMark(m_btnMark, reviewed);

    ReviewMarker::Mark pending = reviewed;
    pending.what = tr("Marking the tests pending");
    pending.takes = inStatus(QStringLiteral("Reviewed"));
    pending.nothingTicked = QStringLiteral("Please check your item to unmark as reviewed");
    pending.calls = [](const QVariantList& tests) {
        return QList<QVariantList>{{QVariant(statusItems(tests, QStringLiteral("Pending")))}};
    };
    m_group->marker()->addMark(m_btnUnmark, pending);

    RecordLinks::attach(this, m_list);
    toolkit::Events::listen(m_list, QStringLiteral("gotoDetailLabwork"),
                            [this](toolkit::Event& event) {
                                event.stopPropagation();
                                m_results->open(Record::from(event.data).value("selectedItem"),
                                                m_group->rows()->toList());
                            });
    toolkit::Events::listen(
        m_list, QStringLiteral("gotoAssociatedLabwork"), [this](toolkit::Event& event) {
            event.stopPropagation();
            openScreen(QStringLiteral("SearchAssociatedLabworkDetail"), event.data);
        });
}

QVariantList RecentlyUpdatedLabworkDetail::statusItems(const QVariantList& tests,
                                                       const QString& status) {
    const QString user = ModelLocator::getInstance()->USER_DATA()->Username();
    QVariantList items;
    for (const QVariant& test : tests) {
        const Record record = Record::from(test);
        UpdateLabRecentStatus item;
        item.HospitalId = record.value(QStringLiteral("HospitalId")).toInt();
        item.TestId = record.value(QStringLiteral("Id")).toInt();
        item.PetId = record.value(QStringLiteral("PetId")).toInt();
        item.UserName = user;
        item.Status = status;
        items << QVariant::fromValue(item);
    }
    return items;
}

void RecentlyUpdatedLabworkDetail::creationComplete() {
    m_hospital->stamp();
    m_group->setItems(Record::from(data()).value(QStringLiteral("RecentLabTest")).toList());
}
