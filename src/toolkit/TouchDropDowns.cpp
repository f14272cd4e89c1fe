#include "toolkit/TouchDropDowns.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QStyledItemDelegate>

namespace toolkit {

void TouchDropDowns::install(QCoreApplication* application) {
    if (!application ||
        application->findChild<TouchDropDowns*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    application->installEventFilter(new TouchDropDowns(application));
}

bool TouchDropDowns::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Polish)
        return false;
    auto* combo = qobject_cast<QComboBox*>(watched);
    if (!combo || combo->property("touchDropDown").isValid())
        return false;
    combo->setProperty("touchDropDown", true);
    // Only Qt's own delegates give way; one a screen set itself stays.
    const QLatin1String own(combo->itemDelegate()->metaObject()->className());
    if (own == QLatin1String("QComboMenuDelegate") || own == QLatin1String("QComboBoxDelegate"))
        combo->setItemDelegate(new QStyledItemDelegate(combo));
    return false;
}

} // namespace toolkit
