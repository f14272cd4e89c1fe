/*
 * Shows one client row as captioned fields and adds one action that has the server send the access
 * information. A field either names a key of the row or computes its text by a function of the
 * row. The action's last function sets SentNotification on the row, the same flag that the "Access
 * sent" field reads.
 */
#include "view/halverns/clientaccess/clientwithhalverns/ClientAccessDetail.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "view/halverns/clientaccess/clientwithhalverns/ClientAccess.h"
#include "view/halverns/dailyoverview/newclient/NewClientView.h"

namespace {
// An invalid or null variant converts to false, so it reads as No.
QString yesNo(const QVariant& flag) {
    return flag.toBool() ? QObject::tr("Yes") : QObject::tr("No");
}
} // namespace

ClientAccessDetail::ClientAccessDetail(QWidget* parent)
    : SiteRecordDetail(
          QStringLiteral("Client Access Detail"),
          {field(tr("Client"), QStringLiteral("ClientName")),
           field(tr("Title"), QStringLiteral("Title")),
           field(tr("First name"), QStringLiteral("FirstName")),
           field(tr("Last name"), QStringLiteral("LastName")),
           {tr("Phone"), &ClientAccess::phoneOf},
           field(tr("Account"), QStringLiteral("AccessName")),
           field(tr("Group"), QStringLiteral("Group")),
           {tr("Locked"),
            [](const Record& row) { return yesNo(row.value(QStringLiteral("IsLocked"))); }},
           {tr("Access sent"),
            [](const Record& row) {
                return yesNo(row.value(QStringLiteral("SentNotification")));
            }}},
          Menu::None, parent) {
    setAction({tr("Send Access"), tr("Sending the Halverns access"),
               bindOperation(ServiceLocator::getInstance()->clientService,
                             &HalvernClientService::SendHalvernsAccess),
               [](const Record& row) {
                   // The call has two arguments. The second is itself a list, here of one access
                   // record, wrapped in a QVariant so that it stays a single argument.
                   return QVariantList{ModelLocator::getInstance()->HOSPITAL_KEY(),
                                       QVariant(QVariantList{
                                           NewClientView::accessRecord(QVariant::fromValue(row))})};
               },
               QStringLiteral("Halverns Access Information has been sent to your client"),
               [](Record& row) { row.set(QStringLiteral("SentNotification"), true); }});
}
