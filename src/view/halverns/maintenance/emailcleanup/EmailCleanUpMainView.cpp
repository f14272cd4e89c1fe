/*
 * Defines the e-mail clean-up sub-menu as two entries for SiteSubMenu, one for each kind of bad
 * address.
 */
#include "view/halverns/maintenance/emailcleanup/EmailCleanUpMainView.h"

// The two counters are together those of the "Email Clean-Up" entry in MaintenanceTaskView, and
// the screen names match the strings in SiteMaintenanceCatalog.
EmailCleanUpMainView::EmailCleanUpMainView(QWidget* parent)
    : SiteSubMenu(QStringLiteral("Email Clean-Up"),
                  {{QStringLiteral("Email Bounce Report"),
                    0,
                    QStringLiteral("zrpa.Email_Bounce_Reports"),
                    {QStringLiteral("EmailBounceCount")},
                    false,
                    QStringLiteral("EmaiBounceReport")},
                   {tr("Incorrect Email Format"),
                    1,
                    QStringLiteral("zrpa.Incorrect_Email_Format"),
                    {QStringLiteral("InvalidEmailFormatCount")},
                    false,
                    QStringLiteral("IncorrectEmailView")}},
                  OnBuildOnly, parent) {}
