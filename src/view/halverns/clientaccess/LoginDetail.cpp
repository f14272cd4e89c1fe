/*
 * Fills the common detail screen with the fields of a login and gives it one action, sending the
 * client's access again. "LoggedDate" and "CountTimes" are fields that LoginReportView::shapeRows
 * writes into the record.
 */
#include "view/halverns/clientaccess/LoginDetail.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"

LoginDetail::LoginDetail(const QString& title, QWidget* parent)
    : SiteRecordDetail(title,
                       {field(tr("Client"), QStringLiteral("ClientName")),
                        field(tr("Email"), QStringLiteral("Email")),
                        field(tr("Time"), QStringLiteral("LoggedDate")),
                        field(tr("Status"), QStringLiteral("AccessedStatus")),
                        field(tr("Times"), QStringLiteral("CountTimes")),
                        field(tr("Address"), QStringLiteral("IPAddress")),
                        field(tr("Browser"), QStringLiteral("UserAgent"))},
                       Menu::None, parent) {
    // No `applied` is given, so a confirmed sending leaves the record and the shown values as they
    // were.
    setAction({tr("Send Access"), tr("Sending the Halverns access"),
               bindOperation(ServiceLocator::getInstance()->clientService,
                             &HalvernClientService::SendHalvernsAccessByID),
               [](const Record& row) {
                   // The id goes out as a list of one: for Id 42 the arguments are the hospital
                   // key and {42}.
                   return QVariantList{ModelLocator::getInstance()->HOSPITAL_KEY(),
                                       QVariant(QVariantList{row.value(QStringLiteral("Id"))})};
               },
               QStringLiteral("Halverns Access Information has been sent to your client")});
}
