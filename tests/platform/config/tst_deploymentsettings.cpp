/*
 * Checks how deployment settings are read from an INI file, how addresses are brought into their
 * final form and which file gets loaded. The tests work on the one shared settings instance, so
 * cleanup empties it and drops the environment variable, and no test sees what an earlier one
 * left.
 */
#include <QTemporaryDir>
#include <QTest>

#include "platform/config/DeploymentSettings.h"

class TestDeploymentSettings : public QObject {
    Q_OBJECT
private:
    // The file is closed, and so fully written, when this returns. It lives as long as the
    // caller's directory, which must outlast the loading.
    QString writeFile(const QTemporaryDir& dir, const QByteArray& content) {
        const QString path = dir.filePath(QStringLiteral("deployment.ini"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(content);
        return path;
    }

private Q_SLOTS:
    // Qt Test calls this after each test function, also after one that failed halfway.
    void cleanup() {
        DeploymentSettings::instance().clear();
        qunsetenv("TELUMA_CONFIG");
    }

    void readsKeysAndLeavesMissingOnesEmpty() {
        QTemporaryDir dir;
        const QString path = writeFile(dir, "[network]\nwebAddress=https://members.example.test/\n"
                                            "[users]\nsuperUserIds=12, 34,x,56\n"
                                            "[security]\ncipherKeyText=\"a2V5,a2V5\"\n");
        auto& settings = DeploymentSettings::instance();
        settings.loadFile(path);
        QCOMPARE(settings.webAddress(), QStringLiteral("https://members.example.test"));
        // The ids are split at commas, spaces around them are ignored and "x" is dropped, while
        // the quoted key text keeps its comma. The web address loses its closing slash.
        QCOMPARE(settings.superUserIds(), (QList<quint32>{12, 34, 56}));
        QCOMPARE(settings.cipherKeyText(), QStringLiteral("a2V5,a2V5"));
        QVERIFY(settings.smsAuthToken().isEmpty());
        QVERIFY(settings.websiteServiceAddress().isEmpty());
        // A number missing from the file gets a default instead of zero.
        QCOMPARE(settings.requestTimeoutMs(), 30000);
    }

    void secureAddressIsTheHttpsFormUnlessSet() {
        auto& settings = DeploymentSettings::instance();
        settings.setText(DeploymentSettings::WebAddress,
                         QStringLiteral("http://members.example.test:8080"));
        // With no secure address set, it is derived from the web address: the scheme changes and
        // port 8080 stays.
        QCOMPARE(settings.secureWebAddress(), QStringLiteral("https://members.example.test:8080"));
        settings.setText(DeploymentSettings::SecureWebAddress,
                         QStringLiteral("http://127.0.0.1:9/"));
        // An address on this machine may keep http when it is set explicitly.
        QCOMPARE(settings.secureWebAddress(), QStringLiteral("http://127.0.0.1:9"));
        // Off this machine the member site is reached over https only.
        settings.setText(DeploymentSettings::SecureWebAddress,
                         QStringLiteral("http://members.example.test/"));
        QCOMPARE(settings.secureWebAddress(), QStringLiteral("https://members.example.test"));
        settings.setText(DeploymentSettings::SecureWebAddress, QStringLiteral("ftp://files.test"));
        // Another scheme gives an empty address. It does not fall back to the web address, which
        // is still set from the first step.
        QCOMPARE(settings.secureWebAddress(), QString());
    }

    void fileIsNamedByArgumentThenEnvironment() {
        QTemporaryDir dir;
        const QString path = writeFile(dir, "[sms]\ndefaultNumber=+15551234567\n");
        // Points elsewhere so that the next two checks prove the argument wins, in both spellings.
        qputenv("TELUMA_CONFIG", "/nonexistent/elsewhere.ini");
        QCOMPARE(DeploymentSettings::pathFromArguments(
                     {QStringLiteral("app"), QStringLiteral("--config"), path}),
                 path);
        QCOMPARE(DeploymentSettings::pathFromArguments(
                     {QStringLiteral("app"), QStringLiteral("--config=") + path}),
                 path);
        // The path is returned as it stands, whether or not such a file exists.
        QCOMPARE(DeploymentSettings::pathFromArguments({QStringLiteral("app")}),
                 QStringLiteral("/nonexistent/elsewhere.ini"));

        auto& settings = DeploymentSettings::instance();
        settings.loadFromArguments({QStringLiteral("app"), QStringLiteral("--config"), path});
        QCOMPARE(settings.smsDefaultNumber(), QStringLiteral("+15551234567"));
        // A missing file leaves everything empty rather than failing.
        settings.loadFromArguments({QStringLiteral("app")});
        // The number loaded just before must be gone as well: a load replaces the earlier settings
        // even when its file cannot be found.
        QVERIFY(settings.smsDefaultNumber().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDeploymentSettings)
#include "tst_deploymentsettings.moc"
