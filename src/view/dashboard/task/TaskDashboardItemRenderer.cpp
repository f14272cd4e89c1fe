/*
 * Shows a task as two wrapped text lines beside an arrow. The static firstLine and secondLine
 * compose the texts from the record, setData puts them into the labels, and measuredHeight derives
 * the row's height from the wrapped text at a given width.
 */
#include "view/dashboard/task/TaskDashboardItemRenderer.h"

#include "helper/DateUtils.h"
#include "helper/DisplayText.h"
#include "helper/ScheduleFilterHelper.h"
#include "helper/ShownDate.h"
#include "model/ImageProxy.h"
#include "platform/amf/Record.h"
#include "toolkit/Density.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TaskDashboardItemRenderer::TaskDashboardItemRenderer(QWidget* parent)
    : toolkit::ItemRenderer(parent)
    , m_first(new QLabel(this))
    , m_second(new QLabel(this))
    , m_arrow(new QLabel(this)) {
    m_first->setObjectName(QStringLiteral("lblFirst"));
    m_second->setObjectName(QStringLiteral("lblSecond"));
    m_arrow->setObjectName(QStringLiteral("arrow"));
    // Plain text shows characters such as < literally instead of reading them as markup. Wrapping
    // makes the row's height depend on its width.
    for (QLabel* line : {m_first, m_second}) {
        line->setTextFormat(Qt::PlainText);
        line->setWordWrap(true);
    }
    m_arrow->setPixmap(ImageProxy::arrowBlue());
    auto* lines = new QVBoxLayout;
    lines->setSpacing(2);
    lines->addWidget(m_first);
    lines->addWidget(m_second);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 8, 10, 8);
    row->addLayout(lines, 1);
    row->addWidget(m_arrow, 0, Qt::AlignVCenter);
    setMinimumHeight(toolkit::Density::touchTarget());
}

QString TaskDashboardItemRenderer::firstLine(const QVariant& row) {
    const Record task = Record::from(row);
    const QDateTime assigned = DateUtils::toDate(task.value(QStringLiteral("AssignedDateObject")));
    // One arg() call fills in all four texts, so a subject containing %1 stays as written; chained
    // calls could replace it.
    return QStringLiteral("%1 (%2 - %3) - %4")
        .arg(ShownDate::day(assigned), ShownDate::time(assigned),
             ShownDate::time(DateUtils::toDate(task.value(QStringLiteral("DueDateObject")))),
             DisplayText::of(task.value(QStringLiteral("Subject")), DisplayText::Breaks::Blanks));
}

QString TaskDashboardItemRenderer::secondLine(const QVariant& row) {
    const Record task = Record::from(row);
    return QStringLiteral("%1 - %2").arg(
        task.value(QStringLiteral("CategoryName")).toString(),
        DisplayText::of(task.value(QStringLiteral("Task")), DisplayText::Breaks::Blanks));
}

void TaskDashboardItemRenderer::setData(const QVariant& data) {
    toolkit::ItemRenderer::setData(data);
    // Anything that is not a record empties both lines, so a reused row does not keep the former
    // task's text.
    m_first->setText(Record::isRecord(data) ? firstLine(data) : QString());
    m_second->setText(Record::isRecord(data) ? secondLine(data) : QString());
}

// The layout's height includes the margins of 8 above and below. With a minimum of 48, a layout
// needing 70 gives 70 and one needing 30 gives 48.
int TaskDashboardItemRenderer::measuredHeight(int width) const {
    return qMax(minimumHeight(), layout()->heightForWidth(width));
}
