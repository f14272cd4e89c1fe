/*
 * A one-line text box that places its label by hand instead of through a layout. measure() derives
 * the preferred size from the label's font and the character count, while layoutText() fits the
 * label into the size the box really has. layoutText() therefore runs after a change of text, size
 * or font.
 */
#include "helper/component/MultiSelectInputSkin.h"

#include "toolkit/Density.h"

#include <QEvent>
#include <QLabel>

#include <cmath>

MultiSelectInputSkin::MultiSelectInputSkin(QWidget* parent)
    : QWidget(parent)
    , m_textDisplay(new QLabel(this))
    , m_verticalPadding(toolkit::Density::pick(7, 11, 14))
    , m_rightReserve(toolkit::Density::pick(24, 42, 56)) {
    m_textDisplay->setObjectName(QStringLiteral("textDisplay"));
    m_textDisplay->setTextFormat(Qt::PlainText);
    // Lets a tap on the text reach the box instead of ending at the label.
    m_textDisplay->setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_StyledBackground); // the skin draws the box, as it draws a drop-down's
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void MultiSelectInputSkin::setMaxChars(int count) {
    m_maxChars = count;
    updateGeometry();
}

QString MultiSelectInputSkin::text() const {
    return m_textDisplay->text();
}

void MultiSelectInputSkin::setText(const QString& text) {
    m_textDisplay->setText(text);
    layoutText();
}

QSize MultiSelectInputSkin::measure() const {
    const QFontMetrics metrics(m_textDisplay->font());
    // With a "W" 12 wide and a count of 10 this gives 120 + 16 + 4 = 140. A count of 0 or less
    // means the default width.
    const int width = m_maxChars > 0 ? metrics.horizontalAdvance(QLatin1Char('W')) * m_maxChars +
                                           2 * HORIZONTAL_PADDING + TEXT_WIDTH_PADDING
                                     : DEFAULT_WIDTH;
    const int height = metrics.height() + 2 * m_verticalPadding + TEXT_HEIGHT_PADDING;
    return {width, height};
}

QSize MultiSelectInputSkin::minimumSizeHint() const {
    // Room for the side padding and the arrow alone; at this width the text shrinks to nothing.
    return {2 * HORIZONTAL_PADDING + m_rightReserve, measure().height()};
}

void MultiSelectInputSkin::resizeEvent(QResizeEvent*) {
    layoutText();
}

void MultiSelectInputSkin::changeEvent(QEvent* event) {
    // Style and font changes go to the text first, then the box lays itself out again.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // measure() and layoutText() read the label's font, so it must be updated before either
        // runs.
        m_textDisplay->setFont(font());
        layoutText();
        updateGeometry();
    }
    QWidget::changeEvent(event);
}

void MultiSelectInputSkin::layoutText() {
    const int w = width();
    const int h = height();
    const int textHeight = QFontMetrics(m_textDisplay->font()).height() + TEXT_HEIGHT_PADDING;
    // A box 300 wide with a reserve of 42 leaves 300 - 16 - 42 = 242 for the text; a very narrow
    // box gives 0, not a negative width.
    const int textWidth = qMax(0, w - 2 * HORIZONTAL_PADDING - m_rightReserve);
    m_textDisplay->setGeometry(HORIZONTAL_PADDING, int(std::lround((h - textHeight) / 2.0)),
                               textWidth, textHeight);
}
