#pragma once

#include "helper/viewerbase/ViewBase.h"

namespace toolkit {
class ArrayCollection;
class ListView;
} // namespace toolkit

// "Orv Navigation": links into the member web site, opened in the system browser.
class DefaultNoHospital : public ViewBase {
    Q_OBJECT

public:
    explicit DefaultNoHospital(QWidget* parent = nullptr);

    // The rows {label, id, link, icon}; a link is a path under the member site's address.
    static QVariantList links();
    // The member site's address followed by the row's link, nothing added or removed.
    static QString addressOf(const QVariant& row);

    toolkit::ArrayCollection* veduzovList() const { return m_veduzovList; }
    toolkit::ListView* list() const { return m_list; }

protected:
    void activate() override;

private:
    toolkit::ArrayCollection* m_veduzovList;
    toolkit::ListView* m_list;
};
