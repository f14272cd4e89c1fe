#pragma once

#include "helper/viewerbase/ReviewMarker.h"
#include "toolkit/View.h"
#include "view/record/petinfo/PatientListParts.h"

class QPushButton;

// "Radiology": the imaging studies linked to the patient, ten a page. Ticked studies can be
// unlinked: that unlinks their imaging-system pets, with every study of those pets, as the
// confirmation says. A study opens its notes; its image link opens the first image.
class PetRadiologyView : public toolkit::View {
    Q_OBJECT

public:
    static inline const QString NODATA = QStringLiteral("nodata");

    explicit PetRadiologyView(QWidget* parent = nullptr);

    PagedListController* paging() const { return m_parts.paging; }
    toolkit::ListView* list() const { return m_parts.list; }
    QWidget* actionStrip() const { return m_btContainer; }

protected:
    void activate() override;

private:
    void removeTicked();
    void ticksChanged();
    QVariant hospitalId() const;
    QVariant petId() const;

    PatientListParts m_parts;
    QWidget* m_btContainer;
    QPushButton* m_btnRemove;
    ReviewMarker* m_marks;
    ReviewMarker::Mark m_remove;
};
