#pragma once

#include "helper/component/PickerPopUp.h"

#include <QDateTime>
#include <QPointer>

class TimePickerComponent;

// The modal pop-up around one time editor. Its close handler gets a PopUpDataEvent of type
// "timeSet": after Set detail Alert::YES and the picked date-time as data, after Cancel (or
// the back key) detail Alert::NO and no data; it closes right after.
class TimePickerPopup : public PickerPopUp {
    Q_OBJECT

public:
    static inline const QString TIME_SET = QStringLiteral("timeSet");

    // The pop-up opened last.
    static QPointer<TimePickerPopup> popup;
    // An invalid time opens it on the current date and time.
    static TimePickerPopup* show(const QDateTime& time = {}, CloseHandler closeHandler = {});

    explicit TimePickerPopup(QWidget* parent = nullptr);

    TimePickerComponent* picker() const { return m_picker; }
    QDateTime curTime() const { return m_curTime; }

protected:
    std::unique_ptr<toolkit::PopUpCloseEvent> makeCloseEvent() const override;

private:
    quint32 m_detail;
    QDateTime m_curTime;
    TimePickerComponent* m_picker;
};
