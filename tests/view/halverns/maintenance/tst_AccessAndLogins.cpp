// CTest cases: clientAccessSearchPhoneAndDetail accessKeyNeverShows sendIsDisabledWhileOut
// refusedSendSaysWhy unlockPagesOfTwenty loginWindows failedLoginsMarkExactTimes
// successLoginsSearch staleAnswerIsDropped
#include "SiteListTestSupport.h"
#include "helper/viewerbase/DateWindowBar.h"
#include "helper/viewerbase/ScreenClock.h"
#include "view/halverns/SiteRecordDetail.h"
#include "view/halverns/clientaccess/clientwithhalverns/ClientAccess.h"
#include "view/halverns/maintenance/SiteMaintenanceCatalog.h"
#include "vo/halverns/ClientAccessDto.h"
#include "vo/halverns/LoginAccessedReviewedParamDto.h"

#include <QLabel>
#include <QLineEdit>

using namespace sitelist;

// The client-access, unlock and login screens, driven through their widgets against the
// stand-in.
class TestAccessAndLogins : public QObject {
    Q_OBJECT

    std::unique_ptr<RecordTestApp> t;

    toolkit::View* active() { return t->app->navigator()->activeView(); }
    static QStringList texts(QWidget* screen) {
        QStringList shown;
        for (auto* label : screen->findChildren<QLabel*>())
            shown << label->text();
        for (auto* button : screen->findChildren<QPushButton*>())
            shown << button->text();
        return shown;
    }
    void search(SiteListFrame* view, const QString& text) {
        auto* field = view->findChild<QLineEdit*>("txtSearch");
        QVERIFY(field);
        field->clear();
        QTest::keyClicks(field, text);
        QTest::mouseClick(button(view, "btnSearch"), Qt::LeftButton);
    }

private slots:
    void init() {
        t = std::make_unique<RecordTestApp>();
        SiteMaintenanceCatalog::registerScreens();
    }
    void cleanup() {
        ScreenClock::reset();
        t.reset();
    }

    void clientAccessSearchPhoneAndDetail() {
        SiteListFrame* view = open(*t, "ClientAccess");
        QVERIFY(t->waitForCalls("SearchClientAccessByParam"));
        QVERIFY(settled(view));
        QVariantList sent = t->calls("SearchClientAccessByParam").first().arguments;
        QCOMPARE(sent.value(0), QVariant(54));
        // Nothing typed yet: an empty text, not a missing one.
        QCOMPARE(sent.value(1).typeId(), QMetaType::QString);
        QCOMPARE(sent.value(1).toString(), QString());
        QCOMPARE(pagingOf(sent).PageIndex, 1);
        QCOMPARE(pagingOf(sent).PageSize, 10);
        t->app->screenshot("ClientAccess");

        search(view, "berg");
        QVERIFY(t->waitForCalls("SearchClientAccessByParam", 2));
        QVERIFY(settled(view));
        QCOMPARE(t->calls("SearchClientAccessByParam").last().arguments.value(1), QVariant("berg"));
        QCOMPARE(view->paging()->rows()->length(), 1);

        // The phone calls through the link opener.
        auto* phone = view->list()->rendererAt(0)->findChild<QPushButton*>("lblPhone");
        QVERIFY(phone);
        QCOMPARE(phone->text(), "217-5550101");
        QTest::mouseClick(phone, Qt::LeftButton);
        QCOMPARE(t->opened, QStringList{"tel:217-5550101"});

        // The arrow opens the detail of its own row; the list stays as it was.
        QTest::mouseClick(view->list()->rendererAt(0)->findChild<QPushButton*>("btnDetail"),
                          Qt::LeftButton);
        QCoreApplication::processEvents();
        toolkit::View* detail = active();
        QCOMPARE(detail->title(), "Client Access Detail");
        QVERIFY(texts(detail).contains("berg101"));
        t->app->screenshot("ClientAccessDetail");
        QTest::mouseClick(button(detail, "btnAction"), Qt::LeftButton);
        QVERIFY(t->waitForCalls("SendHalvernsAccess"));
        const QVariantList send = t->calls("SendHalvernsAccess").first().arguments;
        QCOMPARE(send.value(0), QVariant(54));
        const QVariantList records = send.value(1).toList();
        QCOMPARE(records.size(), 1);
        const auto access = records.first().value<ClientAccessDto>();
        QCOMPARE(access.Id, 101);
        QCOMPARE(access.AccessName, "berg101");
        QCOMPARE(access.AccessKey, "k0707");
        QCOMPARE(access.ClientName, QString());
        QVERIFY(!access.IsLocked);
        QTRY_VERIFY(Alert::alert && Alert::alert->text() ==
                                        "Halverns Access Information has been sent to your client");
        FrameTestApp::answerAlert();
        t->app->navigator()->popView();
        QCoreApplication::processEvents();
        QCOMPARE(active(), view);
        QCOMPARE(view->findChild<QLineEdit*>("txtSearch")->text(), "berg");
        QCOMPARE(view->paging()->rows()->length(), 1);
        QCOMPARE(t->calls("SearchClientAccessByParam").size(), 2);
    }

    void phoneText_data() {
        QTest::addColumn<QVariant>("area");
        QTest::addColumn<QVariant>("number");
        QTest::addColumn<QString>("shown");
        QTest::newRow("both") << QVariant("217") << QVariant("5550101") << "217-5550101";
        QTest::newRow("no area code") << QVariant() << QVariant("5550101") << "5550101";
        QTest::newRow("blank area code") << QVariant(" ") << QVariant("5550101") << "5550101";
        QTest::newRow("no number") << QVariant("217") << QVariant() << "";
    }
    void phoneText() {
        QFETCH(QVariant, area);
        QFETCH(QVariant, number);
        QFETCH(QString, shown);
        Record row;
        row.set("AreaCode", area);
        row.set("Phone", number);
        QCOMPARE(ClientAccess::phoneOf(row), shown);
    }

    void accessKeyNeverShows_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("detail");
        QTest::newRow("access") << "ClientAccess"
                                << "ClientAccessDetail";
        QTest::newRow("unlock") << "UnlockUserView"
                                << "UnlockUserDetail";
    }
    void accessKeyNeverShows() {
        QFETCH(QString, list);
        QFETCH(QString, detail);
        SiteListFrame* view = open(*t, list);
        QVERIFY(QTest::qWaitFor([&] { return view->paging()->rows()->length() > 0; }, 10000));
        QCoreApplication::processEvents();
        for (const QString& text : texts(view))
            QVERIFY2(!text.contains("k07"), qPrintable(text));
        const QVariant row = view->paging()->rows()->getItemAt(0);
        QVERIFY(!Record::from(row).value("AccessKey").toString().isEmpty());
        toolkit::View* shown = t->app->navigator()->pushView(detail, row);
        QCoreApplication::processEvents();
        for (const QString& text : texts(shown))
            QVERIFY2(!text.contains("k07"), qPrintable(text));
    }

    void sendIsDisabledWhileOut() {
        t->fixture->server().injectFault("*", StandinFault::delay(400, 1));
        t->app->navigator()->pushView(
            "FailedLoginDetail", RecordTestApp::record({{"Id", 101}, {"ClientName", "Anna Berg"}}));
        QCoreApplication::processEvents();
        QPushButton* send = button(active(), "btnAction");
        QTest::mouseClick(send, Qt::LeftButton);
        QVERIFY(!send->isEnabled());
        QTest::mouseClick(send, Qt::LeftButton);
        QTRY_VERIFY(send->isEnabled());
        QCOMPARE(t->calls("SendHalvernsAccessByID").size(), 1);
        QCOMPARE(t->calls("SendHalvernsAccessByID").first().arguments,
                 QVariantList({54, QVariantList{101}}));
        QTRY_VERIFY(Alert::alert);
        QCOMPARE(Alert::alert->text(), "Halverns Access Information has been sent to your client");
        FrameTestApp::answerAlert();
        // Pressed again once answered, it sends again.
        QTest::mouseClick(send, Qt::LeftButton);
        QVERIFY(t->waitForCalls("SendHalvernsAccessByID", 2));
    }

    void refusedSendSaysWhy_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("operation");
        QTest::newRow("unlock") << "UnlockUserDetail"
                                << "HalvernClientService"
                                << "UnlockedClientAccess";
        QTest::newRow("send access") << "SuccessfulLoginDetail"
                                     << "HalvernClientService"
                                     << "SendHalvernsAccessByID";
    }
    void refusedSendSaysWhy() {
        QFETCH(QString, screen);
        QFETCH(QString, service);
        QFETCH(QString, operation);
        t->script(service, operation, [](const GatewayCall&) {
            return RecordTestApp::envelope(false, false, "Account not found");
        });
        t->app->navigator()->pushView(
            screen, RecordTestApp::record({{"Id", 104}, {"AccessName", "reyes104"}}));
        QCoreApplication::processEvents();
        QTest::mouseClick(button(active(), "btnAction"), Qt::LeftButton);
        QTRY_VERIFY(Alert::alert);
        QCOMPARE(Alert::alert->text(), "Account not found");
        QCOMPARE(Alert::alert->title(), "Error");
        if (operation == "UnlockedClientAccess")
            QCOMPARE(t->calls(operation).first().arguments,
                     QVariantList({54, QVariantList{"reyes104"}}));
    }

    void unlockPagesOfTwenty() {
        t->script("HalvernClientService", "SearchLockedClientAccessByParam",
                  pages("Id", 500, 3, 20));
        SiteListFrame* view = open(*t, "UnlockUserView");
        QVERIFY(t->waitForCalls("SearchLockedClientAccessByParam"));
        QVERIFY(settled(view));
        QVariantList sent = t->calls("SearchLockedClientAccessByParam").first().arguments;
        QCOMPARE(sent.value(1).toString(), QString());
        QCOMPARE(pagingOf(sent).PageSize, 20);
        QCOMPARE(view->paging()->rows()->length(), 20);
        QVERIFY(pageIn(view, 40));
        QCOMPARE(pagingOf(t->calls("SearchLockedClientAccessByParam").last().arguments).PageIndex,
                 2);
        // The first row of the new page, the 21st, is in view.
        QCoreApplication::processEvents();
        QVERIFY(view->list()->rendererAt(20));
        QVERIFY(view->list()->rendererAt(20)->isVisible());
        t->app->screenshot("UnlockUserView");

        // A tap opens the detail; coming back builds the list anew from page 1.
        search(view, "x");
        QVERIFY(settled(view));
        FrameTestApp::tapRow(view->list(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(active()->title(), "Unlock User Detail");
        t->app->screenshot("UnlockUserDetail");
        QTest::mouseClick(button(active(), "btnAction"), Qt::LeftButton);
        QTRY_VERIFY(Alert::alert &&
                    Alert::alert->text() == "You has been successfully unlock user");
        QCOMPARE(t->calls("UnlockedClientAccess").first().arguments,
                 QVariantList({54, QVariantList{"access500"}}));
        FrameTestApp::answerAlert();
        const int loads = t->calls("SearchLockedClientAccessByParam").size();
        t->app->navigator()->popView();
        QCoreApplication::processEvents();
        auto* again = qobject_cast<SiteListFrame*>(active());
        QVERIFY(again);
        QVERIFY(t->waitForCalls("SearchLockedClientAccessByParam", loads + 1));
        sent = t->calls("SearchLockedClientAccessByParam").last().arguments;
        QCOMPARE(sent.value(1).toString(), QString());
        QCOMPARE(pagingOf(sent).PageIndex, 1);
        QCOMPARE(again->findChild<QLineEdit*>("txtSearch")->text(), QString());
    }

    void loginWindows_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("kind");
        QTest::newRow("leap year") << "FailedLoginView" << QDate(2028, 3, 3) << "02/27/2028"
                                   << "Failed";
        QTest::newRow("common year") << "SuccessLoginView" << QDate(2027, 3, 3) << "02/26/2027"
                                     << "Success";
        QTest::newRow("across the year") << "FailedLoginView" << QDate(2027, 1, 2) << "12/28/2026"
                                         << "Failed";
    }
    void loginWindows() {
        QFETCH(QString, screen);
        QFETCH(QDate, today);
        QFETCH(QString, from);
        QFETCH(QString, kind);
        ScreenClock::setNow(QDateTime(today, QTime(10, 0)));
        SiteListFrame* view = open(*t, screen);
        QVERIFY(t->waitForCalls("GetUserAccessedReportingDetail"));
        QVariantList sent = t->calls("GetUserAccessedReportingDetail").first().arguments;
        QCOMPARE(pagingOf(sent).PageIndex, 1);
        QCOMPARE(pagingOf(sent).PageSize, 10);
        sent.removeLast();
        QCOMPARE(sent,
                 QVariantList({54, "", kind, from, today.toString("MM/dd/yyyy"), false, false}));
        // Go with untouched fields sends the default window again.
        QVERIFY(settled(view));
        QTest::mouseClick(view->windowBar()->goButton(), Qt::LeftButton);
        QVERIFY(t->waitForCalls("GetUserAccessedReportingDetail", 2));
        QCOMPARE(t->calls("GetUserAccessedReportingDetail").last().arguments.value(3),
                 QVariant(from));
    }

    void failedLoginsMarkExactTimes() {
        SiteListFrame* view = open(*t, "FailedLoginView");
        QVERIFY(QTest::qWaitFor([&] { return view->paging()->rows()->length() > 0; }, 10000));
        QVERIFY(settled(view));
        const QVariant accessed = rowField(view, 0, "AccessedDate");
        QVERIFY(!accessed.toString().isEmpty());
        QVERIFY(!rowField(view, 0, "LoggedDate").toString().isEmpty());
        QCOMPARE(rowField(view, 0, "ClientId"), rowField(view, 0, "Id"));
        tick(view, 0);
        QVERIFY(markBarShown(view));
        t->app->screenshot("FailedLoginView");
        QTest::mouseClick(button(view, "btnMark"), Qt::LeftButton);
        QVERIFY(t->waitForCalls("UpdateUserAccessedReviewStatus"));
        const QVariantList sent = t->calls("UpdateUserAccessedReviewStatus").first().arguments;
        QCOMPARE(sent.value(0), QVariant(54));
        const QVariantList items = sent.value(1).toList();
        QCOMPARE(items.size(), 1);
        const auto item = items.first().value<LoginAccessedReviewedParamDto>();
        QCOMPARE(item.Id, rowField(view, 0, "Id").toInt());
        QCOMPARE(item.AccessedDate, accessed.toString());
        QCOMPARE(sent.value(2), QVariant("Failed"));
        QCOMPARE(sent.value(3), QVariant(true));
        QVERIFY(t->waitForCalls("GetUserAccessedReportingDetail", 2));

        // Show all flips the one flag in second place.
        QVERIFY(settled(view));
        QTest::mouseClick(button(view, "btnShowAll"), Qt::LeftButton);
        QVERIFY(t->waitForCalls("GetUserAccessedReportingDetail", 3));
        const QVariantList all = t->calls("GetUserAccessedReportingDetail").last().arguments;
        QCOMPARE(all.value(5), QVariant(false));
        QCOMPARE(all.value(6), QVariant(true));

        // The arrow opens the detail of the login.
        QVERIFY(settled(view));
        QTest::mouseClick(view->list()->rendererAt(0)->findChild<QPushButton*>("btnDetail"),
                          Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(active()->title(), "Failed Login Detail");
        t->app->screenshot("FailedLoginDetail");
    }

    void successLoginsSearch() {
        SiteListFrame* view = open(*t, "SuccessLoginView");
        QVERIFY(settled(view));
        QVERIFY(!button(view, "btnShowAll"));
        QVERIFY(!view->findChild<QCheckBox*>("chkSelected"));
        search(view, "anna");
        QVERIFY(t->waitForCalls("GetUserAccessedReportingDetail", 2));
        const QVariantList sent = t->calls("GetUserAccessedReportingDetail").last().arguments;
        QCOMPARE(sent.value(1), QVariant("anna"));
        QCOMPARE(sent.value(2), QVariant("Success"));
        QCOMPARE(sent.value(6), QVariant(false));
        QVERIFY(settled(view));
        t->app->screenshot("SuccessLoginView");
        if (view->paging()->rows()->length() > 0) {
            // The logged time is the server's text as sent.
            QCOMPARE(rowField(view, 0, "LoggedDate"), rowField(view, 0, "AccessedDate"));
            FrameTestApp::tapRow(view->list(), 0);
            QCoreApplication::processEvents();
            QCOMPARE(active()->title(), "Successful Login Detail");
            t->app->screenshot("SuccessfulLoginDetail");
        }
    }

    void staleAnswerIsDropped() {
        // The first page comes late; a search meanwhile has the list.
        t->fixture->server().injectFault("*", StandinFault::delay(600, 1));
        SiteListFrame* view = open(*t, "ClientAccess");
        QVERIFY(view->paging()->isLoading());
        search(view, "berg");
        QVERIFY(t->waitForCalls("SearchClientAccessByParam", 2));
        QTest::qWait(900);
        QVERIFY(settled(view));
        QCOMPARE(view->paging()->rows()->length(), 1);
        QCOMPARE(rowField(view, 0, "AccessName"), QVariant("berg101"));
    }
};

QTEST_MAIN(TestAccessAndLogins)
#include "tst_AccessAndLogins.moc"
