#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

// Static text, HTML, phone, date and weight helpers shared by every screen.
class Utility {
public:
    Utility() = delete;

    static constexpr quint32 MILLISECONDS_IN_WEEK = 1000u * 60 * 60 * 24 * 7;

    // Phone, blank test, de-duplication.
    static QString setPhoneString(const QVariant& areaCode, const QVariant& number);
    // The text with the first occurrence of `what` replaced, or unchanged without one.
    static QString replaceFirst(QString text, const QString& what, const QString& with);
    static bool isNullOrEmpty(const QString& text);
    static QVariantList removedDuplicatesItemInArray(const QVariantList& rows,
                                                     const QString& field);

    // Asked by the top-level screens with their own title; true when the no-hospital
    // notice is to be pushed.
    static bool isShowNonHospitalmessage(const QString& title);

    // Density scaling and the size tables of the running application's density class.
    static double scaleNumberBaseOnDPI(double baseDpi, double dpi, double value);
    static qint32 getListMenuIconWidthHeight();
    static qint32 getwidthToogleButton();
    static qint32 getheightToogleButton();
    static qint32 getListMenuIconWidthHeight(int densityClass);
    static qint32 getwidthToogleButton(int densityClass);
    static qint32 getheightToogleButton(int densityClass);

    // Dates.
    static qint32 calculateWeekNumber(const QDateTime& date);
    static qint32 getShortMonthIndex(const QString& text);
    static QString dateToString(const QDateTime& date);
    static QString convertMM_DD_YYYY(const QDateTime& date);
    static QDateTime stringToDate(const QString& text);
    static QDateTime stringToDateTime(const QString& text);
    static bool isDate(const QString& text);

    // Weight in one unit ("lbs", "kg", any case) converted to another; NaN for other units.
    static double convertWight(const QVariant& weight, const QString& from, const QString& to);

    // HTML. Where tags or the white space beside them go, the words around them close up
    // (Close) or, for the mail cleaner, stay apart (Keep, see HtmlWordGaps).
    enum class WordGaps { Close, Keep };
    static QString htmlDecode(const QVariant& text);
    static QString convertHTMLTagsToString(const QVariant& text, bool clearTags = true);
    static QString clearHtmlTags(const QString& text);
    static QString stripHtmlTags(const QString& text, const QString& keptTags = QString(),
                                 WordGaps gaps = WordGaps::Close);
    static QString replaceHtmlTags(const QString& text, const QString& keptTags,
                                   const QString& replacement);
    static QString cleanHtmlAtribute(const QString& text, const QStringList& attributes = {
                                                              QStringLiteral("LETTERSPACING"),
                                                              QStringLiteral("KERNING")});
    static QString removeAttributesFromString(const QString& text, const QStringList& attributes);
    static QString removeTagsFromString(const QString& text, const QStringList& tags = {},
                                        WordGaps gaps = WordGaps::Close);
    static QString lowerCaseAllTags(const QString& text);
    static QString wellformatHtmlText(const QString& text);
    static QString htmlEmailFormat(const QString& text);
    static QString betterFormatHTML(const QString& text);
    static QString formatClientMessageText(const QString& text);

    // Decimal references ("&#66;", the ";" optional), the i-th found replacing the first one
    // still in the text: step one of both decoders.
    static QString decodeNumericReferences(const QString& text);

    // The rich-text steps shared with the mail cleaner: first line feed and outer white
    // space, the given attributes, the wrapper tags, white space next to tags, lower case.
    static QString cleanRichText(const QString& text, const QStringList& attributes,
                                 WordGaps gaps = WordGaps::Close);
    // Start tags beginning "<p" become startTag, end tags beginning "</p" endTag.
    static QString rewriteParagraphs(const QString& text, const QString& startTag,
                                     const QString& endTag);

    // De-duplication state, reset by every call.
    static QHash<QString, QVariant> keys;
    static QString fieldCompare;

private:
    static QString removeFirstLineFeedAndTrim(const QString& text);
    static QString removeWhiteSpaceAroundTags(const QString& text, WordGaps gaps);
    static QString replaceFunction(const QString& name);
    static QString removeSimpleAttribute(const QString& text, const QString& name);
    static QString filterTags(const QString& text, const QString& keptTags,
                              const QString& replacement, WordGaps gaps = WordGaps::Close);
};
