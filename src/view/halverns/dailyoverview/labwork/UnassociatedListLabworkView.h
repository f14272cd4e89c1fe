#pragma once

#include "helper/viewerbase/ViewBase.h"
#include "toolkit/ArrayCollection.h"

class QPushButton;
class ReviewMarker;
namespace toolkit {
class ListView;
}

// "Unassociated Labwork Detail": the tests of one group of the unassociated lab list, the
// very rows the list holds, so a status set here shows there. Archiving or unarchiving
// ticked tests goes back once the server accepted.
class UnassociatedListLabworkView : public ViewBase {
    Q_OBJECT

public:
    explicit UnassociatedListLabworkView(QWidget* parent = nullptr);

    toolkit::ListView* list() const { return m_list; }

protected:
    void activate() override;

private:
    toolkit::ArrayCollection m_rows;
    toolkit::ListView* m_list;
    QWidget* m_btContainer;
    QPushButton* m_btnArchive;
    QPushButton* m_btnUnarchive;
    ReviewMarker* m_marks;
    bool m_started = false;
};
