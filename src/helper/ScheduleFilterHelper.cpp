/*
 * Decides which task rows of a collection show on the current date, and prepares the fields they
 * are displayed and sorted by. setDataProvider installs a filter that calls isShownOn for a row,
 * which hands it to seriesShows or singleRowShows. Both answer yes or no and also write the day's
 * start, end and sort values into the row's record, so filtering changes the rows. setCurrentDate
 * runs the filter again for the new day.
 */
#include "helper/ScheduleFilterHelper.h"

#include "helper/DateUtils.h"
#include "platform/amf/Record.h"
#include "toolkit/ArrayCollection.h"

#include <QLocale>

#include <cmath>

namespace {

const QLocale& usEnglish() {
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

// A whole number from a rule value: the fraction is cut, text that is no number counts 0.
qint64 wholeNumber(const QVariant& value) {
    bool ok = false;
    const double number = value.toString().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return 0;
    return qint64(std::trunc(number));
}

// Loose equality of ids: a text holding the same number matches the number.
bool sameId(const QVariant& a, const QVariant& b) {
    // A missing id equals nothing, not even another missing id, so ordinary rows are not taken for
    // exceptions of a series without an id.
    if (!a.isValid() || a.isNull() || !b.isValid() || b.isNull())
        return false;
    bool okA = false, okB = false;
    const double x = a.toString().trimmed().toDouble(&okA);
    const double y = b.toString().trimmed().toDouble(&okB);
    // Numbers are compared by value, so "12" matches 12.0; if either side is not a number, the
    // texts must be identical.
    if (okA && okB)
        return x == y;
    return a.toString() == b.toString();
}

bool hasText(const QVariantMap& rule, const QString& key) {
    return rule.contains(key) && !rule.value(key).toString().isEmpty();
}

} // namespace

ScheduleFilterHelper::ScheduleFilterHelper(QObject* parent)
    : QObject(parent) {}

// Splits a recurrence rule into its parts at semicolons and each part at the equals sign. The
// BYDAY value becomes a list of day names and other values stay text. A repeated key keeps its
// last value.
QVariantMap ScheduleFilterHelper::getRuleDictionary(const QString& rule) {
    QVariantMap dictionary;
    for (const QString& part : rule.split(QLatin1Char(';'))) {
        // Skips the empty piece after a closing semicolon, along with other parts too short to
        // use.
        if (part.size() <= 3)
            continue;
        const QStringList pieces = part.split(QLatin1Char('='));
        const QString key = pieces.at(0);
        // value(1) gives an empty string for a part without an equals sign, where at(1) would be
        // out of range.
        const QString value = pieces.value(1);
        if (key == BYDAY)
            dictionary.insert(key, createDayList(value));
        else
            dictionary.insert(key, value);
    }
    return dictionary;
}

QStringList ScheduleFilterHelper::createDayList(const QString& text) {
    static const QHash<QString, QString> names = {
        {D_SUNDAY, DateUtils::SUNDAY},     {D_MONDAY, DateUtils::MONDAY},
        {D_TUESDAY, DateUtils::TUESDAY},   {D_WEDNESDAY, DateUtils::WEDNESDAY},
        {D_THURSDAY, DateUtils::THURSDAY}, {D_FRIDAY, DateUtils::FRIDAY},
        {D_SATURDAY, DateUtils::SATURDAY}};
    QStringList days;
    for (const QString& token : text.split(QLatin1Char(','))) {
        // A code not in the table yields an empty name and is left out, so an empty or unreadable
        // list gives no days at all.
        const QString name = names.value(token.trimmed());
        if (!name.isEmpty())
            days.append(name);
    }
    return days;
}

QDateTime ScheduleFilterHelper::getDateOnly(const QVariant& value) {
    return DateUtils::startOfDay(DateUtils::toDate(value));
}

QString ScheduleFilterHelper::getTimeString(const QVariant& value) {
    const QDateTime date = DateUtils::toDate(value);
    if (!date.isValid())
        return {};
    // The locale is fixed so the text does not vary with the device: these strings are compared
    // with each other and read back as dates. Five past two in the afternoon gives "2:05 PM".
    return usEnglish().toString(date.time(), QStringLiteral("h:mm AP"));
}

QString ScheduleFilterHelper::getShortDateString(const QDateTime& date) {
    if (!date.isValid())
        return {};
    return usEnglish().toString(date.date(), QStringLiteral("M/d/yy"));
}

void ScheduleFilterHelper::setDataProvider(toolkit::ArrayCollection* collection) {
    if (collection == m_dataProvider)
        return;
    m_dataProvider = collection;
    if (collection) {
        // The collection may outlive this helper: a gone helper lets every row through.
        const QPointer<ScheduleFilterHelper> self(this);
        const QPointer<toolkit::ArrayCollection> list(collection);
        collection->disableAutoUpdate();
        collection->setFilterFunction([self, list](const QVariant& row) {
            if (!self || !list)
                return true;
            // The source rows are passed along because a series row must be checked against its
            // exceptions, which are rows of the same collection.
            return self->isShownOn(row, list->sourceRows());
        });
        collection->setSortFunction(toolkit::ArrayCollection::byField(sortDate));
        collection->enableAutoUpdate();
    }
    emit dataProviderChange();
}

// Refreshes the collection before signalling, so listeners find the rows already filtered for the
// new date. Without a collection the date is simply kept for the one set later.
void ScheduleFilterHelper::setCurrentDate(const QDateTime& date) {
    if (date == m_currentDate)
        return;
    m_currentDate = date;
    if (m_dataProvider)
        m_dataProvider->refresh();
    emit currentDateChange();
}

bool ScheduleFilterHelper::isShownOn(const QVariant& row, const QVariantList& allRows) const {
    // The extra filter runs first, and a row it rejects keeps the display fields of an earlier
    // pass.
    if (additionalFilter && !additionalFilter(row))
        return false;
    if (!Record::isRecord(row))
        return false;
    const QDateTime day = DateUtils::startOfDay(m_currentDate);
    if (Record::from(row).value(isRecurringName).toBool())
        return seriesShows(row, day, allRows);
    return singleRowShows(row, day);
}

// A row that does not recur shows on each day from its start to its end, both included. The fields
// are written before the test, so they are also set on rows that stay hidden. Both dates are cut
// to the day, so the time shown is midnight, "12:00 AM".
bool ScheduleFilterHelper::singleRowShows(const QVariant& row, const QDateTime& day) const {
    Record record = Record::from(row);
    const QDateTime start = getDateOnly(record.value(startDateName));
    const QDateTime end = getDateOnly(record.value(endDateName));
    const QString midnight = getTimeString(start);
    record.set(newStartDateName, getShortDateString(start) + QLatin1Char(' ') + midnight);
    record.set(newEndDateName, getShortDateString(end) + QLatin1Char(' ') + getTimeString(end));
    record.set(sortDate, start);
    return start.isValid() && end.isValid() && start <= day && day <= end;
}

// Looks for another row that stands in for this series on the given day: its recurring id is the
// series' TaskId, it starts on that day, and its start and end times of day equal those of the
// series. A row with different times does not hide the series' own entry.
bool ScheduleFilterHelper::isReplacedByException(const QVariant& row, const QDateTime& day,
                                                 const QVariantList& allRows) const {
    const Record series = Record::from(row);
    const QVariant taskId = series.value(QStringLiteral("TaskId"));
    const QString startTime = getTimeString(series.value(startDateName));
    const QString endTime = getTimeString(series.value(endDateName));
    for (const QVariant& other : allRows) {
        if (!Record::isRecord(other))
            continue;
        const Record exception = Record::from(other);
        // The series is itself among the rows and must not count as its own exception.
        if (exception.isSameObject(series))
            continue;
        if (!sameId(exception.value(recurringIdName), taskId))
            continue;
        if (getDateOnly(exception.value(startDateName)) != day)
            continue;
        if (getTimeString(exception.value(startDateName)) == startTime &&
            getTimeString(exception.value(endDateName)) == endTime)
            return true;
    }
    return false;
}

// Works out whether a series falls on the day: not before its start, not replaced by an exception,
// not past its end date, and matching the frequency, interval and count of its rule.
bool ScheduleFilterHelper::seriesShows(const QVariant& row, const QDateTime& day,
                                       const QVariantList& allRows) const {
    Record record = Record::from(row);
    const QVariantMap rule = getRuleDictionary(record.value(ruleName).toString());
    // A rule without an interval repeats in every period, while an interval that is zero or not a
    // number becomes 0.
    const qint64 interval = rule.contains(INTERVAL) ? wholeNumber(rule.value(INTERVAL)) : 1;
    const qint64 count = wholeNumber(rule.value(COUNT));
    const QDateTime start = getDateOnly(record.value(startDateName));
    if (!start.isValid() || start > day)
        return false;
    if (isReplacedByException(row, day, allRows))
        return false;

    const QString dayText = getShortDateString(day) + QLatin1Char(' ');
    // Joins the shown day with the time of day of the original row, so a series begun on Monday at
    // 9:00 AM reads as Thursday 9:00 AM when Thursday is shown.
    const QString newStart = dayText + getTimeString(record.value(startDateName));
    record.set(newStartDateName, newStart);
    record.set(newEndDateName, dayText + getTimeString(record.value(endDateName)));
    record.set(sortDate, DateUtils::toDate(newStart));

    if (rule.contains(UNTIL)) {
        // The end date itself still belongs to the series; an unreadable one sets no limit.
        const QDateTime until = getDateOnly(rule.value(UNTIL));
        if (until.isValid() && until < day)
            return false;
    }
    // Must come before the remainder operations below, which would divide by zero.
    if (interval == 0)
        return false;

    // COUNT is the number of periods: the day that lies COUNT periods after the start is the
    // first one outside the series.
    const QString frequency = rule.value(FREQ).toString();
    if (frequency == FREQ_MONTHLY) {
        // A series started on the 31st shows only in months that have a 31st.
        if (day.date().day() != start.date().day())
            return false;
        // With an interval of 2 and a count of 3 the limit is six months after the start. An empty
        // count sets no limit, but a count of 0 puts the limit on the start itself and hides the
        // whole series.
        if (hasText(rule, COUNT) &&
            day >= DateUtils::dateAdd(DateUtils::MONTH, interval * count, start))
            return false;
        return DateUtils::dateDiff(DateUtils::MONTH, start, day) % interval == 0;
    }
    if (frequency == FREQ_WEEKLY) {
        const QStringList days = rule.value(BYDAY).toStringList();
        // A weekly rule without a usable day list never shows, not even on the weekday it started.
        if (!days.contains(DateUtils::dayOfWeekAsString(day).toLower()))
            return false;
        // An interval of 2 and a count of 3 give 2 * 3 * 7 = 42 days, the first day outside the
        // series.
        if (hasText(rule, COUNT) &&
            day >= DateUtils::dateAdd(DateUtils::DAY_OF_MONTH, interval * count * 7, start))
            return false;
        return DateUtils::dateDiff(DateUtils::WEEK, start, day) % interval == 0;
    }
    if (frequency == FREQ_DAILY) {
        if (hasText(rule, COUNT) &&
            day >= DateUtils::dateAdd(DateUtils::DAY_OF_MONTH, interval * count, start))
            return false;
        // With an interval of 3 and a count of 4 the limit is day 12, so the series shows 0, 3, 6
        // and 9 days after its start.
        return DateUtils::dateDiff(DateUtils::DAY_OF_MONTH, start, day) % interval == 0;
    }
    // A rule with another frequency, or with none, shows on no day.
    return false;
}
