#pragma once

#include "helper/viewerbase/ViewBase.h"
#include "toolkit/ListView.h"

class LoadingView;
class ReviewSourceLoad;
class QLabel;

namespace toolkit {
class ArrayCollection;
} // namespace toolkit

// A screen that lists the hospital's review sites as the joined rows of its loads: the list,
// the no-data notice for a hospital without sites, optionally the loading strip while the
// loads run (state "loading"), and "Try again" after a failure.
class ReviewSourceList : public ViewBase {
    Q_OBJECT

public:
    ReviewSourceList(int loads, int fields, toolkit::ListView::RendererFactory renderer,
                     QWidget* parent = nullptr);

    ReviewSourceLoad* load() const { return m_load; }
    toolkit::ListView* list() const { return m_list; }
    toolkit::ArrayCollection* dataSource() const { return m_dataSource; }

protected:
    void creationComplete() override;
    // The rows as the list shows them; as the server sent them unless overridden.
    virtual QVariantList ordered(const QVariantList& rows) const { return rows; }
    // Whether the loading strip shows while the loads run.
    void setShowsLoading(bool shows) { m_showsLoading = shows; }

private:
    void showRows(const QVariantList& rows);

    ReviewSourceLoad* m_load;
    toolkit::ArrayCollection* m_dataSource;
    toolkit::ListView* m_list;
    QLabel* m_noData;
    LoadingView* m_loading;
    bool m_showsLoading = false;
};
