/*
 * Turns the recurrence choices of a task into rule text and reads such text back into them. rule()
 * writes the parts in a fixed order and picks the day part from the frequency, so choices that
 * belong to another frequency stay out of the text. read() goes the other way through the parsed
 * dictionary and overwrites only what the text names, so it can run on an object that already
 * holds defaults. Frequencies and weekdays are translated by their position in the lists below.
 */
#include "view/task/TaskRecurrence.h"

#include "helper/DateUtils.h"
#include "helper/ScheduleFilterHelper.h"

#include <QLocale>
#include <QVariantMap>

namespace {
const QStringList& frequencyWords() {
    static const QStringList words{ScheduleFilterHelper::FREQ_DAILY,
                                   ScheduleFilterHelper::FREQ_WEEKLY,
                                   ScheduleFilterHelper::FREQ_MONTHLY};
    return words;
}

// Runs in step with dayCodes(): the same index must mean the same day in both, Sunday at 0,
// because read() turns a name into a code by its position.
const QStringList& dayNames() {
    static const QStringList names{DateUtils::SUNDAY,    DateUtils::MONDAY,   DateUtils::TUESDAY,
                                   DateUtils::WEDNESDAY, DateUtils::THURSDAY, DateUtils::FRIDAY,
                                   DateUtils::SATURDAY};
    return names;
}

QString part(const QString& key, const QString& value) {
    return key + QLatin1Char('=') + value + QLatin1Char(';');
}
} // namespace

const QStringList& TaskRecurrence::dayCodes() {
    static const QStringList codes{
        ScheduleFilterHelper::D_SUNDAY,   ScheduleFilterHelper::D_MONDAY,
        ScheduleFilterHelper::D_TUESDAY,  ScheduleFilterHelper::D_WEDNESDAY,
        ScheduleFilterHelper::D_THURSDAY, ScheduleFilterHelper::D_FRIDAY,
        ScheduleFilterHelper::D_SATURDAY};
    return codes;
}

QString TaskRecurrence::untilText(const QDate& date) {
    // The fixed English locale keeps the stored text the same whatever language the application
    // runs in: 5 March 2024 gives "03/05/2024".
    return QLocale(QLocale::English).toString(date, QStringLiteral("MM/dd/yyyy"));
}

QString TaskRecurrence::rule() const {
    QString text = part(ScheduleFilterHelper::FREQ, frequencyWords().value(frequency));
    if (interval > 0)
        text += part(ScheduleFilterHelper::INTERVAL, QString::number(interval));
    if (frequency == Weekly) {
        QStringList ticked;
        // Walking the week instead of the ticked list gives the days in the week's order: weekdays
        // holding FR then MO come out as "MO,FR".
        for (const QString& code : dayCodes())
            if (weekdays.contains(code))
                ticked << code;
        text += part(ScheduleFilterHelper::BYDAY, ticked.join(QLatin1Char(',')));
    }
    if (frequency == Monthly) {
        if (repeatBy == DayOfMonth) {
            text += part(ScheduleFilterHelper::BYMONTHDAY, QString::number(startsOn.day()));
        } else {
            // Qt counts Monday as 1 and Sunday as 7; the remainder moves Sunday to 0, where
            // dayNames() has it, and leaves the other days as they are.
            const QString weekday = dayNames().value(startsOn.dayOfWeek() % 7);
            text += part(ScheduleFilterHelper::BYWEEKNO,
                         QString::number(DateUtils::dayOfWeekAsNumber(weekday)));
        }
    }
    if (ends == AfterCount)
        text += part(ScheduleFilterHelper::COUNT, count);
    else if (ends == OnDate)
        text += part(ScheduleFilterHelper::UNTIL, untilText(until));
    return text;
}

void TaskRecurrence::read(const QString& rule) {
    const QVariantMap parts = ScheduleFilterHelper::getRuleDictionary(rule);
    // A missing or unknown word gives -1, and the frequency then stays as it was.
    const int word =
        int(frequencyWords().indexOf(parts.value(ScheduleFilterHelper::FREQ).toString()));
    if (word >= 0)
        frequency = word;
    if (parts.contains(ScheduleFilterHelper::BYDAY)) {
        const QStringList names = parts.value(ScheduleFilterHelper::BYDAY).toStringList();
        weekdays.clear();
        for (int day = 0; day < 7; ++day)
            if (names.contains(dayNames()[day], Qt::CaseInsensitive))
                weekdays << dayCodes()[day];
    } else if (frequency == Weekly) {
        weekdays.clear(); // a weekly rule without days occurs on none
    }
    if (parts.contains(ScheduleFilterHelper::INTERVAL)) {
        bool isNumber = false;
        // Text that is not a number falls back to 1, while a number outside 1 to 31 is ignored:
        // "x" sets 1, "40" keeps the interval held before.
        const int value = parts.value(ScheduleFilterHelper::INTERVAL).toString().toInt(&isNumber);
        if (!isNumber)
            interval = 1;
        else if (value >= 1 && value <= 31)
            interval = value;
    }
    if (parts.contains(ScheduleFilterHelper::BYWEEKNO))
        repeatBy = DayOfWeek;
    else if (parts.contains(ScheduleFilterHelper::BYMONTHDAY))
        repeatBy = DayOfMonth;
    if (parts.contains(ScheduleFilterHelper::COUNT)) {
        ends = AfterCount;
        count = parts.value(ScheduleFilterHelper::COUNT).toString();
    } else if (parts.contains(ScheduleFilterHelper::UNTIL)) {
        ends = OnDate;
        // A date that cannot be read still selects the OnDate ending but keeps the earlier until
        // date.
        const QDateTime date = DateUtils::toDate(parts.value(ScheduleFilterHelper::UNTIL));
        if (date.isValid())
            until = date.date();
    }
}
