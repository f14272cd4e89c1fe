/*
 * Shows a reminder as one wrapped line of text, with a second line when it is suspended. setData()
 * derives the text, the state and the overdue mark from the record in a single pass. The two marks
 * are independent, so a suspended reminder can also be overdue.
 */
#include "view/record/petinfo/reminder/ReminderRendererComponent.h"

#include "helper/viewerbase/ScreenClock.h"
#include "platform/amf/Record.h"
#include "view/record/RecordText.h"

#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

ReminderRendererComponent::ReminderRendererComponent(QWidget* parent)
    : QWidget(parent)
    , m_text(new QLabel(this))
    , m_lblSuspended(new QLabel(tr("Suspended"), this)) {
    m_text->setObjectName(QStringLiteral("lblReminder"));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_lblSuspended->setObjectName(QStringLiteral("lblSuspended"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_text);
    column->addWidget(m_lblSuspended);
    m_lblSuspended->hide();
}

bool ReminderRendererComponent::isOverdue(const QVariant& reminder) {
    const QDateTime due =
        RecordText::moment(Record::from(reminder).value(QStringLiteral("DueDate")));
    // A missing or unreadable due date never counts as overdue. The comparison is strict: a
    // reminder due at 10:00 is not overdue at 10:00 exactly, but it is at 10:01.
    return due.isValid() && due < ScreenClock::now();
}

void ReminderRendererComponent::setData(const QVariant& data) {
    m_data = data;
    const Record reminder = Record::from(data);
    const QString due = RecordText::dateText(reminder.value(QStringLiteral("DueDate")));
    m_text->setText(RecordText::shown(reminder, QStringLiteral("Description")) +
                    QStringLiteral(" - ") + tr("due %1").arg(due));
    m_state = reminder.value(QStringLiteral("IsSuspended")).toBool() ? SUSPENDED : DEFAULT;
    m_lblSuspended->setVisible(m_state == SUSPENDED);
    // Worked out when the data is set, so a row already on screen keeps its colour until it is
    // given data again.
    const bool overdue = isOverdue(data);
    for (QLabel* label : {m_text, m_lblSuspended}) {
        label->setProperty("overdue", overdue);
        // Both labels are polished again because Qt does not reapply style rules by itself when a
        // property such as "overdue" changes.
        label->style()->unpolish(label);
        label->style()->polish(label);
    }
}
