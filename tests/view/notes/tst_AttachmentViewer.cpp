/*
 * Checks picture detection and address building first, then a page and a tile renderer on their
 * own, and last the whole gallery view against a running fixture server. A fresh GalleryTestApp is
 * made by init() before a test, and cleanup() closes open alerts before destroying it. Tests of
 * the whole view go through open(), which signs in, waits for the service description and then
 * pushes the view. It returns null when one of these steps fails, so callers check the pointer
 * before they use it.
 */
#include "../../standin/MemberSignIn.h"
#include "../ScreenTourOpenings.h"
#include "NotesTestApp.h"
#include "bussiness/contact/VeDuzovServices.h"
#include "helper/gallery/AttachmentFile.h"
#include "helper/gallery/GalleryViews.h"
#include "helper/gallery/PhotoAttachmentRenderer.h"
#include "helper/gallery/SingleAttachmentImageItemRenderer.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/AsyncImage.h"
#include "view/notes/AttachmentVeDuzovGallery.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>

using namespace notestest;

namespace {
// With no path given, DocumentURL is built from the name: file("cbc.pdf") carries
// /members/documents/cbc.pdf.
QVariant file(const QString& name, const QString& path = {}) {
    return record({{"FileName", name},
                   {"DocumentURL", path.isEmpty() ? "/members/documents/" + name : path}});
}
QString site() {
    return ModelLocator::getInstance()->ORV_SERVICE_URL();
}
// Waits for the picture's load to end; true when it drew the file itself.
bool loadsItself(toolkit::AsyncImage* image) {
    // The spies count signals sent from here on, so this must be called right after the source is
    // set. A load that had ended before would be waited for in vain until the 3000 ms are over.
    QSignalSpy ready(image, &toolkit::AsyncImage::ready);
    QSignalSpy failed(image, &toolkit::AsyncImage::failed);
    if (!QTest::qWaitFor([&] { return !ready.isEmpty() || !failed.isEmpty(); }, 3000))
        return false;
    // A ready signal is not enough by itself: if failed came as well, the picture counts as not
    // drawn.
    return !ready.isEmpty() && failed.isEmpty();
}
} // namespace

class TestAttachmentViewer : public QObject {
    Q_OBJECT

    std::unique_ptr<GalleryTestApp> app;

    AttachmentVeDuzovGallery* open() {
        // The member-site services answer a signed-in member only.
        if (!MemberSignIn::openSession(QStringLiteral("demo"), QStringLiteral("demo1234")))
            return nullptr;
        VeDuzovServices* service = ServiceLocator::getInstance()->veDuzovService;
        // The description arrives asynchronously. The view is pushed after wsVeDuzov reports
        // ready, and open() gives up after 10 seconds.
        service->LoadWSDL();
        if (!QTest::qWaitFor([service] { return service->wsVeDuzov->isReady(); }, 10000))
            return nullptr;
        app->navigator()->pushView("AttachmentVeDuzovGallery", screentour::noteRow());
        QCoreApplication::processEvents();
        // The cast gives null when another kind of view is on top, so a push that did not work
        // also shows as a null result.
        return qobject_cast<AttachmentVeDuzovGallery*>(app->navigator()->activeView());
    }

private slots:
    void init() {
        app = std::make_unique<GalleryTestApp>();
        QVERIFY(app->fixture->isRunning());
        NotesCatalog::registerScreens();
    }
    void cleanup() {
        GalleryTestApp::closeAlerts();
        app.reset();
    }

    void aPictureIsToldByItsExtensionInAnyCase_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("picture");
        QTest::newRow("jpg") << "wound.jpg" << true;
        QTest::newRow("capital J") << "paw.Jpg" << true;
        QTest::newRow("PNG") << "XRAY.PNG" << true;
        QTest::newRow("tif") << "scan.tif" << true;
        QTest::newRow("bmp") << "a.bmp" << true;
        QTest::newRow("jpeg") << "a.jpeg" << true;
        QTest::newRow("gif") << "a.gif" << true;
        // The text after the last dot decides, so the empty part between the two dots does no
        // harm.
        QTest::newRow("several dots") << "report.final..png" << true;
        QTest::newRow("PDF") << "CBC.PDF" << false;
        QTest::newRow("docx") << "discharge.docx" << false;
        // A name without a dot is taken as the extension itself, so "png" is a picture while an
        // empty name is not.
        QTest::newRow("no dot") << "png" << true;
        QTest::newRow("no name") << "" << false;
    }
    void aPictureIsToldByItsExtensionInAnyCase() {
        QFETCH(QString, name);
        QTEST(AttachmentFile::isPicture(name), "picture");
    }

    // A path is joined straight onto the site's address, so it has to begin with a slash. A
    // leading dot would lengthen the host name, and an "@" would turn the site into the user part
    // of another host. Such paths, and an empty one, must give an empty address.
    void anAddressStaysOnTheMemberSite_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("kept");
        QTest::newRow("path") << "/members/documents/a.png" << true;
        QTest::newRow("joined without a slash") << "members/a.png" << false;
        QTest::newRow("other host") << ".evil.example/a.png" << false;
        QTest::newRow("user part") << "@evil.example/a.png" << false;
        QTest::newRow("empty") << "" << false;
    }
    void anAddressStaysOnTheMemberSite() {
        QFETCH(QString, path);
        QFETCH(bool, kept);
        const QString address =
            AttachmentFile::address(record({{"FileName", "a.png"}, {"DocumentURL", path}}));
        QCOMPARE(!address.isEmpty(), kept);
        if (kept)
            QCOMPARE(address, site() + path);
    }

    // The false rows have two causes: a PDF or DOCX is not requested at all, while broken.png and
    // missing.png are requested as pictures and then fail.
    void aPageLoadsOnlyPictures_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("pdf") << "cbc.pdf" << false;
        QTest::newRow("jpg") << "wound.jpg" << true;
        QTest::newRow("Jpg") << "paw.Jpg" << true;
        QTest::newRow("png") << "xray.png" << true;
        QTest::newRow("docx") << "discharge.docx" << false;
        QTest::newRow("does not decode") << "broken.png" << false;
        QTest::newRow("not found") << "missing.png" << false;
    }
    void aPageLoadsOnlyPictures() {
        QFETCH(QString, name);
        QFETCH(bool, loaded);
        SingleAttachmentImageItemRenderer page;
        page.resize(320, 400);
        page.show();
        page.setData(file(name));
        const bool picture = AttachmentFile::isPicture(name);
        // The loader has to show as soon as setData() returns for a picture, and has to stay
        // hidden for a file that gets the no-preview image.
        QCOMPARE(page.loader()->isVisible(), picture);
        QCOMPARE(page.image()->source(), picture ? site() + "/members/documents/" + name
                                                 : AttachmentFile::noPreviewSource());
        if (picture)
            QCOMPARE(loadsItself(page.image()), loaded);
        // The loader must go away after a failed load too, not just after a good one.
        QTRY_VERIFY(!page.loader()->isVisible());
    }

    // A tile differs from a page in that it requests the file whatever its extension. The same
    // tile is then given a picture, to show that a failed load does not block the next one.
    void aTileLoadsEveryFile() {
        PhotoAttachmentRenderer tile;
        tile.resize(100, 100);
        tile.setData(file("cbc.pdf"));
        QCOMPARE(tile.image()->source(), site() + "/members/documents/cbc.pdf");
        QVERIFY(!loadsItself(tile.image()));
        tile.setData(file("paw.Jpg"));
        QVERIFY(loadsItself(tile.image()));
    }

    void theViewerListsTheNotesDocuments() {
        ModelLocator::getInstance()->USER_DATA()->setMemberId(8);
        AttachmentVeDuzovGallery* viewer = open();
        QVERIFY(viewer);
        QCOMPARE(viewer->title(), QString("Attachment Viewer"));
        QTRY_COMPARE(viewer->attachments()->length(), 8);
        QCOMPARE(AttachmentFile::fileName(viewer->attachments()->getItemAt(0)), QString("CBC.PDF"));
        QTest::qWait(300);
        app->screenshot("attachments_pager");
        // Straight after the load nothing is chosen in the grid.
        QTest::mouseClick(viewer->findChild<QPushButton*>("btnView"), Qt::LeftButton);
        QTest::qWait(50);
        QVERIFY(!viewer->views()->isSingle());
        QCOMPARE(viewer->views()->grid()->selectedIndex(), -1);
        QTest::qWait(500);
        app->screenshot("attachments_grid");
        // The chosen index has to carry over when the view goes back from the grid: tile 2 chosen
        // here means page 2 in the pager.
        viewer->views()->grid()->setSelectedIndex(2);
        QTest::mouseClick(viewer->findChild<QPushButton*>("btnView"), Qt::LeftButton);
        QTest::qWait(50);
        QVERIFY(viewer->views()->isSingle());
        QCOMPARE(viewer->views()->pager()->selectedIndex(), 2);
    }

    void aDoubleTapOnATileOpensItsPage() {
        AttachmentVeDuzovGallery* viewer = open();
        QVERIFY(viewer);
        QTRY_COMPARE(viewer->attachments()->length(), 8);
        // The viewer starts on the pager, so this press is needed to reach the grid.
        QTest::mouseClick(viewer->findChild<QPushButton*>("btnView"), Qt::LeftButton);
        QTest::qWait(50);
        toolkit::ListView* grid = viewer->views()->grid();
        // A tile's renderer exists only once the grid has been laid out, and its geometry gives
        // the point to tap.
        QTRY_VERIFY(grid->rendererAt(3));
        const QPoint at = grid->rendererAt(3)->geometry().center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::qWait(50);
        QVERIFY(viewer->views()->isSingle());
        QCOMPARE(viewer->views()->pager()->selectedIndex(), 3);
    }

    void aFailedLoadLeavesTheViewsEmpty() {
        // The fault is put in place before open(), because the view asks for its documents as soon
        // as it is shown. The view must still open, with no attachments and the empty label
        // visible.
        app->gateway().clearCalls();
        app->fixture->server().setData(
            "services/VeDuzovServices",
            QJsonDocument::fromJson(R"({"operations": {"LoadAllDocumentsForBookmark":
                {"fault": {"faultCode": "soap:Server", "faultString": "Down"}}}})")
                .object());
        AttachmentVeDuzovGallery* viewer = open();
        QVERIFY(viewer);
        QTest::qWait(300);
        QCOMPARE(viewer->attachments()->length(), 0);
        QVERIFY(viewer->findChild<QLabel*>("lblEmpty")->isVisible());
    }
};

QTEST_MAIN(TestAttachmentViewer)
#include "tst_AttachmentViewer.moc"
