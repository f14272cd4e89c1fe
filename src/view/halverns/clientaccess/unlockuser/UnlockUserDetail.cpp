/*
 * Shows the name fields of one account and adds an action that unlocks it on the server. The
 * account is identified to the server by its AccessName, not by a record id. The action's last
 * function clears IsLocked on the row held here.
 */
#include "view/halverns/clientaccess/unlockuser/UnlockUserDetail.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"

UnlockUserDetail::UnlockUserDetail(QWidget* parent)
    : SiteRecordDetail(QStringLiteral("Unlock User Detail"),
                       {field(tr("Client"), QStringLiteral("ClientName")),
                        field(tr("First name"), QStringLiteral("FirstName")),
                        field(tr("Last name"), QStringLiteral("LastName")),
                        field(tr("Account"), QStringLiteral("AccessName")),
                        field(tr("Group"), QStringLiteral("Group"))},
                       Menu::None, parent) {
    setAction({tr("Unlock"), tr("Unlocking the account"),
               bindOperation(ServiceLocator::getInstance()->clientService,
                             &HalvernClientService::UnlockedClientAccess),
               [](const Record& row) {
                   // The names go as a list, so one account is a list of one: a row with
                   // AccessName "abc" gives the hospital key and ["abc"].
                   return QVariantList{
                       ModelLocator::getInstance()->HOSPITAL_KEY(),
                       QVariant(QVariantList{row.value(QStringLiteral("AccessName"))})};
               },
               tr("The user was unlocked successfully."),
               [](Record& row) { row.set(QStringLiteral("IsLocked"), false); }});
}
