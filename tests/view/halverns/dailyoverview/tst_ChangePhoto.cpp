// CTest cases: addTurnTitleAndUploadTogether scaledToUploadWidth fourTurnsGiveTheFirstPicture
// backOrCancelAddsNothing savingNothingSendsNothing failedUploadKeepsThePhotos notAPictureIsRefused
// hospitalSwitchClosesTheScreen
#include "../../dashboard/DashboardTestSupport.h"
#include "../../record/RecordTestApp.h"
#include "LibraryPicker.h"
#include "helper/component/Chooser.h"
#include "helper/gallery/PhotoPicker.h"
#include "helper/viewerbase/PagedListController.h"
#include "platform/crypto/Base64.h"
#include "strandkit/task/cache/GlobalTaskCache.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ViewNavigator.h"
#include "view/halverns/dailyoverview/DailyOverviewCatalog.h"
#include "view/halverns/dailyoverview/DatedAppointmentList.h"
#include "view/halverns/dailyoverview/apptwithoutphoto/ApptWithoutPhotoItemRenderer.h"
#include "view/halverns/dailyoverview/apptwithoutphoto/ChangePhoto.h"
#include "view/halverns/dailyoverview/apptwithoutphoto/UploadImageView.h"
#include "vo/halverns/PhotoParamVo.h"

#include <QBuffer>
#include <QImageReader>
#include <QLineEdit>
#include <QTemporaryDir>

using dashboardtest::field;

namespace {
// The names under which recorded calls are looked up with calls() and waitForCalls().
const QString NoPhoto = QStringLiteral("GetDailyAppointmentOnPatientNoPhoto");
const QString Upload = QStringLiteral("UploadPhotos");

// A picture with a marked corner, so that turns can be told apart.
QImage picture(int width, int height) {
    // The red block covers the first quarter of the width and of the height, so a 400 by 300
    // picture has it from (0,0) to (99,74). Only one corner is marked, which makes each of the
    // four quarter turns look different.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    for (int y = 0; y < height / 4; ++y)
        for (int x = 0; x < width / 4; ++x)
            image.setPixelColor(x, y, Qt::red);
    return image;
}

// Reads type and size from the encoded bytes themselves, so a picture in another format gives an
// invalid QSize and fails the caller's comparison. QBuffer only points at the byte array, which
// therefore has to live as long as the reader.
QSize jpegSize(const QString& base64) {
    QByteArray jpeg = Base64::decode(base64);
    QBuffer buffer(&jpeg);
    QImageReader reader(&buffer);
    return reader.format() == "jpeg" ? reader.size() : QSize();
}
} // namespace

// The photos added for a patient without a site photo: picked or taken, turned and titled,
// then uploaded together; a failure keeps them for another try.
class TestChangePhoto : public QObject {
    Q_OBJECT

    std::unique_ptr<RecordTestApp> t;
    // The picture the camera stub hands out. The stub reads it at the moment of the tap, so it has
    // to be set before the camera row is chosen.
    QImage camera;

    toolkit::ViewNavigator* nav() const { return t->app->navigator(); }
    // Pending events run first, so that a view change still in the queue is finished before the
    // top view is read. The result is null when another kind of view is on top, which lets callers
    // wait with QTRY macros.
    template <typename T> T* active() {
        QCoreApplication::processEvents();
        return qobject_cast<T*>(nav()->activeView());
    }
    // The button is looked up in the active view only, so "btnUpload" means the source chooser on
    // ChangePhoto but the hand-back button on UploadImageView. A failed QVERIFY2 marks the test as
    // failed but returns from this helper alone; the caller goes on.
    void click(const char* name) {
        auto* button = nav()->activeView()->findChild<QAbstractButton*>(name);
        QVERIFY2(button, name);
        QVERIFY2(button->isEnabled(), name);
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // Row 0 of the chooser is the library and row 1 the camera, as pickFile() and take() use them.
    // The chooser has to be open already.
    void tapSource(int index) {
        QVERIFY(Chooser::chooser);
        QCOMPARE(Chooser::chooser->title(), QString("Upload photo"));
        FrameTestApp::tapRow(Chooser::chooser->list(), index);
        QCoreApplication::processEvents();
    }

    // The list of patients without a photo, and its first row's upload button.
    ChangePhoto* openFromList() {
        // Goes the user's way through the list, so the screen gets its data from a real row. Ten
        // rows are the first full page; null comes back if the page or the button fails to appear.
        auto* list = qobject_cast<DatedAppointmentList*>(nav()->pushView("ApptWithoutPotosView"));
        if (!list ||
            !QTest::qWaitFor([&] { return list->paging()->rows()->length() == 10; }, 10000))
            return nullptr;
        if (!dashboardtest::tapPart<ApptWithoutPhotoItemRenderer>(list->list(), 0, "btnUpload"))
            return nullptr;
        return active<ChangePhoto>();
    }
    // The short way for tests that don't need the list: only the record matters. The Id follows
    // from the patient, so 201 gives 2101 and 224 gives 2124.
    ChangePhoto* openWithRow(int patientId) {
        nav()->pushView<toolkit::View>(); // the list below
        nav()->pushView("ChangePhoto", RecordTestApp::record({{"Id", 2100 + patientId % 100},
                                                              {"OwnerId", 101},
                                                              {"PatientId", patientId}}));
        return active<ChangePhoto>();
    }
    // Takes `shot` with the camera; the upload screen opens with it.
    apptwithoutphoto::UploadImageView* take(const QImage& shot) {
        // Set before the clicks, because the stub answers within the tap on the chooser row.
        camera = shot;
        click("btnUpload");
        tapSource(1);
        return active<apptwithoutphoto::UploadImageView>();
    }
    // Chooses the file in the library's picker, as the user does.
    void pickFile(ChangePhoto* screen, const QString& file) {
        // The same two steps as in take(), but the library picker then needs a file chosen in it,
        // and the upload screen is left for the caller to wait for.
        click("btnUpload");
        tapSource(0);
        QVERIFY(chooseInLibraryPicker(screen, file));
    }
    // Takes a picture, types the title and hands the photo back.
    void addPhoto(ChangePhoto* screen, const QString& title,
                  const QImage& shot = picture(400, 300)) {
        // Counted relative to what is already there, so the helper can be called several times on
        // one screen.
        const int before = int(screen->pendingPhotos().size());
        auto* upload = take(shot);
        QVERIFY(upload);
        QTest::keyClicks(upload->findChild<QLineEdit*>("txtTitle"), title);
        // On this screen the button gives the photo back to ChangePhoto; nothing goes to the
        // server until btnSave is clicked there.
        click("btnUpload");
        QTRY_COMPARE(active<ChangePhoto>(), screen);
        QCOMPARE(int(screen->pendingPhotos().size()), before + 1);
    }

private slots:
    void init() {
        // The cache is reached by a static call and doesn't belong to the app object, so it is
        // emptied before each case to keep results of the previous one out.
        strandkit::GlobalTaskCache::clearAll();
        t = std::make_unique<RecordTestApp>();
        DailyOverviewCatalog::registerScreens();
        // The stub calls back at once with the current value of camera, without opening any
        // device. It captures this, which is why cleanup() takes it out again.
        PhotoPicker::setCamera(
            [this](QWidget*, std::function<void(const QImage&)> taken) { taken(camera); });
    }
    void cleanup() {
        PhotoPicker::setCamera({});
        t.reset();
    }

    void addTurnTitleAndUploadTogether() {
        ChangePhoto* screen = openFromList();
        QVERIFY(screen);
        // The patient of the first row, which the upload must name later and which must then be
        // gone from the list.
        QCOMPARE(Record::from(screen->data()).value("PatientId").toDouble(), 201.0);
        QCOMPARE(screen->currentState(), ChangePhoto::NORMAL);
        // Each screen is named by the button that opened it.
        QCOMPARE(screen->title(), QString("Upload Photo"));

        // The first from the camera, turned once and titled.
        auto* upload = take(picture(400, 300));
        QVERIFY(upload);
        QCOMPARE(upload->title(), QString("Add Photo"));
        // The picture is scaled to a width of 800 on arrival: 400 by 300 doubles to 800 by 600.
        QCOMPARE(upload->bitmap().size(), QSize(800, 600));
        QTest::keyClicks(upload->findChild<QLineEdit*>("txtTitle"), "Front");
        click("btnRotate");
        // Turning swaps the sides and doesn't scale again, so the photo stays 600 wide.
        QCOMPARE(upload->bitmap().size(), QSize(600, 800));
        t->app->screenshot("ChangePhoto-upload-image");
        click("btnUpload");
        QTRY_COMPARE(active<ChangePhoto>(), screen);

        // The second from the library, untitled.
        QTemporaryDir folder;
        // The folder object lives to the end of the test, so the file is still there when the
        // picker and the upload screen read it.
        const QString file = folder.filePath("rex.png");
        QVERIFY(picture(1000, 500).save(file));
        pickFile(screen, file);
        QTRY_VERIFY(active<apptwithoutphoto::UploadImageView>());
        // Reduced this time: 1000 by 500 becomes 800 by 400, the same width rule as for the
        // camera.
        QCOMPARE(active<apptwithoutphoto::UploadImageView>()->bitmap().size(), QSize(800, 400));
        click("btnUpload");
        QTRY_COMPARE(active<ChangePhoto>(), screen);
        QCOMPARE(screen->listThumbnail()->dataProvider()->length(), 2);
        t->app->screenshot("ChangePhoto-thumbnails");
        // Adding photos only collects them on the screen; the single call comes with Save.
        QVERIFY(t->calls(Upload).isEmpty());

        click("btnSave");
        QVERIFY(t->waitForCalls(Upload));
        // The call carries 54, the patient's id and the list of photos, in this order.
        const QVariantList args = t->calls(Upload).first().arguments;
        QCOMPARE(args.value(0).toInt(), 54);
        QCOMPARE(args.value(1).toInt(), 201);
        const QVariantList photos = args.value(2).toList();
        QCOMPARE(photos.size(), 2);
        // In the order of adding. The untitled photo sends an empty title, and the first one has
        // its size after the turn.
        const QList<QPair<QString, QSize>> expected{{"Front", QSize(600, 800)},
                                                    {"", QSize(800, 400)}};
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(field(photos[i], "Title").toString(), expected[i].first);
            QCOMPARE(field(photos[i], "ImageType").toString(), QString(".jpg"));
            QCOMPARE(field(photos[i], "IsPrimary").toBool(), false);
            const QString base64 = field(photos[i], "ImageBase64").toString();
            const QStringList lines = base64.split('\n');
            QVERIFY(lines.size() > 1);
            for (const QString& line : lines.mid(0, lines.size() - 1))
                QCOMPARE(line.size(), 76);
            // Decoding what was sent shows that both the PNG and the camera picture leave as JPEG,
            // turned and scaled.
            QCOMPARE(jpegSize(base64), expected[i].second);
        }
        QTRY_VERIFY(Alert::alert &&
                    Alert::alert->text() == "Your Images was uploaded successfully");
        QCOMPARE(Alert::alert->title(), QString("Information"));
        QCOMPARE(screen->currentState(), ChangePhoto::NORMAL);
        FrameTestApp::answerAlert("OK");

        // Back on a list built anew, without the patient that now has photos.
        QVERIFY(t->waitForCalls(NoPhoto, 2));
        DatedAppointmentList* list = nullptr;
        // The view is assigned inside the condition because the list is a new object that may not
        // be on top at the first try. Rows are counted only once loading has ended, and nine
        // remain of the ten.
        QTRY_VERIFY((list = active<DatedAppointmentList>()) && !list->paging()->isLoading() &&
                    list->paging()->rows()->length() == 9);
        // One load on opening and one on return; a third would mean that the rebuilt list asks
        // twice.
        QCOMPARE(t->calls(NoPhoto).size(), 2);
        // Patient 201 stood first before the upload, so the next one has moved up.
        QCOMPARE(field(list->paging()->rows()->toList().first(), "PatientId").toInt(), 203);
    }

    void scaledToUploadWidth_data() {
        QTest::addColumn<QSize>("taken");
        QTest::addColumn<QSize>("scaled");
        QTest::newRow("narrower, enlarged") << QSize(400, 300) << QSize(800, 600);
        QTest::newRow("wider, reduced") << QSize(1600, 1000) << QSize(800, 500);
        // 199 * 800 / 300 is 530.67, and the height is cut to 530 instead of rounded to 531.
        QTest::newRow("fraction cut") << QSize(300, 199) << QSize(800, 530);
        QTest::newRow("already 800") << QSize(800, 450) << QSize(800, 450);
    }
    void scaledToUploadWidth() {
        QFETCH(QSize, taken);
        QFETCH(QSize, scaled);
        ChangePhoto* screen = openWithRow(201);
        QVERIFY(screen);
        auto* upload = take(picture(taken.width(), taken.height()));
        QVERIFY(upload);
        QCOMPARE(upload->bitmap().size(), scaled);
        // The marked quarter stays a quarter: the picture is scaled, not cut.
        QCOMPARE(upload->bitmap().pixelColor(scaled.width() / 8, scaled.height() / 8),
                 QColor(Qt::red));
        // Both samples lie well inside their colour, where smoothing at the edge of the block
        // can't reach. For 800 by 600 the block ends at (199,149); the first sample is at (100,75)
        // and this one at (400,300).
        QCOMPARE(upload->bitmap().pixelColor(scaled.width() / 2, scaled.height() / 2),
                 QColor(Qt::darkGreen));
    }

    void fourTurnsGiveTheFirstPicture() {
        ChangePhoto* screen = openWithRow(201);
        QVERIFY(screen);
        auto* upload = take(picture(400, 200));
        QVERIFY(upload);
        // A copy of its own, which later turns of the screen's picture leave unchanged.
        const QImage first = upload->bitmap();
        click("btnRotate");
        // A quarter clockwise: the marked top left corner is now the top right one.
        QCOMPARE(upload->bitmap().size(), QSize(400, 800));
        // The scaled picture is 800 by 400 with a red block of 200 by 100. Turned clockwise, the
        // block is 100 wide and 200 high and covers x from 300 to 399, so (390,10) lies inside it.
        QCOMPARE(upload->bitmap().pixelColor(390, 10), QColor(Qt::red));
        QCOMPARE(upload->bitmap().pixelColor(10, 10), QColor(Qt::darkGreen));
        for (int turn = 2; turn <= 4; ++turn)
            click("btnRotate");
        // Compares the pixels, not just the size: turns that resampled the picture would lose
        // detail and fail here.
        QCOMPARE(upload->bitmap(), first);
    }

    void backOrCancelAddsNothing_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("cancel") << "btnCancel";
        QTest::newRow("back") << "backButton";
    }
    void backOrCancelAddsNothing() {
        QFETCH(QString, way);
        ChangePhoto* screen = openWithRow(201);
        QVERIFY(screen);
        // One photo is already waiting, so the test also shows that leaving the second one doesn't
        // disturb the first.
        addPhoto(screen, "kept");
        QVERIFY(take(picture(400, 300)));
        QAbstractButton* button = nullptr;
        // Searches the whole frame, unlike click(), which sees only the active view. Several
        // buttons can share the name, so only a visible one is pressed.
        for (QAbstractButton* candidate : t->app->frame.findChildren<QAbstractButton*>(way))
            if (candidate->isVisible())
                button = candidate;
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_COMPARE(active<ChangePhoto>(), screen);
        QCOMPARE(screen->pendingPhotos().size(), 1);
        QCOMPARE(field(screen->pendingPhotos().first(), "Title").toString(), QString("kept"));
        QCOMPARE(screen->listThumbnail()->dataProvider()->length(), 1);
    }

    void savingNothingSendsNothing() {
        ChangePhoto* screen = openWithRow(201);
        QVERIFY(screen);
        click("btnSave");
        QVERIFY(Alert::alert);
        QCOMPARE(Alert::alert->title(), QString("Information"));
        QCOMPARE(Alert::alert->text(), QString("Please select an image."));
        FrameTestApp::answerAlert("OK");
        // A call that must not happen can't be waited for, so a short pause gives it time to show
        // up.
        QTest::qWait(100);
        QVERIFY(t->calls(Upload).isEmpty());
        QCOMPARE(screen->currentState(), ChangePhoto::NORMAL);
    }

    void failedUploadKeepsThePhotos_data() {
        QTest::addColumn<int>("patient");
        QTest::addColumn<int>("fault"); // -1: none injected
        // Text expected within the alert; an empty one is not checked.
        QTest::addColumn<QString>("reason");
        QTest::newRow("refused by the server")
            << 224 << -1 << "The web site takes no more photos for this patient.";
        // Patient 201 is accepted otherwise, so the injected fault alone causes the failure.
        // Patient 224 above is refused without any fault.
        QTest::newRow("AMF fault") << 201 << int(StandinFault::Kind::AmfFault) << "";
        QTest::newRow("HTTP error") << 201 << int(StandinFault::Kind::HttpStatus) << "";
        // A lost result is not called a failure: the photos may have gone.
        QTest::newRow("dropped connection") << 201 << int(StandinFault::Kind::Drop) << "";
    }
    void failedUploadKeepsThePhotos() {
        QFETCH(int, patient);
        QFETCH(int, fault);
        QFETCH(QString, reason);
        ChangePhoto* screen = openWithRow(patient);
        QVERIFY(screen);
        addPhoto(screen, "one");
        addPhoto(screen, "two");
        StandinServer& server = t->fixture->server();
        // Injected only after both photos are added, so that opening the screens isn't hit. With
        // -1 no branch applies and the server answers by itself.
        if (fault == int(StandinFault::Kind::AmfFault))
            server.injectFault("*", StandinFault::amfFault());
        else if (fault == int(StandinFault::Kind::HttpStatus))
            server.injectFault("*", StandinFault::httpStatus(500));
        else if (fault == int(StandinFault::Kind::Drop))
            server.injectFault("*", StandinFault::drop());
        click("btnSave");
        // Fifteen seconds instead of the macro's usual five, as a broken connection may take
        // longer to be reported.
        QTRY_VERIFY_WITH_TIMEOUT(Alert::alert && Alert::alert->title() == "Error", 15000);
        const bool lost = fault == int(StandinFault::Kind::Drop);
        QVERIFY2(Alert::alert->text().startsWith(lost ? "The connection was lost"
                                                      : "Failed uploading images"),
                 qPrintable(Alert::alert->text()));
        if (!reason.isEmpty())
            QVERIFY(Alert::alert->text().contains(reason));
        t->app->screenshot("ChangePhoto-failed");
        // The screen has to leave its sending state, or the second Save below would not be
        // possible.
        QCOMPARE(screen->currentState(), ChangePhoto::NORMAL);
        QCOMPARE(active<ChangePhoto>(), screen);
        QCOMPARE(screen->pendingPhotos().size(), 2);
        FrameTestApp::answerAlert("OK");

        // The same photos go again.
        server.clearFaults();
        // Taken before the second Save, to compare with what that one sends.
        const QVariantList sent = screen->pendingPhotos();
        // The refusal of patient 224 is no injected fault, so clearFaults() doesn't lift it. A
        // scripted answer reporting success takes its place.
        if (patient == 224)
            t->gateway().addOperation(
                ServicesModule::sourceOf("AnimalBackendService", "serviceBackend"), Upload,
                [](const GatewayCall&) { return RecordTestApp::envelope(true); });
        // Counted from here, so it doesn't matter whether the failed attempt left a recorded call.
        const int before = int(t->calls(Upload).size());
        click("btnSave");
        QVERIFY(t->waitForCalls(Upload, before + 1));
        const QVariantList again = t->calls(Upload).last().arguments.value(2).toList();
        QCOMPARE(again.size(), 2);
        // The encoded text must match photo by photo, so neither content nor order changed between
        // the attempts.
        for (int i = 0; i < 2; ++i)
            QCOMPARE(field(again[i], "ImageBase64"), field(sent[i], "ImageBase64"));
        QTRY_VERIFY(Alert::alert &&
                    Alert::alert->text() == "Your Images was uploaded successfully");
    }

    void notAPictureIsRefused() {
        ChangePhoto* screen = openWithRow(201);
        QVERIFY(screen);
        QTemporaryDir folder;
        // The name promises a PNG but the content is plain text, so the refusal must come from
        // reading the file and not from its extension.
        const QString file = folder.filePath("rex.png");
        QFile text(file);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("just some words, no picture");
        // Closing writes out the buffered text before the picker's file is read.
        text.close();
        pickFile(screen, file);
        QTRY_VERIFY(Alert::alert);
        QCOMPARE(Alert::alert->title(), QString("Error"));
        QVERIFY(Alert::alert->text().contains("not a picture"));
        FrameTestApp::answerAlert("OK");
        QCOMPARE(active<ChangePhoto>(), screen);
        QVERIFY(screen->pendingPhotos().isEmpty());
    }

    void hospitalSwitchClosesTheScreen() {
        ChangePhoto* screen = openWithRow(201);
        QVERIFY(screen);
        // With a photo waiting there is something that could be sent, which gives the empty call
        // list below its meaning.
        addPhoto(screen, "one");
        QPointer<ChangePhoto> watched(screen);
        // Changing the key is all the test does; the screen must go by itself and must not upload
        // its waiting photo on the way.
        ModelLocator::getInstance()->setHOSPITAL_KEY(55);
        QTRY_VERIFY(!active<ChangePhoto>());
        QTest::qWait(100);
        QVERIFY(t->calls(Upload).isEmpty());
    }
};

QTEST_MAIN(TestChangePhoto)
#include "tst_ChangePhoto.moc"
