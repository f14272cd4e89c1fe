// CTest cases: numberEntries rowPhoneText listCallsAndMarksWithoutTheCache
// callFlowOrdersTheReminderForTheRowTapped cancellingEndsTheFlow refusedCallSaysSo
// aHospitalSwitchAsksForThatHospitalsDoctors
#include "../../dashboard/DashboardTestSupport.h"
#include "../../record/GalleryTestApp.h"
#include "../../record/RecordTestApp.h"
#include "AppointmentSamples.h"
#include "ChooserTaps.h"
#include "helper/alert/Alert.h"
#include "helper/component/Chooser.h"
#include "helper/viewerbase/ScreenClock.h"
#include "strandkit/task/cache/GlobalTaskCache.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ViewNavigator.h"
#include "view/halverns/HalvernsCatalog.h"
#include "view/halverns/dailyoverview/AppointmentRow.h"
#include "view/halverns/dailyoverview/apptcall/ApptConfirmByCall.h"

#include <QLabel>
#include <QPushButton>

using dashboardtest::field;
using Row = AppointmentRowComponent;

namespace {

// Wraps each number in a record that holds nothing but Number, the shape in which numberEntries
// takes its further phones. Order and repeats are kept, so dropping a duplicate is left to the
// code under test.
QVariantList phoneRows(const QStringList& numbers) {
    QVariantList rows;
    for (const QString& number : numbers)
        rows << RecordTestApp::record({{"Number", number}});
    return rows;
}

// Flattens the entries to "label: value" lines, so that one comparison covers the order, wording
// and count of a whole offer.
QStringList texts(const QVariantList& entries) {
    QStringList shown;
    for (const QVariant& entry : entries) {
        const Record record = Record::from(entry);
        shown << record.value("label").toString() + ": " + record.value("value").toString();
        // An entry whose value and data differ adds a line that no expected list contains, so the
        // comparison fails without a check of its own.
        if (record.value("value") != record.value("data"))
            shown << "data differs";
    }
    return shown;
}

using ChooserTaps::choose;

} // namespace

// Tests the phone confirmation list at two levels. The data-driven tests call the static functions
// numberEntries and phoneText directly. The others open the list in a running app, tap a part of
// the first row, answer the number chooser and then the template chooser, and read the arguments
// of the recorded gateway calls. Every run starts with a fresh app from init, so the call counts
// in a test include the calls made by opening the list.
class TestApptConfirmByCall : public QObject {
    Q_OBJECT

private:
    // Owns the app and its record of calls. Qt Test runs init and cleanup around each data row as
    // well, so no row sees the calls of the one before.
    std::unique_ptr<RecordTestApp> t;

    // Tests check the result for null before using it. By the time it returns, the first page
    // request is on record, which is why they can read its arguments without waiting.
    ApptConfirmByCall* openList() {
        return openAppointmentList<ApptConfirmByCall>(*t, "GetAppointmentForPhoneConfirmation");
    }

private slots:
    void init() { t = startAppointmentApp(); }
    void cleanup() {
        // A failed check returns from its test at once and can leave a chooser open.
        // Chooser::chooser is static and not part of t, so it is dismissed by its own button while
        // the app still exists; t.reset() has to come last.
        if (Chooser::chooser)
            QTest::mouseClick(Chooser::chooser->btnCancel(), Qt::LeftButton);
        GalleryTestApp::closeAlerts();
        t.reset();
    }

    // The columns are the client's own fields, the further numbers served for that client, and the
    // offer expected from both, in display order.
    void numberEntries_data() {
        QTest::addColumn<QVariantMap>("client");
        QTest::addColumn<QStringList>("phones");
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("home with area code, no cell")
            << QVariantMap{{"AreaCode", "217"}, {"Phone", "5550101"}} << QStringList{}
            << QStringList{"Home Phone: 217-5550101"};
        // A single space counts as no area code: the result is 5550101, with neither a blank nor a
        // dash in front.
        QTest::newRow("blank area code") << QVariantMap{{"AreaCode", " "}, {"Phone", "5550101"}}
                                         << QStringList{} << QStringList{"Home Phone: 5550101"};
        QTest::newRow("nothing at all") << QVariantMap{} << QStringList{} << QStringList{};
        // Three equal further numbers give one Other Phone entry, after the client's own number.
        QTest::newRow("one further number served three times")
            << QVariantMap{{"CellPhone", "5550111"}}
            << QStringList{"217-5550199", "217-5550199", "217-5550199"}
            << QStringList{"Cell Phone: 5550111", "Other Phone: 217-5550199"};
        // The further numbers are compared with Phone and CellPhone as stored. 5550111 equals the
        // cell and 5550101 the bare home number, so both drop out. 217-5550101 equals neither and
        // is offered, although the Home Phone entry reads the same. The last number passes through
        // with its own formatting.
        QTest::newRow("cell and bare home left out, home with area code offered again")
            << QVariantMap{{"AreaCode", "217"}, {"Phone", "5550101"}, {"CellPhone", "5550111"}}
            << QStringList{"5550111", "217-5550101", "5550101", "+1 217 555 0177"}
            << QStringList{"Home Phone: 217-5550101", "Cell Phone: 5550111",
                           "Other Phone: 217-5550101", "Other Phone: +1 217 555 0177"};
    }
    void numberEntries() {
        QFETCH(QVariantMap, client);
        QFETCH(QStringList, phones);
        QFETCH(QStringList, offered);
        QCOMPARE(texts(ApptConfirmByCall::numberEntries(RecordTestApp::record(client),
                                                        phoneRows(phones))),
                 offered);
        // No client record or no list never fails.
        QVERIFY(ApptConfirmByCall::numberEntries(QVariant(), {}).isEmpty());
    }

    // Mobile is preferred to Phone, and the area code goes in front only of a number that lacks
    // one.
    void rowPhoneText_data() {
        QTest::addColumn<QVariantMap>("fields");
        QTest::addColumn<QString>("text");
        QTest::newRow("local mobile with the area code")
            << QVariantMap{{"Mobile", "5550111"}, {"AreaCode", "217"}} << "217-5550111";
        // The mobile already begins with 309, so AreaCode 217 is not put in front; doing so would
        // give 217-309-555-0111.
        QTest::newRow("mobile with its own area code as sent")
            << QVariantMap{{"Mobile", "309-555-0111"}, {"AreaCode", "217"}} << "309-555-0111";
        // A mobile of spaces counts as missing, so the text falls back to Phone and becomes 217
        // plus 5550101.
        QTest::newRow("blank mobile: area code and phone")
            << QVariantMap{{"Mobile", "   "}, {"AreaCode", "217"}, {"Phone", "5550101"}}
            << "217-5550101";
        // An area code alone gives an empty text and not "217-". QString compares null and empty
        // as equal, so either result passes.
        QTest::newRow("no number") << QVariantMap{{"AreaCode", "217"}} << "";
    }
    void rowPhoneText() {
        QFETCH(QVariantMap, fields);
        QFETCH(QString, text);
        QCOMPARE(AppointmentRowComponent::phoneText(RecordTestApp::record(fields)), text);
    }

    void listCallsAndMarksWithoutTheCache() {
        auto* view = openList();
        QVERIFY(view);
        QCOMPARE(view->title(), "Confirm by Phone");
        // By position, the arguments are the hospital, the first and last day of the window, the
        // doctor ids and, at index 6, the paging record. The window runs from the current day to
        // three days later, here 12/27 to 12/30.
        const QVariantList args = t->calls("GetAppointmentForPhoneConfirmation").first().arguments;
        QCOMPARE(args.value(0).toInt(), 54);
        QCOMPARE(args.value(1).toString(), "12/27/2026");
        QCOMPARE(args.value(2).toString(), "12/30/2026");
        QCOMPARE(args.value(3).toList(), QVariantList({1, 2, 3}));
        QCOMPARE(field(args.value(6), "PageIndex").toInt(), 1);
        QCOMPARE(dashboardtest::rowComponent<Row>(view->list(), 0)
                     ->findChild<QPushButton*>("lblPhone")
                     ->text(),
                 "217-5550111");
        t->app->screenshot("ApptConfirmByCall");
        // Go asks the server again, never the cache.
        QTest::mouseClick(view->windowBar()->goButton(), Qt::LeftButton);
        // The query is the one already answered, so a second call on record can only mean that the
        // cached page was not used.
        QVERIFY(t->waitForCalls("GetAppointmentForPhoneConfirmation", 2));
        // Loading has to end before a row is tapped, because the arriving page can replace the row
        // that would take the tick.
        QTRY_VERIFY(!view->paging()->isLoading());
        QVERIFY(dashboardtest::tapPart<Row>(view->list(), 0, "chkSelected"));
        QTRY_VERIFY(view->findChild<QWidget*>("markBar")->isVisible());
        t->app->screenshot("ApptConfirmByCall-marking");
        QTest::mouseClick(view->findChild<QPushButton*>("btnUnmark"), Qt::LeftButton);
        QVERIFY(t->waitForCalls("UpdateReviewStatus"));
        const QVariantList mark = t->calls("UpdateReviewStatus").first().arguments;
        // This list sends the same tab name as the text message list, while the e-mail list sends
        // none. The last argument is false for btnUnmark and true for btnMark.
        QCOMPARE(mark.value(2).toString(), "SMSTab");
        QCOMPARE(mark.value(3), QVariant(false));
        // Opening, Go and the mark make three page requests; the third shows that a mark reloads
        // the list.
        QVERIFY(t->waitForCalls("GetAppointmentForPhoneConfirmation", 3));
    }

    // Another hospital has other doctors: the list asks for them and pages with their ids.
    void aHospitalSwitchAsksForThatHospitalsDoctors() {
        auto* view = openList();
        QVERIFY(view);
        QCOMPARE(t->calls("GetAllDoctor").size(), 1);
        // Taken before the switch, so that the wait below counts just the request the switch
        // causes.
        const qsizetype pages = t->calls("GetAppointmentForPhoneConfirmation").size();
        // The key is set on the shared model while the list is open, and the list has to react
        // without being opened again. The doctors are asked for first, because the page request
        // carries their ids.
        ModelLocator::getInstance()->setHOSPITAL_KEY(77);
        QVERIFY(t->waitForCalls("GetAllDoctor", 2));
        QCOMPARE(t->calls("GetAllDoctor").last().arguments.value(0).toInt(), 77);
        QVERIFY(t->waitForCalls("GetAppointmentForPhoneConfirmation", int(pages) + 1));
        QTRY_VERIFY(!view->paging()->isLoading());
        const QVariantList args = t->calls("GetAppointmentForPhoneConfirmation").last().arguments;
        QCOMPARE(args.value(0).toInt(), 77);
        // Doctor 9 is the only one of hospital 77. Ids 1, 2 and 3 of the former hospital must not
        // be carried over.
        QCOMPARE(args.value(3).toList(), QVariantList({9}));
        QCOMPARE(view->doctors().size(), 1);
    }

    // Follows one call from the tap to the closing of the list: client and phones are fetched, a
    // number is chosen, the templates are fetched, one is chosen, and the reminder is ordered with
    // both choices.
    void callFlowOrdersTheReminderForTheRowTapped() {
        auto* view = openList();
        QVERIFY(view);
        QVERIFY(dashboardtest::tapPart<Row>(view->list(), 0, "btnAction"));
        QVERIFY(t->waitForCalls("GetClientPhonesByID"));
        QTRY_VERIFY(Chooser::chooser);
        QCOMPARE(Chooser::chooser->title(), "Select Phone Number");
        // Read from the listed row and not written as a constant, so the check ties the client
        // request to the row that was tapped.
        const int owner =
            Record::from(view->paging()->rows()->getItemAt(0)).value("OwnerId").toInt();
        QCOMPARE(t->calls("GetClientInfoByID").first().arguments, QVariantList({owner}));
        t->app->screenshot("ApptConfirmByCall-numbers");
        choose(0);
        QVERIFY(t->waitForCalls("GetAppointmentReminderTemplate"));
        // Both steps use the same static pointer, so a non-null chooser could still be the first
        // one. The title tells them apart.
        QTRY_VERIFY(Chooser::chooser && Chooser::chooser->title() == "Select Templated");
        // Index 1 is the second template, for which the call below carries 2 as its third
        // argument. The number chosen at index 0 is the home phone, 217-5550101.
        choose(1);
        QVERIFY(t->waitForCalls("MakeCallReminder"));
        const QVariantList call = t->calls("MakeCallReminder").first().arguments;
        QCOMPARE(call.value(0).toInt(), 54);
        QCOMPARE(call.value(1).toInt(),
                 Record::from(view->paging()->rows()->getItemAt(0)).value("Id").toInt());
        QCOMPARE(call.value(2).toInt(), 2);
        QCOMPARE(call.value(3).toString(), "217-5550101");
        QTRY_VERIFY(Alert::alert && Alert::alert->text() == ApptConfirmByCall::CALLED_TEXT);
        // The list closes after OK and may be deleted while the check below is still polling.
        // QPointer turns null in that case, so the condition never compares a dangling pointer,
        // and either outcome counts as closed.
        QPointer<ApptConfirmByCall> list(view);
        GalleryTestApp::answerAlert("OK");
        QTRY_VERIFY(!list || t->app->navigator()->activeView() != list);
        // Ordering a call does not mark the appointment as reviewed; that remains a separate
        // action of the list.
        QCOMPARE(t->calls("UpdateReviewStatus").size(), 0);
    }

    // Passing -1 to choose cancels. The flow is cancelled once at the number and once at the
    // template, and neither may lead to a later request.
    void cancellingEndsTheFlow() {
        auto* view = openList();
        QVERIFY(view);
        QVERIFY(dashboardtest::tapPart<Row>(view->list(), 0, "btnAction"));
        choose(-1);
        // There is no event to wait for when nothing should happen, so a fixed pause gives an
        // unwanted request time to show up.
        QTest::qWait(100);
        QCOMPARE(t->calls("GetAppointmentReminderTemplate").size(), 0);
        QVERIFY(dashboardtest::tapPart<Row>(view->list(), 0, "btnAction"));
        // A cancelled flow can be started again on the same row, and it asks for the phones a
        // second time.
        QTRY_VERIFY(t->calls("GetClientPhonesByID").size() == 2);
        choose(0);
        QVERIFY(t->waitForCalls("GetAppointmentReminderTemplate"));
        choose(-1);
        QTest::qWait(100);
        QCOMPARE(t->calls("MakeCallReminder").size(), 0);
        QCOMPARE(t->app->navigator()->activeView(), view);
    }

    void refusedCallSaysSo() {
        auto* view = openList();
        QVERIFY(view);
        // The answer arrives normally but reports failure with a message. It has to be scripted
        // before the template is chosen, since that choice sends the request.
        t->script("TwillioMessagesServices", "MakeCallReminder", [](const GatewayCall&) {
            return RecordTestApp::envelope(QVariant(), false, "The number cannot be called.");
        });
        QVERIFY(dashboardtest::tapPart<Row>(view->list(), 0, "btnAction"));
        choose(1);
        QVERIFY(t->waitForCalls("GetAppointmentReminderTemplate"));
        choose(0);
        QVERIFY(t->waitForCalls("MakeCallReminder"));
        QTRY_VERIFY(Alert::alert);
        QCOMPARE(Alert::alert->title(), "Error");
        QCOMPARE(Alert::alert->text(), "The number cannot be called.");
        GalleryTestApp::closeAlerts();
        // A refusal keeps the list open so that another number can be tried, whereas a successful
        // call closes it.
        QCOMPARE(t->app->navigator()->activeView(), view);
    }
};

// Supplies main(), so each of these test files builds as a program of its own. The moc include
// below is needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestApptConfirmByCall)
#include "tst_ApptConfirmByCall.moc"
