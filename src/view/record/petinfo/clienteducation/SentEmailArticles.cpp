/*
 * Mails a search row's article with an editable subject, address and note. The first activation
 * fills the form from the row and the current client; send() then gathers the fields, the
 * article's address and the patient ids into one SendArticle request. While it runs the loader is
 * shown and the Send button is disabled, and both the reply in sent() and the fault handler undo
 * this. The form closes after a reply but stays open after a fault, so the typed text can be sent
 * again.
 */
#include "view/record/petinfo/clienteducation/SentEmailArticles.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/ServerAnswer.h"
#include "helper/alert/Alert.h"
#include "helper/alert/LoaderMessage.h"
#include "helper/component/FieldCaption.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "strandkit/task/DelegateInvoker.h"
#include "toolkit/Density.h"
#include "toolkit/ViewNavigator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

SentEmailArticles::SentEmailArticles(QWidget* parent)
    : toolkit::View(parent)
    , m_diSendArticle(new strandkit::DelegateInvoker(
          bindOperation(ServiceLocator::getInstance()->veduzovArticleServices,
                        &VeDuzovArticleService::SendArticle),
          this))
    , m_txtSubject(new QLineEdit(this))
    , m_txtEmail(new QLineEdit(this))
    , m_txtNote(new QTextEdit(this))
    , m_btnSend(new QPushButton(tr("Send"), this))
    , m_btnCancel(new QPushButton(tr("Cancel"), this)) {
    setTitle(tr("Email Article"));
    m_txtSubject->setObjectName(QStringLiteral("txtSubject"));
    m_txtEmail->setObjectName(QStringLiteral("txtEmail"));
    m_txtNote->setObjectName(QStringLiteral("txtNote"));
    // Pasted formatting is dropped, which matches send() passing the note on as plain text.
    m_txtNote->setAcceptRichText(false);
    m_txtNote->setFixedHeight(toolkit::Density::scaled(250));
    m_btnSend->setObjectName(QStringLiteral("btnSend"));
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // Enter moves from subject to address to note instead of sending. In the note it starts a new
    // line.
    connect(m_txtSubject, &QLineEdit::returnPressed, m_txtEmail, qOverload<>(&QWidget::setFocus));
    connect(m_txtEmail, &QLineEdit::returnPressed, m_txtNote, qOverload<>(&QWidget::setFocus));
    connect(m_btnSend, &QPushButton::clicked, this, &SentEmailArticles::send);
    connect(m_btnCancel, &QPushButton::clicked, this, [this] {
        if (navigator())
            navigator()->popView();
    });
    m_diSendArticle->subscribe(&strandkit::Task::completed, this, &SentEmailArticles::sent);
    m_diSendArticle->subscribe(
        &strandkit::Task::faulted, this, "fault", [this](strandkit::Task*, const Fault& fault) {
            // The loader and the button must be reset here too, since sent() does not run after a
            // fault.
            LoaderMessage::hide();
            m_btnSend->setEnabled(true);
            Alert::show(ServerAnswer::faultText(tr("Sending the article"), fault),
                        QStringLiteral("Error"));
        });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_btnCancel);
    buttons->addWidget(m_btnSend);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    column->addWidget(FieldCaption::create(tr("Subject"), m_txtSubject, this));
    column->addWidget(m_txtSubject);
    column->addSpacing(6);
    column->addWidget(FieldCaption::create(tr("Email address"), m_txtEmail, this));
    column->addWidget(m_txtEmail);
    column->addSpacing(6);
    column->addWidget(FieldCaption::create(tr("Note"), m_txtNote, this));
    column->addWidget(m_txtNote);
    column->addSpacing(6);
    column->addLayout(buttons);
    column->addStretch(1);
}

void SentEmailArticles::activate() {
    // Fills the form only once, so a later activation does not overwrite what the user has typed.
    // The flag is never cleared, so one instance serves one row.
    if (m_filled)
        return;
    m_filled = true;
    const Record row = Record::from(data());
    // A row titled "Fleas" gives "Send this article to a friend (Fleas)".
    m_txtSubject->setText(tr("Send this article to a friend (") +
                          row.value(QStringLiteral("Title")).toString() + QLatin1Char(')'));
    m_txtSubject->setCursorPosition(0); // show the subject from its start
    m_txtEmail->setText(Record::from(ModelLocator::getInstance()->clientInfo())
                            .value(QStringLiteral("ClientEmail"))
                            .toString());
}

// A relative link is appended to the site's base as it stands, with no slash put in between:
// "library/12" becomes the base followed by "library/12".
QString SentEmailArticles::articleAddress(const QString& link) {
    if (link.contains(QLatin1String("http://")))
        return link;
    return ModelLocator::SEARCH_PARTNER_QA() + link;
}

// A current patient gives a list of one id. Without one, the client's pets 7 and 9 give [7, 9],
// and a client with no pets gives an empty list.
QVariantList SentEmailArticles::patientIds() {
    ModelLocator* model = ModelLocator::getInstance();
    const Record patient = Record::from(model->petInfo());
    if (!patient.isEmpty())
        return {patient.value(QStringLiteral("AnimalId"))};
    QVariantList ids;
    for (const QVariant& pet : Record::from(model->clientInfo()).value("Pets").toList())
        ids << Record::from(pet).value(QStringLiteral("AnimalId"));
    return ids;
}

void SentEmailArticles::send() {
    const Record client = Record::from(ModelLocator::getInstance()->clientInfo());
    // Checked before anything is disabled or shown, so this early return has nothing to undo.
    if (client.value(QStringLiteral("ClientId")).isNull()) {
        Alert::show(tr("The client's record has not loaded yet: nothing was sent."));
        return;
    }
    const Record row = Record::from(data());
    // The order is that of the service operation's parameters. Subject and address are read from
    // the fields, so the user's edits count and not the values first filled in.
    m_diSendArticle->setArguments(QVariantList{
        client.value(QStringLiteral("HospitalId")), client.value(QStringLiteral("ClientId")),
        QVariant(patientIds()), row.value(QStringLiteral("Title")),
        articleAddress(row.value(QStringLiteral("Link")).toString()), m_txtSubject->text(),
        m_txtEmail->text(), m_txtNote->toPlainText()});
    // Prevents a second mail from a repeated click while the request is running.
    m_btnSend->setEnabled(false);
    LoaderMessage::show();
    m_diSendArticle->execute();
}

void SentEmailArticles::sent(strandkit::Task* task) {
    LoaderMessage::hide();
    m_btnSend->setEnabled(true);
    const Record reply = Record::from(task->resultObject());
    const QVariant result = reply.value(QStringLiteral("Result"));
    // Only a real boolean true counts as success; a missing Result, the number 1 or the text
    // "true" is reported as a failure.
    const bool ok = result.metaType().id() == QMetaType::Bool && result.toBool();
    Alert::show(ok ? QStringLiteral("Your article successfully sent")
                   : QStringLiteral("Your article failed to sent"),
                QStringLiteral("Info"));
    // The user may have left the form while the request ran; popping then would close a different
    // screen.
    if (navigator() && isActive())
        navigator()->popView();
}
