/*
 * Sets up the inherited site list with the summaries, sync log and logo file, and sorts the sites
 * by code. A row's link event is caught at the list and turned into opening the details screen.
 */
#include "view/halverns/review/HospitalSyncStatus.h"

#include "toolkit/Event.h"
#include "toolkit/Events.h"
#include "view/halverns/review/HospitalSyncRenderer.h"
#include "view/halverns/review/ReviewSourceLoad.h"
#include "view/halverns/review/ReviewSources.h"

HospitalSyncStatus::HospitalSyncStatus(QWidget* parent)
    : ReviewSourceList(
          ReviewSourceLoad::Summaries | ReviewSourceLoad::SyncLog | ReviewSourceLoad::LogoFile,
          ReviewSources::Dict | ReviewSources::LogHospital | ReviewSources::Logo |
              ReviewSources::Totals,
          [] { return new HospitalSyncRenderer; }, parent) {
    setTitle(tr("Review Sync Status"));
    toolkit::Events::listen(list(), HospitalSyncRenderer::REVIEW_DETAIL,
                            [this](toolkit::Event& event) {
                                // The event is handled here, so it must not bubble on. The row
                                // goes along as the new screen's data, where ReviewDetails uses
                                // its `CodeName` to choose the site.
                                event.stopPropagation();
                                openScreen(QStringLiteral("ReviewDetails"), event.data);
                            });
}

QVariantList HospitalSyncStatus::ordered(const QVariantList& rows) const {
    return ReviewSources::byCodeName(rows);
}
