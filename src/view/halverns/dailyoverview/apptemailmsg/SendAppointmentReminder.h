#pragma once

#include "toolkit/View.h"

class CustomTextArea;
class MessageComposerCore;
class MultiSelectComponent;
class QLineEdit;
class QPushButton;
namespace strandkit {
class DelegateInvoker;
class Task;
} // namespace strandkit

// "Send Appointment Reminder": the reminder e-mail of one appointment, filled from the
// hospital's "Email" templates and signature, cleaned and sent by the network's server.
// Hands back {selectedFolder: the appointment, isEdit: whether the server sent it}.
class SendAppointmentReminder : public toolkit::View {
    Q_OBJECT

public:
    explicit SendAppointmentReminder(QWidget* parent = nullptr);

    static inline const QString SENT_TEXT = QStringLiteral("Message sent successfully");

    bool isSent() const { return m_sent; }
    QVariant returnObject() const override;

protected:
    void creationComplete() override;

private:
    void templateChosen(const QVariant& entry);
    void signatureArrived(const QString& signature);
    void send();
    void sendAnswered(strandkit::Task* task);

    QLineEdit* m_txtSubject;
    MessageComposerCore* m_core;
    MultiSelectComponent* m_cmbTemplate;
    CustomTextArea* m_txtMessage;
    QPushButton* m_btnSend;
    strandkit::DelegateInvoker* m_diSend;
    QString m_signature;
    bool m_sent = false;
};
