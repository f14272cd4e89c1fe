/*
 * Loads the replies of one task, shows them newest first and sends a new one. Two invokers, made
 * once in the constructor, carry the calls, and each run only sets their arguments from data().
 * creationComplete starts the first load and a confirmed send starts another, so a new reply
 * reaches the list through the server's answer, not by being added here. The send button doubles
 * as the lock on a running send: send() turns it off, and both sent() and the fault handler turn
 * it on again.
 */
#include "view/task/TelumaTaskReply.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/DateUtils.h"
#include "helper/ServerAnswer.h"
#include "helper/alert/LoaderMessage.h"
#include "helper/converter/ConverterRows.h"
#include "helper/viewerbase/RetryButton.h"
#include "platform/amf/Record.h"
#include "platform/remoting/Fault.h"
#include "strandkit/task/DelegateInvoker.h"
#include "toolkit/EmptyNotice.h"
#include "toolkit/ListView.h"
#include "view/task/TaskReplyItemRenderer.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

TelumaTaskReply::TelumaTaskReply(QWidget* parent)
    : ViewBase(parent)
    , m_list(new toolkit::ListView(this))
    , m_retry(new RetryButton(this, [this] { loadReplies(); }))
    , m_txtReply(new QLineEdit(this))
    , m_btnSend(new QPushButton(tr("Send"), this)) {
    setTitle(tr("Task Reply"));
    ServiceLocator* services = ServiceLocator::getInstance();
    m_diReplies = new strandkit::DelegateInvoker(
        bindOperation(services->bsClientService, &BSClientTaskService::GetTaskComment), this);
    m_diReplies->subscribe(&strandkit::Task::completed, this, &TelumaTaskReply::repliesLoaded);
    // A fault goes to the retry line, which was built with loadReplies as its action, so the same
    // load can be run again from there.
    m_diReplies->subscribe(&strandkit::Task::faulted, this, "fault",
                           [this](strandkit::Task*, const Fault& fault) {
                               m_retry->failed(tr("Loading the replies"), fault);
                           });
    m_diSend = new strandkit::DelegateInvoker(
        bindOperation(services->taskServices, &TaskService::AddTaskComment), this);
    m_diSend->subscribe(&strandkit::Task::completed, this, &TelumaTaskReply::sent);
    // A fault leaves the typed text alone. The button has to be released here, or send() would
    // return at its first check from then on.
    m_diSend->subscribe(&strandkit::Task::faulted, this, "fault",
                        [this](strandkit::Task*, const Fault&) { m_btnSend->setEnabled(true); });

    m_list->setObjectName(QStringLiteral("list"));
    m_list->setItemRenderer<TaskReplyItemRenderer>();
    m_list->setDataProvider(&m_replies);
    m_noReplies = toolkit::EmptyNotice::attach(m_list, tr("No replies yet."));
    m_noReplies->setObjectName(QStringLiteral("noReplies"));
    // The notice stays off until a load has succeeded; otherwise "No replies yet." would claim an
    // empty task while the first load is still running or after it failed.
    m_noReplies->setActive(false);
    m_retry->setObjectName(QStringLiteral("btnRetry"));
    m_txtReply->setObjectName(QStringLiteral("txtReply"));
    m_txtReply->setPlaceholderText(tr("Write a reply"));
    m_btnSend->setObjectName(QStringLiteral("btnSend"));
    m_btnSend->setProperty("styleName", QStringLiteral("dialogDefaultButton"));
    connect(m_btnSend, &QPushButton::clicked, this, &TelumaTaskReply::send);
    connect(m_txtReply, &QLineEdit::returnPressed, this, &TelumaTaskReply::send);

    auto* sendRow = new QHBoxLayout;
    sendRow->setContentsMargins(12, 6, 12, 12);
    sendRow->addWidget(m_txtReply, 1);
    sendRow->addWidget(m_btnSend);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_list, 1);
    column->addWidget(m_retry);
    column->addLayout(sendRow);
}

QVariantList TelumaTaskReply::repliesOf(const QVariant& answer) {
    // The answer may be the bare list or a record that holds the list in Result; an answer that
    // gives an empty record is read as the list itself.
    const Record envelope = Record::from(answer);
    QVariantList rows =
        envelope.isEmpty() ? answer.toList() : envelope.value(QStringLiteral("Result")).toList();
    rows.removeIf([](const QVariant& row) { return !Record::isRecord(row); });
    // Replies of the same moment: the one the server lists last is the newer.
    std::reverse(rows.begin(), rows.end());
    // Only a stable sort keeps the order made by the reversal. With A at 9:00 and B and C both at
    // 10:00, the reversed rows are C, B, A, and the descending sort leaves C ahead of B.
    ConverterRows::stableSortByKey(
        rows,
        [](const QVariant& row) {
            return ConverterRows::instantKey(
                DateUtils::toDate(Record::from(row).value(QStringLiteral("DateAdded"))));
        },
        std::greater<>());
    return rows;
}

void TelumaTaskReply::creationComplete() {
    loadReplies();
}

void TelumaTaskReply::loadReplies() {
    const Record given = Record::from(data());
    m_retry->started();
    m_diReplies->setArguments(QVariantList{given.value(QStringLiteral("taskId")),
                                           given.value(QStringLiteral("hospitalId"))});
    m_diReplies->execute();
}

void TelumaTaskReply::repliesLoaded(strandkit::Task* call) {
    const QVariant answer = call->resultObject();
    // A completed call can still carry a refusal. The replies already shown then stay, and the
    // server's Message goes to the retry line.
    if (!ServerAnswer::succeeded(answer)) {
        m_retry->failed(tr("Loading the replies"),
                        Record::from(answer).value(QStringLiteral("Message")).toString());
        return;
    }
    m_retry->finished();
    m_replies.setSource(repliesOf(answer));
    m_noReplies->setActive(true);
}

void TelumaTaskReply::send() {
    // Return in the text field calls this without going through the button, so the lock has to be
    // tested here to keep one reply from being sent twice.
    if (!m_btnSend->isEnabled())
        return;
    m_btnSend->setEnabled(false);
    LoaderMessage::show(this);
    m_diSend->setArguments(
        QVariantList{Record::from(data()).value(QStringLiteral("taskId")), m_txtReply->text()});
    m_diSend->execute();
}

void TelumaTaskReply::sent(strandkit::Task* call) {
    // Released before the answer is judged, so that a refused reply can be sent again too.
    m_btnSend->setEnabled(true);
    if (!ServerAnswer::succeeded(call->resultObject()))
        return; // the call watcher ends the strip and says why; the text stays
    m_txtReply->clear();
    loadReplies();
}
