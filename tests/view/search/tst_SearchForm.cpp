#include "SearchRows.h"
#include "StandinSession.h"
#include "model/VetPortabilityHospital.h"
#include "toolkit/ArrayCollection.h"
#include "view/search/SearchCatalog.h"
#include "view/search/SearchForm.h"
#include "view/search/SearchFormConfig.h"
#include "view/search/SearchFormView.h"
#include "view/search/SearchResultView.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>

using namespace notestest;
using namespace searchrows;

namespace {
// Reads the choices from the data provider in their order, so the result does not depend on the
// box being open.
QStringList labels(MultiSelectComponent* field) {
    QStringList shown;
    for (int i = 0; i < field->dataProvider()->length(); ++i)
        shown << Record::from(field->dataProvider()->getItemAt(i)).value("label").toString();
    return shown;
}

// The rows a search without words finds at a hospital: its clients, patients and lab orders.
int worldRecordsAt(int hospital) {
    const QJsonObject world =
        QJsonDocument::fromJson(StandinSession::fileText(QStringLiteral("world"))).object();
    // Each comparison adds 1 for a record of this hospital and 0 for another. A kind absent from
    // the data reads as an empty array and adds nothing.
    int count = 0;
    for (const char* kind : {"clients", "patients", "labOrders"})
        for (const QJsonValue& record : world.value(QLatin1String(kind)).toArray())
            count += record.toObject().value(QLatin1String("HospitalId")).toInt() == hospital;
    return count;
}
} // namespace

class TestSearchForm : public QObject {
    Q_OBJECT

    std::unique_ptr<GalleryTestApp> app;

    // Replaces the whole list, so a hospital left out is no longer on offer.
    // withoutAHospitalNothingIsSent relies on this to drop hospital 54.
    void setHospitals(const QList<QPair<int, QString>>& hospitals) {
        QList<VetPortabilityHospital*> rows;
        for (const auto& [id, name] : hospitals) {
            auto* hospital = new VetPortabilityHospital(ModelLocator::getInstance());
            hospital->setHospitalId(id);
            hospital->setHospitalName(name);
            rows << hospital;
        }
        ModelLocator::getInstance()->setALL_HOSPITAL(rows);
    }
    // Each call pushes one more view, so a second call leaves the first form beneath the new one.
    // The short wait lets the form settle before the active view is returned.
    toolkit::View* openForm(const QString& screen = "SearchFormConfig") {
        app->navigator()->pushView(screen);
        QCoreApplication::processEvents();
        QTest::qWait(50);
        return app->navigator()->activeView();
    }
    static MultiSelectComponent* field(QWidget* screen, const char* name) {
        return screen->findChild<MultiSelectComponent*>(name);
    }
    // Picks the option of this type ("all", "client", "pet") in the option box.
    static void pickOption(QWidget* screen, const QString& type) {
        // Looks the option up by type, so the tests do not depend on the order of the box. A type
        // that is not offered leaves the selection as it was.
        MultiSelectComponent* options = field(screen, "cbOption");
        for (int i = 0; i < options->dataProvider()->length(); ++i)
            if (Record::from(options->dataProvider()->getItemAt(i)).value("type") == type)
                pick(options, i);
    }

private slots:
    void init() {
        app = std::make_unique<GalleryTestApp>();
        QVERIFY(app->fixture->isRunning());
        setHospitals({{12, "Eastside Clinic"}, {54, "Harbor Vets"}});
        // Picking an option and filter in the form changes this remembered type, so it is set
        // again before each test and one case cannot shape the next one's form.
        ModelLocator::getInstance()->setsearchFilterType("client");
        SearchCatalog::registerScreens();
    }
    void cleanup() {
        GalleryTestApp::closeAlerts();
        if (Chooser::chooser)
            Chooser::chooser->close();
        // Deferred deletions normally wait for the event loop. Delivering them here destroys
        // closed widgets while the application still exists, before the reset below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app.reset();
    }

    void theFormStartsOnTheCurrentHospital() {
        toolkit::View* screen = openForm();
        QCOMPARE(screen->title(), QString("Search"));
        // init lists two hospitals but selects neither; the form finds the current one, 54, in
        // that list and shows its name.
        QCOMPARE(field(screen, "cbHospital")->text(), QString("Harbor Vets"));
        // Remembered type "client", option of type "all": All is selected.
        QCOMPARE(labels(field(screen, "cbFilter")),
                 (QStringList{"All", "Active Client", "Inactive Client", "Labwork"}));
        QCOMPARE(field(screen, "cbFilter")->text(), QString("All"));
        app->screenshot("search_form");
    }

    // A specific type starts on its own active filter even though All comes first in the list:
    // "pet" selects Active Pet Name. Only the type "all" starts on All, and it offers the client
    // and pet filters together.
    void anOptionRebuildsTheFilterChoices_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QString>("selected");
        QTest::newRow("pet") << "pet"
                             << QStringList{"All", "Active Pet Name", "Deceased Pet Name",
                                            "Labwork"}
                             << "Active Pet Name";
        QTest::newRow("client") << "client"
                                << QStringList{"All", "Active Client", "Inactive Client", "Labwork"}
                                << "Active Client";
        QTest::newRow("all") << "all" << QStringList{"All",
                                                     "Active Client",
                                                     "Inactive Client",
                                                     "Active Pet Name",
                                                     "Deceased Pet Name",
                                                     "Labwork"}
                             << "All";
    }
    void anOptionRebuildsTheFilterChoices() {
        QFETCH(QString, type);
        toolkit::View* screen = openForm();
        // Moves to a different option first, so the second pick is a real change even for the
        // option the form starts on. The type "all" goes by way of "pet", the others by way of
        // "all".
        pickOption(screen, type == "all" ? "pet" : "all");
        pickOption(screen, type);
        QTEST(labels(field(screen, "cbFilter")), "offered");
        QTEST(field(screen, "cbFilter")->text(), "selected");
    }

    void aPickedFilterShapesTheNextNewForm() {
        toolkit::View* first = openForm();
        pickOption(first, "pet");
        // The index counts within the rebuilt pet list: 0 All, 1 Active Pet Name, 2 Deceased Pet
        // Name. The option has to be picked first, since in the list the form starts with, index 2
        // is Inactive Client.
        pick(field(first, "cbFilter"), 2); // Deceased Pet Name
        QCOMPARE(ModelLocator::getInstance()->searchFilterType(), QString("pet"));
        toolkit::View* second = openForm();
        QVERIFY(second != first);
        // Remembered "pet", option "all": the pet choices with All selected.
        QCOMPARE(labels(field(second, "cbFilter")),
                 (QStringList{"All", "Active Pet Name", "Deceased Pet Name", "Labwork"}));
    }

    void aSearchSendsTheChoicesAndOpensTheFilteredRows() {
        toolkit::View* screen = openForm();
        pickOption(screen, "pet");
        pick(field(screen, "cbFilter"), 2); // Deceased Pet Name
        QTest::keyClicks(screen->findChild<QLineEdit*>("txClue"), "");
        press(screen, "btnSearch");
        QVERIFY(app->waitForCalls("DoOptionalSearch"));
        // Argument 0 is the chosen hospital and argument 4 the code of the chosen filter, here
        // "option3" for Deceased Pet Name.
        const QVariantList sent = app->calls("DoOptionalSearch").last().arguments;
        QCOMPARE(sent.value(0).toInt(), 54);
        QCOMPARE(sent.value(1).toString(), QString("jdoe"));
        QCOMPARE(sent.value(2).toString(), QString(""));
        QCOMPARE(sent.value(3).toString(), QString(""));
        QCOMPARE(sent.value(4).toString(), QString("option3"));
        QTRY_VERIFY(qobject_cast<SearchResultView*>(app->navigator()->activeView()));
        auto* results = qobject_cast<SearchResultView*>(app->navigator()->activeView());
        QVERIFY(!Alert::alert);
        // Every row travels (each client, patient and lab order of the hospital); only the
        // deceased or inactive patients show.
        QCOMPARE(results->result()->sourceRows().size(), worldRecordsAt(54));
        // sourceRows holds the full answer, while length counts only the rows that pass the
        // filter. Here that leaves one patient.
        QCOMPARE(results->result()->length(), 1);
        QCOMPARE(Record::from(results->result()->getItemAt(0)).value("Name").toString(),
                 QString("Oscar"));
        QCOMPARE(field(results, "cbOption")->text(), QString("Deceased Pet Name"));
        app->screenshot("search_form_results");
        // Going back must uncover the same form object, with its filter still chosen, rather than
        // a newly built one.
        popWith(app->navigator(), {});
        QCOMPARE(app->navigator()->activeView(), screen);
        QCOMPARE(field(screen, "cbFilter")->text(), QString("Deceased Pet Name"));
    }

    void withoutAHospitalNothingIsSent() {
        // The current hospital is still 54, but only 12 is listed, so the form finds no match and
        // its selection stays at -1.
        setHospitals({{12, "Eastside Clinic"}});
        toolkit::View* screen = openForm();
        QCOMPARE(field(screen, "cbHospital")->selectedIndex(), -1);
        press(screen, "btnSearch");
        QVERIFY(GalleryTestApp::waitForAlert());
        QCOMPARE(Alert::alert->text(), QString("Hospital and option can't be empty"));
        QCOMPARE(Alert::alert->title(), QString("Information"));
        // Gives a call sent by mistake time to be recorded; counting at once could miss it.
        QTest::qWait(50);
        QCOMPARE(app->calls("DoOptionalSearch").size(), 0);
    }

    void aFailedSearchKeepsTheFormAsTyped_data() {
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<QString>("text");
        QTest::newRow("fault") << fault("Search is down") << "Search is down";
        QTest::newRow("refused") << envelope(QVariantList{}, false) << "Refused";
    }
    // Covers two kinds of failure: a call that faults, and an answer that arrives but reports no
    // success. Both have to end in an Error alert on the same form.
    void aFailedSearchKeepsTheFormAsTyped() {
        QFETCH(QVariant, answer);
        app->gateway().addResult(ServicesModule::sourceOf("SearchServices"), "DoOptionalSearch",
                                 answer);
        toolkit::View* screen = openForm("SearchFormView");
        QTest::keyClicks(screen->findChild<QLineEdit*>("txClue"), "Berg");
        press(screen, "btnSearch");
        QVERIFY(GalleryTestApp::waitForAlert());
        QVERIFY(Alert::alert->text().contains(
            QTest::currentDataTag() == QString("fault") ? "Search is down" : "Refused"));
        QCOMPARE(Alert::alert->title(), QString("Error"));
        QCOMPARE(app->navigator()->activeView(), screen);
        // The default state, the kept keyword and the enabled button together mean the user can
        // search again without retyping anything.
        QCOMPARE(screen->findChild<SearchForm*>()->currentState(), QString("default"));
        QCOMPARE(screen->findChild<QLineEdit*>("txClue")->text(), QString("Berg"));
        QVERIFY(screen->findChild<QPushButton*>("btnSearch")->isEnabled());
    }

    // A switch to another hospital chooses that hospital in the form and keeps what was
    // typed; a search still out for the old hospital opens nothing.
    void theFormFollowsAHospitalSwitch_data() {
        QTest::addColumn<QString>("screen");
        QTest::newRow("search tab") << "SearchFormConfig";
        QTest::newRow("search from a menu") << "SearchFormView";
    }
    void theFormFollowsAHospitalSwitch() {
        QFETCH(QString, screen);
        toolkit::View* form = openForm(screen);
        QCOMPARE(field(form, "cbHospital")->text(), QString("Harbor Vets"));
        QTest::keyClicks(form->findChild<QLineEdit*>("txClue"), "Berg");
        // Holds every answer back for 400 ms, so the search is still out when the hospital changes
        // below.
        app->fixture->server().injectFault("*", StandinFault::delay(400));
        press(form, "btnSearch");
        QVERIFY(app->waitForCalls("DoOptionalSearch"));
        // Switched only after the call has been recorded, so that search belongs to the old
        // hospital, 54.
        ModelLocator::getInstance()->setHOSPITAL_KEY(12);
        QCoreApplication::processEvents();
        QCOMPARE(field(form, "cbHospital")->text(), QString("Eastside Clinic"));
        QCOMPARE(form->findChild<QLineEdit*>("txClue")->text(), QString("Berg"));
        QCOMPARE(form->findChild<SearchForm*>()->currentState(), QString("default"));
        QVERIFY(form->findChild<QPushButton*>("btnSearch")->isEnabled());
        app->fixture->server().clearFaults();
        // Waits twice the delay, long enough for the late answer to have come in. The form must
        // still be the active view afterwards, since that answer belongs to the hospital left
        // behind.
        QTest::qWait(800);
        QCOMPARE(app->navigator()->activeView(), form);

        // A new search shows that dropping the old one did not block the form: it opens its
        // results and sends hospital 12.
        press(form, "btnSearch");
        QTRY_VERIFY(qobject_cast<SearchResultView*>(app->navigator()->activeView()));
        QCOMPARE(app->calls("DoOptionalSearch").last().arguments.value(0).toInt(), 12);
    }

    void anEmptyAnswerOpensAnEmptyList() {
        Record empty;
        empty.set("IsSuccess", true);
        // The answer reports success and names a handler but carries no rows. Unlike a refused
        // answer, it must open the result view with an empty list and raise no alert.
        empty.set("Result", QVariantList{record({{"ServiceHandler", CLIENT}})});
        app->gateway().addResult(ServicesModule::sourceOf("SearchServices"), "DoOptionalSearch",
                                 QVariant::fromValue(empty));
        toolkit::View* screen = openForm();
        press(screen, "btnSearch");
        QTRY_VERIFY(qobject_cast<SearchResultView*>(app->navigator()->activeView()));
        auto* results = qobject_cast<SearchResultView*>(app->navigator()->activeView());
        QCOMPARE(results->result()->length(), 0);
        QVERIFY(!Alert::alert);
    }
};

// The test class is declared in this source file with Q_OBJECT, so the moc output has to be
// included here, after the class.
QTEST_MAIN(TestSearchForm)
#include "tst_SearchForm.moc"
