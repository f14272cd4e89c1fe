/*
 * Defines the postcard sub-menu as three entries for SiteSubMenu, leading to the postcard entries,
 * the changed addresses and the recipient batches.
 */
#include "view/halverns/postcardmanagement/PostcardManagementView.h"

// The numbers run 4, 3, 2 and so do not give an entry's place in this list. The two entries with a
// counter lead to lists that refresh the counters after marking; the recipients entry has none,
// and its list passes no such callback.
PostcardManagementView::PostcardManagementView(QWidget* parent)
    : SiteSubMenu(QStringLiteral("Postcard Management"),
                  {{QStringLiteral("Postcard Data"),
                    4,
                    QStringLiteral("zrpa.Postcard_Data"),
                    {QStringLiteral("PostcardOnReviewedCount")},
                    false,
                    QStringLiteral("PostCardClientView")},
                   {QStringLiteral("Updated Mailing Address"),
                    3,
                    QStringLiteral("zrpa.MaintenanceTask_Updated_Mailing_Add"),
                    {QStringLiteral("NCOAReportCount")},
                    false,
                    QStringLiteral("UpdatedMailingAddressView")},
                   {QStringLiteral("Postcard Recipients"),
                    2,
                    QStringLiteral("zrpa.Postcard_Recipients"),
                    {},
                    false,
                    QStringLiteral("PostcardRevipientView")}},
                  OnCounters, parent) {}
