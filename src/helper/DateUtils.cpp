/*
 * Reads, formats and computes with date-times, working on local calendar fields. Text enters
 * through toDate, which tries one reader after another until a valid date comes out. Additions
 * split a date into seven fields, change one and rebuild the date through fromFields, which
 * carries what runs over. Formatting walks a mask from left to right, with largestRun choosing how
 * many letters to take and formatRun writing them. The only shared state is constant tables and
 * patterns.
 */
#include "helper/DateUtils.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <array>
#include <cmath>

namespace {

constexpr qint64 kSecond = 1000;
constexpr qint64 kMinute = 60 * kSecond;
constexpr qint64 kHour = 60 * kMinute;
constexpr qint64 kDay = 24 * kHour;
constexpr qint64 kWeek = 7 * kDay;

const std::array<const char*, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};
const std::array<const char*, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                              "Thursday", "Friday", "Saturday"};

// Rounds down where C++ division rounds towards zero: -1 / 60 is 0, but the floor is -1. The
// carries in fromFields and the negative differences in dateDiff rely on this. The divisor must
// not be 0.
qint64 floorDiv(qint64 a, qint64 b) {
    qint64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// For a positive divisor the result lies in 0 to b - 1, also for negative input: -1 over 60 gives
// -1 - (-1 * 60) = 59.
qint64 floorMod(qint64 a, qint64 b) {
    return a - floorDiv(a, b) * b;
}

// Month, day of the month and millisecond part, compared in that order.
int compareAnniversary(const QDateTime& a, const QDateTime& b) {
    const std::array<int, 3> ka = {a.date().month(), a.date().day(), a.time().msec()};
    const std::array<int, 3> kb = {b.date().month(), b.date().day(), b.time().msec()};
    return ka < kb ? -1 : (ka > kb ? 1 : 0);
}

// Counts completed months and expects from to be no later than to. The last month is dropped while
// its day has not been reached: 31 January to 1 March is 2 by month number, but 1 < 31 leaves 1.
qint64 monthsBetween(const QDateTime& from, const QDateTime& to) {
    qint64 months = 12 * qint64(to.date().year() - from.date().year()) +
                    (to.date().month() - from.date().month());
    const int dayTo = to.date().day(), dayFrom = from.date().day();
    if (dayTo < dayFrom || (dayTo == dayFrom && to.time().msec() < from.time().msec()))
        --months;
    return months;
}

QString twoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString zoneDesignation(const QDateTime& date) {
    const int offset = date.offsetFromUtc();
    if (offset == 0)
        return QStringLiteral("GMT 00");
    // The sign is written separately, so both parts come from the absolute offset. 19800 seconds
    // is 330 minutes and gives "GMT 0530"; -18000 gives "GMT -0500".
    const int minutes = std::abs(offset) / 60;
    return QStringLiteral("GMT %1%2%3")
        .arg(offset < 0 ? QStringLiteral("-") : QString())
        .arg(twoDigits(minutes / 60))
        .arg(twoDigits(minutes % 60));
}

// Output of one mask letter repeated `count` times, or a null text when the run has no
// meaning (it is then written as it stands).
QString formatRun(const QDateTime& date, QChar letter, int count) {
    const QDate d = date.date();
    const QTime t = date.time();
    const int hour = t.hour();
    // A single letter writes the bare number, two letters pad it with a zero: 7 or 07.
    auto number = [count](int value) {
        return count >= 2 ? twoDigits(value) : QString::number(value);
    };
    switch (letter.unicode()) {
    case 'Y':
        if (count == 4)
            return QString::number(d.year()).rightJustified(4, QLatin1Char('0'));
        if (count == 2)
            return twoDigits(d.year() % 100);
        return {};
    case 'M':
        if (count == 4)
            return QString::fromLatin1(kMonthNames[d.month() - 1]);
        if (count == 3)
            return QString::fromLatin1(kMonthNames[d.month() - 1]).left(3);
        return number(d.month());
    case 'D':
        return number(d.day());
    case 'E':
        // Qt numbers the days from Monday 1 to Sunday 7; the remainder turns Sunday into 0, where
        // the name table starts.
        if (count == 4)
            return QString::fromLatin1(kDayNames[d.dayOfWeek() % 7]);
        if (count == 3)
            return QString::fromLatin1(kDayNames[d.dayOfWeek() % 7]).left(3);
        return {};
    case 'A':
        return hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
    // Four letters write the hour on different scales: J runs 0 to 23, H 1 to 24, K 0 to 11 and L
    // 1 to 12. Midnight is thus 0, 24, 0 and 12, while 13:00 is 13, 13, 1 and 1.
    case 'J':
        return number(hour);
    case 'H':
        return number(hour == 0 ? 24 : hour);
    case 'K':
        return number(hour % 12);
    case 'L':
        return number(hour % 12 == 0 ? 12 : hour % 12);
    case 'N':
        return number(t.minute());
    case 'S':
        return number(t.second());
    default:
        return {};
    }
}

// Longest run length with a meaning that fits into the letters available, or 0 when there is none.
// The sizes must stay in descending order, because the first one that fits is taken: "YYY" gives
// 2, and the single Y left over gives 0.
int largestRun(QChar letter, int available) {
    static const QHash<QChar, QList<int>> sizes = {
        {QLatin1Char('Y'), {4, 2}}, {QLatin1Char('M'), {4, 3, 2, 1}}, {QLatin1Char('D'), {2, 1}},
        {QLatin1Char('E'), {4, 3}}, {QLatin1Char('A'), {1}},          {QLatin1Char('J'), {2, 1}},
        {QLatin1Char('H'), {2, 1}}, {QLatin1Char('K'), {2, 1}},       {QLatin1Char('L'), {2, 1}},
        {QLatin1Char('N'), {2, 1}}, {QLatin1Char('S'), {2, 1}}};
    for (int size : sizes.value(letter))
        if (size <= available)
            return size;
    return 0;
}

bool maskFits(const QString& mask, const QString& pattern) {
    const QRegularExpression re(pattern, QRegularExpression::CaseInsensitiveOption);
    return re.match(mask).hasMatch();
}

// These patterns decide whether a mask is used at all. Dates and date-times accept any separator
// that is not a letter, digit or underscore, but times accept only colons and white space. Letter
// case is ignored by maskFits, and an empty mask fits too. T is accepted only as part of TZD.
const QString kDateMaskPattern = QStringLiteral("^(?:[YMDE]|[^\\p{L}\\p{N}_])*$");
const QString kTimeMaskPattern = QStringLiteral("^(?:TZD|[AJHKLNS]|:|\\s)*$");
const QString kDateTimeMaskPattern = QStringLiteral("^(?:TZD|[YMDEAJHKLNS]|[^\\p{L}\\p{N}_])*$");

// A wall-clock reading that the clocks skipped (the hour lost in spring) moves on by the
// gap, as the clocks themselves do.
QDateTime localMoment(const QDate& date, const QTime& time) {
    const QDateTime moment(date, time);
    if (moment.isValid())
        return moment;
    // addMSecs counts elapsed time, which is what moves the reading over the gap: with 02:00 to
    // 03:00 skipped, 02:30 is 150 minutes after midnight and comes out as 03:30.
    return date.startOfDay().addMSecs(QTime(0, 0).msecsTo(time));
}

// Strict, unlike fromFields: 31 April or hour 24 gives an invalid date-time instead of being
// carried over. The readers depend on this to reject text that has the right shape but impossible
// numbers.
QDateTime fromParts(int year, int month, int day, int hour, int minute, int second, int msec) {
    const QDate date(year, month, day);
    const QTime time(hour, minute, second, msec);
    if (!date.isValid() || !time.isValid())
        return {};
    return localMoment(date, time);
}

QDateTime readMonthDayYear(const QString& text) {
    static const QRegularExpression re(QStringLiteral(
        "^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{4}|\\d{2})"
        "(?:[ T]+(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2})(?:\\.(\\d{1,3}))?)?\\s*([AaPp][Mm])?)?\\s*$"));
    // The time groups are optional. A group that did not take part is captured as empty and toInt
    // makes it 0, so a bare date becomes midnight.
    const auto m = re.match(text);
    if (!m.hasMatch())
        return {};
    // Two-digit years always land in 2000 to 2099, so 85 is read as 2085.
    int year = m.captured(3).toInt();
    if (m.captured(3).size() == 2)
        year += 2000;
    int hour = m.captured(4).toInt();
    const QString marker = m.captured(8).toUpper();
    if (!marker.isEmpty()) {
        if (hour < 1 || hour > 12)
            return {};
        // The remainder makes 12 count as 0 before the half day is added: 12 AM is 0, 12 PM is 12
        // and 3 PM is 15.
        hour = (hour % 12) + (marker == QLatin1String("PM") ? 12 : 0);
    }
    // The digits are a decimal fraction, so they are padded on the right: ".5" becomes "500", or
    // 500 ms, not 5.
    const int msec = m.captured(7).isEmpty() ? 0 : m.captured(7).leftJustified(3, '0').toInt();
    return fromParts(year, m.captured(1).toInt(), m.captured(2).toInt(), hour,
                     m.captured(5).toInt(), m.captured(6).toInt(), msec);
}

// "2026/12/24" and "2026/12/20 09:15[:00]", as the lab services write their dates.
QDateTime readYearMonthDay(const QString& text) {
    static const QRegularExpression re(QStringLiteral(
        "^\\s*(\\d{4})/(\\d{1,2})/(\\d{1,2})(?:[ T]+(\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?\\s*$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return {};
    return fromParts(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                     m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), 0);
}

QDateTime readCompactIso(const QString& text) {
    static const QRegularExpression re(
        QStringLiteral("^\\s*(\\d{4})(\\d{2})(\\d{2})(?:T(\\d{2})(\\d{2})(\\d{2})(Z)?)?\\s*$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return {};
    QDateTime result =
        fromParts(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                  m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), 0);
    if (result.isValid() && !m.captured(7).isEmpty()) {
        result = QDateTime(result.date(), result.time(), QTimeZone::utc()).toLocalTime();
    }
    return result;
}

} // namespace

// Difference between the two clock readings, not the elapsed time. From midnight to midnight over
// the spring change only 23 hours pass, but the offset grows by one hour, so the result is 24
// hours and dateDiff counts one full day.
qint64 DateUtils::wallClockDiff(const QDateTime& from, const QDateTime& to) {
    return from.msecsTo(to) + qint64(to.offsetFromUtc() - from.offsetFromUtc()) * kSecond;
}

// Units up to the week are divided with rounding down, so 25 hours backwards is -2 days. Months
// and years count completed units towards zero in both directions. An invalid date on either side
// gives 0.
qint64 DateUtils::dateDiff(const QString& unit, const QDateTime& from, const QDateTime& to) {
    if (!from.isValid() || !to.isValid())
        return 0;
    const qint64 diff = wallClockDiff(from, to);
    if (unit == MILLISECONDS)
        return diff;
    if (unit == SECONDS)
        return floorDiv(diff, kSecond);
    if (unit == MINUTES)
        return floorDiv(diff, kMinute);
    if (unit == HOURS)
        return floorDiv(diff, kHour);
    if (unit == DAY_OF_MONTH)
        return floorDiv(diff, kDay);
    if (unit == WEEK)
        return floorDiv(diff, kWeek);
    if (unit == MONTH) {
        const QDateTime f = from.toLocalTime(), t = to.toLocalTime();
        // monthsBetween needs its arguments in time order, so a backward span is swapped and
        // negated: 15 March back to 20 January is one completed month, giving -1.
        return diff < 0 ? -monthsBetween(t, f) : monthsBetween(f, t);
    }
    if (unit == YEAR) {
        const QDateTime f = from.toLocalTime(), t = to.toLocalTime();
        // The plain year difference is pulled one step towards zero while the anniversary is not
        // reached: 10 June 2000 to 9 June 2024 is 24 by year number, but 23 completed.
        qint64 years = t.date().year() - f.date().year();
        if (years > 0 && compareAnniversary(t, f) < 0)
            --years;
        else if (years < 0 && compareAnniversary(t, f) > 0)
            ++years;
        return years;
    }
    // A unit name not compared above, DAY_OF_WEEK among them, gives 0.
    return 0;
}

QDateTime DateUtils::fromFields(qint64 year, qint64 month, qint64 day, qint64 hours, qint64 minutes,
                                qint64 seconds, qint64 milliseconds) {
    // Carries run from the smallest field upwards, and each carry must be added before the next
    // field is split. With seconds at -1, minutes lose 1 and seconds become 59; if minutes were 0,
    // they become 59 in turn and an hour is taken.
    seconds += floorDiv(milliseconds, 1000);
    milliseconds = floorMod(milliseconds, 1000);
    minutes += floorDiv(seconds, 60);
    seconds = floorMod(seconds, 60);
    hours += floorDiv(minutes, 60);
    minutes = floorMod(minutes, 60);
    day += floorDiv(hours, 24);
    hours = floorMod(hours, 24);
    year += floorDiv(month, 12);
    month = floorMod(month, 12);
    // Checked while the year is still 64 bits wide, so the conversion to int below cannot cut it
    // off.
    if (year < -100000 || year > 100000)
        return {};
    // Starts from the first of the month, which exists in every month, and lets addDays carry the
    // day: January with day 32 becomes 1 February. The month is 0 to 11 here and QDate counts from
    // 1.
    const QDate date = QDate(int(year), int(month) + 1, 1).addDays(day - 1);
    if (!date.isValid())
        return {};
    return localMoment(date, QTime(int(hours), int(minutes), int(seconds), int(milliseconds)));
}

QDateTime DateUtils::startOfDay(const QDateTime& date) {
    if (!date.isValid())
        return {};
    return date.toLocalTime().date().startOfDay();
}

// Adds to the calendar field and not to the elapsed time, so a day added keeps the clock reading
// over a clock change. Days that the target month lacks run over: 31 January 2023 plus one month
// is 3 March. An unknown unit returns the date unchanged in local time.
QDateTime DateUtils::dateAdd(const QString& unit, qint64 amount, const QDateTime& date) {
    if (!date.isValid())
        return date;
    const QDateTime local = date.toLocalTime();
    // The order matches the parameters of fromFields, with the month lowered to count from 0.
    qint64 fields[7] = {local.date().year(), local.date().month() - 1, local.date().day(),
                        local.time().hour(), local.time().minute(),    local.time().second(),
                        local.time().msec()};
    if (unit == YEAR)
        fields[0] += amount;
    else if (unit == MONTH)
        fields[1] += amount;
    else if (unit == WEEK)
        fields[2] += 7 * amount;
    else if (unit == DAY_OF_MONTH)
        fields[2] += amount;
    else if (unit == HOURS)
        fields[3] += amount;
    else if (unit == MINUTES)
        fields[4] += amount;
    else if (unit == SECONDS)
        fields[5] += amount;
    else if (unit == MILLISECONDS)
        fields[6] += amount;
    else
        return local;
    return fromFields(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6]);
}

// Sunday is 0 and Saturday 6, the same numbers as in objDaysOfWeek.
int DateUtils::dayOfWeek(const QDateTime& date) {
    return date.toLocalTime().date().dayOfWeek() % 7;
}

int DateUtils::dayOfYear(const QDateTime& date) {
    return date.toLocalTime().date().dayOfYear();
}

// ISO 8601 week number, 1 to 53, with weeks starting on Monday.
int DateUtils::weekOfYear(const QDateTime& date) {
    // Counted on calendar days, so the time of day never moves a date to another week.
    const QDate day = date.toLocalTime().date();
    // 4 January always lies in week one, so that week's Monday is found by stepping back from it:
    // 4 January 2026 is a Sunday, and six days back is 29 December 2025.
    auto weekOneMonday = [](int year) {
        const QDate fourth(year, 1, 4);
        return fourth.addDays(-(fourth.dayOfWeek() - 1));
    };
    QDate monday;
    // Only the last three days of December can belong to week one of the next year. If that week
    // starts after the day, the day's own year applies.
    if (day >= QDate(day.year(), 12, 29)) {
        monday = weekOneMonday(day.year() + 1);
        if (day.daysTo(monday) >= 1)
            monday = weekOneMonday(day.year());
    } else {
        monday = weekOneMonday(day.year());
        // Early January can still belong to the last week of the year before: 1 January 2027 lies
        // before Monday 4 January, so it is counted from 29 December 2025, and 368 / 7 + 1 gives
        // week 53.
        if (day.daysTo(monday) >= 1)
            monday = weekOneMonday(day.year() - 1);
    }
    return int(floorDiv(monday.daysTo(day), 7) + 1);
}

int DateUtils::daysInMonth(const QDateTime& date) {
    return date.toLocalTime().date().daysInMonth();
}

int DateUtils::weeksInMonth(const QDateTime& date) {
    const QDate day = date.toLocalTime().date();
    // Weeks start on Sunday here, and this is the number of days in the month's first, possibly
    // partial, week. August 2026 starts on a Saturday: 1 day, then 30 more make 4 full weeks and a
    // partial one, 6 in all.
    const int first = 7 - QDate(day.year(), day.month(), 1).dayOfWeek() % 7;
    const int rest = day.daysInMonth() - first;
    return rest / 7 + 1 + (rest % 7 != 0 ? 1 : 0);
}

int DateUtils::daysInYear(const QDateTime& date) {
    return date.toLocalTime().date().daysInYear();
}

bool DateUtils::isLeapYear(const QDateTime& date) {
    return daysInYear(date) > 365;
}

QDateTime DateUtils::dayOfWeekIterationOfMonth(int iteration, const QString& weekdayName,
                                               const QDateTime& date) {
    const QDate day = date.toLocalTime().date();
    const QDate first(day.year(), day.month(), 1);
    // Days from the first of the month to the first such weekday. A month starting on Saturday (6)
    // and a search for Monday (1) give -5, then 2, so the 3rd.
    int offset = dayOfWeekAsNumber(weekdayName) - first.dayOfWeek() % 7;
    if (offset < 0)
        offset += 7;
    const QDateTime occurrence = first.addDays(offset).startOfDay();
    const int total = totalDayOfWeekInMonth(weekdayName, date);
    // An iteration beyond the month's count falls back to the last one, so asking for the fifth
    // Monday in a month with four gives the fourth.
    if (total < iteration || iteration == LAST)
        iteration = total;
    return dateAdd(WEEK, iteration - 1, occurrence);
}

int DateUtils::totalDayOfWeekInMonth(const QString& weekdayName, const QDateTime& date) {
    const QDate day = date.toLocalTime().date();
    const QDate first(day.year(), day.month(), 1);
    int offset = dayOfWeekAsNumber(weekdayName) - first.dayOfWeek() % 7;
    if (offset < 0)
        offset += 7;
    const QDate occurrence = first.addDays(offset);
    const QDate last(day.year(), day.month(), day.daysInMonth());
    // Whole weeks left after the first occurrence, plus that occurrence: from Monday the 3rd to
    // the 31st is 28 days, 4 weeks, so 5 Mondays.
    return int(floorDiv(occurrence.daysTo(last), 7) + 1);
}

QString DateUtils::dayOfWeekAsString(const QDateTime& date) {
    return formatMask(date, QStringLiteral("EEEE"));
}

// The keys are lower case and matched exactly, so "Sunday" as written by dayOfWeekAsString gives
// -1 unless it is lowered first.
int DateUtils::dayOfWeekAsNumber(const QString& name) {
    return objDaysOfWeek().value(name, -1);
}

QString DateUtils::monthAsString(const QDateTime& date) {
    return formatMask(date, QStringLiteral("MMMM"));
}

int DateUtils::monthAsNumber(const QString& name) {
    return objMonth().value(name, -1);
}

// Shifts 1 to 7 down to 0 to 6. Anything outside gives 0, which the caller cannot tell from day 1.
int DateUtils::toFlexDayOfWeek(int day) {
    return day >= 1 && day <= 7 ? day - 1 : 0;
}

int DateUtils::toFlexMonth(int month) {
    return month >= 1 && month <= 12 ? month - 1 : 0;
}

const QHash<QString, int>& DateUtils::objDaysOfWeek() {
    static const QHash<QString, int> table = {{SUNDAY, 0},    {MONDAY, 1},   {TUESDAY, 2},
                                              {WEDNESDAY, 3}, {THURSDAY, 4}, {FRIDAY, 5},
                                              {SATURDAY, 6}};
    return table;
}

const QHash<QString, int>& DateUtils::objMonth() {
    static const QHash<QString, int> table = {
        {JANUARY, 0}, {FEBRUARY, 1}, {MARCH, 2},     {APRIL, 3},   {MAY, 4},       {JUNE, 5},
        {JULY, 6},    {AUGUST, 7},   {SEPTEMBER, 8}, {OCTOBER, 9}, {NOVEMBER, 10}, {DECEMBER, 11}};
    return table;
}

// The text must also lie after the start of 1970 in UTC: "05/10/1965" is read by toDate, yet the
// answer is false.
bool DateUtils::isDate(const QString& text) {
    const QDateTime date = toDate(text);
    return date.isValid() && date.toMSecsSinceEpoch() > 0;
}

// One character that does not fit discards the whole mask in favour of the short one; nothing of
// it is kept.
QString DateUtils::dateFormat(const QDateTime& date, const QString& mask) {
    return formatMask(date, maskFits(mask, kDateMaskPattern) ? mask : SHORT_DATE_MASK);
}

QString DateUtils::timeFormat(const QDateTime& date, const QString& mask) {
    return formatMask(date, maskFits(mask, kTimeMaskPattern) ? mask : SHORT_TIME_MASK);
}

QString DateUtils::dateTimeFormat(const QDateTime& date, const QString& mask) {
    return formatMask(date, maskFits(mask, kDateTimeMaskPattern)
                                ? mask
                                : SHORT_DATE_MASK + QLatin1Char(' ') + MEDIUM_TIME_MASK);
}

QString DateUtils::formatMask(const QDateTime& date, const QString& mask) {
    if (!date.isValid())
        return {};
    const QDateTime local = date.toLocalTime();
    // Letters are matched in upper case, but text without a meaning is copied from the original
    // mask and keeps its case.
    const QString upper = mask.toUpper();
    QString out;
    int i = 0;
    while (i < upper.size()) {
        // Tested before single letters, because the D would otherwise be written as the day.
        if (upper.mid(i, 3) == QLatin1String("TZD")) {
            out += zoneDesignation(local);
            i += 3;
            continue;
        }
        const QChar letter = upper[i];
        int run = 1;
        while (i + run < upper.size() && upper[i + run] == letter)
            ++run;
        const int take = largestRun(letter, run);
        if (take == 0) {
            out += mask.mid(i, 1);
            ++i;
            continue;
        }
        out += formatRun(local, letter, take);
        // Moves on by the letters used, not by the whole run, so the rest is read again: "MMMMM"
        // writes the month name and then the month number.
        i += take;
    }
    return out;
}

QDateTime DateUtils::toDate(const QVariant& value) {
    if (value.metaType().id() == QMetaType::QDateTime) {
        const QDateTime date = value.toDateTime();
        return date.isValid() ? date.toLocalTime() : QDateTime();
    }
    if (value.metaType().id() == QMetaType::QDate) {
        const QDate day = value.toDate();
        return day.isValid() ? day.startOfDay() : QDateTime();
    }
    // Other types, numbers included, are not taken as dates.
    if (value.metaType().id() != QMetaType::QString)
        return {};
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return {};
    // The order cannot confuse the two slash forms: this one starts with one or two digits, the
    // next needs four. An impossible date fails its reader and falls through to the later ones.
    QDateTime date = readMonthDayYear(text);
    if (!date.isValid())
        date = readYearMonthDay(text);
    if (!date.isValid())
        date = readCompactIso(text);
    if (!date.isValid())
        date = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!date.isValid())
        date = QDateTime::fromString(text, Qt::RFC2822Date);
    // ISO and RFC 2822 texts may carry their own offset, so the moment is moved to local time
    // before it is returned.
    return date.isValid() ? date.toLocalTime() : QDateTime();
}
