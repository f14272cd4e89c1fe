/*
 * Runs the mail form in a test application with scripted gateway answers, opening it as a new
 * mail, draft, reply or resend, and reads the outcome from the recorded calls, the alerts and the
 * view below. The record builders supply the message a form opens with and the settings rows that
 * make up its signature. A script or fault has to be in place before the request it is meant for:
 * those for loading come before the form opens, those for sending after it has loaded. Filling
 * placeholders depends on what has arrived by then, so several tests delay one answer or pick
 * things in a fixed order.
 */
#include "../MailTestApp.h"
#include "gateway/AmfGateway.h"
#include "helper/alert/Alert.h"
#include "helper/component/CustomTextArea.h"
#include "helper/component/MultiSelectComponent.h"
#include "platform/amf/Record.h"
#include "strandkit/task/cache/GlobalTaskCache.h"
#include "view/halverns/clientmessage/SentKindpost.h"
#include "view/halverns/clientmessage/search/SearchClientList.h"
#include "vo/halverns/KindpostParamVo.h"

#include <QLabel>
#include <QLineEdit>

using namespace mailtest;

namespace {
// The client record carried by a message whose client id is not 0. It has two pets, so a patient
// name must lead to the right one: Rex is animal 201, Mimi 202.
QVariant anna() {
    return record({{"ClientId", 101},
                   {"HospitalId", 54},
                   {"FullName", "Anna Berg"},
                   {"Pets", QVariantList{record({{"AnimalId", 201}, {"Name", "Rex"}}),
                                         record({{"AnimalId", 202}, {"Name", "Mimi"}})}}});
}

// The type decides how the form opens: 0 and 2 as a draft, 1 as a reply, 3 as a resend. A clientId
// of 0 makes the sender a guest, with an invalid value in place of the client record. Pass
// QString() for a message without an address: a null string becomes an invalid value, while an
// empty one would stay a string.
QVariant message(int type, int clientId = 101, const QString& email = "anna.berg@example.com") {
    // The angle brackets in the name must come out as text in a reply, and the script element in
    // the body must not survive. The patient is written in lower case although the pet is called
    // Rex.
    return record({{"type", type},
                   {"Id", 2801},
                   {"ClientId", clientId},
                   {"clientInfo", clientId ? anna() : QVariant()},
                   {"Name", "Anna <Berg>"},
                   {"Email", email.isNull() ? QVariant() : QVariant(email)},
                   {"PatientName", "rex"},
                   {"InquiryType", "Information"},
                   {"Subject", "Rex's diet"},
                   {"Message", "<p>Can Rex eat <b>rice</b>?<script>alert(1)</script></p>"}});
}

QVariant settingRow(const QString& key, const QString& value) {
    return record({{"Id", 1},
                   {"Key", key},
                   {"Value", value},
                   {"ArrayValues", QVariant()},
                   {"OnDefault", false},
                   {"DefaultValue", ""}});
}

// The signature text is in the answer even when the toggle is OFF, so a form that ignored the
// toggle would show it and fail the test of the empty body.
QVariant signatureRows(const QString& signature, bool on = true) {
    return envelope(QVariantList{settingRow("HOSPITAL_MAIL_SIGNATURE", signature),
                                 settingRow("HOSPITAL_MAIL_SIGNATURE_TOGGLE", on ? "ON" : "OFF")});
}
} // namespace

class TestSentKindpost : public QObject {
    Q_OBJECT

    std::unique_ptr<GalleryTestApp> app;
    // The view under the form, filled in by openOver. After a successful send it must be the
    // active view again and hold the form's returned object.
    toolkit::View* below = nullptr;

    // Returns null when the settings are not asked for or the form does not reach NORMAL in time,
    // so check the result before using it. Both waits are needed: a recorded request does not mean
    // that its answer has reached the form.
    SentKindpost* open(const QVariant& data = {}) {
        auto* view = openOver<SentKindpost>(*app, below, "SentKindpost", data);
        if (!app->waitForCalls("GetSpecificSiteConfiguration"))
            return nullptr;
        if (!QTest::qWaitFor([view] { return view->currentState() == SentKindpost::NORMAL; }))
            return nullptr;
        return view;
    }
    // Replaces the answer to the settings request and so has to run before open(), which waits
    // until the form has loaded. The rows are captured by value because the script is called after
    // this method has returned.
    void useSignature(const QString& signature, bool on = true) {
        const QVariant rows = signatureRows(signature, on);
        app->script("ApplicationToolService", "GetSpecificSiteConfiguration",
                    [rows](const GatewayCall&) { return rows; });
    }
    static CustomTextArea* body(SentKindpost* view) {
        return view->findChild<CustomTextArea*>("rteMessage");
    }
    static QString bodyText(SentKindpost* view) { return body(view)->toPlainText(); }
    static MultiSelectComponent* clients(SentKindpost* view) {
        return view->findChild<MultiSelectComponent*>("cmbClient");
    }
    static MultiSelectComponent* templates(SentKindpost* view) {
        return view->findChild<MultiSelectComponent*>("cmbTemplates");
    }
    static QLineEdit* edit(SentKindpost* view, const char* name) {
        return view->findChild<QLineEdit*>(name);
    }
    // Picks the client of that name in the chooser and waits for its records.
    bool pickClient(SentKindpost* view, const QString& name, bool hasPets = true) {
        // The position is looked up by name because the chooser is sorted. An unknown name gives
        // -1, which is reported as a failure before anything is picked.
        const int index =
            int(fieldOfRows(clients(view)->dataProvider(), "ClientName").indexOf(name));
        if (index < 0)
            return false;
        pick(clients(view), index);
        if (!app->waitForCalls("GetClientDetail"))
            return false;
        // Pass hasPets as false for a client without pets: no pet is asked for then, and the wait
        // would run out.
        return !hasPets || app->waitForCalls("GetPetById");
    }
    // Gives -1 while no template has that title, so a test can poll it until the list has arrived.
    int templateIndex(SentKindpost* view, const QString& title) {
        return int(fieldOfRows(templates(view)->dataProvider(), "Title").indexOf(title));
    }
    // The newest send request; wait for it first, as last() needs a recorded call. Its arguments
    // are the hospital, the member, the client ids, the addresses, the mail and the flag for
    // sending to addresses, in that order.
    GatewayCall sent() { return app->calls("SendKindpost").last(); }
    static KindpostParamVo mailOf(const GatewayCall& call) {
        return call.arguments.value(4).value<KindpostParamVo>();
    }
    // Gives an empty text when no alert is open, so a comparison fails with both texts shown
    // instead of following a null pointer.
    static QString alertText() {
        return Alert::alert ? Alert::alert->findChild<QLabel*>("alertText")->text() : QString();
    }

private slots:
    void init() {
        // The cache is shared by the whole process. An answer kept from an earlier test could
        // spare the form a request that the next test waits for.
        strandkit::GlobalTaskCache::clearAll();
        app = start();
        QVERIFY(app->fixture->isRunning());
        // The send passes this id as its second argument, where sendsByMode looks for 812.
        ModelLocator::getInstance()->USER_DATA()->setMemberId(812);
    }
    void cleanup() {
        if (SearchClientList::popup)
            SearchClientList::popup->close();
        stop(app);
    }

    // Modes 0 and 2 show the client chooser, modes 1 and 3 the address row. A message of type 0
    // opens in the same mode as no message at all but brings its subject and body. The template
    // type follows the inquiry type, so Information asks for Info, while a new mail asks for
    // Other.
    void opensByMode_data() {
        QTest::addColumn<QVariant>("data");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("clientRow");
        QTest::addColumn<bool>("emailRow");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QVariant>("templateType");
        QTest::addColumn<QString>("bodyStart");
        QTest::newRow("new") << QVariant() << 0 << true << false << "" << QVariant("Other")
                             << "Riverside Animal Hospital";
        QTest::newRow("draft edit") << message(0) << 0 << true << false << "Rex's diet"
                                    << QVariant("Info") << "Can Rex eat rice?";
        QTest::newRow("reply") << message(1) << 1 << false << true << "RE: Rex's diet"
                               << QVariant("Info") << "Anna <Berg> wrote:";
        QTest::newRow("draft") << message(2) << 2 << true << false << "Rex's diet"
                               << QVariant("Info") << "Can Rex eat rice?";
        QTest::newRow("resend") << message(3) << 3 << false << true << "Resend to: Rex's diet"
                                << QVariant("Info") << "Can Rex eat rice?";
    }
    void opensByMode() {
        QFETCH(QVariant, data);
        QFETCH(int, mode);
        QFETCH(bool, clientRow);
        QFETCH(bool, emailRow);
        QFETCH(QString, subject);
        QFETCH(QVariant, templateType);
        QFETCH(QString, bodyStart);
        SentKindpost* view = open(data);
        QVERIFY(view);
        QCOMPARE(view->title(), QString("Send Kindpost"));
        QCOMPARE(view->mode(), mode);
        QCOMPARE(view->findChild<QWidget*>("contClient")->isVisible(), clientRow);
        QCOMPARE(view->findChild<QWidget*>("contEmail")->isVisible(), emailRow);
        QCOMPARE(edit(view, "txtSubject")->text(), subject);
        QCOMPARE(app->calls("GetMessageTemplatesByType").first().arguments,
                 (QVariantList{54, templateType}));
        QCOMPARE(app->calls("GetClientListByHospital").first().arguments, QVariantList{54});
        // Sorted by name.
        QCOMPARE(fieldOfRows(clients(view)->dataProvider(), "ClientName").first().toString(),
                 QString("Anna Berg"));
        QVERIFY2(bodyText(view).contains(bodyStart), qPrintable(bodyText(view)));
        // The signature is appended; server markup never runs.
        QVERIFY(bodyText(view).contains("Riverside Animal Hospital"));
        QVERIFY(!body(view)->htmlText().contains("script"));
        QVERIFY(!body(view)->isEmpty());
        if (data.isValid()) {
            // The message's patient, found by name among the client's pets.
            QVERIFY(app->waitForCalls("GetPetById"));
            // The message says rex and the pet is called Rex, so the names are matched without
            // regard to case, which gives 201.
            QCOMPARE(app->calls("GetPetById").first().arguments, (QVariantList{54, "jdoe", 201}));
        }
        if (emailRow)
            QCOMPARE(edit(view, "txtEmail")->text(), QString("anna.berg@example.com"));
        app->screenshot(QStringLiteral("sent_kindpost_") + QTest::currentDataTag());
    }

    // Case does not matter: OTHER gives Other and prescription gives Prescription. Four inquiry
    // types share Info. Refills is decided by its sub type, so FOOD gives Food, while toys gives
    // an invalid type, as does an inquiry outside the table. A record without an inquiry type
    // gives an invalid type too, unlike a new mail, which asks for the Other templates.
    void templateCategories_data() {
        QTest::addColumn<QVariant>("inquiry");
        QTest::addColumn<QString>("subType");
        QTest::addColumn<QVariant>("type");
        QTest::newRow("information") << QVariant("Information") << "" << QVariant("Info");
        QTest::newRow("kind post") << QVariant("kind post") << "" << QVariant("Info");
        QTest::newRow("pet update request")
            << QVariant("Pet Update Request") << "" << QVariant("Info");
        QTest::newRow("client update request")
            << QVariant("client update request") << "" << QVariant("Info");
        QTest::newRow("other") << QVariant("OTHER") << "" << QVariant("Other");
        QTest::newRow("appointment") << QVariant("Appointment") << "" << QVariant("Appointment");
        QTest::newRow("food") << QVariant("Food") << "" << QVariant("Food");
        QTest::newRow("prescription") << QVariant("prescription") << "" << QVariant("Prescription");
        QTest::newRow("refills of food") << QVariant("Refills") << "FOOD" << QVariant("Food");
        QTest::newRow("refills of prescription")
            << QVariant("refills") << "Prescription" << QVariant("Prescription");
        QTest::newRow("refills of something else") << QVariant("refills") << "toys" << QVariant();
        QTest::newRow("outside the table") << QVariant("Billing") << "" << QVariant();
        QTest::newRow("missing") << QVariant() << "" << QVariant();
    }
    void templateCategories() {
        QFETCH(QVariant, inquiry);
        QFETCH(QString, subType);
        QFETCH(QVariant, type);
        QCOMPARE(SentKindpost::templateTypeOf(
                     record({{"InquiryType", inquiry}, {"InquirySubType", subType}})),
                 type);
    }

    // A mail goes either to client ids or to addresses: one list is filled, the other is empty,
    // and toAddresses is true only for the address rows. The message's id, 2801, is passed as
    // draftId for a draft or a resend and as repliedOnId for a reply; 0 stands for none.
    void sendsByMode_data() {
        QTest::addColumn<QVariant>("data");
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("typedAddress");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QVariantList>("clientIds");
        QTest::addColumn<QVariantList>("addresses");
        QTest::addColumn<bool>("toAddresses");
        QTest::addColumn<int>("draftId");
        QTest::addColumn<int>("repliedOnId");
        QTest::addColumn<QString>("notice");
        QTest::newRow("new") << QVariant() << "Lisa Moreau"
                             << ""
                             << "btnSend" << QVariantList{103} << QVariantList{} << false << 0 << 0
                             << "Message sent successfully";
        QTest::newRow("new saved as draft") << QVariant() << "Lisa Moreau"
                                            << ""
                                            << "btnDraft" << QVariantList{103} << QVariantList{}
                                            << false << 0 << 0 << "Message saved successfully";
        QTest::newRow("reply to a client") << message(1) << ""
                                           << ""
                                           << "btnSend" << QVariantList{101} << QVariantList{}
                                           << false << 0 << 2801 << "Message sent successfully";
        QTest::newRow("reply to an address")
            << message(1, 0, "guest@example.com") << ""
            << "edited@example.com"
            << "btnSend" << QVariantList{} << QVariantList{"guest@example.com"} << true << 0 << 2801
            << "Message sent successfully";
        // The message has no address, so the field takes typing. What is typed goes out as a
        // single entry; the comma does not split it into two.
        QTest::newRow("reply to a typed address")
            << message(1, 0, QString()) << ""
            << "typed@example.com, second"
            << "btnSend" << QVariantList{} << QVariantList{"typed@example.com, second"} << true << 0
            << 2801 << "Message sent successfully";
        // The draft's own client is Anna, 101, but Tom is picked in the chooser, so 102 is sent.
        QTest::newRow("draft sent to the chosen client")
            << message(2) << "Tom Keller"
            << ""
            << "btnSend" << QVariantList{102} << QVariantList{} << false << 2801 << 0
            << "Message sent successfully";
        QTest::newRow("resend") << message(3) << ""
                                << ""
                                << "btnSend" << QVariantList{101} << QVariantList{} << false << 2801
                                << 0 << "Message sent successfully";
    }
    void sendsByMode() {
        QFETCH(QVariant, data);
        QFETCH(QString, client);
        QFETCH(QString, typedAddress);
        QFETCH(QString, button);
        QFETCH(QVariantList, clientIds);
        QFETCH(QVariantList, addresses);
        QFETCH(bool, toAddresses);
        QFETCH(int, draftId);
        QFETCH(int, repliedOnId);
        QFETCH(QString, notice);
        SentKindpost* view = open(data);
        QVERIFY(view);
        if (!client.isEmpty())
            QVERIFY(pickClient(view, client));
        if (!typedAddress.isEmpty()) {
            QLineEdit* address = edit(view, "txtEmail");
            // clear() is a change made by the program and works on a read-only field as well.
            // Without this check it would remove the guest's address, and the row could no longer
            // show that typing leaves it alone.
            if (!address->isReadOnly())
                address->clear();
            QTest::keyClicks(address, typedAddress);
        }
        // The new mails open with an empty subject, which would stop the send; the other rows
        // bring one from their message.
        if (edit(view, "txtSubject")->text().isEmpty())
            QTest::keyClicks(edit(view, "txtSubject"), "Rex's food");
        press(view, button.toLatin1().constData());
        QVERIFY(app->waitForCalls("SendKindpost"));
        const GatewayCall call = sent();
        QCOMPARE(call.arguments.value(0), QVariant(54));
        QCOMPARE(call.arguments.value(1), QVariant(812));
        QCOMPARE(call.arguments.value(2).toList(), clientIds);
        QCOMPARE(call.arguments.value(3).toList(), addresses);
        QCOMPARE(call.arguments.value(5).toBool(), toAddresses);
        const KindpostParamVo mail = mailOf(call);
        QCOMPARE(mail.DraftId, draftId);
        QCOMPARE(mail.RepliedOnId, repliedOnId);
        QCOMPARE(mail.Subject, edit(view, "txtSubject")->text());
        QCOMPARE(mail.SaveAsDraft, button == "btnDraft");
        QVERIFY(mail.Message.contains("Riverside Animal Hospital"));
        QVERIFY(GalleryTestApp::waitForAlert());
        QCOMPARE(alertText(), notice);
        // The form is already marked as changed while the notice is open. It goes back to the view
        // below, returning true, once the notice is answered, for a saved draft as much as for a
        // sent mail.
        QVERIFY(view->isChanged());
        app->screenshot(QStringLiteral("sent_kindpost_sent_") + QTest::currentDataTag());
        GalleryTestApp::answerAlert();
        QTRY_COMPARE(app->navigator()->activeView(), below);
        QCOMPARE(below->returnedObject(), QVariant(true));
    }

    // Each row breaks one rule and meets the ones that would stop it earlier; the reply without an
    // address has a subject for that reason. The last row shows that a draft needs a choice in the
    // chooser even though its message names client 101. The warnings are compared letter by
    // letter, so a change of spelling in the form has to be made here too.
    void validationsStopTheSend_data() {
        QTest::addColumn<QVariant>("data");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("warning");
        QTest::newRow("no subject") << message(1) << ""
                                    << "Please enter a subject.";
        QTest::newRow("reply without any address") << message(1, 0, QString()) << "RE"
                                                   << "Please insert email to recieve the mail";
        QTest::newRow("new without a client") << QVariant() << "Hello"
                                              << "Please select client to recieve the mail";
        QTest::newRow("draft without a client") << message(2) << "Draft"
                                                << "Please select client to recieve the mail";
    }
    void validationsStopTheSend() {
        QFETCH(QVariant, data);
        QFETCH(QString, subject);
        QFETCH(QString, warning);
        SentKindpost* view = open(data);
        QVERIFY(view);
        edit(view, "txtSubject")->setText(subject);
        press(view, "btnSend");
        QVERIFY(GalleryTestApp::waitForAlert());
        QCOMPARE(alertText(), warning);
        QCOMPARE(Alert::alert->findChild<QLabel*>("alertTitle")->text(), QString("Warning"));
        GalleryTestApp::answerAlert();
        // A send that slipped through would be recorded a little later, so give it time before
        // stating that there was none.
        QTest::qWait(100);
        QVERIFY(app->calls("SendKindpost").isEmpty());
        QVERIFY(!view->isChanged());
    }

    // With the signature off, an untouched new body stays empty and asks first; a template
    // chosen does not.
    void emptyBodyAsksFirst() {
        useSignature("<p>Sig</p>", false);
        SentKindpost* view = open();
        QVERIFY(view);
        QVERIFY(body(view)->isEmpty());
        // Client and subject are filled in so that the empty body is the one thing left to stop
        // the send.
        QVERIFY(pickClient(view, "Anna Berg"));
        QTest::keyClicks(edit(view, "txtSubject"), "Hello");
        press(view, "btnSend");
        QVERIFY(GalleryTestApp::waitForAlert());
        QCOMPARE(alertText(), QString("Send this message without text in the body?"));
        GalleryTestApp::answerAlert("CANCEL");
        QTest::qWait(100);
        QVERIFY(app->calls("SendKindpost").isEmpty());
        pick(templates(view), templateIndex(view, "General answer"));
        // Nothing is appended with the signature off.
        QVERIFY2(bodyText(view).endsWith("Riverside Animal Hospital 2175550100"),
                 qPrintable(bodyText(view)));
        press(view, "btnSend");
        QVERIFY(app->waitForCalls("SendKindpost"));
        QVERIFY(GalleryTestApp::waitForAlert());
        // This is the first alert since the question was cancelled. Had the form asked again, the
        // question would stand here instead of the notice.
        QCOMPARE(alertText(), QString("Message sent successfully"));
    }

    void refusedOrFailedSendKeepsTheForm_data() {
        QTest::addColumn<bool>("refusal");
        QTest::newRow("refusal") << true;
        QTest::newRow("fault") << false;
    }
    void refusedOrFailedSendKeepsTheForm() {
        QFETCH(bool, refusal);
        SentKindpost* view = open(message(1));
        QVERIFY(view);
        QTest::keyClicks(body(view), "Yes, plain rice is fine.");
        // Taken after typing, so the whole body has to come through the failure unchanged, quoted
        // message and signature included.
        const QString typed = body(view)->htmlText();
        // Set up after the form has loaded, so that the send meets it and the loading does not. It
        // lasts for one request: the second press below succeeds with the same form.
        app->fixture->server().injectFault("*", refusal ? StandinFault::notSuccess(1)
                                                        : StandinFault::amfFault(1));
        press(view, "btnSend");
        QVERIFY(GalleryTestApp::waitForAlert());
        QCOMPARE(Alert::alert->findChild<QLabel*>("alertTitle")->text(), QString("Error"));
        // A refusal brings its own text, which the alert must show as it came. For a fault only
        // the title is checked.
        if (refusal)
            QCOMPARE(alertText(), StandinFault::InjectedRefusalText);
        QCOMPARE(view->currentState(), SentKindpost::NORMAL);
        QVERIFY(!view->isChanged());
        QCOMPARE(body(view)->htmlText(), typed);
        QCOMPARE(edit(view, "txtSubject")->text(), QString("RE: Rex's diet"));
        QVERIFY(view->findChild<QPushButton*>("btnSend")->isEnabled());
        app->screenshot(QStringLiteral("sent_kindpost_") + QTest::currentDataTag());
        GalleryTestApp::answerAlert();
        QCOMPARE(app->navigator()->activeView(), view);
        press(view, "btnSend");
        // The failed send was recorded as well, so the repeated one is the second call.
        QVERIFY(app->waitForCalls("SendKindpost", 2));
        QVERIFY(GalleryTestApp::waitForAlert());
        QCOMPARE(alertText(), QString("Message sent successfully"));
    }

    // While the mail is out both buttons are off: a second press of either sends nothing.
    void aSlowSendTakesNoSecondPress_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("notice");
        QTest::newRow("send") << "btnSend"
                              << "Message sent successfully";
        QTest::newRow("draft") << "btnDraft"
                               << "Message saved successfully";
    }
    void aSlowSendTakesNoSecondPress() {
        QFETCH(QString, button);
        QFETCH(QString, notice);
        // A reply to a known client already has its recipient and subject, so either button can be
        // pressed at once without a warning in the way.
        SentKindpost* view = open(message(1));
        QVERIFY(view);
        auto* send = view->findChild<QPushButton*>("btnSend");
        auto* draft = view->findChild<QPushButton*>("btnDraft");
        // The delay is put on each path of the gateway, so the send is held back whichever path it
        // takes, and there is time to press again.
        for (const QString& path : AmfGateway::paths())
            app->fixture->server().injectFault(path, StandinFault::delay(600, 1));
        press(view, button.toLatin1().constData());
        QVERIFY(!send->isEnabled());
        QVERIFY(!draft->isEnabled());
        QCOMPARE(view->currentState(), SentKindpost::LOADING);
        press(view, "btnSend");
        press(view, "btnDraft");
        QVERIFY(GalleryTestApp::waitForAlert());
        QCOMPARE(alertText(), notice);
        // Leaves time for a second send to show up before the calls are counted. The draft flag
        // checked below tells that the one mail sent belongs to the button pressed first.
        QTest::qWait(100);
        QCOMPARE(app->calls("SendKindpost").size(), 1);
        QCOMPARE(mailOf(sent()).SaveAsDraft, button == "btnDraft");
    }

    // A guest has no client record: the reply fills the client's placeholders from the
    // message itself, and goes to the message's address, which cannot be edited.
    void aReplyToAGuestFillsTheSenderAndSends() {
        useSignature("<p>&lt;client name&gt; at &lt;client address&gt;, &lt;client phone&gt;. "
                     "&lt;hospital website&gt;</p>");
        SentKindpost* view = open(message(1, 0, "guest@example.com"));
        QVERIFY(view);
        // Name and address come from the message. It holds no phone, so that placeholder is
        // replaced by nothing and the comma and full stop are left with a space between them.
        QTRY_VERIFY2(bodyText(view).contains("Anna <Berg> at guest@example.com, ."),
                     qPrintable(bodyText(view)));
        QVERIFY(edit(view, "txtEmail")->isReadOnly());
        press(view, "btnSend");
        QVERIFY(app->waitForCalls("SendKindpost"));
        QCOMPARE(sent().arguments.value(3).toList(), (QVariantList{"guest@example.com"}));
        // The message is HTML, where an unfilled placeholder would begin with the escaped bracket.
        // The sender's own name has brackets as well but does not match, as Berg follows and not
        // client.
        QVERIFY(!mailOf(sent()).Message.contains("&lt;client"));
    }

    // A reply to a client goes to the client: the address shown is not for editing.
    void aReplysAddressIsReadOnly() {
        SentKindpost* view = open(message(1));
        QVERIFY(view);
        QVERIFY(edit(view, "txtEmail")->isVisible());
        QVERIFY(edit(view, "txtEmail")->isReadOnly());
    }

    void aTemplateFillsFromTheRecords() {
        // The two placeholders show when the signature is filled. The hospital is known when the
        // settings arrive, so its website goes in at once; no client has been picked yet, so the
        // client's name stays as a mark.
        useSignature("<p>&lt;client name&gt; &lt;hospital website&gt;</p>");
        SentKindpost* view = open();
        QVERIFY(view);
        // A client picked after the settings does not reach the signature ...
        QVERIFY(bodyText(view).contains("<client name> http://riverside.example.com"));
        QVERIFY(pickClient(view, "Anna Berg"));
        QCOMPARE(app->calls("GetClientDetail").last().arguments, (QVariantList{54, "jdoe", 101}));
        // Nothing in a new mail names a patient, yet picking the client also loads one: animal
        // 201, who fills the pet's placeholders below.
        QCOMPARE(app->calls("GetPetById").last().arguments, (QVariantList{54, "jdoe", 201}));
        // ... but a template chosen afterwards gets its values.
        pick(templates(view), templateIndex(view, "Every placeholder"));
        // The template is put above the signature, so the text must now start with the template's
        // first words.
        const QString text = bodyText(view);
        QVERIFY2(text.startsWith("Dear Anna Berg (5550101, 12 Elm Street, Springfield, IL 62701"),
                 qPrintable(text));
        QVERIFY(text.contains("Rex (Male Neutered Canine, Labrador Retriever, born 03/14/2020)"));
        // Anna has no spouse and the message no appointment type: their labels and marks go.
        QVERIFY2(text.contains("Springfield, IL 62701),"), qPrintable(text));
        QVERIFY2(text.contains("born 03/14/2020)."), qPrintable(text));
        QVERIFY(!text.contains("spouse"));
        QVERIFY(text.contains("Riverside Animal Hospital, 100 Main Street, Springfield, IL"));
        // Every placeholder of the hospital, each time it stands, its site and address too.
        QVERIFY2(text.contains("Thank you, Anna Berg. Riverside Animal Hospital"),
                 qPrintable(text));
        QVERIFY(text.contains("http://riverside.example.com front@riverside.example.com"));
        // The signature still ends the body with the mark it had before. Choosing a template fills
        // the template's own text and does not go back over what was already there.
        QVERIFY(text.endsWith("<client name> http://riverside.example.com"));
        QCOMPARE(templates(view)->dataProvider()->length(), 2);
        app->screenshot("sent_kindpost_template");
    }

    // A template picked for a reply lays each of its fields on a line of its own and keeps
    // the quoted message under it.
    void aTemplateOfAReplyKeepsItsLinesAndTheQuote() {
        QVariant reply = message(1);
        // The set is made on a temporary and has to reach the message that open() is given, so
        // this relies on a Record taken from the variant sharing its data. Otherwise the form
        // would ask for the Info templates and the wait below would fail.
        Record(Record::from(reply)).set("InquiryType", "Appointment");
        SentKindpost* view = open(reply);
        QVERIFY(view);
        // open() does not wait for the templates, so the title is awaited before its index is
        // used.
        QTRY_VERIFY(templateIndex(view, "Appointment confirmed") >= 0);
        pick(templates(view), templateIndex(view, "Appointment confirmed"));
        const QString text = bodyText(view);
        // Searching a list of lines matches whole lines only. A label that had run together with
        // its neighbour would be missed here, while a search in the full text would still find it.
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (const char* label : {"Pet: Rex", "See you soon."})
            QVERIFY2(lines.contains(QString::fromLatin1(label)), qPrintable(text));
        QVERIFY2(text.contains("Anna <Berg> wrote:"), qPrintable(text));
        QVERIFY2(text.contains("Can Rex eat rice?"), qPrintable(text));
        // No time or doctor of another appointment.
        QVERIFY(!text.contains("09:30"));
        QVERIFY(!text.contains("Dr. Hale"));
    }

    void aLatePatientRefillsAnUntouchedBody_data() {
        QTest::addColumn<bool>("typeFirst");
        QTest::newRow("untouched") << false;
        QTest::newRow("typed meanwhile") << true;
    }
    void aLatePatientRefillsAnUntouchedBody() {
        QFETCH(bool, typeFirst);
        // Only the request that names GetPetById is held back; settings and templates arrive as
        // usual. It is set before the form opens because a reply asks for its patient without
        // being told to.
        app->fixture->server().injectFault(
            "*", StandinFault::delay(1500, 1).onBodyContaining("GetPetById"));
        auto* view = openOver<SentKindpost>(*app, below, "SentKindpost", message(1));
        QVERIFY(app->waitForCalls("GetSpecificSiteConfiguration"));
        QTRY_COMPARE(view->currentState(), SentKindpost::NORMAL);
        pick(templates(view), templateIndex(view, "Information answer"));
        // The patient is still on its way.
        QVERIFY2(bodyText(view).contains("about <pet name>"), qPrintable(bodyText(view)));
        // Typing makes the body the user's own. Filling it again when the patient arrives would
        // then lose the typed words, so the mark has to stay.
        if (typeFirst)
            QTest::keyClicks(body(view), " Typed.");
        // Waits longer than the delay of 1500, so the patient has arrived in both rows. When the
        // body must stay as it is, there is no visible change to wait for.
        QTest::qWait(2000);
        if (typeFirst) {
            QVERIFY(bodyText(view).contains("about <pet name>"));
            QVERIFY(bodyText(view).contains("Typed."));
        } else {
            QVERIFY2(bodyText(view).contains("about Rex (Labrador Retriever)"),
                     qPrintable(bodyText(view)));
        }
    }

    // A new mail's body becomes the signature only while nothing was typed.
    void theSignatureBecomesANewMailsBody_data() {
        QTest::addColumn<bool>("typeFirst");
        QTest::newRow("nothing typed") << false;
        QTest::newRow("typed before the settings") << true;
    }
    void theSignatureBecomesANewMailsBody() {
        QFETCH(bool, typeFirst);
        // Holds back the settings alone, which leaves time to type before the signature comes.
        // open() is of no use here, as it returns only once the form has loaded with its settings.
        app->fixture->server().injectFault(
            "*", StandinFault::delay(1500, 1).onBodyContaining("GetSpecificSiteConfiguration"));
        auto* view = openOver<SentKindpost>(*app, below, "SentKindpost");
        if (typeFirst) {
            QTest::mouseClick(body(view)->viewport(), Qt::LeftButton);
            QTest::keyClicks(body(view), "Dear all,");
        }
        QVERIFY(app->waitForCalls("GetSpecificSiteConfiguration"));
        QTRY_VERIFY(bodyText(view).contains("Riverside Animal Hospital"));
        // The signature arrives in both rows. After typing it must follow the typed words;
        // otherwise they must not be there at all, so one comparison with typeFirst covers both.
        QCOMPARE(bodyText(view).startsWith("Dear all,"), typeFirst);
    }

    // Berg finds a client who is also in the form's own chooser, so choosing her selects that
    // entry and loads her detail. Lindqvist is found by the search but is not in the chooser, so
    // nothing is selected and no detail is asked for.
    void clientSearchChoosesAListedClient_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("listed");
        QTest::newRow("listed") << "Berg" << true;
        QTest::newRow("not in the hospital's list") << "Lindqvist" << false;
    }
    void clientSearchChoosesAListedClient() {
        QFETCH(QString, text);
        QFETCH(bool, listed);
        SentKindpost* view = open();
        QVERIFY(view);
        QTest::keyClicks(edit(view, "txtSearch"), text);
        press(view, "btnFind");
        QTRY_VERIFY(SearchClientList::popup);
        QCOMPARE(SearchClientList::popup->title(), QString("Search Client"));
        QVERIFY(app->waitForCalls("GetClientContactByParams"));
        QCOMPARE(app->calls("GetClientContactByParams").last().arguments.value(1).toString(), text);
        QTRY_COMPARE(SearchClientList::popup->currentState(), QString("default"));
        auto* list = SearchClientList::popup->findChild<toolkit::ListView*>("list");
        // The popup's state tells that the answer is in; the widget of the first row is awaited
        // separately, because its button is looked up through it next.
        QTRY_VERIFY(list->rendererAt(0));
        app->screenshot(QStringLiteral("sent_kindpost_search_") + QTest::currentDataTag());
        QTest::mouseClick(list->rendererAt(0)->findChild<QPushButton*>("btnSelect"),
                          Qt::LeftButton);
        QCoreApplication::processEvents();
        // The field is emptied by any choice, even that of a client who is not in the chooser.
        QVERIFY(edit(view, "txtSearch")->text().isEmpty());
        if (!listed) {
            QTest::qWait(100);
            QCOMPARE(clients(view)->selectedIndex(), -1);
            QVERIFY(app->calls("GetClientDetail").isEmpty());
            return;
        }
        QVERIFY(app->waitForCalls("GetClientDetail"));
        QCOMPARE(app->calls("GetClientDetail").last().arguments.value(2), QVariant(101));
        QCOMPARE(Record::from(clients(view)->selectedItem()).value("Id"), QVariant(101));
        // Cancel leaves the choice as it was and empties the field.
        QTest::keyClicks(edit(view, "txtSearch"), "Keller");
        press(view, "btnFind");
        QTRY_VERIFY(SearchClientList::popup);
        press(SearchClientList::popup, "btnCancel");
        QVERIFY(edit(view, "txtSearch")->text().isEmpty());
        QCOMPARE(Record::from(clients(view)->selectedItem()).value("Id"), QVariant(101));
    }

    void pickingNeedsTemplatesAndPetsAreOptional() {
        // With no templates to fill, picking a client in the chooser asks for no detail. The empty
        // list has to be scripted before the form opens, since the form asks for its templates
        // while opening.
        app->script("SurveyBackendMessageServices", "GetMessageTemplatesByType",
                    [](const GatewayCall&) { return envelope(QVariantList{}); });
        SentKindpost* view = open();
        QVERIFY(view);
        const int tom =
            int(fieldOfRows(clients(view)->dataProvider(), "ClientName").indexOf("Tom Keller"));
        pick(clients(view), tom);
        QTest::qWait(200);
        QVERIFY(app->calls("GetClientDetail").isEmpty());
        // Through the search the detail loads all the same; a client without pets asks for
        // no patient.
        QTest::keyClicks(edit(view, "txtSearch"), "Varga");
        // Answers the search with this one client whatever text or page is asked for, so row 0 is
        // Otto Varga. His id has to be in the form's chooser as well, because a found client who
        // is not listed there loads no detail.
        app->gateway().addOperation(
            ServicesModule::sourceOf("HalvernClientService"), "GetClientContactByParams",
            [](const GatewayCall&) {
                return envelope(QVariantList{record({{"Id", 6534}, {"ClientName", "Otto Varga"}})});
            });
        press(view, "btnFind");
        QTRY_VERIFY(SearchClientList::popup);
        auto* list = SearchClientList::popup->findChild<toolkit::ListView*>("list");
        QTRY_VERIFY(list->rendererAt(0));
        QTest::mouseClick(list->rendererAt(0)->findChild<QPushButton*>("btnSelect"),
                          Qt::LeftButton);
        QVERIFY(app->waitForCalls("GetClientDetail"));
        QTRY_COMPARE(view->currentState(), SentKindpost::NORMAL);
        // A pet would be asked for after the detail has arrived, so wait a little before stating
        // that no request was made.
        QTest::qWait(200);
        QVERIFY(app->calls("GetPetById").isEmpty());
        // The detail that was loaded is kept in the form's own data under clientInfo, even though
        // this mail was opened without a message.
        QCOMPARE(Record::from(Record::from(view->data()).value("clientInfo")).value("FullName"),
                 QVariant("Otto Varga"));
    }
};

QTEST_MAIN(TestSentKindpost)
#include "tst_SentKindpost.moc"
