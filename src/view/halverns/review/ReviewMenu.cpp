/*
 * Holds a fixed list of entries, offers them as menu rows, and resolves a tapped row's id back to
 * the screen it opens.
 */
#include "view/halverns/review/ReviewMenu.h"

#include "view/apptools/MenuRows.h"

ReviewMenu::ReviewMenu(QList<Entry> entries, QWidget* parent)
    : MenuListView(parent)
    , m_entries(std::move(entries)) {}

QString ReviewMenu::screenOf(int id) const {
    for (const Entry& entry : m_entries)
        if (entry.id == id)
            return entry.screen;
    return {};
}

QVariantList ReviewMenu::menuRows() const {
    QVariantList rows;
    for (const Entry& entry : m_entries)
        rows << MenuRows::row(entry.label, entry.id, entry.permission);
    return rows;
}

void ReviewMenu::openRow(int id) {
    const QString screen = screenOf(id);
    // An id the menu does not hold gives an empty name, and the tap then does nothing.
    if (!screen.isEmpty())
        openScreen(screen);
}

void ReviewMenu::creationComplete() {
    // No More button: the action bar's back button leaves the menu.
    filterRows();
}
