/*
 * Lays out a record as captioned labels and, where a subclass asks for it, sends that record to
 * the server from a single button. The constructor only stores the field list; the labels are
 * built in creationComplete from the record in data(), so setAction has to run before that for its
 * button to reach the page. send() starts the request, and a confirmed answer first changes the
 * record and then has showFields read it again into the existing labels. The request and its
 * handlers belong to the application, not to the screen.
 */
#include "view/halverns/SiteRecordDetail.h"

#include "helper/DisplayText.h"
#include "helper/ServerAnswer.h"
#include "helper/alert/Alert.h"
#include "helper/viewerbase/CallFailure.h"
#include "helper/viewerbase/ConfirmedChange.h"
#include "helper/viewerbase/DetailPage.h"
#include "platform/amf/Record.h"
#include "platform/remoting/Fault.h"
#include "toolkit/ViewNavigator.h"
#include "view/components/BackButton.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

SiteRecordDetail::SiteRecordDetail(const QString& title, QList<Field> fields, Menu menu,
                                   QWidget* parent)
    : ViewBase(parent)
    , m_fields(std::move(fields))
    , m_form(new QFormLayout) {
    setTitle(title);
    // Menu::Common leaves the menu and actions as ViewBase has them; only None clears both.
    if (menu == Menu::None) {
        setViewMenuItems({});
        setActionContent({});
    }
    setNavigationContent({BackButton::popping(this)});
}

// The name is captured by value because the function is stored in the field and runs long after
// this call, once when the labels are built and again on each showFields.
SiteRecordDetail::Field SiteRecordDetail::field(const QString& caption, const QString& name) {
    return {caption, [name](const Record& row) { return row.value(name).toString(); }};
}

// Meant to be called once, from a subclass constructor: each call makes another button, and
// creationComplete places just the one m_btnAction points to at that time.
void SiteRecordDetail::setAction(Action action) {
    m_action = std::move(action);
    m_btnAction = new QPushButton(m_action.label, this);
    m_btnAction->setObjectName(QStringLiteral("btnAction"));
    connect(m_btnAction, &QPushButton::clicked, this, &SiteRecordDetail::send);
}

void SiteRecordDetail::creationComplete() {
    const Record row = Record::from(data());
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("detailContent"));
    content->setLayout(m_form);
    // Labels are appended in field order, so m_values[i] belongs to m_fields[i]; showFields relies
    // on that pairing.
    for (const Field& field : m_fields) {
        auto* value = new QLabel(DisplayText::of(field.text(row)), content);
        m_values << value;
        // Without a fixed format QLabel would guess, and text from the server that looks like
        // markup would be rendered instead of shown literally.
        value->setTextFormat(Qt::PlainText);
        value->setWordWrap(true);
        value->setProperty("detailValue", true);
        auto* caption = new QLabel(field.caption, content);
        caption->setTextFormat(Qt::PlainText);
        caption->setProperty("detailCaption", true);
        m_form->addRow(caption, value);
    }
    QList<QPushButton*> buttons;
    if (m_btnAction)
        buttons << m_btnAction;
    DetailPage::build(this, content, QStringLiteral("detailScroll"), buttons);
}

void SiteRecordDetail::showFields() {
    const Record row = Record::from(data());
    for (qsizetype i = 0; i < m_values.size() && i < m_fields.size(); ++i)
        m_values.at(i)->setText(DisplayText::of(m_fields.at(i).text(row)));
}

void SiteRecordDetail::send() {
    if (!m_action.operation)
        return;
    // The call outlives the screen, so that its answer is told after the user left; the
    // application frees it should no answer ever come.
    auto* call = new strandkit::DelegateInvoker(m_action.operation, qApp);
    call->setArguments(m_action.arguments(Record::from(data())));
    // The handlers run in the context of qApp and may fire after the screen is destroyed, so they
    // reach it and its button through guarded pointers that turn null by then.
    QPointer<SiteRecordDetail> self(this);
    QPointer<QPushButton> button(m_btnAction);
    // A copy, since m_action goes away with the screen while the handlers still need its texts and
    // `applied`.
    const Action action = m_action;
    // Shared ending of the three outcomes. The call is freed with deleteLater because this runs
    // inside one of its own notifications, where deleting it directly would destroy the sender
    // under its feet.
    const auto done = [button, call] {
        if (button)
            button->setEnabled(true);
        call->deleteLater();
    };
    // The row is the list's own record: what the action changes shows there too.
    Record row = Record::from(data());
    // The lambda is mutable because `applied` takes the record by non-const reference.
    call->subscribe(&strandkit::Task::completed, qApp, "done",
                    [done, action, self, row](strandkit::Task* task) mutable {
                        done();
                        const QVariant answer = task->resultObject();
                        // A completed task only means that an answer came; the server may still
                        // have refused, and then neither the record nor the labels are touched.
                        if (!ServerAnswer::succeeded(answer)) {
                            const QString message =
                                Record::from(answer).value(QStringLiteral("Message")).toString();
                            Alert::show(message.isEmpty() ? action.what : message,
                                        QStringLiteral("Error"));
                            return;
                        }
                        // Has to come before showFields, which reads the new values out of this
                        // same record. It also runs when the screen is gone, so the list's row is
                        // updated either way.
                        if (action.applied)
                            action.applied(row);
                        if (self) {
                            self->showFields();
                            ConfirmedChange::note(self);
                        }
                        Alert::show(action.doneText, QStringLiteral("Information"));
                    });
    call->subscribe(&strandkit::Task::faulted, qApp, "fault",
                    [done, action, self](strandkit::Task*, const Fault& fault) {
                        done();
                        CallFailure::report(self, action.what, fault.message());
                    });
    call->subscribe(&strandkit::Task::canceled, qApp, "cancel",
                    [done](strandkit::Task*) { done(); });
    // Disabled before execute(), so that an outcome delivered during that call would still leave
    // the button enabled through done().
    m_btnAction->setEnabled(false);
    call->execute();
}
