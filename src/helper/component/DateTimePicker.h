#pragma once

#include <QDateTime>
#include <QWidget>

class DateSelectComponent;
class TimePicker;

// A date field and a time field in one row; `selectedDate` joins the first's calendar date to
// the second's hours and minutes (seconds 0). In date-only mode the time field is hidden and
// the time is midnight. A pick in either field raises "selectedDateChange" and then "change";
// setting `selectedDate` from code raises "selectedDateChange" only.
class DateTimePicker : public QWidget {
    Q_OBJECT
    Q_PROPERTY(
        QDateTime selectedDate READ selectedDate WRITE setSelectedDate NOTIFY selectedDateChange)
    Q_PROPERTY(bool isDateOnly READ isDateOnly WRITE setIsDateOnly NOTIFY isDateOnlyChange)

public:
    static inline const QString DEFAULT = QStringLiteral("default");
    static inline const QString DATE_ONLY = QStringLiteral("dateonly");

    explicit DateTimePicker(QWidget* parent = nullptr);

    QDateTime selectedDate() const;
    void setSelectedDate(const QDateTime& date);
    bool isDateOnly() const { return m_isDateOnly; }
    void setIsDateOnly(bool dateOnly);
    QString currentState() const { return m_isDateOnly ? DATE_ONLY : DEFAULT; }

    DateSelectComponent* txDate() const { return m_txDate; }
    TimePicker* txTime() const { return m_txTime; }

signals:
    void selectedDateChange();
    void change();
    void isDateOnlyChange();

private:
    void picked();

    DateSelectComponent* m_txDate;
    TimePicker* m_txTime;
    bool m_isDateOnly = false;
};
