/*
 * Draws a list row as a label and a red rounded badge with a number. Each setData sets the text,
 * the number and the badge's visibility together, so new data without a count also clears an
 * earlier badge.
 */
#include "view/apptools/MenuCountRenderer.h"

#include "platform/amf/Record.h"
#include "toolkit/Density.h"

#include <QHBoxLayout>
#include <QLabel>

MenuCountRenderer::MenuCountRenderer(QWidget* parent)
    : toolkit::ItemRenderer(parent)
    , m_label(new QLabel(this))
    , m_count(new QLabel(this)) {
    m_label->setObjectName(QStringLiteral("label"));
    m_count->setObjectName(QStringLiteral("count"));
    m_count->setStyleSheet(QStringLiteral(
        "QLabel { background: #c62828; color: white; border-radius: 9px; padding: 1px 7px; }"));
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(12, 6, 12, 6);
    line->addWidget(m_label, 1);
    line->addWidget(m_count);
}

void MenuCountRenderer::setData(const QVariant& data) {
    toolkit::ItemRenderer::setData(data);
    const Record row = Record::from(data);
    m_label->setText(row.value(QStringLiteral("label")).toString());
    // A missing Count reads as 0, and 0 or less hides the badge.
    const int count = row.value(QStringLiteral("Count")).toInt();
    m_count->setText(QString::number(count));
    m_count->setVisible(count > 0);
}

int MenuCountRenderer::measuredHeight(int) const {
    return toolkit::Density::pick(48, 72, 96);
}
