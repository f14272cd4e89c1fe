/*
 * Formats dates and times in fixed patterns; the server-value methods share one path that parses
 * first, then calls the matching formatter or falls back to the value's own text.
 */
#include "helper/ShownDate.h"
#include "helper/DateUtils.h"
#include "helper/DisplayText.h"

#include <QLocale>

namespace {

const QLocale& english() {
    // Fixed so that "AP" and "ddd" give English text whatever the device's language.
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

QString shownAs(const QVariant& serverDate, QString (*show)(const QDateTime&)) {
    const QDateTime moment = DateUtils::toDate(serverDate);
    return moment.isValid() ? show(moment)
                            : DisplayText::of(serverDate, DisplayText::Breaks::Blanks);
}

} // namespace

QString ShownDate::day(const QDate& date) {
    return date.isValid() ? english().toString(date, QStringLiteral("MM/dd/yyyy")) : QString();
}

QString ShownDate::time(const QTime& time) {
    // With AP in the pattern, h counts to 12: 15:30 gives "3:30 PM" and 00:05 gives "12:05 AM".
    return time.isValid() ? english().toString(time, QStringLiteral("h:mm AP")) : QString();
}

QString ShownDate::dayAndTime(const QDateTime& moment) {
    // Without this test a null moment would give a lone blank.
    return moment.isValid() ? day(moment) + QLatin1Char(' ') + time(moment) : QString();
}

QString ShownDate::weekdayAndDay(const QDate& date) {
    return date.isValid()
               ? english().toString(date, QStringLiteral("ddd")) + QLatin1Char(' ') + day(date)
               : QString();
}

QString ShownDate::dayOf(const QVariant& serverDate) {
    // Capturing nothing, the lambda converts to the plain function pointer.
    return shownAs(serverDate, [](const QDateTime& moment) { return day(moment); });
}

QString ShownDate::timeOf(const QVariant& serverDate) {
    return shownAs(serverDate, [](const QDateTime& moment) { return time(moment); });
}

QString ShownDate::dayAndTimeOf(const QVariant& serverDate) {
    return shownAs(serverDate, [](const QDateTime& moment) { return dayAndTime(moment); });
}
