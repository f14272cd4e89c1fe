// CTest cases: accessValue surveyLinksFormat listComposerSendsTheSurveyMail
// listComposerRefusals listComposerReviewAndSignature globalComposerEmpty
// globalComposerPreparedSendsForTheClient globalComposerWithoutAccessCloses
// globalComposerPickRefillsTheForm viewMenuOpensTheComposer aLateFirstPickLeavesTheSecondOwner
#include "../../ScreenTourOpenings.h"
#include "../../dashboard/DashboardTestSupport.h"
#include "../../record/GalleryTestApp.h"
#include "../../record/RecordTestApp.h"
#include "../../search/PickerTaps.h"
#include "AppointmentSamples.h"
#include "helper/alert/Alert.h"
#include "helper/component/CustomTextArea.h"
#include "helper/component/MultiSelectComponent.h"
#include "helper/component/combobox/MultiSelectComboBox.h"
#include "helper/viewerbase/SurveyComposer.h"
#include "helper/viewerbase/ViewBase.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ViewNavigator.h"
#include "view/halverns/dailyoverview/AppointmentRowConverter.h"
#include "view/halverns/dailyoverview/MessageComposerCore.h"
#include "view/halverns/dailyoverview/sendSurvey/SendSurvey.h"
#include "view/halverns/dailyoverview/sendSurvey/SendSurveyGlobal.h"
#include "vo/halverns/KindpostParamVo.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

using dashboardtest::field;

namespace {

// The name and key go in as a plain record with AccessName and AccessKey, the same field names
// accessValue and surveyLinks read. No server is involved, so the expected strings depend on these
// two values alone.
QVariant access(const QString& name, const QString& key) {
    return RecordTestApp::record({{"AccessName", name}, {"AccessKey", key}});
}

// IsPublished is true here because only published surveys are offered by the composer. The id ends
// up in the link's surveyId and the title in the link's text.
QVariant survey(int id, const QString& title) {
    return RecordTestApp::record({{"Id", id}, {"Title", title}, {"IsPublished", true}});
}

// The button must exist in the view under that object name, since the result of findChild goes
// straight to mouseClick. A real click is sent rather than calling a slot, so a disabled button
// would not react.
void press(QWidget* view, const char* name) {
    QTest::mouseClick(view->findChild<QPushButton*>(name), Qt::LeftButton);
}

// Opens the alert's only button and waits for it to go.
bool closeAlert() {
    // No alert counts as a failure, so a case can check with one QVERIFY both that the alert was
    // there and that it went.
    if (!Alert::alert)
        return false;
    QTest::mouseClick(Alert::alert->findChild<QPushButton*>(), Qt::LeftButton);
    // Closing is not finished when the click returns, so the event loop runs for up to two
    // seconds. Callers look at the navigator only after this, because the composer leaves once its
    // alert is gone.
    return QTest::qWaitFor([] { return !Alert::alert; }, 2000);
}

// Chooses the published surveys at these positions of the survey field.
void chooseSurveys(QWidget* view, const QList<int>& positions) {
    // The positions refer to the field's own list, which holds published surveys only. Position 1
    // is therefore survey 2903 and not an unpublished one that lies between it and 2901 in the
    // reply.
    auto* field = view->findChild<MultiSelectComboBox*>("cmbSurvey");
    QVariantList items;
    for (int position : positions)
        items << field->dataProvider()->getItemAt(position);
    // The items are handed over in the order of the positions given, which lets a case choose {1,
    // 0} and check that the mail still follows the list.
    field->setSelectedItems(items);
}

} // namespace

// Runs both message composers against a scripted server: SendSurvey, opened from a list row, and
// SendSurveyGlobal, opened with or without a client. The cases follow one path: open waits for the
// surveys and templates, the form is changed through its widgets, Send is pressed, and the
// recorded calls are compared. Which operation carries the mail depends on the composer and the
// kind. A survey from a list goes out through SendKindpost and one from the global composer
// through SendSurveyInvitation, while reviews from both use SendReviewInvitation.
class TestInvitationComposers : public QObject {
    Q_OBJECT

private:
    // Owns the app and its recorded calls. It is replaced for each case and each data row, so
    // counts such as "no GetClientAccessByID yet" start from zero.
    std::unique_ptr<RecordTestApp> t;

    // The row the send survey and send review lists hand over.
    QVariant listRow(bool survey) {
        // The appointment is shaped first, as a list does with its rows, and the message fields
        // are added afterwards.
        const QVariant row = sampleAppointment({{"Email", "anna.berg@example.com"}});
        AppointmentRowConverter::shape({row});
        // Record::from gives access to the record inside row and not to a separate copy. The
        // values set below are therefore in the row that is returned, although row itself is
        // const.
        Record own = Record::from(row);
        // The placeholders are written with &lt; and &gt; because the message is HTML. A bare
        // <survey links> would be read as a tag and lost from the text.
        own.set("Message", survey ? "<p>Dear Anna Berg,</p><p>&lt;survey links&gt;</p>"
                                  : "<p>Review &lt;hospital name&gt; &amp; us</p>");
        own.set("subject", "Riverside Animal Hospital needs your feedback!");
        // This flag alone decides between survey and review in SendSurvey: it sets the title, the
        // template type that is requested and the operation used for sending.
        own.set("isSendSurvey", survey);
        return row;
    }
    // Returns null when a wait runs out, so callers must check the view before using it. QVERIFY
    // cannot be used in here, because it leaves the function with a plain return and this one has
    // a result.
    template <typename Composer> Composer* open(const QVariant& row) {
        // A plain view goes underneath first. When the composer closes itself there is then a view
        // to come back to, and its returnedObject can be read.
        t->app->navigator()->pushView<toolkit::View>();
        auto* view = t->app->navigator()->pushView<Composer>(row);
        QCoreApplication::processEvents();
        // Both requests must have been made before the form is ready: one fills the survey field,
        // the other the template field. Either may come first, so the condition asks for both
        // together.
        if (!QTest::qWaitFor(
                [this] {
                    return !t->calls("GetSurvey").isEmpty() &&
                           !t->calls("GetMessageTemplatesByType").isEmpty();
                },
                5000))
            return nullptr;
        // A recorded call does not mean its answer has been handled. The state goes to "default"
        // when the composer is ready for input.
        if (!QTest::qWaitFor([view] { return view->currentState() == "default"; }, 5000))
            return nullptr;
        // Lets work that is still queued after the state change run, so a case does not type into
        // a form that is about to be filled.
        QTest::qWait(50);
        return view;
    }
    static CustomTextArea* message(QWidget* view) {
        return view->findChild<CustomTextArea*>("rteMessage");
    }
    // Needs the templates to be loaded, which open has waited for, and an index inside the list.
    static void pick(QWidget* view, int index) {
        auto* templates = view->findChild<MultiSelectComponent*>("cmbTemplates");
        templates->setSelectedIndex(index);
        // The signal is sent by hand with the chosen item, so the composer's handler runs as it
        // does for a user's choice.
        emit templates->change(templates->dataProvider()->getItemAt(index));
    }

private slots:
    // Qt Test calls this before each data row too, not only once for each function.
    void init() { t = startAppointmentApp(); }
    void cleanup() {
        // Some cases end with their alert still open. Alert::alert is shared by the whole process,
        // so a leftover would satisfy the next case's wait for an alert at once. It is closed
        // while the app still exists.
        GalleryTestApp::closeAlerts();
        t.reset();
    }

    void accessValue_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("ac");
        QTest::newRow("one short line") << "jsmith"
                                        << "K>?~"
                                        << "CgsBCU5hbWUGDWpzbWl0aAdLZXkGCUs%2BP34B";
        QTest::newRow("over 76 characters: a line feed inside")
            << "anna.berg@northside-vet.example"
            << "K?>~~~~~~~~"
            << "CgsBCU5hbWUGP2FubmEuYmVyZ0Bub3J0aHNpZGUtdmV0LmV4YW1wbGUHS2V5BhdLPz5%2Bfn5%2Bfn5%"
               "2B%0AfgE%3D";
        QTest::newRow("exactly 76 characters: a line feed after them")
            << "lisa.moreau.feline.friends"
            << "Zk9+/w==Q7?>"
            << "CgsBCU5hbWUGNWxpc2EubW9yZWF1LmZlbGluZS5mcmllbmRzB0tleQYZWms5Ky93PT1RNz8%2BAQ%3D%"
               "3D%0A";
    }
    void accessValue() {
        QFETCH(QString, name);
        QFETCH(QString, key);
        QFETCH(QString, ac);
        // The value is compared after uriComponent, the form it has in a link. A plus sign shows
        // as %2B, an equals sign as %3D and a line feed as %0A, which makes the line breaks
        // visible in the expected text.
        QCOMPARE(
            MessageComposerCore::uriComponent(MessageComposerCore::accessValue(access(name, key))),
            ac);
    }

    void surveyLinksFormat() {
        // The web-site gateway's address less its first "/gateway.aspx".
        ModelLocator::getInstance()->setREMOTE_HALVERN_URL(
            "https://site.example/halverns/gateway.aspx");
        // Letters and the marks - _ . ! ~ * ' ( ) stay as they are, the same set as in
        // JavaScript's encodeURIComponent. The rest is written byte by byte in UTF-8, so é becomes
        // the two codes %C3%A9 and a space becomes %20, not a plus.
        QCOMPARE(MessageComposerCore::uriComponent("a-_.!~*'()z +/=\n&\"<é"),
                 "a-_.!~*'()z%20%2B%2F%3D%0A%26%22%3C%C3%A9");
        // The second title holds & and < to show that titles are escaped for HTML: "A & <B>" must
        // come out as "A &amp; &lt;B&gt;", or it would break the link's markup.
        const QString links = MessageComposerCore::surveyLinks(
            access("jsmith", "K>?~"), {survey(2901, "Visit satisfaction"), survey(7, "A & <B>")});
        const QString ac = "CgsBCU5hbWUGDWpzbWl0aAdLZXkGCUs%2BP34B";
        // There is one paragraph for each survey, in the order given. The access value is the same
        // in both, only surveyId and the text differ.
        QCOMPARE(links, "<p><a href=\"https://site.example/halverns/halverns.html?id=54&status="
                        "true&ac=" +
                            ac +
                            "&survey=true&surveyId=2901\">Visit satisfaction</a></p>"
                            "<p><a href=\"https://site.example/halverns/halverns.html?id=54&"
                            "status=true&ac=" +
                            ac + "&survey=true&surveyId=7\">A &amp; &lt;B&gt;</a></p>");
        // Without surveys the result is an empty string, not an empty paragraph.
        QCOMPARE(MessageComposerCore::surveyLinks(access("a", "b"), {}), QString());
        // The singular and the plural placeholder are both replaced, but case counts: "Survey
        // Link" with capitals stays in the text.
        QCOMPARE(MessageComposerCore::putSurveyLinks(
                     "&lt;survey link&gt;|&lt;survey links&gt;|&lt;Survey Link&gt;", "L"),
                 "L|L|&lt;Survey Link&gt;");
    }

    void listComposerSendsTheSurveyMail() {
        // The row has its message and subject already, so this is the prepared form as a list
        // opens it.
        auto* view = open<SendSurvey>(listRow(true));
        QVERIFY(view);
        QCOMPARE(view->title(), "Send Survey");
        QCOMPARE(t->calls("GetMessageTemplatesByType").first().arguments,
                 QVariantList({54, "Survey"}));
        // The appointment holds only part of the client and the pet. The full records are asked
        // for with the ids from the row, 101 and 201.
        QCOMPARE(t->calls("GetClientDetail").first().arguments, QVariantList({54, "jdoe", 101}));
        QCOMPARE(t->calls("GetPetById").first().arguments, QVariantList({54, "jdoe", 201}));
        // Published surveys only, in the reply's order.
        auto* surveys = view->findChild<MultiSelectComboBox*>("cmbSurvey");
        // The ids are collected one by one so that a wrong order fails as well as a missing or
        // extra survey.
        QList<int> offered;
        for (int i = 0; i < surveys->dataProvider()->length(); ++i)
            offered << field(surveys->dataProvider()->getItemAt(i), "Id").toInt();
        QCOMPARE(offered, QList<int>({2901, 2903, 2906, 2908, 2910}));
        // The signature follows the prepared message once the records are in.
        QTRY_VERIFY(message(view)->htmlText().contains("Riverside Animal Hospital"));
        // The signature is added to the prepared text and must not replace it.
        QVERIFY(message(view)->htmlText().contains("Dear Anna Berg"));
        t->app->screenshot("SendSurvey");

        // Send is tried first with no survey chosen. The check comes before anything is asked of
        // the server, which is why GetClientAccessByID must still be without calls after the
        // alert.
        press(view, "btnSend");
        QTRY_VERIFY(Alert::alert);
        QCOMPARE(Alert::alert->text(), SendSurvey::NO_SURVEY_TEXT);
        QVERIFY(closeAlert());
        QVERIFY(t->calls("GetClientAccessByID").isEmpty());

        // The surveys are chosen in reverse, 2903 before 2901. The links below are nevertheless
        // expected with 2901 first.
        chooseSurveys(view, {1, 0});
        press(view, "btnSend");
        QVERIFY(t->waitForCalls("SendKindpost"));
        // The client's access is fetched on sending, since the links carry it in their ac part.
        QCOMPARE(t->calls("GetClientAccessByID").first().arguments, QVariantList({54, 101}));
        const QVariantList sent = t->calls("SendKindpost").first().arguments;
        QCOMPARE(sent.value(0).toInt(), 54);
        QCOMPARE(sent.value(2).toList(), QVariantList());
        // The recipient comes from the address field, which was filled from the row's Email, and
        // is sent as a list even for one address.
        QCOMPARE(sent.value(3).toList(), QVariantList({"anna.berg@example.com"}));
        QCOMPARE(sent.value(5), QVariant(true));
        const QString subject = field(sent.value(4), "Subject").toString();
        const QString mail = field(sent.value(4), "Message").toString();
        QCOMPARE(subject, "Riverside Animal Hospital needs your feedback!");
        QCOMPARE(field(sent.value(4), "SaveAsDraft"), QVariant(false));
        // Both links, in the survey list's order, as line breaks, and no placeholder left.
        const qsizetype first = mail.indexOf("surveyId=2901\">Visit satisfaction</a></br>");
        // Both positions are needed for the next check. indexOf gives -1 for a missing link, so
        // first > 0 proves the first is there, and second > first proves both the second link and
        // the order.
        const qsizetype second = mail.indexOf("surveyId=2903\">New client welcome</a></br>");
        QVERIFY2(first > 0 && second > first, qPrintable(mail));
        // The address is read from the model and cut as the composer cuts it. "/gateway.aspx" has
        // 13 characters, which is the length removed.
        QString base = ModelLocator::getInstance()->REMOTE_HALVERN_URL();
        base.remove(base.indexOf("/gateway.aspx"), 13);
        QVERIFY(mail.contains("<br><a href=\"" + base + "/halverns.html?id=54&status=true&ac="));
        // The words are searched without their signs, so the placeholder is found whether its
        // brackets are escaped or not.
        QVERIFY(!mail.contains("survey links"));
        QTRY_VERIFY(Alert::alert);
        QCOMPARE(Alert::alert->text(), SendSurvey::SURVEY_SENT_TEXT);
        QVERIFY(closeAlert());
        // The composer closes only after the alert has been confirmed, and it does so through the
        // event loop.
        QTRY_VERIFY(t->app->navigator()->activeView() != view);
        // The view underneath receives isEdit as its returned object. The global composer hands
        // back a plain false instead.
        QCOMPARE(t->app->navigator()->activeView()->returnedObject().toMap().value("isEdit"),
                 QVariant(true));
    }

    // The first three rows stop at the address check. Only the last one gets as far as the server,
    // so "refused" also says whether one SendKindpost call is expected or none.
    void listComposerRefusals_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("alert");
        QTest::newRow("blank address")
            << "  " << false << "Please enter the client's email address.";
        QTest::newRow("no text before @")
            << "@example.com" << false << "Please enter the client's email address.";
        QTest::newRow("nothing after @")
            << "anna@" << false << "Please enter the client's email address.";
        QTest::newRow("server refuses") << "anna@example.com" << true << "Mailbox full";
    }
    void listComposerRefusals() {
        QFETCH(QString, email);
        QFETCH(bool, refused);
        QFETCH(QString, alert);
        // The refusal is scripted for all rows. With a bad address it is never reached, and the
        // alert then shows the address text and not "Mailbox full".
        t->script("SurveyBackendMessageServices", "SendKindpost", [](const GatewayCall&) {
            return RecordTestApp::envelope(false, false, "Mailbox full");
        });
        auto* view = open<SendSurvey>(listRow(true));
        QVERIFY(view);
        view->findChild<QLineEdit*>("txtEmail")->setText(email);
        // A survey is chosen so that the missing survey cannot be what raises the alert.
        chooseSurveys(view, {0});
        press(view, "btnSend");
        QTRY_VERIFY(Alert::alert);
        QCOMPARE(Alert::alert->text(), alert);
        // The title tells the two kinds apart: "Information" for a form that is not complete,
        // "Error" for the server's own message.
        QCOMPARE(Alert::alert->title(), refused ? "Error" : "Information");
        QCOMPARE(t->calls("SendKindpost").size(), refused ? 1 : 0);
        QVERIFY(closeAlert());
        // The form stays as typed and can send again.
        QCOMPARE(t->app->navigator()->activeView(), view);
        QCOMPARE(view->findChild<QLineEdit*>("txtEmail")->text(), email);
        // A button left disabled after a failed send would force the user to leave the form and
        // lose the text.
        QVERIFY(view->findChild<QPushButton*>("btnSend")->isEnabled());
        QCOMPARE(view->currentState(), "default");
    }

    void listComposerReviewAndSignature() {
        auto* view = open<SendSurvey>(listRow(false));
        QVERIFY(view);
        QCOMPARE(view->title(), "Send Review");
        QCOMPARE(t->calls("GetMessageTemplatesByType").first().arguments,
                 QVariantList({54, "Review"}));
        QTRY_VERIFY(message(view)->htmlText().contains("Riverside Animal Hospital"));
        // A pick fills every placeholder of the template column and signs once.
        pick(view, 0);
        // The text is read straight after the pick, without waiting. The client, pet and hospital
        // are already loaded by then, so the template is filled at once.
        const QString picked = message(view)->htmlText();
        QCOMPARE(picked.count("Anna Berg"), 2);
        // The hospital's name in the template, then in the signature only once.
        QCOMPARE(picked.count("Riverside Animal Hospital"), 2);
        // This placeholder is not filled by the composer and has to survive the pick.
        QVERIFY(picked.contains("&lt;review site links&gt;"));
        // Replaces the whole message, as a user typing over the template would. The < and & are
        // escaped here because the setter takes HTML.
        message(view)->setHtmlText("<p>Typed 1 &lt; 2 &amp; &lt;review site links&gt;</p>");
        press(view, "btnSend");
        QVERIFY(t->waitForCalls("SendReviewInvitation"));
        QCOMPARE(t->calls("GetClientAccessByID").first().arguments, QVariantList({54, 101}));
        const QVariantList sent = t->calls("SendReviewInvitation").first().arguments;
        QCOMPARE(sent.value(0).toInt(), 54);
        // A review is sent to a client id with subject and message as separate values, where
        // SendKindpost takes a list of addresses and one mail record.
        QCOMPARE(sent.value(2).toInt(), 101);
        QCOMPARE(sent.value(3).toString(), "Riverside Animal Hospital needs your feedback!");
        // Typed signs stay text; the review placeholder goes out as it stands.
        QVERIFY2(
            sent.value(4).toString().contains("Typed 1 &lt; 2 &amp; &lt;review site links&gt;"),
            qPrintable(sent.value(4).toString()));
        QTRY_VERIFY(Alert::alert);
        QCOMPARE(Alert::alert->text(), SendSurvey::REVIEW_SENT_TEXT);
    }

    void globalComposerEmpty_data() {
        QTest::addColumn<bool>("survey");
        QTest::addColumn<QString>("title");
        QTest::newRow("survey") << true << "Send Survey";
        QTest::newRow("review") << false << "Send Review";
    }
    // With no client chosen there is nothing to load, so GetClientDetail stays without calls and
    // the subject is empty.
    void globalComposerEmpty() {
        QFETCH(bool, survey);
        QFETCH(QString, title);
        auto* view = open<SendSurveyGlobal>(SurveyComposer::emptyAppointmentDaily(survey));
        QVERIFY(view);
        QCOMPARE(view->title(), title);
        QVERIFY(t->calls("GetClientDetail").isEmpty());
        QCOMPARE(view->findChild<QLineEdit*>("txtSubject")->text(), QString());
        if (survey)
            t->app->screenshot("SendSurveyGlobal");
        // A template cannot be filled without a patient. The pick is refused and must leave the
        // message empty, with no half-filled template in it.
        pick(view, 0);
        QTRY_VERIFY(Alert::alert);
        QCOMPARE(Alert::alert->text(), SendSurveyGlobal::NO_PATIENT_TEXT);
        QVERIFY(message(view)->isEmpty() || message(view)->toPlainText().isEmpty());
        QVERIFY(closeAlert());
        // For a survey one is chosen first, so the alert cannot come from the missing survey. It
        // has to name the missing patient, as it does for a review.
        if (survey)
            chooseSurveys(view, {0});
        press(view, "btnSend");
        QTRY_VERIFY(Alert::alert);
        QCOMPARE(Alert::alert->text(), SendSurveyGlobal::NO_PATIENT_TEXT);
        QVERIFY(t->calls("GetClientAccessByID").isEmpty());
    }

    void globalComposerPreparedSendsForTheClient() {
        // The row is kept in a variable because the composer puts the records it loads into it.
        // The case reads client and pet back from it further down.
        QVariant row = SurveyComposer::appointmentDaily(
            screentour::currentClient(), screentour::currentPatient(),
            RecordTestApp::record({{"HospitalName", "Riverside Animal Hospital"}}),
            "<p>Dear Anna Berg &lt;survey link&gt; &lt;pet breed&gt;</p>", true, true);
        auto* view = open<SendSurveyGlobal>(row);
        QVERIFY(view);
        auto* patient = view->findChild<QPushButton*>("btSelectPet");
        QCOMPARE(patient->text(), "Anna Berg - Rex");
        QVERIFY(t->waitForCalls("GetPetById"));
        QCOMPARE(t->calls("GetClientDetail").first().arguments, QVariantList({54, "jdoe", 101}));
        // Waits until the loaded client has been stored in the row. The short wait after it gives
        // the composer time to change the form, since the checks that follow are about changes
        // that must not happen.
        QTRY_VERIFY(Record::isRecord(Record::from(row).value("client")));
        QTest::qWait(50);
        // Records of the opening keep the prepared form, and no signature comes.
        QCOMPARE(view->findChild<QLineEdit*>("txtSubject")->text(),
                 "Your recent visit to Riverside Animal Hospital");
        // A signature would be a paragraph holding only the hospital's name. The whole paragraph
        // is searched, because the name alone could also stand in the text.
        QVERIFY(!message(view)->htmlText().contains("<p>Riverside Animal Hospital</p>"));
        chooseSurveys(view, {0});
        press(view, "btnSend");
        QVERIFY(t->waitForCalls("SendSurveyInvitation"));
        const QVariantList sent = t->calls("SendSurveyInvitation").first().arguments;
        QCOMPARE(sent.value(0).toInt(), 54);
        QCOMPARE(sent.value(2).toInt(), 101);
        const QString mail = sent.value(4).toString();
        QVERIFY2(mail.contains("surveyId=2901\">Visit satisfaction</a></br>"), qPrintable(mail));
        // A placeholder the prepared text left is filled from the record loaded since.
        const QString breed =
            Record::from(Record::from(row).value("pet")).value("Breed").toString();
        // An empty breed would make the next check worthless, as contains is true for an empty
        // string.
        QVERIFY(!breed.isEmpty());
        QVERIFY2(!mail.contains("pet breed") && mail.contains(breed), qPrintable(mail));
        QTRY_VERIFY(Alert::alert);
        QCOMPARE(Alert::alert->text(), SendSurveyGlobal::SENT_TEXT);
        QVERIFY(closeAlert());
        QTRY_VERIFY(t->app->navigator()->activeView() != view);
        QCOMPARE(t->app->navigator()->activeView()->returnedObject(), QVariant(false));
    }

    void globalComposerWithoutAccessCloses() {
        // The call succeeds but brings no access record, which is different from a server error.
        // It is scripted before the composer opens.
        t->script("HalvernClientService", "GetClientAccessByID",
                  [](const GatewayCall&) { return RecordTestApp::envelope(QVariant()); });
        QVariant row = SurveyComposer::appointmentDaily(
            screentour::currentClient(), screentour::currentPatient(),
            RecordTestApp::record({{"HospitalName", "Northside"}}), "<p>Hi</p>", true, true);
        auto* view = open<SendSurveyGlobal>(row);
        QVERIFY(view);
        QTRY_VERIFY(Record::isRecord(Record::from(row).value("client")));
        chooseSurveys(view, {0});
        press(view, "btnSend");
        QTRY_VERIFY(Alert::alert);
        QCOMPARE(Alert::alert->text(), SendSurveyGlobal::NO_ACCESS_TEXT);
        QVERIFY(t->calls("SendSurveyInvitation").isEmpty());
        QVERIFY(closeAlert());
        // Unlike a refused address, which keeps the form open, missing access ends the composer
        // once the alert is closed.
        QTRY_VERIFY(t->app->navigator()->activeView() != view);
    }

    void globalComposerPickRefillsTheForm() {
        auto* view = open<SendSurveyGlobal>(SurveyComposer::emptyAppointmentDaily(false));
        QVERIFY(view);
        press(view, "btSelectPet");
        QVERIFY(pickPatientInPicker("Rex", 201));
        // The button shows owner and pet straight after the pick, before the records have been
        // asked for or arrived.
        QCOMPARE(view->findChild<QPushButton*>("btSelectPet")->text(), "Anna Berg - Rex");
        QVERIFY(t->waitForCalls("GetClientDetail"));
        QVERIFY(t->waitForCalls("GetPetById"));
        // One pick of pet 201 leads to two requests, one for its owner 101 and one for the pet
        // itself.
        QCOMPARE(t->calls("GetClientDetail").first().arguments.value(2).toInt(), 101);
        QCOMPARE(t->calls("GetPetById").first().arguments.value(2).toInt(), 201);
        // The picked client's address, the hospital's subject and the first template, filled;
        // the answers arrive in any order.
        QTRY_VERIFY(!view->findChild<QLineEdit*>("txtSubject")->text().isEmpty());
        QCOMPARE(view->findChild<QLineEdit*>("txtSubject")->text(),
                 "Your recent visit to Riverside Animal Hospital");
        QTRY_VERIFY(!view->findChild<QLineEdit*>("txtEmail")->text().isEmpty());
        // The first review template names the client twice, so a count of 2 shows that it was
        // chosen and filled without a pick in the template field.
        QTRY_COMPARE(message(view)->htmlText().count("Anna Berg"), 2);
        press(view, "btnSend");
        QVERIFY(t->waitForCalls("SendReviewInvitation"));
        QCOMPARE(t->calls("SendReviewInvitation").first().arguments.value(2).toInt(), 101);
    }

    void aLateFirstPickLeavesTheSecondOwner() {
        auto* view = open<SendSurveyGlobal>(SurveyComposer::emptyAppointmentDaily(false));
        QVERIFY(view);
        // The first pick's client record comes after the second pick's records.
        t->fixture->server().injectFault(
            "*", StandinFault::delay(1500, 1).onBodyContaining("GetClientDetail"));
        // Opening without a client makes no GetClientDetail call, so the single delay is still
        // unused and falls on this pick.
        press(view, "btSelectPet");
        QVERIFY(pickPatientInPicker("Rex", 201));
        // The second pick must wait until the first request is out. Otherwise the delay could hit
        // the second owner's request and the case would test nothing.
        QVERIFY(t->waitForCalls("GetClientDetail"));
        press(view, "btSelectPet");
        QVERIFY(pickPatientInPicker("Bella", 203));
        QVERIFY(t->waitForCalls("GetClientDetail", 2));
        QCOMPARE(t->calls("GetClientDetail").last().arguments.value(2).toInt(), 102);
        // The data has moved to owner 102 while the answer for owner 101 is still held back.
        QTRY_COMPARE(field(view->data(), "OwnerId").toInt(), 102);
        // Past the late answer: the second pick holds.
        QTest::qWait(1700);
        // The delay is 1500 ms and the wait 1700 ms, so the answer for 101 has come by now. If the
        // composer took it, OwnerId would go back to 101 and the mail would reach the wrong
        // client.
        QCOMPARE(field(view->data(), "OwnerId").toInt(), 102);
        QCOMPARE(view->findChild<QPushButton*>("btSelectPet")->text(), "Tom Keller - Bella");
        QVERIFY(!message(view)->htmlText().contains("Anna Berg"));
        press(view, "btnSend");
        QVERIFY(t->waitForCalls("SendReviewInvitation"));
        // The id that is sent matters most: the invitation must go to the owner shown on the
        // button.
        QCOMPARE(t->calls("SendReviewInvitation").first().arguments.value(2).toInt(), 102);
    }

    void viewMenuOpensTheComposer() {
        ModelLocator::getInstance()->setHOSPITAL(
            RecordTestApp::record({{"HospitalName", "Riverside Animal Hospital"}}));
        auto* base = t->app->navigator()->pushView<ViewBase>();
        QCoreApplication::processEvents();
        // The action is triggered directly, without opening the menu it sits in.
        base->findChild<QAction*>("sendSurveyItem")->trigger();
        QTRY_VERIFY(qobject_cast<SendSurveyGlobal*>(t->app->navigator()->activeView()));
        QVERIFY(!Alert::alert);
    }
};

// Supplies main with a QApplication, which the widgets need. The moc file is included below
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestInvitationComposers)
#include "tst_InvitationComposers.moc"
