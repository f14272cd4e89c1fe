/*
 * Links a list's scroll position to page requests and rolls back the page counter after a failed
 * one.
 */
#include "view/record/petinfo/clienteducation/ArticlePaging.h"

#include "helper/datacollection/LazyArrayCollection.h"
#include "toolkit/ListView.h"

void ArticlePaging::attach(toolkit::ListView* list, LazyArrayCollection* rows) {
    QObject::connect(list, &toolkit::ListView::verticalScrollPositionChanged, rows, [list, rows] {
        if (rows->length() > 0 && list->distanceToEnd() <= 0)
            rows->getNextPage();
    });
}

void ArticlePaging::pageFailed(LazyArrayCollection* rows) {
    // When page 3 fails, currentPage returns to 2; page 1 is never lowered.
    if (rows->currentPage > 1 && rows->length() > 0)
        --rows->currentPage;
    // Ends the loading mark without adding rows.
    rows->addNextRecords(QVariantList());
}
