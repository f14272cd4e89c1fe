/*
 * Lets the user set up a repeating task and converts between the widgets and a TaskRecurrence. The
 * frequency bar steers the section: showFrequency() reads it and shows or hides the weekly and
 * monthly rows. recurrence() collects the choices from the widgets and setRecurrence() puts stored
 * ones back, while the start and end times travel separately through setTimes(), startTime() and
 * endTime(). Changes to the start day or start time also move the time pickers. For a new series
 * startAt() fills in the dates and times.
 */
#include "view/task/TaskRecurrenceSection.h"

#include "helper/component/ButtonBar.h"
#include "helper/component/DateSelectComponent.h"
#include "helper/component/FieldCaption.h"
#include "helper/component/MultiSelectComponent.h"
#include "helper/component/TimePicker.h"
#include "helper/component/combobox/MultiSelectComboBox.h"
#include "platform/amf/Record.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {
// Wraps the fields as a Record, the form in which codeOf() reads a list entry again.
QVariant entry(const QVariantMap& fields) {
    return QVariant::fromValue(Record::fromMap(fields));
}

QString codeOf(const QVariant& day) {
    return Record::from(day).value(QStringLiteral("code")).toString();
}

// Takes the date from the first argument and only the clock time from the second: 10 May with 3
// May 14:30 gives 10 May 14:30.
QDateTime onDay(const QDate& day, const QDateTime& time) {
    return QDateTime(day, time.time());
}
} // namespace

// Builds in a fixed order: list contents and first selections, then the layout, then the visible
// rows, and the signal connections last, so the initial selections do not run the handlers.
TaskRecurrenceSection::TaskRecurrenceSection(QWidget* parent)
    : QWidget(parent)
    , m_btFrequency(new ButtonBar({{QStringLiteral("btnDaily"), tr("Daily")},
                                   {QStringLiteral("btnWeekly"), tr("Weekly")},
                                   {QStringLiteral("btnMonthly"), tr("Monthly")}},
                                  this))
    , m_cmbInterval(new MultiSelectComponent(this))
    , m_lblIntervalUnit(new QLabel(this))
    , m_dtStartsOn(new DateSelectComponent(this))
    , m_txStart(new TimePicker(this))
    , m_txEnd(new TimePicker(this))
    , m_cmbWeekdays(new MultiSelectComboBox(this))
    , m_repeatRow(new QWidget(this))
    , m_rbDayOfMonth(new QRadioButton(tr("Day of the month"), m_repeatRow))
    , m_rbDayOfWeek(new QRadioButton(tr("Day of the week"), m_repeatRow))
    , m_rbNever(new QRadioButton(tr("Never"), this))
    , m_rbAfter(new QRadioButton(tr("After"), this))
    , m_rbOnDate(new QRadioButton(tr("On"), this))
    , m_txtCount(new QLineEdit(this))
    , m_dtUntil(new DateSelectComponent(this)) {
    setObjectName(QStringLiteral("recurrenceSection"));
    // The entry at index i stands for the interval i + 1. recurrence() and setRecurrence() convert
    // by that offset and do not read the "value" field, so the list must start at 1 and have no
    // gaps.
    for (int day = 1; day <= 31; ++day)
        m_intervals.addItem(entry({{"Name", QString::number(day)}, {"value", day}}));
    const QStringList names{tr("Sunday"),   tr("Monday"), tr("Tuesday"), tr("Wednesday"),
                            tr("Thursday"), tr("Friday"), tr("Saturday")};
    // The translated name is for display; the code is what goes into the rule and what a stored
    // choice is matched by. Names and codes must keep the same Sunday-first order.
    for (int day = 0; day < 7; ++day)
        m_weekdays.addItem(entry({{"Name", names[day]},
                                  {"code", TaskRecurrence::dayCodes()[day]},
                                  {"selected", false}}));

    m_btFrequency->setObjectName(QStringLiteral("btFrequency"));
    m_btFrequency->setSelectedIndex(TaskRecurrence::Daily);
    m_cmbInterval->setObjectName(QStringLiteral("cmbInterval"));
    m_cmbInterval->setDataProvider(&m_intervals);
    m_cmbInterval->setSelectedIndex(0);
    m_lblIntervalUnit->setObjectName(QStringLiteral("lblIntervalUnit"));
    m_dtStartsOn->setObjectName(QStringLiteral("dtStartsOn"));
    m_txStart->setObjectName(QStringLiteral("txStart"));
    m_txEnd->setObjectName(QStringLiteral("txEnd"));
    m_cmbWeekdays->setObjectName(QStringLiteral("cmbWeekdays"));
    m_cmbWeekdays->setPrompt(tr("Choose weekdays"));
    m_cmbWeekdays->setDataProvider(&m_weekdays);
    m_repeatRow->setObjectName(QStringLiteral("repeatByRow"));
    m_rbDayOfMonth->setObjectName(QStringLiteral("rbDayOfMonth"));
    m_rbDayOfWeek->setObjectName(QStringLiteral("rbDayOfWeek"));
    m_rbNever->setObjectName(QStringLiteral("rbNever"));
    m_rbAfter->setObjectName(QStringLiteral("rbAfter"));
    m_rbOnDate->setObjectName(QStringLiteral("rbOnDate"));
    m_txtCount->setObjectName(QStringLiteral("txtCount"));
    m_txtCount->setPlaceholderText(tr("times"));
    // Allows at most four digits, and also an empty field, since the pattern accepts none.
    m_txtCount->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), this));
    m_txtCount->setInputMethodHints(Qt::ImhDigitsOnly);
    m_dtUntil->setObjectName(QStringLiteral("dtUntil"));
    // Each group holds its radio buttons to one choice. The ids follow the enums, but recurrence()
    // looks at the checked buttons themselves.
    auto* repeatBy = new QButtonGroup(this);
    repeatBy->addButton(m_rbDayOfMonth, TaskRecurrence::DayOfMonth);
    repeatBy->addButton(m_rbDayOfWeek, TaskRecurrence::DayOfWeek);
    m_rbDayOfMonth->setChecked(true);
    auto* ends = new QButtonGroup(this);
    ends->addButton(m_rbNever, TaskRecurrence::Never);
    ends->addButton(m_rbAfter, TaskRecurrence::AfterCount);
    ends->addButton(m_rbOnDate, TaskRecurrence::OnDate);
    m_rbNever->setChecked(true);

    auto* section = new QVBoxLayout(this);
    section->setContentsMargins(0, 0, 0, 0);
    section->addWidget(m_btFrequency);
    section->addWidget(FieldCaption::create(tr("Every"), m_cmbInterval, this));
    auto* interval = new QHBoxLayout;
    interval->addWidget(m_cmbInterval, 1);
    interval->addWidget(m_lblIntervalUnit, 1);
    section->addLayout(interval);
    section->addWidget(FieldCaption::create(tr("Starts on"), m_dtStartsOn, this));
    section->addWidget(m_dtStartsOn);
    auto* times = new QHBoxLayout;
    auto* startColumn = new QVBoxLayout;
    startColumn->addWidget(FieldCaption::create(tr("Start time"), m_txStart, this));
    startColumn->addWidget(m_txStart);
    auto* endColumn = new QVBoxLayout;
    endColumn->addWidget(FieldCaption::create(tr("End time"), m_txEnd, this));
    endColumn->addWidget(m_txEnd);
    times->addLayout(startColumn, 1);
    times->addLayout(endColumn, 1);
    section->addLayout(times);
    // The caption is kept in a member because it has to be hidden together with its field;
    // captions of rows that stay visible are not kept.
    m_weekdaysCaption = FieldCaption::create(tr("On"), m_cmbWeekdays, this);
    section->addWidget(m_weekdaysCaption);
    section->addWidget(m_cmbWeekdays);
    auto* repeatLine = new QHBoxLayout(m_repeatRow);
    repeatLine->setContentsMargins(0, 0, 0, 0);
    repeatLine->addWidget(m_rbDayOfMonth);
    repeatLine->addWidget(m_rbDayOfWeek);
    m_repeatCaption = FieldCaption::create(tr("Repeat by"), m_repeatRow, this);
    section->addWidget(m_repeatCaption);
    section->addWidget(m_repeatRow);
    section->addWidget(FieldCaption::create(tr("Ends"), m_rbNever, this));
    section->addWidget(m_rbNever);
    auto* after = new QHBoxLayout;
    after->addWidget(m_rbAfter);
    after->addWidget(m_txtCount, 1);
    section->addLayout(after);
    auto* until = new QHBoxLayout;
    until->addWidget(m_rbOnDate);
    until->addWidget(m_dtUntil, 1);
    section->addLayout(until);
    // Cannot run earlier: it uses the weekday and repeat captions, which are created only during
    // the layout above.
    showFrequency();

    // The rows are brought up to date before the signal goes out, so a listener finds the section
    // already in its new shape.
    connect(m_btFrequency, &ButtonBar::change, this, [this](int) {
        showFrequency();
        emit frequencyChange();
    });
    // A new interval can change the unit between singular and plural. It does not emit
    // frequencyChange.
    connect(m_cmbInterval, &MultiSelectComponent::selectedIndexChange, this,
            &TaskRecurrenceSection::showFrequency);
    // A changed start sets the end one hour (3600 seconds) later, replacing an end chosen before:
    // a start of 14:30 gives 15:30.
    connect(m_txStart, &TimePicker::change, this,
            [this] { m_txEnd->setValue(m_txStart->value().addSecs(3600)); });
    // The pickers hold full dates with their times, so a new start day has to be carried into
    // both; the clock times stay.
    connect(m_dtStartsOn, &DateSelectComponent::change, this, [this] {
        const QDate day = m_dtStartsOn->selectedDate().date();
        m_txStart->setValue(onDay(day, m_txStart->value()));
        m_txEnd->setValue(onDay(day, m_txEnd->value()));
    });
}

// With no button selected the index is -1, which counts as 0, Daily. Callers can therefore use the
// result as an index without a check.
int TaskRecurrenceSection::frequency() const {
    return qMax(0, m_btFrequency->selectedIndex());
}

void TaskRecurrenceSection::showFrequency() {
    // "Every 1 day", "Every 3 weeks": the unit agrees with the interval chosen.
    const QStringList one{tr("day"), tr("week"), tr("month")};
    const QStringList many{tr("days"), tr("weeks"), tr("months")};
    const int chosen = frequency();
    // Index 0 is the interval 1 and takes the singular, as does -1 for no selection. Index 2 with
    // Weekly gives "weeks", for every 3 weeks.
    m_lblIntervalUnit->setText((m_cmbInterval->selectedIndex() > 0 ? many : one).value(chosen));
    // Every choice the rule reads for this frequency shows, and only those.
    for (QWidget* weekly : QList<QWidget*>{m_weekdaysCaption, m_cmbWeekdays})
        weekly->setVisible(chosen == TaskRecurrence::Weekly);
    for (QWidget* monthly : QList<QWidget*>{m_repeatCaption, m_repeatRow})
        monthly->setVisible(chosen == TaskRecurrence::Monthly);
}

// Reads the hidden rows as well, so weekdays ticked earlier are still in the result after a switch
// to Monthly. That does no harm to the text, since TaskRecurrence::rule() uses only what fits the
// frequency.
TaskRecurrence TaskRecurrenceSection::recurrence() const {
    TaskRecurrence choice;
    choice.frequency = frequency();
    // No selection (-1) becomes 0, the value for which rule() leaves the interval out.
    choice.interval = m_cmbInterval->selectedIndex() + 1;
    // The order of the selected items does not matter here, because rule() arranges the codes by
    // the week.
    for (const QVariant& day : m_cmbWeekdays->selectedItems())
        choice.weekdays << codeOf(day);
    choice.repeatBy =
        m_rbDayOfWeek->isChecked() ? TaskRecurrence::DayOfWeek : TaskRecurrence::DayOfMonth;
    choice.startsOn = m_dtStartsOn->selectedDate().date();
    choice.ends = m_rbAfter->isChecked()    ? TaskRecurrence::AfterCount
                  : m_rbOnDate->isChecked() ? TaskRecurrence::OnDate
                                            : TaskRecurrence::Never;
    choice.count = m_txtCount->text();
    choice.until = m_dtUntil->selectedDate().date();
    return choice;
}

// Puts back every choice except startsOn; the first day comes in through setTimes() together with
// the start time.
void TaskRecurrenceSection::setRecurrence(const TaskRecurrence& choice) {
    m_btFrequency->setSelectedIndex(choice.frequency);
    // The reverse of the offset in recurrence(): 1 selects index 0, and 0 becomes -1, no
    // selection.
    m_cmbInterval->setSelectedIndex(choice.interval - 1);
    // Days are compared by code, as the names shown depend on the language.
    m_cmbWeekdays->chooseWhere(
        [&choice](const QVariant& day) { return choice.weekdays.contains(codeOf(day)); });
    (choice.repeatBy == TaskRecurrence::DayOfWeek ? m_rbDayOfWeek : m_rbDayOfMonth)
        ->setChecked(true);
    (choice.ends == TaskRecurrence::AfterCount ? m_rbAfter
     : choice.ends == TaskRecurrence::OnDate   ? m_rbOnDate
                                               : m_rbNever)
        ->setChecked(true);
    m_txtCount->setText(choice.count);
    // Without a valid date the picker keeps the one it has, such as the month ahead set by
    // startAt().
    if (choice.until.isValid())
        m_dtUntil->setSelectedDate(QDateTime(choice.until, QTime(0, 0)));
    // Called directly, so the rows and the unit match the new choices whether or not the setters
    // above report a change.
    showFrequency();
}

// The month is a calendar month, and Qt moves a day that does not exist to the month's last one:
// 31 January leads to the end of February. The end time is set after the start, so it does not
// depend on the start picker's handler.
void TaskRecurrenceSection::startAt(const QDateTime& now) {
    m_dtStartsOn->setSelectedDate(now);
    m_txStart->setValue(now);
    m_txEnd->setValue(now.addSecs(3600));
    m_dtUntil->setSelectedDate(now.addMonths(1));
}

// The end must come last, because a change of the start time moves the end to an hour later and
// would replace a stored end set before it. The two dates are checked separately, so one can be
// set without the other.
void TaskRecurrenceSection::setTimes(const QDateTime& start, const QDateTime& end) {
    if (start.isValid()) {
        m_dtStartsOn->setSelectedDate(start);
        m_txStart->setValue(start);
    }
    if (end.isValid())
        m_txEnd->setValue(end);
}

QDateTime TaskRecurrenceSection::startTime() const {
    return m_txStart->value();
}

QDateTime TaskRecurrenceSection::endTime() const {
    return m_txEnd->value();
}
