#pragma once

#include <QString>

class QAbstractButton;
#include <QVariant>

class QObject;
namespace toolkit {
class View;
}

// The links of list rows to the records and to the outside world.
//
// Rows bubble "ownerClick" with {hospitalId, clientId} and "patientClick" with {hospitalId,
// petId} (as a PopUpDataEvent's data); attach() makes the screen push `ClientRecord` or
// `PetInfo` with that record. A phone number opens "tel:" and an e-mail address "mailto:",
// each followed by the text as shown, through the toolkit's URL opener only (LinkOpener),
// never by a screen's own means.
//
//   RecordLinks::attach(this, m_list);                  // in the screen's constructor
//   RecordLinks::callPhone(row.value("Phone").toString());
class RecordLinks {
public:
    RecordLinks() = delete;

    static inline const QString OWNER_CLICK = QStringLiteral("ownerClick");
    static inline const QString PATIENT_CLICK = QStringLiteral("patientClick");
    static inline const QString CLIENT_RECORD = QStringLiteral("ClientRecord");
    static inline const QString PET_INFO = QStringLiteral("PetInfo");

    // Listens on `rowsParent` (the list) for the two events and opens the records from
    // `screen`'s navigator.
    static void attach(toolkit::View* screen, QObject* rowsParent);
    // The data a row sends: {clientId, hospitalId} and {petId, hospitalId}.
    static QVariantMap ownerLink(const QVariant& hospitalId, const QVariant& clientId);
    static QVariantMap patientLink(const QVariant& hospitalId, const QVariant& petId);
    // Bubbles the event from a row widget.
    static void raise(QObject* row, const QString& type, const QVariantMap& link);
    // Opens a record screen by name with `link`; says so when it is not available.
    static bool open(toolkit::View* screen, const QString& record, const QVariant& link);

    // Shows `name` on a record's link; a record without a name shows no link, as an empty one
    // would be a blank target that opens an unknown record.
    static void showName(QAbstractButton* link, const QString& name);

    // "tel:" and the number as shown; false and a message when there is no number.
    static bool callPhone(const QString& number);
    // "mailto:" and the address as shown; false and a message when there is none.
    static bool sendMail(const QString& address);
};
