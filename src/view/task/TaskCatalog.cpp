/*
 * Ties screen names to their classes, so that other screens can open them by text alone; a name
 * here must match the one passed to openScreen.
 */
#include "view/task/TaskCatalog.h"

#include "toolkit/ViewRegistry.h"
#include "view/task/AddTaskView.h"
#include "view/task/Task.h"
#include "view/task/TelumaTaskDetail.h"
#include "view/task/TelumaTaskReply.h"
#include "view/task/TelumaTaskView.h"

void TaskCatalog::registerScreens() {
    using toolkit::ViewRegistry;
    // The leading :: picks the screen class; strandkit has a Task too.
    ViewRegistry::add<::Task>(QStringLiteral("Task"));
    ViewRegistry::add<TelumaTaskView>(QStringLiteral("TelumaTaskView"));
    ViewRegistry::add<AddTaskView>(QStringLiteral("AddTaskView"));
    ViewRegistry::add<TelumaTaskDetail>(QStringLiteral("TelumaTaskDetail"));
    ViewRegistry::add<TelumaTaskReply>(QStringLiteral("TelumaTaskReply"));
}
