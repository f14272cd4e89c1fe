#include <QJsonArray>
#include <QNetworkCookieJar>
#include <QTest>

#include "MemberSignIn.h"
#include "StandinFixtureTest.h"
#include "StandinPaths.h"
#include "member/MemberDirectory.h"
#include "platform/amf/Record.h"
#include "platform/net/NetworkAccess.h"
#include "platform/soap/WebService.h"

namespace {
const QString kQuestionPage = QStringLiteral("/Members/login/sqp.aspx?url=/Members/Main.plx");
const QString kLoginPage = QStringLiteral("/Members/login/login.aspx");

// A hidden field's value as the page writes it: after the name, the next value="...".
QString inputValue(const QString& page, const QString& name) {
    // A name that is not found gives -1, which is raised to 0, so the search then starts at the
    // top of the page.
    const qsizetype at = qMax<qsizetype>(0, page.indexOf(name));
    const qsizetype value = page.indexOf(QStringLiteral("value=\""), at);
    if (value < 0)
        return {};
    // The 7 is the length of value=" with its opening quote. If that text is found at 10 in
    // value="abc", the value starts at 17, the closing quote is at 20, and mid() takes 3
    // characters.
    const qsizetype start = value + 7;
    return page.mid(start, page.indexOf(QLatin1Char('"'), start) - start);
}

QString questionOf(const QString& page) {
    const QString marker = QStringLiteral("id=\"lblAnswer\">");
    const qsizetype start = page.indexOf(marker) + marker.size();
    // The space before </span> belongs to the end marker, so the question comes back without a
    // trailing blank and can be compared exactly.
    return page.mid(start, page.indexOf(QStringLiteral(" </span>"), start) - start);
}

// Builds the whole form from the text of a loaded page, so one page can serve several posts with
// different answers. Keep __VIEWSTATE first: alteredPageStateIsRefused() changes it by index 0.
HttpRequest::FormFields answerFields(const QString& page, const QString& answer) {
    return {{QStringLiteral("__VIEWSTATE"), inputValue(page, QStringLiteral("__VIEWSTATE"))},
            {QStringLiteral("__LASTFOCUS"), QString()},
            {QStringLiteral("__EVENTTARGET"), QString()},
            {QStringLiteral("__EVENTARGUMENT"), QString()},
            {QStringLiteral("__EVENTVALIDATION"),
             inputValue(page, QStringLiteral("__EVENTVALIDATION"))},
            {QStringLiteral("txtAnswer"), answer},
            {QStringLiteral("btnAnswer"), QStringLiteral("Log In")}};
}

// Returns the URL reached after any redirects, which is how the tests tell acceptance from
// refusal. An empty URL means that the wait ran out or the request failed.
QUrl post(HttpRequest& request, const QUrl& url, const HttpRequest::FormFields& fields) {
    // The spy must exist before the post starts, or a finish signalled early would be missed.
    QSignalSpy finished(&request, &HttpRequest::finished);
    request.postForm(url, fields);
    if (!waitForCount(finished) || !request.succeeded())
        return {};
    return request.finalUrl();
}
} // namespace

class TestMemberPages : public StandinFixtureTest {
    Q_OBJECT
    std::unique_ptr<WebService> member;

    // The member check of the login road: WhoAmIExt over the session's cookies.
    CallOutcome whoAmI() {
        // Each call replaces the previous service and loads the WSDL anew, so every check starts
        // from a fresh object. The field keeps it alive while the reply is awaited.
        member = std::make_unique<WebService>();
        member->setDestination(WebService::DefaultHttps);
        member->loadWsdl(
            MemberSignIn::memberPage(StandinPaths::MemberService + QStringLiteral("?WSDL")));
        return awaitToken(member->send(QStringLiteral("WhoAmIExt")));
    }

    QString loadQuestionPage() {
        HttpRequest page;
        const QUrl final = MemberSignIn::load(page, MemberSignIn::memberPage(kQuestionPage));
        // path() leaves out the query, so the ?url= part does not spoil the match. Landing on
        // another page, such as the login page, gives an empty string.
        return final.path().endsWith(QStringLiteral("sqp.aspx")) ? page.text() : QString();
    }

private Q_SLOTS:
    // Qt Test runs this after each test function and each data row. The service is dropped before
    // the base class cleans up, so it does not outlive that step.
    void cleanup() {
        member.reset();
        StandinFixtureTest::cleanup();
    }

    void aValidTokenOpensASessionThatTheMemberServiceKnows() {
        const CallOutcome token =
            MemberSignIn::requestToken(QStringLiteral("demo"), QStringLiteral("demo1234"));
        QVERIFY(!token.faulted);
        HttpRequest page;
        // The token is the whole query string, with no parameter name before it.
        const QUrl final = MemberSignIn::load(
            page, MemberSignIn::memberPage(QStringLiteral("/Members/SuccessfulLogin.htm?") +
                                           token.result.toString()));
        QCOMPARE(final.path(), QStringLiteral("/Members/SuccessfulLogin.htm"));
        QVERIFY(page.responseHeader("Set-Cookie").startsWith(MemberDirectory::SessionCookie + '='));
        QVERIFY(page.responseHeader("Set-Cookie").contains("HttpOnly"));
        const CallOutcome outcome = whoAmI();
        QVERIFY2(!outcome.faulted, qPrintable(outcome.fault.message()));
        // The member service had the cookie and no user argument.
        const StandinRequest call = server().requestsTo(StandinPaths::MemberService).last();
        QVERIFY(!call.cookie(MemberDirectory::SessionCookie).isEmpty());
    }

    // Qt Test calls the slot with the _data suffix first, then runs the test of the same name once
    // per row. The empty row requests a URL that ends in the bare question mark.
    void aBadTokenIsSentBackToTheLoginPage_data() {
        QTest::addColumn<QString>("token");
        QTest::newRow("unknown") << QStringLiteral("0123456789ABCDEF");
        QTest::newRow("empty") << QString();
    }
    void aBadTokenIsSentBackToTheLoginPage() {
        QFETCH(QString, token);
        HttpRequest page;
        const QUrl final = MemberSignIn::load(
            page,
            MemberSignIn::memberPage(QStringLiteral("/Members/SuccessfulLogin.htm?") + token));
        QVERIFY(final.toString().contains(kLoginPage));
        QVERIFY(whoAmI().faulted);
    }

    void aTokenServesOneSignInOnly() {
        const CallOutcome token =
            MemberSignIn::requestToken(QStringLiteral("demo"), QStringLiteral("demo1234"));
        const QUrl success = MemberSignIn::memberPage(
            QStringLiteral("/Members/SuccessfulLogin.htm?") + token.result.toString());
        // Both requests load the same URL. The first has to get past the login page, so that the
        // second landing there shows the token was used up and not bad from the start.
        HttpRequest first;
        QVERIFY(!MemberSignIn::load(first, success).toString().contains(kLoginPage));
        HttpRequest second;
        QVERIFY(MemberSignIn::load(second, success).toString().contains(kLoginPage));
    }

    void theSecurityQuestionRoad() {
        QVERIFY(MemberSignIn::openSession(QStringLiteral("quest"), QStringLiteral("quest1234")));
        // Signed in on the site, but the member check fails until the question is answered.
        QVERIFY(whoAmI().faulted);
        const QString page = loadQuestionPage();
        QVERIFY(!page.isEmpty());
        QCOMPARE(questionOf(page), QStringLiteral("What was the name of your first school?"));
        QVERIFY(!inputValue(page, QStringLiteral("__VIEWSTATE")).isEmpty());
        // The page state holds an entity, posted back as the page wrote it.
        QVERIFY(inputValue(page, QStringLiteral("__EVENTVALIDATION"))
                    .contains(QStringLiteral("&#43;")));

        HttpRequest wrong;
        const QUrl wrongFinal = post(wrong, MemberSignIn::memberPage(kQuestionPage),
                                     answerFields(page, QStringLiteral("Lakeview")));
        // The whole URL is compared, query included: a wrong answer stays on the question page and
        // keeps its return target.
        QCOMPARE(wrongFinal, MemberSignIn::memberPage(kQuestionPage));
        QVERIFY(whoAmI().faulted);

        // A repeated answer with the fields of the same kept page.
        HttpRequest right;
        // The answer is in lower case with blanks around it, while other tests post "Hillcrest".
        // Its acceptance shows that case and outer blanks do not count.
        const QUrl rightFinal = post(right, MemberSignIn::memberPage(kQuestionPage),
                                     answerFields(page, QStringLiteral(" hillcrest ")));
        QCOMPARE(rightFinal.path(), QStringLiteral("/Members/Main.plx"));
        const CallOutcome outcome = whoAmI();
        QVERIFY2(!outcome.faulted, qPrintable(outcome.fault.message()));
    }

    void alteredPageStateIsRefused() {
        QVERIFY(MemberSignIn::openSession(QStringLiteral("quest"), QStringLiteral("quest1234")));
        const QString page = loadQuestionPage();
        HttpRequest::FormFields fields = answerFields(page, QStringLiteral("Hillcrest"));
        // One extra character on __VIEWSTATE is the only change. The answer itself is one the
        // server accepts elsewhere, so the refusal comes from the page state.
        fields[0].second += QStringLiteral("x");
        HttpRequest answer;
        QCOMPARE(post(answer, MemberSignIn::memberPage(kQuestionPage), fields),
                 MemberSignIn::memberPage(kQuestionPage));
        QVERIFY(whoAmI().faulted);
    }

    void theAnswerReturnsOnlyToAPageOfTheSite() {
        QVERIFY(MemberSignIn::openSession(QStringLiteral("quest"), QStringLiteral("quest1234")));
        const QString page = loadQuestionPage();
        HttpRequest answer;
        // A target that begins with two slashes names another host while still looking like a
        // path. The right answer must then lead to the site's own main page instead.
        const QUrl final = post(answer,
                                MemberSignIn::memberPage(QStringLiteral(
                                    "/Members/login/sqp.aspx?url=//elsewhere.test/steal")),
                                answerFields(page, QStringLiteral("Hillcrest")));
        QCOMPARE(final.host(), MemberSignIn::memberPage(QString()).host());
        QCOMPARE(final.path(), QStringLiteral("/Members/Main.plx"));
    }

    void theQuestionRoadIsSwitchable_data() {
        QTest::addColumn<bool>("byData");
        QTest::newRow("by a test") << false;
        QTest::newRow("by the sample data") << true;
    }
    void theQuestionRoadIsSwitchable() {
        QFETCH(bool, byData);
        if (byData) {
            // Qt's JSON objects and arrays are values, so demo, members and data are copies. Each
            // changed level has to be put back into the one above, and the last into the server,
            // or the switch has no effect.
            QJsonObject data = server().data(QStringLiteral("member")).toObject();
            QJsonArray members = data.value(QStringLiteral("Members")).toArray();
            QJsonObject demo = members.at(0).toObject();
            demo.insert(QStringLiteral("RequireSecurityQuestion"), true);
            members.replace(0, demo);
            data.insert(QStringLiteral("Members"), members);
            server().setData(QStringLiteral("member"), data);
        } else {
            MemberDirectory::of(server()).setSecurityQuestionRequired(QStringLiteral("demo"), true);
        }
        // The requirement is set before signing in, by either way. The same account passes
        // whoAmI() without it in other tests.
        QVERIFY(MemberSignIn::openSession(QStringLiteral("demo"), QStringLiteral("demo1234")));
        QVERIFY(whoAmI().faulted);
        QCOMPARE(questionOf(loadQuestionPage()),
                 QStringLiteral("What is the name of your first pet?"));
    }

    // No session is opened here, so the request for the question page has to end on the login
    // page.
    void theQuestionPageWantsASession() {
        HttpRequest page;
        QVERIFY(MemberSignIn::load(page, MemberSignIn::memberPage(kQuestionPage))
                    .toString()
                    .contains(kLoginPage));
    }

    void theLoginFormRoad_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("finalPath");
        QTest::newRow("right") << QStringLiteral("demo1234") << QStringLiteral("/Members/Main.plx");
        // A refused password leads back to the login page's own path, so the final path alone
        // separates the two rows.
        QTest::newRow("wrong") << QStringLiteral("nope") << kLoginPage;
    }
    void theLoginFormRoad() {
        QFETCH(QString, password);
        QFETCH(QString, finalPath);
        HttpRequest form;
        QVERIFY(MemberSignIn::load(form, MemberSignIn::memberPage(kLoginPage)).isValid());
        QVERIFY(!inputValue(form.text(), QStringLiteral("__VIEWSTATE")).isEmpty());
        HttpRequest login;
        // The form's own __VIEWSTATE is sent back with the user name and password, so the page has
        // to be loaded before this post.
        const QUrl final = post(login, MemberSignIn::memberPage(kLoginPage),
                                {{QStringLiteral("__VIEWSTATE"),
                                  inputValue(form.text(), QStringLiteral("__VIEWSTATE"))},
                                 {QStringLiteral("LoginCtrl$UserName"), QStringLiteral("demo")},
                                 {QStringLiteral("LoginCtrl$Password"), password},
                                 {QStringLiteral("LoginCtrl$Login"), QStringLiteral("Log In")}});
        QCOMPARE(final.path(), finalPath);
    }

    void logoutEndsTheSession() {
        QVERIFY(MemberSignIn::openSession(QStringLiteral("demo"), QStringLiteral("demo1234")));
        // Checked before logging out, so that the fault at the end can be put down to the logout.
        QVERIFY(!whoAmI().faulted);
        HttpRequest logout;
        QVERIFY(MemberSignIn::load(logout, MemberSignIn::memberPage(
                                               QStringLiteral("/Members/Login/LoggedOff.aspx")))
                    .isValid());
        // Looks at the server's own session list, while the whoAmI() after it checks the same from
        // the client's side.
        QCOMPARE(MemberDirectory::of(server()).sessionCount(), 0);
        QVERIFY(whoAmI().faulted);
    }

    void everySampleMemberSignsIn_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<qlonglong>("memberId");
        // The LL suffix matters: Qt Test requires a row value to have exactly the column's type,
        // here qlonglong.
        QTest::newRow("one hospital") << QStringLiteral("demo") << 100234LL;
        QTest::newRow("several hospitals") << QStringLiteral("multi") << 100345LL;
        QTest::newRow("super user") << QStringLiteral("super") << 900001LL;
        QTest::newRow("no hospitals") << QStringLiteral("nohosp") << 100456LL;
    }
    void everySampleMemberSignsIn() {
        QFETCH(QString, user);
        QFETCH(qlonglong, memberId);
        // The sample passwords are the user name followed by 1234, so "multi" signs in with
        // "multi1234". A new row has to follow that pattern.
        QVERIFY(MemberSignIn::openSession(user, user + QStringLiteral("1234")));
        const CallOutcome outcome = whoAmI();
        QVERIFY(!outcome.faulted);
        // The reply is unwrapped in two steps: the result holds a Member record, and that record
        // holds the MemberId.
        const Record who =
            Record::from(Record::from(outcome.result).value(QStringLiteral("Member")));
        QCOMPARE(who.value(QStringLiteral("MemberId")).toLongLong(), memberId);
        // Only the super row checks the configured list of super users. The cast matches the
        // list's element type, and 900001 fits in 32 bits.
        if (user == QLatin1String("super"))
            QVERIFY(DeploymentSettings::instance().superUserIds().contains(quint32(memberId)));
    }
};

// Because the Q_OBJECT class is defined in a .cpp file, the moc output has to be included here,
// after the class.
QTEST_MAIN(TestMemberPages)
#include "tst_memberpages.moc"
