/*
 * Supplies MenuListView with a single row, tied to the ZRPA_REVIEWS permission, and opens
 * HospitalReviewView when that row's id comes back.
 */
#include "view/onlineactivity/OnlineActivityView.h"

#include "helper/wrapper/UserPermissionWrapper.h"
#include "view/apptools/MenuRows.h"

OnlineActivityView::OnlineActivityView(QWidget* parent)
    : MenuListView(parent) {
    setTitle(tr("Online Activity"));
}

QVariantList OnlineActivityView::menuRows() const {
    return {MenuRows::row(QStringLiteral("Reputation Management"), 0,
                          UserPermissionWrapper::ZRPA_REVIEWS)};
}

void OnlineActivityView::openRow(int id) {
    // Must equal the id given in menuRows(); other ids do nothing.
    if (id == 0)
        openScreen(QStringLiteral("HospitalReviewView"));
}
