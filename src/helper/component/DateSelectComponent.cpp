/*
 * Keeps the chosen date and the field's text in step: a valid date is shown in local time, an
 * invalid one gives way to the prompt or the blank.
 */
#include "helper/component/DateSelectComponent.h"

#include "helper/component/DateChooser.h"
#include "trellane/android/views/components/DatePickerEvent.h"

#include <QPointer>

DateSelectComponent::DateSelectComponent(QWidget* parent)
    : ComboField(parent) {}

QString DateSelectComponent::df(const QDateTime& date) {
    return date.isValid() ? date.toLocalTime().toString(DateFormat) : QString();
}

void DateSelectComponent::setSelectedDate(const QDateTime& date) {
    m_selectedDate = date;
    setText(date.isValid() ? df(date) : promptOrBlank());
    emit dateChange();
}

void DateSelectComponent::promptStored() {
    // A chosen date stays on show when the prompt changes; the new prompt appears once the date is
    // cleared.
    if (!m_selectedDate.isValid())
        setText(promptOrBlank());
}

void DateSelectComponent::openPicker() {
    // The handler may run after the field is gone; the QPointer is null then and the pick is
    // dropped.
    QPointer<DateSelectComponent> self(this);
    DateChooser::show(m_selectedDate, m_displayMode, [self](toolkit::PopUpCloseEvent& event) {
        if (self && event.data.isValid())
            self->picked(event.data.toDateTime());
    });
}

void DateSelectComponent::picked(const QDateTime& date) {
    setSelectedDate(date);
    setText(df(m_selectedDate));
    emit change();
    DatePickerEvent event(DatePickerEvent::DATE_PICKER_SET);
    event.date = m_selectedDate;
    emit datePickerSet(event);
}
