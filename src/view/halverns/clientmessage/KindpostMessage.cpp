/*
 * Reads a message record for the composer form and turns the form's input back into recipients and
 * a mail record. The message's `type` picks the mode in opening, and the same mode numbers steer
 * recipients and mail, so the three have to agree on what a reply, draft or resend means. mailText
 * prepares both the quoted text of a reply and the body that goes out.
 */
#include "view/halverns/clientmessage/KindpostMessage.h"

#include "helper/HTMLSanitizer.h"
#include "helper/Utility.h"
#include "platform/amf/Record.h"
#include "view/halverns/dailyoverview/MessageComposerCore.h"
#include "vo/halverns/KindpostParamVo.h"

#include <QList>
#include <QPair>

// Gives a null value for anything that is not a record, so callers can ask an absent client or pet
// without a check of their own.
QVariant KindpostMessage::field(const QVariant& record, const char* name) {
    return Record::isRecord(record) ? Record::from(record).value(QLatin1String(name)) : QVariant();
}

KindpostMessage::Opening KindpostMessage::opening(const QVariant& value) {
    const Record message = Record::from(value);
    const QString subject = message.value(QStringLiteral("Subject")).toString();
    // Server HTML goes into the field sanitised.
    const QString body = HTMLSanitizer::clean(message.value(QStringLiteral("Message")).toString());
    Opening open;
    // A type that reads as 0 or as an unknown number ends in the default branch, where the mode
    // stays TYPE_NEW and the focus stays on the subject.
    switch (message.value(QStringLiteral("type")).toInt()) {
    case TYPE_DRAFT:
        open.mode = TYPE_DRAFT;
        open.emailShown = false;
        open.subject = subject;
        open.body = body;
        open.focus = Opening::Body;
        break;
    case TYPE_RESEND:
        open.mode = TYPE_RESEND;
        open.clientShown = false;
        open.subject = QStringLiteral("Resend to: ") + subject;
        open.body = body;
        open.focus = Opening::NoField;
        break;
    case TYPE_REPLY:
        open.mode = TYPE_REPLY;
        open.clientShown = false;
        open.subject = QStringLiteral("RE: ") + subject;
        // The name is plain text inside HTML, so it is escaped. The quoted message is sanitised
        // after mailText, because decoding there can produce markup that an earlier pass would not
        // have seen.
        open.body =
            QStringLiteral("<br><b>") +
            message.value(QStringLiteral("Name")).toString().toHtmlEscaped() +
            QStringLiteral(" wrote:</b><br/> ") +
            HTMLSanitizer::clean(mailText(message.value(QStringLiteral("Message")).toString()));
        open.focus = Opening::Body;
        break;
    default:
        open.emailShown = false;
        open.subject = subject;
        open.body = body;
        break;
    }
    if (open.mode == TYPE_REPLY || open.mode == TYPE_RESEND) {
        // With an empty address the field stays editable, and recipients then falls back to what
        // was typed.
        open.email = message.value(QStringLiteral("Email")).toString();
        // The answer goes to the message's own address: an edit of it would be ignored.
        open.emailFixed = !open.email.isEmpty();
    }
    return open;
}

QVariant KindpostMessage::templateTypeOf(const QVariant& message) {
    const QVariant inquiry = field(message, "InquiryType");
    if (!isSet(inquiry))
        return {};
    // Lower-cased and compared as a whole: "Food" and "FOOD" match, "food order" does not.
    const QString type = inquiry.toString().toLower();
    static const QList<QPair<QString, QString>> Table{
        {QStringLiteral("information"), Info},
        {QStringLiteral("kind post"), Info},
        {QStringLiteral("pet update request"), Info},
        {QStringLiteral("client update request"), Info},
        {QStringLiteral("other"), Other},
        {QStringLiteral("appointment"), Appointment},
        {QStringLiteral("food"), Food},
        {QStringLiteral("prescription"), Prescription}};
    for (const auto& [name, templateType] : Table)
        if (type == name)
            return templateType;
    // A refill names no template by itself; its sub-type decides. "Refills" with "Food" gives
    // Food, with any sub-type other than the two below null.
    if (type == QLatin1String("refills")) {
        const QString sub = field(message, "InquirySubType").toString().toLower();
        if (sub == QLatin1String("food"))
            return Food;
        if (sub == QLatin1String("prescription"))
            return Prescription;
    }
    return {};
}

QString KindpostMessage::mailText(const QString& html) {
    return MessageComposerCore::decodeKeepingSigns(Utility::formatClientMessageText(html));
}

QVariant KindpostMessage::patientIdFor(const QVariant& value, const QVariant& client) {
    const Record message = Record::from(value);
    const QVariantList pets = field(client, "Pets").toList();
    if (isSet(message.value(QStringLiteral("PatientId")))) {
        // With pets 4 and 7, a PatientId of 7 gives 7 and one of 9 gives 0. A PatientId that is
        // not found does not fall through to the message's animal or the first pet.
        const QVariant wanted = message.value(QStringLiteral("PatientId"));
        for (const QVariant& pet : pets)
            if (field(pet, "AnimalId") == wanted)
                return wanted;
        return 0;
    }
    if (isSet(message.value(QStringLiteral("AnimalId"))))
        return message.value(QStringLiteral("AnimalId"));
    if (!pets.isEmpty())
        return field(pets.first(), "AnimalId");
    return {};
}

KindpostMessage::Recipients KindpostMessage::recipients(int mode, const QVariant& value,
                                                        const QVariant& chosenClient,
                                                        const QString& typedEmail) {
    const Record message = Record::from(value);
    Recipients to;
    // Callers pass null while the client field is hidden; otherwise a reply would list the chosen
    // client beside the message's own.
    if (Record::isRecord(chosenClient))
        to.clientIds << field(chosenClient, "Id");
    if (mode == TYPE_REPLY || mode == TYPE_RESEND) {
        const QVariant clientId = message.value(QStringLiteral("ClientId"));
        // A missing or non-numeric ClientId reads as 0 and counts as no client. With ClientId 12
        // the list gets 12 and neither address is looked at.
        if (clientId.toDouble() != 0) {
            to.clientIds << clientId;
            return to;
        }
        const QString email = message.value(QStringLiteral("Email")).toString();
        if (!email.isEmpty())
            to.addresses << email;
        else if (!typedEmail.isEmpty())
            to.addresses << typedEmail;
        else
            to.refusal = QStringLiteral("Please insert email to recieve the mail");
        // Set along with a refusal too, so callers have to test the refusal first.
        to.toAddresses = true;
    } else if (to.clientIds.isEmpty()) {
        // New mails and drafts need a chosen client; a typed address does not replace one here.
        to.refusal = QStringLiteral("Please select client to recieve the mail");
    }
    return to;
}

KindpostParamVo KindpostMessage::mail(int mode, const QVariant& message, const QString& subject,
                                      const QString& bodyHtml, bool saveAsDraft) {
    KindpostParamVo mail;
    const int id = Record::from(message).value(QStringLiteral("Id")).toInt();
    // The id goes into at most one of the two fields. For id 42 a draft or resend gives DraftId 42
    // and RepliedOnId 0, a reply gives 0 and 42, and a new mail gives 0 and 0.
    mail.DraftId = mode == TYPE_DRAFT || mode == TYPE_RESEND ? id : 0;
    mail.RepliedOnId = mode == TYPE_REPLY ? id : 0;
    mail.Subject = subject;
    mail.Message = mailText(bodyHtml);
    mail.SaveAsDraft = saveAsDraft;
    return mail;
}
