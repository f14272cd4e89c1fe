#pragma once

#include "helper/viewerbase/ReviewMarker.h"
#include "helper/viewerbase/ViewBase.h"
#include "toolkit/ListView.h"

class GroupDetail;
class ReviewGroupPanel;

// The detail of one patient group of a dashboard review list: copies of the group's items
// (`itemsField` of the data), pending ones until the toggle shows all, and the action strip
// with mark and unmark. A mark the server accepted goes back; a refused one keeps the rows
// and ticks. After a hospital switch the screen refuses to mark and closes.
class ReviewGroupScreen : public ViewBase {
    Q_OBJECT

public:
    ReviewGroupScreen(const QString& title, toolkit::ListView::RendererFactory rows,
                      const QString& itemsField, QWidget* parent = nullptr);

    GroupDetail* group() const;
    toolkit::ListView* list() const;

    // Which ticked items a mark takes: those in `status`.
    static std::function<bool(const QVariant&)> inStatus(const QString& status);

protected:
    // Both marks go back once accepted.
    void setMarks(ReviewMarker::Mark mark, ReviewMarker::Mark unmark);
    void creationComplete() override;

private:
    QString m_itemsField;
    ReviewGroupPanel* m_panel;
};
