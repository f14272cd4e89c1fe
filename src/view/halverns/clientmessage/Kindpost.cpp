/*
 * Shows the messages of one folder and lets the user remove them or mark them read or new.
 * PagedListController loads the pages, and ReviewMarker runs a mark on the ticked rows; an
 * accepted mark comes back through changed(), which reloads the list. creationComplete must store
 * the folder before the first load, since the page task reads m_selectedFolder. activate() handles
 * the return from another screen. m_isRefresh and the return object turn true together and are not
 * set back to false here.
 */
#include "view/halverns/clientmessage/Kindpost.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/alert/Alert.h"
#include "helper/converter/KindpostConverter.h"
#include "helper/viewerbase/PagedListController.h"
#include "helper/viewerbase/RecordLinks.h"
#include "model/HalvernsModel.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "strandkit/task/DelegateInvoker.h"
#include "toolkit/ListView.h"
#include "toolkit/PopUpCloseEvent.h"
#include "toolkit/ViewNavigator.h"
#include "view/components/LoadingView.h"
#include "view/components/PullRefreshGroup.h"
#include "view/halverns/clientmessage/renderer/MessageRenderer.h"
#include "vo/halverns/PaginationVo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
int ownerId() {
    return ModelLocator::getInstance()->HALVERN()->ownerID();
}

// Builds a mark whose call sends the owner id, the ids of the rows and then the extra values. With
// {"Read"} as extra the arguments are owner, ids, "Read"; with an empty extra, as for removing,
// they are owner and ids. All rows go in one call, as the outer list has a single entry.
ReviewMarker::Mark messageMark(const QString& what, strandkit::DelegateInvoker::Operation operation,
                               const QVariantList& extra) {
    ReviewMarker::Mark mark;
    mark.what = what;
    mark.operation = std::move(operation);
    // extra is captured by value because the mark outlives the temporary list passed in.
    mark.calls = [extra](const QVariantList& rows) {
        return QList<QVariantList>{QVariantList{ownerId(), ReviewMarker::idsOf(rows, "Id")} +
                                   extra};
    };
    return mark;
}
} // namespace

Kindpost::Kindpost(QWidget* parent)
    : toolkit::View(parent)
    , m_list(new toolkit::ListView(this))
    , m_actionGroup(new QWidget(this))
    , m_btnRemove(new QPushButton(tr("Remove"), m_actionGroup))
    , m_btnRead(new QPushButton(tr("Mark Read"), m_actionGroup))
    , m_btnNew(new QPushButton(tr("Mark New"), m_actionGroup))
    , m_btnCompose(new QPushButton(tr("Compose"), this)) {
    setKeptAlive(true);
    // The result is false until something changes. KindpostDetailFolder rebuilds its rows on a
    // Boolean true and on nothing else.
    setReturnObject(false);
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setItemRenderer<MessageRenderer>();
    m_actionGroup->setObjectName(QStringLiteral("actionGroup"));
    m_btnRemove->setObjectName(QStringLiteral("btnRemove"));
    m_btnRead->setObjectName(QStringLiteral("btnRead"));
    m_btnNew->setObjectName(QStringLiteral("btnNew"));
    m_btnCompose->setObjectName(QStringLiteral("btnCompose"));
    setActionContent({m_btnCompose});
    connect(m_btnCompose, &QPushButton::clicked, this,
            [this] { RecordLinks::open(this, QStringLiteral("SentKindpost"), QVariant()); });

    auto* loading = new LoadingView(this);
    loading->setObjectName(QStringLiteral("loadingView"));
    auto* noData = new QLabel(tr("There are no messages in this folder."), this);
    noData->setObjectName(QStringLiteral("noData"));
    noData->setAlignment(Qt::AlignCenter);

    ServiceLocator* services = ServiceLocator::getInstance();
    m_paging = new PagedListController(this, m_list);
    m_paging->setPageSize(RECORD_PER_PAGE);
    m_paging->setFailureText(tr("Loading the messages"));
    // A page task is used here, where DetailNotewView sets a plain operation, because the reply
    // has to pass through a result converter.
    m_paging->setPageTask([this, services](int page, int size) -> strandkit::Task* {
        PaginationVo paging;
        paging.PageIndex = page;
        paging.PageSize = size;
        auto* call = new strandkit::DelegateInvoker(bindOperation(
            services->messageClient, &SurveyBackendMessageServices::GetMessagesByFolder));
        call->setResultConverter(&KindpostConverter::convertMessageFolder);
        // The folder id is read when the page is requested, so a folder replaced by activate()
        // counts from the next load on.
        call->setArguments(QVariantList{ModelLocator::getInstance()->HOSPITAL_KEY(), ownerId(),
                                        Record::from(m_selectedFolder).value(QStringLiteral("Id")),
                                        QVariant::fromValue(paging), QStringLiteral("New"), true});
        return call;
    });
    m_paging->setRowShaper(PagedListController::untick(QStringLiteral("selected")));
    m_paging->useStates(loading, noData);
    PullRefreshGroup::attachTo(m_paging);
    // The folder id belongs to the hospital it was listed under.
    m_paging->followHospital(HospitalSwitchGuard::OnSwitch::Close);

    // The marks work on the controller's rows, so the controller has to exist first. The field
    // name "selected" must match the one given to the row shaper above.
    m_marks = new ReviewMarker(this, m_paging->rows(), m_actionGroup, QStringLiteral("selected"));
    m_marks->watch(m_list, QStringLiteral("ItemChecked"));
    m_marks->setGuard(m_paging->hospitalGuard());
    auto* client = services->messageClient;
    ReviewMarker::Mark read =
        messageMark(tr("Marking as read"),
                    bindOperation(client, &SurveyBackendMessageServices::UpdateMessageStatus),
                    {QStringLiteral("Read")});
    ReviewMarker::Mark unread =
        messageMark(tr("Marking as new"),
                    bindOperation(client, &SurveyBackendMessageServices::UpdateMessageStatus),
                    {QStringLiteral("Newly")});
    // This mark is a member, unlike the other two, because confirmRemove sets its operation before
    // each run. The one given here is a starting value.
    m_remove = messageMark(tr("Removing the messages"),
                           bindOperation(client, &SurveyBackendMessageServices::RemoveMessage), {});
    // The callbacks are set before addMark, so the marks are complete when they are handed over.
    for (ReviewMarker::Mark* mark : {&read, &unread, &m_remove})
        mark->accepted = [this](const QVariantList&) { changed(); };
    m_marks->addMark(m_btnRead, read);
    m_marks->addMark(m_btnNew, unread);
    // Remove isn't added as a mark: its click has to ask first, so it goes to confirmRemove, which
    // runs m_remove itself.
    connect(m_btnRemove, &QPushButton::clicked, this, &Kindpost::confirmRemove);
    connect(m_list, &toolkit::ListView::itemClicked, this,
            [this](int, const QVariant& message) { openMessage(message); });

    auto* strip = new QHBoxLayout(m_actionGroup);
    strip->addWidget(m_btnRemove);
    strip->addWidget(m_btnRead);
    strip->addWidget(m_btnNew);
    m_actionGroup->hide();
    auto* column = new QVBoxLayout(this);
    column->addWidget(loading);
    column->addWidget(m_list, 1);
    column->addWidget(noData, 1);
    column->addWidget(m_paging->retryButton());
    column->addWidget(m_actionGroup);
}

// The folder is stored before the reload, because the page task takes the folder id from it.
void Kindpost::creationComplete() {
    m_selectedFolder = data();
    setTitle(Record::from(m_selectedFolder).value(QStringLiteral("Title")).toString());
    m_paging->reload();
}

// Reloads only when a record with a true isEdit comes back. A Boolean, a value that is no record,
// or a record without that flag leaves the list as it is.
void Kindpost::activate() {
    const QVariant back = returnedObject();
    if (back.typeId() == QMetaType::Bool || !Record::isRecord(back) ||
        !Record::from(back).value(QStringLiteral("isEdit")).toBool())
        return;
    // A folder that came back replaces the held one before the reload; without one, the present
    // folder is loaded again.
    const QVariant folder = Record::from(back).value(QStringLiteral("selectedFolder"));
    if (Record::isRecord(folder))
        m_selectedFolder = folder;
    m_isRefresh = true;
    setReturnObject(true);
    m_paging->reload();
}

bool Kindpost::inTrash() const {
    return KindpostConverter::isTrash(m_selectedFolder);
}

// The folder is tested once, before the question, and the result is captured. The wording the user
// agreed to and the operation that runs therefore match.
void Kindpost::confirmRemove() {
    const bool trash = inTrash();
    Alert::show(
        trash ? tr("Are you sure you want to remove the selected messages permanently?")
              : tr("Are you sure you want to remove the selected messages?"),
        trash ? QStringLiteral("Confirmation") : QStringLiteral("Information"),
        Alert::YES | Alert::NO,
        [this, trash](toolkit::PopUpCloseEvent& event) {
            // The ticks are looked at when the answer comes, not when the question is put. Any
            // answer but Yes, or an empty selection by then, ends without a call.
            if (event.data.toUInt() != Alert::YES || m_marks->tickedRows().isEmpty())
                return;
            ServiceLocator* services = ServiceLocator::getInstance();
            // Only the operation depends on the folder; the arguments stay owner id and message
            // ids. It is set on each run, so the choice of an earlier run doesn't linger.
            m_remove.operation =
                trash ? bindOperation(services->messageClient,
                                      &SurveyBackendMessageServices::RemoveMessageFromTrash)
                      : bindOperation(services->messageClient,
                                      &SurveyBackendMessageServices::RemoveMessage);
            m_marks->run(m_remove, m_btnRemove);
        },
        Alert::YES);
}

void Kindpost::openMessage(const QVariant& message) {
    if (!Record::isRecord(message))
        return;
    // The folder travels with the message under the same key that activate() looks for in the
    // record handed back.
    Record::from(message).set(QStringLiteral("selectedFolder"), m_selectedFolder);
    RecordLinks::open(this, QStringLiteral("MessageDetail"), message);
}

// Runs after the server accepted a mark. The cache is cleared before the reload, so that pages
// held from before the change aren't shown again.
void Kindpost::changed() {
    m_isRefresh = true;
    setReturnObject(true);
    m_paging->clearCache();
    m_paging->reload();
}
