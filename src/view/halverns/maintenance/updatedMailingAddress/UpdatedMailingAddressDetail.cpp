/*
 * Describes the read-only fields of one changed address to SiteRecordDetail, pairing each caption
 * with the record field that supplies its value.
 */
#include "view/halverns/maintenance/updatedMailingAddress/UpdatedMailingAddressDetail.h"

#include "platform/amf/Record.h"

// The field names must match the keys of the row opened from UpdatedMailingAddressView, which
// itself shows only the client and the two addresses.
UpdatedMailingAddressDetail::UpdatedMailingAddressDetail(QWidget* parent)
    : SiteRecordDetail(QStringLiteral("Detail Updated Mailing Address"),
                       {field(tr("Client"), QStringLiteral("ClientName")),
                        field(tr("Old address"), QStringLiteral("OldAddress")),
                        field(tr("New address"), QStringLiteral("NewAddress")),
                        field(tr("City"), QStringLiteral("City")),
                        field(tr("State"), QStringLiteral("State")),
                        field(tr("Zip"), QStringLiteral("Zip")),
                        field(tr("Moved on"), QStringLiteral("MoveDate")),
                        {tr("Reviewed"),
                         [](const Record& row) {
                             // The flag needs its own function because it is shown as a word and
                             // not as its raw value; an unset flag reads "No".
                             return row.value(QStringLiteral("IsReviewed")).toBool() ? tr("Yes")
                                                                                     : tr("No");
                         }}},
                       Menu::Common, parent) {}
