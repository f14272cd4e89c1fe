/*
 * Lets the user tick entries on one tab at a time and hands the result back through the return
 * object. activate keeps the opening object in m_opening, and fill builds the rows for its mode
 * and for the tab in m_filter. FilterRenderer writes ticks into those row records, edited carries
 * them over to m_copies, and confirm puts the edited list into the return object before it pops
 * the view. m_copies and the rows must keep the same order, as edited pairs them by index.
 */
#include "view/schedule/ScheduleFilter.h"

#include "helper/viewerbase/FilterEntries.h"
#include "model/ModelLocator.h"
#include "model/ScheduleConfigurationModel.h"
#include "platform/amf/Record.h"
#include "strandkit/utils/SimpleConfigration.h"
#include "toolkit/ListView.h"
#include "toolkit/ViewNavigator.h"
#include "view/schedule/FilterRenderer.h"
#include "view/schedule/ScheduleView.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace {
// Property names of the saved choices, in the order of the constructor's texts. The index joins
// the two on loading and on saving, so both lists have to change together.
const char* const FLAGS[] = {"showKeptApt", "showCanceledApt", "showNoShowApt",
                             "showRescheduledApt", "showLateApt"};

// Entries overwrite saved ticks of the same name and leave the others: saved {A: true, B: false}
// with A now unticked gives {A: false, B: false}.
QVariantMap namesToTicks(QVariantMap saved, const QVariantList& entries) {
    for (const QVariant& entry : entries)
        saved.insert(FilterEntries::name(entry), FilterEntries::isSelected(entry));
    return saved;
}
} // namespace

ScheduleFilter::ScheduleFilter(QWidget* parent)
    : toolkit::View(parent)
    , m_tabs(new QTabBar(this))
    , m_list(new toolkit::ListView(this))
    , m_btnConfirm(new QPushButton(tr("Apply"), this))
    , m_btnCancel(new QPushButton(tr("Cancel"), this)) {
    setTitle(tr("Appointment Filter"));
    const QStringList texts{tr("Show kept appointments"), tr("Show canceled appointments"),
                            tr("Show no-shows"), tr("Show rescheduled appointments"),
                            tr("Show late appointments")};
    const ScheduleConfigurationModel* saved = ScheduleView::savedChoices();
    for (int i = 0; i < texts.size(); ++i) {
        // Without saved choices each status starts ticked.
        const bool flag = saved ? saved->property(FLAGS[i]).toBool() : true;
        m_ghostModel << QVariant::fromValue(
            Record::fromMap({{"name", texts[i]}, {"data", i}, {"selected", flag}}));
    }
    m_tabs->setObjectName(QStringLiteral("tabs"));
    m_tabs->addTab(tr("Doctors"));
    m_tabs->addTab(tr("Rooms"));
    m_tabs->addTab(tr("Status"));
    m_tabs->setExpanding(true);
    // tabBarClicked comes from the user only. currentChanged would also follow setCurrentIndex in
    // fill and call fill again. A click beside the tabs arrives with index -1.
    connect(m_tabs, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index >= 0)
            showTab(index);
    });
    m_list->setObjectName(QStringLiteral("entries"));
    m_list->setItemRenderer<FilterRenderer>();
    // The list gets the address of m_rows once; fill later swaps only the source.
    m_list->setDataProvider(&m_rows);
    m_btnConfirm->setObjectName(QStringLiteral("btnConfirm"));
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(m_btnConfirm, &QPushButton::clicked, this, &ScheduleFilter::confirm);
    connect(m_btnCancel, &QPushButton::clicked, this, [this] {
        if (navigator())
            navigator()->popView();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_btnCancel);
    buttons->addWidget(m_btnConfirm);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_tabs);
    column->addWidget(m_list, 1);
    column->addLayout(buttons);
    states()->addState(QStringLiteral("patient"));
    states()->addState(QStringLiteral("boarding"));
    states()->includeIn(m_tabs, {"patient"});
}

void ScheduleFilter::activate() {
    m_opening = Record::from(data()).toMap();
    m_filter = m_opening.value(QStringLiteral("filterType")).toString();
    QVariantMap untouched = m_opening;
    // Made before the user can leave, so cancelling needs nothing but popView.
    untouched.insert(QStringLiteral("reqRefresh"), ScheduleView::NO_REFRESH);
    setReturnObject(untouched);
    fill();
}

void ScheduleFilter::showTab(int index) {
    // Indexes follow the order of the addTab calls; what is neither 0 nor 1 is the status tab.
    m_filter = index == 0   ? ScheduleView::FILTER_DOCTOR
               : index == 1 ? ScheduleView::FILTER_ROOM
                            : ScheduleView::FILTER_GHOST;
    fill();
}

void ScheduleFilter::fill() {
    // Stays empty for the status tab, which shows the records of m_ghostModel themselves. Status
    // ticks therefore outlast a change of tab, while m_copies is empty there.
    QString key;
    m_copies.clear();
    QVariantList rows;
    if (m_opening.value(QStringLiteral("scheduleType")).toInt() == ScheduleView::STATE_BOARDING) {
        setCurrentState(QStringLiteral("boarding"));
        key = QStringLiteral("boardingFilter");
    } else {
        setCurrentState(QStringLiteral("patient"));
        if (m_filter == ScheduleView::FILTER_DOCTOR) {
            // Needed on opening, when m_filter comes from the opening object and not from a click.
            m_tabs->setCurrentIndex(0);
            key = QStringLiteral("doctors");
        } else if (m_filter == ScheduleView::FILTER_ROOM) {
            m_tabs->setCurrentIndex(1);
            key = QStringLiteral("rooms");
        } else {
            m_tabs->setCurrentIndex(2);
            rows = m_ghostModel;
        }
    }
    if (!key.isEmpty()) {
        // Fresh copies: ticks left unconfirmed on another tab are dropped.
        m_copies = FilterEntries::copies(m_opening.value(key).toList());
        for (const QVariant& entry : std::as_const(m_copies))
            rows << QVariant::fromValue(
                Record::fromMap({{"name", FilterEntries::name(entry)},
                                 {"selected", FilterEntries::isSelected(entry)}}));
    }
    m_rows.setSource(rows);
}

// Row i belongs to copy i because fill made them in one pass. Only the tick is taken from the row;
// the rest of the entry, such as its code, comes from the copy.
QVariantList ScheduleFilter::edited() const {
    QVariantList entries;
    const QVariantList rows = m_rows.sourceRows();
    for (int i = 0; i < m_copies.size(); ++i)
        entries << FilterEntries::withSelected(
            m_copies[i], Record::from(rows.value(i)).value(QStringLiteral("selected")).toBool());
    return entries;
}

void ScheduleFilter::confirm() {
    // Starting from the opening object sends lists that were not edited back as they came.
    QVariantMap returned = m_opening;
    returned.insert(QStringLiteral("reqRefresh"), ScheduleView::REFRESH);
    ScheduleConfigurationModel* saved = ScheduleView::savedChoices();
    if (m_opening.value(QStringLiteral("scheduleType")).toInt() == ScheduleView::STATE_BOARDING) {
        returned.insert(QStringLiteral("boardingFilter"), edited());
    } else {
        // The tab shown on confirming becomes the filter in force, even if no tick was changed.
        returned.insert(QStringLiteral("filterType"), m_filter);
        if (m_filter == ScheduleView::FILTER_DOCTOR) {
            returned.insert(QStringLiteral("doctors"), edited());
            if (saved)
                saved->setselectedDoctors(namesToTicks(saved->selectedDoctors(), edited()));
        } else if (m_filter == ScheduleView::FILTER_ROOM) {
            returned.insert(QStringLiteral("rooms"), edited());
            if (saved)
                saved->setselectedRooms(namesToTicks(saved->selectedRooms(), edited()));
        } else if (saved) {
            // Reads the ticks from m_ghostModel, since the rows of the status tab are those same
            // records.
            for (int i = 0; i < m_ghostModel.size(); ++i)
                saved->setProperty(
                    FLAGS[i],
                    Record::from(m_ghostModel[i]).value(QStringLiteral("selected")).toBool());
        }
        // Runs once for whichever tab was shown, after its choices have been set.
        strandkit::SimpleConfigration::saveConfiguration(
            ModelLocator::getInstance()->CONFIGURATION());
    }
    m_isChange = true;
    // Replaces the untouched object from activate, and has to come before popView.
    setReturnObject(returned);
    if (navigator())
        navigator()->popView();
}
