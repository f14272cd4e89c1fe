/*
 * Makes wrapped plain-text labels, singly or stacked in a column, so that markup in a record's
 * text shows as typed; the returned list keeps the order of the names.
 */
#include "view/record/petinfo/SectionText.h"

#include <QLabel>
#include <QVBoxLayout>

QLabel* SectionText::line(const QString& name, QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QList<QLabel*> SectionText::lines(const QStringList& names, QWidget* parent, QVBoxLayout* column) {
    QList<QLabel*> made;
    for (const QString& name : names) {
        made << line(name, parent);
        column->addWidget(made.last());
    }
    return made;
}
