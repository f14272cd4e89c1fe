#pragma once

#include "helper/component/ComboField.h"

#include <QDateTime>

// A time field: the text box shows `value` as a time of day; a tap opens TimePickerPopup on
// it. A Set there replaces `value` and raises "change"; a Cancel leaves everything as it was.
// Setting `value` from code updates the text and raises no "change".
class TimePicker : public ComboField {
    Q_OBJECT
    Q_PROPERTY(QDateTime value READ value WRITE setValue NOTIFY valueChange)

public:
    explicit TimePicker(QWidget* parent = nullptr);

    QDateTime value() const { return m_value; }
    void setValue(const QDateTime& value);

    // The field's text of a time ("2:30 PM").
    static QString fr(const QDateTime& time);

    void openPicker() override;

signals:
    void valueChange();
    void change();

private:
    QDateTime m_value;
};
