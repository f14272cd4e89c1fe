/*
 * Fills a short menu from a fixed table and opens the screen that belongs to the clicked row. A
 * row carries only its label and id, and the click handler finds the screen name by looking up
 * that id in the same table. The view's own data is passed on to the screen.
 */
#include "view/record/petinfo/labwork/LabworkMenuView.h"

#include "platform/amf/Record.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ListView.h"
#include "view/record/RecordMenuRenderer.h"

#include <QVBoxLayout>

namespace {
struct Choice {
    int id;
    const char* label;
    const char* screen;
};
// Ids must be unique, because the click handler opens a screen for every entry that matches.
const Choice choices[] = {{0, "Labwork", "Labwork"}, {1, "Radiology", "PetRadiologyView"}};
} // namespace

LabworkMenuView::LabworkMenuView(QWidget* parent)
    : ViewBase(parent)
    , m_rows(new toolkit::ArrayCollection(this))
    , m_menu(new toolkit::ListView(this)) {
    setTitle(tr("Labwork & Radiology"));
    for (const Choice& choice : choices) {
        Record row;
        row.set(QStringLiteral("label"), QString::fromLatin1(choice.label));
        row.set(QStringLiteral("id"), choice.id);
        m_rows->addItem(QVariant::fromValue(row));
    }
    m_menu->setObjectName(QStringLiteral("listMenu"));
    m_menu->setItemRenderer<RecordMenuRenderer>();
    m_menu->setDataProvider(m_rows);
    connect(m_menu, &toolkit::ListView::itemClicked, this, [this](int, const QVariant& row) {
        // A click on "Radiology" yields 1 and so opens PetRadiologyView.
        const int id = Record::from(row).value(QStringLiteral("id")).toInt();
        for (const Choice& choice : choices)
            if (choice.id == id)
                openScreen(QString::fromLatin1(choice.screen), data());
    });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_menu, 1);
}
