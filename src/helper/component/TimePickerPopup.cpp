/*
 * Wraps a time editor in a pop-up and reports its outcome through one close event. The editor's
 * signals record the outcome in m_detail and close the pop-up; makeCloseEvent() then puts that
 * detail into the event.
 */
#include "helper/component/TimePickerPopup.h"

#include "events/PopUpDataEvent.h"
#include "helper/alert/Alert.h"
#include "helper/viewerbase/ScreenClock.h"
#include "trellane/android/views/components/TimePickerComponent.h"
#include "trellane/android/views/components/TimePickerEvent.h"

#include <QLabel>
#include <QVBoxLayout>

QPointer<TimePickerPopup> TimePickerPopup::popup;

TimePickerPopup::TimePickerPopup(QWidget* parent)
    : PickerPopUp(parent)
    , m_detail(Alert::NO)
    , m_picker(new TimePickerComponent(this)) {
    setObjectName(QStringLiteral("timePickerPopup"));
    heading()->setText(tr("Time"));
    contentLayout()->addWidget(m_picker);
    connect(m_picker, &TimePickerComponent::timePickerSet, this, [this](TimePickerEvent& event) {
        // The detail has to be stored before close(), because makeCloseEvent() reads it.
        m_detail = Alert::YES;
        close(event.time);
    });
    connect(m_picker, &TimePickerComponent::timePickerCancel, this, [this](TimePickerEvent&) {
        m_detail = Alert::NO;
        close();
    });
}

TimePickerPopup* TimePickerPopup::show(const QDateTime& time, CloseHandler closeHandler) {
    auto* created = new TimePickerPopup;
    created->m_curTime = time.isValid() ? time : ScreenClock::now();
    created->m_picker->setCurrentTime(created->m_curTime);
    // The start time and the handler are in place before the pop-up opens.
    created->setCloseHandler(std::move(closeHandler));
    created->openOverApplication();
    popup = created;
    return created;
}

std::unique_ptr<toolkit::PopUpCloseEvent> TimePickerPopup::makeCloseEvent() const {
    return std::make_unique<PopUpDataEvent>(TIME_SET, false, false, int(m_detail));
}
