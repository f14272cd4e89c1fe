/*
 * Keeps one dictionary of name-to-tick flags as a property on the configuration's settings model.
 * Nothing is cached between calls: reading fetches the map again, and storing merges the given
 * entries into it, writes it back and saves the whole configuration.
 */
#include "helper/viewerbase/SavedChoices.h"

#include "helper/viewerbase/FilterEntries.h"
#include "model/ConfigurationModel.h"
#include "model/HalvernsConfigurationModel.h"
#include "model/ModelLocator.h"
#include "strandkit/utils/SimpleConfigration.h"

namespace {
// The configuration's web-site settings, made when the configuration holds none.
HalvernsConfigurationModel* halverns() {
    ConfigurationModel* configuration = ModelLocator::getInstance()->CONFIGURATION();
    // Without a configuration there is nowhere to keep choices: reading then gives an empty map,
    // so names count as selected, and storing does nothing.
    if (!configuration)
        return nullptr;
    if (!configuration->halverns())
        configuration->sethalverns(new HalvernsConfigurationModel(configuration));
    return configuration->halverns();
}
} // namespace

SavedChoices::SavedChoices(QString dictionary)
    : m_dictionary(std::move(dictionary)) {}

QVariantMap SavedChoices::read() const {
    HalvernsConfigurationModel* model = halverns();
    return model ? model->property(m_dictionary.toLatin1().constData()).toMap() : QVariantMap();
}

bool SavedChoices::isSelected(const QString& name) const {
    // With a dictionary of {A: false}, A is not selected while an unknown B is.
    const QVariantMap flags = read();
    return !flags.contains(name) || flags.value(name).toBool();
}

QVariantList SavedChoices::applyTo(const QVariantList& entries) const {
    // One read serves the whole list, so the entries are all judged against the same map.
    const QVariantMap flags = read();
    QVariantList applied;
    for (const QVariant& entry : entries) {
        const QString name = FilterEntries::name(entry);
        applied << FilterEntries::withSelected(entry,
                                               !flags.contains(name) || flags.value(name).toBool());
    }
    return applied;
}

void SavedChoices::store(const QVariantList& entries) const {
    HalvernsConfigurationModel* model = halverns();
    if (!model)
        return;
    QVariantMap flags = read();
    for (const QVariant& entry : entries)
        flags.insert(FilterEntries::name(entry), FilterEntries::isSelected(entry));
    // The edited map is a copy, so it must go back into the property before the save.
    model->setProperty(m_dictionary.toLatin1().constData(), flags);
    strandkit::SimpleConfigration::saveConfiguration(ModelLocator::getInstance()->CONFIGURATION());
}
