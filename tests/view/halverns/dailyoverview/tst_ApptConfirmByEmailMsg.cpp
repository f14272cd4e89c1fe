// CTest cases: firstFill rowActionFillsTheFirstTemplateAndOpensTheComposer
// aSentReminderMarksItsAppointmentOnce noTemplateOpensNothing marksSendNoTabName
#include "../../dashboard/DashboardTestSupport.h"
#include "../../record/GalleryTestApp.h"
#include "../../record/RecordTestApp.h"
#include "AppointmentSamples.h"
#include "helper/alert/Alert.h"
#include "helper/viewerbase/ScreenClock.h"
#include "strandkit/task/cache/GlobalTaskCache.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ViewNavigator.h"
#include "view/halverns/HalvernsCatalog.h"
#include "view/halverns/dailyoverview/AppointmentRow.h"
#include "view/halverns/dailyoverview/AppointmentRowConverter.h"
#include "view/halverns/dailyoverview/apptemailmsg/ApptConfirmByEmailMsg.h"

#include <QPushButton>

using dashboardtest::field;
using emailconfirmation::MarkOperation;
using emailconfirmation::Page;
using Row = AppointmentRowComponent;

// Tests the e-mail confirmation list from template text to mark. The fill is checked alone, on a
// shaped row, by calling fillFor. The other tests tap a row, let a view registered under the
// composer's name take its place, and check what it was handed or what the list sends once it is
// popped. The list is built anew when the user returns to it, so a pointer to the first list must
// not be used after that point.
class TestApptConfirmByEmailMsg : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<RecordTestApp> t;

    // Looks up the list now on screen, which is needed once a return has replaced the one first
    // opened. It is null while another kind of view is active, so callers poll it before use.
    ApptConfirmByEmailMsg* shownList() {
        return qobject_cast<ApptConfirmByEmailMsg*>(t->app->navigator()->activeView());
    }

private slots:
    void init() { t = startAppointmentApp(); }
    // Alerts are closed while the app still exists; noTemplateOpensNothing ends with one open.
    void cleanup() {
        GalleryTestApp::closeAlerts();
        t.reset();
    }

    // The fields column overrides single fields of the sample appointment, so an empty map means
    // the sample as it stands: Anna Berg, 12/28/2026, 9:00 AM.
    void firstFill_data() {
        QTest::addColumn<QString>("templateText");
        QTest::addColumn<QVariantMap>("fields");
        QTest::addColumn<QString>("filled");
        QTest::newRow("every occurrence") << "&lt;client name&gt; and &lt;client name&gt;"
                                          << QVariantMap{} << "Anna Berg and Anna Berg";
        // A placeholder matches only in lower case and with its brackets written as entities;
        // anything else stays in the text untouched.
        QTest::newRow("other case and bare brackets stay")
            << "&lt;Client Name&gt; <client name>" << QVariantMap{}
            << "&lt;Client Name&gt; <client name>";
        QTest::newRow("client phone stays for the composer")
            << "&lt;client phone&gt;" << QVariantMap{} << "&lt;client phone&gt;";
        // The span appears because 9:00 to 9:06 is six minutes. An appointment of five minutes or
        // less would show its start alone, as the next row checks at the limit.
        QTest::newRow("start date is the day, start time the span")
            << "&lt;start date&gt; &lt;start time&gt;" << QVariantMap{{"EndTime", "09:06 AM"}}
            << "12/28/2026 9:00 AM - 9:06 AM";
        QTest::newRow("5 minutes: the start alone")
            << "&lt;start time&gt;" << QVariantMap{{"EndTime", "09:05 AM"}} << "9:00 AM";
        QTest::newRow("no owner, empty doctor")
            << "&lt;client name&gt;/&lt;doctor name&gt;"
            << QVariantMap{{"OwnerName", QVariant()}, {"DoctorName", ""}} << "No Name/No Doctor";
        // The filled text is markup, so a name is escaped on its way in. Otherwise the <b> in this
        // pet's name would turn into formatting.
        QTest::newRow("names go in as text")
            << "&lt;pet name&gt;" << QVariantMap{{"PatientName", "Rex <b>&"}}
            << "Rex &lt;b&gt;&amp;";
        QTest::newRow("hospital") << "&lt;hospital name&gt;, &lt;hospital phone&gt;"
                                  << QVariantMap{} << "Northside, 217-555-0100";
    }
    void firstFill() {
        QFETCH(QString, templateText);
        QFETCH(QVariantMap, fields);
        QFETCH(QString, filled);
        const QVariant row = sampleAppointment(fields);
        AppointmentRowConverter::shape({row});
        const QVariant hospital = RecordTestApp::record(
            {{"HospitalName", "Northside"}, {"HospitalPhone", "217-555-0100"}});
        QCOMPARE(ApptConfirmByEmailMsg::fillFor(templateText, row, hospital), filled);
    }

    // Follows a tap until the composer opens. registerTargets puts a recording view under the
    // composer's name, and opened holds the data each such view was given.
    void rowActionFillsTheFirstTemplateAndOpensTheComposer() {
        registerTargets({"SendAppointmentReminder"});
        auto* view = openAppointmentList<ApptConfirmByEmailMsg>(*t, Page);
        QVERIFY(view);
        QCOMPARE(view->title(), "Confirm by Email Message");
        const QVariantList args = t->calls(Page).first().arguments;
        QCOMPARE(args.value(0).toInt(), 54);
        QCOMPARE(args.value(1).toString(), "12/27/2026");
        QCOMPARE(args.value(2).toString(), "12/30/2026");
        t->app->screenshot("ApptConfirmByEmailMsg");
        const Record listed = Record::from(view->paging()->rows()->getItemAt(0));
        QVERIFY(dashboardtest::tapPart<Row>(view->list(), 0, "btnAction"));
        QTRY_COMPARE(opened.size(), 1);
        // The templates are requested for the hospital and the type "Email", and the first one
        // returned is used without asking the user.
        QCOMPARE(t->calls("GetMessageTemplatesByType").first().arguments,
                 QVariantList({54, "Email"}));
        const Record handed = Record::from(opened.first().data);
        // The row's own record, with the message, subject and hospital set on it.
        // The screen is gone (it is built anew on return); the record it listed carries it.
        QCOMPARE(handed.value("Id"), listed.value("Id"));
        // The listed record was taken before the tap, yet it reads the message written afterwards.
        // Both handles therefore refer to one record, and the composer works on the row itself,
        // not on a copy.
        QCOMPARE(listed.value("Message"), handed.value("Message"));
        const QString message = handed.value("Message").toString();
        // The greeting stands twice in the filled text, so replacing just the first placeholder
        // would be caught here.
        QCOMPARE(message.count("Dear Anna Berg"), 2);
        QVERIFY(message.contains(handed.value("StartDate").toString() + " at "));
        QCOMPARE(handed.value("subject").toString(),
                 "Your appointment with Riverside Animal Hospital");
        QVERIFY(Record::isRecord(handed.value("hospital")));
    }

    void aSentReminderMarksItsAppointmentOnce() {
        toolkit::ViewRegistry::add("SendAppointmentReminder",
                                   [] { return new ComposerStandIn(true); });
        registerTargets({"ClientRecord"});
        auto* view = openAppointmentList<ApptConfirmByEmailMsg>(*t, Page);
        QVERIFY(view);
        // Read before the tap, because the list and its rows are replaced once the composer has
        // been left.
        const int id = Record::from(view->paging()->rows()->getItemAt(0)).value("Id").toInt();
        QVERIFY(dashboardtest::tapPart<Row>(view->list(), 0, "btnAction"));
        QTRY_VERIFY(dynamic_cast<ComposerStandIn*>(t->app->navigator()->activeView()));
        t->app->navigator()->popView();
        QVERIFY(t->waitForCalls(MarkOperation));
        const QVariantList mark = t->calls(MarkOperation).first().arguments;
        // Comparing the whole list also fixes the number of arguments: hospital, ids and the new
        // state, with no tab name among them.
        QCOMPARE(mark, QVariantList({54, QVariantList{id}, true}));
        // Then a fresh list of the default window, with the selected doctors.
        QVERIFY(t->waitForCalls(Page, 2));
        const QVariantList reload = t->calls(Page).last().arguments;
        QCOMPARE(reload.value(1).toString(), "12/27/2026");
        QCOMPARE(reload.value(3).toList(), QVariantList({1, 2, 3}));
        QTRY_VERIFY(shownList() && !shownList()->paging()->isLoading());

        // A record opened from there and left again marks nothing more.
        QVERIFY(dashboardtest::tapPart<Row>(shownList()->list(), 0, "btnOwner"));
        QTRY_COMPARE(opened.size(), 1);
        t->app->navigator()->popView();
        // A full load again (its page may come from the cache), and no second mark.
        QVERIFY(t->waitForCalls("GetAllDoctor", 3));
        // Leaves time for a second mark to appear. The result of the first composer must be used
        // up by then, or each later return would mark the appointment again.
        QTest::qWait(100);
        QCOMPARE(t->calls(MarkOperation).size(), 1);
    }

    void noTemplateOpensNothing() {
        registerTargets({"SendAppointmentReminder"});
        // An empty list in a successful answer is not a service error, so the list itself has to
        // notice that there is nothing to fill and show an alert.
        t->script("SurveyBackendMessageServices", "GetMessageTemplatesByType",
                  [](const GatewayCall&) { return RecordTestApp::envelope(QVariantList{}); });
        auto* view = openAppointmentList<ApptConfirmByEmailMsg>(*t, Page);
        QVERIFY(view);
        QVERIFY(dashboardtest::tapPart<Row>(view->list(), 0, "btnAction"));
        QTRY_VERIFY(Alert::alert);
        QVERIFY(opened.isEmpty());
    }

    void marksSendNoTabName() {
        auto* view = openAppointmentList<ApptConfirmByEmailMsg>(*t, Page);
        QVERIFY(view);
        QVERIFY(dashboardtest::tapPart<Row>(view->list(), 0, "chkSelected"));
        QVERIFY(dashboardtest::tapPart<Row>(view->list(), 1, "chkSelected"));
        QTRY_VERIFY(view->findChild<QWidget*>("markBar")->isVisible());
        t->app->screenshot("ApptConfirmByEmailMsg-marking");
        // Collected before the click, since the reload after the mark replaces the rows. The
        // request is expected to carry the ids in row order.
        const QVariantList ids{Record::from(view->paging()->rows()->getItemAt(0)).value("Id"),
                               Record::from(view->paging()->rows()->getItemAt(1)).value("Id")};
        QTest::mouseClick(view->findChild<QPushButton*>("btnMark"), Qt::LeftButton);
        QVERIFY(t->waitForCalls(MarkOperation));
        QCOMPARE(t->calls(MarkOperation).first().arguments, QVariantList({54, ids, true}));
        // Page 1 again from the server.
        QVERIFY(t->waitForCalls(Page, 2));
    }
};

QTEST_MAIN(TestApptConfirmByEmailMsg)
#include "tst_ApptConfirmByEmailMsg.moc"
