/*
 * Places one content widget by hand, without a layout, and takes its size hints from that widget
 * while it lives.
 */
#include "toolkit/ReadableColumn.h"

#include "toolkit/Density.h"

namespace toolkit {

ReadableColumn::ReadableColumn(QWidget* content, QWidget* parent)
    : QWidget(parent)
    , m_content(content) {
    setObjectName(QStringLiteral("readableColumn"));
    content->setParent(this);
}

int ReadableColumn::readableWidth() {
    return Density::scaled(600);
}

QSize ReadableColumn::sizeHint() const {
    return m_content ? m_content->sizeHint() : QWidget::sizeHint();
}

QSize ReadableColumn::minimumSizeHint() const {
    return m_content ? m_content->minimumSizeHint() : QWidget::minimumSizeHint();
}

void ReadableColumn::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!m_content)
        return;
    const int width = qMin(this->width(), readableWidth());
    // With a limit of 600, a column 1000 wide puts the content at x 200, 600 wide; a column 400
    // wide puts it at x 0, 400 wide.
    m_content->setGeometry((this->width() - width) / 2, 0, width, height());
}

} // namespace toolkit
