/*
 * Reads the server's answers and the logo file and combines them into the rows the review screens
 * show. The converters turn an answer into a table keyed by site code; join looks up each source's
 * CodeName in those tables and adds the fields its flags select. The other functions pick out,
 * order or format values of such rows. Nothing is kept between calls, but join needs tables that
 * were already converted.
 */
#include "view/halverns/review/ReviewSources.h"

#include "helper/DateUtils.h"
#include "helper/DisplayText.h"
#include "helper/ShownDate.h"
#include "helper/converter/ConverterRows.h"
#include "platform/amf/Record.h"
#include "platform/soap/XmlReading.h"

#include <QCoreApplication>

#include <QXmlStreamReader>

#include <algorithm>

namespace {
// A later row with the same key replaces the earlier one, and rows with an empty key share a
// single entry.
QVariantHash tableBy(const QVariant& result, const QString& key) {
    QVariantHash table;
    for (const QVariant& row : ReviewSources::resultRows(result))
        table.insert(Record::from(row).value(key).toString(), row);
    return table;
}
} // namespace

QVariant ReviewSources::field(const QVariant& row, const char* name) {
    return Record::from(row).value(QString::fromLatin1(name));
}

// The code name stands in when the display name is empty after its text has been prepared for
// display.
QString ReviewSources::siteName(const QVariant& source) {
    const QString name = DisplayText::of(field(source, "DisplayName"), DisplayText::Breaks::Blanks);
    return name.isEmpty() ? DisplayText::of(field(source, "CodeName"), DisplayText::Breaks::Blanks)
                          : name;
}

QVariantList ReviewSources::resultRows(const QVariant& answer) {
    const QVariant rows = Record::from(answer).value(QStringLiteral("Result"));
    // Only a real QVariantList counts; toList alone would also convert other types, such as a
    // QStringList. A missing Result gives no rows.
    return rows.metaType().id() == QMetaType::QVariantList ? rows.toList() : QVariantList{};
}

QVariant ReviewSources::logoConverter(const QVariant& text) {
    QVariantHash table;
    QXmlStreamReader xml(text.toString());
    // The same rule set as every other reader of server XML: no document type declaration.
    if (!XmlReading::toRootElement(xml))
        return QVariantHash{};
    // The root element is already open here, so its direct children are at depth 2.
    int depth = 1;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            // Only direct children of the root are entries; a review element nested inside another
            // is at depth 3 and is skipped.
            if (depth == 2 && xml.name() == QLatin1String("review")) {
                Record entry;
                for (const QXmlStreamAttribute& attribute : xml.attributes())
                    entry.set(attribute.name().toString(), attribute.value().toString());
                // The code attribute must match a source's CodeName for the join to find the
                // entry; a repeated code replaces the earlier entry.
                table.insert(entry.value(QStringLiteral("code")).toString(),
                             QVariant::fromValue(entry));
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    // A file that is not well-formed costs its logos and colours, nothing else.
    if (xml.hasError())
        return QVariantHash{};
    return table;
}

// Summaries carry the site's code as SourceEngine, while sources and sync records carry it as
// CodeName; join relies on both holding the same codes.
QVariant ReviewSources::reviewConverter(const QVariant& result) {
    return tableBy(result, QStringLiteral("SourceEngine"));
}

QVariant ReviewSources::reviewLogHospital(const QVariant& result) {
    return tableBy(result, QStringLiteral("CodeName"));
}

// Puts the path in place of the gateway's file name: "app/gateway.aspx" with "img/a.png" gives
// "app/img/a.png". An address without that name, matched case-sensitively, comes back unchanged,
// and anything after the name is kept.
QString ReviewSources::besideGateway(const QString& gatewayUrl, const QString& path) {
    QString address = gatewayUrl;
    const qsizetype at = address.indexOf(QLatin1String("gateway.aspx"));
    if (at >= 0)
        address.replace(at, qsizetype(strlen("gateway.aspx")), path);
    return address;
}

// Takes hexadecimal after "#" or "0x", and decimal otherwise: "#FF8000" becomes "0xFF8000" and
// gives red 255, green 128, blue 0, while "255" gives pure blue. The mask drops anything above 24
// bits, and text that is not a number gives black.
QColor ReviewSources::colorOf(const QVariant& logo) {
    QString text = Record::from(logo).value(QStringLiteral("color")).toString().trimmed();
    text.replace(QLatin1Char('#'), QLatin1String("0x"));
    bool ok = false;
    const uint value = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)
                           ? text.mid(2).toUInt(&ok, 16)
                           : text.toUInt(&ok, 10);
    return QColor::fromRgb(ok ? (value & 0xFFFFFF) : 0);
}

// Gives one row per source, in the order of the sources. Summaries, logs or logos whose code
// matches no source are ignored, and a source missing from a table gets an invalid value for that
// field.
QVariantList ReviewSources::join(const QVariantList& sources, const QVariantHash& summaries,
                                 const QVariantHash& logs, const QVariantHash& logos, int fields,
                                 const QString& gatewayUrl) {
    QVariantList rows;
    for (const QVariant& source : sources) {
        Record row = Record::from(source);
        const QString code = row.value(QStringLiteral("CodeName")).toString();
        const QVariant dict = summaries.value(code);
        const QVariant logo = logos.value(code);
        if (fields & Dict)
            row.set(QStringLiteral("dict"), dict);
        if (fields & LogHospital)
            row.set(QStringLiteral("logHospital"), logs.value(code));
        if (fields & Logo)
            row.set(QStringLiteral("logo"), logo);
        if (fields & Totals) {
            const Record summary = Record::from(dict);
            // A site without a summary shows 0 for both figures instead of an empty value.
            row.set(QStringLiteral("Total"), summary.value(QStringLiteral("TotalReview"), 0));
            row.set(QStringLiteral("AverageReview"),
                    summary.value(QStringLiteral("AverageReview"), 0));
        }
        // Without a logo entry, Image and url are left alone and not set to empty values.
        if ((fields & Picture) && logo.isValid()) {
            const QString image = Record::from(logo).value(QStringLiteral("image")).toString();
            row.set(QStringLiteral("Image"), image);
            row.set(QStringLiteral("url"), besideGateway(gatewayUrl, image));
        }
        rows << QVariant::fromValue(row);
    }
    return rows;
}

// The list is taken by value, so the caller's own order is not changed.
QVariantList ReviewSources::byCodeName(QVariantList rows) {
    ConverterRows::stableSortByKey(
        rows, [](const QVariant& row) { return field(row, "CodeName").toString(); });
    return rows;
}

QString ReviewSources::lastSyncText(const QVariant& log) {
    const Record row = Record::from(log);
    const QVariant value = row.value(QStringLiteral("LastSynch"));
    const QString status = row.value(QStringLiteral("Status")).toString();
    // No text without a record, or when it holds neither a time nor a status; either one alone is
    // enough.
    if (row.isEmpty() || (value.toString().isEmpty() && status.isEmpty()))
        return {};
    const QDateTime at = DateUtils::toDate(value);
    // A time that cannot be read as a date is shown as the server sent it. With no time but the
    // status "OK", the text is "Synchronized at no known time (OK)".
    const QString when = at.isValid() ? ShownDate::dayAndTime(at) : value.toString();
    QString text =
        QCoreApplication::translate("ReviewSources", "Synchronized %1")
            .arg(when.isEmpty() ? QCoreApplication::translate("ReviewSources", "at no known time")
                                : when);
    if (!status.isEmpty())
        text += QStringLiteral(" (%1)").arg(status);
    return text;
}
