/*
 * Turns the loosely typed values of server records into display text. The functions are static and
 * keep nothing between calls; the record functions read through field() or shown(), which absorb
 * missing values, while the weight and date functions take a bare value. weightText() draws on
 * weightUnit() and formatNumber(), and dateText() relies on moment() for parsing. Input that can't
 * be interpreted yields an empty text, an invalid moment or the original text, not an error.
 */
#include "view/record/RecordText.h"

#include "helper/DisplayText.h"
#include "helper/Utility.h"
#include "model/HalvernsModel.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "vo/halverns/HalvernSettingDict.h"

#include <QLocale>
#include <QStringList>
#include <cmath>

QString RecordText::field(const Record& record, const QString& name) {
    const QVariant value = record.value(name);
    if (!value.isValid() || value.isNull())
        return QString();
    return value.toString();
}

QString RecordText::shown(const Record& record, const QString& name) {
    return DisplayText::of(record.value(name), DisplayText::Breaks::Blanks);
}

QString RecordText::ownerAndPatient(const Record& pet) {
    QStringList parts{shown(pet, QStringLiteral("OwnerName")), shown(pet, QStringLiteral("Name"))};
    // An empty QString equals a null one, so this drops blank parts before the join; with no owner
    // name, "Rex" stands alone without a dash.
    parts.removeAll(QString());
    return parts.join(QStringLiteral(" - "));
}

QString RecordText::clientName(const Record& client) {
    const QString title = field(client, QStringLiteral("ClientTitle"));
    // The placeholders are filled by position: first name, last name, then title, which is shown
    // in front. The multi-argument arg() replaces all of them in one pass, so a "%1" inside a name
    // is left as text.
    return QStringLiteral("%3 %1 %2")
        .arg(field(client, QStringLiteral("ClientFirst")),
             field(client, QStringLiteral("ClientLast")),
             Utility::isNullOrEmpty(title) ? QString() : title)
        .trimmed();
}

QString RecordText::cityLine(const Record& client) {
    return QStringLiteral("%1 %2 %3")
        .arg(field(client, QStringLiteral("ClientCity")),
             field(client, QStringLiteral("ClientState")),
             field(client, QStringLiteral("ClientZip")))
        .trimmed();
}

QString RecordText::shortenAge(const QString& age) {
    // The plural has to go before the singular: replacing "year" first would turn "2 years" into
    // "2 ys". In this order "2 years 3 months" becomes "2 y 3 m".
    QString text = Utility::replaceFirst(age, QStringLiteral("years"), QStringLiteral("y"));
    text = Utility::replaceFirst(text, QStringLiteral("months"), QStringLiteral("m"));
    // A single year is shortened too: dropping the word left "1" with no unit.
    return Utility::replaceFirst(text, QStringLiteral("year"), QStringLiteral("y"));
}

QString RecordText::weightUnit() {
    HalvernsModel* halvern = ModelLocator::getInstance()->HALVERN();
    HalvernSettingDict* dict = halvern ? halvern->halvernsDict() : nullptr;
    if (!dict)
        return QString();
    const QVariant unit = dict->getValue(HalvernSettingDict::HOSPITAL_WEIGHT_FORMAT);
    return unit.isValid() && !unit.isNull() ? unit.toString() : QString();
}

QString RecordText::formatNumber(double value) {
    // The C locale fixes the decimal separator as '.', which the trimming below looks for. 12.50
    // becomes "12.5"; 100.00 loses its zeros only up to the point, then the point itself, leaving
    // "100".
    QString text = QLocale::c().toString(value, 'f', 2);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

QString RecordText::weightText(const QVariant& pounds) {
    bool ok = false;
    const double weight = pounds.toDouble(&ok);
    if (!pounds.isValid() || pounds.isNull() || !ok)
        return QString();
    const QString unit = weightUnit();
    const double converted = Utility::convertWight(weight, QStringLiteral("lbs"), unit);
    // NaN from the conversion means no usable result, so the recorded number is shown with its own
    // unit instead.
    if (std::isnan(converted))
        return formatNumber(weight) + QStringLiteral(" lbs");
    return formatNumber(converted) + QLatin1Char(' ') + unit;
}

QString RecordText::onCHangeDate(const QString& serverDate) {
    // Only text is rearranged, with no date parsing and so no time-zone shift:
    // "2024-03-05T10:30:00" gives "03/05/2024". Fewer than three dash-separated parts returns the
    // input unchanged.
    const QStringList parts = serverDate.section(QLatin1Char('T'), 0, 0).split(QLatin1Char('-'));
    if (parts.size() < 3)
        return serverDate;
    return parts.at(1) + QLatin1Char('/') + parts.at(2) + QLatin1Char('/') + parts.at(0);
}

QDateTime RecordText::moment(const QVariant& date) {
    if (date.typeId() == QMetaType::QDateTime)
        return date.toDateTime();
    const QString text = date.toString().trimmed();
    if (text.contains(QLatin1Char('/')))
        return Utility::stringToDateTime(text);
    // Nineteen characters cover date and time to the second, so fractions and a zone suffix are
    // cut off: "2024-03-05T10:30:00.000Z" is read as 10:30 local time.
    const QString iso = text.left(19).replace(QLatin1Char('T'), QLatin1Char(' '));
    // The longest format goes first. Each one is tried on a prefix of its own length, so the
    // date-only format would also match a full text and lose its time.
    for (const QString& format :
         {QStringLiteral("yyyy-MM-dd hh:mm:ss"), QStringLiteral("yyyy-MM-dd hh:mm"),
          QStringLiteral("yyyy-MM-dd")}) {
        const QDateTime parsed = QDateTime::fromString(iso.left(format.size()), format);
        if (parsed.isValid())
            return parsed;
    }
    return {};
}

QString RecordText::dateText(const QVariant& date) {
    // A real date value is converted to local time here because moment() returns it as it is; a
    // text keeps the day it was written with.
    if (date.typeId() == QMetaType::QDateTime)
        return date.toDateTime().toLocalTime().toString(QStringLiteral("MM/dd/yyyy"));
    const QString text = date.toString();
    const QDateTime parsed = moment(date);
    return parsed.isValid() ? parsed.toString(QStringLiteral("MM/dd/yyyy")) : text;
}
