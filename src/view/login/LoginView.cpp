/*
 * Shows the sign-in screen and carries the user from the first attempt with a remembered password
 * to the menu. One widget tree serves four states, and the state decides which groups are visible.
 * The view sends its requests to `wpStartup` and moves on when the signals arrive: a successful
 * sign-in leads to the loading state, loaded hospital data to the permission keys, and those to
 * the menu. The remembered name and choices sit in `ConfigurationModel`; the password is read from
 * `PasswordVault` under that name.
 */
#include "view/login/LoginView.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "helper/EncryptionUtil.h"
#include "helper/alert/Alert.h"
#include "helper/viewerbase/HospitalSwitchGuard.h"
#include "helper/wrapper/StartupWrapper.h"
#include "helper/wrapper/UserPermissionWrapper.h"
#include "model/ConfigurationModel.h"
#include "model/ModelLocator.h"
#include "model/UserConfigurationModel.h"
#include "model/UserDataVo.h"
#include "platform/amf/Record.h"
#include "platform/net/HttpRequest.h"
#include "platform/store/PasswordVault.h"
#include "strandkit/utils/SimpleConfigration.h"
#include "toolkit/ActionBar.h"
#include "toolkit/Event.h"
#include "toolkit/ViewNavigator.h"
#include "view/configuration/HospitalListConfiguration.h"

namespace {
// The view's states: the sign-in form, the secondary question, the hospital loading after a
// successful sign-in, and the automatic sign-in at the start.
const QString kDefault = QStringLiteral("default");
const QString kSecondary = QStringLiteral("secondary");
const QString kLoading = QStringLiteral("loading");
const QString kStartup = QStringLiteral("startup");

// A menu entry's `id`; an entry whose `id` is no number gives 0, the same value `proceedToMenu`
// uses when there is no menu to choose from.
int entryId(const QVariant& entry) {
    return Record::from(entry).value(QStringLiteral("id")).toInt();
}

QLabel* makeLogo(QWidget* parent) {
    auto* logo = new QLabel(QObject::tr("Teluma Mobile"), parent);
    logo->setObjectName(QStringLiteral("logo"));
    logo->setAlignment(Qt::AlignCenter);
    return logo;
}
} // namespace

// Builds the widgets of all states up front and then assigns them to states, so text typed into a
// field survives a change of state.
LoginView::LoginView(QWidget* parent)
    : View(parent)
    , wpStartup(new StartupWrapper(this))
    , model(ModelLocator::getInstance()) {
    setTitle(tr("Login"));
    setTabBarVisible(false);
    // The sign-in's calls load the hospital being chosen; the screen has nothing to redo.
    new HospitalSwitchGuard(this, {}, HospitalSwitchGuard::OnSwitch::Stay);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(12);

    QLabel* logo = makeLogo(this);
    layout->addWidget(logo);

    auto* form = new QWidget(this);
    form->setObjectName(QStringLiteral("loginForm"));
    auto* formLayout = new QVBoxLayout(form);
    formLayout->setContentsMargins(0, 0, 0, 0);
    txtEmail = new QLineEdit(form);
    txtEmail->setObjectName(QStringLiteral("txtEmail"));
    txtEmail->setPlaceholderText(tr("User name"));
    txtPassword = new QLineEdit(form);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setPlaceholderText(tr("Password"));
    txtPassword->setEchoMode(QLineEdit::Password);
    checkRemember = new QCheckBox(tr("Remember me"), form);
    checkRemember->setObjectName(QStringLiteral("checkRemember"));
    btnLogin = new QPushButton(tr("Sign In"), form);
    btnLogin->setObjectName(QStringLiteral("btnLogin"));
    btnLogin->setDefault(true);
    formLayout->addWidget(txtEmail);
    formLayout->addWidget(txtPassword);
    formLayout->addWidget(checkRemember);
    // "Signing in..." may wait for the whole deadline on a slow server: it can be stopped.
    btnCancelSignIn = new QPushButton(tr("Cancel"), form);
    btnCancelSignIn->setObjectName(QStringLiteral("btnCancelSignIn"));
    btnCancelSignIn->setVisible(false);
    formLayout->addWidget(btnLogin);
    formLayout->addWidget(btnCancelSignIn);
    layout->addWidget(form);

    auto* question = new QWidget(this);
    question->setObjectName(QStringLiteral("secondaryForm"));
    auto* questionLayout = new QVBoxLayout(question);
    questionLayout->setContentsMargins(0, 0, 0, 0);
    lblSecondary = new QLabel(question);
    lblSecondary->setObjectName(QStringLiteral("lblSecondary"));
    lblSecondary->setWordWrap(true);
    txSecondary = new QLineEdit(question);
    txSecondary->setObjectName(QStringLiteral("txSecondary"));
    btnSecondary = new QPushButton(tr("Answer"), question);
    btnSecondary->setObjectName(QStringLiteral("btnSecondary"));
    questionLayout->addWidget(lblSecondary);
    questionLayout->addWidget(txSecondary);
    questionLayout->addWidget(btnSecondary);
    layout->addWidget(question);

    auto* status = new QWidget(this);
    status->setObjectName(QStringLiteral("statusGroup"));
    auto* statusLayout = new QVBoxLayout(status);
    lblStatus = new QLabel(status);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setAlignment(Qt::AlignCenter);
    btnReload = new QPushButton(tr("Reload"), status);
    btnReload->setObjectName(QStringLiteral("btnReload"));
    btnReload->setVisible(false);
    // The sign-in may wait long on a slow server: the user can stop it and use the form.
    btnCancel = new QPushButton(tr("Cancel"), status);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    statusLayout->addWidget(lblStatus);
    statusLayout->addWidget(btnReload);
    statusLayout->addWidget(btnCancel);
    layout->addWidget(status);
    layout->addStretch(1);

    // Belongs to no layout: the secondary and loading states place it in the action bar through
    // `setNavigationContent`.
    btnBack = toolkit::ActionBar::makeBackButton(this);
    btnBack->setVisible(false);

    // The status group serves two states, but its Cancel button just the automatic sign-in; while
    // a hospital loads, Back is the way out.
    states()->includeIn(logo, {kDefault, kSecondary});
    states()->includeIn(form, {kDefault});
    states()->includeIn(question, {kSecondary});
    states()->includeIn(status, {kLoading, kStartup});
    states()->includeIn(btnCancel, {kStartup});
    states()->onEnter(kDefault, [this] {
        setActionBarVisible(true);
        // An empty list takes Back out of the bar when the form returns.
        setNavigationContent({});
    });
    states()->onEnter(kSecondary, [this] {
        setActionBarVisible(true);
        setNavigationContent({btnBack});
    });
    states()->onEnter(kLoading, [this] {
        setActionBarVisible(true);
        setNavigationContent({btnBack});
        lblStatus->setText(tr("Loading hospital..."));
        // `onSuccessLogin` may have hidden this label while the hospital chooser was open, so
        // entering the state shows it again.
        lblStatus->show();
    });
    states()->onEnter(kStartup, [this] {
        setActionBarVisible(false);
        lblStatus->setText(tr("Connecting to Orvx..."));
    });

    connect(btnLogin, &QPushButton::clicked, this, &LoginView::login_clicked);
    connect(txtPassword, &QLineEdit::returnPressed, this, &LoginView::login_clicked);
    connect(btnSecondary, &QPushButton::clicked, this, &LoginView::secondary_clicked);
    connect(txSecondary, &QLineEdit::returnPressed, this, &LoginView::secondary_clicked);
    connect(btnReload, &QPushButton::clicked, this, &LoginView::reload_clicked);
    connect(btnCancel, &QPushButton::clicked, this, &LoginView::cancel_clicked);
    connect(btnCancelSignIn, &QPushButton::clicked, this, &LoginView::cancel_clicked);
    connect(btnBack, &QToolButton::clicked, this, &LoginView::backToDefault_click);

    // Each outcome of a request to `wpStartup` comes back through one of these signals; the
    // handlers end the busy display and choose the next state.
    connect(wpStartup, &StartupWrapper::invalidLogin, this, &LoginView::onInvalidLogin);
    connect(wpStartup, &StartupWrapper::secondaryLogin, this, &LoginView::onSecondaryLogin);
    connect(wpStartup, &StartupWrapper::invalidSecondary, this, &LoginView::onInvalidSecondary);
    connect(wpStartup, &StartupWrapper::noHospitals, this, &LoginView::onNoHospitals);
    connect(wpStartup, &StartupWrapper::successLogin, this, &LoginView::onSuccessLogin);
    connect(wpStartup, &StartupWrapper::initiatingFailed, this, &LoginView::onInitiatingFailed);
    connect(wpStartup, &StartupWrapper::initiatingCompleted, this,
            &LoginView::onInitiatingCompleted);
    connect(wpStartup, &StartupWrapper::signInFailed, this, &LoginView::onSignInFailed);
}

LoginView::~LoginView() = default;

QString LoginView::userName() const {
    return txtEmail->text();
}
QString LoginView::password() const {
    return txtPassword->text();
}
bool LoginView::isRememberLogin() const {
    return checkRemember->isChecked();
}

// Decides how the screen starts: with a remembered name and password it signs in at once,
// otherwise it shows the form. The vault answers through a callback, so the startup state is
// entered first and stays on screen meanwhile.
void LoginView::creationComplete() {
    setCurrentState(kStartup);
    model->setisShowNonHospitalMessage(false);
    model->setnonHospitalMessageView(QString());
    ConfigurationModel* configuration = model->CONFIGURATION();
    const QString rememberedName = configuration->lastUsername();
    txtEmail->setText(rememberedName);
    // The flag alone is not enough, because the vault entry is looked up by name.
    const bool remembered = configuration->isRememberLogin() && !rememberedName.isEmpty();
    // A password enciphered by an older version leaves the settings before any sign-in,
    // whatever that sign-in's outcome: into the keychain when it is remembered, else nowhere.
    const QString older = configuration->lastPasswordEncrypted();
    if (!older.isEmpty()) {
        // Cleared and saved before deciphering, so the stored text is gone even if nothing usable
        // comes out of it.
        configuration->setlastPasswordEncrypted(QString());
        strandkit::SimpleConfigration::saveConfiguration(configuration);
        const QString password = remembered ? EncryptionUtil::decrypt(older) : QString();
        if (!password.isEmpty()) {
            // The view may be destroyed before the vault answers; the guarded pointer is then null
            // and the callback does nothing.
            QPointer<LoginView> self(this);
            // The sign-in follows whatever the outcome of the write, since the password is already
            // at hand.
            PasswordVault::write(rememberedName, password,
                                 [self, rememberedName, password](PasswordVault::Outcome) {
                                     if (self)
                                         self->signInRemembered(rememberedName, password);
                                 });
            // Leaves here so that the vault read below does not start a second sign-in.
            return;
        }
    }
    if (!remembered) {
        setCurrentState(kDefault);
        return;
    }
    QPointer<LoginView> self(this);
    // Every outcome other than `Done` is passed on as an empty password, which `signInRemembered`
    // turns into the form.
    PasswordVault::read(rememberedName, [self, rememberedName](PasswordVault::Outcome outcome,
                                                               const QString& password) {
        if (self)
            self->signInRemembered(rememberedName,
                                   outcome == PasswordVault::Outcome::Done ? password : QString());
    });
}

void LoginView::signInRemembered(const QString& name, const QString& password) {
    // A password that is gone or no longer deciphers cannot sign in: show the form instead.
    if (password.isEmpty()) {
        setCurrentState(kDefault);
        return;
    }
    // Ticks the box to match the `true` passed to `login`; if the sign-in fails, the form then
    // still shows the user's choice.
    checkRemember->setChecked(true);
    wpStartup->login(name, password, true);
}

// The button is disabled during a sign-in, but Enter in the password field still arrives here, so
// the flag is tested as well. Blank fields are reported before anything is sent.
void LoginView::login_clicked() {
    if (m_isLoginLoading)
        return;
    if (userName().isEmpty()) {
        Alert::show(tr("Username can't be blank"), QStringLiteral("Information"));
        return;
    }
    if (password().isEmpty()) {
        Alert::show(tr("Password can't be blank"), QStringLiteral("Information"));
        return;
    }
    setRequireReload(false);
    setLoginLoading(true);
    wpStartup->login(userName(), password(), isRememberLogin());
}

// The Answer button stays disabled until a handler of `wpStartup` calls
// `setSecondaryLoading(false)`.
void LoginView::secondary_clicked() {
    setSecondaryLoading(true);
    wpStartup->secondaryQuestion(txSecondary->text());
}

// Repeats just the loading of the hospital data; the user is already signed in at this point.
void LoginView::reload_clicked() {
    wpStartup->initiateData();
}

// Serves both Cancel buttons, the form's and the one of the automatic sign-in. The request is
// stopped first, then the form becomes usable again with its text kept.
void LoginView::cancel_clicked() {
    wpStartup->cancelLogin();
    setLoginLoading(false);
    setCurrentState(kDefault);
}

// Going back means forgetting the login: the fields, the vault entry and the remembered settings
// are all cleared, so the next start shows the form.
void LoginView::backToDefault_click() {
    txSecondary->clear();
    txtEmail->clear();
    txtPassword->clear();
    ConfigurationModel* configuration = model->CONFIGURATION();
    // Must come before the name is cleared, because the name is the key of the vault entry.
    PasswordVault::remove(configuration->lastUsername());
    configuration->setlastUsername(QString());
    configuration->setlastPasswordEncrypted(QString());
    configuration->setisRememberLogin(false);
    strandkit::SimpleConfigration::saveConfiguration(configuration);
    setCurrentState(kDefault);
}

// In the secondary and loading states the key does the same as the Back button, and
// `preventDefault` suppresses its usual action. In the other states the event passes unchanged.
void LoginView::backKey(toolkit::Event& event) {
    if (currentState() == kSecondary || currentState() == kLoading) {
        event.preventDefault();
        backToDefault_click();
    }
}

void LoginView::setLoginLoading(bool loading) {
    m_isLoginLoading = loading;
    updateBusy();
}

void LoginView::setSecondaryLoading(bool loading) {
    m_isSecondaryLoading = loading;
    updateBusy();
}

void LoginView::setRequireReload(bool required) {
    m_isRequireReload = required;
    btnReload->setVisible(required);
}

// Derives all busy displays from the two flags, so the setters need not know the widgets. Cancel
// is visible exactly while the form's sign-in runs.
void LoginView::updateBusy() {
    btnLogin->setEnabled(!m_isLoginLoading);
    btnLogin->setText(m_isLoginLoading ? tr("Signing in...") : tr("Sign In"));
    btnCancelSignIn->setVisible(m_isLoginLoading);
    btnSecondary->setEnabled(!m_isSecondaryLoading);
}

// After an automatic sign-in the form is not on screen yet, so it is shown before the message;
// from the form itself no change of state is needed.
void LoginView::onInvalidLogin() {
    setLoginLoading(false);
    if (currentState() == kStartup)
        setCurrentState(kDefault);
    Alert::show(tr("Invalid username or password"), QStringLiteral("Information"));
}

// The name and password were accepted as far as the question; the form's busy display ends here
// because the next step has its own.
void LoginView::onSecondaryLogin(const QString& question) {
    setLoginLoading(false);
    m_secondaryCaption = question;
    lblSecondary->setText(question);
    setCurrentState(kSecondary);
}

// The state stays on the question, and the Answer button is enabled again for another try.
void LoginView::onInvalidSecondary(const QString& question) {
    m_secondaryCaption = question;
    lblSecondary->setText(question);
    setLoginLoading(false);
    setSecondaryLoading(false);
    Alert::show(tr("That is not the answer to \"%1\".").arg(question),
                QStringLiteral("Information"));
}

void LoginView::onNoHospitals() {
    setLoginLoading(false);
    setSecondaryLoading(false);
    model->setisShowNonHospitalMessage(true);
    wpStartup->getDummyHospitals();
}

void LoginView::onSignInFailed(const QString& message) {
    setLoginLoading(false);
    setSecondaryLoading(false);
    // A failure while answering keeps the question on screen for another try; from any other state
    // the form comes back.
    if (currentState() != kSecondary)
        setCurrentState(kDefault);
    Alert::show(message, QStringLiteral("Information"));
}

// Restores the user's own menu, then loads the hospital. A remembered choice or a user without a
// hospital goes straight on; otherwise the chooser opens first and its answer starts the loading.
void LoginView::onSuccessLogin() {
    setLoginLoading(false);
    setSecondaryLoading(false);
    setCurrentState(kLoading);
    ConfigurationModel* configuration = model->CONFIGURATION();
    UserConfigurationModel* settings =
        configuration->userConfiguration(model->USER_DATA()->Username());
    // A user without settings, or with an empty saved menu, keeps the menu already in the
    // configuration.
    if (settings && !settings->savedMenu().isEmpty())
        configuration->setconfMenu(settings->savedMenu());
    const bool remembered = settings && settings->rememberHospitalChoice();
    if (remembered || model->USER_DATA()->isnonHospital()) {
        wpStartup->initiateData();
        return;
    }
    // Nothing loads while the member chooses: no "Loading" text under the chooser.
    lblStatus->hide();
    QPointer<LoginView> self(this);
    HospitalListConfiguration::show([self](PopUpDataEvent& event) {
        // Any answer but YES starts no loading; the view stays in this state with Back in the
        // action bar.
        if (!self || event.detail != int(Alert::YES))
            return;
        self->lblStatus->show();
        self->wpStartup->initiateData();
    });
}

// The state does not change: Reload appears beneath the status text and runs the same loading
// again through `reload_clicked`.
void LoginView::onInitiatingFailed(const QString& reason) {
    Alert::show(StartupWrapper::loadFailureText(reason, tr("Press Reload to try again.")),
                QStringLiteral("Information"));
    setRequireReload(true);
}

void LoginView::onInitiatingCompleted() {
    // Only collects the client-education site's cookies and reads no answer, so it waits for
    // nothing: it travels with the permission keys instead of after them.
    auto* visit = new HttpRequest(this);
    // The request deletes itself when it ends, and as a child of the view it goes with the view if
    // that is destroyed earlier.
    connect(visit, &HttpRequest::finished, visit, &QObject::deleteLater);
    visit->get(QUrl(model->URL_PARTNER() + QStringLiteral("/content.plx")));

    QPointer<LoginView> self(this);
    // The menu is opened from this callback, so it is not built before the permission step has
    // reported back.
    UserPermissionWrapper::initPermission([self] {
        if (self)
            self->proceedToMenu();
    });
}

// Opens the first screen of the user's menu. The order counts: the menu is rebuilt if necessary,
// then copied into the user's settings, then saved, and `onChangeMenu` goes out last, when the
// configuration is complete.
void LoginView::proceedToMenu() {
    setRequireReload(false);
    ConfigurationModel* configuration = model->CONFIGURATION();
    const QVariantList menu = configuration->confMenu();
    // With menu ids 5, 2, 7 the result is 5; an empty menu or a user without a hospital gives 0.
    const int menuId =
        model->USER_DATA()->isnonHospital() || menu.isEmpty() ? 0 : entryId(menu.first());
    if (menuId == 1)
        createMenuForDummyHospital();
    // Runs after the rebuild, so the user's settings receive the new order, and before the save,
    // so that order is stored.
    savingToConfig();
    strandkit::SimpleConfigration::saveConfiguration(configuration);

    // The menu rebuild replaces this view in its tab; keep what the last step needs.
    QPointer<toolkit::ViewNavigator> tab = navigator();
    bubble(QStringLiteral("onChangeMenu"));
    const QVariantList tabs = model->tabMenu();
    // If the rebuilt tabs already begin with this screen, pushing it would show it twice.
    const bool shownAlready = !tabs.isEmpty() && entryId(tabs.first()) == menuId;
    if (tab && !shownAlready)
        tab->pushView(ConfigurationModel::viewNameById(menuId));
}

// Puts the entries of `orderMenuNoHospital` first and appends the current entries except ids 0, 1
// and 3: a current menu of 1, 4, 3, 6 adds 4 and 6. Entries are copied, so setting a field in the
// new menu does not alter the source lists.
void LoginView::createMenuForDummyHospital() {
    ConfigurationModel* configuration = model->CONFIGURATION();
    QVariantList reordered;
    for (const QVariant& entry : configuration->orderMenuNoHospital())
        reordered.append(QVariant::fromValue(Record::from(entry).shallowCopy()));
    for (const QVariant& entry : configuration->confMenu()) {
        const int id = entryId(entry);
        if (id != 1 && id != 3 && id != 0)
            reordered.append(QVariant::fromValue(Record::from(entry).shallowCopy()));
    }
    configuration->setconfMenu(reordered);
}

// Gives a user without settings an empty set, and refreshes a saved menu that exists. An empty
// saved menu stays empty, so that `onSuccessLogin` continues to use the configuration's menu.
// Nothing is written to storage here; the caller saves afterwards.
void LoginView::savingToConfig() {
    ConfigurationModel* configuration = model->CONFIGURATION();
    const QString username = model->USER_DATA()->Username();
    UserConfigurationModel* settings = configuration->userConfiguration(username);
    if (!settings)
        configuration->setUserConfiguration(username, new UserConfigurationModel);
    else if (!settings->savedMenu().isEmpty())
        settings->setsavedMenu(configuration->confMenu());
}
