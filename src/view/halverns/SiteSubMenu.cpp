/*
 * Supplies the menu's rows from a fixed list of entries and keeps each counted row's "Count" in
 * step with the model. applyCounts finds a row's entry by id and writes the sum into the row's
 * record; showRows then displays it. That happens when the rows have been filtered, when a chosen
 * model signal fires, and after the user returns from a confirmed change.
 */
#include "view/halverns/SiteSubMenu.h"

#include "helper/viewerbase/ConfirmedChange.h"
#include "helper/wrapper/StartupWrapper.h"
#include "model/HalvernsModel.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "toolkit/ViewNavigator.h"
#include "view/apptools/MenuRows.h"
#include "view/components/BackButton.h"

#include <QPushButton>

SiteSubMenu::SiteSubMenu(const QString& title, QList<Entry> entries, int recount, QWidget* parent)
    : MenuListView(parent)
    , m_entries(std::move(entries)) {
    setTitle(title);
    // Without this model the menu still has its title and entries, but nothing makes it recount.
    HalvernsModel* halvern = model()->HALVERN();
    if (!halvern)
        return;
    // The order matters: showRows has to come after the new counts are in the records.
    const auto recountNow = [this] {
        applyCounts();
        showRows();
    };
    // `recount` is a set of bits: 3 (OnCounters | OnLabCount) connects both signals, 0 neither.
    if (recount & OnCounters)
        connect(halvern, &HalvernsModel::dashboardInfoCountChanged, this, recountNow);
    if (recount & OnLabCount)
        connect(halvern, &HalvernsModel::countUnassociatedLabChanged, this, recountNow);
    // Back from a change (an unlocked user, a reviewed row): the counters are asked anew and
    // the rows count them as soon as they come.
    ConfirmedChange::followOnReturn(this, [this, halvern, recountNow] {
        // Connected before the request is made, so the answer cannot slip past, and dropped after
        // firing once. A menu that also has OnCounters recounts twice then, with the same result,
        // because counts are set and not added up.
        connect(halvern, &HalvernsModel::dashboardInfoCountChanged, this, recountNow,
                Qt::SingleShotConnection);
        if (!m_counters)
            m_counters = new StartupWrapper(this);
        m_counters->refreshCountAlert();
    });
}

// Fields holding 3 and 4 give 7, and a value that is not a number adds 0. With labCount set, the
// entry's counter fields are ignored.
int SiteSubMenu::countOf(const Entry& entry, const QVariant& counters, int unassociatedLab) {
    if (entry.labCount)
        return unassociatedLab;
    const Record record = Record::from(counters);
    int total = 0;
    for (const QString& field : entry.counters)
        total += record.value(field).toInt();
    return total;
}

QString SiteSubMenu::screenOf(int id) const {
    for (const Entry& entry : m_entries)
        if (entry.id == id)
            return entry.screen;
    return {};
}

QVariantList SiteSubMenu::menuRows() const {
    QVariantList rows;
    for (const Entry& entry : m_entries)
        rows.append(MenuRows::row(entry.label, entry.id, entry.permission));
    return rows;
}

void SiteSubMenu::openRow(int id) {
    const QString screen = screenOf(id);
    if (!screen.isEmpty())
        openScreen(screen);
}

void SiteSubMenu::rowsFiltered() {
    applyCounts();
}

void SiteSubMenu::creationComplete() {
    MenuListView::creationComplete();
    setNavigationContent({BackButton::popping(this)});
}

// The guard tests the counter record alone, so rows that show only the lab count wait for it too.
void SiteSubMenu::applyCounts() {
    const HalvernsModel* halvern = model()->HALVERN();
    // Without a counter record every row keeps its 0.
    if (!halvern || !Record::isRecord(halvern->dashboardInfoCount()))
        return;
    for (const QVariant& row : rows()) {
        Record record = Record::from(row);
        const int id = record.value(QStringLiteral("id")).toInt();
        // Ids need to be unique: with a duplicate the last matching entry would set the count
        // here, while screenOf opens the first one's screen.
        for (const Entry& entry : m_entries) {
            if (entry.id != id || (entry.counters.isEmpty() && !entry.labCount))
                continue;
            record.set(QStringLiteral("Count"), countOf(entry, halvern->dashboardInfoCount(),
                                                        halvern->countUnassociatedLab()));
        }
    }
}
