/*
 * Offers two rows, tasks and personal events, and opens the chosen one by its id.
 */
#include "view/task/Task.h"

#include "toolkit/ListView.h"
#include "view/apptools/MenuRows.h"
#include "view/more/MenuRowRenderer.h"

Task::Task(QWidget* parent)
    : MenuListView(parent) {
    setTitle(tr("Task"));
    list()->setItemRendererFactory([] { return new MenuRowRenderer(MenuRowRenderer::Arrow); });
    // The bar's one menu adds a task (a standard item) and, beside it, a personal event.
    const qsizetype addTask = menuItemIndex(QStringLiteral("addTaskItem"));
    // The new item goes right after the add-task item: found at 0, it is placed at 1. If that item
    // is absent, -1 is passed instead.
    addMenuItem(
        QStringLiteral("addEventItem"), tr("Add Event"),
        [this] { openScreen(QStringLiteral("AddEvent")); }, addTask < 0 ? -1 : addTask + 1);
}

QVariantList Task::menuRows() const {
    return {MenuRows::row(QStringLiteral("Task"), 0, {}),
            MenuRows::row(QStringLiteral("Personal Event"), 1, {})};
}

// The ids come from menuRows; anything but 0 opens the personal events.
void Task::openRow(int id) {
    openScreen(id == 0 ? QStringLiteral("TelumaTaskView") : QStringLiteral("PersonalEventView"));
}
