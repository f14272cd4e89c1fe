#include "view/record/petinfo/SectionText.h"

#include <QLabel>

QLabel* SectionText::line(const QString& name, QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}
