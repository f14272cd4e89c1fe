#pragma once

#include <QString>
#include <QVariant>

struct KindpostParamVo;

// The message a "Send Kindpost" screen is opened with, read for the form: how the form starts
// (its mode, subject, body and address), the template type of the inquiry, the patient the
// mail is about, and whom a send goes to with what. No state: the screen holds the message.
class KindpostMessage {
public:
    static constexpr int TYPE_NEW = 0;
    static constexpr int TYPE_REPLY = 1;
    static constexpr int TYPE_DRAFT = 2;
    static constexpr int TYPE_RESEND = 3;

    static inline const QString Appointment = QStringLiteral("Appointment");
    static inline const QString Info = QStringLiteral("Info");
    static inline const QString Prescription = QStringLiteral("Prescription");
    static inline const QString Food = QStringLiteral("Food");
    static inline const QString Other = QStringLiteral("Other");

    // How the form starts for a message.
    struct Opening {
        enum Focus { NoField, Subject, Body };
        int mode = TYPE_NEW;
        QString subject;
        QString body; // sanitised HTML
        bool clientShown = true;
        bool emailShown = true;
        QString email;
        // The message's own address is the one the mail goes to: it cannot be typed over.
        bool emailFixed = false;
        Focus focus = Subject;
    };

    // Whom a send goes to; a refusal says what is missing instead.
    struct Recipients {
        QVariantList clientIds;
        QVariantList addresses;
        bool toAddresses = false;
        QString refusal;
    };

    static Opening opening(const QVariant& message);
    // The template type for the message's inquiry; null for none.
    static QVariant templateTypeOf(const QVariant& message);
    // The body's HTML as the mail goes out: the stored-mail cleaning with character
    // references decoded, while typed signs ("&lt;", "&gt;", "&amp;") stay text.
    static QString mailText(const QString& html);
    // The patient to look up once the client's record arrives: the message's own patient
    // (0 when the client has no such pet), else its animal, else the client's first pet; null
    // for a client without pets.
    static QVariant patientIdFor(const QVariant& message, const QVariant& client);
    // The recipients of a send in `mode`: the client chosen (null when none is, or the field is
    // not shown), or for a reply or resend the message's client or address, else the address
    // typed.
    static Recipients recipients(int mode, const QVariant& message, const QVariant& chosenClient,
                                 const QString& typedEmail);
    // The mail record a send in `mode` carries.
    static KindpostParamVo mail(int mode, const QVariant& message, const QString& subject,
                                const QString& bodyHtml, bool saveAsDraft);
};
