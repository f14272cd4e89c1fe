/*
 * Shows the photos of a client or a patient, either one per page or as thumbnails, and lets the
 * user add, delete or star them. On activation the photo type and subject are read from the data
 * object, the list is requested, and the answer fills one collection shared by both list views;
 * the primary photo is then selected. The photo type decides for each call whether the client or
 * the animal service is used. m_imgIndex carries the selection from one view to the other, and the
 * busy state lasts from each call until its answer or fault.
 */
#include "view/record/PhotoGallery.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/ServerAnswer.h"
#include "helper/SkinPictures.h"
#include "helper/alert/Alert.h"
#include "helper/gallery/PagedListSkin.h"
#include "helper/gallery/PhotoPicker.h"
#include "helper/gallery/PhotoRenderer.h"
#include "helper/gallery/PhotoSubject.h"
#include "helper/gallery/SinglePhotoRenderer.h"
#include "platform/amf/Record.h"
#include "strandkit/task/DelegateInvoker.h"
#include "toolkit/BusyIndicator.h"
#include "toolkit/CallLater.h"
#include "toolkit/Density.h"
#include "toolkit/Events.h"
#include "toolkit/ListView.h"
#include "toolkit/Picture.h"
#include "toolkit/PopUpCloseEvent.h"
#include "view/record/UploadImageView.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
Record row(const QVariant& value) {
    return Record::from(value);
}

// Camera, bin, star and view icons: 32, 48 or 64 pixels by density.
void setToolIcon(QPushButton* button, const char* picture, const QString& name) {
    const int side = toolkit::Density::pick(32, 48, 64);
    button->setIcon(QIcon(toolkit::Picture::load(SkinPictures::path(picture), side)));
    button->setIconSize(QSize(side, side));
    button->setToolTip(name);
    button->setAccessibleName(name);
}

QPushButton* toolButton(const QString& objectName, const char* picture, const QString& name,
                        QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(objectName);
    button->setProperty("styleName", QStringLiteral("galleryTool"));
    setToolIcon(button, picture, name);
    return button;
}
} // namespace

// The picker is given functions rather than values: the photo type and subject are not known yet
// during construction, so the second one reads the members when it is called, after activate has
// filled them.
PhotoGallery::PhotoGallery(QWidget* parent)
    : toolkit::View(parent)
    , m_picker(PhotoPicker::toUploadScreen(
          this, [] { return new UploadImageView; },
          [this] {
              return QVariantMap{{QStringLiteral("photoType"), m_photoType},
                                 {QStringLiteral("subjectInfo"), m_subjectInfo}};
          })) {
    setTitle(tr("Photo Gallery"));
    setTabBarVisible(false);
    ServiceLocator* services = ServiceLocator::getInstance();
    auto invoker = [this](strandkit::DelegateInvoker::Operation operation) {
        return new strandkit::DelegateInvoker(std::move(operation), this);
    };
    // Listing, starring and deleting each have two invokers, one for the client and one for the
    // animal service. The choice between them is made per call from m_photoType.
    m_diGetGallery =
        invoker(bindOperation(services->clientService, &HalvernClientService::GetPhotoGallery));
    m_diGetGalleryAnimal = invoker(
        bindOperation(services->photoAnimalService, &AnimalBackendService::GetPhotoGallery));
    m_diSetPrimaryClient =
        invoker(bindOperation(services->clientService, &HalvernClientService::SetPrimaryPhoto));
    m_diSetPrimaryAnimal = invoker(
        bindOperation(services->photoAnimalService, &AnimalBackendService::SetPrimaryPhoto));
    m_diDeletePhotoOwner =
        invoker(bindOperation(services->clientService, &HalvernClientService::RemovePhotos));
    m_diDeletePhotoAnimal =
        invoker(bindOperation(services->photoAnimalService, &AnimalBackendService::RemovePhotos));

    // Both invokers can share one handler because galleryLoaded reads the result from the task it
    // is given, not from a particular member.
    for (auto* list : {m_diGetGallery, m_diGetGalleryAnimal}) {
        list->subscribe(&strandkit::Task::completed, this, &PhotoGallery::galleryLoaded);
        list->subscribe(&strandkit::Task::faulted, this, "fault",
                        [this](strandkit::Task*, const Fault& fault) {
                            callFailed(tr("Loading the photos"), fault);
                        });
    }
    // Completion also covers replies in which the server refused the change, so primaryChanged
    // still has to check the answer; only failed calls come to the fault handler.
    for (auto* primary : {m_diSetPrimaryClient, m_diSetPrimaryAnimal}) {
        primary->subscribe(&strandkit::Task::completed, this, &PhotoGallery::primaryChanged);
        primary->subscribe(&strandkit::Task::faulted, this, "fault",
                           [this](strandkit::Task*, const Fault& fault) {
                               callFailed(tr("Setting the profile picture"), fault);
                           });
    }
    for (auto* remove : {m_diDeletePhotoOwner, m_diDeletePhotoAnimal}) {
        remove->subscribe(&strandkit::Task::completed, this, &PhotoGallery::photoDeleted);
        remove->subscribe(&strandkit::Task::faulted, this, "fault",
                          [this](strandkit::Task*, const Fault& fault) {
                              callFailed(tr("Deleting the photo"), fault);
                          });
    }

    m_pagedList = new toolkit::ListView(this);
    m_pagedList->setObjectName(QStringLiteral("pagedList"));
    m_pagedList->setLayoutMode(toolkit::ListView::Layout::HorizontalPaged);
    m_pagedList->setItemRenderer<SinglePhotoRenderer>();
    // The thumbnail list below uses the same collection, so an index means the same photo in both
    // views and can be handed over unchanged.
    m_pagedList->setDataProvider(&m_photoGalery);
    m_skin = new PagedListSkin(m_pagedList);
    // Keeps the page indicator in step when photos are loaded or replaced.
    connect(&m_photoGalery, &toolkit::ArrayCollection::collectionChanged, m_skin,
            &PagedListSkin::updateIndicator);

    m_listThumbnail = PhotoRenderer::tileList(&m_photoGalery, true, this);
    // Mouse events of a scrolling list arrive at its viewport, so eventFilter has to be installed
    // there to see double clicks.
    m_listThumbnail->viewport()->installEventFilter(this);

    m_lblNoPhoto = new QLabel(tr("No photos yet"), this);
    m_lblNoPhoto->setObjectName(QStringLiteral("lblNoPhoto"));
    m_lblNoPhoto->setAlignment(Qt::AlignCenter);
    m_busy = new toolkit::BusyIndicator(this);
    m_busy->setObjectName(QStringLiteral("busyIndicator"));
    m_busy->hide();

    m_btnUpload = toolButton(QStringLiteral("btnUpload"), "camera", tr("Upload photo"), this);
    m_btnDelete = toolButton(QStringLiteral("btnDelete"), "bin", tr("Delete photo"), this);
    m_btnPrimary =
        toolButton(QStringLiteral("btnPrimary"), "star", tr("Set as profile picture"), this);
    m_btnToggle = toolButton(QStringLiteral("btnToggle"), "photo_set", tr("Thumbnails"), this);
    connect(m_btnUpload, &QPushButton::clicked, m_picker, &PhotoPicker::open);
    connect(m_btnDelete, &QPushButton::clicked, this, &PhotoGallery::askDelete);
    connect(m_btnPrimary, &QPushButton::clicked, this, &PhotoGallery::setPrimary);
    connect(m_btnToggle, &QPushButton::clicked, this, &PhotoGallery::toggleView);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(8, 0, 8, 0);
    for (QPushButton* button : {m_btnUpload, m_btnPrimary, m_btnDelete, m_btnToggle})
        buttons->addWidget(button);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_busy, 0, Qt::AlignHCenter);
    // Both lists and the empty label have the same stretch, but updateEmptyLabel leaves just one
    // of them visible, and that one gets all the free height.
    column->addWidget(m_pagedList, 1);
    column->addWidget(m_listThumbnail, 1);
    column->addWidget(m_lblNoPhoto, 1);
    column->addLayout(buttons);

    states()->addState(SINGLE);
    states()->addState(LIST);
    states()->includeIn(m_pagedList, {SINGLE});
    states()->includeIn(m_listThumbnail, {LIST});
    // Set before the handler below is connected, so it does not run for the first state. The
    // toggle already has the matching "photo_set" icon from its creation.
    setCurrentState(SINGLE);
    connect(states(), &toolkit::ViewStates::currentStateChanged, this, [this] {
        // The toggle shows the view it leads to.
        const bool single = currentState() == SINGLE;
        setToolIcon(m_btnToggle, single ? "photo_set" : "photo_single",
                    single ? tr("Thumbnails") : tr("Single photo"));
        // Which list is visible depends on the state as well as on the number of photos, so it is
        // worked out again after each state change.
        updateEmptyLabel();
    });

    // The event carries the photo's row in its data. Propagation is stopped because the request is
    // dealt with here and views further up need not see it.
    toolkit::Events::listen(this, QStringLiteral("deleteImage"), [this](toolkit::Event& event) {
        event.stopPropagation();
        deleteImageHandler(event.data);
    });
    updateEmptyLabel();
}

// Loads the list on each activation, so a photo uploaded in the meantime appears on return.
void PhotoGallery::activate() {
    // Coming back from the upload screen: its return object carries the subject again.
    const Record returned = Record::from(returnedObject());
    // The "photoType" key tells a return object that names a subject from an empty or unrelated
    // one; in the latter case the earlier data object stays in use.
    if (returned.contains(QStringLiteral("photoType")))
        setData(returnedObject());
    const Record opening = Record::from(data());
    // Without an opening object there is no subject, so nothing is requested.
    if (opening.isEmpty())
        return;
    m_photoType = opening.value(QStringLiteral("photoType")).toInt();
    m_subjectInfo = opening.value(QStringLiteral("subjectInfo"));
    loadPhotoGalery();
}

void PhotoGallery::loadPhotoGalery() {
    const QVariant id = PhotoSubject::listId(m_photoType, m_subjectInfo);
    // Returns before the busy state is set, since no answer would follow to end it.
    if (!id.isValid()) {
        Alert::show(tr("This record has no id yet, so its photos cannot be listed."));
        return;
    }
    // Only PHOTO_CLIENT goes to the client service; any other type is treated as an animal. The
    // same test is repeated for starring and deleting, so a new photo type has to be considered in
    // all three places.
    auto* invoker =
        m_photoType == PhotoSubject::PHOTO_CLIENT ? m_diGetGallery : m_diGetGalleryAnimal;
    invoker->setArguments(QVariantList{PhotoSubject::hospitalId(m_subjectInfo), id});
    // Must come before execute(): the handlers end the busy state, and if an answer came during
    // execute(), setting it afterwards would leave the buttons disabled.
    setBusy(true);
    invoker->execute();
}

void PhotoGallery::galleryLoaded(strandkit::Task* task) {
    setBusy(false);
    const QVariant result = Record::from(task->resultObject()).value(QStringLiteral("Result"));
    // A "Result" that is missing or not a list turns into an empty collection, which brings up the
    // empty label.
    m_photoGalery.setSource(result.toList());
    updateEmptyLabel();
    // Selection waits until this handler has returned, so that the lists can take in the new rows
    // before an index and page are set on them.
    toolkit::CallLater::call(this, [this] { selectAfterLoad(); });
}

// The first photo marked primary wins: with the flags false, true, true the index is 1. Without a
// primary photo it stays at -1, meaning no selection.
void PhotoGallery::selectAfterLoad() {
    m_imgIndex = -1;
    for (int i = 0; i < m_photoGalery.length(); ++i) {
        if (row(m_photoGalery.getItemAt(i)).value(QStringLiteral("IsPrimary")).toBool()) {
            m_imgIndex = i;
            break;
        }
    }
    applySelection();
}

// Applies m_imgIndex to the list of the current state only; the other one gets its index when the
// user switches to it.
void PhotoGallery::applySelection() {
    if (currentState() == SINGLE) {
        m_pagedList->setSelectedIndex(m_imgIndex);
        // Each page holds one photo, so the index is also the page number. There is no page for
        // -1, so the list then stays where it is.
        if (m_imgIndex >= 0)
            m_pagedList->setCurrentPage(m_imgIndex);
    } else {
        m_listThumbnail->setSelectedIndex(m_imgIndex);
    }
    m_skin->updateIndicator();
}

// Gives the photo that the star and delete buttons act on, or -1 if there is none. In the single
// view this is the page in sight rather than the selected row.
int PhotoGallery::currentPhotoIndex() const {
    if (m_photoGalery.isEmpty())
        return -1;
    if (currentState() == SINGLE) {
        const double page = m_pagedList->viewport()->width();
        // With a viewport 400 wide, position 800 gives 2 and position 1000 also gives 2, as the
        // fraction is cut off. A width of 0, before the list is laid out, would divide by zero, so
        // it counts as the first photo.
        const int index = page > 0 ? int(m_pagedList->horizontalScrollPosition() / page) : 0;
        // A scroll position beyond the last photo must not be used as an index into the
        // collection.
        return index < m_photoGalery.length() ? index : -1;
    }
    return m_listThumbnail->selectedIndex();
}

void PhotoGallery::setPrimary() {
    const int index = currentPhotoIndex();
    if (index < 0) {
        Alert::show(tr("Please select an image."), QStringLiteral("Information"));
        return;
    }
    const QVariant photoId = row(m_photoGalery.getItemAt(index)).value(QStringLiteral("Id"));
    auto* invoker =
        m_photoType == PhotoSubject::PHOTO_CLIENT ? m_diSetPrimaryClient : m_diSetPrimaryAnimal;
    // Changes identify the subject by changeId, while loadPhotoGalery uses listId; the two are
    // separate lookups and should not be exchanged.
    invoker->setArguments(
        QVariantList{PhotoSubject::changeId(m_photoType, m_subjectInfo), photoId});
    setBusy(true);
    invoker->execute();
}

void PhotoGallery::primaryChanged(strandkit::Task* task) {
    setBusy(false);
    // A refusal keeps the gallery open with its buttons enabled again, so the user can choose
    // another photo.
    if (!ServerAnswer::succeeded(task->resultObject())) {
        Alert::show(
            ServerAnswer::failureText(tr("Setting the profile picture"), task->resultObject()),
            QStringLiteral("Error"));
        return;
    }
    // Success ends by leaving the gallery, which is why the list is not loaded again here.
    Alert::showThenLeave(this, tr("The profile picture was changed successfully."));
}

// Asks first and deletes only in the callback. With no photo to act on it does nothing, not even
// show a message.
void PhotoGallery::askDelete() {
    if (m_photoGalery.isEmpty() || currentPhotoIndex() < 0)
        return;
    // The answer may come after the gallery has been destroyed; the guarded pointer is then null,
    // where a captured this would dangle.
    QPointer<PhotoGallery> self(this);
    Alert::show(tr("Are you sure you want to delete the selected image?"),
                QStringLiteral("Confirmation"), Alert::OK | Alert::CANCEL,
                [self](toolkit::PopUpCloseEvent& event) {
                    if (!self || event.data.toUInt() != Alert::OK)
                        return;
                    // The index is worked out again when the answer arrives, because the
                    // collection or page may have changed while the question was open.
                    const int index = self->currentPhotoIndex();
                    if (index >= 0)
                        self->deleteImageHandler(self->m_photoGalery.getItemAt(index));
                });
}

// Reached from the confirmed question and from the "deleteImage" event. A row without an id is
// ignored, as there would be nothing to name to the server.
void PhotoGallery::deleteImageHandler(const QVariant& photo) {
    const QVariant photoId = row(photo).value(QStringLiteral("Id"));
    if (!photoId.isValid() || photoId.isNull())
        return;
    auto* invoker =
        m_photoType == PhotoSubject::PHOTO_CLIENT ? m_diDeletePhotoOwner : m_diDeletePhotoAnimal;
    // The second argument is itself a list of photo ids: deleting photo 42 sends the subject's id
    // followed by a list holding just 42.
    invoker->setArguments(QVariantList{PhotoSubject::changeId(m_photoType, m_subjectInfo),
                                       QVariant(QVariantList{photoId.toInt()})});
    setBusy(true);
    invoker->execute();
}

void PhotoGallery::photoDeleted(strandkit::Task* task) {
    setBusy(false);
    if (!ServerAnswer::succeeded(task->resultObject()))
        Alert::show(ServerAnswer::failureText(tr("Deleting the photo"), task->resultObject()),
                    QStringLiteral("Error"));
    // Runs after a refusal too, so the list shows what the server holds now. It sets the busy
    // state again for its own call.
    loadPhotoGalery();
}

// The index is read from the view being left before the state changes, then applied to the other
// one in a later call, when that list has been shown.
void PhotoGallery::toggleView() {
    if (currentState() == LIST) {
        m_imgIndex = m_listThumbnail->selectedIndex();
        setCurrentState(SINGLE);
    } else {
        m_imgIndex = m_pagedList->selectedIndex();
        setCurrentState(LIST);
    }
    toolkit::CallLater::call(this, [this] { applySelection(); });
}

// Takes the same route as toggleView, but with the tapped thumbnail as the index.
void PhotoGallery::thumbnailDoubleTapped(int index) {
    m_imgIndex = index;
    setCurrentState(SINGLE);
    toolkit::CallLater::call(this, [this] { applySelection(); });
}

bool PhotoGallery::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_listThumbnail->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        // The first click of a double click has already selected the thumbnail, so the selected
        // index is the one tapped. A double click with nothing selected is ignored.
        const int index = m_listThumbnail->selectedIndex();
        if (index >= 0)
            thumbnailDoubleTapped(index);
    }
    // The event is passed on in either case, so the list still handles the double click itself.
    return toolkit::View::eventFilter(watched, event);
}

// Common end of the fault handlers. The busy state is lifted first, so the buttons work again for
// the retry that the message suggests.
void PhotoGallery::callFailed(const QString& what, const Fault& fault) {
    setBusy(false);
    Alert::show(ServerAnswer::faultText(what, fault) + QLatin1Char(' ') + tr("Please try again."),
                QStringLiteral("Error"));
}

// Uploading, deleting and starring are blocked while a call runs, so these buttons cannot start a
// second one. The toggle stays enabled because it only switches views and calls no service.
void PhotoGallery::setBusy(bool busy) {
    m_busy->setVisible(busy);
    for (QPushButton* button : {m_btnUpload, m_btnDelete, m_btnPrimary})
        button->setEnabled(!busy);
}

// Has to run after each change of the collection or the state. With photos present, exactly the
// list of the current state is shown; without any, both lists give way to the label.
void PhotoGallery::updateEmptyLabel() {
    m_lblNoPhoto->setVisible(m_photoGalery.isEmpty());
    if (m_photoGalery.isEmpty()) {
        m_pagedList->hide();
        m_listThumbnail->hide();
    } else {
        m_pagedList->setVisible(currentState() == SINGLE);
        m_listThumbnail->setVisible(currentState() == LIST);
    }
}
