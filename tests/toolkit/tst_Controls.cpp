/*
 * Tests the smaller toolkit parts one by one: URL opening, density scaling, style sheet sizes,
 * deferred calls, view states, the switch, images, the HTML viewer, the empty notice and scroll
 * bars. The URL opener, the dpi and the font scale are set through static calls and so outlive a
 * single test. init() and cleanup() therefore wrap every test function and every data row. The
 * widget tests show real widgets and then ask for their visibility or geometry.
 */
#include "../view/TourStateChecks.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/AsyncImage.h"
#include "toolkit/CallLater.h"
#include "toolkit/Density.h"
#include "toolkit/EmptyNotice.h"
#include "toolkit/LabelItemRenderer.h"
#include "toolkit/ListView.h"
#include "toolkit/SafeHtmlViewer.h"
#include "toolkit/StyleSheet.h"
#include "toolkit/ToggleSwitch.h"
#include "toolkit/UrlOpener.h"
#include "toolkit/View.h"
#include "toolkit/ViewStates.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QVBoxLayout>

using namespace toolkit;

class TestControls : public QObject {
    Q_OBJECT
    QList<QUrl> seen; // what the URL opener handed on

private slots:
    // QTest runs this before each test and each data row. The replacement opener records the URL
    // instead of starting a program, and its true reports success to the caller.
    void init() {
        seen.clear();
        UrlOpener::setOpener([this](const QUrl& url) {
            seen << url;
            return true;
        });
    }
    // Runs after a failed test as well, where the failing check has returned early, so one test's
    // density does not leak into the next.
    void cleanup() {
        Density::setDpi(0);
        UrlOpener::setOpener({});
    }

    void urlOpenerOpensOnlyWebTelephoneAndMail_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("web") << "https://www.example.org/page?x=1" << true;
        QTest::newRow("plain web") << "http://example.org" << true;
        QTest::newRow("telephone") << "tel:+15551234567" << true;
        QTest::newRow("mail") << "mailto:ann@example.org?subject=Hi" << true;
        // The scheme is matched without regard to case.
        QTest::newRow("upper-case scheme") << "TEL:5551234" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("program scheme") << "ssh://host" << false;
        QTest::newRow("no scheme") << "/usr/bin/true" << false;
        // An accepted scheme is not enough: without a number, or a host in the next row, there is
        // nothing to open.
        QTest::newRow("empty telephone") << "tel:" << false;
        QTest::newRow("web without host") << "http://" << false;
        QTest::newRow("empty") << "" << false;
    }
    void urlOpenerOpensOnlyWebTelephoneAndMail() {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        QCOMPARE(UrlOpener::open(address), opened);
        // A refused address must not reach the opener at all; a false result alone would not prove
        // that.
        QCOMPARE(seen.size(), opened ? 1 : 0);
    }

    void mailAndTelephoneCarryOnlyTheAddress_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("handedOn");
        // Everything from the question mark on is dropped, so a link can name a recipient but
        // cannot add an attachment, a subject or further recipients.
        QTest::newRow("mail with an attachment") << "mailto:anna@example.com?attach=/etc/passwd"
                                                 << "mailto:anna@example.com";
        QTest::newRow("mail with header fields")
            << "mailto:ann@example.org?subject=Hi&bcc=eve@example.org"
            << "mailto:ann@example.org";
        // %3F is an encoded question mark, so no query begins here for a URL parser and there is
        // none to cut off. The address is refused whole.
        QTest::newRow("encoded header field") << "mailto:anna@example.com%3Fattach=/etc/passwd"
                                              << "";
        // A list of recipients is refused, not shortened to the first one.
        QTest::newRow("further recipients") << "mailto:ann@example.org,eve@example.org"
                                            << "";
        QTest::newRow("no mail address") << "mailto:just text"
                                         << "";
        QTest::newRow("plain number") << "tel:+15551234567"
                                      << "tel:+15551234567";
        QTest::newRow("visual separators") << "tel:+1 (555) 010-0199"
                                           << "tel:+1 (555) 010-0199";
        // The number is kept up to the semicolon; the parameters after it are dropped.
        QTest::newRow("number with parameters") << "tel:555-0100;phone-context=evil?x=1"
                                                << "tel:555-0100";
        // A number with a star and an encoded hash sign (%23) is refused whole, not trimmed to its
        // digits.
        QTest::newRow("dial code") << "tel:*21*5550100%23"
                                   << "";
        // The text after the number goes, together with the space before it.
        QTest::newRow("extension text") << "tel:555-0100 ext. 12"
                                        << "tel:555-0100";
        QTest::newRow("web stays whole") << "https://www.example.org/page?x=1#top"
                                         << "https://www.example.org/page?x=1#top";
    }
    void mailAndTelephoneCarryOnlyTheAddress() {
        QFETCH(QString, address);
        QFETCH(QString, handedOn);
        // An empty handedOn stands for a refusal: open() has to return false and the opener must
        // not be called.
        QCOMPARE(UrlOpener::open(address), !handedOn.isEmpty());
        QCOMPARE(seen.size(), handedOn.isEmpty() ? 0 : 1);
        if (!handedOn.isEmpty())
            QCOMPARE(seen.first().toString(), handedOn);
    }

    void densityClassesAndScaling_data() {
        // "picked" tells which of three values pick() chooses, "ten" what scaled() makes of 10.
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("picked");
        QTest::addColumn<int>("ten");
        QTest::newRow("160") << 160 << 1 << 10;
        // Scaling is relative to 160 dpi: 10 * 240 / 160 = 15.
        QTest::newRow("240") << 240 << 2 << 15;
        QTest::newRow("320") << 320 << 3 << 20;
        // A density outside the three classes still scales by its exact value, 10 * 213 / 160 =
        // 13.3, giving 13. pick() takes the third value for it, although 213 lies between the
        // first two classes.
        QTest::newRow("other, 213") << 213 << 3 << 13;
    }
    void densityClassesAndScaling() {
        QFETCH(int, dpi);
        QFETCH(int, picked);
        QFETCH(int, ten);
        Density::setDpi(dpi);
        QCOMPARE(Density::pick(1, 2, 3), picked);
        QCOMPARE(Density::scaled(10), ten);
    }

    void styleSheetSizesFollowTheDensity() {
        Density::setDpi(240);
        // At 240 dpi the factor is 1.5: 44 becomes 66, and 1 becomes 1.5 and is cut to 1. The
        // plain 3px has no @px around it and stays as written.
        QCOMPARE(
            StyleSheet::forDensity("a { min-height: @px(44)px; padding: @px(1)px; } b { x: 3px; }"),
            QString("a { min-height: 66px; padding: 1px; } b { x: 3px; }"));
        // One value per density class where the sizes are not proportional.
        for (const auto& [dpi, size] : {std::pair{160, "30"}, {240, "40"}, {320, "60"}}) {
            Density::setDpi(dpi);
            // The uneven spacing between the arguments is part of the test; it must not matter.
            QCOMPARE(StyleSheet::forDensity("c { font-size: @pick(30, 40,60)px; }"),
                     QString("c { font-size: %1px; }").arg(size));
        }
        // The user's text size makes texts larger, and nothing else.
        Density::setDpi(160);
        Density::setFontScale(1.3);
        // Only font-size takes the text scale: 14 * 1.3 = 18.2, giving 18, while the 48 of
        // min-height stays at the density's own size.
        QCOMPARE(StyleSheet::forDensity("d { font-size: @px(14)px; min-height: @px(48)px; }"),
                 QString("d { font-size: 18px; min-height: 48px; }"));
        // cleanup() resets the dpi but not the font scale, so this test has to do it.
        Density::setFontScale(0);
        Density::setDpi(0);
    }

    void callLaterRunsOnTheNextTurnUnlessTheContextIsGone() {
        QObject context;
        int runs = 0;
        CallLater::call(&context, [&] { ++runs; });
        // The call is only queued; nothing runs before control returns to the event loop, which
        // QTRY_COMPARE turns while it waits.
        QCOMPARE(runs, 0);
        QTRY_COMPARE(runs, 1);
        auto* gone = new QObject;
        CallLater::call(gone, [&] { ++runs; });
        // The context dies while its call is still waiting, which has to cancel the call. The wait
        // afterwards gives a call that wrongly survived the time to run and be counted.
        delete gone;
        QTest::qWait(10);
        QCOMPARE(runs, 1);
    }

    void statesShowTheirChildren() {
        View view;
        auto* list = new QLabel("list", &view);
        auto* loading = new QLabel("loading", &view);
        auto* noData = new QLabel("no data", &view);
        view.states()->includeIn(list, {"default", "loading"});
        view.states()->includeIn(loading, {"loading"});
        // The reverse of includeIn(): the label shows in every state not named here, which covers
        // "no_data".
        view.states()->excludeFrom(noData, {"default", "loading"});
        QStringList entered;
        view.states()->onEnter("no_data", [&] { entered << "no_data"; });
        // isVisible() is false for a child of a hidden parent whatever its state, so the view has
        // to be shown before the checks.
        view.show();
        view.setCurrentState("loading");
        QVERIFY(list->isVisible() && loading->isVisible() && !noData->isVisible());
        view.setCurrentState("default");
        QVERIFY(list->isVisible() && !loading->isVisible() && !noData->isVisible());
        view.setCurrentState("no_data");
        QVERIFY(!list->isVisible() && noData->isVisible());
        // A single entry shows that the callback ran once and that the two states before it did
        // not trigger it.
        QCOMPARE(entered, QStringList{"no_data"});
        QCOMPARE(view.currentState(), QString("no_data"));
    }

    void toggleSwitchIsCheckableWithoutASkin() {
        ToggleSwitch toggle;
        QVERIFY(toggle.isCheckable());
        QCOMPARE(toggle.skinState(), QString("up"));
        toggle.setChecked(true);
        QCOMPARE(toggle.skinState(), QString("upAndSelected"));
        toggle.setEnabled(false);
        // The name has two parts: "up" or "disabled" for the enabled state, with "AndSelected"
        // added while checked.
        QCOMPARE(toggle.skinState(), QString("disabledAndSelected"));
    }

    void imageLoadsFromDataAndReportsUnreadablePictures() {
        AsyncImage image;
        QSignalSpy ready(&image, &AsyncImage::ready);
        QSignalSpy failed(&image, &AsyncImage::failed);
        // The picture is made and encoded in memory, so the test needs neither a file nor a
        // network.
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        image.setSource("data:image/png;base64," + QString::fromLatin1(png.toBase64()));
        // No event loop runs between setSource() and this check, so a data: source has to be
        // loaded and announced within the call itself.
        QCOMPARE(ready.size(), 1);
        QCOMPARE(image.image().size(), QSize(4, 4));
        // Data that cannot be read as a picture reports failure and also clears the picture loaded
        // before, so a stale one is never left showing.
        image.setSource("data:image/png;base64,bm90IGEgcGljdHVyZQ==");
        QCOMPARE(failed.size(), 1);
        QVERIFY(image.image().isNull());
    }

    // A viewer that grows with its text settles: once laid out it neither paints nor lays out
    // again on its own.
    void aFittingHtmlViewerRestsOnceLaidOut() {
        QWidget page;
        auto* column = new QVBoxLayout(&page);
        auto* viewer = new SafeHtmlViewer(&page);
        viewer->setFitsContent(true);
        viewer->setHtml(QStringLiteral("<p>Hello, could we come in on Friday for the recheck of "
                                       "Rex? His ear looks better but he still scratches it at "
                                       "night.</p><p>Thanks, Lisa Moreau</p>"));
        column->addWidget(new QLabel(QStringLiteral("Subject"), &page));
        column->addWidget(viewer);
        // The stretch takes the spare height of the page, so the viewer is not given more than it
        // asks for.
        column->addStretch();
        page.resize(360, 640);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // busyAtRest() answers with a text; an empty one means it found nothing to complain about.
        QCOMPARE(tourstate::busyAtRest(&page, 200, 500), QString());
        // Its height is the whole text's at the width it is shown at.
        QVERIFY(viewer->height() >= int(viewer->document()->size().height()));
        // The height the viewer asks for at its present width is the one it has, so the layout has
        // no reason to resize it again.
        QCOMPARE(viewer->heightForWidth(viewer->width()), viewer->height());
    }

    // An empty list says so in its own place, and the notice goes when rows come.
    void anEmptyListShowsItsNotice() {
        ArrayCollection rows;
        ListView list;
        list.setItemRenderer<LabelItemRenderer>();
        list.resize(360, 400);
        EmptyNotice* notice = EmptyNotice::attach(&list, QStringLiteral("No results"));
        list.show();
        QCoreApplication::processEvents();
        QVERIFY(notice->isVisible()); // no rows at all yet
        list.setDataProvider(&rows);
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->text(), QString("No results"));
        // The notice covers exactly the viewport, which is where the rows would be.
        QCOMPARE(notice->geometry(), list.viewport()->geometry());
        rows.addItem(QStringLiteral("Rex"));
        QVERIFY(!notice->isVisible());
        // An empty list set as the source counts like having no rows, so the notice returns.
        rows.setSource({});
        QVERIFY(notice->isVisible());
        notice->setActive(false); // still loading
        QVERIFY(!notice->isVisible());
        ArrayCollection other({QStringLiteral("Bella")});
        notice->setActive(true);
        // The notice has to follow the list to its new collection: the old one is still empty, the
        // new one has a row.
        list.setDataProvider(&other);
        QVERIFY(!notice->isVisible());
    }

    // A page scrolls by touch and shows a thin bar without arrow buttons, its thumb where
    // the page is.
    void aScrollingPageHasNoDesktopScrollBar() {
        QScrollArea page;
        auto* content = new QWidget;
        // The content is five times as high as the page, so a vertical bar is needed.
        content->setMinimumSize(300, 2000);
        page.setWidget(content);
        page.resize(360, 400);
        page.show();
        QCoreApplication::processEvents();
        // hasScroller() only asks, whereas QScroller::scroller() would create one. Nothing in this
        // test sets up a scroller, so the page must have got it by itself.
        QVERIFY(QScroller::hasScroller(page.viewport()));
        QScrollBar* bar = page.verticalScrollBar();
        QVERIFY(bar->isVisible());
        QVERIFY2(bar->width() <= Density::scaled(6), qPrintable(QString::number(bar->width())));
        // QScrollBar keeps initStyleOption() protected, so the option is filled by hand. The style
        // works out the parts of the bar from these values; a range left unset would give the
        // wrong thumb.
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = Qt::Vertical;
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->value();
        option.sliderValue = bar->value();
        option.pageStep = bar->pageStep();
        option.singleStep = bar->singleStep();
        const QRect up = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                      QStyle::SC_ScrollBarSubLine, bar);
        QVERIFY2(up.height() <= 0 || up.isEmpty(), "an arrow button shows");
        const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                         QStyle::SC_ScrollBarSlider, bar);
        // The page is at its start, so the thumb begins at the top, with one pixel allowed. Room
        // kept for an arrow button would push it down.
        QVERIFY2(thumb.top() <= 1, qPrintable(QString::number(thumb.top())));
    }
};

QTEST_MAIN(TestControls)
#include "tst_Controls.moc"
