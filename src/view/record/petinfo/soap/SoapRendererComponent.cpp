/*
 * Draws one visit as a row of five text lines. The constructor creates the lines in the order they
 * are to appear, and show refills them from whichever record the row is given. codes is static so
 * that the detail page can format its problems the same way.
 */
#include "view/record/petinfo/soap/SoapRendererComponent.h"

#include "platform/amf/Record.h"
#include "view/record/RecordText.h"

#include <QLabel>

SoapRendererComponent::SoapRendererComponent(QWidget* parent)
    : TickedRecordRow(parent)
    , m_date(addLine(QStringLiteral("lblDate")))
    , m_problems(addLine(QStringLiteral("lblProblems")))
    , m_assessments(addLine(QStringLiteral("lblAssessments")))
    , m_plan(addLine(QStringLiteral("lblPlan")))
    , m_status(addLine(QStringLiteral("lblStatus"))) {
    m_date->setProperty("styleName", QStringLiteral("name"));
}

// An empty or missing list gives an empty text. An entry without a code still takes its place
// between the commas.
QString SoapRendererComponent::codes(const QVariant& entries) {
    QStringList texts;
    for (const QVariant& entry : entries.toList())
        texts << RecordText::field(Record::from(entry), QStringLiteral("Code"));
    return texts.join(QStringLiteral(", "));
}

void SoapRendererComponent::show(Record record) {
    const QString doctor = RecordText::field(record, QStringLiteral("Doctor"));
    const QString date = RecordText::dateText(record.value(QStringLiteral("SOAPDate")));
    // The separator appears only when there is a doctor, so a visit without one shows the bare
    // date.
    m_date->setText(doctor.isEmpty() ? date : date + QStringLiteral(" - ") + doctor);
    m_problems->setText(tr("Problems: %1").arg(codes(record.value(QStringLiteral("ProblemList")))));
    m_assessments->setText(
        tr("Assessment: %1").arg(codes(record.value(QStringLiteral("AssessmentList")))));
    // Shows how many entries there are, not their codes: a plan of three entries reads "Plan
    // entries: 3".
    m_plan->setText(
        tr("Plan entries: %1").arg(record.value(QStringLiteral("PlanList")).toList().size()));
    m_status->setText(RecordText::shown(record, QStringLiteral("Status")));
}
