/*
 * Defines the data clean-up sub-menu as a table of entries for SiteSubMenu, each leading to a
 * screen that SiteMaintenanceCatalog registers under the same name.
 */
#include "view/halverns/maintenance/datacleanup/DataCleanUpMainView.h"

// The age chart has an empty counter list, while the two lists have one counter each. Those two
// counters are the ones MaintenanceTaskView gives for its "Data Clean-Up" entry.
DataCleanUpMainView::DataCleanUpMainView(QWidget* parent)
    : SiteSubMenu(QStringLiteral("Data Clean-Up"),
                  {{QStringLiteral("Address Line 2"),
                    0,
                    QStringLiteral("zrpa.Address_line_2"),
                    {QStringLiteral("AddressLine2Count")},
                    false,
                    QStringLiteral("AddressLineView")},
                   {QStringLiteral("Active Patients w/ Deceased Date"),
                    1,
                    QStringLiteral("zrpa.Active_Patient_with_Deceased_Date"),
                    {QStringLiteral("ActiveWithDeceasedDateCount")},
                    false,
                    QStringLiteral("ActivePatientView")},
                   {QStringLiteral("Active Patients by Age"),
                    2,
                    QStringLiteral("zrpa.Active_Patient_By_Age"),
                    {},
                    false,
                    QStringLiteral("ActivePatientByAge")}},
                  OnBuildOnly, parent) {}
