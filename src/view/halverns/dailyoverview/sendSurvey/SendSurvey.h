#pragma once

#include "view/halverns/dailyoverview/InvitationComposer.h"

// "Send Survey" / "Send Review" for an appointment of the send survey and send review lists:
// the client's, patient's and hospital's records fill a chosen template and the hospital's
// mail signature, added when the hospital has it on. A survey goes out as a client mail to
// the address in the e-mail field, a review as a review invitation for the client.
// Hands back {selectedFolder: the appointment, isEdit: whether a send was accepted}.
class SendSurvey : public InvitationComposer {
    Q_OBJECT

public:
    explicit SendSurvey(QWidget* parent = nullptr);

    QVariant returnObject() const override;

    static inline const QString SURVEY_SENT_TEXT =
        QStringLiteral("Your survey was sent sucessfully");
    static inline const QString REVIEW_SENT_TEXT =
        QStringLiteral("Your review was sent sucessfully");

    // An address with text on both sides of an "@".
    static bool isAddress(const QString& text);

protected:
    void openRecords(const QVariant& row) override;
    void recordsLoaded() override;
    void templateChosen(const QVariant& entry) override;
    bool readyToSend() override;
    QVariant accessClientId() const override;
    bool decodesReferences() const override { return true; }
    strandkit::DelegateInvoker* sendCall(const QString& subject, const QString& message) override;
    QString sentText() const override;
    void sent() override { m_isEdit = true; }

private:
    strandkit::DelegateInvoker* m_diSend = nullptr;
    QString m_signature;
    bool m_isEdit = false;
};
