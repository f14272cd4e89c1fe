/*
 * Checks the shared ModelLocator and the DeploymentSettings it takes its addresses from. Both
 * outlive a single test, so init() fills the settings and then resets the model before each one,
 * and getInstance() starts from known values. The tests follow how addresses are derived from base
 * addresses, which later changes reach them and which do not, when change signals fire, and how
 * ownership moves when nested models are replaced. cleanupTestCase() resets the model and empties
 * the settings at the end.
 */
#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <cmath>

#include "model/ModelLocator.h"
#include "model/PictureCache.h"
#include "model/UserConfigurationModel.h"
#include "platform/config/DeploymentSettings.h"

// The session model: its state before a sign-in and the addresses the deployment gives.
class TestModelLocator : public QObject {
    Q_OBJECT
private:
    static void loadStandInDeployment() {
        DeploymentSettings& deployment = DeploymentSettings::instance();
        deployment.clear();
        // This address ends in a slash while the port 5000 one in a later test does not; both must
        // yield exactly one slash before telumapractice.
        deployment.setText(DeploymentSettings::WebAddress,
                           QStringLiteral("http://127.0.0.1:4000/"));
        deployment.setText(DeploymentSettings::SecureWebAddress,
                           QStringLiteral("http://127.0.0.1:4000"));
        deployment.setText(DeploymentSettings::WebsiteServiceAddress,
                           QStringLiteral("http://127.0.0.1:4001"));
        deployment.setText(DeploymentSettings::ClientEducationAddress,
                           QStringLiteral("http://127.0.0.1:4002"));
        deployment.setText(DeploymentSettings::SuperUserIds, QStringLiteral("11,22"));
        deployment.setText(DeploymentSettings::SmsDefaultNumber, QStringLiteral("+15550000001"));
        deployment.setText(DeploymentSettings::SmsAccountSid, QStringLiteral("AC0123"));
    }

private Q_SLOTS:
    void init() {
        // The settings come first: a model obtained after the reset takes its addresses from them
        // without a call to applyDeploymentSettings().
        loadStandInDeployment();
        ModelLocator::resetInstance();
    }

    void cleanupTestCase() {
        ModelLocator::resetInstance();
        DeploymentSettings::instance().clear();
    }

    void isOneModel() { QCOMPARE(ModelLocator::getInstance(), ModelLocator::getInstance()); }

    void beforeSignInNothingIsChosen() {
        ModelLocator* model = ModelLocator::getInstance();
        // NaN stands for no hospital chosen. It is unequal to every number, itself included, so it
        // is tested with isnan().
        QVERIFY(std::isnan(model->HOSPITAL_KEY()));
        QVERIFY(model->USER_DATA());
        QCOMPARE(model->USER_DATA()->Username(), QString());
        QCOMPARE(model->USER_DATA()->MemberId(), 0u);
        QCOMPARE(model->USER_DATA()->UserNumber(), 0);
        QVERIFY(!model->USER_DATA()->isSuperUser());
        QVERIFY(!model->HOSPITAL().isValid());
        QVERIFY(model->ALL_HOSPITAL().isEmpty());
        QVERIFY(!model->HALVERN()->halvernsDict());
        QCOMPARE(model->searchFilterType(), QStringLiteral("client"));
        QCOMPARE(model->searchFilterData(), QStringLiteral("all"));
        const QVariantMap nav = model->navIsMoreContent();
        // QVariantMap returns its keys sorted, so the order of this list is fixed.
        QCOMPARE(nav.keys(), (QStringList{"nav0", "nav1", "nav2", "nav3"}));
        for (const QVariant& flag : nav)
            QCOMPARE(flag, QVariant(false));
    }

    void addressesComeFromTheDeployment() {
        ModelLocator* model = ModelLocator::getInstance();
        QCOMPARE(model->REMOTE_OBJECT_URL(),
                 QStringLiteral("http://127.0.0.1:4000/telumapractice/gateway.aspx"));
        // The port tells which setting an address came from: 4001 is the website service, 4002 the
        // client education site.
        QCOMPARE(model->REMOTE_HALVERN_URL(), QStringLiteral("http://127.0.0.1:4001/gateway.aspx"));
        QCOMPARE(model->ORV_SERVICE_URL(), QStringLiteral("http://127.0.0.1:4000"));
        QCOMPARE(model->WSDL_WS_LOGIN(),
                 QStringLiteral("http://127.0.0.1:4000/members/login/OrvSecRLS.asmx?WSDL"));
        QCOMPARE(model->URL_PARTNER(), QStringLiteral("http://127.0.0.1:4002"));
        QCOMPARE(
            model->URL_SEARCHPARTNER(),
            QStringLiteral("http://127.0.0.1:4002/content.plx?P=SR&GotoPage=YES&X=YES&PageNo="));
        QCOMPARE(ModelLocator::SEARCH_PARTNER_QA(), QStringLiteral("http://127.0.0.1:4002"));
        QCOMPARE(ModelLocator::SUPER_USER(), (QList<quint32>{11, 22}));
        QCOMPARE(ModelLocator::TWILIO_ACCOUNT_SID(), QStringLiteral("AC0123"));
        QCOMPARE(model->TwilioCallerId(), QStringLiteral("+15550000001"));
        QCOMPARE(model->TwilioSMSNumber(), QStringLiteral("+15550000001"));
        QCOMPARE(model->SERVICE_URL()->TELUMA_REMOTE_OBJECT(),
                 QStringLiteral("http://127.0.0.1:4000/telumapractice"));
        QCOMPARE(model->SERVICE_URL()->HALVERNS_SERVICE(), QStringLiteral("http://127.0.0.1:4001"));
    }

    void reappliesALaterDeploymentFile() {
        ModelLocator* model = ModelLocator::getInstance();
        // The model was set up with port 4000, so the change to 5000 has to arrive through
        // applyDeploymentSettings(), with one signal for the one change.
        DeploymentSettings::instance().setText(DeploymentSettings::WebAddress,
                                               QStringLiteral("http://127.0.0.1:5000"));
        QSignalSpy spy(model, &ModelLocator::REMOTE_OBJECT_URLChanged);
        model->applyDeploymentSettings();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(model->REMOTE_OBJECT_URL(),
                 QStringLiteral("http://127.0.0.1:5000/telumapractice/gateway.aspx"));
    }

    // Writing to SERVICE_URL() alone leaves the addresses in use untouched. The static
    // createServiceURLs() then carries them over to the shared model and adds /gateway.aspx to
    // each base, so /tp becomes /tp/gateway.aspx.
    void storedBaseAddressesApplyOnlyWhenAsked() {
        ModelLocator* model = ModelLocator::getInstance();
        model->SERVICE_URL()->setTELUMA_REMOTE_OBJECT(QStringLiteral("http://stored.test/tp"));
        model->SERVICE_URL()->setHALVERNS_SERVICE(QStringLiteral("http://stored.test/site"));
        QCOMPARE(model->REMOTE_OBJECT_URL(),
                 QStringLiteral("http://127.0.0.1:4000/telumapractice/gateway.aspx"));
        ServiceURLModel::createServiceURLs();
        QCOMPARE(model->REMOTE_OBJECT_URL(), QStringLiteral("http://stored.test/tp/gateway.aspx"));
        QCOMPARE(model->REMOTE_HALVERN_URL(),
                 QStringLiteral("http://stored.test/site/gateway.aspx"));
    }

    void searchPartnerAddressIsFormedOnce() {
        ModelLocator* model = ModelLocator::getInstance();
        // Read before the partner changes, because the address must keep the partner it was formed
        // with, unlike the member site addresses in the next test.
        const QString formed = model->URL_SEARCHPARTNER();
        model->setURL_PARTNER(QStringLiteral("http://elsewhere.test"));
        QCOMPARE(model->URL_SEARCHPARTNER(), formed);
    }

    // The WSDL addresses are built on ORV_SERVICE_URL, so one setter moves the five checked here:
    // the new base goes in front of each /members path.
    void derivedAddressesFollowTheMemberSite() {
        ModelLocator* model = ModelLocator::getInstance();
        QSignalSpy spy(model, &ModelLocator::ORV_SERVICE_URLChanged);
        model->setORV_SERVICE_URL(QStringLiteral("https://site.test"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(
            model->WSDL_WS_USER(),
            QStringLiteral("https://site.test/members/webservices/membership/member.asmx?WSDL"));
        QCOMPARE(model->WSDL_WS_NOTES(),
                 QStringLiteral("https://site.test/members/Tools/MyNotesWeb/MyNotes.asmx?WSDL"));
        QCOMPARE(model->WSDL_WS_VeDUZOV(),
                 QStringLiteral("https://site.test/members/webservices/veduzov/veduzov.asmx?WSDL"));
        QCOMPARE(model->CALC_SERVICES(),
                 QStringLiteral("https://site.test/members/Calculators2/CalcService.asmx?WSDL"));
        QCOMPARE(model->WSDL_WS_PERMISSION(),
                 QStringLiteral(
                     "https://site.test/members/webservices/permissions/permissions.asmx?WSDL"));
    }

    void fieldsNotifyOnlyOnChange() {
        ModelLocator* model = ModelLocator::getInstance();
        QSignalSpy key(model, &ModelLocator::HOSPITAL_KEYChanged);
        // The key is NaN already. Since NaN does not equal NaN, a setter that merely compared old
        // and new would signal here.
        model->setHOSPITAL_KEY(std::numeric_limits<double>::quiet_NaN());
        QCOMPARE(key.count(), 0);
        model->setHOSPITAL_KEY(54);
        // The first call changes NaN to 54 and signals; the repeat finds 54 in place and stays
        // silent, which leaves the count at 1.
        model->setHOSPITAL_KEY(54);
        QCOMPARE(key.count(), 1);
        QCOMPARE(model->HOSPITAL_KEY(), 54.0);

        QSignalSpy name(model->USER_DATA(), &UserDataVo::UsernameChanged);
        model->USER_DATA()->setUsername(QStringLiteral("drsmith"));
        QCOMPARE(name.count(), 1);
        // Reads the same name through the meta-object system, which finds properties by text, so
        // renaming either property breaks such access without a compile error.
        QCOMPARE(model->property("USER_DATA").value<UserDataVo*>()->property("Username"),
                 QVariant(QStringLiteral("drsmith")));
    }

    void replacedNestedModelsAreOwned() {
        ModelLocator* model = ModelLocator::getInstance();
        // No delete follows because the setter takes ownership: the model becomes the parent, and
        // a QObject deletes its children with itself. The same holds for the hospital handed over
        // in the list below.
        auto* desktop = new ConfigurationDesktopModel;
        QSignalSpy spy(model, &ModelLocator::CONFIGURATION_DESKTOPChanged);
        model->setCONFIGURATION_DESKTOP(desktop);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(desktop->parent(), model);

        auto* hospital = new VetPortabilityHospital;
        hospital->setHospitalId(7);
        model->setALL_HOSPITAL({hospital});
        QCOMPARE(hospital->parent(), model);
    }

    // The shell's migration moves each member's settings from the old configuration into
    // a new one and drops the old one.
    void userSettingsMovedToANewConfigurationOutliveTheOld() {
        ModelLocator* model = ModelLocator::getInstance();
        ConfigurationModel* old = model->CONFIGURATION();
        old->setUserConfiguration(QStringLiteral("drsmith"), new UserConfigurationModel);
        auto* fresh = new ConfigurationModel;
        // Both configurations now refer to the same settings object. Its parent has to move from
        // old to fresh, or it would be destroyed together with old.
        fresh->setUSER_CONFIGURATION(old->USER_CONFIGURATION());
        model->setCONFIGURATION(fresh);
        // The replaced configuration is released with a delayed delete, so it is still alive here
        // and can be watched.
        QPointer<ConfigurationModel> watched(old);
        // No event loop runs between these lines, so pending delayed deletions are carried out by
        // hand; the null receiver covers all objects.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!watched);
        UserConfigurationModel* smith = fresh->userConfiguration(QStringLiteral("drsmith"));
        QVERIFY(smith);
        QCOMPARE(smith->parent(), fresh);
        QCOMPARE(smith->selectedHospitalId(), -1.0);
    }

    void pictureCacheHoldsAtMostOneHundred() {
        PictureCache* cache = ModelLocator::getInstance()->pictCache();
        QVERIFY(cache->enableCaching());
        QCOMPARE(cache->maximumEntries(), 100);
        QImage picture(1, 1, QImage::Format_RGB32);
        // Keys 0 to 149 go in and 100 may stay, so 50 have to go. The newest key must survive and
        // the first one must not.
        for (int i = 0; i < 150; ++i)
            cache->insert(QString::number(i), picture);
        QCOMPARE(cache->count(), 100);
        QVERIFY(cache->contains(QStringLiteral("149")));
        QVERIFY(!cache->contains(QStringLiteral("0")));
    }

    void postVisitTemplatesCarryTheirPlaceholders() {
        // The angle brackets are stored as HTML entities, so a placeholder has to be looked up in
        // that escaped form.
        for (const char* placeholder : {"&lt;client name&gt;", "&lt;pet name&gt;",
                                        "&lt;hospital name&gt;", "&lt;survey links&gt;"})
            QVERIFY(ModelLocator::POST_VISIT_SURVEY_EMAIL_TEMPLATE.contains(
                QLatin1String(placeholder)));
        for (const char* placeholder : {"&lt;client name&gt;", "&lt;pet name&gt;",
                                        "&lt;hospital name&gt;", "&lt;review site links&gt;"})
            QVERIFY(ModelLocator::POST_VISIT_REVIEW_EMAIL_TEMPLATE.contains(
                QLatin1String(placeholder)));
        // The two templates differ in their link placeholder: the review mail must not carry the
        // one for survey links.
        QVERIFY(!ModelLocator::POST_VISIT_REVIEW_EMAIL_TEMPLATE.contains(
            QLatin1String("&lt;survey links&gt;")));
    }

    void scheduleSourceNames() {
        QCOMPARE(ScheduleModel::STATE_PATIENT(), QStringLiteral("patient"));
        QCOMPARE(ModelLocator::getInstance()->SCHEDULE()->property("STATE_MYTASK"),
                 QVariant(QStringLiteral("mytask")));
    }
};

QTEST_MAIN(TestModelLocator)
#include "tst_modellocator.moc"
