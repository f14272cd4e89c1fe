#pragma once

#include <QString>
#include <QVariant>

class QPushButton;
class QWidget;

// What the dashboard's review rows share: their flat text links and the tick of a row.
class ReviewRowParts {
public:
    ReviewRowParts() = delete;

    // A flat text link of a row, named for tests and the skin.
    static QPushButton* rowLink(const QString& name, QWidget* parent);
    // Writes a row's tick: a group (`tickItems`) ticks its `detail` and every item of
    // `itemsField` too; the record's own `selected` is always written, so that a list counts
    // every ticked group the same way. Then bubbles "selectionChange" from `row`.
    static void tick(QWidget* row, const QVariant& record, const QString& itemsField,
                     bool tickItems, bool ticked);
};
