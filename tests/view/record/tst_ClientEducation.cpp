#include "GalleryTestApp.h"
#include "StandinPaths.h"
#include "helper/component/MultiSelectComponent.h"
#include "helper/datacollection/LazyArrayCollection.h"
#include "platform/amf/Record.h"
#include "platform/config/DeploymentSettings.h"
#include "platform/remoting/Fault.h"
#include "services/ServicesModule.h"
#include "toolkit/ListView.h"
#include "toolkit/Toast.h"
#include "toolkit/UrlOpener.h"
#include "view/record/petinfo/clienteducation/AddArticlesLibrary.h"
#include "view/record/petinfo/clienteducation/AssociatedArticle.h"
#include "view/record/petinfo/clienteducation/ClientEducationRendererComponent.h"
#include "view/record/petinfo/clienteducation/ClientEducationView.h"
#include "view/record/petinfo/clienteducation/SentEmailArticles.h"
#include "vo/PaginationParam.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QUrlQuery>

namespace {
QVariant record(const QVariantMap& fields) {
    return QVariant::fromValue(Record::fromMap(fields));
}

// Builds one successful reply of the article list. Ids are index * 100 + i, so a row tells where
// it came from: page 2, row 5 is 205. They stay unique up to 100 rows a page. The page count is a
// double so that a test can send a fractional one.
QVariant page(int index, int rowsOnPage, double pageCount) {
    QVariantList rows;
    for (int i = 0; i < rowsOnPage; ++i)
        rows << record({{"AssociatedId", index * 100 + i},
                        {"ArticleName", QString("Article %1.%2").arg(index).arg(i)},
                        {"Type", "Client"},
                        {"ClientName", "Anna Berg"},
                        {"Link", "http://127.0.0.1/a"}});
    // Starting from the stock success record keeps its other fields; just the rows and the page
    // count are replaced.
    Record envelope = Record::from(ServicesModule::successRecord());
    envelope.set("Result", rows);
    envelope.set("PageCount", pageCount);
    return QVariant::fromValue(envelope);
}
} // namespace

// Qt Test runs the private slots as tests, once per row where a matching _data slot exists.
// Helpers therefore stand in plain private sections, where they are not taken for tests.
class TestClientEducation : public QObject {
    Q_OBJECT

    std::unique_ptr<GalleryTestApp> app;
    // Filled by the opener that init installs, so links end up here instead of in a browser.
    QList<QUrl> opened;

    // Opens a screen with no data passed to it. On an empty navigator a plain view goes underneath
    // first, as the screen is normally reached from another one. Events are processed before
    // returning so that work queued by the push has run.
    template <typename T> T* push() {
        if (app->navigator()->length() == 0)
            app->navigator()->pushView<toolkit::View>(); // the record below
        auto* view = app->navigator()->pushView<T>();
        QCoreApplication::processEvents();
        return view;
    }
    // The ids set here return as the first two arguments of GetAssociatedArticle. Call it before
    // push: a list opened without a client asks for nothing.
    void setClient() {
        ModelLocator::getInstance()->setclientInfo(
            record({{"HospitalId", 54}, {"ClientId", 101}, {"FullName", "Anna Berg"}}));
    }
    // Scripts a list of `total` articles cut into pages of the size the screen asks for. The page
    // count is given separately, so it need not agree with the total. The handler copies both
    // values because it runs long after this call has returned.
    void pagesOf(int total, double pageCount) {
        app->gateway().addOperation(
            ServicesModule::sourceOf("VeDuzovArticleService", "ROSearchService"),
            "GetAssociatedArticle", [total, pageCount](const GatewayCall& call) {
                // Paging is the third argument and PageIndex counts from 1.
                const auto paging = call.arguments.value(2).value<PaginationParam>();
                const int first = (paging.PageIndex - 1) * paging.PageSize;
                // With 23 articles and pages of 10, page 3 starts at 20 and gets 3 rows; page 4
                // would start at 30, and -7 is bounded to 0 rows.
                return page(paging.PageIndex, qBound(0, total - first, paging.PageSize), pageCount);
            });
    }
    // Needs at least one recorded call, since last() may not be used on an empty list; wait for a
    // call first.
    int lastPageAsked() {
        return app->calls("GetAssociatedArticle")
            .last()
            .arguments.value(2)
            .value<PaginationParam>()
            .PageIndex;
    }
    // Pending layout has to run first, or the maximum scroll position would not yet count rows
    // just added. The wait afterwards gives the screen time to ask for the next page.
    void scrollToEnd(toolkit::ListView* list) {
        QCoreApplication::processEvents();
        list->setVerticalScrollPosition(list->maxScrollPosition());
        QTest::qWait(100);
    }

private slots:
    // Runs before each test and each data row. A failed check here keeps that test from running.
    void init() {
        app = std::make_unique<GalleryTestApp>();
        QVERIFY(app->fixture->isRunning());
        opened.clear();
        toolkit::UrlOpener::setOpener([this](const QUrl& url) {
            opened << url;
            return true;
        });
    }
    // Also runs after a failed test, so an open alert or the opener does not carry over. Alerts
    // are clicked away while the window still exists, and the application goes last.
    void cleanup() {
        GalleryTestApp::closeAlerts();
        toolkit::UrlOpener::setOpener({});
        app.reset();
    }

    void listsTheClientsArticlesAndOpensOne() {
        setClient();
        auto* view = push<ClientEducationView>();
        QVERIFY(app->waitForCalls("GetAssociatedArticle"));
        const QVariantList arguments = app->calls("GetAssociatedArticle").last().arguments;
        // Hospital and client, as setClient gave them, followed by the first page at ten rows.
        QCOMPARE(arguments.mid(0, 2), (QVariantList{54, 101}));
        QCOMPARE(arguments.value(2).value<PaginationParam>(), (PaginationParam{1, 10}));
        QTRY_COMPARE(view->dataList()->length(), 3);
        QCOMPARE(view->currentState(), ClientEducationView::DEFAULT);
        app->screenshot("client_education");

        view->list()->setSelectedIndex(0);
        view->openItem()->trigger();
        // Comparing the whole list also proves that the link was opened once and not twice.
        QCOMPARE(opened, (QList<QUrl>{QUrl("http://127.0.0.1/partner/content.plx?A=5001")}));
    }

    void pagesUntilThePageCount_data() {
        QTest::addColumn<int>("total");
        QTest::addColumn<double>("pageCount");
        QTest::addColumn<int>("pages");
        QTest::newRow("23 articles, 3 pages") << 23 << 3.0 << 3;
        // Page 3 is still asked for because 2 is below 2.5, and no fourth because 3 is above it.
        // The 30 articles fill all three pages.
        QTest::newRow("a page count of 2.5 allows three") << 30 << 2.5 << 3;
    }
    void pagesUntilThePageCount() {
        QFETCH(int, total);
        QFETCH(double, pageCount);
        QFETCH(int, pages);
        pagesOf(total, pageCount);
        setClient();
        auto* view = push<ClientEducationView>();
        QVERIFY(app->waitForCalls("GetAssociatedArticle"));
        // Scrolls once more than there are pages. For 3 pages the waits are for 2, 3 and again 3
        // calls; the last scroll is there to provoke a fourth call, which the count below would
        // catch.
        for (int i = 2; i <= pages + 1; ++i) {
            scrollToEnd(view->list());
            app->waitForCalls("GetAssociatedArticle", qMin(i, pages));
        }
        QCOMPARE(app->calls("GetAssociatedArticle").size(), pages);
        // The rows end at whichever comes first: 23 articles on 3 pages give 23, not 30.
        QCOMPARE(view->dataList()->length(), qMin(total, pages * 10));
    }

    // An answered page without rows must lead to the no-data state, rather than an empty list in
    // the default one.
    void noArticlesShowsNoData() {
        pagesOf(0, 0);
        setClient();
        auto* view = push<ClientEducationView>();
        QVERIFY(app->waitForCalls("GetAssociatedArticle"));
        QTRY_COMPARE(view->currentState(), ClientEducationView::NO_DATA);
    }

    void withoutAClientItSaysSoAndAsksNothing() {
        auto* view = push<ClientEducationView>();
        QCOMPARE(view->currentState(), ClientEducationView::NO_DATA);
        QCOMPARE(app->calls("GetAssociatedArticle").size(), 0);
    }

    // After a removal the loaded rows no longer line up with the server's pages, so the list has
    // to start over instead of just dropping the row.
    void removingReloadsFromPageOne() {
        pagesOf(23, 3);
        setClient();
        auto* view = push<ClientEducationView>();
        QVERIFY(app->waitForCalls("GetAssociatedArticle"));
        scrollToEnd(view->list());
        QVERIFY(app->waitForCalls("GetAssociatedArticle", 2));
        QTRY_COMPARE(view->dataList()->length(), 20);
        // Index 15 is row 5 of page 2, whose id from page() is 205, the 201 + 4 expected below. A
        // row beyond the first page shows that the id is taken from the right page.
        view->list()->setSelectedIndex(15);
        view->removeItem()->trigger();
        QVERIFY(app->waitForCalls("DisassociateArticle"));
        QCOMPARE(app->calls("DisassociateArticle").last().arguments, (QVariantList{54, 201 + 4}));
        // The third call follows the two pages loaded above. Ending at 10 rows, not 30, shows that
        // the old rows were cleared before the new page came in.
        QVERIFY(app->waitForCalls("GetAssociatedArticle", 3));
        QCOMPARE(lastPageAsked(), 1);
        QTRY_COMPARE(view->dataList()->length(), 10);
    }

    void failedPageSaysSoAndCanBeAskedAgain() {
        setClient();
        app->gateway().addOperation(
            ServicesModule::sourceOf("VeDuzovArticleService", "ROSearchService"),
            "GetAssociatedArticle", [](const GatewayCall&) {
                return QVariant::fromValue(Fault::make("Server.Down", "Articles are offline"));
            });
        auto* view = push<ClientEducationView>();
        QVERIFY(GalleryTestApp::waitForAlert());
        QVERIFY(Alert::alert->text().contains("Articles are offline"));
        // Both are needed for another attempt: a list still marked as loading would look busy, and
        // the page number must not have moved past the page that failed.
        QVERIFY(!view->dataList()->isLoading());
        QCOMPARE(view->dataList()->currentPage, 1);
    }

    void aFailedLaterPageKeepsTheRowsAndIsAskedAgain() {
        setClient();
        // Captured by reference, so the count carries over from one call of the handler to the
        // next.
        int failures = 0;
        app->gateway().addOperation(
            ServicesModule::sourceOf("VeDuzovArticleService", "ROSearchService"),
            "GetAssociatedArticle", [&failures](const GatewayCall& call) {
                const auto paging = call.arguments.value(2).value<PaginationParam>();
                // The increment is reached for page 2 alone, so page 1 never uses up the failure.
                // The first request for page 2 fails and the second gets its rows.
                if (paging.PageIndex == 2 && failures++ == 0)
                    return QVariant::fromValue(Fault::make("Server.Busy", "Try later"));
                return page(paging.PageIndex, 10, 3);
            });
        auto* view = push<ClientEducationView>();
        QTRY_COMPARE(view->dataList()->length(), 10);
        scrollToEnd(view->list());
        QVERIFY(GalleryTestApp::waitForAlert());
        QVERIFY(Alert::alert->text().contains("Try later"));
        GalleryTestApp::closeAlerts();
        // The failure must cost nothing already shown: the ten rows and the default state stay,
        // and a retry button appears.
        QCOMPARE(view->dataList()->length(), 10);
        QVERIFY(!view->dataList()->isLoading());
        QCOMPARE(view->currentState(), ClientEducationView::DEFAULT);
        auto* retry = view->findChild<QPushButton*>("btnRetryPage");
        QVERIFY(retry && retry->isVisible());

        QTest::mouseClick(retry, Qt::LeftButton);
        // Page 1, the failed page 2 and its retry make three calls. Asking for page 2 again, not
        // page 3, is what keeps ten articles from being skipped.
        QVERIFY(app->waitForCalls("GetAssociatedArticle", 3));
        QCOMPARE(lastPageAsked(), 2);
        QTRY_COMPARE(view->dataList()->length(), 20);
        QVERIFY(!retry->isVisible());
    }

    // Two requests overlap here: an older one for page 2 and the reload of page 1. The older
    // answer belongs to a list that no longer exists and must not be appended.
    void aPageAnsweredAfterAReloadIsDropped() {
        pagesOf(30, 3);
        setClient();
        auto* view = push<ClientEducationView>();
        QTRY_COMPARE(view->dataList()->length(), 10);
        // Page 2 is slow; removing an article reloads page 1 meanwhile.
        app->fixture->server().injectFault(StandinPaths::Practice + "/gateway.aspx",
                                           StandinFault::delay(600, 1));
        scrollToEnd(view->list());
        // Confirms that page 2 is still outstanding; otherwise the removal would not overlap with
        // it and the test would prove nothing.
        QVERIFY(view->dataList()->isLoading());
        view->list()->setSelectedIndex(0);
        view->removeItem()->trigger();
        QVERIFY(app->waitForCalls("GetAssociatedArticle", 3));
        QTRY_COMPARE(view->dataList()->length(), 10);
        // Outlasts the 600 ms delay, so the late page has had time to arrive. Had it been
        // accepted, the list would hold 20 rows.
        QTest::qWait(900);
        QCOMPARE(view->dataList()->length(), 10);
        QCOMPARE(view->dataList()->currentPage, 1);
        QVERIFY(!view->dataList()->isLoading());
    }

    // An article sent by e-mail has the client's name trimmed, while one associated with the
    // client keeps its leading space, hence the two spaces in that expectation. For an animal the
    // pet's name wins even when a client name is present.
    void rowsNameWhomTheArticleIsFor_data() {
        QTest::addColumn<QVariantMap>("row");
        QTest::addColumn<QString>("text");
        QTest::newRow("sent: client trimmed")
            << QVariantMap{{"Type", "ArticleSent"}, {"ClientName", "  Ann "}}
            << "Associated to: Ann";
        QTest::newRow("animal: the pet")
            << QVariantMap{{"Type", "Animal"}, {"ClientName", "Ann"}, {"AnimalName", "Rex"}}
            << "Associated to: Rex";
        QTest::newRow("client: untrimmed")
            << QVariantMap{{"Type", "Client"}, {"ClientName", " Ann"}} << "Associated to:  Ann";
        QTest::newRow("missing fields") << QVariantMap{} << "Associated to: ";
    }
    void rowsNameWhomTheArticleIsFor() {
        QFETCH(QVariantMap, row);
        QFETCH(QString, text);
        QCOMPARE(ClientEducationRendererComponent::associatedText(record(row)), text);
    }

    // The search text holds an ampersand on purpose: left unencoded, it would end the parameter
    // and the server would see just the part before it. The 25 articles make pages of 10, 10 and
    // 5.
    void searchEncodesTheTextAndPages() {
        QJsonArray articles;
        for (int i = 1; i <= 25; ++i)
            articles.append(QJsonObject{{"ItemNo", i},
                                        {"Title", QString("Cat & dog care %1").arg(i)},
                                        {"Source", "Client Education"},
                                        {"PublishedDate", "2026-03-02"},
                                        {"ArticleID", 5000 + i},
                                        {"Link", QString("/content.plx?A=%1").arg(5000 + i)}});
        app->fixture->server().setData("articles", articles);
        auto* view = push<AddArticlesLibrary>();
        auto* text = view->findChild<QLineEdit*>("txtSearch");
        QTest::keyClicks(text, "Cat & dog");
        QTest::keyClick(text, Qt::Key_Return);
        QTRY_COMPARE(view->articles()->length(), 10);
        QCOMPARE(view->currentState(), AddArticlesLibrary::DEFAULT);
        // Taken before any scrolling, so the last request is the one for page 1.
        const QList<StandinRequest> requests =
            app->fixture->server().requestsTo(StandinPaths::Partner + "/content.plx");
        QVERIFY(!requests.isEmpty());
        QCOMPARE(requests.last().query.queryItemValue("TextRestriction", QUrl::FullyDecoded),
                 QString("Cat & dog"));
        QCOMPARE(requests.last().query.queryItemValue("PageNo"), QString("1"));
        app->screenshot("client_education_library");

        // Two scrolls are enough for pages 2 and 3. The other two check that reaching the end
        // again sends no fourth request.
        for (int i = 0; i < 4; ++i) {
            scrollToEnd(view->list());
            QTest::qWait(100);
        }
        QTRY_COMPARE(view->articles()->length(), 25);
        QCOMPARE(app->fixture->server().requestsTo(StandinPaths::Partner + "/content.plx").size(),
                 3);

        view->list()->setSelectedIndex(0);
        view->findChild<QAction*>("openArticleItem")->trigger();
        QCOMPARE(opened.size(), 1);
        // The article's link is relative in the data, so the screen has to complete it before it
        // can be opened.
        QVERIFY(opened.first().toString().endsWith("/content.plx?A=5001"));
        QVERIFY(!opened.first().isRelative());

        // A new search starts over at page 1.
        QTest::keyClick(text, Qt::Key_Return);
        // Falling from 25 rows back to 10 shows that the new search replaces the old results
        // instead of adding to them.
        QTRY_COMPARE(view->articles()->length(), 10);
    }

    // A library, not the site it searches, whatever the deployment names the site.
    void theLibraryIsTitledAsALibrary() {
        // Without a configured site name the title check would not show that the title ignores it.
        QVERIFY(!DeploymentSettings::instance().clientEducationDomain().isEmpty());
        QCOMPARE(push<AddArticlesLibrary>()->title(), QString("Article Library"));
    }

    // The fields are object names, matched by position with their captions. A caption's own object
    // name is the field's name followed by "Caption".
    void theFormsCaptionEveryField_data() {
        QTest::addColumn<bool>("email");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("e-mail") << true << QStringList{"txtSubject", "txtEmail", "txtNote"}
                                << QStringList{"Subject", "Email address", "Note"};
        QTest::newRow("association")
            << false << QStringList{"lblArticle", "grpChoice", "cmbPatient"}
            << QStringList{"Article", "Associate with", "Patient"};
    }
    void theFormsCaptionEveryField() {
        QFETCH(bool, email);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, captions);
        setFullClient();
        // The two forms are different types, so both branches are cast to the common base that the
        // conditional needs.
        QWidget* view = email ? static_cast<QWidget*>(pushWithRow<SentEmailArticles>())
                              : static_cast<QWidget*>(pushWithRow<AssociatedArticle>());
        for (int i = 0; i < fields.size(); ++i) {
            auto* field = view->findChild<QWidget*>(fields[i]);
            auto* caption = view->findChild<QLabel*>(fields[i] + "Caption");
            QVERIFY2(field && caption, qPrintable(fields[i]));
            // The buddy link ties the caption to its field for keyboard focus, which the caption's
            // text and position alone would not do.
            QCOMPARE(caption->buddy(), field);
            QCOMPARE(caption->text(), captions[i]);
            QVERIFY(caption->isVisible());
            // Geometry is relative to the parent widget, so this comparison relies on caption and
            // field sharing one.
            QVERIFY(caption->geometry().bottom() <= field->geometry().top()); // above its field
        }
        if (!email)
            QCOMPARE(view->findChild<QLabel*>("lblArticle")->text(),
                     QString("Dental care for cats"));
    }

    // The search button is pressed with no text entered, so the search must run without a
    // restriction too.
    void emptyResultShowsNoData() {
        app->fixture->server().setData("articles", QJsonArray{});
        auto* view = push<AddArticlesLibrary>();
        QTest::mouseClick(view->findChild<QPushButton*>("btnSearch"), Qt::LeftButton);
        QTRY_COMPARE(view->currentState(), AddArticlesLibrary::NODATA);
    }

    // Covers two ways to fail: an HTTP error, and an answer that arrives but cannot be read. Both
    // have to end in the same message and the same retry.
    void failedSearchSaysSoAndCanBeAskedAgain_data() {
        QTest::addColumn<bool>("garbage");
        QTest::newRow("server error") << false;
        QTest::newRow("unreadable answer") << true;
    }
    void failedSearchSaysSoAndCanBeAskedAgain() {
        QFETCH(bool, garbage);
        const QString search = StandinPaths::Partner + "/content.plx";
        app->fixture->server().injectFault(search, garbage ? StandinFault::garbageBody()
                                                           : StandinFault::httpStatus(500));
        auto* view = push<AddArticlesLibrary>();
        QTest::mouseClick(view->findChild<QPushButton*>("btnSearch"), Qt::LeftButton);
        QVERIFY(GalleryTestApp::waitForAlert());
        QVERIFY(Alert::alert->text().contains("The article search failed."));
        GalleryTestApp::closeAlerts();
        // Not "No articles were found.": the search did not run to an answer.
        QCOMPARE(view->currentState(), AddArticlesLibrary::DEFAULT);
        QVERIFY(!view->findChild<QLabel*>("noData")->isVisible());
        auto* retry = view->findChild<QPushButton*>("btnRetryPage");
        QVERIFY(retry && retry->isVisible());
        app->screenshot("client_education_library_failed");

        app->fixture->server().clearFaults();
        QTest::mouseClick(retry, Qt::LeftButton);
        QTRY_VERIFY(view->articles()->length() > 0);
        QCOMPARE(view->currentState(), AddArticlesLibrary::DEFAULT);
        QVERIFY(!retry->isVisible());
    }

private:
    // The fuller client that the forms need: title and names for the confirmation text, an address
    // to prefill, and two pets. Their order matters, as index 1 of the patient choice is Bella,
    // 202.
    void setFullClient() {
        ModelLocator::getInstance()->setclientInfo(
            record({{"HospitalId", 54},
                    {"ClientId", 101},
                    {"ClientTitle", "Ms."},
                    {"ClientFirst", "Anna"},
                    {"ClientLast", "Berg"},
                    {"ClientEmail", "anna.berg@example.com"},
                    {"Pets", QVariantList{record({{"AnimalId", 201}, {"Name", "Rex"}}),
                                          record({{"AnimalId", 202}, {"Name", "Bella"}})}}}));
    }
    // Opens a form for one article, handed over as the row a list would pass. The plain view below
    // makes the stack two deep, so a length of 1 later means that the form has closed.
    template <typename T> T* pushWithRow() {
        app->navigator()->pushView<toolkit::View>();
        auto* view = app->navigator()->pushView<T>(
            record({{"Title", "Dental care for cats"}, {"Link", "/content.plx?A=5002"}}));
        QCoreApplication::processEvents();
        return view;
    }

private slots:
    // For the client the id list holds a single 0 instead of a pet's id, and the type tells the
    // two cases apart.
    void associateWithTheClientOrAPet_data() {
        QTest::addColumn<bool>("patient");
        QTest::addColumn<QVariantList>("ids");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("message");
        QTest::newRow("client") << false << QVariantList{0} << "Client"
                                << "Article associated with Ms. Anna Berg";
        QTest::newRow("patient") << true << QVariantList{202} << "Animal"
                                 << "Article associated with Bella";
    }
    void associateWithTheClientOrAPet() {
        QFETCH(bool, patient);
        QFETCH(QVariantList, ids);
        QFETCH(QString, type);
        QFETCH(QString, message);
        setFullClient();
        auto* view = pushWithRow<AssociatedArticle>();
        if (patient) {
            // Choosing the patient option comes first, then the pet; index 1 is the second pet of
            // setFullClient.
            view->findChild<QRadioButton*>("rbPatient")->click();
            view->findChild<MultiSelectComponent*>("cmbPatient")->setSelectedIndex(1);
        }
        app->screenshot("client_education_associate");
        QTest::mouseClick(view->findChild<QPushButton*>("btnAssociate"), Qt::LeftButton);
        QVERIFY(app->waitForCalls("AssociateArticle"));
        // The link goes out relative, just as the row held it, unlike in the e-mail form, which
        // completes it.
        QCOMPARE(app->calls("AssociateArticle").last().arguments,
                 (QVariantList{54, 101, ids, "Dental care for cats", "/content.plx?A=5002", type,
                               "", ""}));
        // The screen closes and says so in a notice that goes by itself, asking nothing.
        QTRY_COMPARE(app->navigator()->length(), 1);
        QVERIFY(toolkit::Toast::current());
        QCOMPARE(toolkit::Toast::current()->text(), message);
        QVERIFY(!Alert::alert || !Alert::alert->isOpen());
        // The notice gets its own display time plus two seconds of slack to disappear without a
        // click.
        QTRY_VERIFY_WITH_TIMEOUT(!toolkit::Toast::current(), toolkit::Toast::ShownMs + 2000);
    }

    // A pet in the model narrows the message to that pet; with just the client set, all of the
    // client's pets are named.
    void emailSendsThePatientOrAllPets_data() {
        QTest::addColumn<bool>("fromPatient");
        QTest::addColumn<QVariantList>("ids");
        QTest::newRow("patient record") << true << QVariantList{201};
        QTest::newRow("client record") << false << QVariantList{201, 202};
    }
    void emailSendsThePatientOrAllPets() {
        QFETCH(bool, fromPatient);
        QFETCH(QVariantList, ids);
        setFullClient();
        // Set before the form is pushed, so that it is in place whenever the form reads it.
        if (fromPatient)
            ModelLocator::getInstance()->setpetInfo(record({{"AnimalId", 201}, {"Name", "Rex"}}));
        auto* view = pushWithRow<SentEmailArticles>();
        QCOMPARE(view->findChild<QLineEdit*>("txtSubject")->text(),
                 QString("Send this article to a friend (Dental care for cats)"));
        QCOMPARE(view->findChild<QLineEdit*>("txtEmail")->text(), QString("anna.berg@example.com"));
        QTest::keyClicks(view->findChild<QTextEdit*>("txtNote"), "See you soon");
        app->screenshot("client_education_email");
        QTest::mouseClick(view->findChild<QPushButton*>("btnSend"), Qt::LeftButton);
        QVERIFY(app->waitForCalls("SendArticle"));
        const QVariantList arguments = app->calls("SendArticle").last().arguments;
        QCOMPARE(arguments.mid(0, 4), (QVariantList{54, 101, ids, "Dental care for cats"}));
        // A mail is read outside the application, so the relative link must be completed with the
        // partner address.
        QCOMPARE(arguments.value(4).toString(),
                 ModelLocator::SEARCH_PARTNER_QA() + "/content.plx?A=5002");
        QCOMPARE(arguments.value(7).toString(), QString("See you soon"));
        QVERIFY(GalleryTestApp::waitForAlert());
        QCOMPARE(Alert::alert->text(), QString("Your article successfully sent"));
        QCOMPARE(Alert::alert->title(), QString("Info"));
        // The form has already closed although the alert is still open.
        QCOMPARE(app->navigator()->length(), 1);
    }

    // A lost connection leaves open whether the mail went out. Repeating the call by itself could
    // send it twice, so the user is told that the result is unknown.
    void sendOnALostConnectionRunsOnceAndSaysTheResultIsUnknown() {
        setFullClient();
        auto* view = pushWithRow<SentEmailArticles>();
        app->fixture->server().injectFault("*",
                                           StandinFault::drop(1).onBodyContaining("SendArticle"));
        QTest::mouseClick(view->findChild<QPushButton*>("btnSend"), Qt::LeftButton);
        QVERIFY(GalleryTestApp::waitForAlert());
        QVERIFY2(Alert::alert->text().contains("result is unknown"),
                 qPrintable(Alert::alert->text()));
        // Gives an automatic repeat time to show up. The count of 1 also shows that the call did
        // reach the gateway, although its answer was lost.
        QTest::qWait(200);
        QCOMPARE(app->calls("SendArticle").size(), 1);
    }

    void absoluteLinksAreMailedUnchanged() {
        QCOMPARE(SentEmailArticles::articleAddress("http://site/a"), QString("http://site/a"));
    }

    // The outputs start at values the first parse must change. The reply states a record total but
    // no page count, which yields 0 pages, and an attribute the article lacks reads as an empty
    // string.
    void replyParsing() {
        int pages = -1;
        bool wellFormed = false;
        const QVariantList rows = AddArticlesLibrary::parseArticles(
            "<R TotalRecords=\"1\"><Articles><Article Title=\"A\" Link=\"/x\"/></Articles></R>",
            &pages, &wellFormed);
        QVERIFY(wellFormed);
        QCOMPARE(pages, 0);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(Record::from(rows.first())["Title"].toString(), QString("A"));
        QCOMPARE(Record::from(rows.first())["Source"].toString(), QString());
        // The elements are never closed. As the flag was true until now, finding it false shows
        // that the parser sets it again on each call.
        AddArticlesLibrary::parseArticles("<R><Articles>", &pages, &wellFormed);
        QVERIFY(!wellFormed);
    }
};

// Supplies main with a QApplication, which the widgets need. The include below it is required
// because a Q_OBJECT class is defined in this source file rather than in a header.
QTEST_MAIN(TestClientEducation)
#include "tst_ClientEducation.moc"
