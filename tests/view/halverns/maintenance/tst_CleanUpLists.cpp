#include "SiteListTestSupport.h"
#include "view/halverns/maintenance/SiteMaintenanceCatalog.h"

using namespace sitelist;

namespace {
// The load calls carry their paging object as the last argument, and callers pass that one in. A
// variant of another type would yield a default-constructed PaginationVo rather than an error.
int pageOf(const QVariant& paging) {
    return paging.value<PaginationVo>().PageIndex;
}
} // namespace

// The four clean-up lists on one frame, driven through their widgets against the stand-in.
class TestCleanUpLists : public QObject {
    Q_OBJECT

    std::unique_ptr<RecordTestApp> t;

private slots:
    // Qt Test runs this before each data row as well, so the call counts and the marks of one list
    // do not leak into the next.
    void init() {
        t = std::make_unique<RecordTestApp>();
        SiteMaintenanceCatalog::registerScreens();
    }
    void cleanup() { t.reset(); }

    // Where each list sends show-all and the page in its load, against the stand-in's three
    // pages of pending rows and its show-all view with the reviewed rows.
    void loadsSwitchAndMarking_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("load");
        // pageOne and showingAll hold the load arguments without the trailing paging object, which
        // the test takes off and checks by itself.
        QTest::addColumn<QVariantList>("pageOne");
        QTest::addColumn<QVariantList>("showingAll");
        QTest::addColumn<QString>("review");
        QTest::addColumn<bool>("takesBack");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("reviewedField");
        // This list changes only its last flag for show-all, while the other three turn both flags
        // on. The 54 is the number that the client link test below expects as hospitalId.
        QTest::newRow("deceased date")
            << "ActivePatientView"
            << "GetActivePatientWithDeacesedDate" << QVariantList{54, false, false}
            << QVariantList{54, false, true} << "UpdateActivePatientWithDeacesedDateReviewStatus"
            << true << "Active Patient w/ Deceased Date"
            << "IsReviewed";
        QTest::newRow("address line 2")
            << "AddressLineView"
            << "GetClientWithAddressLine2" << QVariantList{54, false, false}
            << QVariantList{54, true, true} << "UpdateAddressLine2ReviewStatus" << true
            << "Address Line 2"
            << "IsReviewed";
        // Two more arguments stand between the 54 and the flags here, the reviewed field has
        // another name, and a mark cannot be taken back, so the test ends early for this row.
        QTest::newRow("bounces, no dates")
            << "EmaiBounceReport"
            << "GetDailyBouncedEmail" << QVariantList{54, "", "", false, false}
            << QVariantList{54, "", "", true, true} << "UpdateBounceReviewStatus" << false
            << "Email Bounce Report"
            << "HasReviewed";
        QTest::newRow("incorrect e-mail")
            << "IncorrectEmailView"
            << "GetClientWithInvalidEmailFormat" << QVariantList{54, false, false}
            << QVariantList{54, true, true} << "UpdateInvalidEmailFormatReviewStatus" << true
            << "Incorrect Email Format"
            << "IsReviewed";
    }
    void loadsSwitchAndMarking() {
        QFETCH(QString, screen);
        QFETCH(QString, load);
        QFETCH(QVariantList, pageOne);
        QFETCH(QVariantList, showingAll);
        QFETCH(QString, review);
        QFETCH(bool, takesBack);
        QFETCH(QString, title);
        QFETCH(QString, reviewedField);
        // Kept in a named variable because constData() is handed to rowField further down, and the
        // pointer is valid only while this array lives.
        const QByteArray reviewed = reviewedField.toLatin1();
        SiteListFrame* view = open(*t, screen);
        QVERIFY(view);
        QCOMPARE(view->title(), title);
        QVERIFY(t->waitForCalls(load));
        QVERIFY(settled(view));
        QCOMPARE(view->paging()->rows()->length(), 10);
        // takeLast() removes the paging object, so the comparison with pageOne has to come after
        // the page check.
        QVariantList sent = t->calls(load).first().arguments;
        QCOMPARE(pageOf(sent.takeLast()), 1);
        QCOMPARE(sent, pageOne);
        QVERIFY(!markBarShown(view));

        // Ticks on two pages go out together, in list order.
        tick(view, 0);
        QVERIFY(markBarShown(view));
        QCOMPARE(button(view, "btnUnmark")->isVisibleTo(view), takesBack);
        t->app->screenshot(screen);
        // Ten rows plus ten of page 2 make 20, so index 19 below is the last row of the second
        // page. The bar must still show, as appending rows may not drop the first tick.
        QVERIFY(pageIn(view, 20));
        QCOMPARE(pageOf(t->calls(load).last().arguments.last()), 2);
        QVERIFY(markBarShown(view));
        tick(view, 19);
        // Both ids are read before the click, because the reload replaces the rows they come from.
        const QVariant first = rowField(view, 0, "Id");
        const QVariantList ids{first, rowField(view, 19, "Id")};
        // Waiting for loadsBefore + 1 calls ends only with the reload; a plain wait for the load
        // would be satisfied by the calls already made.
        const int loadsBefore = t->calls(load).size();
        QTest::mouseClick(button(view, "btnMark"), Qt::LeftButton);
        QVERIFY(t->waitForCalls(review));
        const QVariantList marked = t->calls(review).first().arguments;
        QCOMPARE(marked.value(0), QVariant(54));
        QCOMPARE(marked.value(1).toList(), ids);
        QCOMPARE(marked.value(2), QVariant(true));
        // Accepted: page 1 again without the marked row, and the bar goes with the ticks.
        QVERIFY(t->waitForCalls(load, loadsBefore + 1));
        QVERIFY(settled(view));
        QCOMPARE(pageOf(t->calls(load).last().arguments.last()), 1);
        QCOMPARE(view->paging()->rows()->length(), 9);
        QVERIFY(rowField(view, 0, "Id") != first);
        QVERIFY(!markBarShown(view));

        // The later pages come back one at a time, the second without its marked row, and
        // nothing is asked past the last page.
        QVERIFY(pageIn(view, 18));
        QCOMPARE(view->paging()->rows()->length(), 18);
        QCOMPARE(pageOf(t->calls(load).last().arguments.last()), 2);
        for (int i = 0; i < view->paging()->rows()->length(); ++i)
            QVERIFY(!ids.contains(rowField(view, i, "Id")));
        QVERIFY(pageIn(view, 19));
        QCOMPARE(pageOf(t->calls(load).last().arguments.last()), 3);
        const int lastPage = t->calls(load).size();
        // A load that should not happen can only be ruled out by giving it time, hence the fixed
        // wait after scrolling to the end.
        view->list()->setVerticalScrollPosition(view->list()->maxScrollPosition());
        QTest::qWait(100);
        QCOMPARE(t->calls(load).size(), lastPage);

        // The switch empties the list and asks page 1 of the other view, where the marked
        // row shows reviewed.
        tick(view, 0);
        const int beforeSwitch = t->calls(load).size();
        QTest::mouseClick(button(view, "btnShowAll"), Qt::LeftButton);
        QVERIFY(t->waitForCalls(load, beforeSwitch + 1));
        // Calls are indexed from zero, so the count taken before the click is the index of the
        // first call after it.
        sent = t->calls(load).at(beforeSwitch).arguments;
        QCOMPARE(pageOf(sent.takeLast()), 1);
        QCOMPARE(sent, showingAll);
        QVERIFY(settled(view));
        QVERIFY(!markBarShown(view));
        QCOMPARE(rowField(view, 0, "Id"), first);
        QCOMPARE(rowField(view, 0, reviewed.constData()), QVariant(true));
        if (!takesBack)
            return;

        // Taking the mark back reloads page 1 of the same view with the row pending again.
        tick(view, 0);
        const int beforeTakeBack = t->calls(load).size();
        QTest::mouseClick(button(view, "btnUnmark"), Qt::LeftButton);
        QVERIFY(t->waitForCalls(review, 2));
        // Only the row ticked now goes out, although two rows were marked earlier, and the last
        // argument turns to false.
        QCOMPARE(t->calls(review).last().arguments, QVariantList({54, QVariantList{first}, false}));
        QVERIFY(t->waitForCalls(load, beforeTakeBack + 1));
        QVERIFY(settled(view));
        sent = t->calls(load).last().arguments;
        QCOMPARE(pageOf(sent.takeLast()), 1);
        QCOMPARE(sent, showingAll);
        QCOMPARE(rowField(view, 0, "Id"), first);
        QCOMPARE(rowField(view, 0, reviewed.constData()), QVariant(false));
    }

    void aRefusedMarkKeepsTheTicksAndSaysSo() {
        // Replaces the reply of this one service method, so the click still makes a real call and
        // gets a refusal.
        t->script("DailyOverviewService", "UpdateAddressLine2ReviewStatus", [](const GatewayCall&) {
            return RecordTestApp::envelope(false, false, "Not allowed");
        });
        SiteListFrame* view = open(*t, "AddressLineView");
        QVERIFY(QTest::qWaitFor([&] { return view->paging()->rows()->length() > 0; }, 10000));
        tick(view, 0);
        const int loads = t->calls("GetClientWithAddressLine2").size();
        QTest::mouseClick(button(view, "btnMark"), Qt::LeftButton);
        // The alert appears only once the reply is in, so the check is repeated; its first half
        // keeps the text from being read while there is no alert.
        QTRY_VERIFY(Alert::alert && Alert::alert->text().contains("Not allowed"));
        FrameTestApp::answerAlert();
        // Leaves time for a reload, which must not follow a refusal because it would discard the
        // user's ticks.
        QTest::qWait(100);
        QCOMPARE(t->calls("GetClientWithAddressLine2").size(), loads);
        QVERIFY(Record::from(view->paging()->rows()->getItemAt(0)).value("Selected").toBool());
        QVERIFY(view->findChild<QWidget*>("markBar")->isVisible());
    }

    void theClientRecordIsOpenedAndTheListKeptOrRebuilt_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("load");
        QTest::addColumn<bool>("kept");
        QTest::newRow("address line 2 is kept") << "AddressLineView"
                                                << "GetClientWithAddressLine2" << true;
        QTest::newRow("deceased date is rebuilt") << "ActivePatientView"
                                                  << "GetActivePatientWithDeacesedDate" << false;
    }
    void theClientRecordIsOpenedAndTheListKeptOrRebuilt() {
        QFETCH(QString, screen);
        QFETCH(QString, load);
        QFETCH(bool, kept);
        registerTargets({"ClientRecord"});
        SiteListFrame* view = open(*t, screen);
        QVERIFY(QTest::qWaitFor([&] { return view->paging()->rows()->length() > 0; }, 10000));
        QTest::qWait(50);
        tick(view, 0);
        const QVariant id = Record::from(view->paging()->rows()->getItemAt(0)).value("Id");
        // The two row renderers give their client link different object names, so the lookup
        // depends on the screen.
        auto* link = view->list()->rendererAt(0)->findChild<QPushButton*>(
            screen == "AddressLineView" ? "lblClientName" : "lblOwnerName");
        QVERIFY(link);
        const int loads = t->calls(load).size();
        QTest::mouseClick(link, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(opened.size(), 1);
        const QVariantMap linkData = opened.first().data.toMap();
        QCOMPARE(linkData.value("clientId"), id);
        QCOMPARE(linkData.value("hospitalId"), QVariant(54));
        t->app->navigator()->popView();
        QCoreApplication::processEvents();
        // From here on the test works with the view now on top, since a list that is not kept is a
        // new object and the old pointer may no longer be used.
        auto* back = qobject_cast<SiteListFrame*>(t->app->navigator()->activeView());
        QVERIFY(back);
        if (kept) {
            // Being the same object is what proves that the list was kept; the unchanged load
            // count and the surviving tick then show that it was not refilled.
            QCOMPARE(back, view);
            QTest::qWait(100);
            QCOMPARE(t->calls(load).size(), loads);
            QVERIFY(Record::from(back->paging()->rows()->getItemAt(0)).value("Selected").toBool());
        } else {
            QVERIFY(t->waitForCalls(load, loads + 1));
            QVERIFY(!back->switchOn());
        }
    }
};

QTEST_MAIN(TestCleanUpLists)
#include "tst_CleanUpLists.moc"
