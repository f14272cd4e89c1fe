#include "view/dashboard/ReviewColour.h"

#include "platform/amf/Record.h"

#include <QStyle>
#include <QWidget>

QRgb ReviewColour::of(const QVariant& result) {
    const Record record = Record::from(result);
    if (record.value(QStringLiteral("PetClinicId")).toDouble() == 0)
        return Unmatched;
    return ofStatus(result);
}

QRgb ReviewColour::ofStatus(const QVariant& record) {
    return Record::from(record).value(QStringLiteral("Status")).toString() ==
                   QLatin1String("Pending")
               ? Pending
               : Other;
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
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}
