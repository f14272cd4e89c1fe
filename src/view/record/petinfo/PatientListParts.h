#pragma once

#include "toolkit/ListView.h"

#include <QString>

class PagedListController;
class QLabel;
class QVBoxLayout;
class WidgetPetInfo;
namespace toolkit {
class View;
}

// The parts every list of a patient's section is made of, placed in its screen: the patient
// header, the list, the no-data notice in its own state, the pager over the list and its
// "Try again". Either a loading strip beside the list (the "loading" state) or the
// application's busy strip shows while a page is out.
class PatientListParts {
public:
    enum class Busy { LoadingState, BusyStrip };

    PatientListParts(toolkit::View* screen, const QString& noDataText,
                     toolkit::ListView::RendererFactory rows, Busy busy,
                     const QString& noDataState);

    WidgetPetInfo* header;
    toolkit::ListView* list;
    QLabel* noData;
    PagedListController* paging;
    QVBoxLayout* column;

    // The header opens records on the screen's navigator.
    void shown(toolkit::View* screen);
    // A widget between the header and the list, or (atEnd) below everything.
    void add(QWidget* widget, bool atEnd = false);
    // The patient of a section's data object.
    static QVariant hospitalOf(const QVariant& data);
    static QVariant petOf(const QVariant& data);
};
