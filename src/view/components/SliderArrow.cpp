/*
 * Builds a marker from two widgets with different parents: the triangle belongs to the marker, but
 * the text label belongs to the strip, so moving or hiding the marker leaves the text where it is.
 */
#include "view/components/SliderArrow.h"

#include <QLabel>
#include <QVBoxLayout>

SliderArrow::SliderArrow(const QString& name, QWidget* strip)
    : QWidget(strip)
    , m_arrow(new QLabel(this))
    , m_myLabel(new QLabel(strip)) {
    setObjectName(name);
    m_arrow->setObjectName(QStringLiteral("arrow"));
    m_arrow->setScaledContents(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_arrow);
    m_myLabel->setObjectName(QStringLiteral("myLabel"));
    m_myLabel->setTextFormat(Qt::PlainText);
    m_myLabel->setWordWrap(true);
}

void SliderArrow::populateText(const QString& text) {
    m_myLabel->setText(text);
}
