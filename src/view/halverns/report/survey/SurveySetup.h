#pragma once

#include "helper/viewerbase/ReviewMarker.h"
#include "helper/viewerbase/ViewBase.h"

class LoadingView;
class MultiSelectComponent;
class PagedListController;
class QLabel;

namespace toolkit {
class ArrayCollection;
class ListView;
} // namespace toolkit

// "Survey Setup": the hospital's surveys, ten a page as the list is scrolled, each with a tick
// box, and the action picker with the actions the member's keys allow (publish, unpublish,
// duplicate, delete). An action goes to the server at once with the ticked surveys it applies
// to; once the server confirms, page 1 loads again (unticked). A refusal keeps the ticks and
// says why. Kept alive while the view menu's screens cover it.
class SurveySetup : public ViewBase {
    Q_OBJECT

public:
    explicit SurveySetup(QWidget* parent = nullptr);

    // {Title} of the actions whose keys the member holds, in the order publish, unpublish,
    // duplicate, delete.
    static QVariantList actionList();
    // What an action does with the ticked surveys; an invalid mark for an unknown title.
    static ReviewMarker::Mark markOf(const QString& title);

    toolkit::ListView* list() const { return m_list; }
    MultiSelectComponent* cmbAction() const { return m_cmbAction; }
    PagedListController* paging() const { return m_paging; }
    ReviewMarker* marks() const { return m_marks; }

protected:
    void creationComplete() override;

private:
    void actionChosen(const QVariant& entry);

    toolkit::ListView* m_list;
    QLabel* m_noData;
    LoadingView* m_loading;
    PagedListController* m_paging;
    toolkit::ArrayCollection* m_actions;
    MultiSelectComponent* m_cmbAction;
    ReviewMarker* m_marks;
};
