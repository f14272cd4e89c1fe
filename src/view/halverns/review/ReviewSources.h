#pragma once

#include <QColor>
#include <QString>
#include <QVariant>
#include <QVariantHash>
#include <QVariantList>

// The review sources of a hospital and what is joined onto them: the summaries, the
// synchronisation log and the logo file's entry (picture and colour), each looked up by the
// source's `CodeName`. A table maps a code to its record; a later duplicate wins.
class ReviewSources {
public:
    ReviewSources() = delete;

    // The fields a screen joins onto each source.
    enum Field {
        Dict = 1,        // `dict`: the summary
        LogHospital = 2, // `logHospital`: the sync-log record
        Logo = 4,        // `logo`: the logo file's entry
        Totals = 8,      // `Total` and `AverageReview` of the summary, 0 without one
        Picture = 16,    // `Image` and `url` of a listed source
    };

    // The logo file's text: `code` of each `review` child of the root -> its attributes
    // (a record). Malformed XML gives an empty table.
    static QVariant logoConverter(const QVariant& text);
    // The summaries by `SourceEngine`.
    static QVariant reviewConverter(const QVariant& result);
    // The sync-log records by `CodeName`.
    static QVariant reviewLogHospital(const QVariant& result);

    // The `Result` rows of an answer; none when it holds no list.
    static QVariantList resultRows(const QVariant& answer);

    // The gateway address with its first "gateway.aspx" replaced.
    static QString besideGateway(const QString& gatewayUrl, const QString& path);
    static QString logoFileAddress(const QString& gatewayUrl) {
        return besideGateway(gatewayUrl, QStringLiteral("logosyncreviews.xml"));
    }

    // A logo entry's `color`: "#RRGGBB" read as 0xRRGGBB, other text as a decimal number; an
    // absent entry or attribute, or a text that is no number, gives 0 (black).
    static QColor colorOf(const QVariant& logo);
    // The colour of a joined source row, by its `logo`.
    static QColor sourceColor(const QVariant& row) { return colorOf(field(row, "logo")); }

    // Joins every source, in the order given, with the chosen fields.
    static QVariantList join(const QVariantList& sources, const QVariantHash& summaries,
                             const QVariantHash& logs, const QVariantHash& logos, int fields,
                             const QString& gatewayUrl);

    // Rows ordered by `CodeName` as text (a stable sort).
    static QVariantList byCodeName(QVariantList rows);

    // A sync-log record as "Synchronized 12/27/2026 23:00 (Done)"; empty for no record.
    static QString lastSyncText(const QVariant& log);

    static QVariant field(const QVariant& row, const char* name);

    // The review site's name as the user reads it: its display name, else its code.
    static QString siteName(const QVariant& source);
};
