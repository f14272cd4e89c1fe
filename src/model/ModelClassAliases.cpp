/*
 * Gives five settings model classes their AMF alias and makes Record convertible to QVariantMap,
 * which ModelFields::assign() relies on for dictionary fields. ModelLocator's constructor calls it
 * before forming its addresses.
 */
#include "model/ModelClassAliases.h"

#include <QVariantMap>

#include "model/ConfigurationDesktopModel.h"
#include "model/GlobalAppConfig.h"
#include "model/HalvernsConfigurationModel.h"
#include "model/ScheduleConfigurationModel.h"
#include "model/UserConfigurationModel.h"
#include "platform/amf/ClassAliasRegistry.h"
#include "platform/amf/Record.h"

void ModelClassAliases::registerAll() {
    // The lambda runs only when this static is first initialised, and C++ makes other threads wait
    // for that, so a ModelLocator rebuilt after resetInstance() registers nothing twice.
    static const bool registered = [] {
        ClassAliasRegistry::registerClass<UserConfigurationModel>(
            QStringLiteral("model.UserConfigurationModel"));
        ClassAliasRegistry::registerClass<ScheduleConfigurationModel>(
            QStringLiteral("model.ScheduleConfigurationModel"));
        ClassAliasRegistry::registerClass<HalvernsConfigurationModel>(
            QStringLiteral("model.HalvernsConfigurationModel"));
        ClassAliasRegistry::registerClass<ConfigurationDesktopModel>(
            QStringLiteral("model.ConfigurationDesktopModel"));
        ClassAliasRegistry::registerClass<GlobalAppConfig>(QStringLiteral("model.GlobalAppConfig"));
        // Dictionaries travel as anonymous objects and come back as records; the models'
        // dictionary fields take them back as dictionaries.
        if (!QMetaType::hasRegisteredConverterFunction<Record, QVariantMap>())
            QMetaType::registerConverter<Record, QVariantMap>(&Record::toMap);
        return true;
    }();
    // Only the side effects of the initialiser count; this keeps the compiler from warning about
    // an unused variable.
    Q_UNUSED(registered);
}
