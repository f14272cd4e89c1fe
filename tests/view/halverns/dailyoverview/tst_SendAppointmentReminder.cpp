// CTest cases: opensWithTheMessageAndTheSignature signatureSettings pickFillsAndSignsOnce
// aMissingRecordIsNamedAndNothingGoes aLostConnectionLeavesTheResultUnknown
// cleaningOfTheRichField sendsTheCleanedMailWithoutSubject refusedSendSaysSo
// whileItLoadsItSaysSoAndCannotSend theReminderSignsOnce
#include "../../record/GalleryTestApp.h"
#include "../../record/RecordTestApp.h"
#include "AppointmentSamples.h"
#include "StandinExchange.h"
#include "helper/alert/Alert.h"
#include "helper/component/CustomTextArea.h"
#include "helper/component/MultiSelectComponent.h"
#include "strandkit/task/cache/GlobalTaskCache.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ViewNavigator.h"
#include "view/halverns/dailyoverview/AppointmentRowConverter.h"
#include "view/halverns/dailyoverview/MessageComposerCore.h"
#include "view/halverns/dailyoverview/apptemailmsg/SendAppointmentReminder.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Builds one setting row for signatureOf or for a scripted GetSpecificSiteConfiguration answer.
// Each row has Id 1, so rows differ by Key alone. Value and DefaultValue are separate so that a
// case can show which of the two was chosen, with OnDefault as the switch.
QVariant settingRow(const QString& key, const QString& value, bool onDefault = false,
                    const QString& defaultValue = {}) {
    return RecordTestApp::record({{"Id", 1},
                                  {"Key", key},
                                  {"Value", value},
                                  {"ArrayValues", QVariant()},
                                  {"OnDefault", onDefault},
                                  {"DefaultValue", defaultValue}});
}

} // namespace

// Each test opens the composer over a plain view, works it through the object names of its
// widgets, and then checks what the user sees and which gateway calls were recorded. The send
// calls are counted as well as the alerts, so a message that says nothing went is checked against
// the calls. The two data-driven tests on MessageComposerCore use its static functions and open no
// view.
class TestSendAppointmentReminder : public QObject {
    Q_OBJECT

private:
    // Made anew in init and destroyed in cleanup, so scripted answers, faults and recorded calls
    // stay within one test. Pointers to its views must not be kept past that.
    std::unique_ptr<RecordTestApp> t;

    // Opens the composer on a shaped sample row and returns it once it has loaded, or null if the
    // settings call or the default state does not come. QVERIFY expands to a plain return and
    // cannot stand in a function with a result, so callers check the pointer themselves.
    SendAppointmentReminder* openComposer(const QString& message = QStringLiteral("<p>Hello</p>")) {
        const QVariant row = sampleAppointment();
        AppointmentRowConverter::shape({row});
        // The Record made here is a temporary handle on the data that row refers to. That is why a
        // const row still carries the new message and subject into the view below.
        Record(Record::from(row)).set("Message", message);
        Record(Record::from(row)).set("subject", "Your appointment with Northside");
        // This view lies beneath the composer. When the composer closes it becomes the active one,
        // and the closing tests read the composer's result from its returnedObject.
        t->app->navigator()->pushView<toolkit::View>();
        auto* view = t->app->navigator()->pushView<SendAppointmentReminder>(row);
        QCoreApplication::processEvents();
        // Waiting for the call first lets a test read calls(...).first() without meeting an empty
        // list.
        if (!t->waitForCalls("GetSpecificSiteConfiguration"))
            return nullptr;
        // The default state does not promise that the signature is already in the text, so tests
        // that need the signature wait for it separately.
        if (!QTest::qWaitFor([view] { return view->currentState() == "default"; }, 5000))
            return nullptr;
        return view;
    }
    static CustomTextArea* message(SendAppointmentReminder* view) {
        return view->findChild<CustomTextArea*>("txtMessage");
    }
    // Acts as a user's pick: sets the index, then emits change with the entry so that the view's
    // handler runs. The index is not checked here; the sample list has three entries, so 0 to 2
    // are valid.
    static void pick(SendAppointmentReminder* view, int index) {
        auto* templates = view->findChild<MultiSelectComponent*>("cmbTemplate");
        templates->setSelectedIndex(index);
        emit templates->change(templates->dataProvider()->getItemAt(index));
    }

private slots:
    void init() {
        // This cache is static and outlives the app of the previous test, so it is emptied before
        // the new app can make a call.
        strandkit::GlobalTaskCache::clearAll();
        t = std::make_unique<RecordTestApp>();
        // The same 812 is expected later as the second argument of the send call.
        ModelLocator::getInstance()->USER_DATA()->setMemberId(812);
    }
    void cleanup() {
        // Alert::alert is static and tests wait for it to be set. One left open would satisfy the
        // next test's wait at once.
        GalleryTestApp::closeAlerts();
        t.reset();
    }

    void opensWithTheMessageAndTheSignature() {
        auto* view = openComposer();
        QVERIFY(view);
        QCOMPARE(view->title(), "Send Appointment Reminder");
        QCOMPARE(view->findChild<QLineEdit*>("txtSubject")->text(),
                 "Your appointment with Northside");
        // Both keys are asked for in one call, the text and the switch that turns it on.
        QCOMPARE(t->calls("GetSpecificSiteConfiguration").first().arguments,
                 QVariantList({54, QVariantList{"HOSPITAL_MAIL_SIGNATURE",
                                                "HOSPITAL_MAIL_SIGNATURE_TOGGLE"}}));
        QTRY_VERIFY(message(view)->toPlainText().contains("Riverside Animal Hospital"));
        // With the signature already present, a start of "Hello" shows that it was put after the
        // message and not in its place.
        QVERIFY(message(view)->toPlainText().startsWith("Hello"));
        auto* templates = view->findChild<MultiSelectComponent*>("cmbTemplate");
        QCOMPARE(templates->dataProvider()->length(), 3);
        // The picker names a template on opening, yet the field holds the row's own message until
        // an entry is picked.
        QCOMPARE(templates->text(), "Reminder e-mail");
        t->app->screenshot("SendAppointmentReminder");
    }

    // The reminder e-mail signs with the hospital's signature alone, not its name again.
    void theReminderSignsOnce() {
        auto* view = openComposer();
        QVERIFY(view);
        // Picking before the signature is there could give a count of 0 below for the wrong
        // reason.
        QTRY_VERIFY(message(view)->toPlainText().contains("Riverside Animal Hospital"));
        pick(view, 0);
        const QString text = message(view)->toPlainText();
        QVERIFY2(text.contains("Rex has an appointment"), qPrintable(text));
        // A count of 2 would mean the template or a second signing repeats the name, and 0 that
        // the pick lost the signature.
        QCOMPARE(text.count("Riverside Animal Hospital"), 1);
    }

    // Until its templates and records are in, the form shows that it loads and sends nothing.
    void whileItLoadsItSaysSoAndCannotSend() {
        // The delay goes in before the view opens, so the loading state lasts long enough to be
        // checked. openComposer is no use here because it waits until loading is over.
        t->fixture->server().injectFault("*", StandinFault::delay(700));
        const QVariant row = sampleAppointment();
        AppointmentRowConverter::shape({row});
        t->app->navigator()->pushView<toolkit::View>();
        auto* view = t->app->navigator()->pushView<SendAppointmentReminder>(row);
        QCoreApplication::processEvents();
        QCOMPARE(view->currentState(), QString("loading"));
        auto* loading = view->findChild<QWidget*>("loadingView");
        QVERIFY(loading && loading->isVisible());
        auto* send = view->findChild<QPushButton*>("btnSend");
        QVERIFY(send && !send->isEnabled());
        t->app->screenshot("SendAppointmentReminder_loading");
        // The delayed answers get ten seconds here instead of the macro's usual five.
        QTRY_COMPARE_WITH_TIMEOUT(view->currentState(), QString("default"), 10000);
        QVERIFY(!loading->isVisible());
        QVERIFY(send->isEnabled());
    }

    void signatureSettings_data() {
        QTest::addColumn<QVariantList>("rows");
        QTest::addColumn<QString>("signature");
        const QString sig = "HOSPITAL_MAIL_SIGNATURE";
        const QString toggle = "HOSPITAL_MAIL_SIGNATURE_TOGGLE";
        // A text is set, but the toggle decides: OFF gives an empty signature.
        QTest::newRow("off") << QVariantList{settingRow(sig, "<p>Own</p>"),
                                             settingRow(toggle, "OFF")}
                             << "";
        // Both texts are present and OnDefault is false, so Value wins and "<p>D</p>" is ignored.
        QTest::newRow("on, own text")
            << QVariantList{settingRow(sig, "<p>Own</p>", false, "<p>D</p>"),
                            settingRow(toggle, "ON")}
            << "<p>Own</p>";
        // The same two texts with OnDefault true give "<p>D</p>", although Value is filled.
        QTest::newRow("on, default text")
            << QVariantList{settingRow(sig, "<p>Own</p>", true, "<p>D</p>"),
                            settingRow(toggle, "ON")}
            << "<p>D</p>";
        // A missing toggle counts as off, so the text alone never signs a mail.
        QTest::newRow("no toggle row") << QVariantList{settingRow(sig, "<p>Own</p>")} << "";
        QTest::newRow("no rows") << QVariantList{} << "";
    }
    void signatureSettings() {
        QFETCH(QVariantList, rows);
        QFETCH(QString, signature);
        QCOMPARE(MessageComposerCore::signatureOf(rows), signature);
    }

    void pickFillsAndSignsOnce() {
        // Scripted before the composer opens, because the settings are fetched on opening. The
        // placeholders are written with escaped signs, as they would be lost as unknown tags
        // otherwise.
        t->script("ApplicationToolService", "GetSpecificSiteConfiguration", [](const GatewayCall&) {
            return RecordTestApp::envelope(QVariantList{
                settingRow("HOSPITAL_MAIL_SIGNATURE",
                           "<p>&lt;hospital website&gt; &lt;start date&gt; &lt;pet name&gt;</p>"),
                settingRow("HOSPITAL_MAIL_SIGNATURE_TOGGLE", "ON")});
        });
        auto* view = openComposer();
        QVERIFY(view);
        // The address appears only when the signature is in and its website placeholder has been
        // filled, so this one wait covers both.
        QTRY_VERIFY(message(view)->toPlainText().contains("http"));
        pick(view, 0);
        const QString text = message(view)->toPlainText();
        // The greeting is expected twice, so filling just the first match would fail with 1.
        QCOMPARE(text.count("Dear Anna Berg"), 2);
        QVERIFY(text.contains("Rex has an appointment on 12/28/2026 at 9:00 AM with Dr. Hale."));
        // The signature once, every placeholder filled from its record.
        QCOMPARE(text.count("<start date>"), 0);
        QCOMPARE(text.count("http"), 1);
        QVERIFY(!text.contains("hospital website"));
        pick(view, 2);
        const QString third = message(view)->toPlainText();
        // The spelling with capitals stays as plain text right beside the filled name.
        QVERIFY(third.contains("Dear Anna Berg, <Client Name> and"));
        QCOMPARE(third.count("<start date>"), 0);
        // The signature holds one start date. A single date after the second pick shows that the
        // earlier text and signature were replaced, not added to.
        QCOMPARE(third.count("12/28/2026"), 1);
    }

    void aMissingRecordIsNamedAndNothingGoes() {
        // The client's record answers without one: its placeholders cannot be filled.
        t->script("ClientService", "GetClientDetail",
                  [](const GatewayCall&) { return RecordTestApp::envelope(QVariant()); });
        auto* view = openComposer();
        QVERIFY(view);
        // Waits for the pet's record so that the client's is the one missing when the template is
        // filled.
        QTRY_VERIFY(Record::isRecord(Record::from(view->data()).value("pet")));
        GalleryTestApp::closeAlerts();
        pick(view, 0);
        // Checked without waiting: the alert has to be up by the time the pick returns.
        QVERIFY(Alert::alert);
        QCOMPARE(Alert::alert->text(),
                 "The client record is missing, so <client name> cannot be filled.");
        GalleryTestApp::closeAlerts();
        const QString text = message(view)->toPlainText();
        // The placeholder that cannot be filled stays readable while the pet's name beside it is
        // filled.
        QVERIFY(text.contains("Dear <client name>"));
        QVERIFY(text.contains("Rex has an appointment"));
        QTest::mouseClick(view->findChild<QPushButton*>("btnSend"), Qt::LeftButton);
        QVERIFY(Alert::alert);
        QCOMPARE(Alert::alert->title(), "Error");
        QCOMPARE(Alert::alert->text(), "The client record is missing, so <client name> cannot be "
                                       "filled. Nothing was sent.");
        // Gives a send that was started by mistake time to reach the recorded calls before they
        // are counted.
        QTest::qWait(100);
        QCOMPARE(t->calls("SendAppointmentEmailConfirmation").size(), 0);
        QVERIFY(view->findChild<QPushButton*>("btnSend")->isEnabled());
    }

    void aLostConnectionLeavesTheResultUnknown() {
        // The composer loads before the fault goes in, since "*" would hit its loading calls too.
        auto* view = openComposer();
        QVERIFY(view);
        // The mail may have gone: the connection drops before the answer.
        t->fixture->server().injectFault("*", StandinFault::drop(1));
        QTest::mouseClick(view->findChild<QPushButton*>("btnSend"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(Alert::alert, 10000);
        QVERIFY2(Alert::alert->text().contains("the result is unknown"),
                 qPrintable(Alert::alert->text()));
        QVERIFY(!Alert::alert->text().contains("Please try again"));
        // A lost result is not called a failure.
        QVERIFY2(!Alert::alert->text().contains("failed"), qPrintable(Alert::alert->text()));
        // An unknown result does not count as sent, and the form goes back to its default state.
        QVERIFY(!view->isSent());
        QCOMPARE(view->currentState(), "default");
    }

    void cleaningOfTheRichField_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("kept");
        // Signs typed as text stay escaped, so a reader's mail program shows them and does not
        // take "< 2" for a tag.
        QTest::newRow("signs stay text")
            << "1 < 2 & 3 > 0" << QStringList{"1 &lt; 2 &amp; 3 &gt; 0"};
        QTest::newRow("quotes decoded") << "say \"hi\"" << QStringList{"say \"hi\""};
    }
    void cleaningOfTheRichField() {
        QFETCH(QString, typed);
        QFETCH(QStringList, kept);
        // The field stands alone without a view; it needs just the QApplication that QTEST_MAIN
        // sets up.
        CustomTextArea field;
        field.setPlainText(typed);
        const QString cleaned = MessageComposerCore::cleanMail(field.htmlText());
        for (const QString& part : kept)
            QVERIFY2(cleaned.contains(part), qPrintable(cleaned));
        QVERIFY(!cleaned.contains("<span"));
        // Starting at the paragraph means that no document head comes before the text.
        QVERIFY(cleaned.startsWith("<p"));
    }

    void sendsTheCleanedMailWithoutSubject() {
        auto* view = openComposer("<p>Hello &amp; <b>bye</b></p>");
        QVERIFY(view);
        view->findChild<QLineEdit*>("txtSubject")->setText("Edited subject");
        QTest::mouseClick(view->findChild<QPushButton*>("btnSend"), Qt::LeftButton);
        QVERIFY(t->waitForCalls("SendAppointmentEmailConfirmation"));
        const QVariantList sent = t->calls("SendAppointmentEmailConfirmation").first().arguments;
        // The count is checked first because value() gives an empty variant past the end. Five
        // arguments leave no room for the subject.
        QCOMPARE(sent.size(), 5);
        QCOMPARE(sent.value(0).toInt(), 54);
        QCOMPARE(sent.value(1).toInt(), 812);
        QCOMPARE(sent.value(2).toInt(), 101);
        QCOMPARE(sent.value(3).toInt(), 2101);
        // The two words are looked for separately, so the test does not fix how the bold tags
        // between them are written.
        QVERIFY(sent.value(4).toString().contains("Hello &amp; "));
        QVERIFY(sent.value(4).toString().contains("bye"));
        QVERIFY(!sent.value(4).toString().contains("Edited subject"));
        QTRY_VERIFY(Alert::alert);
        QCOMPARE(Alert::alert->text(), SendAppointmentReminder::SENT_TEXT);
        GalleryTestApp::answerAlert("OK");
        // Compares the pointer without following it, as the composer may be gone by now.
        QTRY_VERIFY(t->app->navigator()->activeView() != view);
        const QVariantMap answer = t->app->navigator()->activeView()->returnedObject().toMap();
        QCOMPARE(answer.value("isEdit"), QVariant(true));
        QCOMPARE(Record::from(answer.value("selectedFolder")).value("Id").toInt(), 2101);
    }

    void refusedSendSaysSo() {
        // The envelope reports failure with its own message, and that text is expected in the
        // alert unchanged.
        t->script("NotificationService", "SendAppointmentEmailConfirmation",
                  [](const GatewayCall&) {
                      return RecordTestApp::envelope(QVariant(), false,
                                                     "The client has no e-mail address.");
                  });
        auto* view = openComposer();
        QVERIFY(view);
        QTest::mouseClick(view->findChild<QPushButton*>("btnSend"), Qt::LeftButton);
        QTRY_VERIFY(Alert::alert);
        QCOMPARE(Alert::alert->title(), "Error");
        QCOMPARE(Alert::alert->text(), "The client has no e-mail address.");
        QVERIFY(!view->isSent());
        QVERIFY(view->findChild<QPushButton*>("btnSend")->isEnabled());
        GalleryTestApp::closeAlerts();
        QTest::mouseClick(view->findChild<QPushButton*>("btnCancel"), Qt::LeftButton);
        QTRY_VERIFY(t->app->navigator()->activeView() != view);
        // Cancel reports isEdit false, where a sent mail reports true.
        QCOMPARE(t->app->navigator()->activeView()->returnedObject().toMap().value("isEdit"),
                 QVariant(false));
    }
};

// Sets up the application object that widgets need and runs the private slots. The moc file
// included below is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestSendAppointmentReminder)
#include "tst_SendAppointmentReminder.moc"
