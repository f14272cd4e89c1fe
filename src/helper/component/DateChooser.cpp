/*
 * Runs the date pop-up: show creates a picker, loads it with a local copy of the date and opens
 * it. From then on setDate keeps the spinner, m_date and the heading in step, whether the date
 * comes from a wheel or from code. The two buttons close the pop-up with or without m_date.
 */
#include "helper/component/DateChooser.h"
#include "helper/viewerbase/ScreenClock.h"

#include "helper/component/DateSpinner.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

// Turns null by itself when the picker it points to is destroyed.
QPointer<DateChooser> DateChooser::chooser;

DateChooser* DateChooser::show(const QDateTime& date, const QString& displayMode,
                               CloseHandler closeHandler) {
    auto* picker = new DateChooser(displayMode);
    chooser = picker;
    const QDateTime given = date.isValid() ? date : ScreenClock::now();
    // A copy from the local parts: the caller's date is never the one edited.
    const QDateTime local = given.toLocalTime();
    picker->setDate(QDateTime(local.date(), local.time()));
    if (closeHandler)
        picker->setCloseHandler(std::move(closeHandler));
    picker->openOverApplication();
    return picker;
}

// Modes other than time get the long date pattern, so the heading of a date-and-time picker does
// not show the time.
DateChooser::DateChooser(const QString& displayMode, QWidget* parent)
    : PickerPopUp(parent)
    , m_spinerDisplayMode(displayMode)
    , m_df(displayMode == DateSpinner::TIME ? QStringLiteral("h:mm AP")
                                            : QStringLiteral("dddd, MMMM d, yyyy"))
    , m_spinner(new DateSpinner(displayMode, panel())) {
    setObjectName(QStringLiteral("dateChooser"));
    contentLayout()->addWidget(m_spinner);
    m_btnSet = addButton(QStringLiteral("btnSet"), tr("Set"));
    m_btnCancel = addButton(QStringLiteral("btnCancel"), tr("Cancel"));
    connect(m_spinner, &DateSpinner::change, this, [this] { setDate(m_spinner->selectedDate()); });
    connect(m_btnSet, &QPushButton::clicked, this, [this] { close(m_date); });
    connect(m_btnCancel, &QPushButton::clicked, this, [this] { close(); });
    m_date = ScreenClock::now();
    m_spinner->setSelectedDate(m_date);
    showHeading();
}

void DateChooser::setDate(const QDateTime& date) {
    m_date = date;
    // A turned wheel arrives here with the spinner's own date, and the comparison then spares the
    // spinner a second write.
    if (m_spinner->selectedDate() != date)
        m_spinner->setSelectedDate(date);
    showHeading();
    emit dateChange();
}

void DateChooser::showHeading() {
    // The C locale gives English day and month names whatever the system language is.
    heading()->setText(QLocale::c().toString(m_date, m_df));
}
