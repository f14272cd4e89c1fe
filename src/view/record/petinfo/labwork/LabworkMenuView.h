#pragma once

#include "helper/viewerbase/ViewBase.h"

namespace toolkit {
class ArrayCollection;
class ListView;
} // namespace toolkit

// "Labwork & Radiology": the patient's lab tests or radiology studies, both shown to every
// member; the patient's data object goes on unchanged.
class LabworkMenuView : public ViewBase {
    Q_OBJECT

public:
    explicit LabworkMenuView(QWidget* parent = nullptr);

    toolkit::ListView* list() const { return m_menu; }

private:
    toolkit::ArrayCollection* m_rows;
    toolkit::ListView* m_menu;
};
