/*
 * Hands out the default category lists by forwarding to CategoryDescriptorTable, and copies
 * descriptors through the strandkit helper.
 */
#include "view/halverns/dailyoverview/ReceptionistCategoryDescirptorFactory.h"

#include "model/CategoryDescriptorTable.h"
#include "strandkit/utils/Utility.h"

QVariantList ReceptionistCategoryDescirptorFactory::createDefault() {
    return CategoryDescriptorTable::all();
}

QVariantList ReceptionistCategoryDescirptorFactory::defaultTask() {
    return CategoryDescriptorTable::taskTools();
}

QVariantList ReceptionistCategoryDescirptorFactory::defaultConfirmationTools() {
    return CategoryDescriptorTable::confirmationTools();
}

QVariantList ReceptionistCategoryDescirptorFactory::defaultFollowUp() {
    return CategoryDescriptorTable::followUpTools();
}

QVariant ReceptionistCategoryDescirptorFactory::clone(const QVariant& descriptors) {
    // An invalid or null value returns here as an invalid QVariant and never reaches the helper.
    if (!descriptors.isValid() || descriptors.isNull())
        return {};
    return strandkit::Utility::clone(descriptors);
}

QVariantList ReceptionistCategoryDescirptorFactory::clone(const QVariantList& descriptors) {
    // The helper answers with a QVariant; toList() turns it back into a list.
    return strandkit::Utility::clone(descriptors).toList();
}
