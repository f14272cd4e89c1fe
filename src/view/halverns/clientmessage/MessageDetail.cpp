/*
 * Shows one client message and lets the user answer it, put its inquiry on hold, complete it or
 * delete it. creationComplete fills the labels from the record in data() and asks for the client;
 * activate marks a new message as read and rebuilds the menu, which also decides what the answer
 * button does. Buttons and menu items share the same methods. A hold, completion or removal that
 * succeeds ends in changeDone, which notes the edit and closes the screen, and returnObject
 * carries that note to the screen below.
 */
#include "view/halverns/clientmessage/MessageDetail.h"

#include "helper/viewerbase/ConfirmedChange.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/CodeWords.h"
#include "helper/DateUtils.h"
#include "helper/DisplayText.h"
#include "helper/HTMLSanitizer.h"
#include "helper/ServerAnswer.h"
#include "helper/ShownDate.h"
#include "helper/Utility.h"
#include "helper/alert/Alert.h"
#include "helper/alert/LoaderMessage.h"
#include "helper/converter/KindpostConverter.h"
#include "helper/viewerbase/DetailPage.h"
#include "helper/viewerbase/RecordLinks.h"
#include "model/HalvernsModel.h"
#include "model/ModelLocator.h"
#include "model/UserDataVo.h"
#include "platform/amf/Record.h"
#include "strandkit/task/DelegateInvoker.h"
#include "toolkit/PopUpCloseEvent.h"
#include "toolkit/SafeHtmlViewer.h"
#include "toolkit/ViewNavigator.h"

#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Shared by the code that reads the flag and the code that sets it after a confirmed read, so both
// use the same key.
const QString FLAG = QStringLiteral("Flag");

// Plain text format keeps names and subjects from the server literal; QLabel's default would
// render text that looks like rich text as markup.
QLabel* plainLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QPushButton* actionButton(const char* name, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

int ownerId() {
    return ModelLocator::getInstance()->HALVERN()->ownerID();
}
} // namespace

MessageDetail::MessageDetail(QWidget* parent)
    : MenuScreen(parent)
    , m_lblName(plainLabel("lblName", this))
    , m_lblSubject(plainLabel("lblSubject", this))
    , m_lblDate(plainLabel("lblDate", this))
    , m_lblAssigned(plainLabel("lblAssigned", this))
    , m_lblLastLogin(plainLabel("lblLastLogin", this))
    , m_body(new toolkit::SafeHtmlViewer(this))
    , m_btnAnswer(actionButton("btnAnswer", tr("Reply"), this))
    , m_btnHold(actionButton("btnHold", tr("Hold"), this))
    , m_btnCompleted(actionButton("btnCompleted", tr("Completed"), this))
    , m_btnDelete(actionButton("btnDelete", tr("Delete"), this)) {
    setTitle(tr("Message Detail"));
    ServiceLocator* services = ServiceLocator::getInstance();
    auto* mail = services->messageClient;
    // The calls are made once and parented to the screen; their arguments are set right before
    // each execute.
    m_dlGetClientDetail = new strandkit::DelegateInvoker(
        bindOperation(services->clientInfoServices, &ClientService::GetClientDetail), this);
    m_diUpdateMessageStatus = new strandkit::DelegateInvoker(
        bindOperation(mail, &SurveyBackendMessageServices::UpdateMessageStatus), this);
    m_diUpdatedInquiry = new strandkit::DelegateInvoker(
        bindOperation(mail, &SurveyBackendMessageServices::UpdateInquiryStatus), this);
    m_removeMessage = new strandkit::DelegateInvoker(
        bindOperation(mail, &SurveyBackendMessageServices::RemoveMessage), this);
    m_removeFromTrash = new strandkit::DelegateInvoker(
        bindOperation(mail, &SurveyBackendMessageServices::RemoveMessageFromTrash), this);
    m_dlGetClientDetail->subscribe(&strandkit::Task::completed, this, "done",
                                   [this](strandkit::Task* task) { clientArrived(task); });
    // A message read here is read in the list it came from and in its folder's count.
    m_diUpdateMessageStatus->subscribe(&strandkit::Task::completed, this, "read",
                                       [this](strandkit::Task* task) {
                                           // Without a confirmed change the flag stays "Newly", so
                                           // the next activate sends the update again.
                                           if (!ServerAnswer::confirmsChange(task->resultObject()))
                                               return;
                                           // Once this is "Read", activate has nothing more to
                                           // send. The menu need not be rebuilt, as "Newly" and
                                           // "Read" both lead to Reply.
                                           Record::from(data()).set(FLAG, QStringLiteral("Read"));
                                           ConfirmedChange::note(this);
                                       });
    // Inquiry updates and both kinds of removal end alike, so they share one handler.
    for (strandkit::DelegateInvoker* change :
         {m_diUpdatedInquiry, m_removeMessage, m_removeFromTrash})
        change->subscribe(&strandkit::Task::completed, this, "done",
                          [this](strandkit::Task* task) { changeDone(task); });

    m_lblSubject->setProperty("styleName", QStringLiteral("name"));
    m_body->setObjectName(QStringLiteral("txtMessage"));
    m_body->setFitsContent(true);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("messageContent"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(12, 12, 12, 12);
    for (QWidget* part : std::initializer_list<QWidget*>{m_lblName, m_lblSubject, m_lblDate,
                                                         m_lblAssigned, m_lblLastLogin, m_body})
        column->addWidget(part);
    column->addStretch(1);
    m_btnDelete->setProperty("styleName", QStringLiteral("destructive"));
    // The type is read at the click, not when connecting, so buildMenu can change it without a new
    // connection.
    connect(m_btnAnswer, &QPushButton::clicked, this, [this] { openComposer(m_answerType); });
    connect(m_btnHold, &QPushButton::clicked, this,
            [this] { updateInquiry(QStringLiteral("Hold")); });
    connect(m_btnCompleted, &QPushButton::clicked, this,
            [this] { updateInquiry(QStringLiteral("Completed")); });
    connect(m_btnDelete, &QPushButton::clicked, this, [this] { confirmDelete(); });
    DetailPage::build(this, content, QStringLiteral("messageScroll"),
                      {m_btnAnswer, m_btnHold, m_btnCompleted, m_btnDelete});
}

// Built anew on each request, so it carries the edit state of that moment.
QVariant MessageDetail::returnObject() const {
    Record back;
    back.set(QStringLiteral("selectedFolder"), m_selectedFolder);
    back.set(QStringLiteral("isEdit"), m_isEdit);
    return QVariant::fromValue(back);
}

// Decoding turns escaped tags in the stored text into real ones, so the sanitiser has to run last,
// on the markup the viewer will get.
QString MessageDetail::bodyHtml(const QVariant& message) {
    const QString stored = Record::from(message).value(QStringLiteral("Message")).toString();
    return HTMLSanitizer::clean(Utility::htmlDecode(Utility::formatClientMessageText(stored)));
}

QString MessageDetail::assignedUsers(const QVariant& users) {
    return CodeWords::assignees(users);
}

void MessageDetail::creationComplete() {
    // Without a message record nothing is filled and no client is requested; activate stops at the
    // same test.
    if (!Record::isRecord(data()))
        return;
    // Rebuilt after the composer or the notes: what it handed back decides.
    const QVariant back = returnedObject();
    // A value that is not a Boolean, null included, reads as no edit.
    m_isEdit = back.typeId() == QMetaType::Bool ? back.toBool() : false;
    const Record message = Record::from(data());
    m_selectedFolder = message.value(QStringLiteral("selectedFolder"));
    // The e-mail follows in angle brackets, and the brackets are left out when its display text is
    // empty. The label's plain text format is what lets them show as characters.
    m_lblName->setText(
        DisplayText::of(message.value(QStringLiteral("Name")), DisplayText::Breaks::Blanks) +
        (DisplayText::of(message.value(QStringLiteral("Email")), DisplayText::Breaks::Blanks)
                 .isEmpty()
             ? QString()
             : QStringLiteral(" <") +
                   DisplayText::of(message.value(QStringLiteral("Email")),
                                   DisplayText::Breaks::Blanks) +
                   QLatin1Char('>')));
    m_lblSubject->setText(
        DisplayText::of(message.value(QStringLiteral("Subject")), DisplayText::Breaks::Blanks));
    m_lblDate->setText(
        DisplayText::of(message.value(QStringLiteral("newSentDate")), DisplayText::Breaks::Blanks));
    m_lblDate->setVisible(!m_lblDate->text().isEmpty());
    const QString assigned = assignedUsers(message.value(QStringLiteral("AssignedUsers")));
    m_lblAssigned->setText(tr("Assigned to: ") + assigned);
    m_lblAssigned->setVisible(!assigned.isEmpty());
    // Stays hidden until clientArrived finds a usable login date.
    m_lblLastLogin->hide();
    m_body->setHtml(bodyHtml(data()));
    ModelLocator* model = ModelLocator::getInstance();
    // The answer supplies more than the login line: openComposer hands the same client record on.
    m_dlGetClientDetail->setArguments(QVariantList{model->HOSPITAL_KEY(),
                                                   model->USER_DATA()->Username(),
                                                   message.value(QStringLiteral("ClientId"))});
    m_dlGetClientDetail->execute();
}

void MessageDetail::activate() {
    MenuScreen::activate();
    if (!Record::isRecord(data()))
        return;
    const Record message = Record::from(data());
    // Read again on each activation, because confirmDelete picks the kind of removal from this
    // folder.
    m_selectedFolder = message.value(QStringLiteral("selectedFolder"));
    // Just "Newly" triggers the update, so reading a sent mail or a draft leaves its flag alone.
    // The service takes a list of ids, hence the list around the single one.
    if (message.value(FLAG).toString() == QLatin1String("Newly")) {
        m_diUpdateMessageStatus->setArguments(QVariantList{
            ownerId(), QVariantList{message.value(QStringLiteral("Id"))}, QStringLiteral("Read")});
        m_diUpdateMessageStatus->execute();
    }
    // Runs on each activation, since the flag and the notes mark may have changed while another
    // screen was on top.
    buildMenu();
}

void MessageDetail::buildMenu() {
    // Emptied first, so repeated activations do not pile up the same items.
    setViewMenuItems({});
    const Record message = Record::from(data());
    if (message.value(QStringLiteral("HasNotes")).toBool())
        addMenuItem(QStringLiteral("viewNotesItem"), tr("View Notes"),
                    [this] { RecordLinks::open(this, QStringLiteral("DetailNotewView"), data()); });
    const QString flag = message.value(FLAG).toString();
    QString answer = tr("Reply");
    // Reply is the default for all flags but two: "Sent" gives Resend with TYPE_RESEND, "Draft"
    // gives Send with TYPE_DRAFT. Button and menu item share the text and the type, so they have
    // to change together.
    m_answerType = TYPE_REPLY;
    if (flag == QLatin1String("Sent")) {
        answer = tr("Resend");
        m_answerType = TYPE_RESEND;
    } else if (flag == QLatin1String("Draft")) {
        answer = tr("Send");
        m_answerType = TYPE_DRAFT;
    }
    m_btnAnswer->setText(answer);
    // The item's name follows the flag as well, so the same entry is called differently for a sent
    // mail, a draft and the rest.
    const char* answerItem = flag == QLatin1String("Sent")    ? "resendItem"
                             : flag == QLatin1String("Draft") ? "sendItem"
                                                              : "replyItem";
    addMenuItem(QString::fromLatin1(answerItem), answer, [this] { openComposer(m_answerType); });
    if (flag == QLatin1String("Draft"))
        addMenuItem(QStringLiteral("editItem"), tr("Edit"), [this] { openComposer(TYPE_NEW); });
    addMenuItem(QStringLiteral("holdItem"), tr("Hold"),
                [this] { updateInquiry(QStringLiteral("Hold")); });
    addMenuItem(QStringLiteral("completedItem"), tr("Completed"),
                [this] { updateInquiry(QStringLiteral("Completed")); });
    // Only what cannot be undone is red.
    addMenuItem(QStringLiteral("deleteItem"), tr("Delete"), [this] {
        confirmDelete();
    })->setProperty("styleName", QStringLiteral("deleteViewMenuButton"));
}

void MessageDetail::openComposer(int type) {
    Record message = Record::from(data());
    // Both values are written into the message record that the composer is opened with;
    // KindpostMessage::opening takes the form's mode from `type`. They stay on the record until
    // the next call overwrites them.
    message.set(QStringLiteral("type"), type);
    // The client comes from clientArrived. Before that answer, or after one without a record, the
    // composer gets whatever the member held until then.
    message.set(QStringLiteral("clientInfo"), m_userSelected);
    RecordLinks::open(this, QStringLiteral("SentKindpost"), data());
}

void MessageDetail::updateInquiry(const QString& status) {
    // changeDone takes this loader down again when the call completes.
    LoaderMessage::show();
    m_diUpdatedInquiry->setArguments(
        QVariantList{QVariantList{Record::from(data()).value(QStringLiteral("InquiryId"))}, status,
                     QStringLiteral("")});
    m_diUpdatedInquiry->execute();
}

void MessageDetail::confirmDelete() {
    // Decided once and captured, so the question asked and the call sent agree: a message in the
    // trash gets the permanent wording and RemoveMessageFromTrash, any other the plain wording and
    // RemoveMessage.
    const bool trash = KindpostConverter::isTrash(m_selectedFolder);
    Alert::show(
        trash ? tr("Are you sure you want to remove this message permanently?")
              : tr("Are you sure you want to remove this message?"),
        QStringLiteral("Confirmation"), Alert::YES | Alert::NO,
        [this, trash](toolkit::PopUpCloseEvent& event) {
            // Any answer other than Yes sends nothing and leaves the message as it is.
            if (event.data.toUInt() != Alert::YES)
                return;
            strandkit::DelegateInvoker* removal = trash ? m_removeFromTrash : m_removeMessage;
            removal->setArguments(
                QVariantList{ownerId(), QVariantList{Record::from(data()).value("Id")}});
            removal->execute();
        },
        Alert::YES);
}

void MessageDetail::changeDone(strandkit::Task* task) {
    // Hidden before the result is looked at, so a refused change does not leave the loader
    // standing.
    LoaderMessage::hide();
    // A refusal is told by the screens' call watcher; the screen stays as it was.
    if (!ServerAnswer::succeeded(task->resultObject()))
        return;
    // Set before the pop, so that returnObject already reports the change when the screen closes.
    m_isEdit = true;
    // The answer may come after another screen was opened on top; popping then would close that
    // screen instead of this one.
    if (navigator() && navigator()->activeView() == this)
        navigator()->popView();
}

void MessageDetail::clientArrived(strandkit::Task* task) {
    const QVariant result = Record::from(task->resultObject()).value(QStringLiteral("Result"));
    // An answer without a client record keeps the earlier client and leaves the login line hidden.
    if (!Record::isRecord(result))
        return;
    // Kept before the login date is checked, because the composer needs the client even when there
    // was no login.
    m_userSelected = result;
    Record client = Record::from(result);
    const QVariant login = client.value(QStringLiteral("HalvernsLastLogin"));
    const QDateTime date = DateUtils::toDate(login);
    // An unreadable date counts as no login, and so does the epoch itself or anything before it: 0
    // ms shows no line, 1 ms does.
    if (date.isValid() && date.toMSecsSinceEpoch() > 0) {
        // Converted to local time first, so the day and hour shown are those of the user's own
        // clock.
        const QString text = ShownDate::dayAndTime(date.toLocalTime());
        client.set(QStringLiteral("newLastLogin"), text);
        m_lblLastLogin->setText(tr("Last web-site login: ") + text);
        m_lblLastLogin->show();
    }
}
