/*
 * Drives the survey menu and the survey setup list with real clicks, then compares what is shown
 * with the calls that reached the server. A typical test holds keys, opens the screen, ticks rows,
 * chooses an action and reads back the recorded calls. Keys have to be held before the screen is
 * pushed, because the action picker keeps the entries it was made with. The app in t is the one
 * shared state, and it is built anew before a test function or data row runs and ended after it.
 */
#include "SurveyTestSupport.h"
#include "helper/component/MultiSelectComponent.h"
#include "helper/viewerbase/PagedListController.h"
#include "view/halverns/report/survey/MainSurveyView.h"
#include "view/halverns/report/survey/SurveyList.h"
#include "view/halverns/report/survey/SurveySetup.h"
#include "view/halverns/report/survey/SurveySetupItemRenderer.h"
#include "view/halverns/report/survey/SurveyView.h"

using namespace surveytest;

namespace {

// Holding these four keys gives the full picker. The key is spelled UnPublish, while the title
// shown for it is Unpublish.
const QStringList kAllActions{"zrpa.Publish", "zrpa.UnPublish", "zrpa.Duplicate", "zrpa.Delete"};

// Keeps the order of the actions, so comparing the result checks their sequence as well as their
// presence.
QStringList titles(const QVariantList& actions) {
    QStringList shown;
    for (const QVariant& action : actions)
        shown << Record::from(action).value("Title").toString();
    return shown;
}

// Scrolls to the row and lets pending events run first, so that the list has a chance to make a
// renderer for it. The result is null when the list has none at that index or the renderer holds
// no survey row, so callers test it before use.
SurveySetupItemRenderer* surveyRow(SurveySetup* screen, int index) {
    screen->list()->ensureIndexIsVisible(index);
    QCoreApplication::processEvents();
    toolkit::ItemRenderer* host = screen->list()->rendererAt(index);
    return host ? host->findChild<SurveySetupItemRenderer*>() : nullptr;
}

// A click toggles, so ticking the same index twice leaves the row unticked. A failed QVERIFY in
// here ends only this helper, and the calling test goes on to its next line.
void tick(SurveySetup* screen, int index) {
    SurveySetupItemRenderer* row = surveyRow(screen, index);
    QVERIFY(row);
    QTest::mouseClick(row->checkBox(), Qt::LeftButton);
}

// Reads the row data instead of the check boxes, so ticked surveys scrolled out of view count too.
// The ids come in list order, not in the order of the clicks.
QVariantList tickedIds(SurveySetup* screen) {
    QVariantList ids;
    for (const QVariant& row : screen->paging()->rows()->toList())
        if (Record::from(row).value("IsSelected").toBool())
            ids << Record::from(row).value("Id").toInt();
    return ids;
}

// How many different ids a list holds.
int distinct(const QVariantList& ids) {
    // The set drops repeats, so a result equal to the list's size proves that no id occurs twice.
    QSet<int> seen;
    for (const QVariant& id : ids)
        seen.insert(id.toInt());
    return int(seen.size());
}

// The position of the survey `id` in the list.
int rowOf(SurveySetup* screen, int id) {
    // Gives -1 when the list does not hold the id. Positions are looked up again after a reload,
    // as rows may have moved.
    return int(shownIds(screen->list()).indexOf(id));
}

} // namespace

// Functions with a _data partner run once for each of its rows. The helpers before the private
// slots section are not slots, so the test runner does not take them for tests.
class TestSurveySetup : public QObject {
    Q_OBJECT

    std::unique_ptr<RecordTestApp> t;

    // Returns only after the first GetSurvey call has been seen and the screen has had time to
    // reach its default state, so tests can count from one call and one loaded page.
    SurveySetup* openSetup() {
        auto* screen = t->app->push<SurveySetup>();
        // QVERIFY and QTRY_COMPARE leave with a plain return on failure, which cannot compile in a
        // function that returns a pointer. The void lambdas give them something to return from,
        // though the function itself then carries on.
        [&] { QVERIFY(t->waitForCalls("GetSurvey")); }();
        [&] { QTRY_COMPARE(screen->currentState(), "default"); }();
        return screen;
    }

    // Finds the position by title in actionList(), not in the picker's own list, so both must hold
    // the same entries in the same order. The tests that use this hold all four action keys before
    // opening the screen.
    void chooseAction(SurveySetup* screen, const QString& title) {
        const int index = int(titles(SurveySetup::actionList()).indexOf(title));
        QVERIFY(index >= 0);
        screen->cmbAction()->openPicker();
        choose(index);
    }

private slots:
    // A new app starts with no recorded calls, which is why tests can expect exact counts such as
    // one GetSurvey.
    void init() { t = std::make_unique<RecordTestApp>(); }
    void cleanup() { endTest(t); }

    void theMenuShowsTheEntriesOfTheKeysHeld_data() {
        QTest::addColumn<bool>("superUser");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("super user")
            << true << QStringList() << QStringList{"Survey Results", "Survey Setup"};
        // The keys are given in the opposite order to the entries expected, so the menu's order
        // must not come from the order of the keys.
        QTest::newRow("both keys") << false << QStringList{"zrpa.Survey_Setup", "zrpa.Results"}
                                   << QStringList{"Survey Results", "Survey Setup"};
        QTest::newRow("results") << false << QStringList{"zrpa.Results"}
                                 << QStringList{"Survey Results"};
        QTest::newRow("setup") << false << QStringList{"zrpa.Survey_Setup"}
                               << QStringList{"Survey Setup"};
        QTest::newRow("none") << false << QStringList() << QStringList();
    }
    void theMenuShowsTheEntriesOfTheKeysHeld() {
        QFETCH(bool, superUser);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, shown);
        // The super user row holds no keys at all, so both entries must come from the flag alone.
        // Either way the rights are set before the menu is pushed and filters its entries.
        if (superUser)
            ModelLocator::getInstance()->USER_DATA()->setisSuperUser(true);
        else
            holdKeys(keys);
        auto* menu = t->app->push<MainSurveyView>();
        QCOMPARE(menu->title(), "Survey");
        QCOMPARE(FrameTestApp::rowTexts(menu->list()), shown);
        // A back button, not the More button.
        QVERIFY(!menu->hasNavigationContent());
        if (superUser)
            t->app->screenshot("Survey_menu");
    }

    // Covers the menu with another view, changes the keys meanwhile and goes back, then taps both
    // entries. The menu must show the new rights without being opened afresh by the test.
    void theMenuFiltersAnewOnEachActivationAndOpensByLabel() {
        registerTargets({"SurveyView", "SurveySetup", "Cover"});
        holdKeys({"zrpa.Survey_Setup"});
        auto* menu = t->app->push<MainSurveyView>();
        QCOMPARE(FrameTestApp::rowTexts(menu->list()), QStringList{"Survey Setup"});
        t->app->navigator()->pushView(QStringLiteral("Cover"));
        QCoreApplication::processEvents();
        // The change happens while the menu is covered, so only a filter run on coming back can
        // bring in Survey Results.
        holdKeys({"zrpa.Survey_Setup", "zrpa.Results"});
        t->app->navigator()->popView();
        QTRY_VERIFY(t->app->navigator()->activeView());
        // Asks the navigator for the menu again, so the test does not depend on the covered view
        // being the same object as the one first pushed.
        menu = qobject_cast<MainSurveyView*>(t->app->navigator()->activeView());
        QVERIFY(menu);
        QCOMPARE(FrameTestApp::rowTexts(menu->list()),
                 QStringList({"Survey Results", "Survey Setup"}));

        FrameTestApp::tapRow(menu->list(), 0);
        // Cover was the first view opened, so the first tap makes the count 2 and the second tap
        // makes it 3.
        QTRY_COMPARE(opened.size(), 2);
        QCOMPARE(opened.last().name, "SurveyView");
        QVERIFY(!opened.last().data.isValid());
        t->app->navigator()->popView();
        QTRY_VERIFY(qobject_cast<MainSurveyView*>(t->app->navigator()->activeView()));
        menu = qobject_cast<MainSurveyView*>(t->app->navigator()->activeView());
        FrameTestApp::tapRow(menu->list(), 1);
        QTRY_COMPARE(opened.size(), 3);
        QCOMPARE(opened.last().name, "SurveySetup");
        QVERIFY(!opened.last().data.isValid());
    }

    void theActionsFollowTheKeys_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("actions");
        QTest::newRow("all") << kAllActions
                             << QStringList{"Publish", "Unpublish", "Duplicate", "Delete"};
        // Here too the keys come in reverse, and Publish must still stand ahead of Unpublish.
        QTest::newRow("publishing")
            << QStringList{"zrpa.UnPublish", "zrpa.Publish"} << QStringList{"Publish", "Unpublish"};
        QTest::newRow("delete") << QStringList{"zrpa.Delete"} << QStringList{"Delete"};
        QTest::newRow("none") << QStringList() << QStringList();
    }
    void theActionsFollowTheKeys() {
        QFETCH(QStringList, keys);
        QFETCH(QStringList, actions);
        holdKeys(keys);
        SurveySetup* screen = openSetup();
        QCOMPARE(titles(screen->cmbAction()->dataProvider()->toList()), actions);
        // Built once: keys granted later do not change the picker of a screen already made.
        holdKeys(kAllActions);
        QCOMPARE(titles(screen->cmbAction()->dataProvider()->toList()), actions);
        // Without rights the picker still opens, but with no entries, and closing it must send
        // none of the three operations. Their counts are added up so that a single stray call to
        // one of them fails the test.
        if (actions.isEmpty()) {
            screen->cmbAction()->openPicker();
            QTRY_VERIFY(Chooser::chooser);
            QCOMPARE(Chooser::chooser->list()->dataProvider()->length(), 0);
            closeChooser();
            QCOMPARE(t->calls("PublishSurvey").size() + t->calls("RemoveSurvey").size() +
                         t->calls("DuplicateSurvey").size(),
                     0);
        }
    }

    // Follows twelve surveys over two pages of ten and two, with ticks made on the first page that
    // must outlive the loading of the second.
    void theSurveysPageInTenAtATime() {
        holdKeys(kAllActions);
        SurveySetup* screen = openSetup();
        QCOMPARE(screen->title(), "Survey Setup");
        QVERIFY(screen->keptAlive());
        const GatewayCall first = t->calls("GetSurvey").first();
        QCOMPARE(first.arguments.value(0).toInt(), 54);
        // The second argument carries the page as page number and page size, so the next request
        // has to be {2, 10}.
        QCOMPARE(pageOf(first, 1), (PaginationVo{1, 10}));
        QCOMPARE(screen->list()->dataProvider()->length(), 10);
        // Each survey knows its place in its page and the page's size.
        const Record fourth = Record::from(screen->list()->dataProvider()->getItemAt(3));
        QCOMPARE(fourth.value("Index").toInt(), 3);
        QCOMPARE(fourth.value("SurveyCount").toInt(), 10);
        SurveySetupItemRenderer* row = surveyRow(screen, 0);
        QVERIFY(row);
        QCOMPARE(row->lines().at(0)->text(), "Visit satisfaction");
        // Only the start and the end of this line are checked, which leaves the date between them
        // open.
        QVERIFY(row->lines().at(3)->text().startsWith("Published: "));
        QVERIFY(row->lines().at(3)->text().endsWith(" | Default survey"));
        QCOMPARE(surveyRow(screen, 1)->lines().at(3)->text(), "Not published");

        tick(screen, 1);
        tick(screen, 2);
        tick(screen, 3);
        // The second click on index 2 takes its tick away again. Indexes 1 and 3 stay ticked,
        // which are surveys 2902 and 2904.
        tick(screen, 2);
        QCOMPARE(tickedIds(screen), QVariantList({2902, 2904}));
        t->app->screenshot("Survey_setup_ticked");

        // The rest of the surveys come on scrolling to the end; the ticks stay.
        scrollToEnd(screen->list());
        QVERIFY(t->waitForCalls("GetSurvey", 2));
        QCOMPARE(pageOf(t->calls("GetSurvey").last(), 1), (PaginationVo{2, 10}));
        QTRY_COMPARE(screen->list()->dataProvider()->length(), 12);
        const Record last = Record::from(screen->list()->dataProvider()->getItemAt(11));
        // Index counts within the page, not within the whole list: row 11 follows ten rows of page
        // 1, so it is number 1 on a page of 2.
        QCOMPARE(last.value("Index").toInt(), 1);
        QCOMPARE(last.value("SurveyCount").toInt(), 2);
        scrollToEnd(screen->list());
        // A call that must not come cannot be waited for, so the test allows 200 ms and then
        // checks that the count is still 2. The second page ended the list.
        QTest::qWait(200);
        QCOMPARE(t->calls("GetSurvey").size(), 2);
        screen->list()->ensureIndexIsVisible(1);
        QCoreApplication::processEvents();
        // The row has been scrolled away and back, so its check box has to be set from the
        // survey's data and not from what the widget last showed.
        QVERIFY(surveyRow(screen, 1)->checkBox()->isChecked());
        QCOMPARE(tickedIds(screen), QVariantList({2902, 2904}));

        screen->cmbAction()->openPicker();
        QTRY_VERIFY(Chooser::chooser);
        t->app->screenshot("Survey_setup_actions");
        closeChooser();
        QCOMPARE(screen->cmbAction()->text(), "Choose an action");
    }

    void theActionsTakeTheTickedSurveysTheirRuleAllows_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QVariantList>("ticked");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QVariantList>("sent"); // the wire arguments
        // An empty refusal means the operation must be sent with exactly the arguments in sent.
        // Otherwise the text is the notice expected and the call must not happen. In the first row
        // below, four surveys are ticked but only the unpublished 2902 and 2904 are sent, and the
        // final true asks for publishing.
        QTest::addColumn<QString>("refusal");
        // 2901 is the published default, 2902 and 2904 are unpublished, 2903 published.
        QTest::newRow("publish a mix")
            << "Publish" << QVariantList{2901, 2902, 2903, 2904} << "PublishSurvey"
            << QVariantList{54, QVariantList{2902, 2904}, true} << QString();
        // Both ticked surveys are already published, so the rule leaves nothing to send and the
        // user gets the same notice as with no tick at all.
        QTest::newRow("publish the published")
            << "Publish" << QVariantList{2901, 2903} << "PublishSurvey" << QVariantList()
            << "Please select a survey.";
        QTest::newRow("publish nothing ticked") << "Publish" << QVariantList() << "PublishSurvey"
                                                << QVariantList() << "Please select a survey.";
        // The mirror of publishing: the unpublished 2902 is dropped, 2901 and 2903 go out, and the
        // last argument is false. The operation is PublishSurvey in both directions.
        QTest::newRow("unpublish a mix")
            << "Unpublish" << QVariantList{2901, 2902, 2903} << "PublishSurvey"
            << QVariantList{54, QVariantList{2901, 2903}, false} << QString();
        QTest::newRow("unpublish the unpublished")
            << "Unpublish" << QVariantList{2902} << "PublishSurvey" << QVariantList()
            << "Please select a survey.";
        // Duplicating takes one survey at a time. Of three ticked surveys the first one, 2902, is
        // sent as a plain id and not as a list.
        QTest::newRow("duplicate three")
            << "Duplicate" << QVariantList{2902, 2903, 2904} << "DuplicateSurvey"
            << QVariantList{54, 2902} << QString();
        QTest::newRow("delete the default alone")
            << "Delete" << QVariantList{2901} << "RemoveSurvey" << QVariantList()
            << "Please select a survey; the default survey cannot be deleted.";
        // The default survey 2901 is left out silently as long as others remain to delete. This
        // call carries the list of ids alone, without the leading 54.
        QTest::newRow("delete the default and two")
            << "Delete" << QVariantList{2901, 2903, 2904} << "RemoveSurvey"
            << QVariantList{QVariantList{2903, 2904}} << QString();
    }
    void theActionsTakeTheTickedSurveysTheirRuleAllows() {
        QFETCH(QString, action);
        QFETCH(QVariantList, ticked);
        QFETCH(QString, operation);
        QFETCH(QVariantList, sent);
        QFETCH(QString, refusal);
        holdKeys(kAllActions);
        SurveySetup* screen = openSetup();
        for (const QVariant& id : ticked)
            tick(screen, rowOf(screen, id.toInt()));
        // Checks the ticks before acting, so that a wrong selection is not mistaken for a wrong
        // filter. The expected ids must be written in list order for this to hold.
        QCOMPARE(tickedIds(screen), ticked);
        chooseAction(screen, action);
        // The picker shows its prompt again, whatever came of the choice.
        QCOMPARE(screen->cmbAction()->text(), "Choose an action");
        QCOMPARE(screen->cmbAction()->selectedIndex(), -1);

        if (!refusal.isEmpty()) {
            QTRY_VERIFY(Alert::alert);
            QCOMPARE(Alert::alert->title(), "Information");
            QCOMPARE(Alert::alert->text(), refusal);
            FrameTestApp::answerAlert();
            // Gives a wrongly sent call time to arrive before its absence is checked. A refusal
            // also keeps the ticks and causes no reload.
            QTest::qWait(100);
            QCOMPARE(t->calls(operation).size(), 0);
            QCOMPARE(tickedIds(screen), ticked);
            QCOMPARE(t->calls("GetSurvey").size(), 1);
            return;
        }
        QVERIFY(t->waitForCalls(operation));
        const GatewayCall call = t->calls(operation).first();
        QCOMPARE(call.arguments.size(), sent.size());
        for (int i = 0; i < sent.size(); ++i) {
            // The type of the expected value picks the comparison: lists of ids are read through
            // idsOf, while single values such as 54 or true are compared as they are.
            if (sent[i].typeId() == QMetaType::QVariantList)
                QCOMPARE(idsOf(call.arguments[i]), sent[i].toList());
            else
                QCOMPARE(call.arguments[i], sent[i]);
        }
        // Confirmed: page 1 again, every tick gone, the server's change shown.
        QVERIFY(t->waitForCalls("GetSurvey", 2));
        QCOMPARE(pageOf(t->calls("GetSurvey").last(), 1), (PaginationVo{1, 10}));
        QTRY_COMPARE(screen->currentState(), "default");
        // An empty list has no ticks either, so without waiting for rows the next check could pass
        // before the reload has brought anything.
        QTRY_VERIFY(screen->list()->dataProvider()->length() > 0);
        QCOMPARE(tickedIds(screen), QVariantList());
        QVERIFY(!Alert::alert);
        const QVariantList ids = shownIds(screen->list());
        if (operation == "RemoveSurvey") {
            QVERIFY(!ids.contains(2903) && !ids.contains(2904));
            QVERIFY(ids.contains(2901));
        } else if (operation == "DuplicateSurvey") {
            // Page 1 now gives 11 rows with the copy last. The next page adds two more, which
            // makes 13: the twelve surveys and the copy, with no id used twice.
            QCOMPARE(ids.size(), 11);
            // The copy has an id of its own, the same in the picker's list of surveys.
            QCOMPARE(shownTexts(screen->list(), "Title").last(), "Copy of a survey");
            const QVariant copy = shownIds(screen->list()).last();
            scrollToEnd(screen->list());
            QVERIFY(t->waitForCalls("GetSurvey", 3));
            QTRY_COMPARE(screen->list()->dataProvider()->length(), 13);
            const QVariantList all = shownIds(screen->list());
            QCOMPARE(distinct(all), 13);
            auto* hub = t->app->push<SurveyView>();
            QTRY_COMPARE(hub->currentState(), "default");
            QVariantList listed;
            for (const QVariant& row : hub->surveyList()->toList())
                listed << Record::from(row).value("Id").toInt();
            QCOMPARE(listed.count(copy), 1);
            QCOMPARE(distinct(listed), 13);
        } else {
            const bool published = action == "Publish";
            // Element 1 of the expected arguments is the list of ids that were sent. Their rows
            // are looked up anew, because the list has been reloaded since the ticks were made.
            for (const QVariant& id : sent[1].toList())
                QCOMPARE(Record::from(
                             screen->list()->dataProvider()->getItemAt(rowOf(screen, id.toInt())))
                             .value("IsPublished")
                             .toBool(),
                         published);
        }
    }

    void aRefusalSaysWhyAndKeepsTheTicks() {
        holdKeys(kAllActions);
        // The scripted answer arrives as a normal reply that reports failure with a message,
        // unlike the fault used further down. Both must lead to an error notice and leave the list
        // alone.
        t->script("SurveyClientServices", "PublishSurvey", [](const GatewayCall&) {
            return RecordTestApp::envelope(false, false, "The survey is being edited.");
        });
        SurveySetup* screen = openSetup();
        // Row 1 is survey 2902, unpublished and not the default. Both Publish and Delete therefore
        // pass the screen's own rules, and the refusal can only come from the server.
        tick(screen, 1);
        chooseAction(screen, "Publish");
        QTRY_VERIFY(Alert::alert);
        QCOMPARE(Alert::alert->title(), "Error");
        QVERIFY(Alert::alert->text().contains("The survey is being edited."));
        FrameTestApp::answerAlert();
        QCOMPARE(tickedIds(screen), QVariantList{2902});
        QTest::qWait(100);
        QCOMPARE(t->calls("GetSurvey").size(), 1);
        QVERIFY(!LoaderMessage::strip());

        // A fault alike.
        t->scriptFault("SurveyClientServices", "RemoveSurvey", "server busy");
        // Relies on the tick kept from the first refusal: nothing is ticked again before Delete is
        // chosen.
        chooseAction(screen, "Delete");
        QTRY_VERIFY(Alert::alert);
        QVERIFY(Alert::alert->text().contains("server busy"));
        FrameTestApp::answerAlert();
        QCOMPARE(tickedIds(screen), QVariantList{2902});
        QCOMPARE(t->calls("GetSurvey").size(), 1);
    }

    void theRowDateReadsAsADate_data() {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("shown");
        QTest::newRow("date") << "03/05/2026"
                              << "03/05/2026";
        // The month comes first, as 12/31 shows, and a time after the date is cut off. Text that
        // is no date passes through unchanged, and an empty text stays empty.
        QTest::newRow("with a time") << "12/31/2025 10:00:00"
                                     << "12/31/2025";
        QTest::newRow("not a date") << "soon"
                                    << "soon";
        QTest::newRow("empty") << ""
                               << "";
    }
    void theRowDateReadsAsADate() {
        QFETCH(QString, server);
        QFETCH(QString, shown);
        QCOMPARE(SurveySetupItemRenderer::df(server), shown);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc file has to be included below it for
// the test to link.
QTEST_MAIN(TestSurveySetup)
#include "tst_SurveySetup.moc"
