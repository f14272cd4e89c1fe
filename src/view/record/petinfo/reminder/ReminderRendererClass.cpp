/*
 * Puts the reminder component into a generic row host, which supplies the remaining row behaviour.
 */
#include "view/record/petinfo/reminder/ReminderRendererClass.h"

#include "view/record/petinfo/reminder/ReminderRendererComponent.h"

ReminderRendererClass::ReminderRendererClass(QWidget* parent)
    : GenericItemRenderer(parent) {
    setComponent(new ReminderRendererComponent);
}
