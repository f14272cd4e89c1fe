#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

// Shapes the appointment rows of the web-site lists: the start and end as dates, the time
// text of the row and the names the rows show when the server sent none.
class AppointmentRowConverter {
public:
    AppointmentRowConverter() = delete;

    // How the row's time text is written.
    enum class TimeText {
        Span,      // the start's time of day, " - " and the end's when it lasts over 5 minutes
        StartTime, // the start's time of day alone
        StartDate  // the start's date alone
    };

    // Each row shaped in place (the records are shared, so the list sees them shaped).
    // A missing PatientName becomes "No Pet" unless `noPetName` is false.
    static QVariantList shape(const QVariantList& rows, TimeText timeText = TimeText::Span,
                              bool noPetName = true);
    // "MM/dd/yyyy" with "hh:mm AP" (or "HH:mm[:ss]") as the servers send them; invalid when
    // the texts are no date.
    static QDateTime parse(const QString& date, const QString& time);
    // The lists' time of day: "9:05 AM".
    static QString timeOfDay(const QDateTime& moment);
    static QString dateText(const QDateTime& moment);

    // The doctor entries of a list from a GetAllDoctor answer, ticked as the saved
    // selection `dictionary` says (a name it does not hold is ticked).
    static QVariantList doctorEntries(const QVariant& answer, const QString& dictionary);
};
