/*
 * Holds the configuration values behind the properties and maps numeric menu ids to view names,
 * view factories and icon names. The menu tables are lists of menuEntry records, and the id in a
 * record is the key for viewNameById, getViewById and getIconById. Each setter hands the new value
 * to a ModelValues helper and emits its change signal only when the helper returns true. Settings
 * per user sit in one map keyed by user name.
 */
#include "model/ConfigurationModel.h"

#include "model/ModelValues.h"
#include "model/UserConfigurationModel.h"
#include "platform/amf/Record.h"

// Both nested models get this object as QObject parent, so they are destroyed with it and the
// getters have an object to return from the start.
ConfigurationModel::ConfigurationModel(QObject* parent)
    : QObject(parent)
    , m_confMenu(defaultConfMenu())
    , m_orderMenuNoHospital(defaultOrderMenuNoHospital())
    , m_schedule(new ScheduleConfigurationModel(this))
    , m_halverns(new HalvernsConfigurationModel(this)) {}

// The Record travels inside a QVariant, so a reader has to take it out as a Record before asking
// for its fields.
QVariant ConfigurationModel::menuEntry(const QString& label, int id, bool value) {
    Record entry;
    entry.set(QStringLiteral("label"), label);
    entry.set(QStringLiteral("id"), id);
    entry.set(QStringLiteral("value"), value);
    return QVariant::fromValue(entry);
}

// List position and id are independent: Search is second but has id 7. Ids 4 and 9 have a view
// name and an icon but no entry here. The value field stays at its default of true throughout.
QVariantList ConfigurationModel::defaultConfMenu() {
    return {menuEntry(QStringLiteral("Dashboard"), 0),
            menuEntry(QStringLiteral("Search"), 7),
            menuEntry(QStringLiteral("Schedule"), 1),
            menuEntry(QStringLiteral("Halverns"), 2),
            menuEntry(QStringLiteral("VeDuzov"), 3),
            menuEntry(QStringLiteral("Tasks"), 5),
            menuEntry(QStringLiteral("Notes"), 6),
            menuEntry(QStringLiteral("Calculators"), 10),
            menuEntry(QStringLiteral("Appt Tools"), 11),
            menuEntry(QStringLiteral("Online Activity"), 12),
            menuEntry(QStringLiteral("Setting"), MenuSettingId)};
}

QVariantList ConfigurationModel::defaultOrderMenuNoHospital() {
    return {menuEntry(QStringLiteral("Schedule"), 1), menuEntry(QStringLiteral("VeDuzov"), 3),
            menuEntry(QStringLiteral("Dashboard"), 0)};
}

// Shares its ids with getIconById, so a new menu id needs a case in both switches. An unknown id
// such as 13 gives a null string, which getViewById detects with isEmpty.
QString ConfigurationModel::viewNameById(int id) {
    switch (id) {
    case 0:
        return QStringLiteral("DashboardView");
    case 1:
        return QStringLiteral("ScheduleView");
    case 2:
        return QStringLiteral("HalvernsView");
    case 3:
        return QStringLiteral("VeDuzovView");
    case 4:
        return QStringLiteral("Chat");
    case 5:
        return QStringLiteral("Task");
    case 6:
        return QStringLiteral("Notes");
    case 7:
        return QStringLiteral("SearchFormView");
    case MenuSettingId:
        return QStringLiteral("MenuSettingView");
    case 9:
        return QStringLiteral("DefaultNoHospital");
    case 10:
        return QStringLiteral("CalculatorView");
    case 11:
        return QStringLiteral("AppToolsView");
    case 12:
        return QStringLiteral("OnlineActivityView");
    default:
        return {};
    }
}

// An unknown id never reaches the registry; it yields a default-constructed Factory, which callers
// must test before use.
toolkit::ViewRegistry::Factory ConfigurationModel::getViewById(int id) {
    const QString name = viewNameById(id);
    return name.isEmpty() ? toolkit::ViewRegistry::Factory() : toolkit::ViewRegistry::factory(name);
}

QString ConfigurationModel::getIconById(int id) {
    switch (id) {
    case 0:
        return QStringLiteral("iconDashboard");
    case 1:
        return QStringLiteral("iconSchedule");
    case 2:
        return QStringLiteral("iconHalverns");
    case 3:
        return QStringLiteral("iconVeDuzov");
    case 4:
        return QStringLiteral("iconChat");
    case 5:
        return QStringLiteral("iconTask");
    case 6:
        return QStringLiteral("iconNote");
    case 7:
        return QStringLiteral("iconSearch");
    case MenuSettingId:
        return QStringLiteral("iconSetting");
    case 9:
        return QStringLiteral("iconLink");
    case 10:
        return QStringLiteral("iconChoc");
    case 11:
        return QStringLiteral("iconappTools");
    case 12:
        return QStringLiteral("iconOnlineAct");
    default:
        return {};
    }
}

// A missing user gives an invalid QVariant, which converts to a null QObject pointer, and
// qobject_cast passes null through. An entry holding another QObject type also ends as nullptr.
UserConfigurationModel* ConfigurationModel::userConfiguration(const QString& username) const {
    return qobject_cast<UserConfigurationModel*>(
        m_USER_CONFIGURATION.value(username).value<QObject*>());
}

void ConfigurationModel::setUserConfiguration(const QString& username,
                                              UserConfigurationModel* settings) {
    // Works on a copy so the member still holds the old map when the setter runs; editing the
    // member directly would bypass adoption and the signal.
    QVariantMap users = m_USER_CONFIGURATION;
    users.insert(username, QVariant::fromValue(settings));
    setUSER_CONFIGURATION(users);
}

void ConfigurationModel::setconfigVersion(int value) {
    if (ModelValues::assign(m_configVersion, value))
        emit configVersionChanged();
}

void ConfigurationModel::setlastUsername(const QString& value) {
    if (ModelValues::assign(m_lastUsername, value))
        emit lastUsernameChanged();
}

void ConfigurationModel::setlastPasswordEncrypted(const QString& value) {
    if (ModelValues::assign(m_lastPasswordEncrypted, value))
        emit lastPasswordEncryptedChanged();
}

void ConfigurationModel::setisRememberLogin(bool value) {
    if (ModelValues::assign(m_isRememberLogin, value))
        emit isRememberLoginChanged();
}

void ConfigurationModel::setUSER_CONFIGURATION(const QVariantMap& value) {
    // Runs before the assignment and whatever its result, so the records in the map are offered
    // for adoption even when no signal follows.
    ModelValues::adoptAll(this, value);
    if (ModelValues::assign(m_USER_CONFIGURATION, value))
        emit USER_CONFIGURATIONChanged();
}

void ConfigurationModel::setconfMenu(const QVariantList& value) {
    if (ModelValues::assign(m_confMenu, value))
        emit confMenuChanged();
}

// Unlike confMenu, this property has no Config mark in the header, so it is not among the marked
// fields.
void ConfigurationModel::setorderMenuNoHospital(const QVariantList& value) {
    if (ModelValues::assign(m_orderMenuNoHospital, value))
        emit orderMenuNoHospitalChanged();
}

// Takes replaceChild instead of assign because the member is a child object pointer, and the
// helper needs this object as the parent.
void ConfigurationModel::setschedule(ScheduleConfigurationModel* value) {
    if (ModelValues::replaceChild(this, m_schedule, value))
        emit scheduleChanged();
}

void ConfigurationModel::sethalverns(HalvernsConfigurationModel* value) {
    if (ModelValues::replaceChild(this, m_halverns, value))
        emit halvernsChanged();
}
