/*
 * Drives the health log detail screen through its own buttons and checks both the calls it sends
 * and the value it hands back on closing. A test builds an entry with entry() and infoWith(),
 * opens the screen over another view with open(), presses something, and then reads the recorded
 * calls, the active view or the object returned to the view underneath. That object is "load"
 * after an accepted status change and "noLoad" when nothing was changed. The app, its server
 * fixture and the view underneath belong to one test: init() starts them, cleanup() stops them,
 * and open() has to run before handedBack() is of use.
 */
#include "../MailTestApp.h"
#include "helper/viewerbase/CallFailure.h"
#include "toolkit/AsyncImage.h"
#include "view/halverns/clientmessage/ClientMessageCatalog.h"
#include "view/halverns/healthlog/HealthLogDetail.h"

#include <QClipboard>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

using namespace mailtest;

namespace {
// An invalid id leaves PhotoId out of the record altogether, so photo({}, ...) is a photo without
// an id, which is a different case from photo(0, ...), whose id is present and zero.
QVariant photo(const QVariant& id, const QString& address) {
    QVariantMap fields{{"PhotoThumbnail", address}};
    if (id.isValid())
        fields.insert("PhotoId", id);
    return record(fields);
}

// The entry's HospitalId is 61 while the status call is expected to carry 54, so a test can tell
// which of the two hospitals was used. By default the info list is empty, which is the case of an
// entry without info.
QVariant entry(const QString& status, const QVariantList& info = {},
               const QString& date = "03/14/2026", const QString& time = "08:15 AM") {
    return record({{"Id", 2501},
                   {"Status", status},
                   {"LogDate", date},
                   {"LogTime", time},
                   {"HospitalId", 61},
                   {"ClientId", 0},
                   {"ClientName", "Anna Berg"},
                   {"AnimalId", 201},
                   {"AnimalName", "Rex"},
                   {"LogInfo", info}});
}

// Returns a list holding one record. The order in which the fields are set matters, because the
// copy test expects its lines in the same order: Weight, Appetite, Mood, Photos.
QVariantList infoWith(const QVariantList& photos) {
    Record info;
    info.set("Weight", "72.1 lb");
    info.set("Appetite", "Ate less today");
    info.set("Mood", "Playful");
    info.set("Photos", photos);
    return {QVariant::fromValue(info)};
}
} // namespace

class TestHealthLogDetail : public QObject {
    Q_OBJECT

    std::unique_ptr<GalleryTestApp> app;
    // The view the detail screen is opened over. open() sets it, and it belongs to the current
    // app, so it must not be used before open() or carried over into another test.
    toolkit::View* below = nullptr;

    HealthLogDetail* open(const QVariant& data) {
        return openOver<HealthLogDetail>(*app, below, "HealthLogDetail", data);
    }
    QVariant handedBack() const { return below->returnedObject(); }
    // findChildren walks the widgets in child order, and the photo test depends on that when it
    // checks the thumbnails by index.
    QList<toolkit::AsyncImage*> thumbnails(QWidget* view) const {
        return view->findChildren<toolkit::AsyncImage*>("photoThumbnail");
    }

private slots:
    void init() {
        app = start();
        QVERIFY(app->fixture->isRunning());
    }
    void cleanup() { stop(app); }

    void theStatusButtonSendsTheOtherStatusAndPopsWithLoad_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("sent");
        QTest::newRow("pending") << "Pending"
                                 << "Reviewed";
        QTest::newRow("reviewed") << "Reviewed"
                                  << "Pending";
        // "Pending" is the one status here that turns into "Reviewed". A status that is neither of
        // the two, such as "Flagged", is sent as "Pending", just as "Reviewed" is.
        QTest::newRow("other status") << "Flagged"
                                      << "Pending";
    }
    void theStatusButtonSendsTheOtherStatusAndPopsWithLoad() {
        QFETCH(QString, status);
        QFETCH(QString, sent);
        HealthLogDetail* view = open(entry(status, infoWith({})));
        QVERIFY(view);
        QTest::mouseClick(view->findChild<QPushButton*>("btnStatus"), Qt::LeftButton);
        QVERIFY(app->waitForCalls("UpdateHealthLogStatus"));
        const GatewayCall call = app->calls("UpdateHealthLogStatus").first();
        // The selected hospital, not the entry's own.
        QCOMPARE(call.arguments.value(0).toInt(), 54);
        // The entry's id travels inside a list, even though a single entry is changed.
        QCOMPARE(call.arguments.value(1).toList(), QVariantList{2501});
        QCOMPARE(call.arguments.value(2).toString(), sent);
        // The screen leaves after the server has answered, so the active view is polled instead of
        // compared once.
        QTRY_COMPARE(app->navigator()->activeView(), below);
        QCOMPARE(handedBack(), QVariant("load"));
        QVERIFY(!Alert::alert);
    }

    void goingBackWithoutAChangeHandsBackNoLoad() {
        open(entry("Pending", infoWith({})));
        app->screenshot("healthlog_detail_empty_photos");
        app->navigator()->popView();
        QCoreApplication::processEvents();
        QCOMPARE(handedBack(), QVariant("noLoad"));
        QVERIFY(app->calls("UpdateHealthLogStatus").isEmpty());
    }

    void aRefusedOrFailedChangeKeepsTheScreenAndHandsBackNoLoad_data() {
        QTest::addColumn<bool>("refused");
        QTest::newRow("IsSuccess false") << true;
        QTest::newRow("fault") << false;
    }
    void aRefusedOrFailedChangeKeepsTheScreenAndHandsBackNoLoad() {
        QFETCH(bool, refused);
        HealthLogDetail* view = open(entry("Pending", infoWith({})));
        // Injected after the screen is open, so that nothing sent while opening can use the fault
        // up. It is limited to one call, which is why the second press further down gets a normal
        // answer and succeeds.
        app->fixture->server().injectFault("*", refused ? StandinFault::notSuccess(1)
                                                        : StandinFault::amfFault(1));
        QTest::mouseClick(view->findChild<QPushButton*>("btnStatus"), Qt::LeftButton);
        QVERIFY(GalleryTestApp::waitForAlert());
        QCOMPARE(app->navigator()->activeView(), view);
        // The flag must stay false after a failure: going back from here would otherwise tell the
        // list to load again for a change the server never made.
        QVERIFY(!view->isStatusChange());
        if (refused)
            QVERIFY(Alert::alert->findChild<QLabel*>()); // the server's message is told
        app->screenshot("healthlog_detail_refused");
        GalleryTestApp::closeAlerts();
        // It can be tried again, and this time it counts.
        QTest::mouseClick(view->findChild<QPushButton*>("btnStatus"), Qt::LeftButton);
        QTRY_COMPARE(app->navigator()->activeView(), below);
        QCOMPARE(handedBack(), QVariant("load"));
    }

    // The entry was listed under the hospital left: the screen closes with "noLoad" and
    // sends no status for it, whether it was on top or under a record at the switch.
    void aHospitalSwitchClosesTheScreenWithoutSending_data() {
        QTest::addColumn<bool>("underRecord");
        QTest::addColumn<bool>("pressAfterSwitch");
        QTest::newRow("on top") << false << false;
        QTest::newRow("on top, status pressed") << false << true;
        QTest::newRow("under the client record") << true << false;
    }
    void aHospitalSwitchClosesTheScreenWithoutSending() {
        QFETCH(bool, underRecord);
        QFETCH(bool, pressAfterSwitch);
        HealthLogDetail* view = open(entry("Pending", infoWith({})));
        QVERIFY(view);
        if (underRecord) {
            QTest::mouseClick(view->findChild<QPushButton*>("btnClient"), Qt::LeftButton);
            QTRY_COMPARE(opened.size(), 1);
        }
        // Moves the selection away from the hospital the screen was opened under. The optional
        // press on the status button follows without a wait, so it reaches the screen as close to
        // the switch as possible.
        ModelLocator::getInstance()->setHOSPITAL_KEY(55);
        if (pressAfterSwitch)
            QTest::mouseClick(view->findChild<QPushButton*>("btnStatus"), Qt::LeftButton);
        if (underRecord) {
            toolkit::View* record = app->navigator()->activeView();
            QVERIFY(record != view && record != below);
            app->navigator()->popView(); // the screen closes as soon as it is shown again
        }
        QTRY_COMPARE(app->navigator()->activeView(), below);
        QCOMPARE(handedBack(), QVariant("noLoad"));
        // A call sent by mistake needs a moment to arrive. Without this pause the check for no
        // calls could pass before the call was recorded.
        QTest::qWait(100);
        QVERIFY(app->calls("UpdateHealthLogStatus").isEmpty());
    }

    // Five photos go in and four thumbnails come out, because the one with id 0 is skipped. The
    // photo without any id is kept, so a missing id is not treated as zero. The query endings make
    // the addresses distinct, which shows exactly which photo ended up at which index.
    void photosWithIdZeroAreSkippedAndOnlyWebAddressesLoad() {
        const QString served = app->fixture->server().baseAddress() + "/avatar/photos/1.png";
        HealthLogDetail* view =
            open(entry("Pending", infoWith({photo(1, served), photo(0, served + "?zero"),
                                            photo({}, "/etc/passwd"), photo(3, "data:,x"),
                                            photo(4, served + "?second")})));
        const QList<toolkit::AsyncImage*> images = thumbnails(view);
        QCOMPARE(images.size(), 4);
        QCOMPARE(images.at(0)->source(), served);
        QCOMPARE(images.at(1)->source(), QString()); // a path is never read
        QCOMPARE(images.at(2)->source(), QString()); // nor a data address
        QCOMPARE(images.at(3)->source(), served + "?second");
        QTRY_VERIFY(!images.at(0)->image().isNull());
        QVERIFY(images.at(1)->image().isNull());
        app->screenshot("healthlog_detail");
    }

    void theValuesAreShownAndCopiedOneLineEach() {
        HealthLogDetail* view = open(entry("Pending", infoWith({})));
        QCOMPARE(view->findChild<QLabel*>("value_Weight")->text(), QString("72.1 lb"));
        // Plain text keeps a value that happens to contain markup from being rendered as rich
        // text, which a QLabel would otherwise do when it detects tags.
        QCOMPARE(view->findChild<QLabel*>("value_Mood")->textFormat(), Qt::PlainText);
        // Puts a known text on the clipboard first, so that a copy button doing nothing would be
        // noticed.
        QGuiApplication::clipboard()->setText("before");
        QTest::mouseClick(view->findChild<QPushButton*>("btnCopy"), Qt::LeftButton);
        // The empty photo list still gets its own line, written as "[]", and the last line ends
        // with a line break too.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QString("Weight: 72.1 lb\nAppetite: Ate less today\nMood: Playful\nPhotos: []\n"));
    }

    void anEntryWithoutInfoCopiesTheEmptyText() {
        HealthLogDetail* view = open(entry("Pending"));
        QVERIFY(thumbnails(view).isEmpty());
        QVERIFY(view->findChild<QLabel*>("lblNoInfo")->isVisible());
        QGuiApplication::clipboard()->setText("before");
        QTest::mouseClick(view->findChild<QPushButton*>("btnCopy"), Qt::LeftButton);
        // The text "before" has to be gone: copying an entry without info replaces the clipboard
        // with an empty text and does not leave the old content there.
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    }

    void theDateIsReadAndWrittenIntoTheCallersEntry_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QDateTime>("expected");
        // The half-day mark has to be honoured: "07:30 PM" becomes 19:30. In the next row neither
        // text can be read, so the expected value is an invalid QDateTime.
        QTest::newRow("day and time") << "03/14/2026"
                                      << "07:30 PM" << QDateTime(QDate(2026, 3, 14), QTime(19, 30));
        QTest::newRow("not a date") << "someday"
                                    << "soon" << QDateTime();
    }
    void theDateIsReadAndWrittenIntoTheCallersEntry() {
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QDateTime, expected);
        const QVariant data = entry("Pending", {}, date, time);
        HealthLogDetail* view = open(data);
        // dateF is looked up through the test's own `data`, so the screen has to write it into the
        // record it was handed and not into a private copy. An unreadable date must leave the
        // value invalid and the label empty.
        QCOMPARE(Record::from(data).value("dateF").toDateTime(), expected);
        QCOMPARE(view->findChild<QLabel*>("lblDate")->text().isEmpty(), !expected.isValid());
    }

    void theNamesOpenTheRecordsWithTheIdsAsReceived() {
        const QString served = app->fixture->server().baseAddress() + "/avatar/photos/1.png";
        HealthLogDetail* view = open(entry("Pending", infoWith({photo(1, served)})));
        QTest::mouseClick(view->findChild<QPushButton*>("btnClient"), Qt::LeftButton);
        QTRY_COMPARE(opened.size(), 1);
        QCOMPARE(opened.at(0).name, QString("ClientRecord"));
        // The client id 0 is passed on as it is, not dropped or replaced. The hospital is the
        // entry's own 61, unlike the status call, which uses the selected hospital.
        QCOMPARE(opened.at(0).data.toMap(), (QVariantMap{{"clientId", 0}, {"hospitalId", 61}}));
        app->navigator()->popView();
        QCoreApplication::processEvents();
        // The screen is built anew on the way back, so it is fetched from the navigator again and
        // the earlier `view` pointer is not used any more.
        auto* again = qobject_cast<HealthLogDetail*>(app->navigator()->activeView());
        QVERIFY(again);
        QCOMPARE(thumbnails(again).size(), 1); // built anew, each photo once
        QTest::mouseClick(again->findChild<QPushButton*>("btnPatient"), Qt::LeftButton);
        QTRY_COMPARE(opened.size(), 2);
        QCOMPARE(opened.at(1).name, QString("PetInfo"));
        QCOMPARE(opened.at(1).data.toMap(), (QVariantMap{{"petId", 201}, {"hospitalId", 61}}));
    }
};

QTEST_MAIN(TestHealthLogDetail)
#include "tst_HealthLogDetail.moc"
