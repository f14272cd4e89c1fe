/*
 * Gives DayTaskList the call that fetches the global tasks of one day, with the answer passed
 * through ClientTaskConverter.
 */
#include "view/task/TelumaTaskView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/converter/ClientTaskConverter.h"
#include "strandkit/task/DelegateInvoker.h"

TelumaTaskView::TelumaTaskView(QWidget* parent)
    : DayTaskList(parent) {
    setTitle(tr("Task"));
}

strandkit::DelegateInvoker* TelumaTaskView::dayCall(const QString& day) {
    // Created without a parent and returned unstarted: running and releasing it are left to the
    // caller.
    auto* call = new strandkit::DelegateInvoker(
        bindOperation(ServiceLocator::getInstance()->taskServices, &TaskService::GetGlobalTask));
    call->setResultConverter(&ClientTaskConverter::globalTaskConverter);
    call->setArguments(QVariantList{day, day});
    return call;
}
