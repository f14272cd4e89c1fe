#include "toolkit/TouchDropDowns.h"

#include <QComboBox>
#include <QStyledItemDelegate>

namespace toolkit {

void TouchDropDowns::polish(QObject* watched) {
    auto* combo = qobject_cast<QComboBox*>(watched);
    if (!combo || combo->property("touchDropDown").isValid())
        return;
    combo->setProperty("touchDropDown", true);
    // Only Qt's own delegates give way; one a screen set itself stays.
    const QLatin1String own(combo->itemDelegate()->metaObject()->className());
    if (own == QLatin1String("QComboMenuDelegate") || own == QLatin1String("QComboBoxDelegate"))
        combo->setItemDelegate(new QStyledItemDelegate(combo));
}

} // namespace toolkit
