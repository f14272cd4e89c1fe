/*
 * Adds, renames or deletes one folder through the server and reports the outcome to the screen
 * that opened it. The handed-over type decides whether saving adds or renames; deleting starts
 * from the menu and asks first. Each request sets the busy flag, and its answer leads either to
 * confirmed(), which marks the change as made and leaves after a message, or back to the editable
 * form. Once a change is confirmed, the screen accepts no further one.
 */
#include "view/veduzov/FolderEditView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/alert/Alert.h"
#include "helper/component/FieldCaption.h"
#include "helper/veduzov/FolderNode.h"
#include "helper/veduzov/VeDuzovCall.h"
#include "model/ModelLocator.h"
#include "model/UserDataVo.h"
#include "toolkit/BusyIndicator.h"
#include "toolkit/Density.h"
#include "toolkit/ViewNavigator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString INFORMATION = QStringLiteral("Information");
const QString DEFAULT = QStringLiteral("default");
const QString LOADING = QStringLiteral("loading");

// Read anew for each request, so it is the id of the member signed in at that moment.
QVariant memberId() {
    return ModelLocator::getInstance()->USER_DATA()->MemberId();
}

VeDuzovServices* services() {
    return ServiceLocator::getInstance()->veDuzovService;
}

} // namespace

FolderEditView::FolderEditView(QWidget* parent)
    : MenuScreen(parent)
    , m_txtName(new QLineEdit(this))
    , m_buttonBar(new QWidget(this))
    , m_btnSave(new QPushButton(tr("Save"), m_buttonBar))
    , m_btnCancel(new QPushButton(tr("Cancel"), m_buttonBar)) {
    setObjectName(QStringLiteral("folderEditView"));
    m_txtName->setObjectName(QStringLiteral("txtName"));
    m_txtName->setPlaceholderText(tr("Folder name"));
    m_btnSave->setObjectName(QStringLiteral("btnSave"));
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    for (QPushButton* button : {m_btnSave, m_btnCancel})
        button->setMinimumHeight(toolkit::Density::scaled(48));

    const int margin = toolkit::Density::scaled(12);
    auto* busy = new toolkit::BusyIndicator(this);
    auto* buttons = new QHBoxLayout(m_buttonBar);
    buttons->setContentsMargins(0, margin / 2, 0, 0);
    buttons->addWidget(m_btnCancel);
    buttons->addWidget(m_btnSave);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(margin, margin, margin, margin);
    column->addWidget(FieldCaption::create(tr("Folder name"), m_txtName, this));
    column->addWidget(m_txtName);
    column->addWidget(m_buttonBar);
    column->addWidget(busy, 0, Qt::AlignHCenter);
    column->addStretch(1);
    // The buttons and the busy indicator belong to opposite states, so Cancel is out of view as
    // well while a request runs.
    states()->includeIn(m_buttonBar, {DEFAULT});
    states()->includeIn(busy, {LOADING});
    setCurrentState(DEFAULT);

    connect(m_btnSave, &QPushButton::clicked, this, &FolderEditView::save);
    // Enter takes the same path as the button but is not stopped by disabling it, which is why
    // save() checks the flags itself.
    connect(m_txtName, &QLineEdit::returnPressed, this, &FolderEditView::save);
    connect(m_btnCancel, &QPushButton::clicked, this, &FolderEditView::leave);
}

// Builds the node locally from the name sent and the id answered, so the caller can show the new
// folder without reading the list again. A parent without an id leaves parentID an invalid value.
Record FolderEditView::newFolderNode(const QString& name, const QVariant& id,
                                     const Record& parent) {
    Record node;
    node.set(QStringLiteral("isFolder"), true);
    node.set(QStringLiteral("name"), name);
    node.set(QStringLiteral("id"), FolderNode::idValue(id));
    node.set(QStringLiteral("isMain"), false);
    node.set(QStringLiteral("folderType"), QStringLiteral("Bookmark"));
    node.set(QStringLiteral("parentID"), parent.value(QStringLiteral("id")));
    node.set(QStringLiteral("Type"), FolderNode::FOLDER);
    return node;
}

// Before a change, isRefresh is false and type is the one handed in. After a deletion, type is
// DELETE_FOLDER, and after an addition, folder is the new node. The folder key is left out when
// there is none.
QVariant FolderEditView::returnObject() const {
    Record back;
    back.set(QStringLiteral("isRefresh"), m_isRefresh);
    if (!m_folder.isEmpty())
        back.set(QStringLiteral("folder"), QVariant::fromValue(m_folder));
    back.set(QStringLiteral("type"), m_type);
    back.set(QStringLiteral("isFolder"), true);
    return QVariant::fromValue(back);
}

// Reads {type, folder, parentFolder} from the opener. A value that is not a record leaves its
// member empty, which the later isEmpty() checks rely on.
void FolderEditView::creationComplete() {
    const Record handed = Record::from(data());
    m_type = handed.value(QStringLiteral("type")).toInt();
    if (Record::isRecord(handed.value(QStringLiteral("folder"))))
        m_folder = Record::from(handed.value(QStringLiteral("folder")));
    if (Record::isRecord(handed.value(QStringLiteral("parentFolder"))))
        m_parentFolder = Record::from(handed.value(QStringLiteral("parentFolder")));
    const bool adding = m_type == ADD_FOLDER;
    setTitle(adding ? tr("Add Folder") : tr("Edit Folder"));
    if (!adding)
        m_txtName->setText(m_folder.value(QStringLiteral("name")).toString());
    // Deleting needs an existing folder, so the entry is missing when adding or when no folder was
    // handed in.
    if (!m_folder.isEmpty() && !adding)
        addMenuItem(QStringLiteral("deleteFolderItem"), tr("Delete Folder"), [this] {
            askDelete();
        })->setProperty("styleName", QStringLiteral("deleteViewMenuButton"));
    menuButton()->setVisible(true);
}

void FolderEditView::save() {
    // The busy flag stops a second request while one is running. The other flag stops one after
    // success: Enter pressed again before the screen closes would otherwise add the folder twice.
    if (m_busy || m_isRefresh)
        return;
    const QString name = m_txtName->text();
    setBusy(true);
    // A failure only unlocks the form; the typed name stays for another try.
    const auto failed = [this] { setBusy(false); };
    if (m_type == ADD_FOLDER) {
        const Record parent = m_parentFolder;
        VeDuzovCall::send(this, bindOperation(services(), &VeDuzovServices::AddFolder),
                          {memberId(), parent.value(QStringLiteral("id")), name},
                          tr("Adding the folder"),
                          {.done =
                               [this, name, parent](const QVariant& answer) {
                                   // The answer to an addition is the new folder's id. The node
                                   // has to be stored before confirmed(), since leaving hands it
                                   // back.
                                   m_folder = newFolderNode(name, answer, parent);
                                   m_type = ADD_FOLDER;
                                   confirmed(tr("Your folder was added successfully"));
                               },
                           .failed = failed,
                           .refusal =
                               [](const QVariant& answer) {
                                   // An answer of 12 gives an empty text, meaning no objection; 0
                                   // gives the message, as a folder without a positive id could
                                   // not be renamed or deleted later.
                                   return FolderNode::idNumber(answer) > 0
                                              ? QString()
                                              : tr("the server gave the new folder no id.");
                               }});
        return;
    }
    // The callback keeps its own record and is mutable so that it can set the name. This happens
    // only after the server has answered, so a failed rename leaves the old name in place.
    Record folder = m_folder;
    VeDuzovCall::send(this, bindOperation(services(), &VeDuzovServices::RenameFolder),
                      {memberId(), folder.value(QStringLiteral("id")), name},
                      tr("Renaming the folder"),
                      {.done =
                           [this, folder, name](const QVariant&) mutable {
                               // The node is the one the folder screens show.
                               folder.set(QStringLiteral("name"), name);
                               confirmed(tr("Your folder was edited successfully"));
                           },
                       .failed = failed});
}

// Sends nothing itself: the request goes out from the question's close handler, and only on Yes.
void FolderEditView::askDelete() {
    if (m_busy || m_isRefresh)
        return;
    const QString name = m_folder.value(QStringLiteral("name")).toString();
    Alert::show(tr("Are you sure you want to delete the folder %1?").arg(name),
                QStringLiteral("Confirmation"), Alert::YES | Alert::NO,
                [this](toolkit::PopUpCloseEvent& event) {
                    // The flags are checked again because a save may have started or finished
                    // while the question was open.
                    if (event.data.toUInt() != Alert::YES || m_busy || m_isRefresh)
                        return;
                    setBusy(true);
                    VeDuzovCall::send(
                        this, bindOperation(services(), &VeDuzovServices::DeleteFolder),
                        {memberId(), m_folder.value(QStringLiteral("id"))},
                        tr("Deleting the folder"),
                        {.done =
                             [this](const QVariant&) {
                                 // Set before confirmed() so that returnObject() reports a
                                 // deletion, even if the user goes back while the message is
                                 // showing.
                                 m_type = DELETE_FOLDER;
                                 confirmed(tr("Your folder was deleted successfully"));
                             },
                         .failed = [this] { setBusy(false); }});
                });
}

// The common end of adding, renaming and deleting; each caller updates the type and folder first
// where they change.
void FolderEditView::confirmed(const QString& message) {
    // The change is made: leaving by back from here on still reports it.
    m_isRefresh = true;
    setBusy(false);
    // This has to follow setBusy(false), which enables the button again.
    m_btnSave->setEnabled(false);
    Alert::show(message, INFORMATION, Alert::OK, [this](toolkit::PopUpCloseEvent&) { leave(); });
}

// Keeps the flag, the Save button and the visible state in step. The flag is what save() and
// askDelete() rely on; the other two only show it.
void FolderEditView::setBusy(bool busy) {
    m_busy = busy;
    m_btnSave->setEnabled(!busy);
    setCurrentState(busy ? LOADING : DEFAULT);
}

void FolderEditView::leave() {
    // The message's close handler may run after the user has already gone back. Popping then would
    // remove whichever screen is now on top, so this pops only while this view is the active one.
    if (navigator() && navigator()->activeView() == this)
        navigator()->popView();
}
