/*
 * Derives a review colour from a record and shows it on a widget through the "review" property.
 * The clinic id is tested before the status, so a record with PetClinicId 0 is Unmatched even when
 * its Status is "Pending".
 */
#include "view/dashboard/ReviewColour.h"

#include "platform/amf/Record.h"

#include <QStyle>
#include <QWidget>

QRgb ReviewColour::of(const QVariant& result) {
    const Record record = Record::from(result);
    // A value that cannot be read as a number also converts to 0 and counts as unmatched.
    if (record.value(QStringLiteral("PetClinicId")).toDouble() == 0)
        return Unmatched;
    return ofStatus(result);
}

QRgb ReviewColour::ofStatus(const QVariant& record) {
    return forStatus(Record::from(record).value(QStringLiteral("Status")));
}

QRgb ReviewColour::forStatus(const QVariant& status) {
    return isPending(status) ? Pending : Other;
}

bool ReviewColour::isPending(const QVariant& status) {
    return status.toString() == QLatin1String("Pending");
}

QString ReviewColour::nameOf(QRgb colour) {
    switch (colour) {
    case Pending:
        return QStringLiteral("pending");
    case Other:
        return QStringLiteral("reviewed");
    default:
        return QStringLiteral("unmatched");
    }
}

void ReviewColour::paint(QWidget* widget, QRgb colour) {
    const QString name = nameOf(colour);
    if (widget->property("review").toString() == name)
        return;
    widget->setProperty("review", name);
    // Style sheet rules that select on a property are not applied again when it changes, so the
    // widget is polished anew.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}
