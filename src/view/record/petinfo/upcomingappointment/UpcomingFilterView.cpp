#include "view/record/petinfo/upcomingappointment/UpcomingFilterView.h"

#include "platform/amf/Record.h"
#include "toolkit/ViewNavigator.h"
#include "vo/schedule/ScheduleFilterEntityVO.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace {
const QString Doctor = QStringLiteral("doctor");
const QString Room = QStringLiteral("room");
} // namespace

UpcomingFilterView::UpcomingFilterView(QWidget* parent)
    : toolkit::View(parent)
    , m_tabs(new QTabBar(this))
    , m_entries(new QListWidget(this))
    , m_btnConfirm(new QPushButton(tr("Apply"), this))
    , m_btnCancel(new QPushButton(tr("Cancel"), this)) {
    setTitle(QStringLiteral("Appointment Filter"));
    m_tabs->setObjectName(QStringLiteral("tabs"));
    m_tabs->addTab(tr("Doctors"));
    m_tabs->addTab(tr("Rooms"));
    m_entries->setObjectName(QStringLiteral("entries"));
    m_btnConfirm->setObjectName(QStringLiteral("btnConfirm"));
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(m_tabs, &QTabBar::tabBarClicked, this,
            [this](int index) { showKind(index == 0 ? Doctor : Room); });
    connect(m_btnConfirm, &QPushButton::clicked, this, &UpcomingFilterView::confirm);
    connect(m_btnCancel, &QPushButton::clicked, this, [this] {
        if (navigator())
            navigator()->popView();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_btnConfirm);
    buttons->addWidget(m_btnCancel);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_tabs);
    column->addWidget(m_entries, 1);
    column->addLayout(buttons);
}

void UpcomingFilterView::activate() {
    const Record opening = Record::from(data());
    m_doctors = opening.value(QStringLiteral("doctors")).toList();
    m_rooms = opening.value(QStringLiteral("rooms")).toList();
    showKind(opening.value(QStringLiteral("filterType")).toString() == Doctor ? Doctor : Room);
}

void UpcomingFilterView::showKind(const QString& kind) {
    // A fresh copy of the kind's list: marks left on the other tab are dropped.
    m_filterType = kind;
    m_tabs->setCurrentIndex(kind == Doctor ? 0 : 1);
    m_entries->clear();
    for (const QVariant& value : kind == Doctor ? m_doctors : m_rooms) {
        const auto entry = value.value<ScheduleFilterEntityVO>();
        auto* item = new QListWidgetItem(entry.name, m_entries);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(entry.selected ? Qt::Checked : Qt::Unchecked);
    }
}

void UpcomingFilterView::confirm() {
    QVariantList& list = m_filterType == Doctor ? m_doctors : m_rooms;
    for (int i = 0; i < list.size() && i < m_entries->count(); ++i) {
        auto entry = list[i].value<ScheduleFilterEntityVO>();
        entry.selected = m_entries->item(i)->checkState() == Qt::Checked;
        list[i] = QVariant::fromValue(entry);
    }
    if (navigator())
        navigator()->popView();
}

QVariant UpcomingFilterView::returnObject() const {
    return QVariantMap{{QStringLiteral("filterType"), m_filterType},
                       {QStringLiteral("doctors"), m_doctors},
                       {QStringLiteral("rooms"), m_rooms}};
}
