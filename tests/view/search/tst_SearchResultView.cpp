#include "OpenedLinks.h"
#include "SearchRows.h"
#include "helper/GravatarImage.h"
#include "helper/alert/LoaderMessage.h"
#include "helper/component/PopupAllPhone.h"
#include "toolkit/ArrayCollection.h"
#include "view/search/DoCommonSearchFilter.h"
#include "view/search/SarchResultByClientItemRenderer.h"
#include "view/search/SearchCatalog.h"
#include "view/search/SearchResultFilter.h"
#include "view/search/SearchResultView.h"

#include <QLabel>
#include <QPushButton>

using namespace notestest;
using namespace searchrows;

namespace {

// The tests address these rows by position: 0 is an active client, 1 an inactive client, 2 an
// active pet, 3 a deceased pet and 4 a lab result. Each filter other than "all" keeps exactly one
// of them. Adding or moving a row changes the indexes and counts expected further down.
QVariantList searchRows() {
    return {row(CLIENT, {{"ClientId", 103},
                         {"HospitalId", 54},
                         {"Name", "Lisa Moreau"},
                         {"IsActive", true},
                         {"ClientArea", "217"},
                         {"ClientPhone", "5550103"},
                         {"ClientCell", "5550133"},
                         {"ClientEmail", "lisa.moreau@example.com"},
                         {"Photo", ""},
                         {"Pets", QVariantList{record({{"Name", "Oscar"}})}}}),
            row(CLIENT, {{"ClientId", 102},
                         {"HospitalId", 54},
                         {"Name", "Tom Keller"},
                         {"IsActive", false},
                         {"ClientArea", "217"},
                         {"ClientPhone", "5550102"},
                         {"ClientEmail", ""},
                         {"Photo", ""}}),
            row(PET, {{"AnimalId", 201},
                      {"HospitalId", 54},
                      {"Name", "Rex"},
                      {"OwnerId", 101},
                      {"OwnerName", "Anna Berg"},
                      {"IsDeceased", false},
                      {"IsActive", true},
                      {"Code", ""},
                      {"Weight", 72.5}}),
            row(PET, {{"AnimalId", 204},
                      {"HospitalId", 54},
                      {"Name", "Oscar"},
                      {"OwnerId", 103},
                      {"OwnerName", "Lisa Moreau"},
                      {"IsDeceased", true},
                      {"IsActive", false},
                      {"Code", "D"}}),
            row(LAB, {{"TestId", 501},
                      {"PetId", 9001},
                      {"HospitalId", 54},
                      {"TestName", "Chemistry panel"},
                      {"OrderReceived", "2026/12/20 09:15"}})};
}

QStringList labels(MultiSelectComponent* field) {
    QStringList shown;
    for (int i = 0; i < field->dataProvider()->length(); ++i)
        shown << Record::from(field->dataProvider()->getItemAt(i)).value("label").toString();
    return shown;
}

// The widget is looked up inside the renderer of one row, so the same name in other rows can't be
// hit. It must be visible, so that the tap is one a user could make. A failed check leaves this
// helper only, not the test that called it.
void tapChild(toolkit::ListView* list, int index, const char* name) {
    QTRY_VERIFY(list->rendererAt(index));
    QWidget* target = list->rendererAt(index)->findChild<QWidget*>(name);
    QVERIFY(target);
    QVERIFY(target->isVisible());
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    QCoreApplication::processEvents();
}
} // namespace

class TestSearchResultView : public QObject {
    Q_OBJECT

    std::unique_ptr<GalleryTestApp> app;
    // Collects the links opened while it exists, so the test can compare a tel: link. cleanup()
    // drops it before the application.
    std::unique_ptr<OpenedLinks> dialled;

    // The filter is applied before the push, so the screen starts with the narrowed rows and is
    // told the filter's key only to name it in its field. The result is null when the active view
    // is of another class, which callers can test for.
    SearchResultView* open(const QVariantList& rows, const QString& filter, const QString& type) {
        auto* result = new toolkit::ArrayCollection(rows);
        SearchResultFilter::applyTo(result, filter);
        app->navigator()->pushView("SearchResultView",
                                   SearchResultView::dataFor(result, filter, type));
        QCoreApplication::processEvents();
        QTest::qWait(50);
        return qobject_cast<SearchResultView*>(app->navigator()->activeView());
    }
    static toolkit::ListView* listOf(QWidget* screen) {
        return screen->findChild<toolkit::ListView*>("list");
    }
    static MultiSelectComponent* filterOf(QWidget* screen) {
        return screen->findChild<MultiSelectComponent*>("cbOption");
    }

private slots:
    void init() {
        app = std::make_unique<GalleryTestApp>();
        QVERIFY(app->fixture->isRunning());
        SearchCatalog::registerScreens();
        standIn({"ClientRecord", "PetInfo", "LabworkDetail"});
        dialled = std::make_unique<OpenedLinks>();
    }
    void cleanup() {
        dialled.reset();
        GalleryTestApp::closeAlerts();
        if (PopupAllPhone::popup)
            PopupAllPhone::popup->close();
        if (Chooser::chooser)
            Chooser::chooser->close();
        // Delivers the pending deleteLater() calls of the pop-ups just closed while app is still
        // alive.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app.reset();
    }

    // The type decides which entries are offered and the filter which of them is selected. All and
    // Labwork are offered for each type here; the client and pet entries appear only for their own
    // type or for "all".
    void theFilterFieldOffersTheEntriesOfTheType_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QString>("selected");
        QTest::newRow("all") << "all"
                             << "lab" << QStringList{"All",
                                                     "Active Client",
                                                     "Inactive Client",
                                                     "Active Pet Name",
                                                     "Deceased Pet Name",
                                                     "Labwork"}
                             << "Labwork";
        QTest::newRow("client") << "client"
                                << "inActiveClient"
                                << QStringList{"All", "Active Client", "Inactive Client", "Labwork"}
                                << "Inactive Client";
        QTest::newRow("pet") << "pet"
                             << "all"
                             << QStringList{"All", "Active Pet Name", "Deceased Pet Name",
                                            "Labwork"}
                             << "All";
        // A filter of another type than the search's: nothing is selected.
        QTest::newRow("pet filter, client search")
            << "client"
            << "actpet" << QStringList{"All", "Active Client", "Inactive Client", "Labwork"} << "";
    }
    void theFilterFieldOffersTheEntriesOfTheType() {
        QFETCH(QString, type);
        QFETCH(QString, filter);
        SearchResultView* screen = open(searchRows(), filter, type);
        QVERIFY(screen);
        QTEST(labels(filterOf(screen)), "offered");
        // Trimmed, so a field that holds only blanks counts as nothing selected.
        QTEST(filterOf(screen)->text().trimmed(), "selected");
        // The rows come as the form filtered them.
        QVariantList shown;
        // The expected number is worked out from a fresh set of rows. "all" is passed without
        // asking accepts(). For "actpet" in a client search this gives one row, the active pet,
        // even though the field can't name that filter.
        for (const QVariant& r : searchRows())
            if (filter == "all" || SearchResultFilter::accepts(filter, r))
                shown << r;
        QCOMPARE(listOf(screen)->dataProvider()->length(), shown.size());
    }

    void pickingAFilterNarrowsTheRowsAndSurvivesARecord() {
        SearchResultView* screen = open(searchRows(), "all", "all");
        QCOMPARE(listOf(screen)->dataProvider()->length(), 5);
        app->screenshot("search_results_all");
        pick(filterOf(screen), 5); // Labwork
        QCOMPARE(listOf(screen)->dataProvider()->length(), 1);
        // Labwork left one row and this filter leaves one other row. If it worked on the rows
        // already narrowed, nothing would remain, so each pick must start from the full set.
        pick(filterOf(screen), 4); // Deceased Pet Name
        QCOMPARE(listOf(screen)->dataProvider()->length(), 1);
        // The count was 1 under both filters, so the tap shows which row is left: petId 204
        // belongs to the deceased pet.
        tapChild(listOf(screen), 0, "lblPatientName");
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.last().name, QString("PetInfo"));
        QCOMPARE(opened.last().data.toMap().value("petId").toInt(), 204);
        popWith(app->navigator(), "noRefresh");
        QVERIFY(app->navigator()->activeView() == screen);
        // The field still names the filter the rows carry.
        QCOMPARE(filterOf(screen)->text(), QString("Deceased Pet Name"));
        QCOMPARE(listOf(screen)->dataProvider()->length(), 1);
        // All five rows come back, which shows that the filters hide rows and don't remove them
        // from the collection.
        pick(filterOf(screen), 0);
        QCOMPARE(listOf(screen)->dataProvider()->length(), 5);
    }

    void theRowsOpenRecordsAndLabResults() {
        SearchResultView* screen = open(searchRows(), "all", "all");
        tapChild(listOf(screen), 0, "lblClientName");
        QCOMPARE(opened.last().name, QString("ClientRecord"));
        QCOMPARE(opened.last().data.toMap().value("clientId").toInt(), 103);
        popWith(app->navigator(), {});
        // A pet row leads to two records. Its owner's name opens the client with the row's
        // OwnerId, 101, not the pet itself.
        tapChild(listOf(screen), 2, "lblOwnerName");
        QCOMPARE(opened.last().name, QString("ClientRecord"));
        QCOMPARE(opened.last().data.toMap().value("clientId").toInt(), 101);
        popWith(app->navigator(), {});
        tapChild(listOf(screen), 4, "lblTestName");
        QCOMPARE(opened.last().name, QString("LabworkDetail"));
        const Record test = Record::from(opened.last().data);
        QCOMPARE(test.value("TestId").toInt(), 501);
        QCOMPARE(test.value("allData").toList(), QVariantList{});
        popWith(app->navigator(), "noload");
        QVERIFY(app->navigator()->activeView() == screen);
        QCOMPARE(listOf(screen)->dataProvider()->length(), 5);
    }

    void anEmptySearchStaysEmptyUnderEveryFilter() {
        SearchResultView* screen = open({}, "all", "all");
        // Six passes cover the six entries of type "all". The notice is looked up again on each
        // pass, so it may be rebuilt when the filter changes.
        for (int i = 0; i < 6; ++i) {
            pick(filterOf(screen), i);
            QCOMPARE(listOf(screen)->dataProvider()->length(), 0);
            // It says so rather than showing a blank screen.
            auto* notice = listOf(screen)->findChild<QLabel*>("noData");
            QVERIFY(notice && notice->isVisible());
            QCOMPARE(notice->text(), QString("No results"));
        }
        app->screenshot("search_result_empty");
    }

    // A photo comes first, then the avatar for the e-mail address, then the picture for no user.
    // The first case gives both a photo and an address to prove that order.
    void aClientRowShowsItsPicture_data() {
        QTest::addColumn<QString>("photo");
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("avatar");
        QTest::newRow("photo before e-mail") << "http://127.0.0.1/p.png"
                                             << "a@example.com" << false;
        QTest::newRow("e-mail") << ""
                                << "a@example.com" << true;
        QTest::newRow("neither") << ""
                                 << "" << false;
    }
    void aClientRowShowsItsPicture() {
        QFETCH(QString, photo);
        QFETCH(QString, email);
        QFETCH(bool, avatar);
        SarchResultByClientItemRenderer rowView;
        rowView.setData(row(CLIENT, {{"Photo", photo}, {"ClientEmail", email}}));
        QCOMPARE(rowView.picture()->gravatarImg(), avatar);
        // The source is compared only where no avatar is expected: it is the photo if there is
        // one, otherwise the common picture for no user.
        if (!avatar)
            QCOMPARE(rowView.picture()->source(),
                     photo.isEmpty() ? GravatarImage::noUserSource() : photo);
        QVERIFY(!rowView.showImage());
    }

    void furtherPhonesDropRepeatsAndTheRowsOwn() {
        const auto entry = [](const QString& number, const QString& description) {
            return record({{"Number", number}, {"Description", description}});
        };
        // The row's own number, 217-5550103, removes "Home". 5550133 is kept as "Mobile" the first
        // time and dropped as "Again" the second time, so the first description wins. The numbers
        // left keep their order.
        const QVariantList further = SarchResultByClientItemRenderer::furtherPhones(
            {entry("217-5550103", "Home"), entry("5550133", "Mobile"), entry("5550177", "Work"),
             entry("5550133", "Again")},
            "217-5550103");
        QStringList descriptions;
        for (const QVariant& e : further)
            descriptions << Record::from(e).value("Description").toString();
        QCOMPARE(descriptions, (QStringList{"Mobile", "Work"}));
    }

    // The tap looks up the phones of client 103, the first row. The row's own number, area 217
    // with 5550103, must be missing from the pop-up, which leaves two entries.
    void thePhonesButtonListsTheFurtherNumbers() {
        SearchResultView* screen = open(searchRows(), "all", "all");
        tapChild(listOf(screen), 0, "btnPhones");
        QVERIFY(app->waitForCalls("GetClientPhonesByID"));
        QCOMPARE(app->calls("GetClientPhonesByID").last().arguments, (QVariantList{103}));
        QTRY_VERIFY(PopupAllPhone::popup);
        // The busy strip has to be gone by the time the pop-up is there.
        QVERIFY(!LoaderMessage::strip());
        QStringList numbers;
        for (const QVariant& e : PopupAllPhone::popup->dataPhone())
            numbers << Record::from(e).value("Number").toString();
        QCOMPARE(numbers, (QStringList{"5550133", "217-5550177"}));
        app->screenshot("search_client_phones");
        // The buttons are numbered from 0, so grpPhone-1 is the second number listed, and that is
        // the one dialled.
        QTest::mouseClick(PopupAllPhone::popup->findChild<QPushButton*>("grpPhone-1"),
                          Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(dialled->urls, (QList<QUrl>{QUrl("tel:217-5550177")}));
    }

    // Here the lookup succeeds, but nothing remains for the pop-up to list. The alert takes its
    // place, so an empty pop-up is not shown.
    void aClientWithOnlyItsOwnNumberGetsTheNotice() {
        SearchResultView* screen = open(searchRows(), "all", "all");
        tapChild(listOf(screen), 1, "btnPhones");
        QVERIFY(GalleryTestApp::waitForAlert());
        QCOMPARE(Alert::alert->text(), QString("The client has no phone number on their account."));
        QVERIFY(!PopupAllPhone::popup);
    }

    // The lookup can fail in two ways: the call itself ends in a fault, or an ordinary answer
    // comes back marked as not successful. Both must end in the same state.
    void aFailedPhoneLookupEndsTheBusyStripAndSaysSo_data() {
        QTest::addColumn<QVariant>("answer");
        QTest::newRow("fault") << fault();
        QTest::newRow("refused") << envelope(QVariantList{}, false);
    }
    void aFailedPhoneLookupEndsTheBusyStripAndSaysSo() {
        QFETCH(QVariant, answer);
        // Prepared before the screen opens, so this answer is in place when the tap sends the
        // call.
        app->gateway().addResult(ServicesModule::sourceOf("HalvernClientService"),
                                 "GetClientPhonesByID", answer);
        SearchResultView* screen = open(searchRows(), "all", "all");
        tapChild(listOf(screen), 0, "btnPhones");
        QVERIFY(GalleryTestApp::waitForAlert());
        QVERIFY(Alert::alert->text().contains("phone numbers"));
        QVERIFY(!LoaderMessage::strip());
        QVERIFY(!PopupAllPhone::popup);
        // The button must be enabled again after the failure, otherwise the user could not repeat
        // the lookup. The renderer is fetched anew, as the row may have been rebuilt.
        QVERIFY(listOf(screen)->rendererAt(0)->findChild<QPushButton*>("btnPhones")->isEnabled());
    }
};

QTEST_MAIN(TestSearchResultView)
#include "tst_SearchResultView.moc"
