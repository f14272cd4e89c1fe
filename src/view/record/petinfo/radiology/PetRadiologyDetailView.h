#pragma once

#include "toolkit/View.h"

class PagedListController;
class QLabel;
class WidgetPetInfo;
namespace toolkit {
class ListView;
}

// "Radiology Detail": the notes of one study, asked for each time the screen becomes
// active while it has none.
class PetRadiologyDetailView : public toolkit::View {
    Q_OBJECT

public:
    static inline const QString NODATA = QStringLiteral("nodata");

    explicit PetRadiologyDetailView(QWidget* parent = nullptr);

    PagedListController* paging() const { return m_paging; }
    toolkit::ListView* list() const { return m_list; }

protected:
    void activate() override;

private:
    toolkit::ListView* m_list;
    WidgetPetInfo* m_header;
    QLabel* m_noData;
    PagedListController* m_paging;
};
