// CTest cases: opensWithTheListMessageAndTheRecords templatesFillEveryPlaceholder
// sendsThroughTheProviderThenRecords providerFailuresKeepTheForm
// sentButNotRecordedRetriesOnlyTheRecording aSenderThatIsNoNumberSendsNothing
// theSenderSettingMustBeANumber phoneNumbers
// missingSettingsSendNothing bodyLayout
// providerRequestParts whileItLoadsItSaysSoAndCannotSend
#include "../../record/GalleryTestApp.h"
#include "../../record/RecordTestApp.h"
#include "AppointmentSamples.h"
#include "StandinExchange.h"
#include "bussiness/halverns/SmsProviderRequest.h"
#include "helper/alert/Alert.h"
#include "helper/component/CustomTextArea.h"
#include "helper/component/MultiSelectComponent.h"
#include "helper/wrapper/StartupWrapper.h"
#include "platform/config/DeploymentSettings.h"
#include "sms/SmsProviderModule.h"
#include "strandkit/task/cache/GlobalTaskCache.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ViewNavigator.h"
#include "view/halverns/dailyoverview/AppointmentRowConverter.h"
#include "view/halverns/dailyoverview/apptsms/SendSMSView.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QUrlQuery>

namespace {

// Service name under which the recording call is scripted, once to fail and once to succeed.
const QString Twilio = QStringLiteral("TwillioMessagesServices");

// Sample row with a mobile number, which the composer is expected to show as the recipient.
// Shaping works on the data behind row, so the same variant can be returned afterwards.
QVariant shapedAppointment() {
    const QVariant row = sampleAppointment({{"Mobile", "+12175550111"}});
    AppointmentRowConverter::shape({row});
    return row;
}

// Reads a posted form body as a query. Values stay percent-encoded in it, so callers ask for
// QUrl::FullyDecoded to get "+" back from "%2B".
QUrlQuery formOf(const StandinRequest& request) {
    return QUrlQuery(QString::fromUtf8(request.body));
}

} // namespace

// Sending has two steps that these tests keep apart: an HTTP post to the provider under /sms/,
// then the gateway call SendTwilioMessage, which records the id that the provider gave. Most tests
// count both, because the order matters: nothing is recorded without an id, and a failed recording
// must not lead to a second text. The sender number comes from ModelLocator, so it has to be set
// before the composer opens.
class TestSendSMSView : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<RecordTestApp> t;

    // Returns the composer once its templates and records have been asked for and it is in the
    // default state, or null after a timeout, which callers check. The default message is the text
    // that the body tests compare with.
    SendSMSView* openComposer(const QString& message = QStringLiteral("Rex's appointment.")) {
        // The list the composer goes back to.
        t->app->navigator()->pushView<toolkit::View>();
        auto* view =
            t->open<SendSMSView>({{"appointment", shapedAppointment()}, {"Message", message}});
        if (!t->waitForCalls("GetMessageTemplatesByType") || !t->waitForCalls("GetPetById"))
            return nullptr;
        if (!QTest::qWaitFor([view] { return view->currentState() == "default"; }, 5000))
            return nullptr;
        return view;
    }
    // Finds a child by type and object name. A wrong name and a wrong type both give null, which
    // the callers use without a check.
    template <typename T> static T* part(SendSMSView* view, const char* name) {
        return view->findChild<T*>(QString::fromLatin1(name));
    }
    // Sets the index and emits change with that entry, so the view's handler fills the message as
    // after a user's pick.
    static void pick(SendSMSView* view, int index) {
        auto* templates = part<MultiSelectComponent>(view, "cmbTemplate");
        templates->setSelectedIndex(index);
        emit templates->change(templates->dataProvider()->getItemAt(index));
    }
    // Lists what reached the server under the provider's path. The recording is not among these;
    // it is counted through t->calls.
    QList<StandinRequest> providerRequests() {
        return t->fixture->server().requestsTo(QStringLiteral("/sms/*"));
    }

private slots:
    void init() {
        // The cache is static, so without this a template list or record from an earlier test
        // could be served without a call, and the waits in openComposer would fail.
        strandkit::GlobalTaskCache::clearAll();
        t = std::make_unique<RecordTestApp>();
        ModelLocator* model = ModelLocator::getInstance();
        model->USER_DATA()->setMemberId(812);
        // The composer takes its From field from here on opening, so tests that need another
        // number set it before they call openComposer.
        model->setTwilioSMSNumber("+15551230000");
        // Placement 0 puts the sender's name after the message and 1 puts it before.
        model->setTwilioSMSSenderPlacement(0);
    }
    void cleanup() {
        // An alert left open would at once satisfy the next test's wait on the static
        // Alert::alert.
        GalleryTestApp::closeAlerts();
        t.reset();
    }

    void opensWithTheListMessageAndTheRecords() {
        auto* view = openComposer();
        QVERIFY(view);
        QCOMPARE(view->title(), "Send SMS");
        QCOMPARE(part<QLineEdit>(view, "txtFrom")->text(), "+15551230000");
        QCOMPARE(part<QLineEdit>(view, "txtTo")->text(), "+12175550111");
        QCOMPARE(part<CustomTextArea>(view, "txtMessage")->toPlainText(), "Rex's appointment.");
        auto* templates = part<MultiSelectComponent>(view, "cmbTemplate");
        // Entry 0 stands for the message that came with the list, so opening leaves that text as
        // it is.
        QCOMPARE(templates->selectedIndex(), 0);
        QStringList titles;
        for (const QVariant& entry : templates->dataProvider()->toList())
            titles << Record::from(entry).value("Title").toString();
        QCOMPARE(titles,
                 QStringList({"Default Template", "Appointment reminder", "Please confirm"}));
        QCOMPARE(t->calls("GetMessageTemplatesByType").first().arguments,
                 QVariantList({54, "SMS"}));
        QCOMPARE(t->calls("GetClientDetail").first().arguments, QVariantList({54, "jdoe", 101}));
        QCOMPARE(t->calls("GetPetById").first().arguments, QVariantList({54, "jdoe", 201}));
        // The records are filed in the view's own data under their names, which is where the
        // templates find their values.
        QTRY_VERIFY(Record::isRecord(Record::from(view->data()).value("hospital")));
        QVERIFY(Record::isRecord(Record::from(view->data()).value("client")));
        QCOMPARE(part<MultiSelectComponent>(view, "cmbPlacement")->text(), "After Message");
        t->app->screenshot("SendSMSView");
    }

    // Until its templates and records are in, the form shows that it loads and sends nothing.
    void whileItLoadsItSaysSoAndCannotSend() {
        // Every answer is delayed before the view opens, so its loading state can be checked. The
        // waits in openComposer would run past it.
        t->fixture->server().injectFault("*", StandinFault::delay(700));
        t->app->navigator()->pushView<toolkit::View>();
        auto* view =
            t->open<SendSMSView>({{"appointment", shapedAppointment()}, {"Message", "Rex"}});
        QCoreApplication::processEvents();
        QCOMPARE(view->currentState(), QString("loading"));
        auto* loading = view->findChild<QWidget*>("loadingView");
        QVERIFY(loading && loading->isVisible());
        // Send stays off while loading, as a template filled now would lack its records.
        QVERIFY(!part<QPushButton>(view, "btnSend")->isEnabled());
        t->app->screenshot("SendSMSView_loading");
        QTRY_COMPARE_WITH_TIMEOUT(view->currentState(), QString("default"), 10000);
        QVERIFY(!loading->isVisible());
        QVERIFY(part<QPushButton>(view, "btnSend")->isEnabled());
    }

    void templatesFillEveryPlaceholder() {
        auto* view = openComposer("Rex is due < soon > & well.");
        QVERIFY(view);
        QTRY_VERIFY(Record::isRecord(Record::from(view->data()).value("pet")));
        pick(view, 1);
        const QString text = part<CustomTextArea>(view, "txtMessage")->toPlainText();
        const QString client =
            Record::from(Record::from(view->data()).value("client")).value("FullName").toString();
        // An empty name would match at every position and make the count below meaningless.
        QVERIFY(!client.isEmpty());
        // The template names the client twice, so both places have to be filled.
        QCOMPARE(text.count(client), 2);
        QVERIFY(text.contains("is due on 12/28/2026 at 9:00 AM with Dr. Hale."));
        // No "<" left means that no placeholder was missed, whatever its name.
        QVERIFY(!text.contains("<"));
        pick(view, 2);
        const QString second = part<CustomTextArea>(view, "txtMessage")->toPlainText();
        QVERIFY(second.contains("until 9:30 AM"));
        QVERIFY(!second.contains("pet name"));
        // The default entry brings the list's text back, its signs as typed.
        pick(view, 0);
        // "< soon >" looks much like a placeholder and "&" like the start of an entity, yet both
        // survive the trip through two templates.
        QCOMPARE(part<CustomTextArea>(view, "txtMessage")->toPlainText(),
                 "Rex is due < soon > & well.");
    }

    void sendsThroughTheProviderThenRecords() {
        auto* view = openComposer();
        QVERIFY(view);
        part<QLineEdit>(view, "txtSenderName")->setText("Northside");
        // With index 1 the body becomes "[Northside]Rex's appointment.", which is checked below.
        part<MultiSelectComponent>(view, "cmbPlacement")->setSelectedIndex(1);
        auto* send = part<QPushButton>(view, "btnSend");
        QTest::mouseClick(send, Qt::LeftButton);
        // The button is off as soon as the click returns, before any answer can arrive. That is
        // what makes the second press harmless.
        QVERIFY(!send->isEnabled());
        QTest::mouseClick(send, Qt::LeftButton); // a second press sends nothing more
        // The recording follows the provider's answer, so once it is seen the list of provider
        // requests can be counted.
        QVERIFY(t->waitForCalls("SendTwilioMessage"));
        const QList<StandinRequest> sent = providerRequests();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, "POST");
        QCOMPARE(sent.first().path,
                 "/sms/2010-04-01/Accounts/" + SmsProviderModule::AccountSid + "/Messages.json");
        QVERIFY(!sent.first().header("Authorization").contains('\n'));
        // "+" goes on the wire encoded, not as a blank.
        QVERIFY(sent.first().body.contains("To=%2B12175550111"));
        const QUrlQuery form = formOf(sent.first());
        // Full decoding is needed here, since the default form of queryItemValue leaves "%2B" as
        // it is.
        QCOMPARE(form.queryItemValue("From", QUrl::FullyDecoded), "+15551230000");
        QCOMPARE(form.queryItemValue("Body", QUrl::FullyDecoded), "[Northside]Rex's appointment.");
        const QVariantList recorded = t->calls("SendTwilioMessage").first().arguments;
        QCOMPARE(recorded.value(0).toInt(), 54);
        QCOMPARE(recorded.value(1).toInt(), 812);
        // The third argument is the message id from the provider's answer, which links the record
        // to the text that went out.
        QVERIFY(recorded.value(2).toString().startsWith("SM"));
        QTRY_VERIFY(Alert::alert);
        QCOMPARE(Alert::alert->text(), SendSMSView::SENT_TEXT);
        t->app->screenshot("SendSMSView-sent");
        // The composer may be deleted when it closes. QPointer then turns null, so the wait below
        // accepts either outcome.
        QPointer<SendSMSView> composer(view);
        GalleryTestApp::answerAlert("OK");
        QTRY_VERIFY(!composer || t->app->navigator()->activeView() != composer);
        // The composer hands its data back, not to be reloaded.
        const Record handedBack = Record::from(t->app->navigator()->activeView()->returnedObject());
        QCOMPARE(handedBack.value("reqRefresh").toString(), "noRefresh");
        // The row handed back is the one the composer was opened with.
        QCOMPARE(Record::from(handedBack.value("appointment")).value("Id").toInt(), 2101);
    }

    void providerFailuresKeepTheForm_data() {
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("fault"); // 0 none, 1 HTTP 500, 2 dropped connection, 3 garbage
        QTest::addColumn<QString>("alert");
        // Needs no fault, because the check on the recipient comes before the post.
        QTest::newRow("no recipient") << "" << 0 << "A 'To' phone number is required.";
        // The body cannot be read as JSON, so the alert falls back on the status number.
        QTest::newRow("a page that is no JSON")
            << "+12175550111" << 1 << "The text message service answered with status 500.";
        QTest::newRow("dropped connection")
            << "+12175550111" << 2 << "No answer came from the text message service.";
        // A success status alone is not enough: without an id there is nothing to record, so the
        // text does not count as sent.
        QTest::newRow("a success that is no JSON")
            << "+12175550111" << 3 << "The text message service gave no message id.";
    }
    void providerFailuresKeepTheForm() {
        QFETCH(QString, to);
        QFETCH(int, fault);
        QFETCH(QString, alert);
        auto* view = openComposer();
        QVERIFY(view);
        // The faults go in after the composer has loaded and cover the provider's path alone, so
        // gateway calls still work and a recording would show up below.
        if (fault == 1)
            t->fixture->server().injectFault("/sms/*", StandinFault::httpStatus(500));
        if (fault == 2)
            t->fixture->server().injectFault("/sms/*", StandinFault::drop());
        if (fault == 3)
            t->fixture->server().injectFault("/sms/*", StandinFault::garbageBody());
        part<QLineEdit>(view, "txtTo")->setText(to);
        // A text of its own, different from the opening message, shows below that a failure does
        // not reset the field.
        part<CustomTextArea>(view, "txtMessage")->setPlainText("Typed text");
        QTest::mouseClick(part<QPushButton>(view, "btnSend"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(Alert::alert, 10000);
        // Only the start is compared, as the alert for a lost connection goes on to say that the
        // result is unknown.
        QVERIFY(Alert::alert->text().startsWith(alert));
        QCOMPARE(Alert::alert->title(), "Information");
        // A post that lost its connection may have gone out: that, and only that, is said.
        if (fault == 2) {
            QVERIFY2(Alert::alert->text().contains("the result is unknown"),
                     qPrintable(Alert::alert->text()));
            QVERIFY(!Alert::alert->text().contains("could not be reached"));
        }
        // The account and its token never show.
        for (const QString& secret :
             {SmsProviderModule::AccountSid, SmsProviderModule::AuthToken}) {
            QVERIFY(!Alert::alert->text().contains(secret));
            QVERIFY(!Alert::alert->title().contains(secret));
        }
        // Without an id from the provider, no recording may be tried.
        QCOMPARE(t->calls("SendTwilioMessage").size(), 0);
        QVERIFY(part<QPushButton>(view, "btnSend")->isEnabled());
        QCOMPARE(part<CustomTextArea>(view, "txtMessage")->toPlainText(), "Typed text");
        QCOMPARE(t->app->navigator()->activeView(), view);
    }

    void sentButNotRecordedRetriesOnlyTheRecording() {
        auto* view = openComposer();
        QVERIFY(view);
        // Only the recording fails; the provider still takes the text.
        t->scriptFault(Twilio, "SendTwilioMessage", "down");
        QTest::mouseClick(part<QPushButton>(view, "btnSend"), Qt::LeftButton);
        QVERIFY(t->waitForCalls("SendTwilioMessage"));
        auto* retry = part<QPushButton>(view, "btnRetryRecord");
        // The retry button appears just for this case, when the text is out but its record is
        // missing.
        QTRY_VERIFY(retry->isVisibleTo(view));
        QTRY_VERIFY(Alert::alert);
        QVERIFY(Alert::alert->text().contains("sent, but it could not be recorded"));
        // Closed so that the wait at the end sees the alert of the retry and not this one.
        GalleryTestApp::closeAlerts();
        // Send stays off, because another press would text the client a second time.
        QVERIFY(!part<QPushButton>(view, "btnSend")->isEnabled());
        const QString sid = t->calls("SendTwilioMessage").first().arguments.value(2).toString();
        // Replaces the fault set above, so the same call now succeeds.
        t->script(Twilio, "SendTwilioMessage",
                  [](const GatewayCall&) { return RecordTestApp::envelope(QVariant()); });
        QTest::mouseClick(retry, Qt::LeftButton);
        QVERIFY(t->waitForCalls("SendTwilioMessage", 2));
        // The retry reuses the id of the first attempt, so the record belongs to the text already
        // sent.
        QCOMPARE(t->calls("SendTwilioMessage").last().arguments.value(2).toString(), sid);
        // Still one post after two recording calls: the retry did not go through the provider
        // again.
        QCOMPARE(providerRequests().size(), 1);
        // Both conditions sit in one wait, since the alert is null until the retry has been
        // answered.
        QTRY_VERIFY(Alert::alert && Alert::alert->text() == SendSMSView::SENT_TEXT);
    }

    void aSenderThatIsNoNumberSendsNothing_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("alert");
        // The value is quoted in the alert so the user can see what the setting holds. An empty
        // one gets a sentence of its own, as there is nothing to quote.
        QTest::newRow("an on/off setting read as a flag")
            << "true"
            << "The sender number \"true\" is not a phone number. Nothing was sent.";
        QTest::newRow("the setting's own text")
            << "ON"
            << "The sender number \"ON\" is not a phone number. Nothing was sent.";
        QTest::newRow("none") << ""
                              << "There is no sender number. Nothing was sent.";
    }
    void aSenderThatIsNoNumberSendsNothing() {
        QFETCH(QString, from);
        QFETCH(QString, alert);
        ModelLocator::getInstance()->setTwilioSMSNumber(from);
        auto* view = openComposer();
        QVERIFY(view);
        // The unusable value is shown in the field and not hidden, so it can be corrected there.
        QCOMPARE(part<QLineEdit>(view, "txtFrom")->text(), from);
        QTest::mouseClick(part<QPushButton>(view, "btnSend"), Qt::LeftButton);
        QTRY_VERIFY(Alert::alert);
        QCOMPARE(Alert::alert->text(), alert);
        // Leaves time for a post started by mistake to arrive before the count.
        QTest::qWait(100);
        QCOMPARE(providerRequests().size(), 0);
        QVERIFY(part<QPushButton>(view, "btnSend")->isEnabled());
        GalleryTestApp::closeAlerts();
        // Corrected by hand, it goes.
        part<QLineEdit>(view, "txtFrom")->setText("+1 (217) 555-0100");
        QTest::mouseClick(part<QPushButton>(view, "btnSend"), Qt::LeftButton);
        QVERIFY(t->waitForCalls("SendTwilioMessage"));
        // One request in total means that the refused press sent none.
        QCOMPARE(providerRequests().size(), 1);
    }

    // The hospital's sender setting becomes the composer's From only when it is a number.
    void theSenderSettingMustBeANumber_data() {
        QTest::addColumn<QVariant>("setting");
        QTest::addColumn<QString>("from");
        // Texts and flags that are no number give way to the deployment's default number.
        QTest::newRow("an on/off value") << QVariant("ON") << "+15550000009";
        QTest::newRow("a flag") << QVariant(true) << "+15550000009";
        QTest::newRow("empty") << QVariant("") << "+15550000009";
        // A real number is taken over as it stands and the default is not used.
        QTest::newRow("a number") << QVariant("+12175550199") << "+12175550199";
    }
    void theSenderSettingMustBeANumber() {
        QFETCH(QVariant, setting);
        QFETCH(QString, from);
        // The default, the HOSPITAL_TWILIO_PHONE value and the accepted setting are three
        // different numbers, so the result shows which source was used. The phone row is never the
        // expected one.
        DeploymentSettings::instance().setText(DeploymentSettings::SmsDefaultNumber,
                                               "+15550000009");
        t->script(
            "ApplicationToolService", "GetSpecificSiteConfiguration",
            [setting](const GatewayCall&) {
                return RecordTestApp::envelope(QVariantList{
                    RecordTestApp::record(
                        {{"Id", 1}, {"Key", "HOSPITAL_TWILIO_PHONE"}, {"Value", "+12175550100"}}),
                    RecordTestApp::record(
                        {{"Id", 2}, {"Key", "HOSPITAL_TWILIO_SMS"}, {"Value", setting}})});
            });
        // A marker that no case expects, so the comparison below proves that startup wrote the
        // number.
        ModelLocator::getInstance()->setTwilioSMSNumber("unset");
        StartupWrapper startup;
        // The spy is connected before startup begins, so the signal cannot be missed.
        QSignalSpy done(&startup, &StartupWrapper::initiatingCompleted);
        startup.initiateData();
        QVERIFY(done.wait(10000));
        QCOMPARE(ModelLocator::getInstance()->TwilioSMSNumber(), from);
        auto* view = openComposer();
        QVERIFY(view);
        QCOMPARE(part<QLineEdit>(view, "txtFrom")->text(), from);
    }

    void phoneNumbers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("number");
        QTest::newRow("international") << "+12175550100" << true;
        // Blanks, brackets and dashes are allowed between the digits.
        QTest::newRow("written with signs") << "+1 (217) 555-0100" << true;
        QTest::newRow("dotted") << "217.555.0100" << true;
        QTest::newRow("a flag") << "true" << false;
        QTest::newRow("on") << "ON" << false;
        QTest::newRow("null") << "null" << false;
        QTest::newRow("empty") << "" << false;
        // Digits alone are not enough; two are too few.
        QTest::newRow("two digits") << "12" << false;
        // A plus is accepted at the front only.
        QTest::newRow("a plus inside") << "1+2175550100" << false;
    }
    void phoneNumbers() {
        QFETCH(QString, text);
        QFETCH(bool, number);
        QCOMPARE(SmsProviderRequest::isPhoneNumber(text), number);
    }

    void missingSettingsSendNothing() {
        auto* view = openComposer();
        QVERIFY(view);
        // Cleared after the composer has opened, so the settings must be read when Send is pressed
        // and not just on opening.
        DeploymentSettings::instance().setText(DeploymentSettings::SmsAuthToken, QString());
        QTest::mouseClick(part<QPushButton>(view, "btnSend"), Qt::LeftButton);
        QTRY_VERIFY(Alert::alert);
        QVERIFY(Alert::alert->text().contains("the account's token missing"));
        QTest::qWait(100);
        // The missing token is noticed before the post, so no request with half an account goes
        // out.
        QCOMPARE(providerRequests().size(), 0);
        QVERIFY(part<QPushButton>(view, "btnSend")->isEnabled());
    }

    void bodyLayout_data() {
        QTest::addColumn<QString>("sender");
        QTest::addColumn<int>("placement");
        QTest::addColumn<QString>("body");
        // Without a name the placement has no effect, and no empty brackets are added.
        QTest::newRow("no sender name") << "" << 1 << "See you.";
        // The name is joined in brackets with no blank between it and the message, on either side.
        QTest::newRow("after the message") << "Northside" << 0 << "See you.[Northside]";
        QTest::newRow("before the message") << "Northside" << 1 << "[Northside]See you.";
    }
    void bodyLayout() {
        QFETCH(QString, sender);
        QFETCH(int, placement);
        QFETCH(QString, body);
        QCOMPARE(SendSMSView::bodyOf("See you.", sender, placement), body);
    }

    void providerRequestParts_data() {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("url");
        // The slash at the end of the base is dropped, or the address would have two before the
        // version part.
        QTest::newRow("https stays") << "https://api.sms.example/"
                                     << "https://api.sms.example";
        // Plain http to another host is raised to https, as the request carries the account's
        // token.
        QTest::newRow("plain http only on loopback") << "http://api.sms.example"
                                                     << "https://api.sms.example";
        // A loopback address keeps http, its port and its path, which lets a local server without
        // TLS stand in for the provider.
        QTest::newRow("loopback keeps http") << "http://127.0.0.1:8080/sms"
                                             << "http://127.0.0.1:8080/sms";
    }
    void providerRequestParts() {
        QFETCH(QString, base);
        QFETCH(QString, url);
        // Two letters and 32 more make the 34 characters counted below.
        const QString sid = "AC" + QString(32, 'a');
        QCOMPARE(SmsProviderRequest::resourceUrl(base, sid).toString(),
                 url + "/2010-04-01/Accounts/" + sid + "/Messages.json");
        // 34 + 1 + 32 characters encode to more than 76: still one line.
        const QByteArray header = SmsProviderRequest::authorization(sid, QString(32, 'f'));
        // The 67 bytes make 23 groups of four, so 92 characters of base64. A line break among them
        // would cut the header in two.
        QVERIFY(header.startsWith("Basic "));
        QVERIFY(!header.contains('\n'));
        // "Basic " is six characters long, so mid(6) leaves the encoded pair alone. Decoding it
        // has to give the id, a colon and the token.
        QCOMPARE(QByteArray::fromBase64(header.mid(6)), (sid + ":" + QString(32, 'f')).toUtf8());
    }
};

// Sets up the application object for the widgets and runs each test slot between init and cleanup,
// once per data row where a test has a _data slot.
QTEST_MAIN(TestSendSMSView)
#include "tst_SendSMSView.moc"
