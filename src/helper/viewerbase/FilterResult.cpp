/*
 * Unpacks a handed-back value only when its type is exactly FilterResult.
 */
#include "helper/viewerbase/FilterResult.h"

FilterResult FilterResult::from(const QVariant& handedBack) {
    if (handedBack.metaType() == QMetaType::fromType<FilterResult>())
        return handedBack.value<FilterResult>();
    return {};
}
