/*
 * Shows one kind of filter list at a time as tickable rows and keeps a return object ready for
 * whichever way the screen is left. Subclasses register their kinds first; activate() then reads
 * each kind's list from the screen's data and showKind() fills the rows from a copy. Ticks live
 * only in the list widget until confirm() reads them back by row number. The tab index, the
 * position in m_kinds and m_shownIndex all name the same kind, so their order must stay in step.
 */
#include "helper/viewerbase/FilterScreen.h"

#include "helper/viewerbase/FilterEntries.h"
#include "helper/viewerbase/SavedChoices.h"
#include "platform/amf/Record.h"
#include "toolkit/ViewNavigator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

FilterScreen::FilterScreen(QWidget* parent)
    : toolkit::View(parent)
    , m_tabs(new QTabBar(this))
    , m_entries(new QListWidget(this))
    , m_btnConfirm(new QPushButton(tr("Apply"), this))
    , m_btnCancel(new QPushButton(tr("Cancel"), this)) {
    m_tabs->setObjectName(QStringLiteral("tabs"));
    m_tabs->hide();
    m_entries->setObjectName(QStringLiteral("entries"));
    // The rows lack the user-checkable flag, so this handler alone flips the tick; with the flag,
    // a click on the box would flip it twice.
    connect(m_entries, &QListWidget::itemClicked, this, [](QListWidgetItem* item) {
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    });
    m_btnConfirm->setObjectName(QStringLiteral("btnConfirm"));
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // Unlike currentChanged, this signal comes from clicks only, so setCurrentIndex() in
    // showKind() does not call back here. A click beside the tabs gives -1.
    connect(m_tabs, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index >= 0)
            showKind(index);
    });
    connect(m_btnConfirm, &QPushButton::clicked, this, &FilterScreen::confirm);
    // Nothing is set here: the "noRefresh" result that showKind() prepared goes back.
    connect(m_btnCancel, &QPushButton::clicked, this, [this] {
        if (navigator())
            navigator()->popView();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_btnCancel);
    buttons->addWidget(m_btnConfirm);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_tabs);
    column->addWidget(m_entries, 1);
    // A kind with nothing to choose says so in the list's place.
    m_noData = new QLabel(tr("Nothing to choose from."), this);
    m_noData->setObjectName(QStringLiteral("noData"));
    m_noData->setAlignment(Qt::AlignCenter);
    m_noData->hide();
    column->addWidget(m_noData, 1);
    column->addLayout(buttons);
}

void FilterScreen::addKind(const QString& listKey, const QString& filterType, const QString& label,
                           const QString& savedDictionary) {
    m_kinds.append({listKey, filterType, savedDictionary, {}, {}});
    m_tabs->addTab(label);
    m_tabs->setVisible(m_kinds.size() > 1);
}

void FilterScreen::activate() {
    const Record opening = Record::from(data());
    // Without a matching filterType the first kind is shown.
    int shown = 0;
    for (int i = 0; i < m_kinds.size(); ++i) {
        m_kinds[i].original = opening.value(m_kinds[i].listKey).toList();
        if (m_kinds[i].filterType == opening.value(QStringLiteral("filterType")).toString())
            shown = i;
    }
    showKind(shown);
}

void FilterScreen::showKind(int index) {
    if (index < 0 || index >= m_kinds.size())
        return;
    // A fresh copy of the kind's list: ticks left on another tab are dropped.
    m_shownIndex = index;
    Kind& kind = m_kinds[index];
    m_shown = kind.filterType;
    kind.copy = FilterEntries::copies(kind.original);
    m_tabs->setCurrentIndex(index);
    m_entries->clear();
    // Row i stands for kind.copy[i]; confirm() relies on this, so no entry may be skipped or
    // sorted here.
    for (const QVariant& entry : std::as_const(kind.copy)) {
        auto* item = new QListWidgetItem(FilterEntries::name(entry), m_entries);
        // The whole row is the tick's target, not the small box alone.
        item->setFlags(Qt::ItemIsEnabled);
        item->setCheckState(FilterEntries::isSelected(entry) ? Qt::Checked : Qt::Unchecked);
    }
    m_entries->setVisible(!kind.copy.isEmpty());
    m_noData->setVisible(kind.copy.isEmpty());
    // Left any way but by confirming, the caller's lists go back untouched.
    setReturnObject(QVariant::fromValue(resultWith(FilterResult::NO_REFRESH, kind.original)));
}

FilterResult FilterScreen::resultWith(const QString& reqRefresh, const QVariantList& edited) const {
    FilterResult result;
    result.reqRefresh = reqRefresh;
    if (m_kinds.isEmpty())
        return result;
    result.filterType = m_shown;
    // With doctors and rooms registered and rooms shown, "rooms" gets `edited` and "doctors" its
    // original list.
    for (int i = 0; i < m_kinds.size(); ++i)
        result.lists.insert(m_kinds[i].listKey, i == m_shownIndex ? edited : m_kinds[i].original);
    return result;
}

void FilterScreen::confirm() {
    QVariantList edited;
    // With no kinds, 0 < 0 fails and a confirmed result without lists goes back.
    if (m_shownIndex < m_kinds.size()) {
        const Kind& kind = m_kinds[m_shownIndex];
        for (int i = 0; i < kind.copy.size(); ++i) {
            const QListWidgetItem* item = m_entries->item(i);
            edited << FilterEntries::withSelected(kind.copy[i],
                                                  item && item->checkState() == Qt::Checked);
        }
        if (!kind.savedDictionary.isEmpty())
            SavedChoices(kind.savedDictionary).store(edited);
    }
    // This must replace the "noRefresh" result before the pop, or the caller would take the
    // confirm for a cancel.
    setReturnObject(QVariant::fromValue(resultWith(FilterResult::FILTER, edited)));
    if (navigator())
        navigator()->popView();
}
