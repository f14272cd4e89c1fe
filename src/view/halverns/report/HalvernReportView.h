#pragma once

#include "helper/viewerbase/ViewBase.h"

namespace toolkit {
class ArrayCollection;
class ListView;
} // namespace toolkit

// "Reports": the fixed list of the web-site reports. A tap opens the report of the entry's id
// on this navigator, with no data; the menu itself filters nothing by permission.
class HalvernReportView : public ViewBase {
    Q_OBJECT

public:
    explicit HalvernReportView(QWidget* parent = nullptr);

    // {label, id} in display order.
    static QVariantList listMenu();
    // The screen an entry id opens; "" for an id the menu does not hold.
    static QString screenOf(int id);

    toolkit::ListView* list() const { return m_list; }

private:
    void list_changeHandler(int index, const QVariant& row);

    toolkit::ArrayCollection* m_rows;
    toolkit::ListView* m_list;
};
