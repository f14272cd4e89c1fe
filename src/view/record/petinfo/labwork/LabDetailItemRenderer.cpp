/*
 * Draws one lab parameter in a framed group that the style sheet can colour by its `stat`
 * property. setData() takes its texts from the static helpers, hides the comment and the note when
 * they are empty, and restyles the widgets when the flag changes. Both the colour and the H or L
 * suffix depend on flagOf(), so they agree with each other.
 */
#include "view/record/petinfo/labwork/LabDetailItemRenderer.h"

#include "helper/DisplayText.h"
#include "platform/amf/Record.h"
#include "toolkit/Density.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// Turns a null field into an empty string, so callers can join the text or test it for emptiness
// directly.
QString text(const Record& row, const char* field) {
    const QVariant value = row.value(QString::fromLatin1(field));
    return value.isNull() ? QString() : value.toString();
}
} // namespace

LabDetailItemRenderer::LabDetailItemRenderer(QWidget* parent)
    : toolkit::ItemRenderer(parent)
    , m_group(new QFrame(this))
    , m_name(new QLabel(m_group))
    , m_value(new QLabel(m_group))
    , m_range(new QLabel(m_group))
    , m_comment(new QLabel(m_group))
    , m_note(new QLabel(m_group)) {
    m_group->setObjectName(QStringLiteral("LabworkDetailItemRenderer"));
    m_name->setObjectName(QStringLiteral("lblName"));
    m_value->setObjectName(QStringLiteral("lblValue"));
    m_range->setObjectName(QStringLiteral("lblRange"));
    m_comment->setObjectName(QStringLiteral("lblComment"));
    m_note->setObjectName(QStringLiteral("lblNote"));
    // Plain text keeps a character such as "<" in a result from being read as markup. Word wrap
    // makes the row's height depend on its width, which measuredHeight() takes into account.
    for (QLabel* label : {m_name, m_value, m_range, m_comment, m_note}) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
    }
    m_name->setProperty("styleName", QStringLiteral("name"));
    auto* grid = new QGridLayout(m_group);
    const int inset = toolkit::Density::scaled(10);
    grid->setContentsMargins(inset, inset, inset, inset);
    grid->addWidget(m_name, 0, 0);
    grid->addWidget(m_value, 0, 1, Qt::AlignRight);
    grid->addWidget(m_range, 1, 0, 1, 2);
    grid->addWidget(m_comment, 2, 0, 1, 2);
    grid->addWidget(m_note, 3, 0, 1, 2);
    auto* column = new QVBoxLayout(this);
    // The single pixel at the bottom separates this frame from the next row.
    column->setContentsMargins(0, 0, 0, 1);
    column->addWidget(m_group);
}

// The match is exact and case-sensitive, so "high" is returned as it is but "High" gives an empty
// flag.
QString LabDetailItemRenderer::flagOf(const QVariant& result) {
    const QString stat = Record::from(result).value(QStringLiteral("stat")).toString();
    if (stat == QLatin1String("low") || stat == QLatin1String("normal") ||
        stat == QLatin1String("high"))
        return stat;
    return {};
}

// Limits 5.5 and 8.5 with the unit g/dL give "5.5 - 8.5 g/dL". A missing limit leaves its side
// blank while the dash stays.
QString LabDetailItemRenderer::rangeText(const QVariant& result) {
    const Record row = Record::from(result);
    return text(row, "MinimumValue") + QStringLiteral(" - ") + text(row, "MaximumValue") +
           QLatin1Char(' ') + text(row, "Unit");
}

QString LabDetailItemRenderer::valueText(const QVariant& result) {
    // Out of range says so in words too, not by its colour alone.
    const QString flag = flagOf(result);
    // The suffix follows the flag alone and the number is not compared with the range: 9.1 flagged
    // "high" reads "9.1 H".
    const QString value = text(Record::from(result), "ExactValue");
    if (flag == QLatin1String("high"))
        return value + QStringLiteral(" H");
    if (flag == QLatin1String("low"))
        return value + QStringLiteral(" L");
    return value;
}

void LabDetailItemRenderer::setData(const QVariant& data) {
    ItemRenderer::setData(data);
    const Record row = Record::from(data);
    m_name->setText(DisplayText::of(text(row, "Name"), DisplayText::Breaks::Blanks));
    m_value->setText(valueText(data));
    m_range->setText(rangeText(data));
    const QString comment = text(row, "Comment");
    m_comment->setText(DisplayText::of(comment));
    m_comment->setVisible(!comment.isEmpty());
    const QString note = text(row, "ReviewedNote");
    m_note->setText(tr("Note: ") + DisplayText::of(note));
    m_note->setVisible(!note.isEmpty());
    const QString flag = flagOf(data);
    // An unset property also reads as an empty string, so the isValid() test lets the first call
    // through even when the flag is empty. After that, an unchanged flag skips the costly
    // restyling.
    if (m_group->property("stat").toString() != flag || !m_group->property("stat").isValid()) {
        m_group->setProperty("stat", flag);
        for (QWidget* part : std::initializer_list<QWidget*>{m_group, m_name, m_value, m_range,
                                                             m_comment, m_note}) {
            // Qt does not re-evaluate style sheet selectors when a dynamic property changes, so
            // each widget is polished again by hand. The labels are included because a rule can
            // reach them through the group's property.
            part->style()->unpolish(part);
            part->style()->polish(part);
        }
    }
}

// heightForWidth() returns -1 when no item's height depends on the width; taking the larger value
// falls back to the size hint.
int LabDetailItemRenderer::measuredHeight(int width) const {
    return qMax(layout()->heightForWidth(width), layout()->sizeHint().height());
}
