#pragma once

#include "toolkit/View.h"
#include "view/record/petinfo/PatientListParts.h"

// "Radiology Detail": the notes of one study, asked for each time the screen becomes
// active while it has none.
class PetRadiologyDetailView : public toolkit::View {
    Q_OBJECT

public:
    static inline const QString NODATA = QStringLiteral("nodata");

    explicit PetRadiologyDetailView(QWidget* parent = nullptr);

    PagedListController* paging() const { return m_parts.paging; }
    toolkit::ListView* list() const { return m_parts.list; }

protected:
    void activate() override;

private:
    PatientListParts m_parts;
};
