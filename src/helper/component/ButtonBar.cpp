/*
 * Builds a row of checkable buttons with equal stretch and keeps at most one of them checked. A
 * button's position in the entries is also its id in the group, which ties clicks, selection and
 * lookup together. Clicks and calls from code both go through setSelectedIndex, but only a click
 * that alters the choice emits change.
 */
#include "helper/component/ButtonBar.h"

#include "toolkit/ScreenMargins.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>

ButtonBar::ButtonBar(const QList<Entry>& entries, QWidget* parent)
    : QWidget(parent)
    , m_group(new QButtonGroup(this)) {
    // An exclusive group would refuse to uncheck its checked button, which index -1 needs.
    m_group->setExclusive(false);
    auto* row = new QHBoxLayout(this);
    // The bar keeps the screen's margins; its parts stand together as one control.
    row->setContentsMargins(toolkit::ScreenMargins::side(), 0, toolkit::ScreenMargins::side(), 0);
    row->setSpacing(0);
    for (int i = 0; i < entries.size(); ++i) {
        auto* button = new QPushButton(entries[i].label, this);
        button->setObjectName(entries[i].objectName);
        button->setCheckable(true);
        m_group->addButton(button, i);
        row->addWidget(button, 1);
    }
    connect(m_group, &QButtonGroup::idClicked, this, [this](int index) {
        // Compared first, because the call below overwrites m_selectedIndex.
        const bool changed = index != m_selectedIndex;
        // A tap on the chosen button keeps it chosen.
        setSelectedIndex(index);
        if (changed)
            emit change(index);
    });
}

void ButtonBar::setSelectedIndex(int index) {
    m_selectedIndex = index >= 0 && index < count() ? index : -1;
    for (QAbstractButton* button : m_group->buttons())
        button->setChecked(m_group->id(button) == m_selectedIndex);
}

int ButtonBar::count() const {
    return int(m_group->buttons().size());
}

QPushButton* ButtonBar::button(int index) const {
    return qobject_cast<QPushButton*>(m_group->button(index));
}
