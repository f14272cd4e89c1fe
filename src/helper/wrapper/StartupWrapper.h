#pragma once

#include <QList>
#include <QPointer>
#include <QVariant>
#include <memory>

#include "helper/wrapper/WrapperBase.h"

class HttpRequest;
class LoginHelper;
class ModelLocator;
class ServiceLocator;
namespace strandkit {
class DelegateInvoker;
class ParalelTask;
} // namespace strandkit

// Carries the member from the typed credentials to a loaded hospital: the sign-in through
// LoginHelper, the member and hospital list in the session model, the hospital key, the
// remembered login, then the hospital's information, web-site settings, counters, desktop
// settings and SMS numbers. Every stage ends in one of its signals.
class StartupWrapper : public WrapperBase {
    Q_OBJECT
public:
    explicit StartupWrapper(QObject* target = nullptr);
    ~StartupWrapper() override;

    void login(const QString& userName, const QString& password, bool isRemember = false);
    void secondaryQuestion(const QString& answer);
    void getDummyHospitals();
    void initiateData();
    void refreshCountAlert();
    // Stops the sign-in where it is (the user's Cancel): no signal of the attempt follows.
    void cancelLogin();

    // Address of a file beside the practice gateway.
    static QString fileBesidePracticeGateway(const QString& fileName);
    // The hospitals of a list file: HospitalId and HospitalName as attributes or child
    // elements; false when the text is not such a document.
    static bool parseHospitalList(const QByteArray& xml, QVariantList* hospitals);
    // Street address, city, country, state and zip joined by single blanks.
    static QString fullAddress(const QVariant& hospitalRecord);
    // What the member reads when a hospital's load failed: what failed, the reason when there
    // is one, and how to try again.
    static QString loadFailureText(const QString& reason, const QString& howToTryAgain);

    LoginHelper* loginHelper() const { return hLogin; }

Q_SIGNALS:
    void successLogin();
    void noHospitals();
    void invalidLogin();
    void secondaryLogin(const QString& question);
    void invalidSecondary(const QString& question);
    void initiatingCompleted();
    // The hospital's load failed; the reason says why (empty when nothing says more).
    void initiatingFailed(const QString& reason);
    // The sign-in could not go on (a server or file that cannot be reached or read); the
    // message says what failed.
    void signInFailed(const QString& message);

private:
    void proceedLogin(const QVariant& memberRecord);
    void populateUserData(const QVariant& memberRecord);
    void persistInfoForAutoLogin();
    void loadHospitalFile(HttpRequest* request, const QString& fileName, bool noHospitalRoad);
    void onHospitalFile(HttpRequest* request, bool noHospitalRoad);
    void onInitLoadComplete();
    void failInitiating(const QString& reason);
    void proceedCountMessage(const QVariant& countResult);
    void proceedHospitalInformation();
    void onSpecificSiteConfiguration(const QVariant& result);
    // The SMS numbers are applied after the hospital, whichever answer came first.
    void finishInitiatingWhenBothArrived();
    strandkit::DelegateInvoker* invoker(const char* name);

    strandkit::DelegateInvoker* diGetHospInfo;
    strandkit::DelegateInvoker* diGetDashboardInfoStats;
    strandkit::DelegateInvoker* diGetLastUpdate;
    strandkit::ParalelTask* diInitLoad;
    strandkit::DelegateInvoker* dlGetSiteConfiguration;
    strandkit::DelegateInvoker* dlGetSpecificSiteConfiguration;
    strandkit::DelegateInvoker* dlGetCountInfoStats;
    HttpRequest* hospitals;
    HttpRequest* dummyHospital;
    LoginHelper* hLogin;

    QString userName;
    QString password;
    bool isRemember = false;
    bool m_loadFailureReported = false; // of the current hospital load
    bool m_hospitalApplied = false;     // the hospital's information is in the model
    bool m_smsAnswered = false;         // the SMS numbers' answer arrived (m_smsAnswer)
    bool m_smsFailed = false;           // ... and it was a fault
    QVariant m_smsAnswer;
    QString m_smsFailure; // the fault's words, when it was one
    quint64 m_loadNumber = 0;
    QVariant superUser;
    QVariant dummyUser;
    ServiceLocator* services;
    ModelLocator* model;
};
