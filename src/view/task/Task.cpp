#include "view/task/Task.h"

#include "toolkit/ListView.h"
#include "view/apptools/MenuRows.h"
#include "view/more/MenuRowRenderer.h"

#include <QPushButton>

Task::Task(QWidget* parent)
    : MenuListView(parent)
    , m_btnAddTask(new QPushButton(tr("+ Task"), this))
    , m_btnAddEvent(new QPushButton(tr("+ Event"), this)) {
    setTitle(tr("Task"));
    list()->setItemRendererFactory([] { return new MenuRowRenderer(MenuRowRenderer::Arrow); });
    m_btnAddTask->setObjectName(QStringLiteral("btnAddTask"));
    m_btnAddEvent->setObjectName(QStringLiteral("btnAddEvent"));
    setActionContent({m_btnAddTask, m_btnAddEvent, menuButton()});
    connect(m_btnAddTask, &QPushButton::clicked, this,
            [this] { openScreen(QStringLiteral("AddTaskView")); });
    connect(m_btnAddEvent, &QPushButton::clicked, this,
            [this] { openScreen(QStringLiteral("AddEvent")); });
}

QVariantList Task::menuRows() const {
    return {MenuRows::row(QStringLiteral("Task"), 0, {}),
            MenuRows::row(QStringLiteral("Personal Event"), 1, {})};
}

void Task::openRow(int id) {
    openScreen(id == 0 ? QStringLiteral("TelumaTaskView") : QStringLiteral("PersonalEventView"));
}
