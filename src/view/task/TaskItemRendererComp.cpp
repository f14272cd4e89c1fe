/*
 * Draws one task as a row: the time span with a status picture, the subject, the task text and an
 * arrow. The constructor lays out empty labels, and setData fills them from the record each time a
 * row is assigned.
 */
#include "view/task/TaskItemRendererComp.h"
#include "helper/DisplayText.h"
#include "helper/ScheduleFilterHelper.h"
#include "helper/SkinPictures.h"
#include "model/ImageProxy.h"
#include "platform/amf/Record.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/Density.h"
#include "toolkit/Picture.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TaskItemRendererComp::TaskItemRendererComp(QWidget* parent)
    : QWidget(parent)
    , m_lblTime(new QLabel(this))
    , m_lblSubject(new QLabel(this))
    , m_imgStatus(new QLabel(this))
    , m_lblDetail(new QLabel(this))
    , m_imgArrow(new QLabel(this)) {
    m_lblTime->setObjectName(QStringLiteral("lblTime"));
    m_lblSubject->setObjectName(QStringLiteral("lblSubject"));
    m_imgStatus->setObjectName(QStringLiteral("imgStatus"));
    m_lblDetail->setObjectName(QStringLiteral("lblDetail"));
    m_imgArrow->setObjectName(QStringLiteral("imgArrow"));
    for (QLabel* label : {m_lblTime, m_lblSubject, m_lblDetail})
        label->setTextFormat(Qt::PlainText);
    m_lblSubject->setWordWrap(true);
    m_lblDetail->setWordWrap(true);
    m_imgArrow->setPixmap(ImageProxy::arrowBlue());
    auto* top = new QHBoxLayout;
    // The stretch pushes the status picture to the right end of the time line.
    top->addWidget(m_lblTime, 1);
    top->addWidget(m_imgStatus);
    auto* column = new QVBoxLayout;
    column->addLayout(top);
    column->addWidget(m_lblSubject);
    column->addWidget(m_lblDetail);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(column, 1);
    row->addWidget(m_imgArrow);
}

// Anything other than "New" or "Pending" gets the done picture, including "Completed" and an empty
// status. The result points to a string literal, so it stays valid and must not be freed.
const char* TaskItemRendererComp::statusPicture(const QString& status) {
    if (status == QLatin1String("New"))
        return "task_new";
    if (status == QLatin1String("Pending"))
        return "task_hold";
    return "task_done";
}

// Each label and the picture are set again on every call, so a reused row shows nothing of its
// previous task.
void TaskItemRendererComp::setData(const QVariant& data) {
    m_data = data;
    const Record row = Record::from(data);
    // The times come from the date object fields of the record and are not parsed from text here.
    m_lblTime->setText(QStringLiteral("%1 - %2").arg(
        ScheduleFilterHelper::getTimeString(row.value("AssignedDateObject")),
        ScheduleFilterHelper::getTimeString(row.value("DueDateObject"))));
    m_lblSubject->setText(
        DisplayText::of(row.value(QStringLiteral("Subject")), DisplayText::Breaks::Blanks));
    // The name is kept in a member as well as used for the picture below, so the two always agree.
    m_statusPicture =
        QString::fromLatin1(statusPicture(row.value(QStringLiteral("Status")).toString()));
    m_imgStatus->setPixmap(toolkit::Picture::load(SkinPictures::path(m_statusPicture.toLatin1()),
                                                  toolkit::Density::pick(20, 30, 40)));
    // Unlike the subject, the task text is formatted without the Blanks option.
    m_lblDetail->setText(DisplayText::of(row.value(QStringLiteral("Task"))));
}
