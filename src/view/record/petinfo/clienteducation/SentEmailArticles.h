#pragma once

#include "toolkit/View.h"

class QLineEdit;
class QPushButton;
class QTextEdit;
struct Fault;
namespace strandkit {
class DelegateInvoker;
class Task;
} // namespace strandkit

// "Email Article": mails a search row's article to the current client. Data: the search row.
class SentEmailArticles : public toolkit::View {
    Q_OBJECT

public:
    explicit SentEmailArticles(QWidget* parent = nullptr);

    void send();
    // The address mailed: the link when it holds "http://", else on the client-education site.
    static QString articleAddress(const QString& link);
    // The current patient alone, else every pet of the current client.
    static QVariantList patientIds();

protected:
    void activate() override;

private:
    void sent(strandkit::Task* task);

    strandkit::DelegateInvoker* m_diSendArticle;
    QLineEdit* m_txtSubject;
    QLineEdit* m_txtEmail;
    QTextEdit* m_txtNote;
    QPushButton* m_btnSend;
    QPushButton* m_btnCancel;
    bool m_filled = false;
};
