/*
 * Runs the app's main window: four tab navigators whose contents follow the configured menu, the
 * sign-in state and the chosen hospital. Start-up loads the configuration, splits the menu into
 * tabs and a More list, and puts the login in the first tab. Later changes arrive as application
 * events or as change signals of the shared model, and mostly end in createAnotherMenu(), which
 * empties the tabs and fills them again. setIconField() has to run before that whenever the menu
 * changed, since it writes the tab list that is then read. Logout and a hospital switch also clear
 * the cached data, permissions and chosen client and patient.
 */
#include "TelumaMobile.h"

#include "helper/CodeWords.h"
#include <QApplication>
#include <QTabBar>

#include "assets/Assets.h"
#include "helper/ActiveHospital.h"
#include "helper/LoginHelper.h"
#include "helper/alert/Alert.h"
#include "helper/alert/LoaderMessage.h"
#include "helper/wrapper/StartupWrapper.h"
#include "helper/wrapper/UserPermissionWrapper.h"
#include "model/ConfigurationModel.h"
#include "model/ModelLocator.h"
#include "model/ServiceURLModel.h"
#include "model/UserConfigurationModel.h"
#include "platform/amf/QtLayoutChecks.h"
#include "platform/amf/Record.h"
#include "platform/config/SystemTimeZone.h"
#include "platform/remoting/AsyncToken.h"
#include "platform/store/PasswordVault.h"
#include "strandkit/task/cache/GlobalTaskCache.h"
#include "strandkit/utils/SimpleConfigration.h"
#include "toolkit/AccessibleNames.h"
#include "toolkit/Event.h"
#include "toolkit/PlainTextLabels.h"
#include "toolkit/ViewNavigator.h"
#include "toolkit/ViewRegistry.h"
#include "view/ScreenCatalog.h"
#include "view/configuration/HospitalListConfiguration.h"
#include "view/more/MenuIcons.h"
#include "view/skin/SkinAssets.h"
#include "view/splashscreen/MultiDPISplashScreen.h"

namespace {
int entryId(const QVariant& entry) {
    // An id that cannot be read as a number comes out as 0.
    return Record::from(entry).value(QStringLiteral("id")).toInt();
}
QString entryLabel(const QVariant& entry) {
    return Record::from(entry).value(QStringLiteral("label")).toString();
}
} // namespace

TelumaMobile::TelumaMobile(QWidget* parent)
    : ApplicationFrame(parent)
    , model(ModelLocator::getInstance()) {
    setObjectName(QStringLiteral("telumaMobile"));
    SystemTimeZone::readOnce();
    QtLayoutChecks::proveAll();
    initAssets();
    SkinAssets::install(qApp);
    toolkit::PlainTextLabels::install(qApp);
    toolkit::AccessibleNames::install(qApp);
    // Comes before preinitialize(), which already asks the ViewRegistry for the login view.
    ScreenCatalog::registerAll();

    // The navigators must exist before preinitialize() fills them. Menu entries are matched to
    // them by position, so the order of creation matters.
    nav1 = addNavigator();
    nav2 = addNavigator();
    nav3 = addNavigator();
    nav4 = addNavigator();
    nav1->setObjectName(QStringLiteral("nav1"));
    nav2->setObjectName(QStringLiteral("nav2"));
    nav3->setObjectName(QStringLiteral("nav3"));
    nav4->setObjectName(QStringLiteral("nav4"));

    wpStart = new StartupWrapper(this);
    connect(wpStart, &StartupWrapper::initiatingFailed, this,
            &TelumaMobile::wpStart_initiatingFailedHandler);

    // Runs before the tab signal below is connected, so createAnotherMenu() itself has to build
    // the view of the tab that is showing.
    preinitialize();

    setEventReceiver(this);
    connect(this, &ApplicationFrame::selectedIndexChanged, this, &TelumaMobile::restoreTab);
    // Connected before any screen's guard: the tabs are emptied before a screen of the
    // hospital left could reload itself.
    connect(model, &ModelLocator::HOSPITAL_KEYChanged, this, [this] {
        // A key change counts as a switch only while the hospital chooser is open. At other times
        // it just refreshes the note on the tabs, and no calls are dropped or caches cleared.
        if (m_switchOpen)
            startAtChosenHospital();
        showActiveHospital();
    });
    connect(model, &ModelLocator::HOSPITALChanged, this, &TelumaMobile::showActiveHospital);
    connect(model, &ModelLocator::ALL_HOSPITALChanged, this, &TelumaMobile::showActiveHospital);
    MultiDPISplashScreen::cover(this);
}

TelumaMobile::~TelumaMobile() = default;

QIcon TelumaMobile::iconByName(const QString& name) {
    return QIcon(MenuIcons::pathOf(name));
}

// The version check needs the loaded configuration, and the menu is built last because a migration
// replaces the configuration object it is read from.
void TelumaMobile::preinitialize() {
    strandkit::SimpleConfigration::loadConfiguration(model->CONFIGURATION());
    if (model->CONFIGURATION()->configVersion() < CurrentConfigVersion)
        migrateConfiguration();
    strandkit::SimpleConfigration::loadConfiguration(model->SERVICE_URL());
    setIconField();
    createAnotherMenu(model->tabMenu(), FirstViews::Login);
}

// Moves an older configuration to the current version by copying a chosen set of fields into a new
// object. Whatever is not copied here falls back to the new object's defaults, so a setting that
// must survive an upgrade needs a line of its own.
void TelumaMobile::migrateConfiguration() {
    ConfigurationModel* old = model->CONFIGURATION();
    // The old object's fields are still read further down, so this relies on the call leaving the
    // object's values in memory in place.
    strandkit::SimpleConfigration::clearConfiguration(old);
    strandkit::SimpleConfigration::clearConfiguration(model->SERVICE_URL());

    auto* fresh = new ConfigurationModel;
    fresh->setconfigVersion(CurrentConfigVersion);
    fresh->setlastPasswordEncrypted(old->lastPasswordEncrypted());
    fresh->setlastUsername(old->lastUsername());
    fresh->setisRememberLogin(old->isRememberLogin());
    const QVariantMap users = old->USER_CONFIGURATION();
    for (auto it = users.cbegin(); it != users.cend(); ++it) {
        // A user listed without settings gives null and is not carried over.
        if (UserConfigurationModel* settings = old->userConfiguration(it.key())) {
            auto* kept = new UserConfigurationModel;
            kept->setrememberHospitalChoice(settings->rememberHospitalChoice());
            kept->setselectedHospitalId(settings->selectedHospitalId());
            kept->setcustomHospitalList(settings->customHospitalList());
            // The saved menu is deliberately left empty, while the hospital choices above are
            // kept.
            kept->setsavedMenu({});
            fresh->setUserConfiguration(it.key(), kept);
        }
    }
    // From here on the model returns the new object. Callers have to fetch CONFIGURATION() again,
    // as preinitialize() does through the model.
    model->setCONFIGURATION(fresh);
    strandkit::SimpleConfigration::saveConfiguration(fresh);
    strandkit::SimpleConfigration::saveConfiguration(model->SERVICE_URL());
    strandkit::SimpleConfigration::loadConfiguration(fresh);
}

// Splits the enabled menu entries in their saved order: the first four become tabs and the rest go
// to the More list. With nine entries of which two are disabled, seven remain, giving four tabs
// and three under More.
void TelumaMobile::setIconField() {
    QVariantList tabs, more;
    const QVariantList menu = model->CONFIGURATION()->confMenu();
    for (const QVariant& stored : menu) {
        // Works on a copy, because the icon and the label set below would otherwise be written
        // into the stored menu entry itself.
        Record entry = Record::from(stored).shallowCopy();
        if (!entry.value(QStringLiteral("value")).toBool())
            continue;
        entry.set(QStringLiteral("icon"), ConfigurationModel::getIconById(entryId(stored)));
        // The tabs and the More list show the entry's word; the saved order keeps its label.
        entry.set(QStringLiteral("label"),
                  CodeWords::menuEntry(entry.value(QStringLiteral("label"))));
        (tabs.size() < 4 ? tabs : more).append(QVariant::fromValue(entry));
    }
    model->settabMenu(tabs);
    model->setmoreMenu(more);
}

// Empties the navigators and assigns entries to them by position. If there are fewer entries than
// navigators, the remaining ones stay empty; surplus entries are ignored.
void TelumaMobile::createAnotherMenu(const QVariantList& entries, FirstViews firstViews) {
    // Views still waiting from the previous menu would otherwise be created in tabs that now
    // belong to other entries.
    m_pendingFirstViews.clear();
    for (toolkit::ViewNavigator* navigator : navigators())
        navigator->popAll();
    const QList<toolkit::ViewNavigator*> navs = navigators();
    for (int i = 0; i < navs.size() && i < entries.size(); ++i) {
        toolkit::ViewNavigator* navigator = navs.at(i);
        const int id = entryId(entries.at(i));
        const QString viewName = ConfigurationModel::viewNameById(id);
        navigator->setTitle(entryLabel(entries.at(i)));
        navigator->setLabel(entryLabel(entries.at(i)));
        navigator->setIcon(iconByName(ConfigurationModel::getIconById(id)));
        if (id == 7)
            model->setsearchFromMenu(true);
        // The login takes the place of the first entry's own view, which is not noted as pending
        // either. That view appears when the menu is rebuilt after sign-in.
        if (firstViews == FirstViews::Login && i == 0) {
            navigator->setFirstView(toolkit::ViewRegistry::factory(QStringLiteral("LoginView")));
        } else if (firstViews == FirstViews::Now) {
            navigator->pushView(viewName);
        } else {
            // At start a tab's first view is made when the tab is first shown.
            m_pendingFirstViews.insert(i, viewName);
        }
    }
    // The tab already showing gets no index change, so its waiting view has to be made here.
    if (m_pendingFirstViews.contains(selectedIndex()))
        restoreTab(selectedIndex());
}

// Creates a tab's waiting first view and takes a tab marked as showing More content back to its
// first view. take() removes the waiting name, so coming back to the tab does not build the view
// again.
void TelumaMobile::restoreTab(int index) {
    const QString pending = m_pendingFirstViews.take(index);
    toolkit::ViewNavigator* navigator = navigatorAt(index);
    if (!navigator)
        return;
    if (!pending.isEmpty()) {
        // A name without a registered factory gives an empty one, and the tab is then left as it
        // is.
        if (auto factory = toolkit::ViewRegistry::factory(pending))
            navigator->setFirstView(factory);
    }
    // These keys count from 0 while the navigators' object names count from 1: index 2 gives
    // "nav2", but that navigator is named "nav3".
    const QString key = QStringLiteral("nav%1").arg(index);
    QVariantMap flags = model->navIsMoreContent();
    if (flags.value(key).toBool()) {
        // The flag is cleared and stored before the pop, so the next visit to this tab leaves its
        // views alone.
        flags.insert(key, false);
        model->setnavIsMoreContent(flags);
        navigator->popToFirstView();
    }
}

void TelumaMobile::applicationEvent(toolkit::Event& event) {
    if (event.type() == QLatin1String("logout"))
        onLogout();
    else if (event.type() == QLatin1String("selectHospital"))
        onSelectHospital();
    else if (event.type() == QLatin1String("onChangeMenu"))
        onChangeMenuHandler();
}

void TelumaMobile::onLogout() {
    // The answer comes through the callback, so nothing is cleared until logoutHandler() receives
    // YES.
    Alert::show(tr("Are you sure you want to log out?"), QStringLiteral("Confirmation"),
                Alert::YES | Alert::CANCEL,
                [this](toolkit::PopUpCloseEvent& event) { logoutHandler(event.data.toUInt()); });
}

void TelumaMobile::logoutHandler(quint32 answer) {
    if (answer != Alert::YES)
        return;
    ConfigurationModel* configuration = model->CONFIGURATION();
    configuration->setisRememberLogin(false);
    // The vault entry is found by the user name, so it must be removed before the name is blanked
    // on the next line.
    PasswordVault::remove(configuration->lastUsername());
    configuration->setlastUsername(QString());
    configuration->setlastPasswordEncrypted(QString());
    // Saved after the fields are blanked, so that the next start does not load the old sign-in
    // again.
    strandkit::SimpleConfigration::saveConfiguration(configuration);
    // Nothing of this member may show to the next one.
    strandkit::GlobalTaskCache::clearAll();
    UserPermissionWrapper::clearPermissions();
    model->setclientInfo(QVariant());
    model->setpetInfo(QVariant());
    model->SCHEDULE()->setchosenDay({});
    // Set before showActiveHospital(), which clears the note on the tabs only when nobody is
    // signed in.
    m_signedIn = false;
    showActiveHospital();

    // The service may answer after the window is gone. The guarded pointer then reads as null and
    // the callback returns.
    QPointer<TelumaMobile> self(this);
    LoginHelper::logout(model->ORV_SERVICE_URL(), [self] {
        if (!self)
            return;
        LoaderMessage::hide();
        self->setSelectedIndex(0);
        self->nav2->popToFirstView();
        self->nav3->popToFirstView();
        self->nav4->popToFirstView();
        // The first tab is emptied and shows the login, while the others only return to their
        // first views. They are rebuilt by onChangeMenuHandler().
        self->nav1->popAll();
        self->nav1->pushView(QStringLiteral("LoginView"));
    });
}

void TelumaMobile::onSelectHospital() {
    QPointer<TelumaMobile> self(this);
    // Set before the chooser is shown, because a confirmed choice changes the hospital key and the
    // handler in the constructor looks at this flag.
    m_switchOpen = true;
    // Tells whether the switch has already happened when the chooser closes. If the count was 2
    // and a new hospital was picked, the key change made it 3 and the callback does nothing more.
    // Picking the same one leaves it at 2, so after a failed load the callback starts it again.
    const int startsBefore = m_hospitalStarts;
    // A cancel changes nothing; a confirmation already started afresh with a new key. The
    // hospital in use chosen again after its load failed starts afresh too: that is the retry.
    HospitalListConfiguration::show(
        [self, startsBefore](PopUpDataEvent& event) {
            if (!self)
                return;
            // Cleared for either answer, so that later key changes are not taken for a switch.
            self->m_switchOpen = false;
            if (event.detail == int(Alert::YES) && self->m_hospitalLoadFailed &&
                self->m_hospitalStarts == startsBefore)
                self->startAtChosenHospital();
        },
        HospitalListConfiguration::Cancel::Allowed);
}

void TelumaMobile::startAtChosenHospital() {
    // Nothing asked at the hospital left lands here, nor answers from its cache, nor its
    // keys, client or patient.
    ++m_hospitalStarts;
    // Reset before the new load begins, so that a failure reported from now on belongs to this
    // start.
    m_hospitalLoadFailed = false;
    // Must come before the permission and start-up requests below, which would otherwise be
    // dropped too. It also precedes the cache clearing, so that a late answer cannot refill the
    // emptied cache.
    AsyncToken::dropPendingCalls();
    strandkit::GlobalTaskCache::clearAll();
    UserPermissionWrapper::clearPermissions();
    model->setclientInfo(QVariant());
    model->setpetInfo(QVariant());
    model->setnavIsMoreContent({});
    // The empty callback means nothing waits for the permissions: loading the hospital's data
    // begins straight away.
    UserPermissionWrapper::initPermission([] {});
    wpStart->initiateData();
    // Every tab starts at its first view, built under the new hospital.
    createAnotherMenu(model->tabMenu(), FirstViews::Now);
}

// Marks the user as signed in and replaces the login layout with the real tabs. setIconField()
// goes first because createAnotherMenu() is given the tab list it stores.
void TelumaMobile::onChangeMenuHandler() {
    m_signedIn = true;
    setIconField();
    createAnotherMenu(model->tabMenu(), FirstViews::Now);
    showActiveHospital();
}

// Puts the hospital's name on the tabs' first views. While nobody is signed in the name is empty,
// which removes an earlier note.
void TelumaMobile::showActiveHospital() {
    const QString name = m_signedIn ? ActiveHospital::name() : QString();
    for (toolkit::ViewNavigator* navigator : navigators())
        navigator->setFirstViewNote(name);
}

void TelumaMobile::wpStart_initiatingFailedHandler(const QString& reason) {
    // Remembered for onSelectHospital(): it lets the same hospital be chosen again as a retry,
    // although its key does not change.
    m_hospitalLoadFailed = true;
    Alert::show(StartupWrapper::loadFailureText(
                    reason, tr("Choose the hospital again under Switch Hospital to try again.")),
                QStringLiteral("Information"));
}
