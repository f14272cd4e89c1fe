/*
 * Loads the root folders of the member and shows them as a list under a search box. load() runs
 * two calls in one sequence, the folder tree and the deleted folders, and onLoaded() joins both
 * results into the rows. The pointer to the running sequence is the shared state: it tells whether
 * a load is out and lets the handlers ignore a sequence that was replaced. dropLoad() has to clear
 * it with its two calls before another load starts. Leaving the screen drops a running load, and
 * activate() makes up for it.
 */
#include "view/veduzov/VeDuzovView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/alert/Alert.h"
#include "helper/veduzov/VeDuzovConverter.h"
#include "helper/viewerbase/RetryButton.h"
#include "model/ModelLocator.h"
#include "model/UserDataVo.h"
#include "platform/amf/Record.h"
#include "platform/remoting/Fault.h"
#include "strandkit/task/DelegateInvoker.h"
#include "strandkit/task/SequenceTask.h"
#include "toolkit/BusyIndicator.h"
#include "toolkit/ListView.h"
#include "view/veduzov/VeDuzovFolderRenderer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

VeDuzovView::VeDuzovView(QWidget* parent)
    : ViewBase(parent)
    , m_list(new toolkit::ListView(this))
    , m_txtSearch(new QLineEdit(this))
    , m_btnSearch(new QPushButton(tr("Search"), this))
    , m_retry(new RetryButton(this, [this] { load(); })) {
    setObjectName(QStringLiteral("veDuzovView"));
    setTitle(tr("VeDuzov"));
    setKeptAlive(true);
    m_txtSearch->setObjectName(QStringLiteral("txtSearch"));
    m_txtSearch->setPlaceholderText(tr("Search bookmarks"));
    m_btnSearch->setObjectName(QStringLiteral("btnSearch"));
    m_list->setObjectName(QStringLiteral("folderList"));
    m_list->setItemRenderer<VeDuzovFolderRenderer>();
    m_list->setDataProvider(&m_folderList);
    auto* busy = new toolkit::BusyIndicator(this);
    auto* noData = new QLabel(tr("No folders"), this);
    noData->setObjectName(QStringLiteral("noData"));
    noData->setAlignment(Qt::AlignCenter);

    auto* column = new QVBoxLayout(this);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(m_txtSearch, 1);
    searchRow->addWidget(m_btnSearch);
    column->addLayout(searchRow);
    column->addWidget(busy);
    column->addWidget(m_list, 1);
    column->addWidget(noData, 1);
    column->addWidget(m_retry);
    // The retry button belongs to no state: load() hides it and onFailed() shows it.
    states()->includeIn(busy, {QStringLiteral("loading")});
    states()->includeIn(m_list, {QStringLiteral("loading"), QStringLiteral("default")});
    states()->includeIn(noData, {QStringLiteral("no_data")});
    setCurrentState(QStringLiteral("loading"));

    connect(m_list, &toolkit::ListView::itemClicked, this,
            [this](int, const QVariant& row) { openRoot(row); });
    connect(m_btnSearch, &QPushButton::clicked, this, &VeDuzovView::search);
    connect(m_txtSearch, &QLineEdit::returnPressed, this, &VeDuzovView::search);
}

void VeDuzovView::creationComplete() {
    load();
}

void VeDuzovView::activate() {
    generateMoreMenu();
    const QVariant back = returnedObject();
    // A screen that was only covered keeps its rows. It loads again when the screen it opened
    // handed back a value, whatever that value says, or when deactivate() dropped an unfinished
    // load.
    if ((back.isValid() && !back.isNull()) || m_cutShort)
        load();
}

void VeDuzovView::deactivate() {
    ViewBase::deactivate();
    if (!m_seqloadFolder)
        return;
    // Drop our own load; other screens' calls go on.
    dropLoad();
    // Set after the early return above, so a finished load is not repeated just because the screen
    // was left.
    m_cutShort = true;
}

void VeDuzovView::load() {
    // A second load, for example from the retry button, replaces the first; two running sequences
    // would compete for the same three pointers.
    dropLoad();
    m_cutShort = false;
    m_retry->hide();
    m_folderList.removeAll();
    setCurrentState(QStringLiteral("loading"));

    VeDuzovServices* services = ServiceLocator::getInstance()->veDuzovService;
    services->ensureWSDL();
    const QVariantList member{ModelLocator::getInstance()->USER_DATA()->MemberId()};
    m_loadFolderBookmark =
        new strandkit::DelegateInvoker(bindOperation(services, &VeDuzovServices::LoadAllBookmarks));
    m_loadFolderBookmark->setResultConverter(&VeDuzovConverter::LoadAllBookmarkFolder);
    m_loadFolderBookmark->setArguments(member);
    m_loadDeletedFolder = new strandkit::DelegateInvoker(
        bindOperation(services, &VeDuzovServices::LoadDeletedFolders));
    m_loadDeletedFolder->setResultConverter(&VeDuzovConverter::LoadAllDeletedBookmarkFolder);
    m_loadDeletedFolder->setArguments(member);
    m_seqloadFolder = new strandkit::SequenceTask;
    m_seqloadFolder->addTask(m_loadFolderBookmark);
    m_seqloadFolder->addTask(m_loadDeletedFolder);
    m_calls.adopt(m_loadFolderBookmark);
    m_calls.adopt(m_loadDeletedFolder);
    m_calls.adopt(m_seqloadFolder);
    // The handlers are connected before execute(), so an outcome reported during that call is not
    // missed.
    m_seqloadFolder->subscribe(&strandkit::Task::completed, this, &VeDuzovView::onLoaded);
    m_seqloadFolder->subscribe(&strandkit::Task::faulted, this, &VeDuzovView::onFailed);
    m_seqloadFolder->execute();
}

void VeDuzovView::dropLoad() {
    if (!m_seqloadFolder)
        return;
    m_calls.release(m_seqloadFolder);
    m_calls.release(m_loadFolderBookmark);
    m_calls.release(m_loadDeletedFolder);
    // From here isLoading() is false, and a late signal of the old sequence no longer matches in
    // onLoaded() or onFailed().
    m_seqloadFolder = nullptr;
    m_loadFolderBookmark = nullptr;
    m_loadDeletedFolder = nullptr;
}

void VeDuzovView::onLoaded(strandkit::Task* source) {
    if (source != m_seqloadFolder)
        return;
    // The results must be read before dropLoad(), which clears the pointers to both calls. With
    // two roots in the tree and one deleted root the list gets three rows.
    QVariantList rows = m_loadFolderBookmark->resultObject().toList();
    // value(0) of an empty list is an invalid QVariant, which fails the record test below, so no
    // deleted root means no extra row.
    const QVariant deletedRoot = m_loadDeletedFolder->resultObject().toList().value(0);
    if (Record::isRecord(deletedRoot))
        rows << deletedRoot;
    // The row widget picks the folder icon and the `name` field by this flag, so it must be set
    // before the rows reach the list.
    for (const QVariant& row : rows)
        Record::from(row).set(QStringLiteral("isFolder"), true);
    dropLoad();
    m_folderList.setSource(rows);
    setCurrentState(rows.isEmpty() ? QStringLiteral("no_data") : QStringLiteral("default"));
}

void VeDuzovView::onFailed(strandkit::Task* source, const Fault& fault) {
    if (source != m_seqloadFolder)
        return;
    dropLoad();
    // The list was emptied by load(), but no_data would tell the member that there are no folders
    // when the load merely failed.
    setCurrentState(QStringLiteral("default"));
    m_retry->show();
    Alert::show(fault.message(), tr("Error"));
}

void VeDuzovView::openRoot(const QVariant& row) {
    if (Record::isRecord(row))
        openScreen(QStringLiteral("VeduzovBookmarkList"), row);
}

void VeDuzovView::search() {
    const QString text = m_txtSearch->text();
    m_txtSearch->clear();
    openScreen(QStringLiteral("SearchBookmarkView"), text);
}
