#pragma once

#include "helper/viewerbase/PagedListController.h"
#include "helper/viewerbase/ViewRecord.h"
#include "view/record/petinfo/PatientListParts.h"

// A paged list of one patient's section under the patient header, with the record screens'
// menu: the states "loading" (the loading strip beside the list), "default" and "no_data",
// and "Try again" after a failed page. Page 1 loads when the screen is first shown. The screen
// reads the patient it was opened for from its data object ({hospitalId, petId, petInfo once
// loaded}).
class PatientSectionList : public ViewRecord {
    Q_OBJECT

public:
    PatientSectionList(const QString& title, const QString& noDataText,
                       toolkit::ListView::RendererFactory rows, QWidget* parent = nullptr);

    PagedListController* paging() const { return m_parts.paging; }
    toolkit::ListView* list() const { return m_parts.list; }
    QLabel* noDataLabel() const { return m_parts.noData; }

    // The patient the screen was opened for.
    QVariant hospitalId() const { return PatientListParts::hospitalOf(data()); }
    QVariant petId() const { return PatientListParts::petOf(data()); }

protected:
    // For a section shown without the patient header.
    void hidePatientHeader();
    // Places a widget between the header and the list, or (atEnd) below the list.
    void addToColumn(QWidget* widget, bool atEnd = false) { m_parts.add(widget, atEnd); }
    // Runs when the screen is first shown: page 1 by default.
    virtual void firstShow();
    void activate() override;

private:
    PatientListParts m_parts;
    bool m_started = false;
};
