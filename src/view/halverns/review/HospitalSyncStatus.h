#pragma once

#include "view/halverns/review/ReviewSourceList.h"

// "Review Sync Status": every review site of the hospital with its review total, average
// rating and last synchronisation, ordered by `CodeName`. A row's link opens the site's
// review comments.
class HospitalSyncStatus : public ReviewSourceList {
    Q_OBJECT

public:
    explicit HospitalSyncStatus(QWidget* parent = nullptr);

protected:
    QVariantList ordered(const QVariantList& rows) const override;
};
