#pragma once

#include "view/apptools/MenuListView.h"

#include <QList>

// A menu of the reputation screens: entries {label, id, Count, permission} filtered once by
// the member's keys when the screen is made; a tap opens the entry's screen by its id, with
// no data. The action bar's back button leaves it.
class ReviewMenu : public MenuListView {
    Q_OBJECT

public:
    struct Entry {
        int id;
        QString label;
        QString permission; // empty: always shown
        QString screen;
    };

    explicit ReviewMenu(QList<Entry> entries, QWidget* parent = nullptr);

    // The screen an entry id opens; "" for an id the menu does not hold.
    QString screenOf(int id) const;

protected:
    QVariantList menuRows() const override;
    void openRow(int id) override;
    void creationComplete() override;

private:
    QList<Entry> m_entries;
};
