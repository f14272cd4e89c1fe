/*
 * Draws one alert as a wrapping text with its time beside it, taking each from the first of two
 * record fields that holds something.
 */
#include "view/dashboard/alert/AlertHistoryRenderComponent.h"

#include "platform/amf/Record.h"
#include "view/dashboard/WidgetRowParts.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {
// The first of `fields` that the record holds a value in.
QVariant firstOf(const Record& record, std::initializer_list<const char*> fields) {
    for (const char* field : fields) {
        const QVariant value = record.value(QString::fromLatin1(field));
        // An empty text counts as no value, so a record with Text "" and Message "Vaccine due"
        // shows "Vaccine due".
        if (value.isValid() && !value.isNull() && !value.toString().isEmpty())
            return value;
    }
    return {};
}
} // namespace

AlertHistoryRenderComponent::AlertHistoryRenderComponent(QWidget* parent)
    : QWidget(parent)
    , m_text(WidgetRowParts::rowText(QStringLiteral("lblAlert"), this))
    , m_date(WidgetRowParts::rowText(QStringLiteral("lblDate"), this)) {
    m_text->setWordWrap(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_text, 1);
    row->addWidget(m_date);
}

void AlertHistoryRenderComponent::setData(const QVariant& data) {
    m_data = data;
    const Record record = Record::from(data);
    m_text->setText(firstOf(record, {"Text", "Message"}).toString());
    const QVariant when = firstOf(record, {"DateAdded", "CreatedOn"});
    // The date label is written even without a date, so a row given a new record does not keep the
    // previous one's time.
    m_date->setText(when.isValid() ? WidgetRowParts::dateText(when) : QString());
}
