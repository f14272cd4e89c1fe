/*
 * Hands the base frame its page call and its mark call at construction, so loading, paging and
 * marking all run in the base. The one behaviour replaced here is what a show without an answer
 * does.
 */
#include "view/halverns/dailyoverview/AppointmentReviewList.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"

AppointmentReviewList::AppointmentReviewList(Setup setup,
                                             strandkit::DelegateInvoker::Operation operation,
                                             const QString& cacheId, const QString& tabText,
                                             QWidget* parent)
    : AppointmentListFrame(std::move(setup), parent) {
    setPageQuery(
        std::move(operation),
        [](const QVariantList& doctorIds, const QVariant& paging, bool all,
           const DateWindow& window) {
            // The order matters, as the values are passed by position.
            return QVariantList{QVariant(doctorIds), paging,          all, all,
                                window.startText(),  window.endText()};
        },
        cacheId);
    setMarkCall(bindOperation(ServiceLocator::getInstance()->dailyOverviewServices,
                              &DailyOverviewService::UpdateReviewStatus),
                [tabText](const QVariantList& ids, bool reviewed) {
                    // The text is captured by value, because the lambda is kept after the
                    // constructor's reference parameter is gone.
                    return QVariantList{QVariant(ids), tabText, reviewed};
                });
}

void AppointmentReviewList::showWithoutAnswer() {
    if (!hasDoctorList())
        fullLoad();
}
