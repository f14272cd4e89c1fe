#pragma once

#include "view/dashboard/ReviewGroupScreen.h"

class LabResultOpener;

// "Labwork": the tests of one patient group; ticked pending tests are marked reviewed,
// ticked reviewed ones back to pending. Its rows open a test's results, the records and the
// association screen.
class RecentlyUpdatedLabworkDetail : public ReviewGroupScreen {
    Q_OBJECT

public:
    explicit RecentlyUpdatedLabworkDetail(QWidget* parent = nullptr);

    // The status records of tests: one UpdateLabRecentStatus each.
    static QVariantList statusItems(const QVariantList& tests, const QString& status);

private:
    LabResultOpener* m_results;
};
