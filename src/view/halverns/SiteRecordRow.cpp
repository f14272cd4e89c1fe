/*
 * Builds a row's widgets once from its style and refills them whenever setData brings another
 * record. The click handlers look at m_data when they fire, so they act on the record shown at
 * that moment. Fixed lines keep their widgets and are matched to the style by position, while the
 * listed lines are deleted and rebuilt for each record. A tick is written into the record itself,
 * which is how code holding the same record learns of it.
 */
#include "view/halverns/SiteRecordRow.h"

#include "helper/DisplayText.h"
#include "helper/viewerbase/RecordLinks.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "toolkit/Events.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

// The widget's object name is derived from the field: "ClientName" gives "lblClientName".
SiteRowStyle::Line SiteRowStyle::field(const QString& name, LineKind kind) {
    return {QStringLiteral("lbl") + name,
            [name](const Record& row) { return row.value(name).toString(); }, kind};
}

// With caption "Email" and value "x" the line reads "Email: x". An empty value gives an empty text
// rather than a bare "Email: ", so setData hides the line.
SiteRowStyle::Line SiteRowStyle::captioned(const QString& caption, const QString& name) {
    return {QStringLiteral("lbl") + name,
            [caption, name](const Record& row) {
                const QString value = row.value(name).toString();
                return value.isEmpty() ? QString() : caption + QStringLiteral(": ") + value;
            },
            LineKind::Text};
}

SiteRecordRow::SiteRecordRow(SiteRowStyle style, QWidget* parent)
    : QWidget(parent)
    , m_style(std::move(style))
    , m_listed(new QVBoxLayout) {
    setObjectName(QStringLiteral("siteRecordRow"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    if (!m_style.tickField.isEmpty()) {
        m_tick = new QCheckBox(this);
        m_tick->setObjectName(QStringLiteral("chkSelected"));
        row->addWidget(m_tick, 0, Qt::AlignTop);
        // Listens to clicked, not toggled: setChecked in setData does not emit clicked, so
        // refilling the row neither writes to the record nor bubbles a selection change.
        connect(m_tick, &QCheckBox::clicked, this, [this](bool ticked) {
            if (!Record::isRecord(m_data))
                return;
            // Written before the event goes out, so that a listener counting the ticked records
            // already finds the new value.
            Record::from(m_data).set(m_style.tickField, ticked);
            toolkit::Events::bubble(this, QStringLiteral("selectionChange"));
        });
    }
    auto* details = new QVBoxLayout;
    details->setSpacing(2);
    // Adds exactly one widget to m_lines per style line, in the same order, whichever branch is
    // taken; setData indexes both lists with one counter.
    for (const SiteRowStyle::Line& line : m_style.lines) {
        if (line.kind == SiteRowStyle::LineKind::Text) {
            auto* label = new QLabel(this);
            label->setObjectName(line.objectName);
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(true);
            details->addWidget(label);
            m_lines << label;
            continue;
        }
        auto* link = new QPushButton(this);
        link->setObjectName(line.objectName);
        link->setProperty("styleName", QStringLiteral("link"));
        link->setFlat(true);
        details->addWidget(link, 0, Qt::AlignLeft);
        m_lines << link;
        // Dials the text the button shows at the click, that is, the value after setData has
        // passed it through DisplayText.
        if (line.kind == SiteRowStyle::LineKind::Phone) {
            connect(link, &QPushButton::clicked, this,
                    [link] { RecordLinks::callPhone(link->text()); });
        } else {
            // The hospital key is read at the click rather than when the row is built, so the link
            // carries the key current at that time.
            connect(link, &QPushButton::clicked, this, [this] {
                if (!Record::isRecord(m_data))
                    return;
                RecordLinks::raise(
                    this, RecordLinks::OWNER_CLICK,
                    RecordLinks::ownerLink(ModelLocator::getInstance()->HOSPITAL_KEY(),
                                           Record::from(m_data).value(QStringLiteral("Id"))));
            });
        }
    }
    // Nested below the fixed lines, so the listed lines come last however many a record brings.
    m_listed->setSpacing(2);
    details->addLayout(m_listed);
    row->addLayout(details, 1);
    if (!m_style.arrowEvent.isEmpty()) {
        auto* arrow = new QPushButton(QStringLiteral(">"), this);
        arrow->setObjectName(QStringLiteral("btnDetail"));
        arrow->setProperty("rowArrow", true);
        arrow->setToolTip(tr("Detail"));
        row->addWidget(arrow, 0, Qt::AlignVCenter);
        connect(arrow, &QPushButton::clicked, this, [this] {
            if (Record::isRecord(m_data))
                toolkit::Events::bubble(this, m_style.arrowEvent, m_data);
        });
    }
}

// May be called any number of times with different records; what the previous one left behind is
// overwritten or removed here. The tick is read back from the record, so it survives the row being
// refilled.
void SiteRecordRow::setData(const QVariant& data) {
    m_data = data;
    const Record row = Record::from(data);
    if (m_tick)
        m_tick->setChecked(row.value(m_style.tickField).toBool());
    for (int i = 0; i < m_style.lines.size(); ++i) {
        const QString text =
            DisplayText::of(m_style.lines.at(i).text(row), DisplayText::Breaks::Blanks);
        // An empty line takes no room.
        if (auto* label = qobject_cast<QLabel*>(m_lines.at(i)))
            label->setText(text);
        else if (auto* link = qobject_cast<QPushButton*>(m_lines.at(i)))
            link->setText(text);
        m_lines.at(i)->setVisible(!text.isEmpty());
    }
    // Deleting a label also takes it out of m_listed. The list must be cleared right after, or the
    // next call would delete the same pointers again.
    qDeleteAll(m_listedLabels);
    m_listedLabels.clear();
    if (m_style.listedLines) {
        for (const SiteRowStyle::ListedLine& line : m_style.listedLines(row)) {
            auto* label = new QLabel(DisplayText::of(line.text), this);
            label->setObjectName(QStringLiteral("lblListed"));
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(true);
            // Set before the label is first shown, so a style rule that tests the property applies
            // from the start.
            label->setProperty("flagged", line.flagged);
            m_listed->addWidget(label);
            m_listedLabels << label;
        }
    }
    emit dataChange();
}

// The row takes its style by value, so each row owns a copy and one style can serve many hosts.
SiteRecordRowHost::SiteRecordRowHost(const SiteRowStyle& style, QWidget* parent)
    : GenericItemRenderer(parent) {
    setComponent(new SiteRecordRow(style));
}
