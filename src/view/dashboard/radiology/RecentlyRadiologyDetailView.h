#pragma once

#include "helper/viewerbase/ViewBase.h"

class HospitalSwitchGuard;
class ReviewMarker;
class QPushButton;
namespace toolkit {
class ArrayCollection;
class ListView;
} // namespace toolkit

// "Recently Updated Radiology Detail": the studies of one patient group, marked reviewed or
// back to pending; once the server accepted, a notice says so and closing it goes back.
class RecentlyRadiologyDetailView : public ViewBase {
    Q_OBJECT

public:
    static inline const QString DONE =
        QStringLiteral("Recently Updated Radiology status was successfully change");

    explicit RecentlyRadiologyDetailView(QWidget* parent = nullptr);

    toolkit::ListView* list() const { return m_list; }
    ReviewMarker* marks() const { return m_marks; }

protected:
    void creationComplete() override;

private:
    toolkit::ArrayCollection* m_rows;
    toolkit::ListView* m_list;
    QWidget* m_btContainer;
    ReviewMarker* m_marks;
    HospitalSwitchGuard* m_hospital;
};
