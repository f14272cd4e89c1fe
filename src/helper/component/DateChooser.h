#pragma once

#include "helper/component/PickerPopUp.h"

#include <QDateTime>
#include <QPointer>

class DateSpinner;
class QPushButton;

// The date picker pop-up. It works on its own copy of the given date; the confirm button
// ("btnSet") closes with that copy as the close data (a QDateTime), Cancel closes without data.
//
//   DateChooser::show(day, DateChooser::DATE, [this](toolkit::PopUpCloseEvent& e) {
//       if (e.data.isValid()) showDay(e.data.toDateTime());
//   });
class DateChooser : public PickerPopUp {
    Q_OBJECT
    Q_PROPERTY(QDateTime date READ date WRITE setDate NOTIFY dateChange)

public:
    static inline const QString DATE = QStringLiteral("date");

    // The picker opened last.
    static QPointer<DateChooser> chooser;

    // An invalid date opens the picker on the current date and time.
    static DateChooser* show(const QDateTime& date = {}, const QString& displayMode = DATE,
                             CloseHandler closeHandler = {});

    explicit DateChooser(const QString& displayMode = DATE, QWidget* parent = nullptr);

    QDateTime date() const { return m_date; }
    void setDate(const QDateTime& date);

    QString spinerDisplayMode() const { return m_spinerDisplayMode; }
    // The pattern of the heading's date.
    QString df() const { return m_df; }

    DateSpinner* spinner() const { return m_spinner; }
    QPushButton* btnSet() const { return m_btnSet; }
    QPushButton* btnCancel() const { return m_btnCancel; }

signals:
    void dateChange();

private:
    void showHeading();

    QDateTime m_date;
    QString m_spinerDisplayMode;
    QString m_df;
    DateSpinner* m_spinner;
    QPushButton* m_btnSet;
    QPushButton* m_btnCancel;
};
