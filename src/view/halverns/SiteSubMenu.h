#pragma once

#include "view/apptools/MenuListView.h"

#include <QStringList>

class StartupWrapper;

// A sub-menu of the web-site administration: fixed rows filtered by the member's keys, each
// with the sum of its counters from the model's counter record (and the unassociated lab
// count), a back button, and a tap that opens the row's screen by its id. While no counter
// record has arrived the rows show with 0.
class SiteSubMenu : public MenuListView {
    Q_OBJECT

public:
    struct Entry {
        QString label;
        int id;
        QString permission;
        // The counter record's fields summed into the row's count; none: no count.
        QStringList counters;
        // The unassociated lab count is the row's count.
        bool labCount = false;
        QString screen;
    };
    // What a menu recounts on while it exists.
    enum Recount { OnBuildOnly = 0, OnCounters = 1, OnLabCount = 2 };

    SiteSubMenu(const QString& title, QList<Entry> entries, int recount, QWidget* parent = nullptr);

    // A row's count over a counter record and the lab count.
    static int countOf(const Entry& entry, const QVariant& counters, int unassociatedLab);
    // The screen a row id opens; "" for an id the menu does not hold.
    QString screenOf(int id) const;

protected:
    QVariantList menuRows() const override;
    void openRow(int id) override;
    void rowsFiltered() override;
    void creationComplete() override;

private:
    void applyCounts();

    QList<Entry> m_entries;
    // Asks for the counters again after a change.
    StartupWrapper* m_counters = nullptr;
};
