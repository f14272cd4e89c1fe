/*
 * Lets the user tick watchlist statuses for the current patient and sends the ticked names to the
 * server. activate starts load, and statusesLoaded builds the rows and sets their Selected flag
 * from the patient's watchlist entry. The check boxes write Selected straight into the same row
 * records, so selectedNames reads the choice from the collection and not from the widgets. save
 * sends it, and saved or saveFailed ends the wait the loader message shows.
 */
#include "view/record/petinfo/status/EditStatusView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/ServerAnswer.h"
#include "helper/alert/Alert.h"
#include "helper/alert/LoaderMessage.h"
#include "helper/viewerbase/ConfirmedChange.h"
#include "helper/viewerbase/RetryButton.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "strandkit/task/DelegateInvoker.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ListView.h"
#include "toolkit/ViewNavigator.h"
#include "view/record/RecordText.h"
#include "view/record/petinfo/status/StatusRenderer.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

EditStatusView::EditStatusView(QWidget* parent)
    : ViewBase(parent)
    , m_dataList(new toolkit::ArrayCollection(this))
    , m_list(new toolkit::ListView(this))
    , m_noData(new QLabel(tr("No statuses are available."), this))
    , m_btnSave(new QPushButton(tr("Save"), this))
    , m_retry(new RetryButton(this, [this] { load(); }))
    , m_diGetStatusEnumeration(new strandkit::DelegateInvoker(
          bindOperation(ServiceLocator::getInstance()->watchlistServices,
                        &WatchlistService::GetStatusEnumeration),
          this))
    , m_diUpdateWatchlistStatus(new strandkit::DelegateInvoker(
          bindOperation(ServiceLocator::getInstance()->watchlistServices,
                        &WatchlistService::UpdateWatchlistStatus),
          this)) {
    setTitle(tr("Add/Edit Status"));
    setKeptAlive(true);
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setItemRenderer<StatusRenderer>();
    m_list->setDataProvider(m_dataList);
    m_noData->setObjectName(QStringLiteral("lblNoData"));
    m_noData->setAlignment(Qt::AlignCenter);
    m_btnSave->setObjectName(QStringLiteral("btnSave"));
    // List and message share the same place in the column; the state decides which of the two is
    // visible.
    states()->includeIn(m_list, {QStringLiteral("default")});
    states()->includeIn(m_noData, {QStringLiteral("nodata")});
    setCurrentState(QStringLiteral("default"));
    setActionContent({m_btnSave});
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_list, 1);
    column->addWidget(m_noData, 1);
    column->addWidget(m_retry);

    connect(m_btnSave, &QPushButton::clicked, this, &EditStatusView::save);
    m_diGetStatusEnumeration->subscribe(&strandkit::Task::completed, this,
                                        &EditStatusView::statusesLoaded);
    // A failed call and a reply that reports failure both end in the retry button, here and in
    // statusesLoaded.
    m_diGetStatusEnumeration->subscribe(
        &strandkit::Task::faulted, this, "failed", [this](strandkit::Task*, const Fault& fault) {
            m_retry->failed(tr("The watchlist statuses could not be loaded."), fault);
        });
    m_diUpdateWatchlistStatus->subscribe(&strandkit::Task::completed, this, &EditStatusView::saved);
    m_diUpdateWatchlistStatus->subscribe(
        &strandkit::Task::faulted, this, "failed",
        [this](strandkit::Task*, const Fault& fault) { saveFailed(fault.message()); });
}

// Runs whenever the screen becomes active. An object handed back by a closed screen replaces the
// data, and the text "noload" there skips the load. A load that brings rows replaces the list, so
// skipping it keeps ticks that are not yet saved.
void EditStatusView::activate() {
    ViewBase::activate();
    if (returnedObject().isValid())
        setData(returnedObject());
    if (data().toString() != QLatin1String("noload"))
        load();
}

// Also the action of the retry button, so it first tells the button that a new attempt is under
// way.
void EditStatusView::load() {
    m_retry->started();
    m_diGetStatusEnumeration->setArguments(QVariantList{});
    m_diGetStatusEnumeration->execute();
}

// Turns the reply into rows and then ticks those the patient holds. The rows must be in place
// before the ticks, as Selected is written into the records of the collection.
void EditStatusView::statusesLoaded() {
    const Record reply = Record::from(m_diGetStatusEnumeration->resultObject());
    if (!ServerAnswer::succeeded(QVariant::fromValue(reply))) {
        m_retry->failed(tr("The watchlist statuses could not be loaded."),
                        RecordText::field(reply, QStringLiteral("Message")));
        return;
    }
    m_retry->finished();
    const QVariant result = reply.value(QStringLiteral("Result"));
    // A successful reply without a Result leaves the rows from an earlier load in place.
    if (result.isValid() && !result.isNull()) {
        Record all;
        all.set(QStringLiteral("StatusName"), QStringLiteral("All"));
        all.set(QStringLiteral("IsDefault"), true);
        QVariantList rows{QVariant::fromValue(all)};
        // Starts with "All" so that a server row of that name is dropped as a duplicate of the row
        // added above.
        QStringList names{QStringLiteral("All")};
        for (const QVariant& row : result.toList()) {
            const QString name = RecordText::field(Record::from(row), QStringLiteral("StatusName"));
            // Skips non-records and repeated names. Server rows "A", "All", "A" end up as "All",
            // "A". The comparison is exact, so names differing in case both stay.
            if (!Record::isRecord(row) || names.contains(name))
                continue;
            names << name;
            rows << row;
        }
        m_dataList->setSource(rows);
    }
    const Record pet = Record::from(ModelLocator::getInstance()->petInfo());
    const QVariant watchlist = pet.value(QStringLiteral("WatchlistStatus"));
    // Without a watchlist entry no Selected flag is written here, and save will refuse later on.
    if (Record::isRecord(watchlist)) {
        QStringList held;
        for (const QVariant& status :
             Record::from(watchlist).value(QStringLiteral("Status")).toList())
            held << RecordText::field(Record::from(status), QStringLiteral("StatusName"));
        for (const QVariant& row : m_dataList->sourceRows()) {
            Record status = Record::from(row);
            // Writes false as well as true, so a tick from an earlier load does not linger. The
            // match is by name, not by an id.
            status.set(QStringLiteral("Selected"),
                       held.contains(RecordText::field(status, QStringLiteral("StatusName"))));
        }
        // The records were changed behind the collection's back, so it has to be told to show the
        // new ticks.
        m_dataList->refresh();
    }
    setCurrentState(m_dataList->isEmpty() ? QStringLiteral("nodata") : QStringLiteral("default"));
}

QStringList EditStatusView::selectedNames() const {
    QStringList names;
    for (const QVariant& row : m_dataList->sourceRows()) {
        // An absent Selected reads as false, so rows never ticked are left out.
        const Record status = Record::from(row);
        if (status.value(QStringLiteral("Selected")).toBool())
            names << RecordText::field(status, QStringLiteral("StatusName"));
    }
    return names;
}

void EditStatusView::save() {
    const Record pet = Record::from(ModelLocator::getInstance()->petInfo());
    const QVariant watchlist = pet.value(QStringLiteral("WatchlistStatus"));
    if (!Record::isRecord(watchlist)) {
        // No watchlist entry, so no id to send the statuses for.
        Alert::show(tr("This patient is not on the watchlist: there is nothing to save."));
        return;
    }
    // The statuses travel as names, together with the watchlist id and the hospital id of the
    // patient. An empty selection is sent too, as an empty list.
    m_diUpdateWatchlistStatus->setArguments(
        QVariantList{Record::from(watchlist).value(QStringLiteral("WatchlistId")),
                     QVariant(selectedNames()), pet.value(QStringLiteral("HospitalId"))});
    LoaderMessage::show();
    m_diUpdateWatchlistStatus->execute();
}

// Completion only means that an answer came; IsSuccess in it decides. A refusal goes to
// saveFailed, which leaves the screen and its ticks as they are.
void EditStatusView::saved() {
    const Record reply = Record::from(m_diUpdateWatchlistStatus->resultObject());
    // The server says in its answer whether it took the statuses.
    if (!reply.value(QStringLiteral("IsSuccess")).toBool()) {
        saveFailed(RecordText::field(reply, QStringLiteral("Message")));
        return;
    }
    // Hidden before closing, because the loader message was shown by save and no later step here
    // would remove it.
    LoaderMessage::hide();
    ConfirmedChange::closeSaying(this, tr("Status saved"));
}

// Shared by a failed call and a refused save. The reason goes on a second line, or is left out
// when empty.
void EditStatusView::saveFailed(const QString& reason) {
    LoaderMessage::hide();
    const QString what = tr("The statuses could not be saved.");
    Alert::show(reason.isEmpty() ? what : what + QStringLiteral("\n") + reason,
                QStringLiteral("Error"));
}
