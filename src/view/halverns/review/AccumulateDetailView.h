#pragma once

#include "helper/viewerbase/ViewBase.h"

class QLabel;

namespace toolkit {
class ArrayCollection;
class ListView;
} // namespace toolkit

// "Accumulated review ratings detail": for one star value, each review site's count,
// "Local Guide: 30", 0 included. Opened with a star row.
class AccumulateDetailView : public ViewBase {
    Q_OBJECT

public:
    explicit AccumulateDetailView(QWidget* parent = nullptr);

    toolkit::ListView* list() const { return m_list; }

protected:
    void creationComplete() override;

private:
    QLabel* m_lblHeading;
    toolkit::ArrayCollection* m_rows;
    toolkit::ListView* m_list;
};
