/*
 * Shows a single reply as two wrapped labels, a heading above the comment. The renderer installs a
 * ReplyRow as its component; when the row's data property is set, both texts are worked out again
 * from the reply record. The heading is built by a static method, so it can be had without a
 * widget.
 */
#include "view/task/TaskReplyItemRenderer.h"

#include "helper/DateUtils.h"
#include "helper/DisplayText.h"
#include "helper/ScheduleFilterHelper.h"
#include "helper/ShownDate.h"
#include "platform/amf/Record.h"
#include "toolkit/ArrayCollection.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
class ReplyRow : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    ReplyRow()
        : m_lblHeading(new QLabel(this))
        , m_lblComment(new QLabel(this)) {
        m_lblHeading->setObjectName(QStringLiteral("lblHeading"));
        m_lblComment->setObjectName(QStringLiteral("lblComment"));
        for (QLabel* label : {m_lblHeading, m_lblComment}) {
            // Plain text makes Qt show any tags in a reply as they were typed instead of rendering
            // them.
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(true);
        }
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(m_lblHeading);
        column->addWidget(m_lblComment);
    }

    QVariant data() const { return m_data; }
    // Both labels are set on every call, so a row given another reply keeps nothing of the one
    // before.
    void setData(const QVariant& data) {
        m_data = data;
        m_lblHeading->setText(TaskReplyItemRenderer::headingOf(data));
        m_lblComment->setText(Record::from(data).value(QStringLiteral("Comment")).toString());
    }

private:
    QVariant m_data;
    QLabel* m_lblHeading;
    QLabel* m_lblComment;
};
} // namespace

TaskReplyItemRenderer::TaskReplyItemRenderer(QWidget* parent)
    : GenericItemRenderer(parent) {
    setComponent(new ReplyRow);
}

QString TaskReplyItemRenderer::headingOf(const QVariant& reply) {
    const Record row = Record::from(reply);
    const QDateTime added = DateUtils::toDate(row.value(QStringLiteral("DateAdded")));
    // Both values go into one arg() call, which fills the places in a single pass; with chained
    // calls a "%2" inside the first value would be taken for a place to fill.
    return QStringLiteral("%1 - %2").arg(
        ShownDate::dayAndTime(added),
        DisplayText::of(row.value(QStringLiteral("Username")), DisplayText::Breaks::Blanks));
}

#include "TaskReplyItemRenderer.moc"
