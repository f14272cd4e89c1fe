#pragma once

#include "toolkit/View.h"

class LabParameterList;
class QLabel;
class QPushButton;

// The result of one unassociated lab test: its name, date and measured parameters, asked
// again each time the screen shows. The patient line opens the result's patient record.
class ViewUnassociatedLabworkDetail : public toolkit::View {
    Q_OBJECT

public:
    static inline const QString NO_LOAD = QStringLiteral("noload");

    explicit ViewUnassociatedLabworkDetail(QWidget* parent = nullptr);

    LabParameterList* parameters() const { return m_parameters; }

protected:
    void activate() override;

private:
    QLabel* m_lblDate;
    QPushButton* m_lblPatient;
    LabParameterList* m_parameters;
};
