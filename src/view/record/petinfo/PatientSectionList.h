#pragma once

#include "helper/viewerbase/PagedListController.h"
#include "helper/viewerbase/ViewRecord.h"
#include "toolkit/ListView.h"

class QLabel;
class QVBoxLayout;
class WidgetPetInfo;

// A paged list of one patient's section under the patient header: the states "loading"
// (the loading strip beside the list), "default" and "no_data", and "Try again" after a
// failed page. Page 1 loads when the screen is first shown. The screen reads the patient it
// was opened for from its data object ({hospitalId, petId, petInfo once loaded}).
class PatientSectionList : public ViewRecord {
    Q_OBJECT

public:
    PatientSectionList(const QString& title, const QString& noDataText,
                       toolkit::ListView::RendererFactory rows, QWidget* parent = nullptr);

    PagedListController* paging() const { return m_paging; }
    toolkit::ListView* list() const { return m_list; }
    QLabel* noDataLabel() const { return m_noData; }

    // The patient the screen was opened for.
    QVariant hospitalId() const;
    QVariant petId() const;

protected:
    // Places a widget between the header and the list, or (atEnd) below the list.
    void addToColumn(QWidget* widget, bool atEnd = false);
    // Runs when the screen is first shown: page 1 by default.
    virtual void firstShow();
    void activate() override;

private:
    WidgetPetInfo* m_header;
    toolkit::ListView* m_list;
    QLabel* m_noData;
    QWidget* m_loading;
    QVBoxLayout* m_column;
    PagedListController* m_paging;
    bool m_started = false;
};
