/*
 * Shows the phone list pop-up and reads it back as a user would, through its buttons, its painted
 * pixels and the links it opens. Each test runs between init, which builds a fresh app and link
 * recorder, and cleanup, which takes them down in a fixed order. A test shows the pop-up, lets
 * pending events run, and only then looks at it.
 */
#include "../../view/record/GalleryTestApp.h"
#include "OpenedLinks.h"
#include "helper/component/PopupAllPhone.h"
#include "platform/amf/Record.h"

#include <QImage>
#include <QPushButton>

namespace {
QVariant phone(const QString& number, const QString& description) {
    return QVariant::fromValue(Record::fromMap({{"Number", number}, {"Description", description}}));
}
// Counts up from grpPhone-0 and stops at the first index without a button, so a gap in the
// numbering would hide the rows after it.
QStringList rowTexts(PopupAllPhone* popup) {
    QStringList texts;
    for (int i = 0;; ++i) {
        auto* row = popup->findChild<QPushButton*>(QStringLiteral("grpPhone-%1").arg(i));
        if (!row)
            return texts;
        texts << row->text();
    }
}
} // namespace

class TestPopupAllPhone : public QObject {
    Q_OBJECT

    std::unique_ptr<GalleryTestApp> app;
    std::unique_ptr<OpenedLinks> dialled;

private slots:
    void init() {
        app = std::make_unique<GalleryTestApp>();
        dialled = std::make_unique<OpenedLinks>();
    }
    void cleanup() {
        dialled.reset();
        if (PopupAllPhone::popup)
            PopupAllPhone::popup->close();
        // deleteLater only takes effect when its event is delivered, so it is forced here, while
        // the app still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app.reset();
    }

    void theRowsShowEveryEntryInOrder() {
        PopupAllPhone* popup = PopupAllPhone::show(
            {phone("217-5550101", "Home"), phone("5550177", "Work"), phone("5550188", "")});
        QCoreApplication::processEvents();
        QVERIFY(popup->isOpen());
        QVERIFY(!popup->isModal());
        QCOMPARE(rowTexts(popup), (QStringList{"217-5550101 (Home)", "5550177 (Work)", "5550188"}));
        app->screenshot("phones_popup");
    }

    // The list below does not show through the pop-up's box: its background is opaque.
    void theBoxHidesWhatLiesBelow() {
        PopupAllPhone* popup = PopupAllPhone::show({phone("5550101", "Home")});
        QCoreApplication::processEvents();
        QImage picture(popup->size(), QImage::Format_ARGB32);
        // The picture starts with alpha 0, so 255 at the probed point has to come from what render
        // painted.
        picture.fill(Qt::transparent);
        popup->render(&picture);
        // Inside the frame's border, in the margin beside the rows.
        const QPoint inside(11, popup->height() / 2);
        QCOMPARE(qAlpha(picture.pixel(inside)), 255);
    }

    void serverTextInARowReadsAsText() {
        PopupAllPhone* popup =
            PopupAllPhone::show({phone(" 5550101 ", "Home &amp; <b>office</b>")});
        QCoreApplication::processEvents();
        // The outer blanks go, the entity becomes a plain "&" and the tags are dropped.
        QCOMPARE(rowTexts(popup), QStringList{"5550101 (Home & office)"});
    }

    void tappingARowDialsItsNumberAndCloses() {
        PopupAllPhone* popup =
            PopupAllPhone::show({phone("5550101", "Home"), phone("5550177", "Work")});
        QCoreApplication::processEvents();
        // The pointer turns null if closing deletes the pop-up, so the last check accepts a
        // deleted one as well as a closed one.
        QPointer<PopupAllPhone> shown(popup);
        QTest::mouseClick(popup->findChild<QPushButton*>("grpPhone-1"), Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(dialled->urls, (QList<QUrl>{QUrl("tel:5550177")}));
        QVERIFY(!shown || !shown->isOpen());
    }

    void anEmptyListClosesOnlyByItsButton() {
        PopupAllPhone* popup = PopupAllPhone::show({});
        QCoreApplication::processEvents();
        QVERIFY(rowTexts(popup).isEmpty());
        QPointer<PopupAllPhone> shown(popup);
        QTest::mouseClick(popup->findChild<QPushButton*>("btnClose"), Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(dialled->urls.isEmpty());
        QVERIFY(!shown || !shown->isOpen());
    }

    void everyShowMakesANewPopup() {
        PopupAllPhone* first = PopupAllPhone::show({phone("1", "a")});
        PopupAllPhone* second = PopupAllPhone::show({phone("2", "b")});
        QVERIFY(first != second);
        QCOMPARE(second->dataPhone().size(), 1);
        // cleanup closes just the one pop-up that the static pointer holds, so this one is closed
        // by hand.
        first->close();
    }
};

QTEST_MAIN(TestPopupAllPhone)
#include "tst_PopupAllPhone.moc"
