/*
 * Defines the maintenance sub-menu purely as data handed to SiteSubMenu; the last string of each
 * entry names the screen it leads to.
 */
#include "view/halverns/maintenance/MaintenanceTaskView.h"

// Each clean-up entry lists the counters that its own sub-menu spreads over separate entries, so a
// counter added there belongs here too. AddressLine2Count, for example, appears both here and in
// DataCleanUpMainView.
MaintenanceTaskView::MaintenanceTaskView(QWidget* parent)
    : SiteSubMenu(
          QStringLiteral("Maintenance Tasks"),
          {{QStringLiteral("Unassociated Labwork"),
            0,
            QStringLiteral("zrpa.Unassociated_Labwork"),
            {},
            true,
            QStringLiteral("UnassociatedLabworkView")},
           {QStringLiteral("Data Clean-Up"),
            1,
            QStringLiteral("zrpa.Data_Clean_Up"),
            {QStringLiteral("ActiveWithDeceasedDateCount"), QStringLiteral("AddressLine2Count")},
            false,
            QStringLiteral("DataCleanUpMainView")},
           {QStringLiteral("Email Clean-Up"),
            2,
            QStringLiteral("zrpa.Email_Clean_Up"),
            {QStringLiteral("InvalidEmailFormatCount"), QStringLiteral("EmailBounceCount")},
            false,
            QStringLiteral("EmailCleanUpMainView")}},
          OnCounters | OnLabCount, parent) {}
