/*
 * Draws one survey as a tick box beside four text lines and writes ticks back into the survey
 * record. setData() fills the widgets from the record. A tap on the box goes the other way: it
 * flips the box, then ticked() stores the new state in the record and bubbles an event to the
 * widgets above. The record holds the tick, so the state survives when the widget is given another
 * survey.
 */
#include "view/halverns/report/survey/SurveySetupItemRenderer.h"

#include "helper/DisplayText.h"
#include "helper/ShownDate.h"
#include "helper/component/ConsumedTap.h"
#include "platform/amf/Record.h"
#include "toolkit/Density.h"
#include "toolkit/Events.h"
#include "view/record/petinfo/SectionText.h"

#include <QCheckBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

SurveySetupItemRenderer::SurveySetupItemRenderer(QWidget* parent)
    : QWidget(parent)
    , m_check(new QCheckBox(this)) {
    m_check->setObjectName(QStringLiteral("chkSelected"));
    m_check->setMinimumSize(toolkit::Density::touchTarget(), toolkit::Density::touchTarget());
    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(2);
    // The order fixes the indexes setData() uses: 0 title, 1 description, 2 created, 3 published.
    // Inserting a name shifts them.
    const QStringList names{QStringLiteral("lblTitle"), QStringLiteral("lblDescription"),
                            QStringLiteral("lblCreated"), QStringLiteral("lblPublished")};
    m_lines = SectionText::lines(names, this, texts);
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(m_check, 0, Qt::AlignVCenter);
    line->addLayout(texts, 1);
    // The box takes its own tap: the row under it does nothing with it.
    ConsumedTap::install(m_check, [this] {
        m_check->setChecked(!m_check->isChecked());
        ticked(m_check->isChecked());
    });
}

void SurveySetupItemRenderer::setData(const QVariant& data) {
    m_data = data;
    const Record survey = Record::from(data);
    // Setting the box here does not pass through ticked(), so showing a row neither changes its
    // record nor bubbles an event.
    m_check->setChecked(survey.value(QStringLiteral("IsSelected")).toBool());
    m_lines[0]->setText(
        DisplayText::of(survey.value(QStringLiteral("Title")), DisplayText::Breaks::Blanks));
    const QString description = survey.value(QStringLiteral("Description")).toString();
    m_lines[1]->setText(DisplayText::of(description));
    // A description of nothing but blanks hides its line, so the row has no gap there.
    m_lines[1]->setVisible(!description.trimmed().isEmpty());
    m_lines[2]->setText(tr("Created: ") + df(survey.value(QStringLiteral("CreatedOn")).toString()));
    // `PublishedOn` is read only for a published survey. The default mark is added to either text,
    // for example "Not published | Default survey".
    QString published =
        survey.value(QStringLiteral("IsPublished")).toBool()
            ? tr("Published: ") + df(survey.value(QStringLiteral("PublishedOn")).toString())
            : tr("Not published");
    if (survey.value(QStringLiteral("IsDefault")).toBool())
        published += tr(" | Default survey");
    m_lines[3]->setText(published);
}

// The tick is written before the event bubbles, so a listener that reads the record finds the new
// value. A row without a record ignores the tap.
void SurveySetupItemRenderer::ticked(bool ticked) {
    if (!Record::isRecord(m_data))
        return;
    Record(Record::from(m_data)).set(QStringLiteral("IsSelected"), ticked);
    toolkit::Events::bubble(this, QStringLiteral("selectionChange"));
}

QString SurveySetupItemRenderer::df(const QString& serverDate) {
    return ShownDate::dayOf(serverDate);
}
