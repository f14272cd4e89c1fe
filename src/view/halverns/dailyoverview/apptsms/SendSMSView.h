#pragma once

#include "toolkit/View.h"

class CustomTextArea;
class MessageComposerCore;
class MultiSelectComponent;
class QLineEdit;
class QPushButton;
class RetryButton;
class SmsProviderRequest;
namespace strandkit {
class DelegateInvoker;
class Task;
} // namespace strandkit
namespace toolkit {
class ArrayCollection;
}

// "Send SMS": one text message about one appointment, sent through the SMS provider and then
// recorded on the network's server. Pushed with {appointment, Message}; hands the same object
// back with reqRefresh "noRefresh".
class SendSMSView : public toolkit::View {
    Q_OBJECT

public:
    explicit SendSMSView(QWidget* parent = nullptr);

    static inline const QString SENT_TEXT = QStringLiteral("Message sent successfully.");

    // The text sent as Body: the message and the sender's name in brackets, after it at
    // placement 0 and before it otherwise.
    static QString bodyOf(const QString& message, const QString& senderName, int placement);

protected:
    void creationComplete() override;

private:
    void templatesArrived(const QVariantList& templates);
    void recordsArrived();
    void templateChosen(const QVariant& entry);
    void send();
    void providerSent(const QString& sid);
    void providerFailed(const QString& reason);
    void record();
    void recorded(strandkit::Task* task);

    QLineEdit* m_txtFrom;
    QLineEdit* m_txtTo;
    QLineEdit* m_txtSender;
    MultiSelectComponent* m_cmbPlacement;
    MessageComposerCore* m_core;
    MultiSelectComponent* m_cmbTemplate;
    CustomTextArea* m_txtMessage;
    QPushButton* m_btnSend;
    RetryButton* m_recordRetry;
    toolkit::ArrayCollection* m_placements;
    SmsProviderRequest* m_provider;
    strandkit::DelegateInvoker* m_diRecord;
    QString m_sid;
};
