/*
 * Builds a read-only, scrollable page for one visit: a form of four labels on top and three headed
 * sections below. The constructor lays out empty labels and sections, since the visit is not read
 * there. creationComplete then fills the labels from data() and appends one line per entry to the
 * matching section. The section widgets are the link between the two steps: addSection gives each
 * a vertical layout and addLine relies on finding it.
 */
#include "view/record/petinfo/soap/SoapDetailView.h"

#include "platform/amf/Record.h"
#include "view/record/RecordText.h"
#include "view/record/petinfo/SectionText.h"
#include "view/record/petinfo/soap/SoapRendererComponent.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Lays the texts side by side in equal shares of the width, as each label gets stretch 1, and adds
// them as a new line at the bottom of the section.
void addLine(QWidget* section, const QStringList& texts) {
    auto* line = new QHBoxLayout;
    for (const QString& text : texts)
        line->addWidget(SectionText::line(QStringLiteral("entryText"), section, text), 1);
    // The cast is unchecked: section must come from addSection, which gives it a QVBoxLayout.
    // Another layout type here would be undefined behaviour.
    static_cast<QVBoxLayout*>(section->layout())->addLayout(line);
}
} // namespace

SoapDetailView::SoapDetailView(QWidget* parent)
    : toolkit::View(parent)
    , m_date(SectionText::line(QStringLiteral("lblDate"), this))
    , m_doctor(SectionText::line(QStringLiteral("lblDoctor"), this))
    , m_status(SectionText::line(QStringLiteral("lblStatus"), this))
    , m_problems(SectionText::line(QStringLiteral("lblProblems"), this)) {
    setTitle(tr("Visit & SOAP"));
    setReturnObject(QStringLiteral("noRefresh"));

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("detailScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Has no parent here because setWidget below hands it to the scroll area, which then owns it.
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("detailContent"));
    auto* column = new QVBoxLayout(content);
    auto* form = new QFormLayout;
    form->addRow(tr("Date:"), m_date);
    form->addRow(tr("Doctor:"), m_doctor);
    form->addRow(tr("Status:"), m_status);
    form->addRow(tr("Problems:"), m_problems);
    column->addLayout(form);
    m_objective = addSection(QStringLiteral("objectiveList"), tr("Objective"), column);
    m_assessment = addSection(QStringLiteral("assessmentList"), tr("Assessment"), column);
    m_plan = addSection(QStringLiteral("planList"), tr("Plan"), column);
    // Takes up the spare height, so short visits stay packed at the top.
    column->addStretch(1);
    scroll->setWidget(content);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
}

// Adds a heading and an empty section under it to column, and returns the section for addLine to
// fill. The heading's object name is derived from the section's: "planList" gives
// "planListHeading".
QWidget* SoapDetailView::addSection(const QString& name, const QString& heading,
                                    QVBoxLayout* column) {
    auto* label = SectionText::line(name + QStringLiteral("Heading"), this, heading);
    label->setProperty("styleName", QStringLiteral("name"));
    column->addWidget(label);
    auto* section = new QWidget(this);
    section->setObjectName(name);
    auto* lines = new QVBoxLayout(section);
    lines->setContentsMargins(0, 0, 0, 0);
    column->addWidget(section);
    return section;
}

QString SoapDetailView::notesOf(const QVariant& entry) {
    const QVariant notes = Record::from(entry).value(QStringLiteral("Notes"));
    // Only a null or unset value becomes "N/A"; notes that are an empty text stay empty.
    return notes.isNull() || !notes.isValid() ? QStringLiteral("N/A") : notes.toString();
}

QString SoapDetailView::planLine(const QVariant& entry) {
    const Record plan = Record::from(entry);
    return RecordText::field(plan, QStringLiteral("Code")) + QStringLiteral("  ") + notesOf(entry) +
           QStringLiteral("  ") + RecordText::field(plan, QStringLiteral("UseFor"));
}

// Reads the visit once it is available in data(). Lines are appended and old ones are not cleared,
// so a second run would show the entries twice.
void SoapDetailView::creationComplete() {
    const Record visit = Record::from(data());
    m_date->setText(RecordText::dateText(visit.value(QStringLiteral("SOAPDate"))));
    m_doctor->setText(RecordText::shown(visit, QStringLiteral("Doctor")));
    m_status->setText(RecordText::shown(visit, QStringLiteral("Status")));
    m_problems->setText(SoapRendererComponent::codes(visit.value(QStringLiteral("ProblemList"))));
    // A missing or empty list runs the loop zero times and leaves just the heading.
    for (const QVariant& entry : visit.value(QStringLiteral("ObjectiveCheck")).toList())
        addLine(m_objective,
                {RecordText::field(Record::from(entry), QStringLiteral("Code")), notesOf(entry)});
    // Assessments put the use before the code, the reverse of the plan lines, and show no notes.
    for (const QVariant& entry : visit.value(QStringLiteral("AssessmentList")).toList())
        addLine(m_assessment, {RecordText::field(Record::from(entry), QStringLiteral("UseFor")),
                               RecordText::field(Record::from(entry), QStringLiteral("Code"))});
    for (const QVariant& entry : visit.value(QStringLiteral("PlanList")).toList())
        addLine(m_plan, {planLine(entry)});
}
