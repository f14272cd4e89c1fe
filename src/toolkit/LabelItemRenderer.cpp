/*
 * Shows a row's text in one wrapping label, taking it from a record's field or from the value
 * itself.
 */
#include "toolkit/LabelItemRenderer.h"

#include "platform/amf/Record.h"
#include "toolkit/ListView.h"

#include <QLabel>
#include <QVBoxLayout>

namespace toolkit {

LabelItemRenderer::LabelItemRenderer(QWidget* parent)
    : ItemRenderer(parent)
    , m_label(new QLabel(this)) {
    m_label->setObjectName(QStringLiteral("labelDisplay"));
    // QLabel's default format would render markup found in the text.
    m_label->setTextFormat(Qt::PlainText); // rows show server text
    m_label->setWordWrap(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    column->addWidget(m_label);
}

void LabelItemRenderer::setData(const QVariant& data) {
    ItemRenderer::setData(data);
    if (!m_label)
        return;
    // owner() is null for a row outside a list; the field is then "label".
    const ListView* list = owner();
    m_label->setText(labelText(data, list ? list->labelField() : QStringLiteral("label")));
}

void LabelItemRenderer::removeLabel() {
    // Null is what setData() checks for; deleting the label also takes it out of the layout.
    delete m_label;
    m_label = nullptr;
}

QString LabelItemRenderer::labelText(const QVariant& data, const QString& field) {
    if (Record::isRecord(data) || data.metaType().id() == QMetaType::QVariantMap)
        return Record::from(data).value(field).toString();
    return data.toString();
}

} // namespace toolkit
