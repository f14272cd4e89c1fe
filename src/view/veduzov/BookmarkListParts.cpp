/*
 * Lays out a list screen once, at construction, and hands its visibility over to the screen's
 * states. The widgets become children of the screen, which owns and deletes them; the two public
 * pointers only refer to them.
 */
#include "view/veduzov/BookmarkListParts.h"

#include "toolkit/BusyIndicator.h"
#include "toolkit/ListView.h"
#include "toolkit/View.h"
#include "view/veduzov/VeDuzovFolderRenderer.h"

#include <QLabel>
#include <QVBoxLayout>

BookmarkListParts::BookmarkListParts(toolkit::View* screen, toolkit::ArrayCollection* rows,
                                     const QString& listName, const QString& noDataText,
                                     QWidget* retry)
    : list(new toolkit::ListView(screen))
    , noData(new QLabel(noDataText, screen)) {
    list->setObjectName(listName);
    list->setItemRenderer<VeDuzovFolderRenderer>();
    list->setDataProvider(rows);
    noData->setObjectName(QStringLiteral("noData"));
    noData->setAlignment(Qt::AlignCenter);
    noData->setWordWrap(true);
    auto* busy = new toolkit::BusyIndicator(screen);
    // This becomes the screen's own layout, so the screen must not have one yet.
    auto* column = new QVBoxLayout(screen);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(busy, 0, Qt::AlignHCenter);
    column->addWidget(list, 1);
    column->addWidget(noData, 1);
    column->addWidget(retry);
    const QString loading = QStringLiteral("loading");
    const QString shown = QStringLiteral("default");
    // The retry widget is put in no state here, so showing and hiding it stays with the caller.
    screen->states()->includeIn(busy, {loading});
    screen->states()->includeIn(list, {loading, shown});
    screen->states()->includeIn(noData, {QStringLiteral("no_data")});
}
