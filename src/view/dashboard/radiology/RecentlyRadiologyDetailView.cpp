/*
 * Shows the radiology studies handed to the screen and lets ticked ones be marked reviewed or
 * pending. The screen builds its own list and buttons on ViewBase and borrows the status filter
 * from ReviewGroupScreen and the status records from RecentlyUpdateRadiologyView. The constructor
 * wires the list, the marker and the hospital guard together while the rows are still empty.
 * creationComplete then stamps the guard and fills the rows.
 */
#include "view/dashboard/radiology/RecentlyRadiologyDetailView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/alert/Alert.h"
#include "helper/viewerbase/HospitalSwitchGuard.h"
#include "helper/viewerbase/RecordLinks.h"
#include "helper/viewerbase/ReviewMarker.h"
#include "platform/amf/Record.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/EmptyNotice.h"
#include "toolkit/Event.h"
#include "toolkit/Events.h"
#include "toolkit/ListView.h"
#include "view/dashboard/ReviewGroupScreen.h"
#include "view/dashboard/radiology/RecentlyRadiologiRenderer.h"
#include "view/dashboard/radiology/RecentlyUpdateRadiologyView.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

RecentlyRadiologyDetailView::RecentlyRadiologyDetailView(QWidget* parent)
    : ViewBase(parent)
    , m_rows(new toolkit::ArrayCollection(this))
    , m_list(new toolkit::ListView(this))
    , m_btContainer(new QWidget(this)) {
    setTitle(tr("Recently Updated Radiology Detail"));
    setKeptAlive(true);
    m_list->setObjectName(QStringLiteral("list"));
    toolkit::EmptyNotice::attach(m_list, tr("No studies to show."));
    m_list->setItemRenderer<RecentlyRadiologiRenderer>();
    m_list->setDataProvider(m_rows);
    m_btContainer->setObjectName(QStringLiteral("btContainer"));
    auto* mark = new QPushButton(tr("Mark Reviewed"), m_btContainer);
    mark->setObjectName(QStringLiteral("btnMark"));
    auto* unmark = new QPushButton(tr("Unmark Reviewed"), m_btContainer);
    unmark->setObjectName(QStringLiteral("btnUnmark"));
    auto* strip = new QHBoxLayout(m_btContainer);
    strip->addWidget(mark);
    strip->addWidget(unmark);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_list, 1);
    column->addWidget(m_btContainer);

    // The marker works on the same collection the list shows and finds the ticks under `selected`,
    // so a row that stores its tick under another key would not count.
    m_marks = new ReviewMarker(this, m_rows, m_btContainer, QStringLiteral("selected"));
    m_marks->watch(m_list);
    // The rows come from the data the screen was opened with, not from a query made here, so a
    // hospital switch closes the screen instead of reloading it. The callback has nothing to do.
    m_hospital = new HospitalSwitchGuard(
        this, [] {}, HospitalSwitchGuard::OnSwitch::Close);
    // The guard has to exist by now, as the marker is given the pointer itself.
    m_marks->setGuard(m_hospital);
    // The answer may arrive after the screen is gone; the QPointer then reads as null instead of
    // pointing at a deleted object.
    QPointer<RecentlyRadiologyDetailView> self(this);
    // Both marks finish this way: the message is shown and the screen is left, so the rows are not
    // updated in place.
    auto done = [self](const QVariantList&) { Alert::showThenLeave(self, DONE); };
    ReviewMarker::Mark reviewed;
    reviewed.what = tr("Marking the studies reviewed");
    reviewed.operation = bindOperation(ServiceLocator::getInstance()->vevadiZervices,
                                       &VevadizService::UpdateMultipleRecentRadiologyStatus);
    // The filter looks at each study's status, so a ticked study that is already reviewed is not
    // sent again.
    reviewed.takes = ReviewGroupScreen::inStatus(QStringLiteral("Pending"));
    reviewed.nothingTicked = QStringLiteral("Please check your item to mark as reviewed");
    reviewed.calls = [](const QVariantList& studies) {
        return QList<QVariantList>{{QVariant(
            RecentlyUpdateRadiologyView::statusItems(studies, QStringLiteral("Reviewed")))}};
    };
    reviewed.accepted = done;
    m_marks->addMark(mark, reviewed);
    // The copy must come after `accepted` is set, because it carries both the operation and that
    // callback over to the second mark.
    ReviewMarker::Mark pending = reviewed;
    pending.what = tr("Marking the studies pending");
    pending.takes = ReviewGroupScreen::inStatus(QStringLiteral("Reviewed"));
    pending.nothingTicked = QStringLiteral("Please check your item to unmark as reviewed");
    pending.calls = [](const QVariantList& studies) {
        return QList<QVariantList>{{QVariant(
            RecentlyUpdateRadiologyView::statusItems(studies, QStringLiteral("Pending")))}};
    };
    m_marks->addMark(unmark, pending);

    RecordLinks::attach(this, m_list);
    toolkit::Events::listen(
        m_list, QStringLiteral("gotoAssociatedLabwork"), [this](toolkit::Event& event) {
            event.stopPropagation();
            // Each row is a single study, so the event's data goes to the next screen as it is.
            openScreen(QStringLiteral("SearchAssociatedLabworkDetail"), event.data);
        });
}

void RecentlyRadiologyDetailView::creationComplete() {
    // The guard is stamped before the rows go in, so no study is on show without a stamp.
    m_hospital->stamp();
    // Data that is not a list converts to an empty one, which leaves the screen without rows.
    m_rows->setSource(data().toList());
}
