/*
 * Shows a single note row and lets the user remove it, jump to its client or patient, or open its
 * attachments. The constructor wires the widgets and two server calls; creationComplete() then
 * fills the labels from data(). A removal passes through confirmDelete(), deleteNote(), one of the
 * two calls and changeEnded(), which takes the successes and failures of both. The row is read
 * from data() at each step and not kept in a member. The outcome leaves the screen through the
 * return object and m_isStatusChange.
 */
#include "view/notes/NotesDetail.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/CodeWords.h"
#include "helper/DisplayText.h"
#include "helper/ServerAnswer.h"
#include "helper/alert/Alert.h"
#include "helper/viewerbase/DetailPage.h"
#include "helper/viewerbase/RecordLinks.h"
#include "platform/amf/Record.h"
#include "platform/remoting/Fault.h"
#include "strandkit/task/DelegateInvoker.h"
#include "toolkit/PopUp.h"
#include "toolkit/ViewNavigator.h"
#include "view/notes/NoteItemRendererComp.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Title of both the delete question and the success message.
const QString INFORMATION = QStringLiteral("Information");
} // namespace

NotesDetail::NotesDetail(QWidget* parent)
    : toolkit::View(parent)
    , m_lblType(new QLabel(this))
    , m_lblTime(new QLabel(this))
    , m_lblUser(new QLabel(this))
    , m_lblSubject(new QLabel(this))
    , m_lblNote(new QLabel(this))
    , m_btnClient(new QPushButton(this))
    , m_btnPatient(new QPushButton(this))
    , m_btnDelete(new QPushButton(tr("Delete"), this))
    , m_btnAttachments(new QPushButton(tr("Attachments"), this)) {
    setTitle(tr("Note Detail"));
    // The answer that stands unless changeEnded() replaces it with "load".
    setReturnObject(QStringLiteral("noLoad"));
    ServiceLocator* services = ServiceLocator::getInstance();
    m_diDeleteNote = new strandkit::DelegateInvoker(
        bindOperation(services->veDuzovNotesWebService, &VeDuzovNotesWebService::DeleteNote), this);
    m_diSetArchiveNote = new strandkit::DelegateInvoker(
        bindOperation(services->orvNoteServices, &OrvNoteService::SetArchiveNote), this);
    // Both calls end in changeEnded(), so archiving and deleting share their messages. A completed
    // call passes an empty failure text, which tells changeEnded() to look at the server's answer;
    // a faulted call passes a ready text.
    for (strandkit::DelegateInvoker* call : {m_diDeleteNote, m_diSetArchiveNote}) {
        call->subscribe(&strandkit::Task::completed, this, "done",
                        [this](strandkit::Task* task) { changeEnded(QString(), task); });
        call->subscribe(&strandkit::Task::faulted, this, "fault",
                        [this](strandkit::Task* task, const Fault& fault) {
                            changeEnded(ServerAnswer::faultText(tr("Deleting the note"), fault),
                                        task);
                        });
    }

    m_lblType->setObjectName(QStringLiteral("lblNoteType"));
    m_lblTime->setObjectName(QStringLiteral("lblTimeStamp"));
    m_lblUser->setObjectName(QStringLiteral("lblUser"));
    m_lblSubject->setObjectName(QStringLiteral("lblSubject"));
    m_lblNote->setObjectName(QStringLiteral("lblNote"));
    for (QLabel* label : {m_lblType, m_lblTime, m_lblUser, m_lblSubject, m_lblNote}) {
        // Note text comes from data. QLabel would otherwise guess the format, and a note
        // containing <b> could be rendered as markup instead of being shown as typed.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
    }
    m_lblSubject->setProperty("styleName", QStringLiteral("name"));
    m_lblNote->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_lblNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_btnClient->setObjectName(QStringLiteral("btnClient"));
    m_btnPatient->setObjectName(QStringLiteral("btnPatient"));
    m_btnClient->setProperty("styleName", QStringLiteral("link"));
    m_btnPatient->setProperty("styleName", QStringLiteral("link"));
    m_btnDelete->setObjectName(QStringLiteral("btnDelete"));
    m_btnAttachments->setObjectName(QStringLiteral("btnAttachments"));
    connect(m_btnDelete, &QPushButton::clicked, this, &NotesDetail::confirmDelete);
    // The row is read at the click, not captured here, because data() is not yet filled while the
    // constructor runs.
    connect(m_btnClient, &QPushButton::clicked, this, [this] {
        const Record row = Record::from(data());
        openLink(RecordLinks::CLIENT_RECORD,
                 RecordLinks::ownerLink(row.value(QStringLiteral("HospitalId")),
                                        row.value(QStringLiteral("ClientId"))));
    });
    connect(m_btnPatient, &QPushButton::clicked, this, [this] {
        const Record row = Record::from(data());
        openLink(RecordLinks::PET_INFO,
                 RecordLinks::patientLink(row.value(QStringLiteral("HospitalId")),
                                          row.value(QStringLiteral("PetId"))));
    });
    // The empty map makes openLink() pass the whole note row to the gallery.
    connect(m_btnAttachments, &QPushButton::clicked, this,
            [this] { openLink(QStringLiteral("AttachmentVeDuzovGallery"), {}); });

    // The labels and name buttons were created as children of the view; adding them to this
    // widget's layout moves them under the content widget. The attachments and delete buttons stay
    // out of the column and go to DetailPage::build() separately.
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("noteContent"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(12, 12, 12, 12);
    column->addWidget(m_lblType);
    column->addWidget(m_lblTime);
    column->addWidget(m_lblUser);
    column->addWidget(m_btnClient);
    column->addWidget(m_btnPatient);
    column->addWidget(m_lblSubject);
    column->addWidget(m_lblNote);
    column->addStretch(1);
    DetailPage::build(this, content, QStringLiteral("noteScroll"), {m_btnAttachments, m_btnDelete});
}

// Fills the widgets from the row and decides which buttons are offered. The constructor cannot do
// this, as the texts, the visibility and the state all depend on data().
void NotesDetail::creationComplete() {
    const Record row = Record::from(data());
    // Trimmed first, so that a name made only of blanks counts as missing in the state and in the
    // enabled check below.
    const QString client = row.value(QStringLiteral("ClientName")).toString().trimmed();
    const QString patient = row.value(QStringLiteral("PatientName")).toString().trimmed();
    m_lblType->setText(CodeWords::noteCategory(row.value(QStringLiteral("NoteTypeString"))));
    m_lblTime->setText(NoteItemRendererComp::timeText(row.value(QStringLiteral("NoteTimeStamp"))));
    m_lblUser->setText(tr("by: ") + DisplayText::of(row.value(QStringLiteral("FromUserFullName")),
                                                    DisplayText::Breaks::Blanks));
    m_lblSubject->setText(
        DisplayText::of(row.value(QStringLiteral("subject")), DisplayText::Breaks::Blanks));
    m_lblNote->setText(DisplayText::of(row.value(QStringLiteral("Note"))));
    m_btnClient->setText(DisplayText::of(client, DisplayText::Breaks::Blanks));
    m_btnPatient->setText(DisplayText::of(patient, DisplayText::Breaks::Blanks));
    // The state comes from the same helper the note list's renderer offers. The client button
    // needs DEFAULT, while the patient button shows in any state except NO_INFO.
    const QString state = NoteItemRendererComp::stateOf(client, patient);
    m_btnClient->setVisible(state == DEFAULT);
    m_btnPatient->setVisible(state != NO_INFO);
    // The patient button can be visible without a patient name; it is then disabled, so it cannot
    // open a record.
    m_btnPatient->setEnabled(!patient.isEmpty());
    // The viewer lists the attachments of the note's bookmark: without one there is nothing.
    const QVariant bookmark = row.value(QStringLiteral("BookmarkURLId"));
    // Comparing as text covers a numeric 0 and the text "0" alike: a bookmark of 17 shows the
    // button, while null, 0 and an empty text hide it.
    m_btnAttachments->setVisible(!bookmark.isNull() && bookmark.toString() != QLatin1String("0") &&
                                 !bookmark.toString().isEmpty());
    setCurrentState(state);
}

// Returns at once; the deletion starts from the callback when the user answers. Any answer other
// than YES leaves the note and the button untouched.
void NotesDetail::confirmDelete() {
    Alert::show(
        tr("Are you sure you want to delete this item?"), INFORMATION, Alert::YES | Alert::NO,
        [this](toolkit::PopUpCloseEvent& event) {
            if (event.data.toUInt() == Alert::YES)
                deleteNote();
        },
        Alert::YES);
}

// Picks the service by note type and sends the request; the result is handled in changeEnded().
void NotesDetail::deleteNote() {
    const Record row = Record::from(data());
    const QVariant noteId = row.value(QStringLiteral("NoteId"));
    // Blocks a second request for the same note while this one runs. changeEnded() enables the
    // button again on success and on failure.
    m_btnDelete->setEnabled(false);
    // The match is exact and case-sensitive, so a missing or differently written type takes the
    // archive branch.
    if (row.value(QStringLiteral("NoteTypeString")).toString() == QLatin1String("VeDuzov")) {
        m_diDeleteNote->setArguments(QVariantList{noteId});
        m_diDeleteNote->execute();
    } else {
        // The archive operation takes a list of ids and a flag: note 42 gives the arguments [[42],
        // true], whereas the delete above gets just [42].
        m_diSetArchiveNote->setArguments(QVariantList{QVariantList{noteId}, true});
        m_diSetArchiveNote->execute();
    }
}

// Common end of both calls. failure holds the fault text, or is empty when the call completed;
// task supplies the answer in that case.
void NotesDetail::changeEnded(const QString& failure, strandkit::Task* task) {
    // Done before the outcome is examined, so that the user can try again after an error.
    m_btnDelete->setEnabled(true);
    // Only a change the server confirms counts.
    if (!failure.isEmpty() || !ServerAnswer::succeeded(task->resultObject())) {
        Alert::show(failure.isEmpty()
                        ? ServerAnswer::failureText(tr("Deleting the note"), task->resultObject())
                        : failure,
                    QStringLiteral("Error"));
        // The return object stays "noLoad" and the screen stays open.
        return;
    }
    // The flag, the return object and the pop wait until the user closes this message, so the
    // screen remains under it until then.
    Alert::show(tr("Your note was deleted successfully"), INFORMATION, Alert::OK,
                [this](toolkit::PopUpCloseEvent&) {
                    m_isStatusChange = true;
                    // Set before popView(), so that the answer is in place when the view leaves
                    // the navigator.
                    setReturnObject(QStringLiteral("load"));
                    if (navigator())
                        navigator()->popView();
                });
}

// An empty link stands for the note row itself; a filled one is passed on unchanged.
void NotesDetail::openLink(const QString& screen, const QVariantMap& link) {
    RecordLinks::open(this, screen, link.isEmpty() ? data() : QVariant(link));
}
