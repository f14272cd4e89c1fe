#pragma once

#include "helper/viewerbase/ReviewMarker.h"
#include "toolkit/View.h"

class PagedListController;
class QLabel;
class QPushButton;
class WidgetPetInfo;
namespace toolkit {
class ListView;
}

// "Radiology": the imaging studies linked to the patient, ten a page. Ticked studies can be
// unlinked: that unlinks their imaging-system pets, with every study of those pets, as the
// confirmation says. A study opens its notes; its image link opens the first image.
class PetRadiologyView : public toolkit::View {
    Q_OBJECT

public:
    static inline const QString NODATA = QStringLiteral("nodata");

    explicit PetRadiologyView(QWidget* parent = nullptr);

    PagedListController* paging() const { return m_paging; }
    toolkit::ListView* list() const { return m_list; }
    QWidget* actionStrip() const { return m_btContainer; }

protected:
    void activate() override;

private:
    void removeTicked();
    void ticksChanged();
    QVariant hospitalId() const;
    QVariant petId() const;

    toolkit::ListView* m_list;
    WidgetPetInfo* m_header;
    QLabel* m_noData;
    QWidget* m_btContainer;
    QPushButton* m_btnRemove;
    PagedListController* m_paging;
    ReviewMarker* m_marks;
    ReviewMarker::Mark m_remove;
};
