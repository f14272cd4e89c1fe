/*
 * Adds, edits, deletes or restores one bookmark, together with its optional note and its linked
 * records. creationComplete reads the handed {type, bookmark, folder} and decides by it which menu
 * is built, which loads start and whether the fields can be edited. A title within the limit goes
 * from save through checkExpiryThenSave to sendSave; a note is then sent first, because the
 * bookmark is stored with the note's id. m_saving is the lock shared by saving, deleting and
 * restoring, while m_loads counts running loads. m_isEdited tells the opener, through
 * returnObject, whether to refresh.
 */
#include "view/veduzov/BookmarkEditView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/DisplayText.h"
#include "helper/alert/Alert.h"
#include "helper/component/FieldCaption.h"
#include "helper/veduzov/BookmarkAddress.h"
#include "helper/veduzov/FolderNode.h"
#include "helper/veduzov/VeDuzovCall.h"
#include "helper/viewerbase/RecordLinks.h"
#include "helper/viewerbase/RetryButton.h"
#include "helper/viewerbase/ScreenClock.h"
#include "model/ModelLocator.h"
#include "model/UserDataVo.h"
#include "toolkit/BusyIndicator.h"
#include "toolkit/Density.h"
#include "toolkit/Events.h"
#include "toolkit/ViewNavigator.h"
#include "toolkit/ViewRegistry.h"
#include "view/veduzov/BookmarkLinkList.h"
#include "view/veduzov/BookmarkNoteSection.h"
#include "vo/notes/VeDuzovNoteVo.h"
#include "vo/veduzov/AssocBookmarkVO.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString INFORMATION = QStringLiteral("Information");
const QString CONFIRMATION = QStringLiteral("Confirmation");
const QString DEFAULT = QStringLiteral("default");
const QString NOTES = QStringLiteral("notes");
const QString LOADING = QStringLiteral("loading");
const QString DELETE_STYLE = QStringLiteral("deleteViewMenuButton");

QVariant memberId() {
    return ModelLocator::getInstance()->USER_DATA()->MemberId();
}

// An id counts as a number when idNumber gives a finite value, so NaN and infinity are both turned
// down.
bool isNumber(const QVariant& value) {
    return std::isfinite(FolderNode::idNumber(value));
}

// A note id names a note only above 0; the servers write -1 or 0 (or nothing) for none.
bool namesNote(const QVariant& value) {
    // The comparison is also false for NaN, so an id that cannot be read counts as no note.
    return FolderNode::idNumber(value) > 0;
}

} // namespace

// Save and Cancel are created inside m_buttonBar, so the class must declare m_buttonBar before
// them: members are initialised in the order of their declaration, not in the order of this list.
BookmarkEditView::BookmarkEditView(QWidget* parent)
    : MenuScreen(parent)
    , m_lblFolder(new QLabel(this))
    , m_txtTitle(new QLineEdit(this))
    , m_txtAddress(new QLineEdit(this))
    , m_btnGo(new QPushButton(tr("Go"), this))
    , m_note(new BookmarkNoteSection(this))
    , m_links(new BookmarkLinkList(this))
    , m_buttonBar(new QWidget(this))
    , m_btnSave(new QPushButton(tr("Save"), m_buttonBar))
    , m_btnCancel(new QPushButton(tr("Cancel"), m_buttonBar))
    , m_retry(new RetryButton(this, [this] { retryLoads(); })) {
    setObjectName(QStringLiteral("bookmarkEditView"));
    m_lblFolder->setObjectName(QStringLiteral("lblFolder"));
    // Keeps a folder name that contains markup from being drawn as rich text.
    m_lblFolder->setTextFormat(Qt::PlainText);
    m_lblFolder->setProperty("styleName", QStringLiteral("name"));
    m_lblFolder->setWordWrap(true);
    m_txtTitle->setObjectName(QStringLiteral("txtTitle"));
    m_txtTitle->setPlaceholderText(tr("Bookmark name"));
    m_txtAddress->setObjectName(QStringLiteral("txtAddress"));
    m_txtAddress->setPlaceholderText(tr("Web address"));
    m_btnGo->setObjectName(QStringLiteral("btnGo"));
    m_btnSave->setObjectName(QStringLiteral("btnSave"));
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    for (QPushButton* button : {m_btnGo, m_btnSave, m_btnCancel})
        button->setMinimumHeight(toolkit::Density::scaled(48));

    // Created without a parent because setWidget below hands it to the scroll area, which then
    // owns it.
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("bookmarkContent"));
    auto* column = new QVBoxLayout(content);
    const int margin = toolkit::Density::scaled(12);
    column->setContentsMargins(margin, margin, margin, margin);
    column->addWidget(m_lblFolder);
    column->addWidget(FieldCaption::create(tr("Title"), m_txtTitle, content));
    column->addWidget(m_txtTitle);
    column->addWidget(FieldCaption::create(tr("Address"), m_txtAddress, content));
    auto* addressRow = new QHBoxLayout;
    addressRow->addWidget(m_txtAddress, 1);
    addressRow->addWidget(m_btnGo);
    column->addLayout(addressRow);
    column->addWidget(m_note);
    column->addWidget(m_links);
    column->addStretch(1);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("bookmarkScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);

    auto* buttons = new QHBoxLayout(m_buttonBar);
    buttons->setContentsMargins(margin, margin / 2, margin, margin);
    buttons->addWidget(m_btnCancel);
    buttons->addWidget(m_btnSave);
    auto* busy = new toolkit::BusyIndicator(this);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(scroll, 1);
    page->addWidget(m_retry);
    page->addWidget(m_buttonBar);
    page->addWidget(busy, 0, Qt::AlignHCenter);
    // The button row belongs to the two resting states and the indicator to LOADING, so Save and
    // Cancel are out of reach while the screen is busy.
    states()->includeIn(m_buttonBar, {DEFAULT, NOTES});
    states()->includeIn(busy, {LOADING});
    setCurrentState(DEFAULT);

    connect(m_btnGo, &QPushButton::clicked, this, &BookmarkEditView::goToAddress);
    connect(m_btnSave, &QPushButton::clicked, this, &BookmarkEditView::save);
    // Clearing the flag makes returnObject answer isRefresh false, even if an attempted save has
    // already set it.
    connect(m_btnCancel, &QPushButton::clicked, this, [this] {
        m_isEdited = false;
        leave();
    });
    // Both kinds of link share one handler. The screen name is worked out here and captured by
    // value, so each listener keeps its own.
    for (const QString& type : {RecordLinks::OWNER_CLICK, RecordLinks::PATIENT_CLICK}) {
        const QString screen =
            type == RecordLinks::OWNER_CLICK ? RecordLinks::CLIENT_RECORD : RecordLinks::PET_INFO;
        toolkit::Events::listen(m_links, type, [this, screen](toolkit::Event& event) {
            // The link has bubbled up from a row of the list and is dealt with here; without this
            // it would travel on to listeners further up.
            event.stopPropagation();
            openRecord(screen, event.data);
        });
    }
}

// isRefresh true means that something may have changed: save() sets m_isEdited as soon as it
// starts, before the server has confirmed anything.
QVariant BookmarkEditView::returnObject() const {
    Record back;
    back.set(QStringLiteral("isFolder"), false);
    back.set(QStringLiteral("isRefresh"), m_isEdited);
    return QVariant::fromValue(back);
}

// The limit counts UTF-16 units, and a character such as an emoji takes two. With a limit of 50
// and an emoji in units 50 and 51, the unit before the cut is a high surrogate, so the cut moves
// back to 49 and drops the whole character instead of leaving half of it.
QString BookmarkEditView::cutTitle(const QString& title, int limit) {
    if (title.size() <= limit)
        return title;
    int end = limit;
    if (end > 0 && title.at(end - 1).isHighSurrogate())
        --end;
    return title.left(end);
}

// The id is the part between the first bar and the next one, or the end: "Saved|123|x" gives 123.
// Without a bar, or with something other than an integer there, the result is false and *id keeps
// its value. id may be null when only the yes or no is wanted.
bool BookmarkEditView::savedNoteId(const QVariant& answer, int* id) {
    const QString text = answer.toString();
    const int bar = text.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return false;
    const QString number = text.mid(bar + 1).section(QLatin1Char('|'), 0, 0).trimmed();
    bool ok = false;
    const int value = number.toInt(&ok);
    if (ok && id)
        *id = value;
    return ok;
}

void BookmarkEditView::creationComplete() {
    const Record handed = Record::from(data());
    const QVariant type = handed.value(QStringLiteral("type"));
    // Only a type that is present and equals EDITBOOKMARK opens the screen for editing; everything
    // else adds. toInt would read a missing type as 0, hence the tests in front of it.
    m_type = type.isValid() && !type.isNull() && type.toInt() == EDITBOOKMARK ? EDITBOOKMARK
                                                                              : ADDBOOKMARK;
    // Anything that is not a record is replaced by an empty one, so the code below can read fields
    // without testing the handed value again.
    m_bookmark = Record::isRecord(handed.value(QStringLiteral("bookmark")))
                     ? Record::from(handed.value(QStringLiteral("bookmark")))
                     : Record();
    m_folder = Record::isRecord(handed.value(QStringLiteral("folder")))
                   ? Record::from(handed.value(QStringLiteral("folder")))
                   : Record();
    const QString folderName = m_folder.value(QStringLiteral("name")).toString();
    setTitle(folderName.isEmpty() ? tr("Bookmark") : folderName);
    m_lblFolder->setText(DisplayText::of(folderName, DisplayText::Breaks::Blanks));
    m_lblFolder->setVisible(!folderName.isEmpty());
    // Has to be known before buildMenu and save, which both choose restoring by it.
    m_isDeletedBookmark =
        m_folder.value(QStringLiteral("Type")).toString() == FolderNode::DELETED_FOLDER;
    if (m_type == EDITBOOKMARK) {
        m_txtTitle->setText(m_bookmark.value(QStringLiteral("URLName")).toString());
        m_txtAddress->setText(m_bookmark.value(QStringLiteral("SavedURL")).toString());
    }
    m_note->showPrompt();
    buildMenu();
    // A deleted bookmark stops here: neither its note nor its linked records are loaded, and the
    // menu offers restoring alone.
    if (m_isDeletedBookmark) {
        // Restoring sends none of the fields.
        m_txtTitle->setReadOnly(true);
        m_txtAddress->setReadOnly(true);
        updateState();
        return;
    }
    // Without a dataType the linked records are not looked up, and no link is made either, since
    // associate is reached only from the answer to that lookup.
    if (!m_bookmark.value(QStringLiteral("dataType")).toString().isEmpty())
        lookUpAssociations();
    const QVariant noteId = m_bookmark.value(QStringLiteral("NotesId"));
    // The flag and the id must be set before loadNote, which sends m_NOTESID and refreshes the
    // state by m_isNotes.
    if (m_type == EDITBOOKMARK && namesNote(noteId)) {
        m_isNotes = true;
        m_NOTESID = int(FolderNode::idNumber(noteId));
        loadNote();
    }
    // Needed for an opening that starts no load, where nothing else would have set the state.
    updateState();
}

void BookmarkEditView::buildMenu() {
    const auto item = [this](const QString& name, const QString& label, bool destructive,
                             void (BookmarkEditView::*handler)()) {
        QAction* action = addMenuItem(name, label, [this, handler] { (this->*handler)(); });
        if (destructive)
            action->setProperty("styleName", DELETE_STYLE);
    };
    // The order of the tests matters: a bookmark in the deleted folder gets the restore menu even
    // when it was opened for editing.
    if (m_isDeletedBookmark) {
        item(QStringLiteral("restoreBookmarkItem"), tr("Restore Bookmark"), true,
             &BookmarkEditView::askRestore);
    } else if (m_type == EDITBOOKMARK) {
        item(QStringLiteral("deleteBookmarkItem"), tr("Delete Bookmark"), true,
             &BookmarkEditView::askDelete);
        // Uses the same test on NotesId as creationComplete, so deleting is offered for a bookmark
        // whose note is being loaded, and adding for one that came without a note.
        if (namesNote(m_bookmark.value(QStringLiteral("NotesId"))))
            item(QStringLiteral("deleteNotesItem"), tr("Delete Notes"), true,
                 &BookmarkEditView::askClearNote);
        else
            item(QStringLiteral("addNotesItem"), tr("Add Notes"), false,
                 &BookmarkEditView::addNote);
    } else {
        item(QStringLiteral("addNotesItem"), tr("Add Notes"), false, &BookmarkEditView::addNote);
    }
    menuButton()->setVisible(true);
}

// Derives the note's visibility and the state from the current flags, so code that changes a flag
// behind them has to call this afterwards. Being busy wins over the notes state, but the note
// section itself stays visible.
void BookmarkEditView::updateState() {
    m_note->setVisible(m_isNotes);
    setCurrentState(isBusy() ? LOADING : m_isNotes ? NOTES : DEFAULT);
}

QVariant BookmarkEditView::bookmarkId() const {
    return m_bookmark.value(QStringLiteral("SavedURLID"));
}

// Falls back to BookMarkID when SavedURLID is missing, null or empty. Only EditBookMark is sent
// this id; the other calls use bookmarkId(), without the fallback.
QVariant BookmarkEditView::saveBookmarkId() const {
    const QVariant saved = bookmarkId();
    if (!saved.isValid() || saved.isNull() || saved.toString().isEmpty())
        return m_bookmark.value(QStringLiteral("BookMarkID"));
    return saved;
}

// Note and links ----------------------------------------------------------------------------

void BookmarkEditView::query(strandkit::DelegateInvoker::Operation operation,
                             const QVariantList& arguments, const QString& what, bool* unread,
                             void (BookmarkEditView::*loaded)(const QVariant&)) {
    // Shared path of the note and association loads. The count goes up before the call is sent,
    // and done and failed each take it down again. unread must point to a member of this view,
    // because the failure handler writes through it after query has returned.
    ++m_loads;
    *unread = false;
    VeDuzovCall::send(this, std::move(operation), arguments, what,
                      {.done =
                           [this, loaded](const QVariant& answer) {
                               // Lowered before the handler runs, because the handlers call
                               // updateState and this load must no longer count by then.
                               --m_loads;
                               (this->*loaded)(answer);
                           },
                       .failed =
                           [this, unread] {
                               --m_loads;
                               *unread = true;
                               // The flag just set tells retryLoads which load to repeat when the
                               // retry line is used.
                               m_retry->show();
                               updateState();
                           },
                       .isQuery = true});
    updateState();
}

void BookmarkEditView::loadNote() {
    VeDuzovNotesWebService* notes = ServiceLocator::getInstance()->veDuzovNotesWebService;
    query(bindOperation(notes, &VeDuzovNotesWebService::GetNote), {m_NOTESID},
          tr("Loading the bookmark's note"), &m_noteUnread, &BookmarkEditView::noteLoaded);
}

void BookmarkEditView::noteLoaded(const QVariant& answer) {
    m_note->showNote(answer);
    updateState();
}

// Runs at opening, again after associate has made a link, and on a retry. The list is thus filled
// with the server's rows, not with a row put together here.
void BookmarkEditView::lookUpAssociations() {
    BSBookmarkService* links = ServiceLocator::getInstance()->bsBookmarkService;
    query(bindOperation(links, &BSBookmarkService::GetAssByBookmarkId), {bookmarkId()},
          tr("Loading the bookmark's records"), &m_associationsUnread,
          &BookmarkEditView::associationsLoaded);
}

void BookmarkEditView::associationsLoaded(const QVariant& answer) {
    // The rows may come as a bare list or inside the Result of a record.
    const QVariantList rows = answer.metaType().id() == QMetaType::QVariantList
                                  ? answer.toList()
                                  : Record::from(answer).value(QStringLiteral("Result")).toList();
    // No rows means the bookmark is not linked yet, so a link is tried. associate raises m_loads
    // before returning, so the updateState after it already takes the new call into account.
    if (rows.isEmpty()) {
        associate();
        updateState();
        return;
    }
    m_associatedBookmarkList = rows;
    m_links->setRows(rows);
    updateState();
}

void BookmarkEditView::associate() {
    // One link per opening, and only to a record the link names by number.
    const QVariant client = m_bookmark.value(QStringLiteral("clientId"));
    const QVariant pet = m_bookmark.value(QStringLiteral("petId"));
    if (m_associationTried || !isNumber(client) || !isNumber(pet))
        return;
    // Stops a loop: a confirmed link leads to lookUpAssociations, and an empty answer there leads
    // back here. A server that confirmed the link but still listed no rows would otherwise be
    // asked again and again.
    m_associationTried = true;
    const QVariant linkHospital = m_bookmark.value(QStringLiteral("hospitalId"));
    // The hospital named by the link comes first; the current one from the model is used only when
    // the link has no numeric hospitalId.
    const QVariant hospital = isNumber(linkHospital)
                                  ? FolderNode::idValue(linkHospital)
                                  : QVariant(ModelLocator::getInstance()->HOSPITAL_KEY());
    AssocBookmarkVO association;
    association.ClientId = FolderNode::idNumber(client);
    association.PetId = FolderNode::idNumber(pet);
    association.HospitalId = FolderNode::idNumber(hospital);
    const QString dataType = m_bookmark.value(QStringLiteral("dataType")).toString();
    ServiceLocator* services = ServiceLocator::getInstance();
    ++m_loads;
    VeDuzovCall::send(
        this, bindOperation(services->bsBookmarkService, &BSBookmarkService::AssociateBookmark),
        {bookmarkId(), QVariantList{QVariant::fromValue(association)}, dataType},
        tr("Linking the bookmark to its record"),
        {.done =
             [this](const QVariant&) {
                 --m_loads;
                 // The link is already stored on the server, so the opener has something to
                 // refresh even if the bookmark is not saved afterwards.
                 m_isEdited = true;
                 lookUpAssociations();
             },
         .failed =
             [this] {
                 // Unlike a failed load, a failed link sets no unread flag and does not bring up
                 // the retry line; the screen just stops waiting for it.
                 --m_loads;
                 updateState();
             }});
    // This second call goes out beside the first without waiting for its result. It is not counted
    // in m_loads, so it does not keep the screen loading.
    if (FolderNode::isSet(m_bookmark, QStringLiteral("isEmbedURL"))) {
        VeDuzovCall::send(
            this, bindOperation(services->veDuzovService, &VeDuzovServices::AddAnimalAssociation),
            {memberId(), bookmarkId(), hospital, FolderNode::idValue(client),
             FolderNode::idValue(pet), dataType},
            tr("Recording the bookmark's record"),
            {.done = [this](const QVariant&) { m_isEdited = true; }});
    }
}

void BookmarkEditView::retryLoads() {
    // Hidden before the loads start, so that a load which fails again can show it again.
    m_retry->hide();
    // Only the loads whose flag is set are repeated. query clears the flag as it starts, so a load
    // that succeeds this time is not repeated by a later retry.
    if (m_noteUnread)
        loadNote();
    if (m_associationsUnread)
        lookUpAssociations();
    updateState();
}

// Save ---------------------------------------------------------------------------------------

void BookmarkEditView::save() {
    // Covers the time in which a save, a deletion or a restore is already on its way.
    if (m_saving)
        return;
    m_isEdited = true;
    // For a deleted bookmark Save means restoring, so none of the checks on title and note apply.
    if (m_isDeletedBookmark) {
        askRestore();
        return;
    }
    if (m_isNotes && m_noteUnread) {
        // Saving now would replace the note on the server with an empty one.
        Alert::show(tr("The bookmark's note could not be loaded. Load it again before saving."),
                    INFORMATION);
        return;
    }
    const QString title = m_txtTitle->text();
    // A title of exactly TITLE_LIMIT units passes; one unit more brings up the question. The
    // length is counted in UTF-16 units, as in cutTitle.
    if (title.size() > TITLE_LIMIT) {
        Alert::show(tr("A link title can be at most 50 characters long. Press OK to shorten it, or "
                       "Cancel to edit it."),
                    INFORMATION, Alert::OK | Alert::CANCEL,
                    [this](toolkit::PopUpCloseEvent& event) {
                        // Any answer but OK sends nothing and puts the cursor back into the title
                        // with its text unchanged.
                        if (event.data.toUInt() != Alert::OK) {
                            m_txtTitle->setFocus();
                            return;
                        }
                        m_txtTitle->setText(cutTitle(m_txtTitle->text()));
                        sendSave();
                    });
        return;
    }
    if (title.isEmpty()) {
        Alert::show(tr("Please enter a bookmark name."), QStringLiteral("Warning"));
        m_txtTitle->setFocus();
        return;
    }
    checkExpiryThenSave();
}

void BookmarkEditView::checkExpiryThenSave() {
    // With no note, or a note that does not expire, there is no date to check.
    if (!m_isNotes || !m_note->expires()) {
        sendSave();
        return;
    }
    const QDateTime expiry = m_note->expiry();
    if (!expiry.isValid()) {
        Alert::show(tr("Please choose the date the note expires on."), INFORMATION);
        return;
    }
    // Compares days in local time, not moments: a note that expired at 8:00 today passes without a
    // question at 15:00, while one from yesterday has to be confirmed.
    if (expiry.toLocalTime().date() >= ScreenClock::today()) {
        sendSave();
        return;
    }
    Alert::show(tr("The due date you chose is in the past. Do you want to continue?"), CONFIRMATION,
                Alert::YES | Alert::NO, [this](toolkit::PopUpCloseEvent& event) {
                    // Any answer but Yes leaves the screen as it was, with nothing sent and no
                    // lock taken.
                    if (event.data.toUInt() == Alert::YES)
                        sendSave();
                });
}

void BookmarkEditView::sendSave() {
    // Checked again because a question may have been open since save() made the same test, and
    // another action can have taken the lock meanwhile.
    if (m_saving)
        return;
    // From here the lock is held across both calls, note and bookmark; saved() or saveFailed()
    // releases it.
    m_saving = true;
    m_btnSave->setEnabled(false);
    updateState();
    if (m_isNotes)
        sendNote();
    else
        sendBookmark();
}

void BookmarkEditView::sendNote() {
    VeDuzovNoteVo note;
    note.category = QStringLiteral("VeDuzov");
    note.title = m_txtTitle->text();
    m_note->fill(note);
    // Once a note is stored, a further attempt has to reuse it. If the first Save stores note 57
    // but adding the bookmark fails, m_noteSaved makes the next Save send 57 instead of -1, and no
    // second note is created.
    const bool adding = m_type == ADDBOOKMARK && !m_noteSaved;
    note.noteId = adding ? -1 : m_NOTESID;
    if (m_NOTESID != -1 && m_note->wasEncrypted() && !m_note->isEncrypted()) {
        // A note no longer encrypted is saved as a new one, without its search words.
        note.noteId = -1;
        note.searchText = QString(0, QChar());
    }
    VeDuzovNotesWebService* notes = ServiceLocator::getInstance()->veDuzovNotesWebService;
    VeDuzovCall::send(
        this, bindOperation(notes, &VeDuzovNotesWebService::SaveNoteToCategory),
        {QVariant::fromValue(note)}, tr("Saving the note"),
        {.done =
             [this](const QVariant& answer) {
                 // The id has to be taken over before sendBookmark, which sends m_NOTESID along
                 // with the bookmark.
                 savedNoteId(answer, &m_NOTESID);
                 m_noteSaved = true;
                 m_note->saved();
                 sendBookmark();
             },
         .failed = [this] { saveFailed(); },
         .refusal =
             [this](const QVariant& answer) {
                 // An empty text accepts the answer, any other text refuses it with that reason.
                 // An answer without a readable id is refused so that the bookmark is not stored
                 // without its note. Null is passed because only the yes or no matters here.
                 return savedNoteId(answer, nullptr)
                            ? QString()
                            : tr("the server named no note, so the bookmark was not saved.");
             }});
}

void BookmarkEditView::sendBookmark() {
    VeDuzovServices* services = ServiceLocator::getInstance()->veDuzovService;
    const bool adding = m_type == ADDBOOKMARK;
    // A new bookmark without a note sends -1. When editing, m_NOTESID is sent as it stands, so a
    // note cleared by askClearNote is taken off the bookmark here, by the -1 set there.
    const QVariant noteId = adding && !m_isNotes ? QVariant(-1) : QVariant(m_NOTESID);
    const QString title = m_txtTitle->text();
    const QString address = m_txtAddress->text();
    // Adding names the folder and no bookmark id, since the bookmark has none yet; editing names
    // the member and the bookmark.
    if (adding) {
        VeDuzovCall::send(
            this, bindOperation(services, &VeDuzovServices::AddBookmarkToFolder),
            {m_folder.value(QStringLiteral("id")), title, address, noteId},
            tr("Adding the bookmark"),
            {.done = [this](const QVariant&) { saved(true); }, .failed = [this] { saveFailed(); }});
        return;
    }
    VeDuzovCall::send(
        this, bindOperation(services, &VeDuzovServices::EditBookMark),
        {memberId(), saveBookmarkId(), title, address, noteId}, tr("Saving the bookmark"),
        {.done = [this](const QVariant&) { saved(false); }, .failed = [this] { saveFailed(); }});
}

// Last step of a successful save. Only m_saving is released; the Save button stays off because the
// view is left once the message is closed.
void BookmarkEditView::saved(bool added) {
    m_isEdited = true;
    m_saving = false;
    updateState();
    Alert::show(added ? tr("Your bookmark was added successfully")
                      : tr("Your bookmark was edited successfully"),
                INFORMATION, Alert::OK, [this](toolkit::PopUpCloseEvent&) { leave(); });
}

// Shared ending for a failed save, deletion or restore. It releases the lock and the button but
// leaves the fields as typed, so the action can be tried again.
void BookmarkEditView::saveFailed() {
    m_saving = false;
    m_btnSave->setEnabled(true);
    updateState();
}

// Delete, restore, note ----------------------------------------------------------------------

void BookmarkEditView::askDelete() {
    Alert::show(tr("Are you sure you want to delete this bookmark?"), CONFIRMATION,
                Alert::YES | Alert::NO, [this](toolkit::PopUpCloseEvent& event) {
                    // The lock is tested when the answer arrives, not when the question opens,
                    // because that is the moment the call would go out.
                    if (event.data.toUInt() != Alert::YES || m_saving)
                        return;
                    m_saving = true;
                    m_btnSave->setEnabled(false);
                    updateState();
                    VeDuzovCall::send(this,
                                      bindOperation(ServiceLocator::getInstance()->veDuzovService,
                                                    &VeDuzovServices::DeleteBookMark),
                                      {memberId(), bookmarkId()}, tr("Deleting the bookmark"),
                                      {.done =
                                           [this](const QVariant&) {
                                               // Set only after the server has confirmed, so a
                                               // failed deletion does not by itself ask the opener
                                               // to refresh.
                                               m_isEdited = true;
                                               m_saving = false;
                                               updateState();
                                               Alert::show(
                                                   tr("Your bookmark was deleted successfully"),
                                                   INFORMATION, Alert::OK,
                                                   [this](toolkit::PopUpCloseEvent&) { leave(); });
                                           },
                                       .failed = [this] { saveFailed(); }});
                });
}

void BookmarkEditView::askRestore() {
    // restore() repeats this test after the question has been answered; this one saves asking
    // while another action is running.
    if (m_saving)
        return;
    Alert::show(tr("Are you sure you want to restore this bookmark?"), CONFIRMATION,
                Alert::YES | Alert::NO, [this](toolkit::PopUpCloseEvent& event) {
                    if (event.data.toUInt() == Alert::YES)
                        restore();
                });
}

void BookmarkEditView::restore() {
    if (m_saving)
        return;
    VeDuzovServices* services = ServiceLocator::getInstance()->veDuzovService;
    // Both the recover and the move operation are handed over, and the return value tells whether
    // a call went out at all.
    const bool sent = VeDuzovCall::restore(
        this, bindOperation(services, &VeDuzovServices::RecoverDeletedBookmark),
        bindOperation(services, &VeDuzovServices::MoveBookMark), bookmarkId(),
        tr("Restoring the bookmark"),
        [this] {
            m_isEdited = true;
            m_saving = false;
            updateState();
            Alert::show(tr("Your bookmark was restored successfully"), INFORMATION, Alert::OK,
                        [this](toolkit::PopUpCloseEvent&) { leave(); });
        },
        [this] { saveFailed(); });
    // If nothing was sent, no ending could release the lock, so it is not taken. This differs from
    // sendSave, which locks first, and relies on the two handlers running after this method has
    // returned.
    if (!sent)
        return;
    m_saving = true;
    m_btnSave->setEnabled(false);
    updateState();
}

void BookmarkEditView::askClearNote() {
    Alert::show(tr("Are you sure you want to clear this note?"), CONFIRMATION,
                Alert::YES | Alert::NO, [this](toolkit::PopUpCloseEvent& event) {
                    if (event.data.toUInt() != Alert::YES)
                        return;
                    // Clears the note on this screen only; no call is sent here. The server learns
                    // of it with the next Save, when sendBookmark passes the -1.
                    m_isNotes = false;
                    // A failed load of the cleared note must not count any longer, or retryLoads
                    // would ask for a note with the id -1.
                    m_noteUnread = false;
                    m_note->clear();
                    m_note->setEncrypted(false);
                    m_NOTESID = -1;
                    updateState();
                });
}

// Opens the note section without sending anything. The -1 makes sendNote store a new note, and the
// cleared flag keeps save() from stopping because of an earlier failed load.
void BookmarkEditView::addNote() {
    m_NOTESID = -1;
    m_isNotes = true;
    m_noteUnread = false;
    updateState();
}

// Leaving ------------------------------------------------------------------------------------

void BookmarkEditView::goToAddress() {
    BookmarkAddress::openOrSay(m_txtAddress->text());
}

void BookmarkEditView::openRecord(const QString& screen, const QVariant& link) {
    // Held in a local because popToFirstView takes this view off the stack, after which
    // navigator() can no longer be relied on. QPointer turns null if the navigator itself is
    // deleted.
    const QPointer<toolkit::ViewNavigator> tab = navigator();
    if (!tab)
        return;
    // Tested before anything is popped, so that a screen that is not registered costs a message
    // and not the edits made here.
    if (!toolkit::ViewRegistry::contains(screen)) {
        Alert::show(notAvailableText(), INFORMATION);
        return;
    }
    // The stack is cut back first, so the record opens directly above the tab's first view and
    // going back from it does not return to this editor.
    tab->popToFirstView();
    tab->pushView(screen, link);
}

void BookmarkEditView::leave() {
    // The view can be without a navigator, and then there is nothing to pop.
    if (navigator())
        navigator()->popView();
}
