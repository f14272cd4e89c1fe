/*
 * Sets a date field beside a time field and joins their values on request, keeping no date of its
 * own. Without a chosen day the result is invalid, even when a time is set.
 */
#include "helper/component/DateTimePicker.h"

#include "helper/component/DateSelectComponent.h"
#include "helper/component/TimePicker.h"

#include <QHBoxLayout>

DateTimePicker::DateTimePicker(QWidget* parent)
    : QWidget(parent)
    , m_txDate(new DateSelectComponent(this))
    , m_txTime(new TimePicker(this)) {
    m_txDate->setObjectName(QStringLiteral("txDate"));
    m_txTime->setObjectName(QStringLiteral("txTime"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_txDate, 3);
    row->addWidget(m_txTime, 2);
    // The date field raises change for a confirmed pick but not in setSelectedDate, so a date set
    // from code does not reach picked through it.
    connect(m_txDate, &DateSelectComponent::change, this, &DateTimePicker::picked);
    connect(m_txTime, &TimePicker::change, this, &DateTimePicker::picked);
}

QDateTime DateTimePicker::selectedDate() const {
    const QDateTime day = m_txDate->selectedDate();
    if (!day.isValid())
        return {};
    // A time field without a valid value counts as midnight; 14:35:20 joins the day as 14:35:00.
    const QTime time =
        m_isDateOnly || !m_txTime->value().isValid()
            ? QTime(0, 0)
            : QTime(m_txTime->value().time().hour(), m_txTime->value().time().minute());
    return QDateTime(day.toLocalTime().date(), time);
}

void DateTimePicker::setSelectedDate(const QDateTime& date) {
    m_txDate->setSelectedDate(date);
    m_txTime->setValue(date);
    emit selectedDateChange();
}

void DateTimePicker::setIsDateOnly(bool dateOnly) {
    if (dateOnly == m_isDateOnly)
        return;
    m_isDateOnly = dateOnly;
    // The time field keeps its value while hidden, and it counts again when date-only mode ends.
    m_txTime->setVisible(!dateOnly);
    emit isDateOnlyChange();
}

void DateTimePicker::picked() {
    emit selectedDateChange();
    emit change();
}
