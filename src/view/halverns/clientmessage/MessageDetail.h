#pragma once

#include "helper/viewerbase/MenuScreen.h"

class QLabel;
class QPushButton;
class Record;
namespace strandkit {
class DelegateInvoker;
class Task;
} // namespace strandkit
namespace toolkit {
class SafeHtmlViewer;
}

// One message of the client mailbox: who wrote it, when, the staff of its inquiry, the
// client's last web-site login and the body (sanitised, loading nothing). The view menu
// replies, resends or sends a draft through the composer, opens the inquiry's notes, puts the
// inquiry on hold or completes it, and deletes the message (for good in the trash folder). A
// new message is marked read when shown. Only a change the server confirms counts: then the
// screen pops and hands back {selectedFolder, isEdit true}.
class MessageDetail : public MenuScreen {
    Q_OBJECT

public:
    static constexpr int TYPE_NEW = 0;
    static constexpr int TYPE_REPLY = 1;
    static constexpr int TYPE_DRAFT = 2;
    static constexpr int TYPE_RESEND = 3;

    explicit MessageDetail(QWidget* parent = nullptr);

    QVariant returnObject() const override;
    bool isEdit() const { return m_isEdit; }
    QVariant userSelected() const { return m_userSelected; }

    // The body as shown: the stored mail HTML made display HTML, decoded, then sanitised.
    static QString bodyHtml(const QVariant& message);
    // The names of the inquiry's staff, joined by ",".
    static QString assignedUsers(const QVariant& users);

protected:
    void creationComplete() override;
    void activate() override;

private:
    void buildMenu();
    void openComposer(int type);
    void updateInquiry(const QString& status);
    void confirmDelete();
    void changeDone(strandkit::Task* task);
    void clientArrived(strandkit::Task* task);
    // The client's details the message shows (the last web-site login).
    void showClient(const Record& shown);

    strandkit::DelegateInvoker* m_dlGetClientDetail;
    strandkit::DelegateInvoker* m_diUpdateMessageStatus;
    strandkit::DelegateInvoker* m_diUpdatedInquiry;
    strandkit::DelegateInvoker* m_removeMessage;
    strandkit::DelegateInvoker* m_removeFromTrash;
    QVariant m_selectedFolder;
    QVariant m_userSelected;
    bool m_isEdit = false;
    QLabel* m_lblName;
    QLabel* m_lblSubject;
    QLabel* m_lblDate;
    QLabel* m_lblAssigned;
    QLabel* m_lblLastLogin;
    toolkit::SafeHtmlViewer* m_body;
    // The message's actions in sight under it, as in the menu: the answer (Reply, Resend or
    // Send), Hold, Completed and Delete.
    QPushButton* m_btnAnswer;
    QPushButton* m_btnHold;
    QPushButton* m_btnCompleted;
    QPushButton* m_btnDelete;
    int m_answerType = 0;
};
