/*
 * Loads the mailbox folders for the current hospital and user and shows them as rows of a list.
 * creationComplete, a return from another screen, a retry and a hospital switch lead to
 * getMessageFolder, which runs the call held in m_getMessageFolder; the answer comes back through
 * folderArrived, a fault through the retry button. That member also tells which call is current,
 * so the result handlers compare against it before they touch the screen. A hospital switch swaps
 * in a new call, which makes a late answer to the old one harmless to the rows.
 */
#include "view/halverns/clientmessage/KindpostFolder.h"

#include "helper/viewerbase/ConfirmedChange.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/ServerAnswer.h"
#include "helper/converter/ConverterRows.h"
#include "helper/converter/KindpostConverter.h"
#include "helper/viewerbase/HospitalSwitchGuard.h"
#include "helper/viewerbase/RetryButton.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "strandkit/task/DelegateInvoker.h"
#include "toolkit/ActionBar.h"
#include "toolkit/ListView.h"
#include "toolkit/ViewNavigator.h"
#include "view/components/LoadingView.h"
#include "view/halverns/clientmessage/KindpostFolderRows.h"

#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

KindpostFolder::KindpostFolder(QWidget* parent)
    : MenuScreen(parent)
    , m_folders(new KindpostFolderRows(this))
    , m_btnBack(toolkit::ActionBar::makeBackButton(this))
    , m_retry(new RetryButton(this, [this] { getMessageFolder(); })) {
    setTitle(tr("Client Messages"));
    setKeptAlive(true);
    connect(m_btnBack, &QToolButton::clicked, this, [this] {
        if (navigator())
            navigator()->popToFirstView();
    });
    setNavigationContent({m_btnBack});

    // The call has to exist before the hospital guard and the return hook are set up, since both
    // lead to code that dereferences this member and the initialiser list does not set it.
    m_getMessageFolder = folderCall();
    m_hospital = new HospitalSwitchGuard(this, [this] { hospitalSwitched(); });
    // Back from a message read, moved or removed: the unread counts follow.
    ConfirmedChange::followOnReturn(this, [this] { getMessageFolder(); });

    addMenuItem(QStringLiteral("newMessageItem"), tr("New Message"),
                [this] { openScreen(QStringLiteral("SentKindpost")); });
    addStandardItems({true, [this] { sendBuiltInComposer(true); }, {}, [this] { openAbout(); }});

    auto* loading = new LoadingView(this);
    loading->setObjectName(QStringLiteral("loadingView"));
    states()->includeIn(loading, {QStringLiteral("loading")});
    // The list belongs to both states, so the rows of the last load stay visible while new ones
    // are fetched; the loading view shows in "loading" alone.
    states()->includeIn(m_folders->list(), {QStringLiteral("default"), QStringLiteral("loading")});
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_folders->list(), 1);
    column->addWidget(loading);
    column->addWidget(m_retry);
    setCurrentState(QStringLiteral("loading"));
}

QVariantList KindpostFolder::folderRows(const QVariantList& folders) {
    QVariantList rows = folders;
    // Without a first record there are no sub-folders to lift out, so the list goes back
    // unchanged; the emptiness test also has to come before first().
    if (rows.isEmpty() || !Record::isRecord(rows.first()))
        return rows;
    // Children go in from index 1 in their own order: a first folder F with children A and B,
    // followed by G, becomes F, A, B, G. Entries that are not records are skipped without using up
    // an index.
    int at = 1;
    for (const QVariant& child : Record::from(rows.first()).value("children").toList()) {
        if (!Record::isRecord(child))
            continue;
        Record::from(child).set(QStringLiteral("isChild"), true);
        rows.insert(at++, child);
    }
    return rows;
}

// Builds a call but does not make it current: the caller has to store the result in
// m_getMessageFolder, or the handlers below ignore its answers.
strandkit::DelegateInvoker* KindpostFolder::folderCall() {
    auto* call = new strandkit::DelegateInvoker(
        bindOperation(ServiceLocator::getInstance()->messageClient,
                      &SurveyBackendMessageServices::GetMessageFolder),
        this);
    call->setResultConverter(&KindpostConverter::buildTreeFolder);
    // Only the current call's answer counts: one sent before a hospital switch is dropped.
    call->subscribe(&strandkit::Task::completed, this, "done", [this](strandkit::Task* task) {
        if (task == m_getMessageFolder)
            folderArrived(task);
    });
    call->subscribe(&strandkit::Task::faulted, this, "fault",
                    [this](strandkit::Task* task, const Fault& fault) {
                        if (task == m_getMessageFolder)
                            m_retry->failed(tr("Loading the folders"), fault);
                    });
    return call;
}

void KindpostFolder::hospitalSwitched() {
    // The folder ids belong to the hospital they were loaded under.
    m_getMessageFolder->deleteLater();
    // deleteLater leaves the old call alive until the event loop runs, so it may still report;
    // from this assignment on it no longer matches the member. The new call must be in place
    // before getMessageFolder executes it.
    m_getMessageFolder = folderCall();
    m_folders->show({});
    getMessageFolder();
}

void KindpostFolder::creationComplete() {
    getMessageFolder();
}

void KindpostFolder::activate() {
    MenuScreen::activate();
    // Exactly the Boolean true: a text or an object reads as no change.
    const QVariant back = returnedObject();
    // The selection is put back on the rows still shown, and folderArrived repeats it once the
    // reloaded rows have replaced them.
    if (back.typeId() == QMetaType::Bool && back.toBool()) {
        getMessageFolder();
        m_folders->selectRemembered();
    }
}

void KindpostFolder::getMessageFolder() {
    setCurrentState(QStringLiteral("loading"));
    m_retry->started();
    m_hospital->stamp();
    // Hospital key and owner are read anew for each load, so a load after a switch asks for the
    // new hospital.
    m_getMessageFolder->setArguments(
        QVariantList{model()->HOSPITAL_KEY(), model()->HALVERN()->ownerID()});
    m_getMessageFolder->execute();
}

void KindpostFolder::folderArrived(strandkit::Task* task) {
    const QVariant answer = task->resultObject();
    // Any answer ends the loading state, a refused one included, so this comes before the checks
    // that return early.
    setCurrentState(QStringLiteral("default"));
    if (!ConverterRows::isEnvelope(answer)) {
        m_retry->finished(); // no folders: the rows stay as they were
        return;
    }
    // A refusal keeps the old rows and gives the server's own message to the retry button.
    if (!ServerAnswer::succeeded(answer)) {
        m_retry->failed(tr("Loading the folders"),
                        Record::from(answer).value(QStringLiteral("Message")).toString());
        return;
    }
    m_retry->finished();
    // The rows are replaced first, as the remembered index has to be applied to the new ones.
    m_folders->show(folderRows(ConverterRows::rows(answer)));
    m_folders->selectRemembered();
}
