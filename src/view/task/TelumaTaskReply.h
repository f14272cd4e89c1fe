#pragma once

#include "helper/viewerbase/ViewBase.h"
#include "toolkit/ArrayCollection.h"

class QLineEdit;
class QPushButton;
class RetryButton;
namespace toolkit {
class EmptyNotice;
class ListView;
} // namespace toolkit

// "Task Reply": the replies of one task ({taskId, hospitalId}), the latest first, and a line
// to add one. A sent reply counts once the server confirms it: the line empties and the
// replies load again; otherwise the typed text stays.
class TelumaTaskReply : public ViewBase {
    Q_OBJECT

public:
    explicit TelumaTaskReply(QWidget* parent = nullptr);

    toolkit::ArrayCollection* replies() { return &m_replies; }
    // The reply records of an answer, sorted by DateAdded, the latest first.
    static QVariantList repliesOf(const QVariant& answer);

protected:
    void creationComplete() override;

private:
    void loadReplies();
    void repliesLoaded(strandkit::Task* call);
    void send();
    void sent(strandkit::Task* call);

    strandkit::DelegateInvoker* m_diReplies;
    strandkit::DelegateInvoker* m_diSend;
    toolkit::ArrayCollection m_replies;
    toolkit::ListView* m_list;
    toolkit::EmptyNotice* m_noReplies;
    RetryButton* m_retry;
    QLineEdit* m_txtReply;
    QPushButton* m_btnSend;
};
