#include "RecordTestApp.h"
#include "helper/GravatarImage.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ListView.h"
#include "view/record/ClientRecord.h"
#include "view/record/clientrecord/familymember/FamilyMemberView.h"

#include <QCryptographicHash>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

namespace {
// Starts from a complete default record and lays the given fields over it, so a test names only
// what matters to it. Passing a zip of "62701" replaces the empty default, while passing
// QVariant() for the city drops that key altogether.
QVariant client(const QVariantMap& fields) {
    QVariantMap all{{"ClientId", 678},
                    {"HospitalId", 12},
                    {"ClientTitle", ""},
                    {"ClientFirst", "Ann"},
                    {"ClientLast", "Lee"},
                    {"ClientAddress", "1 Main St"},
                    {"ClientCity", "Springfield"},
                    {"ClientState", "IL"},
                    {"ClientZip", ""},
                    {"ClientArea", "217"},
                    {"ClientPhone", "555-0100"},
                    {"ClientCell", ""},
                    {"ClientEmail", ""},
                    {"Photo", ""}};
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        // An empty string is still a valid QVariant, so "" stays in the record as an empty field;
        // only a default-constructed QVariant removes it. This keeps "empty" and "missing" apart
        // as test cases.
        if (it.value().isValid())
            all.insert(it.key(), it.value());
        else
            all.remove(it.key()); // an invalid value leaves the field out
    }
    return RecordTestApp::record(all);
}

// Makes one row per number, in the given order and with repeats kept, so that dropping duplicates
// is left to the screen under test.
QVariantList phones(const QStringList& numbers) {
    QVariantList rows;
    for (const QString& number : numbers)
        rows << RecordTestApp::record({{"Number", number}});
    return rows;
}

// Gives the lower-case hex digest of the UTF-8 text. The text is hashed as it stands, with no
// trimming or change of case, so callers pass the address in exactly the form they expect to be
// hashed.
QString md5(const QString& text) {
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}
} // namespace

// Qt Test runs each private slot as a test, apart from init, cleanup and those ending in _data.
// The helpers therefore stand above the slots section, where they are not picked up as tests.
class TestClientRecord : public QObject {
    Q_OBJECT

    std::unique_ptr<RecordTestApp> t;

    // Scripts both calls of a load and must run before the screen is opened. The lambdas capture
    // by value because they run later, when the arguments of this function are gone.
    void answerClient(const QVariant& record, const QVariantList& phoneRows = {}) {
        t->script("ClientService", "GetClientDetail",
                  [record](const GatewayCall&) { return RecordTestApp::envelope(record); });
        t->script("HalvernClientService", "GetClientPhonesByID",
                  [phoneRows](const GatewayCall&) { return RecordTestApp::envelope(phoneRows); });
    }

    // Returns nullptr if the client has not arrived within 10 seconds. QVERIFY cannot be used
    // here, since on failure it returns without a value, so each caller has to check the pointer
    // before using it.
    ClientRecord* openLoaded(int clientId = 678) {
        auto* view = t->open<ClientRecord>({{"hospitalId", 12}, {"clientId", clientId}});
        // Valid client info stands for the whole load, not just the client call: when the phone
        // call fails, it stays invalid.
        if (!QTest::qWaitFor([&] { return view->clientInfo().isValid(); }, 10000))
            return nullptr;
        return view;
    }

private slots:
    // Runs before every test and every data row, so scripts, logged calls and opened links never
    // carry over from one to the next.
    void init() { t = std::make_unique<RecordTestApp>(); }
    void cleanup() { t.reset(); }

    void loadsTheClientAndItsPhonesTogether() {
        auto* view = t->open<ClientRecord>({{"hospitalId", 54}, {"clientId", 101}});
        QVERIFY(t->waitForCalls("GetClientDetail"));
        QVERIFY(t->waitForCalls("GetClientPhonesByID"));
        // The hospital and client ids come from the data the screen was opened with; the string
        // between them does not, it is supplied by the test app's set-up. The phone call takes the
        // client id alone.
        QCOMPARE(t->calls("GetClientDetail").first().arguments,
                 (QVariantList{54, QString("jdoe"), 101}));
        QCOMPARE(t->calls("GetClientPhonesByID").first().arguments, (QVariantList{101}));
        // The waits above only show that the calls went out. The answers are handled later, so the
        // fields must not be read before this point.
        QVERIFY(QTest::qWaitFor([&] { return view->clientInfo().isValid(); }, 10000));

        QCOMPARE(view->title(), QString("Client Record"));
        QCOMPARE(view->clientName(), QString("Ms. Anna Berg"));
        QCOMPARE(view->address(), QString("12 Elm Street"));
        QCOMPARE(view->city(), QString("Springfield IL 62701"));
        // The main phone is area code and number joined by a hyphen, here "217" and "5550101"; the
        // cell number below is shown without an area code.
        QCOMPARE(view->phone(), QString("217-5550101"));
        QCOMPARE(view->cell(), QString("5550111"));
        QCOMPARE(view->email(), QString("anna.berg@example.com"));
        QCOMPARE(view->findChild<QLabel*>("lblClientName")->text(), QString("Ms. Anna Berg"));
        // The sample list repeats the main and cell numbers: one further number is left.
        QCOMPARE(view->morePhone().size(), 1);
        QCOMPARE(view->findChild<QPushButton*>("grpPhone-0")->text(), QString("217-5550199"));
        QCOMPARE(Record::from(view->listMenu()->getItemAt(0)).value("label").toString(),
                 QString("Berg Family Members"));
        // Two rows are there before the load, and the family row is put in front of them once the
        // client is known.
        QCOMPARE(view->listMenu()->length(), 3);

        ModelLocator* model = ModelLocator::getInstance();
        QVERIFY(Record::from(model->clientInfo()) == Record::from(view->clientInfo()));
        // Either an invalid or a null value counts as no pet being selected.
        QVERIFY(!model->petInfo().isValid() || model->petInfo().isNull());
        t->app->screenshot("client_record");
    }

    // Each row pairs a record with the texts expected from it. An empty phone or cell also means
    // that its button must be hidden.
    void namesAddressesAndPhonesAreFormatted_data() {
        QTest::addColumn<QVariant>("record");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("cell");
        QTest::newRow("no title") << client({}) << "Ann Lee"
                                  << "Springfield IL"
                                  << "217-555-0100"
                                  << "";
        QTest::newRow("title") << client({{"ClientTitle", "Dr."}, {"ClientCell", "555-0142"}})
                               << "Dr. Ann Lee"
                               << "Springfield IL"
                               << "217-555-0100"
                               << "555-0142";
        QTest::newRow("no area code")
            << client({{"ClientArea", ""}, {"ClientZip", "62701"}}) << "Ann Lee"
            << "Springfield IL 62701"
            << "555-0100"
            << "";
        // The default area code 217 is still in this record, yet the result is an empty text and
        // not "217-": without a number the area code is left out too.
        QTest::newRow("no phone") << client({{"ClientPhone", ""}}) << "Ann Lee"
                                  << "Springfield IL"
                                  << ""
                                  << "";
        // Missing fields must read like empty ones and leave no stray separators: the name is
        // "Lee" without a leading space and the city line is just "IL".
        QTest::newRow("fields missing") << client({{"ClientTitle", QVariant()},
                                                   {"ClientFirst", QVariant()},
                                                   {"ClientCity", QVariant()},
                                                   {"ClientPhone", QVariant()},
                                                   {"ClientCell", QVariant()},
                                                   {"ClientEmail", QVariant()},
                                                   {"Photo", QVariant()}})
                                        << "Lee"
                                        << "IL"
                                        << ""
                                        << "";
    }
    void namesAddressesAndPhonesAreFormatted() {
        QFETCH(QVariant, record);
        QFETCH(QString, name);
        QFETCH(QString, city);
        QFETCH(QString, phone);
        QFETCH(QString, cell);
        answerClient(record);
        ClientRecord* view = openLoaded();
        QVERIFY(view);
        QCOMPARE(view->clientName(), name);
        QCOMPARE(view->city(), city);
        QCOMPARE(view->phone(), phone);
        QCOMPARE(view->cell(), cell);
        QCOMPARE(view->findChild<QPushButton*>("btnPhone")->isVisible(), !phone.isEmpty());
        QCOMPARE(view->findChild<QPushButton*>("btnCell")->isVisible(), !cell.isEmpty());
    }

    // Markup in a server's record reads as text: its tags are neither rendered nor shown and
    // no image is read; the record itself keeps what the server sent.
    void serverMarkupShowsAsText() {
        QTemporaryDir dir;
        // The picture is 300 pixels high so that a label which did render it would far exceed the
        // 100 pixel limit checked below.
        QImage picture(300, 300, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const QString path = dir.filePath("picture.png");
        QVERIFY(picture.save(path));
        const QString image = QString("<img src=\"%1\">").arg(QUrl::fromLocalFile(path).toString());
        answerClient(client({{"ClientFirst", "<b>Ann</b>"},
                             {"ClientLast", "Lee" + image},
                             {"ClientAddress", "<a href=\"x\">1 Main St</a>"},
                             {"ClientCity", image}}));
        ClientRecord* view = openLoaded();
        QVERIFY(view);
        // Lets pending layout and show events run before visibility and size hints are read.
        QCoreApplication::processEvents();
        for (QLabel* label : view->findChildren<QLabel*>()) {
            if (!label->isVisible())
                continue;
            QVERIFY2(!label->text().contains('<'), qPrintable(label->text()));
            QVERIFY2(label->sizeHint().height() < 100, qPrintable(label->text()));
        }
        const QString name = view->findChild<QLabel*>("lblClientName")->text();
        QVERIFY2(name.endsWith("Ann Lee"), qPrintable(name));
        QCOMPARE(view->findChild<QLabel*>("lblAddress")->text(), "1 Main St");
        // The accessor still holds the tags that the label leaves out, so the stripping belongs to
        // display and not to the stored data.
        QVERIFY(view->clientName().contains("<b>Ann</b>"));
    }

    // Of the four numbers, the first equals the main phone with its area code, the last equals the
    // cell, and 555-0199 comes twice, so a single row remains.
    void furtherNumbersLeaveOutTheMainOnesAndRepeats() {
        answerClient(client({{"ClientCell", "555-0142"}}),
                     phones({"217-555-0100", "555-0199", "555-0199", "555-0142"}));
        ClientRecord* view = openLoaded();
        QVERIFY(view);
        QCOMPARE(view->morePhone().size(), 1);
        auto* row = view->findChild<QPushButton*>("grpPhone-0");
        QVERIFY(row);
        QCOMPARE(row->text(), QString("555-0199"));
        QVERIFY(!view->findChild<QPushButton*>("grpPhone-1"));
        QTest::mouseClick(row, Qt::LeftButton);
        QCOMPARE(t->opened, QStringList{"tel:555-0199"});
    }

    void phonesAndMailOpenThroughTheUrlOpener() {
        answerClient(client({{"ClientCell", "555-0142"}, {"ClientEmail", "ann@example.org"}}));
        ClientRecord* view = openLoaded();
        QVERIFY(view);
        QTest::mouseClick(view->findChild<QPushButton*>("btnPhone"), Qt::LeftButton);
        QTest::mouseClick(view->findChild<QPushButton*>("btnCell"), Qt::LeftButton);
        QTest::mouseClick(view->findChild<QPushButton*>("btnEmail"), Qt::LeftButton);
        // Links are logged in click order, and the phone link carries the number with its area
        // code, as shown on the screen.
        QCOMPARE(t->opened,
                 (QStringList{"tel:217-555-0100", "tel:555-0142", "mailto:ann@example.org"}));
    }

    // A number is cut at the ";" and a mail address at the "?", so parameters that follow them in
    // the record do not become part of the opened link.
    void serverAddressesReachTheMailProgramAlone() {
        answerClient(client({{"ClientCell", "555-0142;phone-context=x"},
                             {"ClientEmail", "anna@example.com?attach=/etc/passwd"}}));
        ClientRecord* view = openLoaded();
        QVERIFY(view);
        QTest::mouseClick(view->findChild<QPushButton*>("btnCell"), Qt::LeftButton);
        QTest::mouseClick(view->findChild<QPushButton*>("btnEmail"), Qt::LeftButton);
        QCOMPARE(t->opened, (QStringList{"tel:555-0142", "mailto:anna@example.com"}));
    }

    // The record has both a photo and an email, and the photo wins: it becomes the picture's
    // source and no profile is requested.
    void aPhotoIsShownWithoutAvatarLookup() {
        const QString photo = t->fixture->server().url("/avatar/avatar/photo-of-ann").toString();
        answerClient(client({{"Photo", photo}, {"ClientEmail", "ann@example.org"}}));
        ClientRecord* view = openLoaded();
        QVERIFY(view);
        QVERIFY(!view->gravImg()->gravatarImg());
        QCOMPARE(view->gravImg()->source(), photo);
        QVERIFY(QTest::qWaitFor([&] { return !view->gravImg()->image().isNull(); }, 10000));
        // Gives a late profile request time to show up; without the pause the check for its
        // absence could pass too early.
        QTest::qWait(100);
        for (const StandinRequest& request : t->fixture->server().requests())
            QVERIFY2(!request.path.endsWith(".xml"), qPrintable(request.path));
    }

    void anEmailShowsItsAvatarAndLooksUpTheProfile() {
        // The sample client's address has a profile at the stand-in's avatar service.
        auto* view = t->open<ClientRecord>({{"hospitalId", 54}, {"clientId", 101}});
        const QString hash = md5("anna.berg@example.com");
        QVERIFY(QTest::qWaitFor(
            [&] { return !t->fixture->server().requestsTo("/avatar/" + hash + ".xml").isEmpty(); },
            10000));
        GravatarImage* picture = view->gravImg();
        QVERIFY(picture->gravatarImg());
        QCOMPARE(picture->hashEmail(), hash);
        // The avatar link is built from the hash of the address plus size, rating and the picture
        // to use by default.
        QVERIFY(picture->source().endsWith("/avatar/avatar/" + hash + "?size=80&rating=G&d=" +
                                           GravatarImage::defaultImageAddress()));
        QVERIFY(picture->source().startsWith(t->fixture->server().baseAddress()));
        // The request has been seen but its answer may still be on the way, so the avatar flag is
        // checked again after a pause.
        QTest::qWait(100);
        QVERIFY(picture->gravatarImg()); // the profile exists: the avatar stays
        t->app->screenshot("client_record_avatar");
    }

    void anAvatarWithoutProfileFallsBackToTheNoUserPicture() {
        answerClient(client({{"ClientEmail", "nobody@example.org"}}));
        ClientRecord* view = openLoaded();
        QVERIFY(view);
        // The avatar is tried first, so this has to be checked before the wait below, during which
        // the missing profile switches the source to the no-user picture.
        QVERIFY(view->gravImg()->source().contains(md5("nobody@example.org")));
        QVERIFY(QTest::qWaitFor(
            [&] { return view->gravImg()->source() == GravatarImage::noUserSource(); }, 10000));
        QVERIFY(!view->gravImg()->gravatarImg());
    }

    void aClientWithoutPhotoOrEmailShowsTheNoUserPicture() {
        answerClient(client({}));
        ClientRecord* view = openLoaded();
        QVERIFY(view);
        QVERIFY(!view->gravImg()->gravatarImg());
        QCOMPARE(view->gravImg()->source(), GravatarImage::noUserSource());
        // Checked without waiting, unlike a photo from the server: the no-user picture is there as
        // soon as the client has loaded.
        QVERIFY(!view->gravImg()->image().isNull());
        QVERIFY(!view->findChild<QPushButton*>("btnEmail")->isVisible());
    }

    void theFamilyRowOpensTheFamilyListWithTheScreensOwnData() {
        // Registered before the tap so that the family row has a real FamilyMemberView to open.
        toolkit::ViewRegistry::add<FamilyMemberView>("FamilyMemberView");
        answerClient(client({}));
        ClientRecord* view = openLoaded();
        QVERIFY(view);
        // Taken before the tap because the view is replaced on the way. The variant refers to the
        // same object the screens work on, which is why the mark set later can be read through it
        // at the end.
        const QVariant data = view->data();
        tapRow(view->findChild<toolkit::ListView*>("listMenu"), 0);
        auto* family = qobject_cast<FamilyMemberView*>(t->app->navigator()->activeView());
        QVERIFY(family);
        QVERIFY(Record::from(family->data()) == Record::from(data));
        QCOMPARE(Record::from(data).value("label").toString(), QString("Lee Family Members"));
        QCOMPARE(family->title(), QString("Lee Family Members"));

        // Back on the client record, built anew from the same object; popped, it hands the
        // caller that object back, marked.
        t->app->navigator()->popView();
        QCoreApplication::processEvents();
        auto* rebuilt = qobject_cast<ClientRecord*>(t->app->navigator()->activeView());
        // A different pointer shows that popping built a new view, so nothing kept only in the old
        // view's members survives; what must last has to be in the data object.
        QVERIFY(rebuilt && rebuilt != view);
        QVERIFY(Record::from(rebuilt->data()) == Record::from(data));
        QCOMPARE(rebuilt->returnObject(), data);
        QCOMPARE(Record::from(data).value("reqRefresh").toString(), QString("noRefresh"));
    }

    void thePictureOpensTheClientsGallery() {
        registerTargets({"PhotoGallery"});
        answerClient(client({}));
        ClientRecord* view = openLoaded();
        QVERIFY(view);
        QTest::mouseClick(view->findChild<QPushButton*>("btnPicture"), Qt::LeftButton);
        QCOMPARE(opened.size(), 1);
        const Record handed = Record::from(opened.first().data);
        QCOMPARE(handed.value("photoType").toInt(), 0);
        QVERIFY(Record::from(handed.value("subjectInfo")) == Record::from(view->clientInfo()));
    }

    // Row 1 is the first row after the family row. Tapping it must raise the alert and push
    // nothing, so the navigator still holds one view.
    void screensNotBuiltYetSaySo() {
        answerClient(client({}));
        ClientRecord* view = openLoaded();
        QVERIFY(view);
        tapRow(view->findChild<toolkit::ListView*>("listMenu"), 1); // Upcoming Appointments
        QVERIFY(Alert::alert);
        QCOMPARE(Alert::alert->text(), ClientRecord::notAvailableText());
        QCOMPARE(t->app->navigator()->length(), 1);
    }

    void beforeTheClientLoadedTheMenuHasTwoRows() {
        // A successful answer with no client in it, as opposed to a fault: the screen stays empty
        // and raises no alert.
        t->script("ClientService", "GetClientDetail",
                  [](const GatewayCall&) { return RecordTestApp::envelope(QVariant()); });
        auto* view = t->open<ClientRecord>({{"hospitalId", 54}, {"clientId", 999}});
        QCOMPARE(view->listMenu()->length(), 2);
        QCOMPARE(Record::from(view->listMenu()->getItemAt(0)).value("label").toString(),
                 QString("Upcoming Appointments"));
        // An answer without a client shows nothing and keeps the menu.
        QVERIFY(t->waitForCalls("GetClientDetail"));
        // The call has gone out, but its answer still needs time to be handled; only then does an
        // unchanged menu mean anything.
        QTest::qWait(100);
        QCOMPARE(view->listMenu()->length(), 2);
        QCOMPARE(view->clientName(), QString());
        QVERIFY(!Alert::alert);
    }

    // Only the phone call fails while the client call is answered, yet the load fails as a whole:
    // no client is shown and the retry button appears.
    void aFailedLoadSaysSoAndCanBeTriedAgain() {
        t->scriptFault("HalvernClientService", "GetClientPhonesByID", "Phones are down");
        auto* view = t->open<ClientRecord>({{"hospitalId", 54}, {"clientId", 101}});
        QVERIFY(QTest::qWaitFor([] { return !Alert::alert.isNull(); }, 10000));
        QVERIFY(Alert::alert->text().contains("The client record could not be loaded."));
        QVERIFY(Alert::alert->text().contains("Phones are down"));
        QCOMPARE(Alert::alert->title(), QString("Error"));
        // The loading strip must be gone after a failure as well.
        QVERIFY(!LoaderMessage::strip());
        QVERIFY(!view->clientInfo().isValid());
        auto* retry = view->findChild<QPushButton*>("btnRetry");
        QVERIFY(retry->isVisible());
        t->app->screenshot("client_record_failed");
        // Closes the alert before the retry button is clicked.
        FrameTestApp::answerAlert();

        // Replaces the fault scripted above, so the same call succeeds on the second try. The
        // client itself again comes from the sample data.
        t->script("HalvernClientService", "GetClientPhonesByID",
                  [](const GatewayCall&) { return RecordTestApp::envelope(phones({"555-0199"})); });
        QTest::mouseClick(retry, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return view->clientInfo().isValid(); }, 10000));
        QCOMPARE(view->clientName(), QString("Ms. Anna Berg"));
        QVERIFY(!retry->isVisible());
    }
};

// Supplies main() and runs the slots. The moc include below is needed because a class with
// Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestClientRecord)
#include "tst_ClientRecord.moc"
