#pragma once

#include "toolkit/View.h"
#include "view/record/petinfo/PatientListParts.h"

// The patient's lab tests, ten a page, the whole list newest first by the day the order was
// received. It keeps showing the patient it was opened for: what a screen opened from it hands
// back never replaces that patient. The lab result screen's return loads nothing, nor does any
// later activation until another screen hands back something else; such a return asks page 1
// afresh, so no test is ever listed twice.
class Labwork : public toolkit::View {
    Q_OBJECT

public:
    static inline const QString NODATA = QStringLiteral("nodata");
    static inline const QString NO_LOAD = QStringLiteral("noload");

    explicit Labwork(QWidget* parent = nullptr);

    PagedListController* paging() const { return m_parts.paging; }
    toolkit::ListView* list() const { return m_parts.list; }
    // The patient data object in use.
    QVariant pet() const { return m_pet; }

    // The calendar day an `OrderReceived` text ("YYYY-MM-DD[ time]") names; invalid if none.
    static QDate orderDay(const QVariant& orderReceived);
    // Newest first by day; tests of one day keep their order.
    static QVariantList sortedByOrderDay(QVariantList rows);

protected:
    void creationComplete() override;
    void activate() override;

private:
    void merged();
    void openTest(const QVariant& row);

    PatientListParts m_parts;
    QVariant m_pet;
    bool m_started = false;
    bool m_resultOpen = false;
    bool m_noLoad = false;
};
