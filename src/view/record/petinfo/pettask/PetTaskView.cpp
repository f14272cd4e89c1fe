/*
 * Supplies the patient-specific parts of a day-by-day task list: the header above the days, the
 * service call for a day and the conversion of its answer. DayTaskList drives the rest and obtains
 * the call through dayCall().
 */
#include "view/record/petinfo/pettask/PetTaskView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/converter/ClientTaskConverter.h"
#include "platform/amf/Record.h"
#include "strandkit/task/DelegateInvoker.h"
#include "toolkit/ViewNavigator.h"
#include "view/record/WidgetPetInfo.h"

PetTaskView::PetTaskView(QWidget* parent)
    : DayTaskList(parent)
    , m_header(new WidgetPetInfo(this)) {
    setTitle(tr("Task"));
    m_header->setObjectName(QStringLiteral("patientHeader"));
    addAboveDays(m_header);
}

QVariant PetTaskView::taskConverter(const QVariant& envelope) {
    return ClientTaskConverter::petTaskConverter(envelope);
}

strandkit::DelegateInvoker* PetTaskView::dayCall(const QString& day) {
    // The patient is read from the view's data at each call, so a change of data takes effect with
    // the next day requested.
    const Record object = Record::from(data());
    auto* dlTask = new strandkit::DelegateInvoker(
        bindOperation(ServiceLocator::getInstance()->taskServices, &TaskService::GetTaskByPet));
    dlTask->setResultConverter(&PetTaskView::taskConverter);
    // The same day is passed twice, which confines the request to that single day.
    dlTask->setArguments(QVariantList{object.value(QStringLiteral("hospitalId")),
                                      object.value(QStringLiteral("petId")), day, day});
    return dlTask;
}

void PetTaskView::activate() {
    // The header gets the navigator at activation and before the base class runs, so it can
    // already navigate when the day list starts its work.
    m_header->navigator = navigator();
    DayTaskList::activate();
}
