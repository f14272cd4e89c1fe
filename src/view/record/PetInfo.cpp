/*
 * Shows one patient and runs the calls that follow from opening it. The data object supplies the
 * ids for the patient request; its answer is put into the application model and back into the data
 * object, fills the labels, is logged, and leads to the owner request unless the view came from
 * the family list. Failures of the patient and owner calls both end in the shared retry widget,
 * whose button starts again from the patient request. The menu is built from one table, which is
 * read again on a click to find the screen and the data it gets.
 */
#include "view/record/PetInfo.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/DisplayText.h"
#include "helper/PetPictureHelper.h"
#include "helper/ServerAnswer.h"
#include "helper/viewerbase/RetryButton.h"
#include "model/ModelLocator.h"
#include "model/UserDataVo.h"
#include "platform/amf/Record.h"
#include "strandkit/task/DelegateInvoker.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/AsyncImage.h"
#include "toolkit/Density.h"
#include "toolkit/ListView.h"
#include "toolkit/Picture.h"
#include "view/record/RecordMenuRenderer.h"
#include "view/record/RecordText.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// A menu row carries only the label and id; the screen name and the choice of data stay in this
// table and are looked up when the row is clicked. The ids must therefore be unique, though they
// need not be consecutive or in order.
struct Section {
    int id;
    const char* label;
    const char* screen;
    bool withPatientRecord; // the patient record itself rather than the data object
};
// In menu order; a row is found by its id.
const Section sections[] = {
    {1, "Medical History", "MedicalHistoryView", false},
    {2, "Visit & SOAP", "SoapView", false},
    {3, "Labwork & Radiology", "LabworkMenuView", false},
    {4, "Reminders", "ReminderView", false},
    {6, "Health Log", "HealthLog", true},
    {10, "VeDuzov", "AssociatedBookmarkList", false},
    {11, "Notes", "PetNotesView", false},
    {12, "Task", "PetTaskView", false},
    {7, "Invoice History", "InvoiceHistoryView", false},
    {8, "Client Education", "ClientEducationView", true},
};
// Must stay equal to the id of the labwork row above, because menuSelected uses it to decide when
// to add the client and patient to the data object.
constexpr int LabworkId = 3;

// Gives an empty name when no user data is set, so the requests can be built without a null check
// at each call.
QString userName() {
    UserDataVo* user = ModelLocator::getInstance()->USER_DATA();
    return user ? user->Username() : QString();
}

// A call can complete and still carry a refusal from the server, so the completed handlers test
// this before they read "Result".
bool refused(const Record& reply) {
    return !ServerAnswer::succeeded(QVariant::fromValue(reply));
}

QLabel* detailLabel(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}
} // namespace

// The patient and owner invokers get handlers for completion and fault. The activity log invoker
// gets none, so neither its answer nor its failure changes what this view shows.
PetInfo::PetInfo(QWidget* parent)
    : ViewRecord(parent)
    , m_listMenu(new toolkit::ArrayCollection(this))
    , m_menu(new toolkit::ListView(this))
    , m_dlGetPetInfo(new strandkit::DelegateInvoker(
          bindOperation(ServiceLocator::getInstance()->petInfoServices, &PetService::GetPetById),
          this))
    , m_dlAddLogActivity(
          new strandkit::DelegateInvoker(bindOperation(ServiceLocator::getInstance()->logService,
                                                       &LogActivityService::AddLogActivity),
                                         this))
    , m_dlGetClientInfo(new strandkit::DelegateInvoker(
          bindOperation(ServiceLocator::getInstance()->clientInfoServices,
                        &ClientService::GetClientDetail),
          this))
    , m_image(new toolkit::AsyncImage)
    , m_btnPicture(new QPushButton(this))
    , m_lblName(detailLabel(QStringLiteral("lblPetName"), this))
    , m_lblDeceased(new QLabel(tr("Deceased"), this))
    , m_lblAge(detailLabel(QStringLiteral("lblAge"), this))
    , m_lblBreed(detailLabel(QStringLiteral("lblBreed"), this))
    , m_lblColor(detailLabel(QStringLiteral("lblColor"), this))
    , m_lblWeight(detailLabel(QStringLiteral("lblWeight"), this))
    , m_lblStatus(detailLabel(QStringLiteral("lblStatus"), this))
    , m_retry(new RetryButton(this, [this] { load(); })) {
    setTitle(tr("Patient Record"));
    m_dlGetPetInfo->subscribe(&strandkit::Task::completed, this, &PetInfo::petLoaded);
    // Covers calls that fail outright; a reply that arrives but is refused is handled in petLoaded
    // with the same message.
    m_dlGetPetInfo->subscribe(
        &strandkit::Task::faulted, this, "failed", [this](strandkit::Task*, const Fault& fault) {
            m_retry->failed(tr("The patient record could not be loaded."), fault);
        });
    m_dlGetClientInfo->subscribe(&strandkit::Task::completed, this, &PetInfo::ownerLoaded);
    m_dlGetClientInfo->subscribe(
        &strandkit::Task::faulted, this, "failed", [this](strandkit::Task*, const Fault& fault) {
            m_retry->failed(tr("The owner of the patient could not be loaded."), fault);
        });

    const int side = toolkit::Density::pick(80, 120, 160);
    m_btnPicture->setObjectName(QStringLiteral("btnPicture"));
    m_btnPicture->setAccessibleName(tr("Photos of the patient"));
    m_btnPicture->setFlat(true);
    m_btnPicture->setFixedSize(side, side);
    // The button acts as the container of the picture: a layout without margins lets the image
    // fill the whole square.
    auto* pictureArea = new QVBoxLayout(m_btnPicture);
    pictureArea->setContentsMargins(0, 0, 0, 0);
    m_image->setObjectName(QStringLiteral("imgPet"));
    // The image was created without a parent, so this is where the button takes ownership of it.
    m_image->setParent(m_btnPicture);
    // Lets presses on the picture go through to the button underneath, whose clicked signal opens
    // the gallery.
    m_image->setAttribute(Qt::WA_TransparentForMouseEvents);
    pictureArea->addWidget(m_image);
    connect(m_btnPicture, &QPushButton::clicked, this, &PetInfo::openPhotoGallery);

    m_lblName->setProperty("styleName", QStringLiteral("name"));
    // A deceased patient is marked beside its name.
    m_lblDeceased->setObjectName(QStringLiteral("lblDeceased"));
    m_lblDeceased->setProperty("styleName", QStringLiteral("deceasedMark"));
    // Stays hidden until showFields has read "IsDeceased" from a patient record.
    m_lblDeceased->hide();
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(m_lblName, 1);
    nameRow->addWidget(m_lblDeceased, 0, Qt::AlignTop);
    auto* details = new QFormLayout;
    details->addRow(nameRow);
    details->addRow(tr("Age:"), m_lblAge);
    details->addRow(tr("Breed:"), m_lblBreed);
    details->addRow(tr("Color:"), m_lblColor);
    details->addRow(tr("Weight:"), m_lblWeight);
    details->addRow(tr("Status:"), m_lblStatus);
    auto* header = new QHBoxLayout;
    header->addWidget(m_btnPicture, 0, Qt::AlignTop);
    header->addLayout(details, 1);

    for (const Section& section : sections) {
        Record row;
        row.set(QStringLiteral("label"), QString::fromLatin1(section.label));
        row.set(QStringLiteral("id"), section.id);
        m_listMenu->addItem(QVariant::fromValue(row));
    }
    m_menu->setObjectName(QStringLiteral("listMenu"));
    m_menu->setItemRenderer<RecordMenuRenderer>();
    m_menu->setDataProvider(m_listMenu);
    connect(m_menu, &toolkit::ListView::itemClicked, this,
            [this](int, const QVariant& row) { menuSelected(row); });

    auto* column = new QVBoxLayout(this);
    column->addLayout(header);
    column->addWidget(m_retry);
    column->addWidget(m_menu, 1);
}

// The mark is set through a temporary Record and data() is returned afterwards, so this counts on
// Record::from giving a handle to the stored object.
QVariant PetInfo::returnObject() const {
    Record::from(data()).set(QStringLiteral("reqRefresh"), QStringLiteral("noRefresh"));
    return data();
}

void PetInfo::creationComplete() {
    ViewRecord::creationComplete();
    // Without a data object there are no ids to ask for, so the view stays empty and sends
    // nothing.
    if (data().isNull() || !data().isValid())
        return;
    // The converted record is stored back because showPet, menuSelected and returnObject later
    // write into the data object.
    if (!Record::isRecord(data()))
        setData(QVariant::fromValue(Record::from(data())));
    // A missing "family" entry counts as false, so the owner is then loaded as well.
    const QVariant family = Record::from(data()).value(QStringLiteral("family"));
    m_fromFamily = family.isValid() && family.toBool();
    // Made again over the record it showed before: that record stays in sight while it
    // reloads, and stays when the reload fails (with the error and Try again).
    const QVariant shown = Record::from(data()).value(QStringLiteral("petInfo"));
    if (Record::isRecord(shown))
        showFields(Record::from(shown));
    load();
}

// The service takes its arguments by position: hospital id, user name, patient id. Also runs as
// the action of the retry button, so it reads the ids afresh from the data object.
void PetInfo::load() {
    const Record object = Record::from(data());
    m_dlGetPetInfo->setArguments(QVariantList{object.value(QStringLiteral("hospitalId")),
                                              userName(), object.value(QStringLiteral("petId"))});
    // Comes before execute() so that the retry widget is already in its started state when the
    // answer or fault arrives.
    m_retry->started();
    m_dlGetPetInfo->execute();
}

void PetInfo::petLoaded() {
    const Record reply = Record::from(m_dlGetPetInfo->resultObject());
    // Returns before finished() is called, so the error stays in sight together with fields shown
    // earlier.
    if (refused(reply)) {
        m_retry->failed(tr("The patient record could not be loaded."),
                        RecordText::field(reply, QStringLiteral("Message")));
        return;
    }
    m_retry->finished();
    const QVariant pet = reply.value(QStringLiteral("Result"));
    // An accepted reply whose "Result" is not a record changes nothing on the screen, and neither
    // logs a visit nor asks for the owner.
    if (Record::isRecord(pet))
        showPet(Record::from(pet));
}

void PetInfo::showPet(Record pet) {
    const QVariant age = pet.value(QStringLiteral("Age"));
    // Done before the record is passed on, so that the model, the data object and the label all
    // hold the same shortened age. A missing or null age is left alone.
    if (age.isValid() && !age.isNull())
        pet.set(QStringLiteral("Age"), RecordText::shortenAge(age.toString()));
    ModelLocator::getInstance()->setpetInfo(QVariant::fromValue(pet));
    // Kept in the data object so that creationComplete can show this patient at once if the view
    // is made again over the same object.
    Record::from(data()).set(QStringLiteral("petInfo"), QVariant::fromValue(pet));
    showFields(pet);

    // The empty handler name makes saveActivity fall back to the pet service name. An id missing
    // from the record is logged as 0.
    saveActivity(pet.value(QStringLiteral("AnimalId")).toInt(),
                 pet.value(QStringLiteral("ClientId")).toInt(),
                 pet.value(QStringLiteral("HospitalId")).toInt(), QString());
    // When opened from the family list the application's current client is used instead, as
    // menuSelected does for labwork.
    if (!m_fromFamily)
        loadOwner(pet);
}

// Used both for a fresh answer and for the record kept in the data object. m_petInfo is set here,
// so the menu has a patient to pass on even before the reload has answered.
void PetInfo::showFields(const Record& pet) {
    m_petInfo = QVariant::fromValue(pet);
    m_petName = RecordText::field(pet, QStringLiteral("Name"));
    m_age = RecordText::field(pet, QStringLiteral("Age"));
    m_breed = RecordText::field(pet, QStringLiteral("Breed"));
    m_weight = RecordText::weightText(pet.value(QStringLiteral("Weight")));
    m_color = RecordText::field(pet, QStringLiteral("Color"));

    // A missing photo field, or a photo without a thumbnail, shows the species picture.
    const QString photo = RecordText::field(pet, QStringLiteral("Photo"));
    const QString thumbnail = RecordText::field(pet, QStringLiteral("PhotoThumbnail"));
    const QString species =
        PetPictureHelper::getPicture(RecordText::field(pet, QStringLiteral("Species")));
    // Both fields must be filled for the thumbnail to be used: with a photo but an empty
    // thumbnail, or the reverse, the species picture is taken.
    m_imageSource = photo.isEmpty() || thumbnail.isEmpty() ? species : thumbnail;
    // Loaded at the button's fixed width, which is 80, 120 or 160, and set before the source so
    // that it is in place when the thumbnail is requested.
    m_image->setFallback(toolkit::Picture::load(species, m_btnPicture->width()));
    m_image->setSource(m_imageSource);

    const QVariant watchlist = pet.value(QStringLiteral("WatchlistStatus"));
    // The statuses are nested: "WatchlistStatus" is a record whose "Status" list holds one record
    // per status. Two entries named A and B become "A, B".
    if (Record::isRecord(watchlist)) {
        QStringList names;
        for (const QVariant& entry :
             Record::from(watchlist).value(QStringLiteral("Status")).toList())
            names << RecordText::field(Record::from(entry), QStringLiteral("StatusName"));
        m_status = names.join(QStringLiteral(", "));
    }

    m_lblName->setText(DisplayText::of(m_petName, DisplayText::Breaks::Blanks));
    // A record without "IsDeceased" reads as false, which hides the mark again.
    m_lblDeceased->setVisible(pet.value(QStringLiteral("IsDeceased")).toBool());
    m_lblAge->setText(DisplayText::of(m_age, DisplayText::Breaks::Blanks));
    m_lblBreed->setText(DisplayText::of(m_breed, DisplayText::Breaks::Blanks));
    m_lblColor->setText(DisplayText::of(m_color, DisplayText::Breaks::Blanks));
    m_lblWeight->setText(m_weight);
    m_lblStatus->setText(DisplayText::of(m_status, DisplayText::Breaks::Blanks));
}

// Sends the entry and does not wait for it; the caller learns nothing about the outcome. The three
// ids go by position, so keep the order animal, client, hospital.
void PetInfo::saveActivity(int animalId, int clientId, int hospitalId, const QString& handlerName) {
    m_dlAddLogActivity->setArguments(
        QVariantList{animalId, clientId, hospitalId,
                     handlerName.isEmpty() ? ModelLocator::HALVERN_PET_SERVICE : handlerName});
    m_dlAddLogActivity->execute();
}

// The owner is asked for by "OwnerId", while the activity log takes "ClientId" from the same
// record; do not swap the two.
void PetInfo::loadOwner(const Record& pet) {
    m_dlGetClientInfo->setArguments(QVariantList{pet.value(QStringLiteral("HospitalId")),
                                                 userName(), pet.value(QStringLiteral("OwnerId"))});
    m_dlGetClientInfo->execute();
}

// Replaces the current client only with an accepted reply that holds a record. After a refusal or
// an empty result the model and m_clientInfo keep what they had.
void PetInfo::ownerLoaded() {
    const Record reply = Record::from(m_dlGetClientInfo->resultObject());
    if (refused(reply)) {
        m_retry->failed(tr("The owner of the patient could not be loaded."),
                        RecordText::field(reply, QStringLiteral("Message")));
        return;
    }
    const QVariant owner = reply.value(QStringLiteral("Result"));
    if (!Record::isRecord(owner))
        return;
    m_clientInfo = owner;
    ModelLocator::getInstance()->setclientInfo(owner);
}

// Finds the section by the id stored in the row. A row without an id reads as 0, which no section
// uses, so the loop ends and nothing opens.
void PetInfo::menuSelected(const QVariant& row) {
    const int id = Record::from(row).value(QStringLiteral("id")).toInt();
    for (const Section& section : sections) {
        if (section.id != id)
            continue;
        // Labwork gets the data object rather than the patient record, so the client and patient
        // must be put into it before the screen opens. From the family list no owner was loaded
        // and m_clientInfo is empty, hence the model's current client.
        if (id == LabworkId) {
            Record object = Record::from(data());
            object.set(QStringLiteral("clientInfo"),
                       m_fromFamily ? ModelLocator::getInstance()->clientInfo() : m_clientInfo);
            object.set(QStringLiteral("petInfo"), m_petInfo);
        }
        // For example, id 4 opens "ReminderView" with the data object, while id 8 opens
        // "ClientEducationView" with the patient record.
        openScreen(QString::fromLatin1(section.screen),
                   section.withPatientRecord ? m_petInfo : data());
        return;
    }
}

// Builds a new object with the two keys that PhotoGallery::activate reads. The subject comes from
// the model, where showPet puts the patient once it is loaded.
void PetInfo::openPhotoGallery() {
    Record object;
    object.set(QStringLiteral("photoType"), 1); // PhotoGallery.PHOTO_PET
    object.set(QStringLiteral("subjectInfo"), ModelLocator::getInstance()->petInfo());
    openScreen(QStringLiteral("PhotoGallery"), QVariant::fromValue(object));
}
