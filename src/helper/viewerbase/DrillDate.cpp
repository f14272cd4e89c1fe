/*
 * Moves between the text on a report's points and the date parts that a request needs. Each reader
 * parses into locals and writes its fields only after every check has passed, so a refused label
 * leaves the date whole. A reader sets only the parts its label names; request() then sends all
 * four parts together. The row builders supply the pickers with matching years and months.
 */
#include "helper/viewerbase/DrillDate.h"

#include "helper/Utility.h"
#include "platform/amf/Record.h"
#include "vo/halverns/ReportDateParamVo.h"

#include <QLocale>

DrillDate DrillDate::of(const QDate& date) {
    DrillDate at;
    // An invalid date gives the defaults: day 1, week 0, January 2001.
    if (!date.isValid())
        return at;
    at.day = date.day();
    at.week = Utility::calculateWeekNumber(date.startOfDay());
    at.monthIndex = date.month() - 1;
    at.year = date.year();
    return at;
}

bool DrillDate::takeMonthLabel(const QString& label) {
    const QString text = label.trimmed();
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (blank <= 0)
        return false;
    bool ok = false;
    // For "Jan 2015" the blank is at 3, the year reads as 2015 and the name as "Jan", which gives
    // month index 0.
    const int newYear = text.mid(blank + 1).trimmed().toInt(&ok);
    if (!ok)
        return false;
    // A name of no month says nothing: it must not drill into January.
    const QString name = text.left(blank);
    const int index = Utility::getShortMonthIndex(name);
    // The index is turned back into a name and compared, since the lookup alone does not prove
    // that the name was a month. A non-zero compare means they differ, so "Foo 2015" is refused
    // whatever index came back.
    if (name.compare(QLocale::c().monthName(index + 1, QLocale::ShortFormat), Qt::CaseInsensitive))
        return false;
    monthIndex = index;
    year = newYear;
    return true;
}

bool DrillDate::takeWeekLabel(const QString& label) {
    const qsizetype hyphen = label.indexOf(QLatin1Char('-'));
    if (hyphen < 0)
        return false;
    bool ok = false;
    // In "Week-3" the hyphen is at 4 and the rest reads as 3.
    const int number = label.mid(hyphen + 1).trimmed().toInt(&ok);
    if (!ok)
        return false;
    week = number;
    return true;
}

bool DrillDate::takeDayLabel(const QString& label) {
    const QString text = label.trimmed();
    // Three forms are tried in turn: the one Utility reads, an ISO date in the first ten
    // characters (a time after it is ignored), then "Mar 15, 2024". The week keeps its value.
    QDate date = Utility::stringToDateTime(text).date();
    if (!date.isValid())
        date = QDate::fromString(text.left(10), Qt::ISODate);
    if (!date.isValid())
        date = QLocale::c().toDate(text, QStringLiteral("MMM d, yyyy"));
    if (!date.isValid())
        return false;
    day = date.day();
    monthIndex = date.month() - 1;
    year = date.year();
    return true;
}

bool DrillDate::takeYearLabel(const QString& label) {
    bool ok = false;
    const int newYear = label.trimmed().toInt(&ok);
    if (!ok)
        return false;
    year = newYear;
    return true;
}

ReportDateParamVo DrillDate::request(const QString& option) const {
    ReportDateParamVo record;
    record.Option = option;
    record.Level = 0;
    record.ExactDayValue = day;
    record.ExactWeekValue = week;
    // The index counts from 0, so January is sent as 1.
    record.ExactMonthValue = monthIndex + 1;
    record.ExactYearValue = year;
    return record;
}

QVariantList DrillDate::yearRows(int newest, int oldest) {
    QVariantList rows;
    for (int year = newest; year >= oldest; --year) {
        Record row;
        row.set(QStringLiteral("Label"), year);
        rows << QVariant::fromValue(row);
    }
    return rows;
}

QVariantList DrillDate::monthRows(const QString& idField, const QString& labelField) {
    QVariantList rows;
    // The C locale keeps the names English whatever the system language is; its monthName() counts
    // from 1.
    const QLocale english = QLocale::c();
    for (int month = 0; month < 12; ++month) {
        Record row;
        row.set(idField, month);
        row.set(labelField, english.monthName(month + 1, QLocale::LongFormat));
        rows << QVariant::fromValue(row);
    }
    return rows;
}

int DrillDate::yearIndex(const QVariantList& rows, int year) {
    for (int i = 0; i < rows.size(); ++i)
        if (Record::from(rows[i]).value(QStringLiteral("Label")).toInt() == year)
            return i;
    // Also the answer for an empty list, so 0 does not prove that the year was found.
    return 0;
}
