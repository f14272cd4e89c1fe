/*
 * Collects a title, a text and an optional patient and sends them to the note service as one
 * AddHalvernNoteVo. The patient comes from the view's data on activation or from the search popup,
 * in both cases through takePatient(). save() checks the form, fills the note and starts the
 * invoker; success and fault both end in saveEnded(), which enables the Save button again and,
 * after a confirmed save, reports the change and pops the view when the message is closed.
 */
#include "view/notes/AddNote.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "events/PopUpDataEvent.h"
#include "helper/ServerAnswer.h"
#include "helper/alert/Alert.h"
#include "helper/component/FieldCaption.h"
#include "helper/viewerbase/ConfirmedChange.h"
#include "model/ModelLocator.h"
#include "model/UserDataVo.h"
#include "platform/amf/Record.h"
#include "platform/remoting/Fault.h"
#include "strandkit/task/DelegateInvoker.h"
#include "toolkit/Density.h"
#include "toolkit/ViewNavigator.h"
#include "view/search/SearchPopup.h"
#include "vo/notes/AddHalvernNoteVo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
const QString INFORMATION = QStringLiteral("Information");

// Only a null AnimalId counts as no patient; a record that names just an owner therefore fails
// this test.
bool hasPatient(const QVariant& pet) {
    const Record row = Record::from(pet);
    return !row.isEmpty() && !row.value(QStringLiteral("AnimalId")).isNull();
}
} // namespace

AddNote::AddNote(QWidget* parent)
    : toolkit::View(parent)
    , m_txtTitle(new QLineEdit(this))
    , m_txtNote(new QTextEdit(this))
    , m_btnPatient(new QPushButton(tr("Choose a patient"), this))
    , m_btnCancel(new QPushButton(tr("Cancel"), this))
    , m_btnSave(new QPushButton(tr("Save"), this)) {
    setTitle(tr("Add Note"));
    // Set at the start, so that leaving by Cancel returns "noLoad"; only a confirmed save replaces
    // it.
    setReturnObject(QStringLiteral("noLoad"));
    // One invoker serves every save of this screen: save() gives it new arguments and executes it
    // again, for instance after a failed try.
    m_diAddNote = new strandkit::DelegateInvoker(
        bindOperation(ServiceLocator::getInstance()->orvNoteServices, &OrvNoteService::AddNote),
        this);
    // A completed call can still carry a refusal from the server, so it passes an empty failure
    // text and leaves saveEnded() to look into the answer.
    m_diAddNote->subscribe(&strandkit::Task::completed, this, "saved",
                           [this](strandkit::Task* task) { saveEnded(QString(), task); });
    m_diAddNote->subscribe(&strandkit::Task::faulted, this, "fault",
                           [this](strandkit::Task* task, const Fault& fault) {
                               saveEnded(ServerAnswer::faultText(tr("Saving the note"), fault),
                                         task);
                           });

    m_txtTitle->setObjectName(QStringLiteral("txtTitle"));
    m_txtNote->setObjectName(QStringLiteral("txtNote"));
    // Pasted formatting is dropped on entry, in line with save(), which sends the plain text.
    m_txtNote->setAcceptRichText(false);
    // This is integer division: 250, 375 and 500 give heights of 125, 187 and 250.
    m_txtNote->setFixedHeight(toolkit::Density::pick(250, 375, 500) / 2);
    m_btnPatient->setObjectName(QStringLiteral("btnPatient"));
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_btnSave->setObjectName(QStringLiteral("btnSave"));
    connect(m_txtTitle, &QLineEdit::returnPressed, this, [this] { m_txtNote->setFocus(); });
    connect(m_btnPatient, &QPushButton::clicked, this, &AddNote::pickPatient);
    connect(m_btnCancel, &QPushButton::clicked, this, [this] {
        if (navigator())
            navigator()->popView();
    });
    connect(m_btnSave, &QPushButton::clicked, this, &AddNote::save);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->addWidget(FieldCaption::create(tr("Patient"), m_btnPatient, this));
    column->addWidget(m_btnPatient);
    column->addWidget(FieldCaption::create(tr("Title"), m_txtTitle, this));
    column->addWidget(m_txtTitle);
    column->addWidget(FieldCaption::create(tr("Note"), m_txtNote, this));
    column->addWidget(m_txtNote);
    column->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_btnCancel);
    buttons->addWidget(m_btnSave);
    column->addLayout(buttons);
}

// Owner "Smith" and patient "Rex" give "Smith - Rex". Both values go in with one arg() call, so a
// "%2" inside the owner's name is not taken for a placeholder.
QString AddNote::patientText(const QVariant& pet) {
    const Record row = Record::from(pet);
    return QStringLiteral("%1 - %2").arg(row.value(QStringLiteral("OwnerName")).toString(),
                                         row.value(QStringLiteral("Name")).toString());
}

void AddNote::activate() {
    // The view's data is taken only while no patient is held, so a later activation does not
    // replace the one chosen. With an empty record the button keeps its prompt.
    if (!m_petInfo.isValid() && Record::from(data()).isEmpty() == false)
        takePatient(data());
}

void AddNote::takePatient(const QVariant& pet) {
    m_petInfo = pet;
    // The patient named on the button is the one the note is saved with.
    if (hasPatient(pet))
        m_noteType = AddHalvernNoteVo::NOTE_TYPE_PATIENT;
    m_btnPatient->setText(patientText(pet));
}

void AddNote::pickPatient() {
    // The popup's answer may come after this screen is gone, which the QPointer lets the callback
    // notice.
    const QPointer<AddNote> screen(this);
    SearchPopup::show([screen](PopUpDataEvent& event) {
        if (!screen || event.detail != int(Alert::YES))
            return;
        Record(Record::from(event.data))
            .set(QStringLiteral("noteType"), AddHalvernNoteVo::NOTE_TYPE_PATIENT);
        // takePatient() is called directly because activate() would skip the new data once a
        // patient is held.
        screen->setData(event.data);
        screen->takePatient(event.data);
    });
}

void AddNote::save() {
    if (m_txtTitle->text().isEmpty()) {
        Alert::show(tr("Please give the note a title."), INFORMATION);
        return;
    }
    if (m_txtNote->toPlainText().isEmpty()) {
        Alert::show(tr("Please write the note's text."), INFORMATION);
        return;
    }
    ModelLocator* model = ModelLocator::getInstance();
    AddHalvernNoteVo note;
    note.hospitalKey = int(model->HOSPITAL_KEY());
    const Record pet = Record::from(m_petInfo);
    if (m_noteType == AddHalvernNoteVo::NOTE_TYPE_PATIENT) {
        // A patient without its hospital is saved under the current one.
        const int hospital = pet.value(QStringLiteral("HospitalId")).toInt();
        // toInt() gives 0 when there is no usable number: a HospitalId of 7 replaces the current
        // key, while 0 keeps it.
        if (hospital != 0)
            note.hospitalKey = hospital;
        // The ids are read as doubles, which hold whole numbers exactly up to 2^53, well beyond
        // the range of a 32-bit int.
        note.clientId = pet.value(QStringLiteral("OwnerId")).toDouble();
        note.animalId = pet.value(QStringLiteral("AnimalId")).toDouble();
    }
    note.parentNode = 0;
    // The type stays empty until a patient with an AnimalId is taken, so a note without one goes
    // out as NOTE_TYPE_UNCATEGORIES.
    note.noteType = m_noteType.isEmpty() ? AddHalvernNoteVo::NOTE_TYPE_UNCATEGORIES : m_noteType;
    note.subject = m_txtTitle->text();
    note.note = m_txtNote->toPlainText();
    note.isChecked = false;
    // Disabled while the call runs, so that a second press cannot send the note twice. saveEnded()
    // has to enable it again whatever the outcome.
    m_btnSave->setEnabled(false);
    m_diAddNote->setArguments(QVariantList{QVariant::fromValue(note)});
    m_diAddNote->execute();
}

void AddNote::saveEnded(const QString& failure, strandkit::Task* task) {
    m_btnSave->setEnabled(true);
    // The order matters: after a fault the text is already known and the task's result is not
    // looked at, here or in the choice of message below.
    if (!failure.isEmpty() || !ServerAnswer::succeeded(task->resultObject())) {
        Alert::show(failure.isEmpty()
                        ? ServerAnswer::failureText(tr("Saving the note"), task->resultObject())
                        : failure,
                    QStringLiteral("Error"));
        // The screen stays open with its fields as typed, so the user can press Save again.
        return;
    }
    m_isChange = true;
    // Set before the message is shown, because the view is popped from that message's close
    // handler and the result has to be in place by then.
    setReturnObject(QStringLiteral("load"));
    ConfirmedChange::note(this);
    Alert::show(tr("Your note was saved successfully."), INFORMATION, Alert::OK,
                [this](toolkit::PopUpCloseEvent&) {
                    if (navigator())
                        navigator()->popView();
                });
}
