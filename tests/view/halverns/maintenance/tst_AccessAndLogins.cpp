// CTest cases: clientAccessSearchPhoneAndDetail phoneText pagesByThePageAsked searchFindingNothing
// accessKeyNeverShows accessSentShowsOnReload sendIsDisabledWhileOut refusedSendSaysWhy
// unlockPagesOfTwenty loginWindows failedLoginsMarkExactTimes failedLoginsShowAllAndTakeBack
// successLoginsSearch staleAnswerIsDropped
#include "SiteListTestSupport.h"
#include "helper/ShownDate.h"
#include "helper/viewerbase/DateWindowBar.h"
#include "helper/viewerbase/ScreenClock.h"
#include "view/halverns/SiteRecordDetail.h"
#include "view/halverns/clientaccess/clientwithhalverns/ClientAccess.h"
#include "view/halverns/maintenance/SiteMaintenanceCatalog.h"
#include "vo/halverns/ClientAccessDto.h"
#include "vo/halverns/LoginAccessedReviewedParamDto.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

using namespace sitelist;

// The client-access, unlock and login screens, driven through their widgets against the
// stand-in.
class TestAccessAndLogins : public QObject {
    Q_OBJECT

    std::unique_ptr<RecordTestApp> t;

    // Asked afresh each time, since going back may bring up a newly built view in place of the one
    // seen before.
    toolkit::View* active() { return t->app->navigator()->activeView(); }
    // Collects the texts of labels and buttons at any depth, hidden ones included. What stands in
    // input fields is not part of the result.
    static QStringList texts(QWidget* screen) {
        QStringList shown;
        for (auto* label : screen->findChildren<QLabel*>())
            shown << label->text();
        for (auto* button : screen->findChildren<QPushButton*>())
            shown << button->text();
        return shown;
    }
    // The value beside a caption of a detail screen.
    static QString detailValue(QWidget* screen, const QString& caption) {
        // The caption is recognised by its detailCaption property together with its text, so a
        // value that happens to read the same is passed over. The caption's row in the form layout
        // then leads to the label in the field column of that row.
        for (auto* label : screen->findChildren<QLabel*>()) {
            if (!label->property("detailCaption").toBool() || label->text() != caption)
                continue;
            auto* form = qobject_cast<QFormLayout*>(label->parentWidget()->layout());
            int row = -1;
            QFormLayout::ItemRole role;
            // The row stays at -1 if there is no form layout, and Qt sets it to -1 if the label is
            // not in the layout. The check below therefore covers both cases before itemAt() is
            // called.
            if (form)
                form->getWidgetPosition(label, &row, &role);
            if (QLayoutItem* item = row < 0 ? nullptr : form->itemAt(row, QFormLayout::FieldRole))
                if (auto* value = qobject_cast<QLabel*>(item->widget()))
                    return value->text();
        }
        // A missing caption gives a text such as "<no Access sent>", so a failed comparison names
        // what was not found and cannot be mistaken for an empty value.
        return QStringLiteral("<no %1>").arg(caption);
    }
    // A login's identity: the client and the time as the server wrote it.
    static QString loginOf(SiteListFrame* view, int index) {
        // The id alone does not identify a login, because a client can have several of them.
        // Joined with the time, it gives something like "101@12/27/2026 08:00:00".
        return rowField(view, index, "Id").toString() + QLatin1Char('@') +
               rowField(view, index, "AccessedDate").toString();
    }
    // Covers just the rows loaded so far. To show that a login is gone from the whole list, the
    // remaining pages have to be brought in first.
    static QStringList loginsOf(SiteListFrame* view) {
        QStringList logins;
        for (int i = 0; i < view->paging()->rows()->length(); ++i)
            logins << loginOf(view, i);
        return logins;
    }
    // The list's position unchanged for a few turns in a row.
    static bool still(SiteListFrame* view) {
        // Starts at a position the list does not normally have, so the first reading counts as a
        // change.
        double last = -1;
        int quiet = 0;
        return QTest::qWaitFor(
            [&] {
                const double now = view->list()->verticalScrollPosition();
                // Any movement sets the count back to 0. Five equal comparisons in a row need six
                // equal readings, so a short halt between two scroll steps does not pass for rest.
                quiet = now == last ? quiet + 1 : 0;
                last = now;
                return quiet >= 5;
            },
            5000);
    }
    // Types the text as a user would and presses the search button. The field is cleared first,
    // since it may still hold an earlier search. If the field is missing, the check ends this
    // helper but not the calling test.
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
        // The screens are pushed by name, so they have to be registered before a test calls
        // open().
        SiteMaintenanceCatalog::registerScreens();
    }
    void cleanup() {
        // The clock is shared state outside the app. Without the reset, a day fixed by
        // loginWindows would still apply in the tests that run after it.
        ScreenClock::reset();
        t.reset();
    }

    // Follows one client from the list to the detail and back. The expected number of list calls
    // grows with each step: one for opening, a second for the search, a third for the return after
    // access was sent.
    void clientAccessSearchPhoneAndDetail() {
        SiteListFrame* view = open(*t, "ClientAccess");
        QVERIFY(t->waitForCalls("SearchClientAccessByParam"));
        QVERIFY(settled(view));
        QVariantList sent = t->calls("SearchClientAccessByParam").first().arguments;
        QCOMPARE(sent.value(0), QVariant(54));
        // Nothing typed yet: an empty text, not a missing one.
        QCOMPARE(sent.value(1).typeId(), QMetaType::QString);
        QCOMPARE(sent.value(1).toString(), QString());
        // Pages are counted from 1, not from 0.
        QCOMPARE(pagingOf(sent).PageIndex, 1);
        QCOMPARE(pagingOf(sent).PageSize, 10);
        QCOMPARE(view->paging()->rows()->length(), 10);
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
        // The test app records the address that would be opened, so nothing is dialled and the
        // exact "tel:" text can be compared.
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
        // The access goes out as a list of records, even when it is sent from the detail of a
        // single client.
        const QVariantList records = send.value(1).toList();
        QCOMPARE(records.size(), 1);
        const auto access = records.first().value<ClientAccessDto>();
        QCOMPARE(access.Id, 101);
        QCOMPARE(access.AccessName, "berg101");
        QCOMPARE(access.AccessKey, "k0707");
        // The record sent is not a full copy of the row: it carries the id and the access data,
        // while the client's name is left empty.
        QCOMPARE(access.ClientName, QString());
        QVERIFY(!access.IsLocked);
        // The alert appears only after the answer has arrived. The pointer is tested first because
        // it is still null during the wait.
        QTRY_VERIFY(Alert::alert && Alert::alert->text() ==
                                        "Halverns Access Information has been sent to your client");
        FrameTestApp::answerAlert();
        // The detail says at once what the server confirmed ...
        QCOMPARE(detailValue(detail, "Access sent"), "Yes");
        t->app->navigator()->popView();
        QCoreApplication::processEvents();
        // This list is kept while its detail is open, so the same object returns and `view` stays
        // usable. The unlock list behaves differently and is built anew.
        QCOMPARE(active(), view);
        // ... and the list asks for its search again, which shows it too.
        QCOMPARE(view->findChild<QLineEdit*>("txtSearch")->text(), "berg");
        QVERIFY(t->waitForCalls("SearchClientAccessByParam", 3));
        QCOMPARE(t->calls("SearchClientAccessByParam").last().arguments.value(1), QVariant("berg"));
        QVERIFY(settled(view));
        QCOMPARE(view->paging()->rows()->length(), 1);
        // The row comes from the third call, so the sent mark seen here is what the server reports
        // and not just a change made on the screen.
        QVERIFY(rowField(view, 0, "SentNotification").toBool());
    }

    void phoneText_data() {
        QTest::addColumn<QVariant>("area");
        QTest::addColumn<QVariant>("number");
        QTest::addColumn<QString>("shown");
        // An area code that is missing or blank drops out together with its dash. The number
        // decides whether there is anything to show: an area code without a number gives an empty
        // text.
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
        // phoneOf works on a plain record, so no screen has to be opened for these cases.
        QCOMPARE(ClientAccess::phoneOf(row), shown);
    }

    void pagesByThePageAsked_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("pageSize");
        QTest::addColumn<int>("total");
        // The totals are chosen so that each list needs three pages and the last is not full: 25
        // is 10 + 10 + 5, 47 is 20 + 20 + 7, 24 is 10 + 10 + 4 and 26 is 10 + 10 + 6.
        QTest::newRow("clients with access") << "ClientAccess"
                                             << "SearchClientAccessByParam" << 10 << 25;
        QTest::newRow("locked accounts") << "UnlockUserView"
                                         << "SearchLockedClientAccessByParam" << 20 << 47;
        QTest::newRow("failed logins") << "FailedLoginView"
                                       << "GetUserAccessedReportingDetail" << 10 << 24;
        QTest::newRow("successful logins") << "SuccessLoginView"
                                           << "GetUserAccessedReportingDetail" << 10 << 26;
    }
    void pagesByThePageAsked() {
        QFETCH(QString, screen);
        QFETCH(QString, operation);
        QFETCH(int, pageSize);
        QFETCH(int, total);
        SiteListFrame* view = open(*t, screen);
        QVERIFY(t->waitForCalls(operation));
        QVERIFY(settled(view));
        QCOMPARE(view->paging()->rows()->length(), pageSize);
        QVERIFY(pageIn(view, total));
        QList<int> asked;
        for (const GatewayCall& call : t->calls(operation)) {
            asked << pagingOf(call.arguments).PageIndex;
            QCOMPARE(pagingOf(call.arguments).PageSize, pageSize);
        }
        // Comparing the whole list of page numbers catches a page asked twice, skipped or asked
        // out of order, which the row count alone might not show.
        QCOMPARE(asked, QList<int>({1, 2, 3}));
        // The last page is in: the end of the list asks nothing more.
        view->list()->setVerticalScrollPosition(view->list()->maxScrollPosition());
        // Leaves time for a fourth call to show up, so that the count below does not pass merely
        // because it was taken too early.
        QTest::qWait(200);
        QCOMPARE(t->calls(operation).size(), 3);
        QCOMPARE(view->paging()->rows()->length(), total);
    }

    void searchFindingNothing_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("noData");
        QTest::newRow("clients with access") << "ClientAccess"
                                             << "SearchClientAccessByParam"
                                             << "No client found";
        QTest::newRow("locked accounts") << "UnlockUserView"
                                         << "SearchLockedClientAccessByParam"
                                         << "No locked accounts.";
        QTest::newRow("successful logins") << "SuccessLoginView"
                                           << "GetUserAccessedReportingDetail"
                                           << "No logins in this range.";
    }
    void searchFindingNothing() {
        QFETCH(QString, screen);
        QFETCH(QString, operation);
        QFETCH(QString, noData);
        SiteListFrame* view = open(*t, screen);
        QVERIFY(settled(view));
        // The list must have rows before the search. Otherwise the empty result below could come
        // from a list that never loaded.
        QVERIFY(view->paging()->rows()->length() > 0);
        search(view, "nobody");
        QVERIFY(t->waitForCalls(operation, 2));
        QVERIFY(settled(view));
        QCOMPARE(view->paging()->rows()->length(), 0);
        auto* empty = view->findChild<QLabel*>("noData");
        QVERIFY(empty);
        QTRY_VERIFY(empty->isVisible());
        QCOMPARE(empty->text(), noData);
        // The notice takes the list's place: an empty list must not stay visible beside it.
        QVERIFY(!view->list()->isVisible());
    }

    void accessKeyNeverShows_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("detail");
        QTest::newRow("access") << "ClientAccess"
                                << "ClientAccessDetail";
        QTest::newRow("unlock") << "UnlockUserView"
                                << "UnlockUserDetail";
    }
    // Collects what the list, up to five details and the log output show, and then looks for the
    // access keys of the loaded rows in all of it.
    void accessKeyNeverShows() {
        QFETCH(QString, list);
        QFETCH(QString, detail);
        // The message handler is a plain function pointer, so its lambda cannot capture anything
        // and writes to a static list. Being static, the list outlives a data row and has to be
        // cleared at the start.
        static QStringList logged;
        logged.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& text) { logged << text; });
        SiteListFrame* view = open(*t, list);
        // Kept in a variable and verified after the old message handler is back. A QVERIFY failing
        // here would leave the test at once, with the collecting handler still installed.
        const bool loaded = settled(view) && view->paging()->rows()->length() > 0;
        QStringList keys;
        for (int i = 0; i < view->paging()->rows()->length(); ++i)
            keys << rowField(view, i, "AccessKey").toString();
        QStringList shown = texts(view);
        // The details of the first rows.
        for (int i = 0; loaded && i < qMin(5, view->paging()->rows()->length()); ++i) {
            toolkit::View* opened =
                t->app->navigator()->pushView(detail, view->paging()->rows()->getItemAt(i));
            QCoreApplication::processEvents();
            shown << texts(opened);
            t->app->navigator()->popView();
            QCoreApplication::processEvents();
            // Returning from a detail may bring up a new list object. The loop then goes on with
            // that one, and waits for its rows before it reads the next.
            if (auto* again = qobject_cast<SiteListFrame*>(active()); again && again != view) {
                view = again;
                QVERIFY(settled(view));
            }
        }
        qInstallMessageHandler(previous);
        QVERIFY(loaded);
        QVERIFY(!keys.isEmpty());
        for (const QString& key : std::as_const(keys)) {
            // An empty key has to be ruled out first, because contains() is true for an empty text
            // and the comparisons below would say nothing about a real key.
            QVERIFY(!key.isEmpty());
            // Each key is compared with the texts of all the screens gathered, not just with those
            // of its own row.
            for (const QString& text : std::as_const(shown))
                QVERIFY2(!text.contains(key), qPrintable(text));
            for (const QString& line : std::as_const(logged))
                QVERIFY2(!line.contains(key), qPrintable(line));
        }
    }

    void accessSentShowsOnReload_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("operation");
        QTest::newRow("access detail") << "ClientAccess"
                                       << "SendHalvernsAccess";
        QTest::newRow("login detail") << "SuccessLoginView"
                                      << "SendHalvernsAccessByID";
    }
    // Looks at the same client three times: before sending, while sending from one of two
    // different details, and after the list has been asked again. Both ways of sending have to
    // show up in the client access list.
    void accessSentShowsOnReload() {
        QFETCH(QString, list);
        QFETCH(QString, operation);
        // Opens a list, searches for Anna and opens the first row. The result is null when the
        // search finds nothing or when no detail came up, and the caller verifies that.
        const auto openAnna = [&](const QString& screen) -> toolkit::View* {
            SiteListFrame* view = open(*t, screen);
            // A failing QVERIFY returns without a value, which does not compile in a lambda that
            // returns a pointer. The inner lambda returns nothing, so the failure is recorded
            // there and openAnna itself carries on.
            [&] { QVERIFY(settled(view)); }();
            search(view, screen == "ClientAccess" ? "berg" : "anna");
            [&] { QVERIFY(settled(view)); }();
            if (view->paging()->rows()->length() == 0)
                return nullptr;
            view->list()->ensureIndexIsVisible(0);
            QCoreApplication::processEvents();
            // The two kinds of list are opened differently here: the client access list by the
            // arrow button in the row, the login list by a tap on the row.
            if (screen == "ClientAccess")
                QTest::mouseClick(view->list()->rendererAt(0)->findChild<QPushButton*>("btnDetail"),
                                  Qt::LeftButton);
            else
                FrameTestApp::tapRow(view->list(), 0);
            QCoreApplication::processEvents();
            return active() == view ? nullptr : active();
        };
        toolkit::View* before = openAnna("ClientAccess");
        QVERIFY(before);
        // Makes sure that access was not sent before. Without this, the "Yes" at the end would
        // prove nothing.
        QCOMPARE(detailValue(before, "Access sent"), "No");
        // Two steps back, one for the detail and one for the list, so that the next openAnna()
        // starts from a list opened afresh.
        t->app->navigator()->popView();
        t->app->navigator()->popView();
        QCoreApplication::processEvents();

        toolkit::View* detail = openAnna(list);
        QVERIFY(detail);
        QTest::mouseClick(button(detail, "btnAction"), Qt::LeftButton);
        QVERIFY(t->waitForCalls(operation));
        QTRY_VERIFY(Alert::alert);
        FrameTestApp::answerAlert();
        t->app->navigator()->popView();
        t->app->navigator()->popView();
        QCoreApplication::processEvents();

        // The list asked again shows the access as sent.
        toolkit::View* after = openAnna("ClientAccess");
        QVERIFY(after);
        QCOMPARE(detailValue(after, "Access sent"), "Yes");
    }

    void sendIsDisabledWhileOut() {
        // Holds back one answer for 400 ms, which leaves time to look at the button and press it
        // again while the call is still out.
        t->fixture->server().injectFault("*", StandinFault::delay(400, 1));
        t->app->navigator()->pushView(
            "FailedLoginDetail", RecordTestApp::record({{"Id", 101}, {"ClientName", "Anna Berg"}}));
        QCoreApplication::processEvents();
        QPushButton* send = button(active(), "btnAction");
        QTest::mouseClick(send, Qt::LeftButton);
        // Checked directly after the press, without a wait: the button has to be disabled by the
        // press itself and not by something that comes later.
        QVERIFY(!send->isEnabled());
        QTest::mouseClick(send, Qt::LeftButton);
        QTRY_VERIFY(send->isEnabled());
        // The second press fell into the time the button was disabled, so it must not have
        // produced a call of its own.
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
        // The scripted answer arrives normally but reports failure and carries a message, so what
        // is tested is a refusal by the server and not a broken connection.
        t->script(service, operation, [](const GatewayCall&) {
            return RecordTestApp::envelope(false, false, "Account not found");
        });
        // The detail is pushed directly with a small record, so no list has to be loaded first.
        t->app->navigator()->pushView(
            screen, RecordTestApp::record({{"Id", 104}, {"AccessName", "reyes104"}}));
        QCoreApplication::processEvents();
        QTest::mouseClick(button(active(), "btnAction"), Qt::LeftButton);
        QTRY_VERIFY(Alert::alert);
        QCOMPARE(Alert::alert->text(), "Account not found");
        QCOMPARE(Alert::alert->title(), "Error");
        // The unlock call identifies the account by its access name, whereas the other row of this
        // test sends ids. The arguments are therefore compared for the unlock alone.
        if (operation == "UnlockedClientAccess")
            QCOMPARE(t->calls(operation).first().arguments,
                     QVariantList({54, QVariantList{"reyes104"}}));
    }

    void unlockPagesOfTwenty() {
        SiteListFrame* view = open(*t, "UnlockUserView");
        QVERIFY(t->waitForCalls("SearchLockedClientAccessByParam"));
        QVERIFY(settled(view));
        QVariantList sent = t->calls("SearchLockedClientAccessByParam").first().arguments;
        QCOMPARE(sent.value(0), QVariant(54));
        QCOMPARE(sent.value(1).typeId(), QMetaType::QString);
        QCOMPARE(sent.value(1).toString(), QString());
        QCOMPARE(pagingOf(sent).PageIndex, 1);
        QCOMPARE(pagingOf(sent).PageSize, 20);
        QCOMPARE(view->paging()->rows()->length(), 20);
        QCOMPARE(rowField(view, 0, "AccessName"), QVariant("reyes104"));
        // 40 rows are two full pages of 20, so exactly one more page is needed here and the list's
        // third page stays unasked.
        QVERIFY(pageIn(view, 40));
        QCOMPARE(pagingOf(t->calls("SearchLockedClientAccessByParam").last().arguments).PageIndex,
                 2);
        // Page 2 follows page 1, and its first row, the 21st, is in view.
        QCOMPARE(rowField(view, 19, "Id"), QVariant(148));
        QCOMPARE(rowField(view, 20, "Id"), QVariant(149));
        QCoreApplication::processEvents();
        QVERIFY(view->list()->rendererAt(20));
        QVERIFY(view->list()->rendererAt(20)->isVisible());
        // isVisible() is also true for a widget scrolled out of sight. The visible region is
        // clipped by the parents, so a height above 0 shows that part of the row can really be
        // seen.
        QVERIFY(view->list()->rendererAt(20)->visibleRegion().boundingRect().height() > 0);
        t->app->screenshot("UnlockUserView");

        // A tap opens the detail; the unlock sends the account's name.
        search(view, "reyes");
        QVERIFY(settled(view));
        QCOMPARE(view->paging()->rows()->length(), 1);
        FrameTestApp::tapRow(view->list(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(active()->title(), "Unlock User Detail");
        t->app->screenshot("UnlockUserDetail");
        QTest::mouseClick(button(active(), "btnAction"), Qt::LeftButton);
        QTRY_VERIFY(Alert::alert && Alert::alert->text() == "The user was unlocked successfully.");
        QCOMPARE(t->calls("UnlockedClientAccess").first().arguments,
                 QVariantList({54, QVariantList{"reyes104"}}));
        FrameTestApp::answerAlert();

        // Back builds the list anew from page 1, without the unlocked account.
        const int loads = t->calls("SearchLockedClientAccessByParam").size();
        t->app->navigator()->popView();
        QCoreApplication::processEvents();
        // This list is built anew on return, so the old `view` pointer is left alone from here on.
        // The search text is gone as well, which the empty second argument and the empty field
        // confirm.
        auto* again = qobject_cast<SiteListFrame*>(active());
        QVERIFY(again);
        QVERIFY(t->waitForCalls("SearchLockedClientAccessByParam", loads + 1));
        sent = t->calls("SearchLockedClientAccessByParam").last().arguments;
        QCOMPARE(sent.value(1).toString(), QString());
        QCOMPARE(pagingOf(sent).PageIndex, 1);
        QCOMPARE(again->findChild<QLineEdit*>("txtSearch")->text(), QString());
        QVERIFY(settled(again));
        // The page comes back one short of its usual 20 rows: the unlocked account is missing and
        // no account from page 2 has moved up to fill the gap.
        QCOMPARE(again->paging()->rows()->length(), 19);
        QCOMPARE(rowField(again, 0, "AccessName"), QVariant("lindqvist105"));
        search(again, "reyes");
        QVERIFY(settled(again));
        QCOMPARE(again->paging()->rows()->length(), 0);
    }

    void loginWindows_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("kind");
        // The window starts five days before today. From March 3 that is February 27 in a leap
        // year, which has a February 29 to pass, and February 26 in a common year. From January 2
        // it is December 28 of the year before.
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
        // The clock has to be set before the list opens, because the first call already carries
        // the default window.
        ScreenClock::setNow(QDateTime(today, QTime(10, 0)));
        SiteListFrame* view = open(*t, screen);
        QVERIFY(t->waitForCalls("GetUserAccessedReportingDetail"));
        QVariantList sent = t->calls("GetUserAccessedReportingDetail").first().arguments;
        QCOMPARE(pagingOf(sent).PageIndex, 1);
        QCOMPARE(pagingOf(sent).PageSize, 10);
        // The page record comes last and has been checked already. With it removed, the other
        // seven arguments can be compared as one list: hospital, search text, kind, first day,
        // last day and two flags.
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

    // Marks two logins from different pages in one go, then checks the call, the reload and the
    // way into the detail and back.
    void failedLoginsMarkExactTimes() {
        SiteListFrame* view = open(*t, "FailedLoginView");
        QVERIFY(t->waitForCalls("GetUserAccessedReportingDetail"));
        QVERIFY(settled(view));
        QCOMPARE(view->paging()->rows()->length(), 10);
        QCOMPARE(rowField(view, 0, "AccessedStatus"), QVariant("Failed"));
        QVERIFY(!rowField(view, 0, "AccessedDate").toString().isEmpty());
        QVERIFY(!rowField(view, 0, "LoggedDate").toString().isEmpty());
        QCOMPARE(rowField(view, 0, "ClientId"), rowField(view, 0, "Id"));

        // A tick on page 1 survives the pages that follow.
        tick(view, 0);
        QVERIFY(markBarShown(view));
        t->app->screenshot("FailedLoginView");
        // Brings in all three pages (10 + 10 + 4), so that there are rows on page 3 to tick.
        QVERIFY(pageIn(view, 24));
        QCOMPARE(rowField(view, 0, "Selected"), QVariant(true));
        QVERIFY(markBarShown(view));
        // The list brings the page just in into view: let it come to rest first.
        QVERIFY(still(view));
        // Index 22 is the third row of page 3, so the two ticks lie on different pages and must
        // still go out in a single call.
        tick(view, 22);
        // Noted before the button is pressed, because the reload that follows replaces the rows.
        const QStringList marked{loginOf(view, 0), loginOf(view, 22)};

        const int loads = t->calls("GetUserAccessedReportingDetail").size();
        QTest::mouseClick(button(view, "btnMark"), Qt::LeftButton);
        QVERIFY(t->waitForCalls("UpdateUserAccessedReviewStatus"));
        const QVariantList sent = t->calls("UpdateUserAccessedReviewStatus").first().arguments;
        QCOMPARE(sent.value(0), QVariant(54));
        QStringList items;
        for (const QVariant& value : sent.value(1).toList()) {
            const auto item = value.value<LoginAccessedReviewedParamDto>();
            items << QString::number(item.Id) + QLatin1Char('@') + item.AccessedDate;
        }
        // The ticked logins in list order, with their times exactly as received.
        QCOMPARE(items, marked);
        QCOMPARE(sent.value(2), QVariant("Failed"));
        // The last argument tells marking from taking back: true here, false when a mark is
        // removed.
        QCOMPARE(sent.value(3), QVariant(true));

        // Page 1 again, without the logins marked, and no tick left.
        QVERIFY(t->waitForCalls("GetUserAccessedReportingDetail", loads + 1));
        QVERIFY(settled(view));
        // Both logins went out in one call, so there must be one reload and not one for each
        // login.
        QCOMPARE(t->calls("GetUserAccessedReportingDetail").size(), loads + 1);
        QCOMPARE(pagingOf(t->calls("GetUserAccessedReportingDetail").last().arguments).PageIndex,
                 1);
        // Page 1 held 10 logins and one of them was marked. The second marked login was on page 3,
        // so it does not count here.
        QCOMPARE(view->paging()->rows()->length(), 9);
        QVERIFY(!markBarShown(view));
        QVERIFY(!loginsOf(view).contains(marked.first()));
        // 24 logins less the 2 marked leave 22. The remaining pages have to be in before the
        // absence of the second login means anything, since it was not on page 1.
        QVERIFY(pageIn(view, 22));
        QVERIFY(!loginsOf(view).contains(marked.last()));

        // The arrow opens the detail of the login.
        QVERIFY(still(view));
        view->list()->ensureIndexIsVisible(0);
        // A row out of view has no renderer, and one scrolled into view may get its renderer a
        // little later, so the test waits for it before pressing the arrow.
        QTRY_VERIFY(view->list()->rendererAt(0));
        QTest::mouseClick(view->list()->rendererAt(0)->findChild<QPushButton*>("btnDetail"),
                          Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(active()->title(), "Failed Login Detail");
        t->app->screenshot("FailedLoginDetail");
        t->app->navigator()->popView();
        QCoreApplication::processEvents();
        QCOMPARE(active(), view);
        // Looking at a detail without sending anything leaves the list as it was, with the pages
        // already loaded still there.
        QCOMPARE(view->paging()->rows()->length(), 22);
    }

    void failedLoginsShowAllAndTakeBack() {
        SiteListFrame* view = open(*t, "FailedLoginView");
        QVERIFY(settled(view));
        tick(view, 1);
        // The login is remembered by client and time, because its index may mean a different row
        // after each reload.
        const QString login = loginOf(view, 1);
        QTest::mouseClick(button(view, "btnMark"), Qt::LeftButton);
        QVERIFY(t->waitForCalls("GetUserAccessedReportingDetail", 2));
        QVERIFY(settled(view));
        QVERIFY(!loginsOf(view).contains(login));

        // Show all flips the one flag in second place, and lists the reviewed login too.
        QTest::mouseClick(button(view, "btnShowAll"), Qt::LeftButton);
        QVERIFY(t->waitForCalls("GetUserAccessedReportingDetail", 3));
        const QVariantList all = t->calls("GetUserAccessedReportingDetail").last().arguments;
        QCOMPARE(all.value(2), QVariant("Failed"));
        // The flag at index 5 stays false, and it is the one at index 6 that asks for the reviewed
        // logins too.
        QCOMPARE(all.value(5), QVariant(false));
        QCOMPARE(all.value(6), QVariant(true));
        QVERIFY(settled(view));
        int at = loginsOf(view).indexOf(login);
        // With the reviewed logins included, the login is back at the place it had before it was
        // marked.
        QCOMPARE(at, 1);
        QCOMPARE(rowField(view, at, "IsReviewed"), QVariant(true));
        QVERIFY(pageIn(view, 29));

        // Taken back, the login shows as pending again.
        tick(view, at);
        QTest::mouseClick(button(view, "btnUnmark"), Qt::LeftButton);
        QVERIFY(t->waitForCalls("UpdateUserAccessedReviewStatus", 2));
        const QVariantList back = t->calls("UpdateUserAccessedReviewStatus").last().arguments;
        QCOMPARE(back.value(1).toList().size(), 1);
        QCOMPARE(back.value(3), QVariant(false));
        // The sixth call counts up like this: opening, reload after marking, show all, pages 2 and
        // 3 for the 29 rows, and the reload after taking back.
        QVERIFY(t->waitForCalls("GetUserAccessedReportingDetail", 6));
        QVERIFY(settled(view));
        // The page is full this time. Show all is still on, so a login that changes its review
        // state does not drop out of the list.
        QCOMPARE(view->paging()->rows()->length(), 10);
        QCOMPARE(t->calls("GetUserAccessedReportingDetail").last().arguments.value(6),
                 QVariant(true));
        at = loginsOf(view).indexOf(login);
        QVERIFY(at >= 0);
        QCOMPARE(rowField(view, at, "IsReviewed"), QVariant(false));
    }

    void successLoginsSearch() {
        SiteListFrame* view = open(*t, "SuccessLoginView");
        QVERIFY(settled(view));
        // Successful logins are not reviewed, so this list has neither the show-all button nor
        // tick boxes in its rows.
        QVERIFY(!button(view, "btnShowAll"));
        QVERIFY(!view->findChild<QCheckBox*>("chkSelected"));
        search(view, "anna");
        QVERIFY(t->waitForCalls("GetUserAccessedReportingDetail", 2));
        const QVariantList sent = t->calls("GetUserAccessedReportingDetail").last().arguments;
        QCOMPARE(sent.value(1), QVariant("anna"));
        QCOMPARE(sent.value(2), QVariant("Success"));
        QCOMPARE(sent.value(5), QVariant(false));
        // Both flags stay false in a search of this list.
        QCOMPARE(sent.value(6), QVariant(false));
        QCOMPARE(pagingOf(sent).PageIndex, 1);
        QVERIFY(settled(view));
        t->app->screenshot("SuccessLoginView");
        QCOMPARE(view->paging()->rows()->length(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(rowField(view, i, "ClientName"), QVariant("Anna Berg"));
            QCOMPARE(rowField(view, i, "AccessedStatus"), QVariant("Success"));
        }
        // The logged time is the server's, written as the app writes a day and time.
        QCOMPARE(rowField(view, 0, "LoggedDate").toString(),
                 ShownDate::dayAndTimeOf(rowField(view, 0, "AccessedDate")));
        FrameTestApp::tapRow(view->list(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(active()->title(), "Successful Login Detail");
        t->app->screenshot("SuccessfulLoginDetail");
    }

    void staleAnswerIsDropped_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("clients with access") << "ClientAccess"
                                             << "SearchClientAccessByParam"
                                             << "berg" << QStringList{"Anna Berg"};
        QTest::newRow("locked accounts") << "UnlockUserView"
                                         << "SearchLockedClientAccessByParam"
                                         << "reyes" << QStringList{"Omar Reyes"};
        QTest::newRow("successful logins")
            << "SuccessLoginView"
            << "GetUserAccessedReportingDetail"
            << "anna" << QStringList{"Anna Berg", "Anna Berg", "Anna Berg"};
    }
    // Lets the first page arrive after the answer to a later search and checks that the rows of
    // the search stay in place.
    void staleAnswerIsDropped() {
        QFETCH(QString, screen);
        QFETCH(QString, operation);
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        // The first page comes late (the call itself, so that it is on the wire when the search
        // drops it); a search meanwhile has the list.
        StandinFault late = StandinFault::delay(600, 1);
        // Ties the delay to a request that names the list's operation. Any other request sent
        // earlier would otherwise use up the single fault.
        late.bodyContains = operation.toUtf8();
        t->fixture->server().injectFault("*", late);
        SiteListFrame* view = open(*t, screen);
        // Confirms that the first page is still on its way, without which there would be no late
        // answer to drop.
        QVERIFY(view->paging()->isLoading());
        QVERIFY(t->waitForCalls(operation, 1));
        search(view, text);
        QVERIFY(t->waitForCalls(operation, 2));
        // 900 ms is longer than the delay of 600 ms, so the late answer has had time to come in
        // before the rows are read.
        QTest::qWait(900);
        QVERIFY(settled(view));
        QStringList shown;
        for (int i = 0; i < view->paging()->rows()->length(); ++i)
            shown << rowField(view, i, "ClientName").toString();
        // Compares the full list of names. If the late first page had replaced or joined the
        // search result, there would be more rows or other names.
        QCOMPARE(shown, names);
    }
};

QTEST_MAIN(TestAccessAndLogins)
#include "tst_AccessAndLogins.moc"
