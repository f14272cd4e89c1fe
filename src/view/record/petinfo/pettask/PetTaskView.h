#pragma once

#include "view/task/DayTaskList.h"

class WidgetPetInfo;

// "Task": the tasks linked to the patient for one day, under the patient header (see
// DayTaskList). A task that belongs to a series shows twice, its midnight copy first.
class PetTaskView : public DayTaskList {
    Q_OBJECT

public:
    explicit PetTaskView(QWidget* parent = nullptr);

    static QVariant taskConverter(const QVariant& envelope);

protected:
    strandkit::DelegateInvoker* dayCall(const QString& day) override;
    void activate() override;

private:
    WidgetPetInfo* m_header;
};
