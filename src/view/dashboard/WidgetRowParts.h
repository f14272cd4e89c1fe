#pragma once

#include <QString>
#include <QVariant>

class QLabel;
class QPushButton;
class QWidget;

namespace toolkit {
class AsyncImage;
}

// What the dashboard's widget rows share: the phone link, the record links they raise from
// their name texts and the date text they show.
class WidgetRowParts {
public:
    WidgetRowParts() = delete;

    // The phone group: the phone icon and the number as shown (`lblTelp`); a tap opens
    // "tel:" with the shown text once, and nothing while there is no number.
    static QPushButton* phoneLink(QWidget* parent);
    // Shows `number` on the phone link, hiding the group when there is none.
    static void showPhone(QPushButton* link, const QString& number);
    // Bubbles "patientClick" {hospitalId, petId} or "ownerClick" {hospitalId, clientId} from
    // `row`, the ids read from `record`'s fields.
    static void raisePatient(QWidget* row, const QVariant& record, const QString& petField);
    static void raiseOwner(QWidget* row, const QVariant& record, const QString& clientField);
    // A server date (a date, or a date text) as "MM/dd/yyyy hh:mm AP"; a text that reads as
    // no date is shown as it came.
    static QString dateText(const QVariant& value);
    // A plain-text label of a row, named for tests and the skin.
    static QLabel* rowText(const QString& name, QWidget* parent);
    // The row's patient picture (`img`) and client picture (`imgC`, the no-photo picture).
    static toolkit::AsyncImage* patientPicture(QWidget* parent);
    static toolkit::AsyncImage* clientPicture(QWidget* parent);
    // The patient's photo thumbnail when the record has a photo, else the small drawing of
    // its `Species` (a dog's when the species is missing or unknown).
    static void showPatientPicture(toolkit::AsyncImage* picture, const QVariant& record);
};
