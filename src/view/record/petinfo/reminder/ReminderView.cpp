/*
 * Connects the shared patient list to the reminder service and supplies the row type and texts.
 * The base class does the loading and display; this class adds just the request.
 */
#include "view/record/petinfo/reminder/ReminderView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "view/record/petinfo/reminder/ReminderRendererClass.h"
#include "vo/PaginationParam.h"

ReminderView::ReminderView(QWidget* parent)
    : PatientSectionList(
          QStringLiteral("Reminder"), tr("This patient has no reminders."),
          [] { return new ReminderRendererClass; }, parent) {
    paging()->setOperation(
        bindOperation(ServiceLocator::getInstance()->schedulerServices,
                      &SchedulerService::GetReminders),
        [this](int page, int size) {
            // Runs for each request, so the page values and the patient's ids are current ones.
            PaginationParam paging;
            paging.PageIndex = page;
            paging.PageSize = size;
            return QVariantList{hospitalId(), petId(), QVariant::fromValue(paging)};
        });
    paging()->setFailureText(tr("Loading the reminders"));
}
