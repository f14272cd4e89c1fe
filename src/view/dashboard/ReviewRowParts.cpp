#include "view/dashboard/ReviewRowParts.h"

#include "platform/amf/Record.h"
#include "toolkit/Events.h"

#include <QPushButton>

QPushButton* ReviewRowParts::rowLink(const QString& name, QWidget* parent) {
    auto* link = new QPushButton(parent);
    link->setObjectName(name);
    link->setProperty("styleName", QStringLiteral("rowLink"));
    link->setFlat(true);
    return link;
}

void ReviewRowParts::tick(QWidget* row, const QVariant& value, const QString& itemsField,
                          bool tickItems, bool ticked) {
    const QString selected = QStringLiteral("selected");
    Record record = Record::from(value);
    if (tickItems) {
        Record(Record::from(record.value(QStringLiteral("detail")))).set(selected, ticked);
        for (const QVariant& item : record.value(itemsField).toList())
            Record(Record::from(item)).set(selected, ticked);
    }
    record.set(selected, ticked);
    toolkit::Events::bubble(row, QStringLiteral("selectionChange"));
}
