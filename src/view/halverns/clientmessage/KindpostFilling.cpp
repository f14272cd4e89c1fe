/*
 * Fills the placeholders of mail texts: the signature, a chosen template and the body to be sent.
 * The substitution itself is left to MessageComposerCore; these functions choose the records and
 * the order, and each step works on the text the step before returned. clientOf picks the client
 * for all of them, so a reply to a guest is treated alike throughout. The functions share no mail
 * data, so the caller passes the pet, message and hospital each time.
 */
#include "view/halverns/clientmessage/KindpostFilling.h"

#include "platform/amf/Record.h"
#include "view/halverns/clientmessage/KindpostMessage.h"
#include "view/halverns/dailyoverview/MessageComposerCore.h"

#include <QRegularExpression>

namespace {
using Placeholders = MessageComposerCore::Placeholders;

// The client a mail is about. A reply to a guest, who has no client record, has what the
// message itself gives: the sender's name and address.
QVariant clientOf(const QVariant& data) {
    if (!Record::isRecord(data))
        return {};
    const Record message = Record::from(data);
    const QVariant client = message.value(QStringLiteral("clientInfo"));
    // The message's clientInfo is returned unless this is a reply with neither a client record nor
    // a client id. With ClientId 12 and no clientInfo, the result is no record, and signature()
    // and templateText() skip the client step.
    if (Record::isRecord(client) ||
        message.value(QStringLiteral("type")).toInt() != KindpostMessage::TYPE_REPLY ||
        message.value(QStringLiteral("ClientId")).toDouble() != 0)
        return client;
    // The guest gets the same keys a client record would be read by, so the client placeholders
    // need no case of their own.
    Record guest;
    guest.set(QStringLiteral("FullName"), message.value(QStringLiteral("Name")));
    guest.set(QStringLiteral("ClientAddress"), message.value(QStringLiteral("Email")));
    return QVariant::fromValue(guest);
}

} // namespace

// Without a signature text the result is empty and nothing is filled. The pet and client steps are
// skipped when there is no record for them.
QString KindpostFilling::signature(const QVariant& settingRows, const QVariant& pet,
                                   const QVariant& data, const QVariant& hospital) {
    QString text = MessageComposerCore::signatureOf(settingRows);
    if (text.isEmpty())
        return {};
    if (Record::isRecord(pet))
        text = MessageComposerCore::fill(text, MessageComposerCore::petPlaceholders(pet));
    const QVariant client = clientOf(data);
    if (Record::isRecord(client))
        text = MessageComposerCore::fill(text, MessageComposerCore::clientPlaceholders(client));
    return MessageComposerCore::fill(
        text, MessageComposerCore::hospitalPlaceholders(hospital) +
                  MessageComposerCore::hospitalContactPlaceholders(hospital));
}

// Flattens the lists of a template, fills its placeholders and appends the signature. For example,
// "<ul><li>A</li><li>B</li></ul>" becomes "A<br />B<br />".
QString KindpostFilling::templateText(const QString& templateHtml, const QVariant& pet,
                                      const QVariant& data, const QVariant& hospital,
                                      const QString& signature) {
    static const QRegularExpression ListTag(QStringLiteral("</?(ul|ol|li)[^>]*>"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression ClosingItem(QStringLiteral("</li[^>]*>"),
                                                QRegularExpression::CaseInsensitiveOption);
    const QString lineBreak = QStringLiteral("<br />");
    // Each item of a list on a line of its own.
    QString text = templateHtml.trimmed();
    // The closing tags must turn into breaks first: ListTag matches them as well and would remove
    // them, running the items together.
    text.replace(ClosingItem, lineBreak);
    text.remove(ListTag);
    // The text sought is the four characters <, backslash, n and >, not a real line feed.
    text.replace(QStringLiteral("<\\n>"), lineBreak);
    const auto fill = &MessageComposerCore::fillLeavingNoGaps;
    if (Record::isRecord(pet))
        text = fill(text, MessageComposerCore::petPlaceholders(pet));
    if (Record::isRecord(data)) {
        const QVariant client = clientOf(data);
        if (Record::isRecord(client))
            text = fill(text, MessageComposerCore::clientPlaceholders(client));
        // The placeholder is written with entities because the template is HTML. It needs just the
        // message, so it is filled even when no client is known.
        text = fill(
            text,
            Placeholders{{QStringLiteral("&lt;appointment type&gt;"),
                          Record::from(data).value(QStringLiteral("InquirySubType")).toString()}});
    }
    // Chosen before the hospital information came: its placeholders wait for the refill.
    if (Record::isRecord(hospital))
        text = fill(text, MessageComposerCore::hospitalPlaceholders(hospital) +
                              MessageComposerCore::hospitalContactPlaceholders(hospital));
    // The signature is added after the fills, so none of them touches it; signature() fills its
    // own placeholders.
    return text + signature;
}

// The client goes through clientOf here too, so a reply to a guest still gets the sender's name
// and address at sending.
QString KindpostFilling::filledForSend(const QString& body, const QVariant& pet,
                                       const QVariant& data, const QVariant& hospital) {
    return MessageComposerCore::fillHeld(body, pet, clientOf(data), hospital, QVariant());
}

// Takes the same pet, client and hospital as filledForSend, so the check and the filling rest on
// the same records.
QString KindpostFilling::unfilledText(const QString& body, const QVariant& pet,
                                      const QVariant& data, const QVariant& hospital) {
    return MessageComposerCore::unfilledText(body, pet, clientOf(data), hospital, QVariant());
}
