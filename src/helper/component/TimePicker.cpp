/*
 * Keeps a date-time and its displayed text in step, and lets the user replace it through a pop-up
 * whose answer comes back later in a close handler. Code and user changes both pass through
 * setValue(); only the pop-up's answer also emits change().
 */
#include "helper/component/TimePicker.h"

#include "events/PopUpDataEvent.h"
#include "helper/ShownDate.h"
#include "helper/alert/Alert.h"
#include "helper/component/TimePickerPopup.h"
#include "helper/viewerbase/ScreenClock.h"

#include <QLocale>
#include <QPointer>

TimePicker::TimePicker(QWidget* parent)
    : ComboField(parent) {
    setValue(ScreenClock::now());
}

QString TimePicker::fr(const QDateTime& time) {
    return ShownDate::time(time);
}

void TimePicker::setValue(const QDateTime& value) {
    m_value = value;
    setText(value.isValid() ? fr(value) : promptOrBlank());
    emit valueChange();
}

void TimePicker::openPicker() {
    // The field may be destroyed while the pop-up is open, so the handler holds a guarded pointer.
    QPointer<TimePicker> self(this);
    TimePickerPopup::show(m_value, [self](toolkit::PopUpCloseEvent& event) {
        auto* answer = dynamic_cast<PopUpDataEvent*>(&event);
        if (!self || !answer || answer->detail == int(Alert::NO) || !event.data.isValid())
            return;
        // The value is stored first, so that listeners to change() already read the new one.
        self->setValue(event.data.toDateTime());
        emit self->change();
    });
}
