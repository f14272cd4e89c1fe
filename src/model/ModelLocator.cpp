/*
 * Builds and keeps the one application model and fills its server addresses and SMS defaults from
 * DeploymentSettings. getInstance() creates the object on first use; the constructor makes the
 * child models, registers the AMF aliases and then runs applyDeploymentSettings(), which can be
 * run again later. Setters hand the field and the new value to ModelValues and emit the change
 * signal only when that call returns true. Some addresses are stored when the settings are
 * applied, while others are joined from ORV_SERVICE_URL at each read.
 */
#include "model/ModelLocator.h"

#include <QCoreApplication>

#include "model/ModelClassAliases.h"
#include "model/ModelValues.h"
#include "model/PictureCache.h"
#include "platform/config/DeploymentSettings.h"
#include "platform/remoting/Fault.h"

namespace {
// Set only after the constructor has returned, so code run by the constructor must not call
// getInstance(), or it would start a second construction.
ModelLocator* s_instance = nullptr;

// Joins the two parts as they are: base "B" and "/gateway.aspx" give "B/gateway.aspx". The paths
// used here begin with a slash, so a base that ends in one would yield two.
QString withPath(const QString& base, const char* path) {
    return base + QLatin1String(path);
}
} // namespace

// The angle brackets of the placeholders are escaped, so HTML shows them as text instead of taking
// them for tags. Code that fills them in must look for the escaped form.
const QString ModelLocator::POST_VISIT_SURVEY_EMAIL_TEMPLATE = QStringLiteral(
    "<p>Dear &lt;client name&gt;,</p>"
    "<p></p>"
    "<p>Thank you for your recent visit. It was a pleasure to see you and &lt;pet name&gt;.</p>"
    "<p></p>"
    "<p>As one of our established clients, we would be grateful if you took a moment to fill in "
    "a brief and simple survey about your and your pet's experience with us. We value every kind "
    "of feedback and use it to improve our care and our relations with our clients.</p>"
    "<p></p>"
    "<p><b>Please click the survey link below this message to begin.</b></p>"
    "<p></p>"
    "<p>&lt;survey links&gt;</p>"
    "<p></p>"
    "<p>Thank you for your business and for trusting us with your pet's care.</p>"
    "<p></p>"
    "<p>Kind regards,</p>"
    "<p>&lt;hospital name&gt; Team</p>");

// Shares the greeting and the placeholder style of the survey text, but the strings are separate,
// so a change to the common wording must be made in both.
const QString ModelLocator::POST_VISIT_REVIEW_EMAIL_TEMPLATE = QStringLiteral(
    "<p>Dear &lt;client name&gt;,</p>"
    "<p></p>"
    "<p>Thank you for your recent visit. It was a pleasure to see you and &lt;pet name&gt;.</p>"
    "<p></p>"
    "<p>&lt;hospital name&gt; can be found on many popular search and social media sites. We "
    "would love you to connect with us and leave a review at any of them.</p>"
    "<p></p>"
    "<p>&lt;review site links&gt;</p>"
    "<p></p>"
    "<p>Your review helps other pet owners find the care they need. If anything about your visit "
    "was not right, please contact us before writing your review so that we can put it right.</p>"
    "<p></p>"
    "<p>Thank you for your business and for trusting us with your pet's care.</p>"
    "<p></p>"
    "<p>Best wishes,</p>"
    "<p>The team at &lt;hospital name&gt;</p>");

const QString ModelLocator::HALVERN_PET_SERVICE =
    QStringLiteral("Orv.VeDuzovServices.DIDodeduza.PetService");

// The pointer is tested and set without a lock, so the first call and resetInstance() must not
// overlap with calls from other threads.
ModelLocator* ModelLocator::getInstance() {
    if (!s_instance)
        s_instance = new ModelLocator();
    return s_instance;
}

// Deleting the model also deletes its QObject children, so pointers taken earlier from
// getInstance() or from the child getters are invalid afterwards. With no model built yet, the
// delete of a null pointer does nothing.
void ModelLocator::resetInstance() {
    delete s_instance;
    s_instance = nullptr;
}

ModelLocator::ModelLocator(QObject* parent)
    : QObject(parent)
    , m_USER_DATA(new UserDataVo(this))
    , m_VEDUZOV(new VeDuzovModel(this))
    , m_HALVERN(new HalvernsModel(this))
    , m_SCHEDULE(new ScheduleModel(this))
    , m_CONFIGURATION(new ConfigurationModel(this))
    , m_CONFIGURATION_DESKTOP(new ConfigurationDesktopModel(this))
    , m_SERVICE_URL(new ServiceURLModel(this))
    , m_theme(new MobileThemeVo(this))
    , m_navIsMoreContent({{QStringLiteral("nav0"), false},
                          {QStringLiteral("nav1"), false},
                          {QStringLiteral("nav2"), false},
                          {QStringLiteral("nav3"), false}})
    , m_pictCache(new PictureCache(this)) {
    // The child models exist by now, which the second call needs because it calls into
    // m_SERVICE_URL.
    ModelClassAliases::registerAll();
    applyDeploymentSettings();
}

// The version set on the application wins, and the compiled-in one serves only when that is empty.
// TELUMA_VERSION must expand to a string literal, because QStringLiteral accepts nothing else.
QString ModelLocator::VERSION() {
    const QString descriptorVersion = QCoreApplication::applicationVersion();
    return descriptorVersion.isEmpty() ? QStringLiteral(TELUMA_VERSION) : descriptorVersion;
}

// Reads the same setting that seeds URL_PARTNER, but a value given to setURL_PARTNER() does not
// show up here.
QString ModelLocator::SEARCH_PARTNER_QA() {
    return DeploymentSettings::instance().clientEducationAddress();
}

QString ModelLocator::REPUTATION_HELP_URL() {
    return DeploymentSettings::instance().reputationHelpAddress();
}

QList<quint32> ModelLocator::SUPER_USER() {
    return DeploymentSettings::instance().superUserIds();
}

QString ModelLocator::TWILIO_ACCOUNT_SID() {
    return DeploymentSettings::instance().smsAccountSid();
}

QString ModelLocator::TWILIO_AUTH_TOKEN() {
    return DeploymentSettings::instance().smsAuthToken();
}

QString ModelLocator::TWILIO_DEFAULT_NUMBER() {
    return DeploymentSettings::instance().smsDefaultNumber();
}

void ModelLocator::FaultHandler(const Fault&) {}

// The fields go through their setters, so listeners can hear of a later run too. Values set
// earlier in these fields are overwritten.
void ModelLocator::applyDeploymentSettings() {
    const DeploymentSettings& deployment = DeploymentSettings::instance();
    // One base serves both the remote object gateway and ORV_SERVICE_URL, while the Halvern
    // gateway and the login service take theirs from other settings.
    const QString web = deployment.webAddress();
    // Must come before setURL_SEARCHPARTNER(), which reads m_URL_PARTNER; in the other order the
    // search address would be built on the former partner address.
    setURL_PARTNER(deployment.clientEducationAddress());
    setREMOTE_OBJECT_URL(withPath(web, "/telumapractice/gateway.aspx"));
    setREMOTE_HALVERN_URL(withPath(deployment.websiteServiceAddress(), "/gateway.aspx"));
    setORV_SERVICE_URL(web);
    // This address is stored, so unlike the ones joined on reading it does not follow a later
    // change of ORV_SERVICE_URL.
    setWSDL_WS_LOGIN(withPath(deployment.secureWebAddress(), "/members/login/OrvSecRLS.asmx?WSDL"));
    // Formed once from the partner address; a later change of URL_PARTNER leaves it.
    setURL_SEARCHPARTNER(withPath(m_URL_PARTNER, "/content.plx?P=SR&GotoPage=YES&X=YES&PageNo="));
    // Both sender fields start from the one default number but are stored separately, so either
    // can be changed later without the other.
    setTwilioCallerId(TWILIO_DEFAULT_NUMBER());
    setTwilioSMSNumber(TWILIO_DEFAULT_NUMBER());
    // Goes to the model held at this moment, so a run after setSERVICE_URL() reaches the
    // replacement.
    m_SERVICE_URL->applyDeploymentDefaults();
}

// With ORV_SERVICE_URL "B" the result is "B/members/webservices/membership/member.asmx?WSDL".
// Nothing is cached, so a new base takes effect at the next read, here and in the four getters
// below.
QString ModelLocator::WSDL_WS_USER() const {
    return withPath(m_ORV_SERVICE_URL, "/members/webservices/membership/member.asmx?WSDL");
}

QString ModelLocator::WSDL_WS_NOTES() const {
    return withPath(m_ORV_SERVICE_URL, "/members/Tools/MyNotesWeb/MyNotes.asmx?WSDL");
}

QString ModelLocator::WSDL_WS_VeDUZOV() const {
    return withPath(m_ORV_SERVICE_URL, "/members/webservices/veduzov/veduzov.asmx?WSDL");
}

QString ModelLocator::CALC_SERVICES() const {
    return withPath(m_ORV_SERVICE_URL, "/members/Calculators2/CalcService.asmx?WSDL");
}

QString ModelLocator::WSDL_WS_PERMISSION() const {
    return withPath(m_ORV_SERVICE_URL, "/members/webservices/permissions/permissions.asmx?WSDL");
}

// Does not rebuild URL_SEARCHPARTNER; a caller who wants both addresses to move must set both.
void ModelLocator::setURL_PARTNER(const QString& value) {
    if (ModelValues::assign(m_URL_PARTNER, value))
        emit URL_PARTNERChanged();
}

void ModelLocator::setREMOTE_OBJECT_URL(const QString& value) {
    if (ModelValues::assign(m_REMOTE_OBJECT_URL, value))
        emit REMOTE_OBJECT_URLChanged();
}

void ModelLocator::setREMOTE_HALVERN_URL(const QString& value) {
    if (ModelValues::assign(m_REMOTE_HALVERN_URL, value))
        emit REMOTE_HALVERN_URLChanged();
}

// The five derived addresses have no signal of their own and rely on this one; writing
// m_ORV_SERVICE_URL directly would leave bindings to them stale.
void ModelLocator::setORV_SERVICE_URL(const QString& value) {
    if (ModelValues::assign(m_ORV_SERVICE_URL, value))
        emit ORV_SERVICE_URLChanged();
}

void ModelLocator::setWSDL_WS_LOGIN(const QString& value) {
    if (ModelValues::assign(m_WSDL_WS_LOGIN, value))
        emit WSDL_WS_LOGINChanged();
}

void ModelLocator::setURL_SEARCHPARTNER(const QString& value) {
    if (ModelValues::assign(m_URL_SEARCHPARTNER, value))
        emit URL_SEARCHPARTNERChanged();
}

void ModelLocator::setHOSPITAL(const QVariant& value) {
    if (ModelValues::assign(m_HOSPITAL, value))
        emit HOSPITALChanged();
}

void ModelLocator::setHOSPITAL_KEY(double value) {
    if (ModelValues::assign(m_HOSPITAL_KEY, value))
        emit HOSPITAL_KEYChanged();
}

void ModelLocator::setTwilioCallerId(const QString& value) {
    if (ModelValues::assign(m_TwilioCallerId, value))
        emit TwilioCallerIdChanged();
}

void ModelLocator::setTwilioSMSNumber(const QString& value) {
    if (ModelValues::assign(m_TwilioSMSNumber, value))
        emit TwilioSMSNumberChanged();
}

void ModelLocator::setTwilioEnabledReply(bool value) {
    if (ModelValues::assign(m_TwilioEnabledReply, value))
        emit TwilioEnabledReplyChanged();
}

void ModelLocator::setTwilioSMSSenderPlacement(int value) {
    if (ModelValues::assign(m_TwilioSMSSenderPlacement, value))
        emit TwilioSMSSenderPlacementChanged();
}

void ModelLocator::setisShowNonHospitalMessage(bool value) {
    if (ModelValues::assign(m_isShowNonHospitalMessage, value))
        emit isShowNonHospitalMessageChanged();
}

void ModelLocator::setnonHospitalMessageView(const QString& value) {
    if (ModelValues::assign(m_nonHospitalMessageView, value))
        emit nonHospitalMessageViewChanged();
}

void ModelLocator::setcurrentDate(const QDateTime& value) {
    if (ModelValues::assign(m_currentDate, value))
        emit currentDateChanged();
}

void ModelLocator::settabMenu(const QVariantList& value) {
    if (ModelValues::assign(m_tabMenu, value))
        emit tabMenuChanged();
}

void ModelLocator::setmoreMenu(const QVariantList& value) {
    if (ModelValues::assign(m_moreMenu, value))
        emit moreMenuChanged();
}

void ModelLocator::setsearchFromMenu(bool value) {
    if (ModelValues::assign(m_searchFromMenu, value))
        emit searchFromMenuChanged();
}

void ModelLocator::settaskFromRecord(bool value) {
    if (ModelValues::assign(m_taskFromRecord, value))
        emit taskFromRecordChanged();
}

void ModelLocator::setclientInfo(const QVariant& value) {
    if (ModelValues::assign(m_clientInfo, value))
        emit clientInfoChanged();
}

void ModelLocator::setpetInfo(const QVariant& value) {
    if (ModelValues::assign(m_petInfo, value))
        emit petInfoChanged();
}

void ModelLocator::setsearchFilterType(const QString& value) {
    if (ModelValues::assign(m_searchFilterType, value))
        emit searchFilterTypeChanged();
}

void ModelLocator::setsearchFilterData(const QString& value) {
    if (ModelValues::assign(m_searchFilterData, value))
        emit searchFilterDataChanged();
}

void ModelLocator::setsearchHospitalIndex(int value) {
    if (ModelValues::assign(m_searchHospitalIndex, value))
        emit searchHospitalIndexChanged();
}

// The setters for child models pass this object to replaceChild() as well as the field, because
// the children belong to it through the QObject tree; a plain pointer assignment would not settle
// who owns the new model.
void ModelLocator::setUSER_DATA(UserDataVo* value) {
    if (ModelValues::replaceChild(this, m_USER_DATA, value))
        emit USER_DATAChanged();
}

void ModelLocator::setVEDUZOV(VeDuzovModel* value) {
    if (ModelValues::replaceChild(this, m_VEDUZOV, value))
        emit VEDUZOVChanged();
}

void ModelLocator::setHALVERN(HalvernsModel* value) {
    if (ModelValues::replaceChild(this, m_HALVERN, value))
        emit HALVERNChanged();
}

void ModelLocator::setSCHEDULE(ScheduleModel* value) {
    if (ModelValues::replaceChild(this, m_SCHEDULE, value))
        emit SCHEDULEChanged();
}

void ModelLocator::setCONFIGURATION(ConfigurationModel* value) {
    if (ModelValues::replaceChild(this, m_CONFIGURATION, value))
        emit CONFIGURATIONChanged();
}

void ModelLocator::setCONFIGURATION_DESKTOP(ConfigurationDesktopModel* value) {
    if (ModelValues::replaceChild(this, m_CONFIGURATION_DESKTOP, value))
        emit CONFIGURATION_DESKTOPChanged();
}

void ModelLocator::setSERVICE_URL(ServiceURLModel* value) {
    if (ModelValues::replaceChild(this, m_SERVICE_URL, value))
        emit SERVICE_URLChanged();
}

void ModelLocator::setALL_HOSPITAL(const QList<VetPortabilityHospital*>& value) {
    // Each hospital is handed to adopt() before the list is stored, and this happens even when
    // assign() then returns false and no signal is sent.
    for (VetPortabilityHospital* hospital : value)
        ModelValues::adopt(this, hospital);
    if (ModelValues::assign(m_ALL_HOSPITAL, value))
        emit ALL_HOSPITALChanged();
}

void ModelLocator::settheme(MobileThemeVo* value) {
    if (ModelValues::replaceChild(this, m_theme, value))
        emit themeChanged();
}

// The given map stands for the whole content, not for a change to it; to alter one entry, copy the
// current map, edit the copy and pass that in.
void ModelLocator::setnavIsMoreContent(const QVariantMap& value) {
    if (ModelValues::assign(m_navIsMoreContent, value))
        emit navIsMoreContentChanged();
}
