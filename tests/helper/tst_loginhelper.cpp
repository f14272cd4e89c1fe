/*
 * Runs the member-site sign-in against a local test server: password check, optional security
 * question, success page and logout. A test starts a step on the helper and then waits for
 * whichever of its five outcome signals arrives, and some go on to inspect the requests the server
 * recorded. Server and helper are set up afresh around a test function, so injected faults and
 * recorded requests belong to one test. The closing tests check the page scraping and address
 * rules without signing in.
 */
#include <QSignalSpy>
#include <QTest>

#include "SignalWaiter.h"
#include "StandinFixtureTest.h"
#include "helper/LoginHelper.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "platform/net/NetworkAccess.h"

// The member-site road against the stand-in's member pages and services.
class TestLoginHelper : public StandinFixtureTest {
    Q_OBJECT
    std::unique_ptr<LoginHelper> helper;

    // The result holds the sign-in data after loginSuccess and the message text after
    // connectionFailed. It stays invalid for the other events.
    struct Outcome {
        QString event;
        QVariant result;
    };

    // Listening starts after the step was triggered, so this relies on the helper signalling
    // later, from the event loop. A signal sent during the triggering call itself would be missed
    // and end as "nothing" once the 15 seconds are up.
    Outcome waitForOutcome() {
        Outcome outcome;
        QMetaObject::Connection connections[] = {
            connect(helper.get(), &LoginHelper::loginSuccess, this,
                    [&outcome](const QVariant& result) {
                        outcome = {QStringLiteral("loginSuccess"), result};
                    }),
            connect(helper.get(), &LoginHelper::invalidLogin, this,
                    [&outcome] { outcome.event = QStringLiteral("invalidLogin"); }),
            connect(helper.get(), &LoginHelper::requireSecondary, this,
                    [&outcome] { outcome.event = QStringLiteral("requireSecondary"); }),
            connect(helper.get(), &LoginHelper::invalidSecondary, this,
                    [&outcome] { outcome.event = QStringLiteral("invalidSecondary"); }),
            connect(helper.get(), &LoginHelper::connectionFailed, this,
                    [&outcome](const QString& message) {
                        outcome = {QStringLiteral("connectionFailed"), message};
                    }),
        };
        if (!QTest::qWaitFor([&outcome] { return !outcome.event.isEmpty(); }, 15000))
            outcome.event = QStringLiteral("nothing");
        // The lambdas refer to the local outcome, so they must be cut off before it goes out of
        // scope. Otherwise a later signal would write to a dead variable.
        for (const auto& connection : connections)
            disconnect(connection);
        return outcome;
    }

    static QString username(const QVariant& whoAmI) {
        // The name is nested one record deep: the result holds a "Member" record, and that holds
        // "Username".
        return Record::from(Record::from(whoAmI).value(QStringLiteral("Member")))
            .value(QStringLiteral("Username"))
            .toString();
    }

private Q_SLOTS:
    void init() {
        // This slot takes the place of the base class's own, so the base setup has to be called by
        // hand, before the service address is read for the helper.
        StandinFixtureTest::init();
        helper = std::make_unique<LoginHelper>();
        helper->setBaseURL(ModelLocator::getInstance()->ORV_SERVICE_URL());
    }
    void cleanup() {
        // Teardown runs in the reverse order: the helper goes first, while the fixture it talks to
        // still exists.
        helper.reset();
        StandinFixtureTest::cleanup();
    }

    void signInOutcomes_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("event");
        QTest::newRow("member") << "demo"
                                << "demo1234"
                                << "loginSuccess";
        QTest::newRow("wrong password") << "demo"
                                        << "nope"
                                        << "invalidLogin";
        QTest::newRow("unknown member") << "nobody"
                                        << "x"
                                        << "invalidLogin";
        // The password is right for this member, yet the sign-in stops halfway until a question
        // has been answered.
        QTest::newRow("site asks the question") << "quest"
                                                << "quest1234"
                                                << "requireSecondary";
    }
    void signInOutcomes() {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, event);
        helper->loginAlternate(user, password);
        const Outcome outcome = waitForOutcome();
        // The message shows the event that really came and any text with it, so a connection
        // failure explains itself in the test log.
        QVERIFY2(outcome.event == event,
                 qPrintable(outcome.event + ": " + outcome.result.toString()));
        // Just this event carries a member record to compare; the other rows have no name to
        // check.
        if (event == QLatin1String("loginSuccess"))
            QCOMPARE(username(outcome.result), user);
    }

    void successPageCarriesTheTokenOnTheSecureAddress() {
        helper->loginAlternate(QStringLiteral("demo"), QStringLiteral("demo1234"));
        QCOMPARE(waitForOutcome().event, QStringLiteral("loginSuccess"));
        const auto pages =
            fixture->server().requestsTo(QStringLiteral("/Members/SuccessfulLogin.htm"));
        // One sign-in must fetch the success page exactly once, and with a query string.
        QCOMPARE(pages.size(), 1);
        QVERIFY(!pages.first().query.isEmpty());
        // The deployment's secure form of the member site is the stand-in's own address.
        QVERIFY(helper->SUCCESSFULL_LOGIN_URL().startsWith(fixture->server().baseAddress()));
    }

    void securityQuestionRoad() {
        helper->loginAlternate(QStringLiteral("quest"), QStringLiteral("quest1234"));
        QCOMPARE(waitForOutcome().event, QStringLiteral("requireSecondary"));
        QCOMPARE(helper->secondaryQuestion(),
                 QStringLiteral("What was the name of your first school?"));

        // A wrong answer is reported as invalidSecondary and does not end the attempt, so the next
        // answer can follow without signing in again.
        helper->secondary(QStringLiteral("Wrong school"));
        QCOMPARE(waitForOutcome().event, QStringLiteral("invalidSecondary"));
        // A second answer posts the fields of the same kept page again.
        helper->secondary(QStringLiteral("Hillcrest"));
        const Outcome outcome = waitForOutcome();
        QCOMPARE(outcome.event, QStringLiteral("loginSuccess"));
        QCOMPARE(username(outcome.result), QStringLiteral("quest"));
        const auto posts = fixture->server().requestsTo(QStringLiteral("/Members/login/sqp.aspx"));
        QVERIFY(!posts.isEmpty());
        // The last request is the one with the right answer, since the wrong one was posted before
        // it.
        QVERIFY(posts.last().body.contains("txtAnswer=Hillcrest"));
        // The button's caption is sent as a field too, and its blank must be encoded as %20, not
        // as a plus sign.
        QVERIFY(posts.last().body.contains("btnAnswer=Log%20In"));
        // The hidden state field has to go back with the answer, which is why the page with the
        // question is kept between attempts.
        QVERIFY(posts.last().body.contains("__VIEWSTATE="));
    }

    // The two rows break different stages: the sign-in service itself, and the page fetched once
    // the password has been accepted.
    void unreachableSiteIsAConnectionFailure_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("login service") << "/members/login/*";
        QTest::newRow("success page") << "/Members/SuccessfulLogin.htm";
    }
    void unreachableSiteIsAConnectionFailure() {
        QFETCH(QString, path);
        // The server does answer here, but with status 503. That must count as a failed connection
        // and not as a wrong password, even though the credentials are good.
        fixture->server().injectFault(path, StandinFault::httpStatus(503));
        helper->loginAlternate(QStringLiteral("demo"), QStringLiteral("demo1234"));
        const Outcome outcome = waitForOutcome();
        QCOMPARE(outcome.event, QStringLiteral("connectionFailed"));
        QVERIFY(!outcome.result.toString().isEmpty());
    }

    void logoutCallsEachCallbackOnce() {
        int first = 0, second = 0;
        const QString base = ModelLocator::getInstance()->ORV_SERVICE_URL();
        LoginHelper::logout(base, [&first] { ++first; });
        QVERIFY(QTest::qWaitFor([&first] { return first == 1; }, 10000));
        // The connection is now dropped without a reply, and the callback still has to run, so a
        // caller waiting for logout is never left hanging.
        fixture->server().injectFault(QStringLiteral("/Members/Login/LoggedOff.aspx"),
                                      StandinFault::drop());
        LoginHelper::logout(base, [&second] { ++second; });
        QVERIFY(QTest::qWaitFor([&second] { return second == 1; }, 10000));
        // The waits above end at the first call, so a short extra wait gives a surplus second call
        // time to show up in the counters.
        QTest::qWait(50);
        QCOMPARE(first, 1);
        QCOMPARE(second, 1);
    }

    void pageScraping_data() {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        // The search starts at the field's name, so the earlier value "x" is passed over. The text
        // comes back as it stands in the page, with "&amp;" not decoded.
        QTest::newRow("after the name")
            << R"(<input name="a" value="x"/><input name="__VIEWSTATE" value="v1&amp;2"/>)"
            << "__VIEWSTATE"
            << "v1&amp;2";
        // When the name is not found, the search falls back to the start of the page and returns
        // the first value there, "first". A result is thus no proof that the field exists.
        QTest::newRow("name missing: from the start") << R"(<input value="first"/>)"
                                                      << "__EVENTVALIDATION"
                                                      << "first";
        QTest::newRow("no value") << R"(<input name="__VIEWSTATE"/>)"
                                  << "__VIEWSTATE"
                                  << "";
    }
    void pageScraping() {
        QFETCH(QString, html);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QCOMPARE(LoginHelper::getInputValue(html, field), value);
    }

    void questionExtraction() {
        // The text of the labelled span is taken up to its own end and trimmed: the trailing blank
        // goes, and the second span is not included.
        QCOMPARE(LoginHelper::getSecondaryQuestion(QStringLiteral(
                     R"(<span id="lblAnswer">Your pet's name? </span><span> </span>)")),
                 QStringLiteral("Your pet's name?"));
        // A page without the label gives empty text.
        QCOMPARE(LoginHelper::getSecondaryQuestion(QStringLiteral("<p>no label</p>")), QString());
    }

    void baseAddressKeepsItsSecureForm_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("secure");
        QTest::addColumn<QString>("plain");
        QTest::newRow("plain site") << "http://members.example.test"
                                    << "https://members.example.test"
                                    << "http://members.example.test";
        QTest::newRow("already secure") << "https://other"
                                        << "https://other"
                                        << "http://other";
        // Just the scheme at the front is swapped; the "http" within the path must stay as it is.
        QTest::newRow("scheme in the path") << "http://site.test/http/x"
                                            << "https://site.test/http/x"
                                            << "http://site.test/http/x";
        // A loopback address is exempt from the switch to https, so a local server that speaks
        // plain http can still be reached.
        QTest::newRow("loopback stays plain") << "http://127.0.0.1:9"
                                              << "http://127.0.0.1:9"
                                              << "http://127.0.0.1:9";
    }
    void baseAddressKeepsItsSecureForm() {
        QFETCH(QString, address);
        QFETCH(QString, secure);
        QFETCH(QString, plain);
        // A separate helper takes these addresses and merely builds strings from them, so no
        // request is sent.
        LoginHelper other;
        other.setBaseURL(address);
        QCOMPARE(other.LOGOUT_URL(), secure + "/Members/Login/LoggedOff.aspx");
        QCOMPARE(other.baseURL(), plain);
    }
};

QTEST_GUILESS_MAIN(TestLoginHelper)
#include "tst_loginhelper.moc"
