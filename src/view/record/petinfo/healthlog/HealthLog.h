#pragma once

#include "view/dashboard/ReviewListScreen.h"

struct DateWindow;
class WidgetPetInfo;

namespace petinfo {

// "Health Log" of one patient: the web site's health-log entries of the patient it was opened
// with (the patient record: `HospitalId`, `AnimalId`) for a date range, twenty a page, the
// reviewed ones hidden until the toggle shows them. Ticked entries are marked reviewed or
// pending; a row opens the entry's detail, the names their records. The screen stays as it
// was while those cover it, and reloads page 1 when the detail changed the entry.
class HealthLog : public ReviewListScreen {
    Q_OBJECT

public:
    static constexpr int RECORD_PER_PAGE = 20;

    explicit HealthLog(QWidget* parent = nullptr);

    QVariant hospitalId() const;
    QVariant animalId() const;

protected:
    void activate() override;
};

} // namespace petinfo
