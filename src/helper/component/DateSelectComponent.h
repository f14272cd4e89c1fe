#pragma once

#include "helper/component/ComboField.h"

#include <QDateTime>

class DatePickerEvent;

// The date field of filters and forms. `text` is the chosen date as "MM/dd/yyyy", the prompt
// while no date is set, or the single blank " " when neither is: a screen that reads one
// character knows that no date was chosen. A tap opens DateChooser on the field's date (on now
// when it has none); a confirmed pick raises, in order, "dateChange", "change" and
// "datePickerSet". A cancelled pick changes and raises nothing.
class DateSelectComponent : public ComboField {
    Q_OBJECT
    Q_PROPERTY(QDateTime selectedDate READ selectedDate WRITE setSelectedDate NOTIFY dateChange)
    Q_PROPERTY(QString displayMode READ displayMode WRITE setDisplayMode)

public:
    static inline const QString DateFormat = QStringLiteral("MM/dd/yyyy");

    explicit DateSelectComponent(QWidget* parent = nullptr);

    // Invalid while no date was set.
    QDateTime selectedDate() const { return m_selectedDate; }
    void setSelectedDate(const QDateTime& date);

    QString displayMode() const { return m_displayMode; }
    void setDisplayMode(const QString& mode) { m_displayMode = mode; }

    // The field's formatting of a date.
    static QString df(const QDateTime& date);

    void openPicker() override;

signals:
    void dateChange();
    void change();
    void datePickerSet(DatePickerEvent& event);

protected:
    void promptStored() override;

private:
    void picked(const QDateTime& date);

    QDateTime m_selectedDate;
    QString m_displayMode = QStringLiteral("date");
};
