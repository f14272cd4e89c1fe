#pragma once

#include "../../record/RecordTestApp.h"
#include "helper/viewerbase/ScreenClock.h"
#include "strandkit/task/cache/GlobalTaskCache.h"
#include "toolkit/View.h"
#include "toolkit/ViewNavigator.h"
#include "view/halverns/HalvernsCatalog.h"

#include <memory>

// An appointment row as the web-site lists receive it: Anna Berg's dog Rex with Dr. Hale,
// tomorrow from 9:00 to 9:30; `fields` replace or add fields.
inline QVariant sampleAppointment(const QVariantMap& fields = {}) {
    QVariantMap all{{"Id", 2101},
                    {"OwnerId", 101},
                    {"PatientId", 201},
                    {"OwnerName", "Anna Berg"},
                    {"PatientName", "Rex"},
                    {"DoctorName", "Dr. Hale"},
                    {"Type", "Medical"},
                    {"StartDate", "12/28/2026"},
                    {"StartTime", "09:00 AM"},
                    {"EndDate", "12/28/2026"},
                    {"EndTime", "09:30 AM"},
                    {"PatientSpecies", "Canine"}};
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        all.insert(it.key(), it.value());
    return RecordTestApp::record(all);
}

// The e-mail confirmation list's operations, which the post-visit invitation lists call too.
namespace emailconfirmation {
inline const QString Page = QStringLiteral("GetAppointmentForEmailConfirmation");
inline const QString MarkOperation =
    QStringLiteral("UpdateAppointmentEmailConfirmationReviewStatus");
} // namespace emailconfirmation

// Stands in for a message composer: hands back the appointment, sent or not.
class ComposerStandIn : public toolkit::View {
public:
    explicit ComposerStandIn(bool sent = false)
        : m_sent(sent) {}
    QVariant returnObject() const override {
        return QVariantMap{{"selectedFolder", data()}, {"isEdit", m_sent}};
    }

private:
    bool m_sent;
};

// A fresh app for a list test, its screens registered, on 27 December 2026 at 10:00.
inline std::unique_ptr<RecordTestApp> startAppointmentApp() {
    strandkit::GlobalTaskCache::clearAll();
    auto t = RecordTestApp::at(QDateTime(QDate(2026, 12, 27), QTime(10, 0)));
    HalvernsCatalog::registerScreens();
    return t;
}

// Opens an appointment list (over a plain screen, the menu that opened it) and waits for
// its first page, asked with `pageOperation`.
template <typename List> List* openAppointmentList(RecordTestApp& t, const QString& pageOperation) {
    t.app->navigator()->pushView<toolkit::View>();
    auto* view = t.app->navigator()->template pushView<List>();
    if (!t.waitForCalls(pageOperation))
        return nullptr;
    if (!QTest::qWaitFor([view] { return !view->paging()->isLoading(); }, 5000))
        return nullptr;
    return view;
}
