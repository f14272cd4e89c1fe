#pragma once

#include "view/halverns/dailyoverview/InvitationComposer.h"

class QPushButton;

// "Send Survey" / "Send Review" from the view menus: prepared for the current client and
// patient, or empty until a patient is picked with the patient picker. A pick loads that
// client's, patient's and hospital's records and refills the e-mail field, the subject and
// the message from the chosen template. Both sends go to the server for the client's id; no
// signature is added. Hands back false.
class SendSurveyGlobal : public InvitationComposer {
    Q_OBJECT

public:
    explicit SendSurveyGlobal(QWidget* parent = nullptr);

    QVariant returnObject() const override { return false; }

    static inline const QString SENT_TEXT = QStringLiteral("Review Message sent successfully");
    static inline const QString NO_PATIENT_TEXT =
        QStringLiteral("Please select first the client or pet");

protected:
    void openRecords(const QVariant& row) override;
    void recordsLoaded() override;
    void templateChosen(const QVariant& entry) override;
    bool readyToSend() override;
    QVariant accessClientId() const override;
    bool decodesReferences() const override { return false; }
    strandkit::DelegateInvoker* sendCall(const QString& subject, const QString& message) override;
    QString sentText() const override { return SENT_TEXT; }

private:
    void pickPatient();
    void showNames(const QVariant& owner, const QVariant& patient);
    bool hasRecords() const;

    QPushButton* m_btSelectPet;
    strandkit::DelegateInvoker* m_diSend = nullptr;
    bool m_picked = false;
};
