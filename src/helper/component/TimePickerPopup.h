#pragma once

#include "helper/component/PickerPopUp.h"

#include <QDateTime>
#include <QPointer>

class TimePickerComponent;

// The modal pop-up around one time editor. Its close handler gets the picked date-time as the
// close data after Set, and no data after Cancel; it closes right after.
class TimePickerPopup : public PickerPopUp {
    Q_OBJECT

public:
    // The pop-up opened last.
    static QPointer<TimePickerPopup> popup;
    // An invalid time opens it on the current date and time.
    static TimePickerPopup* show(const QDateTime& time = {}, CloseHandler closeHandler = {});

    explicit TimePickerPopup(QWidget* parent = nullptr);

    TimePickerComponent* picker() const { return m_picker; }
    QDateTime curTime() const { return m_curTime; }

private:
    QDateTime m_curTime;
    TimePickerComponent* m_picker;
};
