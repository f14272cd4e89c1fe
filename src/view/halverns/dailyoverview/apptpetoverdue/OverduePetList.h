#pragma once

#include "helper/viewerbase/ViewBase.h"
#include "toolkit/ArrayCollection.h"

namespace toolkit {
class ListView;
}

// "Overdue Pets": the overdue services of an appointment owner's other pets, as handed over,
// without a request of its own. A pet's name opens that pet's record.
class OverduePetList : public ViewBase {
    Q_OBJECT

public:
    explicit OverduePetList(QWidget* parent = nullptr);

    toolkit::ListView* list() const { return m_list; }

protected:
    void activate() override;

private:
    toolkit::ArrayCollection m_rows;
    toolkit::ListView* m_list;
};
