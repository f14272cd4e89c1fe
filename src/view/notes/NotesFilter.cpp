/*
 * Edits the criteria of the notes list and hands them back as one object. creationComplete() sets
 * the controls from the received record, and filterObject() reads them back when apply() runs.
 * Choosing the client or patient type starts a server call through loadNamesFor(); namesArrived()
 * then fills and reveals the extra chooser. m_awaitedType links the two, so that a late answer
 * cannot overwrite a newer choice. The type rows are addressed by position, which ties
 * typeNoteList() to CLIENT_INDEX and PATIENT_INDEX.
 */
#include "view/notes/NotesFilter.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/CodeWords.h"
#include "helper/ServerAnswer.h"
#include "helper/component/DateSelectComponent.h"
#include "helper/component/FieldCaption.h"
#include "helper/component/MultiSelectComponent.h"
#include "helper/converter/ConverterRows.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "strandkit/task/DelegateInvoker.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ViewNavigator.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Field that holds the name in author rows and is the sort key of client and patient rows.
const QString NAME = QStringLiteral("Name");

// The label is what the user reads; the value is the code that is matched on opening and returned
// on apply.
QVariant typeRow(const QString& label, const QString& value) {
    Record row;
    row.set(QStringLiteral("label"), label);
    row.set(QStringLiteral("value"), value);
    return QVariant::fromValue(row);
}

// Returns the first row whose field equals the wanted text, ignoring case, or -1. In the type
// table, "client" finds the row "Client" at index 2.
int indexOf(const toolkit::ArrayCollection* list, const QString& field, const QString& wanted) {
    for (int i = 0; i < list->length(); ++i)
        if (Record::from(list->getItemAt(i))
                .value(field)
                .toString()
                .compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}
} // namespace

NotesFilter::NotesFilter(QWidget* parent)
    : toolkit::View(parent)
    , m_types(new toolkit::ArrayCollection(typeNoteList(), this))
    , m_users(new toolkit::ArrayCollection(this))
    , m_names(new toolkit::ArrayCollection(this))
    , m_dateStart(new DateSelectComponent(this))
    , m_dateEnd(new DateSelectComponent(this))
    , m_cmbType(new MultiSelectComponent(this))
    , m_cmbUser(new MultiSelectComponent(this))
    , m_cmbAdded(new MultiSelectComponent(this))
    , m_lblAdded(nullptr)
    , m_chkAttachment(new QCheckBox(tr("Only notes with attachments"), this))
    , m_btnCancel(new QPushButton(tr("Cancel"), this))
    , m_btnApply(new QPushButton(tr("Apply"), this)) {
    setTitle(tr("Note Filter"));
    // Leaving without apply() reports no new filter.
    setReturnObject(QStringLiteral("noLoad"));
    ServiceLocator* services = ServiceLocator::getInstance();
    // Each call has its type index fixed in its callback, so namesArrived() knows which list an
    // answer belongs to even after the user has picked another type.
    m_diClientNameList = new strandkit::DelegateInvoker(
        bindOperation(services->clientInfoServices, &ClientService::GetClientListByDocumentType),
        this);
    m_diPatientNameList = new strandkit::DelegateInvoker(
        bindOperation(services->petInfoServices, &PetService::GetPetListByDocumentType), this);
    m_diClientNameList->subscribe(
        &strandkit::Task::completed, this, "names",
        [this](strandkit::Task* task) { namesArrived(CLIENT_INDEX, task); });
    m_diPatientNameList->subscribe(
        &strandkit::Task::completed, this, "names",
        [this](strandkit::Task* task) { namesArrived(PATIENT_INDEX, task); });

    m_dateStart->setObjectName(QStringLiteral("dateStart"));
    m_dateEnd->setObjectName(QStringLiteral("dateEnd"));
    m_cmbType->setObjectName(QStringLiteral("cmbType"));
    m_cmbType->setLabelField(QStringLiteral("label"));
    m_cmbType->setDataProvider(m_types);
    m_cmbType->setPrompt(tr("Choose a type"));
    m_cmbUser->setObjectName(QStringLiteral("cmbUser"));
    m_cmbUser->setDataProvider(m_users);
    m_cmbUser->setPrompt(tr("Choose an author"));
    m_cmbAdded->setObjectName(QStringLiteral("cmbAdded"));
    m_cmbAdded->setDataProvider(m_names);
    m_chkAttachment->setObjectName(QStringLiteral("chkAttachment"));
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_btnApply->setObjectName(QStringLiteral("btnApply"));
    connect(m_cmbType, &MultiSelectComponent::change, this, &NotesFilter::typePicked);
    connect(m_btnCancel, &QPushButton::clicked, this, &NotesFilter::cancel);
    connect(m_btnApply, &QPushButton::clicked, this, &NotesFilter::apply);
    // The back key does not go through cancel(), so the answer is set here; this handler does not
    // pop the view itself.
    connect(this, &toolkit::View::backKeyPressed, this,
            [this] { setReturnObject(QStringLiteral("noLoad")); });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    // Returns the caption so that a caller can keep it. Only the last field needs that, as its
    // caption switches between client and patient.
    const auto addField = [this, column](const QString& caption, QWidget* field) {
        QLabel* label = FieldCaption::create(caption, field, this);
        column->addWidget(label);
        column->addWidget(field);
        return label;
    };
    addField(tr("From"), m_dateStart);
    addField(tr("To"), m_dateEnd);
    addField(tr("Type"), m_cmbType);
    addField(tr("Author"), m_cmbUser);
    m_lblAdded = addField(QStringLiteral("Client"), m_cmbAdded);
    m_lblAdded->setObjectName(QStringLiteral("lblAdded"));
    column->addWidget(m_chkAttachment);
    column->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_btnCancel);
    buttons->addWidget(m_btnApply);
    column->addLayout(buttons);
    // Caption and chooser stay hidden until namesArrived() has a list to offer.
    m_lblAdded->hide();
    m_cmbAdded->hide();
    setCurrentState(DEFAULT);
}

// The order is part of the contract: All is 0, VeDuzov 1, Client 2, ImagePDF 3, InvoicesItem 4,
// Labwork 5 and Patient 6. A row inserted before Client or Patient requires CLIENT_INDEX and
// PATIENT_INDEX to change with it.
QVariantList NotesFilter::typeNoteList() {
    QVariantList rows{typeRow(tr("All"), QStringLiteral("All"))};
    for (const char* code : {"VeDuzov", "Client", "ImagePDF", "InvoicesItem", "Labwork", "Patient",
                             "PostToOrv", "SOAP", "Uncategories"})
        rows << typeRow(CodeWords::noteCategory(QString::fromLatin1(code)),
                        QString::fromLatin1(code));
    return rows;
}

// Restores the controls from the filter the caller passed in. The name list is not part of that
// record and has to be fetched when the type calls for it.
void NotesFilter::creationComplete() {
    const Record received = Record::from(data());
    QVariantList users = received.value(QStringLiteral("userHospital")).toList();
    if (users.isEmpty()) {
        // Opened before the staff list arrived: the "All" author alone.
        Record all;
        all.set(NAME, QStringLiteral("All"));
        // filterObject() recognises the "All" author by this flag, not by the name.
        all.set(QStringLiteral("isAll"), true);
        users << QVariant::fromValue(all);
    }
    m_users->setSource(users);
    m_dateStart->setSelectedDate(received.value(QStringLiteral("startDate")).toDateTime());
    m_dateEnd->setSelectedDate(received.value(QStringLiteral("endDate")).toDateTime());
    m_chkAttachment->setChecked(received.value(QStringLiteral("isAttachment")).toBool());
    // Kept in a member because the rows it has to be matched against arrive later, in
    // namesArrived().
    m_receivedParam = received.value(QStringLiteral("addedParam")).toString();
    const QString type = received.value(QStringLiteral("noteType")).toString();
    // The type must be selected before the names are requested, since namesArrived() drops an
    // answer whose type is not the selected one. An unknown type gives -1, which filterObject()
    // turns into "All".
    m_cmbType->setSelectedIndex(indexOf(m_types, QStringLiteral("value"), type));
    m_cmbUser->setSelectedIndex(
        indexOf(m_users, NAME, received.value(QStringLiteral("noteUser")).toString()));
    if (type == QLatin1String("Client"))
        loadNamesFor(CLIENT_INDEX);
    else if (type == QLatin1String("Patient"))
        loadNamesFor(PATIENT_INDEX);
}

// Client and patient types fetch a list; any other type puts the extra chooser away.
void NotesFilter::typePicked() {
    const int index = m_cmbType->selectedIndex();
    if (index == CLIENT_INDEX || index == PATIENT_INDEX) {
        loadNamesFor(index);
        return;
    }
    // Answers carry index 2 or 6, so -1 matches none of them and a call still under way is ignored
    // when it ends.
    m_awaitedType = -1;
    // Emptied as well as hidden, so no row of the former type remains behind the hidden chooser.
    m_names->removeAll();
    m_lblAdded->hide();
    m_cmbAdded->hide();
    setCurrentState(DEFAULT);
}

// Expects CLIENT_INDEX or PATIENT_INDEX; any other value would take the patient call.
void NotesFilter::loadNamesFor(int typeIndex) {
    // Recorded before the call starts, so that the answer already finds its type awaited.
    m_awaitedType = typeIndex;
    strandkit::DelegateInvoker* call =
        typeIndex == CLIENT_INDEX ? m_diClientNameList : m_diPatientNameList;
    call->setArguments(
        QVariantList{ModelLocator::getInstance()->HOSPITAL_KEY(), QStringLiteral("ByHasNote")});
    call->execute();
}

// Turns an accepted answer into the sorted chooser list, reveals it and selects a row.
void NotesFilter::namesArrived(int typeIndex, strandkit::Task* task) {
    // A list for a type the user has left, or a refused one, changes nothing.
    if (typeIndex != m_awaitedType || m_cmbType->selectedIndex() != typeIndex ||
        !ServerAnswer::succeeded(task->resultObject()))
        return;
    QVariantList rows = Record::from(task->resultObject()).value(QStringLiteral("Result")).toList();
    // A stable sort keeps rows with equal names in the order the server sent them.
    ConverterRows::stableSortByKey(
        rows, [](const QVariant& row) { return Record::from(row).value(NAME).toString(); });
    m_names->setSource(rows);
    const bool client = typeIndex == CLIENT_INDEX;
    m_lblAdded->setText(client ? QStringLiteral("Client") : QStringLiteral("Patient"));
    m_lblAdded->show();
    m_cmbAdded->show();
    setCurrentState(client ? CLIENT : PET);
    // Preselects the received client or patient. With three rows and a match in the last, index 2
    // is chosen; without a match the first row, index 0; with no rows, -1.
    const int found = indexOf(
        m_names, client ? QStringLiteral("ClientId") : QStringLiteral("AnimalId"), m_receivedParam);
    m_cmbAdded->setSelectedIndex(found >= 0 ? found : (rows.isEmpty() ? -1 : 0));
}

// Reads the controls without changing anything.
NotesFilterObject NotesFilter::filterObject() const {
    NotesFilterObject filter;
    filter.startDate = m_dateStart->selectedDate();
    filter.endDate = m_dateEnd->selectedDate();
    const int typeIndex = m_cmbType->selectedIndex();
    // Takes the code from the value field, not the label, which is a display text.
    filter.noteType =
        typeIndex >= 0
            ? Record::from(m_types->getItemAt(typeIndex)).value(QStringLiteral("value")).toString()
            : QStringLiteral("All");
    // Without a chosen author the filter takes every author.
    const Record user = Record::from(m_users->getItemAt(m_cmbUser->selectedIndex()));
    // No selected row and the "All" row give the same result: "All" with the id -1.
    if (user.isEmpty() || user.value(QStringLiteral("isAll")).toBool()) {
        filter.noteUser = QStringLiteral("All");
        filter.userId = -1;
    } else {
        filter.noteUser = user.value(NAME).toString();
        filter.userId = user.value(QStringLiteral("UniqueId")).toDouble();
    }
    filter.isAttachment = m_chkAttachment->isChecked();
    // A list that has not arrived, failed or is empty chooses no one.
    const Record added = Record::from(m_names->getItemAt(m_cmbAdded->selectedIndex()));
    // For other types addedParam keeps its empty default. The id field depends on the type:
    // ClientId for clients, AnimalId for patients.
    if (typeIndex == CLIENT_INDEX)
        filter.addedParam = added.value(QStringLiteral("ClientId")).toString();
    else if (typeIndex == PATIENT_INDEX)
        filter.addedParam = added.value(QStringLiteral("AnimalId")).toString();
    return filter;
}

void NotesFilter::apply() {
    // Wrapped as its own meta type, which is what NotesFilterObject::holds() checks. It is set
    // before the pop, so that the view leaves with the filter in place.
    setReturnObject(QVariant::fromValue(filterObject()));
    if (navigator())
        navigator()->popView();
}

void NotesFilter::cancel() {
    // Replaces whatever the controls show with the plain text, which holds() does not accept as a
    // filter.
    setReturnObject(QStringLiteral("noLoad"));
    if (navigator())
        navigator()->popView();
}
