/*
 * Shows one personal event from the row passed as the screen's data, and lets the user edit or
 * delete it. Edit opens another screen with the same row; delete asks first and then runs
 * m_dlDelete. A saved edit, reported through activate, and a confirmed delete both end in
 * closeWithRefresh, which hands the refresh marker to the screen below and pops this one. The
 * labels are filled once, since a change to the event closes the screen.
 */
#include "view/task/PersonalEventDetail.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/DateUtils.h"
#include "helper/DisplayText.h"
#include "helper/ServerAnswer.h"
#include "helper/ShownDate.h"
#include "helper/alert/Alert.h"
#include "helper/alert/LoaderMessage.h"
#include "helper/component/FieldCaption.h"
#include "platform/amf/Record.h"
#include "strandkit/task/DelegateInvoker.h"
#include "toolkit/CallLater.h"
#include "toolkit/ViewNavigator.h"
#include "view/task/PersonalEventItemRenderer.h"
#include "view/task/PersonalEventView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

PersonalEventDetail::PersonalEventDetail(QWidget* parent)
    : ViewBase(parent)
    , m_lblSummary(new QLabel(this))
    , m_lblType(new QLabel(this))
    , m_lblStart(new QLabel(this))
    , m_lblEnd(new QLabel(this))
    , m_lblDescription(new QLabel(this))
    , m_btnEdit(new QPushButton(tr("Edit"), this))
    , m_btnDelete(new QPushButton(tr("Delete"), this)) {
    setTitle(tr("Personal Event Detail"));
    setKeptAlive(true);
    // One invoker serves the screen for its whole life, so its arguments are set just before each
    // run and the completion handler is subscribed only once.
    m_dlDelete = new strandkit::DelegateInvoker(
        bindOperation(ServiceLocator::getInstance()->appointmentEventService,
                      &AppointmentEventService::DeletePersonalEvent),
        this);
    m_dlDelete->subscribe(&strandkit::Task::completed, this, &PersonalEventDetail::deleted);
    m_lblSummary->setObjectName(QStringLiteral("lblSummary"));
    m_lblType->setObjectName(QStringLiteral("lblType"));
    m_lblStart->setObjectName(QStringLiteral("lblStart"));
    m_lblEnd->setObjectName(QStringLiteral("lblEnd"));
    m_lblDescription->setObjectName(QStringLiteral("lblDescription"));
    for (QLabel* label : {m_lblSummary, m_lblType, m_lblStart, m_lblEnd, m_lblDescription}) {
        // Plain text keeps markup typed into a note or description from being interpreted: "<b>"
        // shows as those three characters.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
    }
    m_lblSummary->setProperty("styleName", QStringLiteral("name"));
    m_btnEdit->setObjectName(QStringLiteral("btnEdit"));
    m_btnDelete->setObjectName(QStringLiteral("btnDelete"));
    connect(m_btnDelete, &QPushButton::clicked, this, &PersonalEventDetail::confirmDelete);
    // The row is read at the click, not when the connection is made.
    connect(m_btnEdit, &QPushButton::clicked, this,
            [this] { openScreen(QStringLiteral("AddEvent"), data()); });

    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("eventContent"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(12, 12, 12, 12);
    column->addWidget(m_lblSummary);
    column->addWidget(m_lblType);
    column->addWidget(FieldCaption::create(tr("Starts"), m_lblStart, content));
    column->addWidget(m_lblStart);
    column->addWidget(FieldCaption::create(tr("Ends"), m_lblEnd, content));
    column->addWidget(m_lblEnd);
    column->addWidget(FieldCaption::create(tr("Description"), m_lblDescription, content));
    column->addWidget(m_lblDescription);
    column->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(12, 6, 12, 12);
    buttons->addWidget(m_btnEdit);
    buttons->addWidget(m_btnDelete);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(content, 1);
    page->addLayout(buttons);
}

// Start and end arrive as the server's date values; they are parsed first and then formatted, so
// both labels share one form.
QString PersonalEventDetail::fr(const QVariant& text) {
    return ShownDate::dayAndTime(DateUtils::toDate(text));
}

// The type line reuses the list row's wording, so an event reads the same in the list and in its
// detail.
void PersonalEventDetail::creationComplete() {
    const Record row = Record::from(data());
    m_lblSummary->setText(
        DisplayText::of(row.value(QStringLiteral("Note")), DisplayText::Breaks::Blanks));
    m_lblType->setText(PersonalEventItemRenderer::secondLine(data()));
    m_lblStart->setText(fr(row.value(QStringLiteral("StartDate"))));
    m_lblEnd->setText(fr(row.value(QStringLiteral("EndDate"))));
    m_lblDescription->setText(
        DisplayText::of(row.value(QStringLiteral("Description")), DisplayText::Breaks::Blanks));
}

// Runs when a screen above this one closes. Without the marker the edit was left without saving,
// and the detail stays open with its current text.
void PersonalEventDetail::activate() {
    if (returnedObject().toString() == PersonalEventView::REQUIRE_REFRESH)
        closeWithRefresh();
}

// Nothing is sent until the question is answered. The callback runs later, and it reads the id
// from the screen's data at that time.
void PersonalEventDetail::confirmDelete() {
    const QString note = Record::from(data()).value(QStringLiteral("Note")).toString();
    Alert::show(
        tr("Are you sure you want to delete ") + note + QStringLiteral("?"),
        QStringLiteral("Confirmation"), Alert::YES | Alert::NO,
        [this](toolkit::PopUpCloseEvent& event) {
            // Any result other than YES, not just NO, leaves the event alone.
            if (event.data.toUInt() != Alert::YES)
                return;
            // The argument must be in place before execute; the service method takes the
            // appointment id as its single argument.
            m_dlDelete->setArguments(
                QVariantList{Record::from(data()).value(QStringLiteral("AppointmentId")).toInt()});
            LoaderMessage::show();
            m_dlDelete->execute();
        },
        Alert::YES);
}

// Completion only means that an answer came. The screen closes only if that answer reports
// success; otherwise it stays open with the event still shown.
void PersonalEventDetail::deleted(strandkit::Task* call) {
    if (!ServerAnswer::succeeded(call->resultObject()))
        return; // the call watcher ends the strip and says why
    LoaderMessage::hide();
    closeWithRefresh();
}

// The return object is set before the pop because the list reads it in its own activate and
// reloads only on this marker. The pop itself is deferred, so the screen isn't removed while its
// own activate or completion handler is still running.
void PersonalEventDetail::closeWithRefresh() {
    setReturnObject(PersonalEventView::REQUIRE_REFRESH);
    toolkit::CallLater::call(this, [this] {
        // By the time the deferred call runs, another screen may be on top or this one may have
        // left the navigator. Popping without the check would then remove the wrong screen.
        if (navigator() && navigator()->activeView() == this)
            navigator()->popView();
    });
}
