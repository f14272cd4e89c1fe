/*
 * Stamps content with the hospital key in use when it is stored on a screen, and returns it only
 * while that key still matches.
 */
#include "helper/viewerbase/KeptContent.h"

#include "model/ModelLocator.h"
#include "toolkit/View.h"

#include <QVariantMap>

namespace {
const QString Hospital = QStringLiteral("hospital");
const QString Content = QStringLiteral("content");
} // namespace

void KeptContent::keep(toolkit::View* screen, const QString& key, const QVariant& content) {
    // A null screen keeps nothing, which lets PagedListController call this for a pop-up's list
    // that has no screen.
    if (screen)
        screen->keepContent(key,
                            QVariantMap{{Hospital, ModelLocator::getInstance()->HOSPITAL_KEY()},
                                        {Content, content}});
}

QVariant KeptContent::of(const toolkit::View* screen, const QString& key) {
    if (!screen)
        return {};
    const QVariantMap kept = screen->keptContent(key).toMap();
    if (kept.isEmpty() ||
        kept.value(Hospital).toDouble() != ModelLocator::getInstance()->HOSPITAL_KEY())
        return {};
    return kept.value(Content);
}
