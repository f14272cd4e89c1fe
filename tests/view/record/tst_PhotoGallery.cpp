/*
 * Tests the photo gallery, the upload screen it leads to and the picture helpers both rely on,
 * with gateway answers that a test can replace. Most tests open a gallery on top of a plain view,
 * click its buttons by object name and compare the recorded calls, the alert and the depth of the
 * navigator. An operation that a test does not script is answered from the sample data. The upload
 * test follows a picture from the chooser through scaling and rotation to the encoded argument of
 * UploadPhotos. The closing tests call the helpers directly, with fixed numbers and no navigation.
 */
#include "GalleryTestApp.h"
#include "LibraryPicker.h"
#include "helper/component/Chooser.h"
#include "helper/gallery/CameraCapture.h"
#include "helper/gallery/PagedListSkin.h"
#include "helper/gallery/PhotoBitmap.h"
#include "helper/gallery/PhotoItemRenderer.h"
#include "helper/gallery/PhotoRenderer.h"
#include "helper/gallery/PhotoSource.h"
#include "helper/gallery/PhotoSubject.h"
#include "platform/amf/Record.h"
#include "platform/crypto/Base64.h"
#include "platform/remoting/Fault.h"
#include "services/ServicesModule.h"
#include "toolkit/ActionBar.h"
#include "toolkit/AsyncImage.h"
#include "toolkit/Density.h"
#include "toolkit/ListView.h"
#include "view/record/PhotoGallery.h"
#include "view/record/UploadImageView.h"
#include "vo/halverns/PhotoParamVo.h"

#include <QBuffer>
#include <QImageReader>
#include <QLabel>
#include <QTemporaryDir>
#include <QToolButton>

namespace {
const QString Client = QStringLiteral("HalvernClientService");
const QString Animal = QStringLiteral("AnimalBackendService");

QVariant subject(const QVariantMap& fields) {
    return QVariant::fromValue(Record::fromMap(fields));
}

// Starts from the module's own success record and overwrites three fields, so the envelope keeps
// the shape that the services expect. A refusal is made with an empty result, false and a message.
QVariant envelope(const QVariant& result, bool success = true, const QString& message = {}) {
    Record record = Record::from(ServicesModule::successRecord());
    record.set(QStringLiteral("IsSuccess"), success);
    record.set(QStringLiteral("Result"), result);
    record.set(QStringLiteral("Message"), message);
    return QVariant::fromValue(record);
}

// A photo row whose picture travels inline, in a colour of its own.
QVariant photoRow(int id, bool primary) {
    // The hue steps by 70 degrees per id, so ids 1, 2 and 3 give 70, 140 and 210 and the pictures
    // can be told apart in a screenshot.
    QImage picture(160, 120, QImage::Format_RGB32);
    picture.fill(QColor::fromHsv((id * 70) % 360, 120, 200));
    QByteArray png;
    // The buffer writes straight into `png`, which therefore holds the finished file once save()
    // returns.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    // Image is left empty, so the row's picture can only come from the inline text and needs no
    // download.
    return subject({{"Id", id},
                    {"IsPrimary", primary},
                    {"Image", ""},
                    {"ImageBase64", QString::fromLatin1(png.toBase64())}});
}
} // namespace

class TestPhotoGallery : public QObject {
    Q_OBJECT

    std::unique_ptr<GalleryTestApp> app;

    // A plain view is pushed first when the stack is empty, so an open gallery stands at depth 2
    // and one that closes itself leaves depth 1. Several tests read that depth to see whether the
    // gallery stayed.
    PhotoGallery* open(int type, const QVariant& subjectInfo) {
        if (app->navigator()->length() == 0)
            app->navigator()->pushView<toolkit::View>(); // the record below
        auto* view = app->navigator()->pushView<PhotoGallery>(
            QVariantMap{{"photoType", type}, {"subjectInfo", subjectInfo}});
        QCoreApplication::processEvents();
        return view;
    }
    // Returns once the listing has been asked for. Its result is not checked here, so a caller
    // that needs the rows verifies them itself.
    PhotoGallery* openClient() {
        auto* view =
            open(PhotoSubject::PHOTO_CLIENT, subject({{"HospitalId", 54}, {"ClientId", 101}}));
        app->waitForCalls("GetPhotoGallery");
        return view;
    }
    // One class can hold several service objects, and `field` selects which of them gets the
    // answer. Listing goes through "service", but changing a client's primary photo uses
    // "serviceFrontEnd" and uploading a patient's photo uses "serviceBackend"; an answer under the
    // wrong field would not be the one used.
    void answer(const QString& className, const QString& operation, const QVariant& result,
                const QString& field = QStringLiteral("service")) {
        app->gateway().addResult(ServicesModule::sourceOf(className, field), operation, result);
    }
    // A failing QVERIFY marks the test as failed but returns from this helper alone, so the
    // calling test carries on with its next line. The click goes to the list's viewport at the
    // middle of the row, as a real tap would.
    static void tapRow(int index) {
        QVERIFY(Chooser::chooser);
        toolkit::ListView* list = Chooser::chooser->list();
        QWidget* row = list->rendererAt(index);
        QVERIFY(row);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row->geometry().center());
        QCoreApplication::processEvents();
    }
    // The button is looked up in whichever view is on top at that moment. "btnUpload" is therefore
    // the gallery's button at first and the upload screen's once that has opened.
    void click(const char* name) {
        auto* button = app->navigator()->activeView()->findChild<QPushButton*>(name);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

private slots:
    void init() {
        // A fixed density makes the pixel sizes below the same on every machine. It is set before
        // the application exists, so its views are built with it.
        toolkit::Density::setDpi(160);
        app = std::make_unique<GalleryTestApp>();
        QVERIFY(app->fixture->isRunning());
    }
    void cleanup() {
        // Alerts are closed while the application is still there, and the density is reset last,
        // which also undoes the 240 set by the tile test.
        GalleryTestApp::closeAlerts();
        app.reset();
        toolkit::Density::setDpi(0);
    }

    void clientGallerySelectsTheFirstPrimaryAndSetsIt() {
        // Two rows are marked primary. The first of them, index 1, must win over index 2.
        answer(Client, "GetPhotoGallery",
               envelope(QVariantList{photoRow(1, false), photoRow(2, true), photoRow(3, true)}));
        auto* view = open(PhotoSubject::PHOTO_CLIENT,
                          subject({{"HospitalId", 54}, {"ClientId", 101}, {"OwnerId", 103}}));
        QVERIFY(app->waitForCalls("GetPhotoGallery"));
        QCOMPARE(app->calls("GetPhotoGallery").last().arguments, (QVariantList{54, 101}));
        QCOMPARE(view->photoGalery()->length(), 3);
        // The gallery's index, the list's selection and the page in view are separate values that
        // must agree after loading.
        QCOMPARE(view->imgIndex(), 1);
        QCOMPARE(view->pagedList()->selectedIndex(), 1);
        QCOMPARE(view->currentPhotoIndex(), 1);
        QCOMPARE(app->navigator()->actionBar()->title(), QString("Photo Gallery"));
        app->screenshot("photo_gallery_single");
        for (const char* name : {"btnUpload", "btnPrimary", "btnDelete", "btnToggle"}) {
            auto* tool = view->findChild<QPushButton*>(name);
            QVERIFY(tool && tool->isVisible());
            // The tools show an icon and no text, so the accessible name is what tells a screen
            // reader their purpose.
            QVERIFY2(!tool->icon().isNull() && tool->text().isEmpty(), name);
            QVERIFY(!tool->accessibleName().isEmpty());
        }

        click("btnPrimary");
        QVERIFY(app->waitForCalls("SetPrimaryPhoto"));
        // Changes go under OwnerId when the record has both.
        QCOMPARE(app->calls("SetPrimaryPhoto").last().arguments, (QVariantList{103, 2}));
        QVERIFY(GalleryTestApp::waitForAlert());
        QCOMPARE(Alert::alert->text(), QString("The profile picture was changed successfully."));
        // The gallery stays open behind the message and closes when OK is pressed, which takes the
        // depth from 2 to 1.
        QCOMPARE(app->navigator()->length(), 2);
        GalleryTestApp::answerAlert("OK");
        QCOMPARE(app->navigator()->length(), 1);
    }

    // Listing and changing pick ids differently. A client is listed under ClientId, or OwnerId if
    // that is missing, but changed under OwnerId first: with 101 and 103 the list asks for 101 and
    // a deletion goes to 103. A patient uses AnimalId before PatientId for both.
    void idRules_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariantMap>("fields");
        QTest::addColumn<QVariantList>("listArguments");
        QTest::addColumn<int>("changeId");
        QTest::newRow("client with owner only")
            << 0 << QVariantMap{{"HospitalId", 54}, {"OwnerId", 103}} << QVariantList{54, 103}
            << 103;
        QTest::newRow("client with both ids")
            << 0 << QVariantMap{{"HospitalId", 54}, {"ClientId", 101}, {"OwnerId", 103}}
            << QVariantList{54, 101} << 103;
        // The record has no hospital, yet 54 is sent, so the hospital is then supplied from
        // outside the record.
        QTest::newRow("client without hospital")
            << 0 << QVariantMap{{"ClientId", 101}} << QVariantList{54, 101} << 101;
        QTest::newRow("patient with patient id only")
            << 1 << QVariantMap{{"HospitalId", 54}, {"PatientId", 204}} << QVariantList{54, 204}
            << 204;
        QTest::newRow("patient with both ids")
            << 1 << QVariantMap{{"HospitalId", 55}, {"AnimalId", 201}, {"PatientId", 204}}
            << QVariantList{55, 201} << 201;
    }
    void idRules() {
        QFETCH(int, type);
        QFETCH(QVariantMap, fields);
        QFETCH(QVariantList, listArguments);
        QFETCH(int, changeId);
        auto* view = open(type, subject(fields));
        QVERIFY(app->waitForCalls("GetPhotoGallery"));
        QCOMPARE(app->calls("GetPhotoGallery").last().arguments, listArguments);
        // The sample gallery must hold a photo, since Delete raises no question on an empty one
        // and the steps below would have nothing to confirm.
        QVERIFY(view->photoGalery()->length() > 0);
        // The page in view is the primary photo's.
        const int current = view->currentPhotoIndex();
        QVERIFY(current >= 0);
        // The id is read before the deletion, because the gallery lists again afterwards and the
        // index may then mean another photo.
        const int photoId = Record::from(view->photoGalery()->getItemAt(current))["Id"].toInt();
        click("btnDelete");
        QVERIFY(Alert::alert);
        QCOMPARE(Alert::alert->title(), QString("Confirmation"));
        GalleryTestApp::answerAlert("OK");
        QVERIFY(app->waitForCalls("RemovePhotos"));
        // The photo ids travel as a list even when there is one, so the second argument is a list
        // within the argument list.
        QCOMPARE(app->calls("RemovePhotos").last().arguments,
                 (QVariantList{changeId, QVariantList{photoId}}));
        // The gallery lists again after a deletion.
        QVERIFY(app->waitForCalls("GetPhotoGallery", 2));
    }

    // With no photos there is no selection, which shows as -1. Delete then does nothing at all,
    // while the primary button asks for a selection; neither may reach the server.
    void emptyGalleryAsksNothingAndSendsNothing() {
        answer(Client, "GetPhotoGallery", envelope(QVariantList{}));
        auto* view = openClient();
        QCOMPARE(view->imgIndex(), -1);
        QVERIFY(view->findChild<QLabel*>("lblNoPhoto")->isVisible());
        click("btnDelete");
        QVERIFY(!Alert::alert);
        click("btnPrimary");
        QVERIFY(Alert::alert);
        QCOMPARE(Alert::alert->text(), QString("Please select an image."));
        app->screenshot("photo_gallery_empty");
        GalleryTestApp::answerAlert("OK");
        QCOMPARE(app->calls("RemovePhotos").size(), 0);
        QCOMPARE(app->calls("SetPrimaryPhoto").size(), 0);
    }

    // A gallery with photos but no primary also ends at -1: the first row is not chosen in its
    // place.
    void aGalleryWithoutPrimarySelectsNothing() {
        answer(Client, "GetPhotoGallery", envelope(QVariantList{photoRow(1, false)}));
        auto* view = openClient();
        QCOMPARE(view->imgIndex(), -1);
        QCOMPARE(view->pagedList()->selectedIndex(), -1);
    }

    void refusedPrimaryShowsTheServersMessageAndStays() {
        // The refusal must be registered for the service object that makes the change, not the one
        // that lists.
        answer(Client, "SetPrimaryPhoto", envelope({}, false, "Photo is not approved"),
               "serviceFrontEnd");
        openClient();
        click("btnPrimary");
        QVERIFY(app->waitForCalls("SetPrimaryPhoto"));
        QVERIFY(GalleryTestApp::waitForAlert());
        QCOMPARE(Alert::alert->title(), QString("Error"));
        QVERIFY(Alert::alert->text().contains("Photo is not approved"));
        GalleryTestApp::answerAlert("OK");
        // Closing the error leaves the gallery open, unlike the success message, which closes it.
        QCOMPARE(app->navigator()->length(), 2);
    }

    void failedLoadSaysSoAndCanBeRetried() {
        const QString source = ServicesModule::sourceOf(Client);
        // A handler that returns a Fault makes the call fail, whereas an envelope with false would
        // be a refusal.
        app->gateway().addOperation(source, "GetPhotoGallery", [](const GatewayCall&) {
            return QVariant::fromValue(Fault::make("Server.Error", "Gallery is offline"));
        });
        auto* view = openClient();
        QVERIFY(GalleryTestApp::waitForAlert());
        QCOMPARE(Alert::alert->title(), QString("Error"));
        QVERIFY(Alert::alert->text().contains("Gallery is offline"));
        // The busy sign has to be cleared on the failing path as well, or the gallery would seem
        // to go on loading.
        QVERIFY(!view->findChild<QWidget*>("busyIndicator")->isVisible());
        GalleryTestApp::answerAlert("OK");
        // The new answer takes the place of the failing one. Leaving and opening the gallery again
        // is the retry here, and the plain view below is still on the stack, so open() does not
        // push a second one.
        answer(Client, "GetPhotoGallery", envelope(QVariantList{photoRow(7, true)}));
        app->navigator()->popView();
        openClient();
        QTRY_COMPARE(
            qobject_cast<PhotoGallery*>(app->navigator()->activeView())->photoGalery()->length(),
            1);
    }

    void deletingFromARowDeletesThatRowsPhoto() {
        auto* view =
            open(PhotoSubject::PHOTO_PET, subject({{"HospitalId", 54}, {"AnimalId", 201}}));
        QVERIFY(app->waitForCalls("GetPhotoGallery"));
        click("btnToggle");
        QCOMPARE(view->currentState(), PhotoGallery::LIST);
        // Rows get their renderers during layout, after the switch to the list, so the test polls
        // until the first one exists.
        QTRY_VERIFY(view->listThumbnail()->rendererAt(0));
        app->screenshot("photo_gallery_thumbnails");
        // The primary (second) row is selected; delete from the first row's own control.
        QCOMPARE(view->listThumbnail()->selectedIndex(), 1);
        // Row 0 is used while row 1 is selected. If the deletion followed the selection, the id
        // sent would not be 601, the photo of the first row.
        auto* first = view->listThumbnail()->rendererAt(0);
        QTest::mouseClick(first->findChild<QToolButton*>("btnDeleteTile"), Qt::LeftButton);
        QVERIFY(Alert::alert);
        QCOMPARE(Alert::alert->text(),
                 QString("Are you sure you want to delete the selected image?"));
        GalleryTestApp::answerAlert("OK");
        QVERIFY(app->waitForCalls("RemovePhotos"));
        QCOMPARE(app->calls("RemovePhotos").last().arguments,
                 (QVariantList{201, QVariantList{601}}));
    }

    // Page and dot treat a half-scrolled position differently. At 2.6 page widths the current
    // photo is found by cutting, which gives 2, and the dot by rounding, which gives 3.
    void pagesAreCutForTheCurrentPhotoAndRoundedForTheDots() {
        answer(Client, "GetPhotoGallery",
               envelope(QVariantList{photoRow(1, false), photoRow(2, false), photoRow(3, false),
                                     photoRow(4, false)}));
        auto* view = openClient();
        const double page = view->pagedList()->viewport()->width();
        // A list without a width would turn any scroll position into zero, and the comparison
        // below would test nothing.
        QVERIFY(page > 0);
        view->pagedList()->setHorizontalScrollPosition(2.6 * page);
        QCOMPARE(view->currentPhotoIndex(), 2);
        QCOMPARE(view->pagedListSkin()->currentDot(), 3);
        // 16-pixel cells at 160 dpi, 24 pixels above the list's bottom edge.
        QCOMPARE(PagedListSkin::indicatorSize(), 16);
        QCOMPARE(view->pagedListSkin()->height(), 16);
        QCOMPARE(view->pagedListSkin()->geometry().top(), view->pagedList()->height() - 24);
        QCOMPARE(view->pagedListSkin()->width(), 4 * 16);
    }

    // Row 1 of the chooser is the camera and row 0 the library. The test then follows one picture
    // through choosing, scaling, turning, encoding and sending.
    void noCameraSaysSoAndTheLibraryRoadUploads() {
        auto* view = openClient();
        click("btnUpload");
        QVERIFY(Chooser::chooser);
        tapRow(1);
        // Whether a camera exists depends on the machine, so the error is checked just where
        // capture is not supported.
        if (!CameraCapture::isSupported()) {
            QVERIFY(Alert::alert);
            QCOMPARE(Alert::alert->title(), QString("Error"));
            QVERIFY(Alert::alert->text().contains("camera"));
            app->screenshot("photo_gallery_no_camera");
            GalleryTestApp::answerAlert("OK");
        }

        QTemporaryDir folder;
        const QString file = folder.filePath("dog.png");
        // The picture is fully transparent, so any pixel shows what colour was put beneath it.
        // JPEG has no transparency, so that colour is what gets sent.
        QImage picture(400, 300, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        QVERIFY(picture.save(file));
        click("btnUpload");
        tapRow(0);
        QVERIFY(chooseInLibraryPicker(view, file));
        QTRY_VERIFY(qobject_cast<UploadImageView*>(app->navigator()->activeView()));
        auto* upload = qobject_cast<UploadImageView*>(app->navigator()->activeView());
        // Small pictures are enlarged with their proportions kept: 400 by 300 becomes 800 by 600.
        QCOMPARE(upload->bitmap().size(), QSize(800, 600));
        // Transparent parts come out white.
        QCOMPARE(upload->bitmap().pixelColor(10, 10), QColor(Qt::white));
        app->screenshot("upload_image");

        click("btnRotate");
        // A quarter turn swaps width and height, and this turned picture is the one uploaded: the
        // JPEG decoded below measures 600 by 800.
        QCOMPARE(upload->bitmap().size(), QSize(600, 800));
        // Taken before the click, so the milliseconds in the title cannot be smaller than this.
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        click("btnUpload");
        QVERIFY(app->waitForCalls("UploadPhotos"));
        const QVariantList arguments = app->calls("UploadPhotos").last().arguments;
        // The record has no OwnerId, so the upload goes under ClientId 101.
        QCOMPARE(arguments.mid(0, 2), (QVariantList{54, 101}));
        const QVariantList photos = arguments.value(2).toList();
        QCOMPARE(photos.size(), 1);
        // The photo must travel as a typed PhotoParamVo and not as a plain record.
        QVERIFY(photos.first().canConvert<PhotoParamVo>());
        const auto photo = photos.first().value<PhotoParamVo>();
        QVERIFY(photo.Title.startsWith("img_"));
        QVERIFY(photo.Title.mid(4).toLongLong() >= before);
        QCOMPARE(photo.ImageType, QString(".jpg"));
        QCOMPARE(photo.IsPrimary, false);
        const QString text = photo.ImageBase64;
        // The text is broken into lines of 76 characters with no break at its end. The last line
        // may be shorter, so it is left out of the length check.
        QVERIFY(text.contains('\n'));
        QVERIFY(!text.endsWith('\n'));
        const QStringList lines = text.split('\n');
        for (const QString& line : lines.mid(0, lines.size() - 1))
            QCOMPARE(line.size(), 76);
        // Decoding copes with the line breaks, so the text is passed on as it was sent.
        QByteArray jpeg = Base64::decode(text);
        QBuffer buffer(&jpeg);
        QImageReader reader(&buffer);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        QCOMPARE(reader.size(), QSize(600, 800));
        // Back in the gallery, which lists again.
        QTRY_VERIFY(qobject_cast<PhotoGallery*>(app->navigator()->activeView()));
        QVERIFY(app->waitForCalls("GetPhotoGallery", 2));
    }

    void refusedUploadKeepsThePictureAndSaysWhy() {
        answer(Animal, "UploadPhotos", envelope({}, false, "Quota exceeded"), "serviceBackend");
        // The upload screen is opened directly with a bitmap, without a gallery. Its subject has a
        // PatientId and nothing else, so that id is used and hospital 54 comes from outside the
        // record.
        app->navigator()->pushView<UploadImageView>(
            QVariantMap{{"photoType", 1},
                        {"subjectInfo", subject({{"PatientId", 204}})},
                        {"bitmapData", QVariant::fromValue(PhotoBitmap::scaleForUpload(
                                           QImage(80, 60, QImage::Format_RGB32)))}});
        QCoreApplication::processEvents();
        auto* upload = qobject_cast<UploadImageView*>(app->navigator()->activeView());
        click("btnUpload");
        QVERIFY(app->waitForCalls("UploadPhotos"));
        QCOMPARE(app->calls("UploadPhotos").last().arguments.mid(0, 2), (QVariantList{54, 204}));
        QVERIFY(GalleryTestApp::waitForAlert());
        QVERIFY(Alert::alert->text().contains("Quota exceeded"));
        GalleryTestApp::answerAlert("OK");
        // After a refusal the same screen is still on top with its picture, back in its default
        // state and with the button enabled, so the member can send again without choosing the
        // photo anew.
        QCOMPARE(app->navigator()->activeView(), upload);
        QCOMPARE(upload->bitmap().size(), QSize(800, 600));
        QCOMPARE(upload->currentState(), UploadImageView::DEFAULT);
        QVERIFY(upload->findChild<QPushButton*>("btnUpload")->isEnabled());
    }

    // One red pixel in the top left corner is enough to tell the direction. In the turned 2 by 4
    // picture it lies at (1, 0); a turn the other way would put it at (0, 3).
    void fourTurnsGiveTheFirstOrientation() {
        QImage picture(4, 2, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        picture.setPixelColor(0, 0, Qt::red);
        const QImage once = PhotoBitmap::rotateClockwise(picture);
        QCOMPARE(once.size(), QSize(2, 4));
        // The old top edge becomes the right edge.
        QCOMPARE(once.pixelColor(1, 0), QColor(Qt::red));
        QImage turned = picture;
        for (int i = 0; i < 4; ++i)
            turned = PhotoBitmap::rotateClockwise(turned);
        QCOMPARE(turned, picture);
    }

    // Three bytes make four characters, so 57 bytes fill exactly one line of 76 and 114 bytes fill
    // two. At these lengths a break after every full line would leave an empty last line, which
    // would show up here as an extra size of 0.
    void base64LinesOf76_data() {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<QList<int>>("lines");
        QTest::newRow("57 bytes") << 57 << QList<int>{76};
        QTest::newRow("114 bytes") << 114 << QList<int>{76, 76};
    }
    void base64LinesOf76() {
        QFETCH(int, bytes);
        QFETCH(QList<int>, lines);
        const QString text = PhotoBitmap::toBase64Lines(QByteArray(bytes, 'x'));
        QList<int> sizes;
        for (const QString& line : text.split('\n'))
            sizes << int(line.size());
        QCOMPARE(sizes, lines);
    }

    void titlesFollowTheClock() {
        // The time is passed in, so the titles are predictable. mid(4) skips "img_" and leaves the
        // milliseconds, and one second later means a number larger by 1000.
        const auto first = UploadImageView::photoRecord("x", 1767000000000).value<PhotoParamVo>();
        const auto second = UploadImageView::photoRecord("x", 1767000001000).value<PhotoParamVo>();
        QCOMPARE(first.Title, QString("img_1767000000000"));
        QCOMPARE(second.Title.mid(4).toLongLong() - first.Title.mid(4).toLongLong(), 1000);
        QCOMPARE(first.ImageType, QString(".jpg"));
        QVERIFY(!first.IsPrimary);
    }

    void thumbnailTilesByDensity() {
        // The density is changed before the tile is made. At 240 dpi a tile is 150 pixels wide
        // with an inset of 7 on each side, which leaves 150 - 2 × 7 = 136 for the picture.
        toolkit::Density::setDpi(240);
        QCOMPARE(PhotoRenderer::tileSide(), 150);
        QCOMPARE(PhotoRenderer::placedInset(), 7);
        PhotoRenderer tile;
        tile.setData(photoRow(1, false));
        tile.resize(150, 150);
        tile.show();
        QCoreApplication::processEvents();
        QCOMPARE(tile.content()->geometry(), QRect(7, 7, 136, 136));
    }

    void base64WinsOverTheAddressAndLocalPathsAreIgnored() {
        // Inline data wins as soon as its field exists, even when it is empty: "" gives "data:,"
        // and the address is not used. The address counts when the field is missing.
        QCOMPARE(PhotoSource::of(subject({{"ImageBase64", "AAAA"}, {"Image", "http://x/a.jpg"}})),
                 QString("data:,AAAA"));
        QCOMPARE(PhotoSource::of(subject({{"ImageBase64", ""}, {"Image", "http://x/a.jpg"}})),
                 QString("data:,"));
        QCOMPARE(PhotoSource::of(subject({{"Image", "http://x/a.jpg"}})),
                 QString("http://x/a.jpg"));
        // A path on the local file system is not accepted as an address, and the result is an
        // empty source.
        QCOMPARE(PhotoSource::of(subject({{"Image", "/etc/passwd"}})), QString());
    }
};

QTEST_MAIN(TestPhotoGallery)
#include "tst_PhotoGallery.moc"
