#pragma once

#include "toolkit/View.h"
#include "view/halverns/clientmessage/KindpostMessage.h"

#include <functional>

class CustomTextArea;
class MultiSelectComponent;
class QLabel;
class QLineEdit;
class QPushButton;
class RetryButton;
namespace strandkit {
class DelegateInvoker;
class Task;
} // namespace strandkit
namespace toolkit {
class ArrayCollection;
class PopUpCloseEvent;
} // namespace toolkit

// "Send Kindpost": a new client mail, a reply, a resend of a sent mail or the sending of a
// draft. It loads the hospital's clients, the templates of the inquiry's category, the
// hospital information and the mail signature; a chosen template is filled from the client,
// patient and hospital records. A send or a save as draft counts only when the server confirms
// it; a refused or failed one keeps everything typed. Hands back whether anything was sent or
// saved. What the message it opens with says is read by KindpostMessage.
class SentKindpost : public toolkit::View, public KindpostMessage {
    Q_OBJECT

public:
    static inline const QString NORMAL = QStringLiteral("normal");
    static inline const QString LOADING = QStringLiteral("loading");

    explicit SentKindpost(QWidget* parent = nullptr);

    int mode() const { return m_mode; }
    bool isChanged() const { return m_changed; }
    QVariant returnObject() const override { return m_changed; }

protected:
    void creationComplete() override;

private:
    void setUpFromMessage();
    void loadClients();
    void loadTemplates(const QVariant& type);
    void loadHospital();
    void loadSettings();
    void loadClientDetail(const QVariant& clientRow);
    void loadPatient(const QVariant& hospital, const QVariant& patientId);
    void clientsArrived(strandkit::Task* task);
    void templatesArrived(strandkit::Task* task);
    void hospitalArrived(strandkit::Task* task);
    void settingsArrived(strandkit::Task* task);
    void clientDetailArrived(strandkit::Task* task);
    void patientArrived(strandkit::Task* task);
    void clientPicked();
    void findClient();
    void searchClosed(toolkit::PopUpCloseEvent& event);
    void templateChosen();
    void fillTemplate();
    // A record arrived that the chosen template uses: filled again while the body holds the
    // last fill as it was.
    void refillIfUntouched();
    bool bodyIsLastFill() const;
    void appendToBody(const QString& html);
    void send(bool saveAsDraft);
    void sendChecked(bool saveAsDraft);
    void sendAnswered(strandkit::Task* task);
    void setBusy(bool busy);
    void loadFailed(const QString& what, const QString& reason, std::function<void()> again);
    void leave();

    int m_mode = TYPE_NEW;
    bool m_changed = false;
    bool m_pushedWithData = false;
    bool m_sending = false;
    QString m_word;
    QString m_signature;
    QString m_lastFill;
    QString m_quoted; // a reply's quote of the message, kept under a chosen template
    QVariant m_hospital;
    QVariant m_petDetailInfo;
    QVariant m_chosenTemplate;
    std::function<void()> m_failedLoad;

    QWidget* m_contClient;
    MultiSelectComponent* m_cmbClient;
    QLineEdit* m_txtSearch;
    QPushButton* m_btnFind;
    QWidget* m_contEmail;
    QLabel* m_lEmail;
    QLineEdit* m_txtEmail;
    QWidget* m_contTemplate;
    MultiSelectComponent* m_cmbTemplates;
    QLineEdit* m_txtSubject;
    CustomTextArea* m_rteMessage;
    QPushButton* m_btnDraft;
    QPushButton* m_btnSend;
    QPushButton* m_btnCancel;
    QLabel* m_busy;
    RetryButton* m_retry;
    toolkit::ArrayCollection* m_clients;
    toolkit::ArrayCollection* m_templates;

    strandkit::DelegateInvoker* m_diClients;
    strandkit::DelegateInvoker* m_diTemplates;
    strandkit::DelegateInvoker* m_diHospital;
    strandkit::DelegateInvoker* m_diSettings;
    strandkit::DelegateInvoker* m_diClientDetail;
    strandkit::DelegateInvoker* m_diPatient;
    strandkit::DelegateInvoker* m_diSend;
};
