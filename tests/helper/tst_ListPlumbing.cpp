/*
 * Checks the parts that lists and forms are built from: row hosts, the pull-to-refresh header,
 * paging, the text area with its prompt, the round group and the icons. The tests drive real
 * widgets by setting scroll positions, sending mouse events and showing or hiding, then read back
 * geometry, texts and signal counts. Small row components with known sizes make the expected
 * numbers exact. Density is state shared by the whole process, so tests that depend on it set it
 * first and cleanup() resets it.
 */
#include "Screenshot.h"
#include "helper/component/CustomTextArea.h"
#include "helper/component/GenericItemRenderer.h"
#include "helper/datacollection/LazyArrayCollection.h"
#include "helper/roundgroup/RoundGroup.h"
#include "model/ImageProxy.h"
#include "toolkit/ApplicationFrame.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/Density.h"
#include "toolkit/ListView.h"
#include "toolkit/ViewNavigator.h"
#include "view/components/PullRefreshGroup.h"
#include "view/skin/SkinAssets.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace toolkit;

namespace {

// A row component with a known preferred size.
class FixedContent : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    // The fixed 120 by 50 is the base for the numbers in the row host test; changing it changes
    // the expected 122 and 70.
    QSize sizeHint() const override { return {120, 50}; }
    QVariant data() const { return m_data; }
    // Notes whether the host still had no data of its own when the component received some. The
    // flag is worked out anew on each call, so it proves the order only for the first data a host
    // gets: from the second on, the host already holds a valid value.
    void setData(const QVariant& data) {
        m_data = data;
        dataSeenBeforeHost = host && !host->data().isValid();
    }
    ItemRenderer* host = nullptr;
    bool dataSeenBeforeHost = false;

private:
    QVariant m_data;
};

class FixedHost : public GenericItemRenderer {
public:
    FixedHost() {
        content = new FixedContent;
        // The back pointer is set before the component is handed over, so a data write coming from
        // the host finds it in place.
        content->host = this;
        setComponent(content);
    }
    FixedContent* content;
};

class TextRowHost : public GenericItemRenderer {
public:
    TextRowHost() {
        label = new QLabel;
        setComponent(label);
    }
    // The label gets its text before the base class stores the data, so the row already shows the
    // new text when the base class does its own work.
    void setData(const QVariant& data) override {
        label->setText(data.toString());
        GenericItemRenderer::setData(data);
    }
    QLabel* label;
};

// Releases at the same viewport point that the pull test presses, so the pair counts as a tap
// without movement.
void mouseRelease(ListView& list) {
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, QPoint(10, 10));
}

} // namespace

class TestListPlumbing : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test. It needs the application object, which QTEST_MAIN creates
    // before the tests start.
    void initTestCase() { SkinAssets::install(qApp); }
    // Runs after each test function and each data row, also after a failed one, so a density set
    // in one does not reach the next.
    void cleanup() { Density::setDpi(0); }

    void rowHostMeasuresPlusTwoAndInsetsTen() {
        FixedHost host;
        // Width is 120 + 2, height is 50 plus an inset of 10 above and below, which makes 70.
        QCOMPARE(host.measuredWidth(), 122);
        QCOMPARE(host.measuredHeight(300), 70);
        QVERIFY(!host.findChild<QLabel*>("labelDisplay")); // the plain label is gone
        QCOMPARE(host.content->minimumHeight(), 40);
        host.resize(300, 80);
        host.show();
        // The component fills the host less 10 on each side: 300 - 20 = 280 wide and 80 - 20 = 60
        // high.
        QCOMPARE(host.content->geometry(), QRect(10, 10, 280, 60));
        host.setData("row");
        QCOMPARE(host.content->data().toString(), QString("row"));
        QVERIFY(host.content->dataSeenBeforeHost); // the component hears first
    }

    // Both limits are strict, so each has one row exactly on it and one row a pixel beyond. In the
    // anchors, t is the threshold and h the height of the header.
    void pullThresholdsAt240Dpi_data() {
        QTest::addColumn<double>("offset"); // position relative to -(h + 2t) or -t, see rows
        QTest::addColumn<QString>("anchor");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("reloads");
        QTest::newRow("exactly -t: hidden") << 0.0 << "t" << false << "" << false;
        QTest::newRow("just past -t") << -1.0 << "t" << true << "Pull down to refresh..." << false;
        QTest::newRow("exactly -(h+2t)")
            << 0.0 << "h2t" << true << "Pull down to refresh..." << false;
        QTest::newRow("past -(h+2t)") << -1.0 << "h2t" << true << "Release to refesh..." << true;
    }
    void pullThresholdsAt240Dpi() {
        QFETCH(double, offset);
        QFETCH(QString, anchor);
        QFETCH(bool, shown);
        QFETCH(QString, message);
        QFETCH(bool, reloads);
        Density::setDpi(240);
        QCOMPARE(PullRefreshGroup::threshold(), 15);
        // The rows are declared before the list, so they outlive it when the test ends.
        ArrayCollection rows(QVariantList{"a", "b", "c"});
        ListView list;
        list.resize(300, 400);
        list.setDataProvider(&rows);
        list.show();
        int reloadsSeen = 0;
        PullRefreshGroup header;
        header.attach(&list, [&] { ++reloadsSeen; });
        const int h = header.height();
        // With t = 15 the anchors are -15 and -(h + 30). The height is read from the header, so
        // the test holds for whatever height it has.
        const double p = (anchor == "t" ? -15.0 : -(h + 30.0)) + offset;
        list.setVerticalScrollPosition(p);
        QCOMPARE(header.isVisible(), shown);
        if (shown) {
            QCOMPARE(header.message(), message);
            // The header follows the pulled content from above. At p = -16 its y is 16 - h - 15 =
            // 1 - h, so one pixel of it shows; at p = -(h + 30) its y is 15.
            QCOMPARE(header.y(), int(-p - (h + 15)));
        }
        // Passing the limit alone does not reload; the release decides. After a reload the header
        // is hidden again.
        QTest::mousePress(list.viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        mouseRelease(list);
        QCOMPARE(reloadsSeen, reloads ? 1 : 0);
        if (reloads)
            QVERIFY(header.isHidden());
    }

    void scrollingToTheEndAsksForTheNextPageOnce() {
        LazyArrayCollection rows;
        ListView list;
        list.resize(300, 400);
        list.show();
        list.setDataProvider(&rows);
        QList<int> asked;
        // Notes the page number at the moment of the request. The first request reads 2, because
        // the rows added directly below count as page 1.
        rows.nextPageFunction = [&] { asked << rows.currentPage; };
        auto page = [](int from) {
            QVariantList out;
            for (int i = from; i < from + 20; ++i)
                out << QString("Row %1").arg(i);
            return out;
        };
        // The screens' paging hook: a change of position at the very end asks for a page.
        connect(&list, &ListView::verticalScrollPositionChanged, &rows, [&] {
            if (list.distanceToEnd() == 0)
                rows.getNextPage();
        });
        // Twenty rows have to be taller than the 400 pixel list, otherwise there is no scroll
        // range and the end would be reached from the start. The check on maxScrollPosition()
        // guards this.
        rows.addNextRecords(page(0));
        rows.maxPage = 3;
        QVERIFY(list.maxScrollPosition() > 0);
        list.setVerticalScrollPosition(list.maxScrollPosition() / 2);
        QVERIFY(asked.isEmpty()); // not at the end yet
        list.setVerticalScrollPosition(list.maxScrollPosition());
        list.setVerticalScrollPosition(list.maxScrollPosition() + 5); // pulled past the end
        QCOMPARE(asked, QList<int>{2}); // once while page 2 is on its way
        rows.addNextRecords(page(20));
        QVERIFY(list.distanceToEnd() > 0); // the list grew under the finger
        // Page 2 has arrived, so reaching the new end may ask again, this time for page 3, which
        // is maxPage. After that page the same move asks for nothing.
        list.setVerticalScrollPosition(list.maxScrollPosition());
        rows.addNextRecords(page(40));
        list.setVerticalScrollPosition(list.maxScrollPosition());
        QCOMPARE(asked, (QList<int>{2, 3})); // and nothing after the last page
        // Three pages of 20 rows make 60, so 59 is the index of the last one.
        QCOMPARE(list.rendererAt(59) != nullptr, true);
    }

    void messageStateTextAndAngle() {
        PullRefreshGroup header;
        header.setMessageState(PullRefreshGroup::PULL_STATE, "Let go");
        QCOMPARE(header.message(), QString("Let go"));
        QCOMPARE(header.targetAngle(), -180.0);
        // A number that is not PULL_STATE falls back to the resting text and angle. The text given
        // above held for that one call: the next PULL_STATE without a text shows the default
        // again.
        header.setMessageState(7);
        QCOMPARE(header.message(), QString("Pull down to refresh..."));
        QCOMPARE(header.targetAngle(), 0.0);
        QSignalSpy changed(&header, &PullRefreshGroup::messageChanged);
        header.setMessageState(PullRefreshGroup::PULL_STATE);
        QCOMPARE(header.message(), QString("Release to refesh..."));
        QCOMPARE(changed.size(), 1);
    }

    void listScreenWithPullToRefreshShowing() {
        ApplicationFrame frame;
        View* view = frame.addNavigator("Alerts")->pushView<View>();
        view->setTitle("Alert History");
        auto* column = new QVBoxLayout(view);
        column->setContentsMargins(0, 0, 0, 0);
        ArrayCollection rows;
        for (int i = 0; i < 30; ++i)
            rows.addItem(QString("Alert %1 for patient Rex").arg(i));
        auto* list = new ListView(view);
        list->setItemRenderer<TextRowHost>();
        list->setDataProvider(&rows);
        column->addWidget(list);
        auto* header = new PullRefreshGroup;
        header->attach(list, [] {});
        frame.show();
        // Far enough to pass the release limit, as the message checked below confirms, so the
        // picture shows the header in full pull.
        list->setVerticalScrollPosition(-120);
        QVERIFY(header->isVisible());
        QCOMPARE(header->message(), QString("Release to refesh..."));
        Screenshot::save(&frame, "list_pull_to_refresh");
    }

    // The empty state and the text are kept apart: the prompt follows the state, not the content.
    // The steps build on each other, since the state and the signal count carry over from one to
    // the next.
    void textAreaEmptyState() {
        CustomTextArea area;
        area.promptext = "Type your message";
        area.resize(300, 200);
        area.show();
        QVERIFY(area.isEmpty());
        QVERIFY(!area.isPromptShown()); // the initial value alone sets no prompt
        QSignalSpy changes(&area, &CustomTextArea::isEmptyChange);
        area.isDefault();
        QVERIFY(area.isPromptShown());
        QCOMPARE(changes.size(), 1);
        area.setIsEmpty(true); // announced again even when unchanged
        QCOMPARE(changes.size(), 2);

        area.setHtmlText("<b>Hello</b>");
        QVERIFY(!area.isEmpty());
        QVERIFY(!area.isPromptShown());
        QVERIFY(area.htmlText().contains("Hello"));
        QVERIFY(!area.htmlText().contains("<html"));

        area.setHtmlText(""); // clears the text, leaves the state
        QVERIFY(!area.isEmpty());
        QVERIFY(area.toPlainText().isEmpty());

        area.setHtmlText("kept");
        area.isDefault(); // the prompt again, the text stays
        QVERIFY(area.isEmpty());
        QVERIFY(area.isPromptShown());
        QCOMPARE(area.toPlainText(), QString("kept"));

        QTest::mouseClick(area.viewport(), Qt::LeftButton);
        QVERIFY(!area.isEmpty());
        // Taken after the first tap, which left the empty state and may have announced it; the
        // second tap must add nothing to this count.
        const int before = int(changes.size());
        QTest::mouseClick(area.viewport(), Qt::LeftButton); // not empty: a tap changes nothing
        QCOMPARE(changes.size(), before);
    }

    // The layout and the children are plain fields that the group reads when it is first shown, so
    // they must be set before show(). Changes made later have no effect, even after hiding and
    // showing again.
    void roundGroupTakesLayoutAndChildrenOnce() {
        RoundGroup group;
        auto* a = new QLabel("a");
        auto* b = new QLabel("b");
        group.componentLayout = new QVBoxLayout;
        group.childComponent = {a, b};
        group.show();
        QCOMPARE(group.boxContainer()->layout(), group.componentLayout);
        QCOMPARE(a->parentWidget(), group.boxContainer());
        QCOMPARE(group.boxContainer()->layout()->indexOf(b), 1);
        group.childComponent = {new QLabel("late")};
        group.hide();
        group.show();
        QCOMPARE(group.boxContainer()->layout()->count(), 2);
        // The late label was not taken into the box, so the test frees it here. The labels a and b
        // are no longer in this list and belong to the box.
        qDeleteAll(group.childComponent);
        QCOMPARE(group.backgroundColor(), QColor(0xFF, 0xFF, 0xFF));
    }

    void iconsComeInThreeSizes_data() {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("check");
        QTest::addColumn<int>("phone");
        QTest::newRow("160") << 160 << 32 << 24;
        QTest::newRow("240") << 240 << 48 << 32;
        QTest::newRow("320") << 320 << 64 << 42;
        // A density between the steps is not rounded to the nearest one: 213 is 27 away from 240
        // and 107 away from 320, yet it gets the pictures of 320.
        QTest::newRow("213") << 213 << 64 << 42;
    }
    void iconsComeInThreeSizes() {
        QFETCH(int, dpi);
        QFETCH(int, check);
        QFETCH(int, phone);
        Density::setDpi(dpi);
        QCOMPARE(ImageProxy::checkmark().width(), check);
        QCOMPARE(ImageProxy::phon().width(), phone);
        QVERIFY(!ImageProxy::noUserImage().isNull());
    }
};

QTEST_MAIN(TestListPlumbing)
#include "tst_ListPlumbing.moc"
