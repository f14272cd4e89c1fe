/*
 * Drives the search pop-up through its own widgets against a running fixture server, and also
 * tests the row conversion, the result filters and the patient row renderer on hand-made rows. The
 * pop-up tests start with openPicker(), whose callback records what the picker reports, then type,
 * press and tap, and compare that record with the picker's collections and the calls the gateway
 * logged. The open pop-up is reached through the static pointer SearchPopup::popup, so one left
 * open would carry over into the next test. For that reason cleanup() closes it before the
 * application goes.
 */
#include "SearchRows.h"
#include "events/PopUpDataEvent.h"
#include "helper/component/MultiSelectComponent.h"
#include "toolkit/ArrayCollection.h"
#include "view/search/DoCommonSearchFilter.h"
#include "view/search/SearchItemRenderer.h"
#include "view/search/SearchPopup.h"
#include "view/search/SearchResultByPetItemRenderer.h"
#include "view/search/SearchResultFilter.h"
#include "vo/PaginationParam.h"

#include <QLabel>
#include <QPushButton>

using namespace notestest;
using namespace searchrows;

namespace {

// Lab rows carry TestName and no Name, so a null Name falls back to TestName. The loop reads
// through length() and getItemAt(), which gives the rows the filter lets through, in their order.
// A null collection gives an empty list, because the loop condition tests the pointer first.
QStringList names(toolkit::ArrayCollection* rows) {
    QStringList shown;
    for (int i = 0; rows && i < rows->length(); ++i) {
        const Record r = Record::from(rows->getItemAt(i));
        shown << (r.value("Name").isNull() ? r.value("TestName").toString()
                                           : r.value("Name").toString());
    }
    return shown;
}

} // namespace

class TestSearchPopup : public QObject {
    Q_OBJECT

    std::unique_ptr<GalleryTestApp> app;
    QList<PopUpDataEvent*> events;
    // Filled together with picked by the callback of openPicker(), so entry i of both lists
    // belongs to the same call. Their length is the number of times the picker has called back.
    QList<int> details;
    QList<QVariant> picked;

    // Both lists are emptied first, so what they hold afterwards belongs to this picker alone. The
    // callback captures this and writes to members, which outlive the pop-up because cleanup()
    // closes it.
    SearchPopup* openPicker() {
        details.clear();
        picked.clear();
        SearchPopup* picker = SearchPopup::show([this](PopUpDataEvent& event) {
            // QCOMPARE returns from the lambda only. An event of another type fails the test and
            // leaves no entry in either list.
            QCOMPARE(event.type(), SearchPopup::ITEM_SELECTED);
            details << event.detail;
            picked << event.data;
        });
        QCoreApplication::processEvents();
        return picker;
    }
    // The text goes in as key presses, as a user would type it. The field is cleared first, so a
    // second search replaces the earlier keyword instead of adding to it.
    void searchFor(SearchPopup* picker, const QString& text) {
        auto* field = picker->findChild<QLineEdit*>("txSearch");
        field->clear();
        QTest::keyClicks(field, text);
        press(picker, "btnSearch");
    }
    void tap(toolkit::ListView* list, int index) {
        // The list may not have built the row yet, so this waits for its renderer. On a timeout
        // the macro leaves tap() only, and the calling test goes on to its next line.
        QTRY_VERIFY(list->rendererAt(index));
        QWidget* target = list->rendererAt(index);
        // The click goes to the viewport, not to the row, at a point just inside the row's top
        // right corner. For a row 300 wide at (0, 40), topRight() is (299, 40) and the click lands
        // on (295, 44). This relies on the row's geometry being in viewport coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          target->geometry().topRight() + QPoint(-4, 4));
        QCoreApplication::processEvents();
    }

private slots:
    void init() {
        app = std::make_unique<GalleryTestApp>();
        QVERIFY(app->fixture->isRunning());
    }
    void cleanup() {
        GalleryTestApp::closeAlerts();
        if (SearchPopup::popup)
            SearchPopup::popup->close();
        // Objects released with deleteLater() are destroyed here, while the application object
        // they may still refer to exists. Resetting app first would turn that order round.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app.reset();
    }

    // Three answer groups go in and three rows come out: one from the client group, none from the
    // group without a Result, two from the lab group. Each row gets its group's ServiceHandler as
    // resultFrom, which is what kindOf() later judges it by.
    void searchRowsAreFlattenedInAnswerOrder() {
        Record reply;
        reply.set("IsSuccess", true);
        reply.set("Result",
                  QVariantList{record({{"ServiceHandler", CLIENT},
                                       {"Result", QVariantList{record({{"Name", "A"}})}}}),
                               record({{"ServiceHandler", "Other"}}),
                               record({{"ServiceHandler", LAB},
                                       {"Result", QVariantList{record({{"TestName", "CBC"}}),
                                                               record({{"TestName", "T4"}})}}})});
        const QVariantList rows =
            DoCommonSearchFilter::rows(DoCommonSearchFilter::convert(QVariant::fromValue(reply)));
        QCOMPARE(rows.size(), 3);
        QCOMPARE(Record::from(rows.value(0)).value("resultFrom").toString(), CLIENT);
        QCOMPARE(Record::from(rows.value(2)).value("TestName").toString(), QString("T4"));
        QVERIFY(DoCommonSearchFilter::kindOf(rows.value(2)) == DoCommonSearchFilter::Kind::Lab);
        // A handler that is neither the client nor the lab one counts as Patient, so that kind is
        // also the fallback.
        QVERIFY(DoCommonSearchFilter::kindOf(row("Other", {})) ==
                DoCommonSearchFilter::Kind::Patient);
    }

    // Each expected list keeps the order of the eight rows built in the test. Every pet row falls
    // under exactly one of actpet and deadpet.
    void theResultFiltersKeepTheirRows_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("all") << "all" << QStringList{"on",   "off",   "fine",    "dead",
                                                     "left", "coded", "uncoded", "CBC"};
        QTest::newRow("activeClient") << "activeClient" << QStringList{"on"};
        QTest::newRow("inActiveClient") << "inActiveClient" << QStringList{"off"};
        QTest::newRow("actpet") << "actpet" << QStringList{"fine"};
        // A pet is active only with IsActive set, IsDeceased unset and a Code that is present and
        // empty. The row "uncoded" differs from "fine" just in having no Code at all, and that
        // puts it here.
        QTest::newRow("deadpet") << "deadpet" << QStringList{"dead", "left", "coded", "uncoded"};
        QTest::newRow("lab") << "lab" << QStringList{"CBC"};
    }
    void theResultFiltersKeepTheirRows() {
        QFETCH(QString, key);
        QFETCH(QStringList, kept);
        const QVariantList rows{
            row(CLIENT, {{"Name", "on"}, {"IsActive", true}}),
            row(CLIENT, {{"Name", "off"}, {"IsActive", false}}),
            row(PET, {{"Name", "fine"}, {"IsActive", true}, {"IsDeceased", false}, {"Code", ""}}),
            row(PET, {{"Name", "dead"}, {"IsActive", true}, {"IsDeceased", true}, {"Code", ""}}),
            row(PET, {{"Name", "left"}, {"IsActive", false}, {"IsDeceased", false}, {"Code", ""}}),
            row(PET, {{"Name", "coded"}, {"IsActive", true}, {"IsDeceased", false}, {"Code", "M"}}),
            row(PET, {{"Name", "uncoded"}, {"IsActive", true}, {"IsDeceased", false}}),
            row(LAB, {{"TestName", "CBC"}})};
        toolkit::ArrayCollection list(rows);
        list.setFilterFunction(
            [key](const QVariant& r) { return SearchResultFilter::accepts(key, r); });
        list.refresh();
        QCOMPARE(names(&list), kept);
    }

    void thePetSearchOffersItsFilters() {
        QStringList labels;
        for (const QVariant& entry : SearchResultFilter::entries("pet"))
            labels << Record::from(entry).value("label").toString();
        QCOMPARE(labels, (QStringList{"All", "Active Pet Name", "Deceased Pet Name", "Labwork"}));
        QCOMPARE(SearchResultFilter::entries("all").size(), 6);
    }

    // The red mark and the word are decided separately. A deceased patient with an empty code is
    // red without a word, and code M gives no word once the patient is inactive, although an
    // active one with the same code shows it.
    void aPatientRowShowsItsStatus_data() {
        QTest::addColumn<QVariant>("data");
        QTest::addColumn<bool>("red");
        QTest::addColumn<QString>("word");
        QTest::newRow("code D") << row(PET, {{"IsActive", true}, {"Code", "D"}}) << true
                                << "D E C E A S E A D";
        QTest::newRow("deceased, no code")
            << row(PET, {{"IsActive", true}, {"IsDeceased", true}, {"Code", ""}}) << true << "";
        QTest::newRow("inactive, moved")
            << row(PET, {{"IsActive", false}, {"Code", "M"}}) << true << "";
        QTest::newRow("plain") << row(PET, {{"IsActive", true}, {"Code", ""}}) << false << "";
    }
    void aPatientRowShowsItsStatus() {
        QFETCH(QVariant, data);
        SearchResultByPetItemRenderer rowView;
        // The renderer first shows a moved patient, then the row under test. That proves setData()
        // clears the earlier word: "plain" expects an empty word right after "M O V E D".
        rowView.setData(row(PET, {{"IsActive", true}, {"Code", "M"}}));
        QCOMPARE(rowView.statusWord(), QString("M O V E D"));
        rowView.setData(data);
        QTEST(rowView.redMark(), "red");
        QTEST(rowView.statusWord(), "word");
    }

    void aWeightWithoutAUnitSettingShowsInPounds() {
        SearchResultByPetItemRenderer rowView;
        rowView.setData(row(PET, {{"IsActive", true}, {"Weight", 72.5}}));
        QCOMPARE(rowView.weightText(), QString("72.5 lbs"));
    }

    void theKeywordAndTheOptionAreRequired() {
        SearchPopup* picker = openPicker();
        // Index -1 takes the option's selection away, and the keyword field is still empty. With
        // both missing, the alert speaks of the keyword.
        picker->findChild<MultiSelectComponent*>("cbOption")->setSelectedIndex(-1);
        press(picker, "btnSearch");
        QVERIFY(GalleryTestApp::waitForAlert());
        QCOMPARE(Alert::alert->text(), QString("Search keyword can't be empty"));
        GalleryTestApp::closeAlerts();
        // The pause gives a call sent late the time to be logged, so the zero below means that
        // nothing was sent.
        QTest::qWait(100);
        QCOMPARE(app->calls("DoOptionalSearch").size(), 0);
    }

    void aPatientIsPickedOnceWithItsRow() {
        SearchPopup* picker = openPicker();
        // Before a search the empty list says what to do.
        auto* notice = picker->findChild<QLabel*>("noticeSearch");
        QVERIFY(notice);
        QTRY_VERIFY(notice->isVisible());
        QCOMPARE(notice->text(),
                 QString("Search for a client or patient by name, then choose the patient."));
        app->screenshot("picker_open");
        // Only an empty keyword is refused. Three blanks pass as a keyword and reach the server
        // untrimmed, as the fourth argument below shows.
        searchFor(picker, "   ");
        QVERIFY(app->waitForCalls("DoOptionalSearch"));
        const QVariantList sent = app->calls("DoOptionalSearch").last().arguments;
        QCOMPARE(sent.value(0).toInt(), 54);
        QCOMPARE(sent.value(1).toString(), QString("jdoe"));
        QCOMPARE(sent.value(2).toString(), QString(""));
        QCOMPARE(sent.value(3).toString(), QString("   "));
        QCOMPARE(sent.value(4).toString(), QString("option1"));
        QTRY_VERIFY(picker->dataSource());
        QCOMPARE(picker->currentState(), QString("default"));
        // No lab results, no deceased patients until asked for.
        for (int i = 0; i < picker->dataSource()->length(); ++i)
            QVERIFY(DoCommonSearchFilter::kindOf(picker->dataSource()->getItemAt(i)) !=
                    DoCommonSearchFilter::Kind::Lab);
        app->screenshot("picker_results");
        // Showing deceased patients may add rows but must not take any away. The comparison also
        // holds when the answer contains no deceased patient.
        const int before = picker->dataSource()->length();
        press(picker, "btnDeceased");
        QVERIFY(picker->dataSource()->length() >= before);

        // Finds the first patient among the rows now shown. The same index is used for the list's
        // renderer, so the collection must not be filtered again before the tap.
        int patient = -1;
        for (int i = 0; i < picker->dataSource()->length() && patient < 0; ++i)
            if (DoCommonSearchFilter::kindOf(picker->dataSource()->getItemAt(i)) ==
                DoCommonSearchFilter::Kind::Patient)
                patient = i;
        QVERIFY(patient >= 0);
        // Read before the tap, because a pick closes the pop-up and its collection should not be
        // touched after that.
        const QVariant chosen = picker->dataSource()->getItemAt(patient);
        auto* list = picker->findChild<toolkit::ListView*>("list");
        list->ensureIndexIsVisible(patient);
        tap(list, patient);
        // Comparing the whole list checks the number of callbacks as well as the answer: a second
        // call would make it longer.
        QCOMPARE(details, QList<int>{int(Alert::YES)});
        QCOMPARE(picked.value(0), chosen);
        QTRY_VERIFY(!SearchPopup::popup);
    }

    void aClientListsItsPatientsFirst() {
        SearchPopup* picker = openPicker();
        searchFor(picker, "Berg");
        // There is no collection until the first answer arrives, so the null test has to come
        // before isEmpty().
        QTRY_VERIFY(picker->dataSource() && !picker->dataSource()->isEmpty());
        QVERIFY(DoCommonSearchFilter::kindOf(picker->dataSource()->getItemAt(0)) ==
                DoCommonSearchFilter::Kind::Client);
        auto* list = picker->findChild<toolkit::ListView*>("list");
        tap(list, 0);
        QVERIFY(app->waitForCalls("GetPetsByOwnerId"));
        const QVariantList sent = app->calls("GetPetsByOwnerId").last().arguments;
        QCOMPARE(sent.value(2), Record::from(picker->dataSource()->getItemAt(0)).value("ClientId"));
        QCOMPARE(sent.value(3).value<PaginationParam>(), (PaginationParam{1, 1000}));
        QTRY_COMPARE(picker->currentState(), QString("clientpetdetail"));
        // Tapping a client only moves on to its patients. The caller hears nothing until a patient
        // is chosen.
        QVERIFY(details.isEmpty());
        app->screenshot("picker_client_patients");
        QVERIFY(!picker->dataSourceClientPet()->isEmpty());
        QCOMPARE(Record::from(picker->dataSourceClientPet()->getItemAt(0))
                     .value("resultFrom")
                     .toString(),
                 PET);
        press(picker, "btnBack");
        QCOMPARE(picker->currentState(), QString("default"));
        // Back leads to the search results, which are still there to be tapped. The same client
        // then causes a second GetPetsByOwnerId call, which is why the wait counts to 2.
        tap(list, 0);
        QVERIFY(app->waitForCalls("GetPetsByOwnerId", 2));
        QTRY_COMPARE(picker->currentState(), QString("clientpetdetail"));
        tap(picker->findChild<toolkit::ListView*>("listClientPet"), 0);
        QCOMPARE(details, QList<int>{int(Alert::YES)});
        QCOMPARE(Record::from(picked.value(0)).value("AnimalId").isNull(), false);
    }

    // The answer to "Berg" is held back for 900 ms and "zzz" is sent after about 100 ms, so the
    // answers arrive in reverse order. The 1300 ms wait ends well after the late one has come in,
    // and only then is the list checked.
    void anOlderAnswerNeverReplacesANewerSearch() {
        SearchPopup* picker = openPicker();
        app->fixture->server().injectFault("*", StandinFault::delay(900, 1));
        searchFor(picker, "Berg");
        QTest::qWait(100);
        searchFor(picker, "zzz");
        QVERIFY(app->waitForCalls("DoOptionalSearch", 2));
        QTest::qWait(1300);
        QCOMPARE(app->calls("DoOptionalSearch").size(), 2);
        QCOMPARE(picker->currentState(), QString("default"));
        // "zzz" finds nothing; the late answer for "Berg" must not replace it.
        QVERIFY(picker->dataSource());
        QCOMPARE(picker->dataSource()->length(), 0);
    }

    // Cancel reports NO with no data. An empty picked would also give an invalid value, so it is
    // the check on details that proves the callback ran, and ran once.
    void cancelCallsBackOnceWithNo() {
        SearchPopup* picker = openPicker();
        press(picker, "btnCancel");
        QCOMPARE(details, QList<int>{int(Alert::NO)});
        QVERIFY(!picked.value(0).isValid());
        QTRY_VERIFY(!SearchPopup::popup);
    }
};

QTEST_MAIN(TestSearchPopup)
#include "tst_SearchPopup.moc"
