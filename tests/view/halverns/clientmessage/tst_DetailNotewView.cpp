#include "../../dashboard/DashboardTestSupport.h"
#include "../MailTestApp.h"
#include "helper/viewerbase/PagedListController.h"
#include "view/halverns/clientmessage/DetailNotewView.h"
#include "view/halverns/clientmessage/renderer/MessageNotesRendererItem.h"

#include <QLabel>

using namespace mailtest;
using dashboardtest::field;

class TestDetailNotewView : public QObject {
    Q_OBJECT

    std::unique_ptr<GalleryTestApp> app;
    toolkit::View* below = nullptr;

    DetailNotewView* open() {
        auto* view = openOver<DetailNotewView>(*app, below, "DetailNotewView",
                                               record({{"Id", 2801}, {"InquiryId", 3101}}));
        // QVERIFY leaves its function with a bare return, which a function returning a pointer
        // cannot hold; the lambda takes that return, so a failure is recorded and open() still
        // hands back the view.
        [&] { QVERIFY(settle(view)); }();
        return view;
    }
    // Waits for the request first: before it is sent, a list that is not loading yet would look
    // finished.
    bool settle(DetailNotewView* view) {
        return app->waitForCalls("GetMessageNotes") &&
               QTest::qWaitFor([view] { return !view->paging()->isLoading(); }, 5000);
    }

private slots:
    void init() {
        app = start();
        QVERIFY(app->fixture->isRunning());
    }
    void cleanup() { stop(app); }

    void notesLoadTenAPageAsTheListScrolls() {
        DetailNotewView* view = open();
        QCOMPARE(view->title(), QString("Detail Notes"));
        const GatewayCall call = app->calls("GetMessageNotes").first();
        // The notes are asked for by InquiryId 3101, not by the record's Id 2801.
        QCOMPARE(call.arguments.mid(0, 2), (QVariantList{54, 3101}));
        QCOMPARE(field(call.arguments.value(2), "PageIndex").toInt(), 1);
        QCOMPARE(field(call.arguments.value(2), "PageSize").toInt(), 10);
        QCOMPARE(view->paging()->rows()->length(), 10);
        QCOMPARE(Record::from(view->paging()->rows()->getItemAt(0)).value("selected"),
                 QVariant(false));
        app->screenshot("message_notes");
        for (int i = 0; i < 5 && app->calls("GetMessageNotes").size() < 2; ++i)
            scrollToEnd(view->list());
        QVERIFY(app->waitForCalls("GetMessageNotes", 2));
        // 10 rows from the first page and 4 from the second.
        QTRY_COMPARE(view->paging()->rows()->length(), 14);
        scrollToEnd(view->list());
        scrollToEnd(view->list());
        QCOMPARE(app->calls("GetMessageNotes").size(), 2); // never beyond the last page
        app->navigator()->popView();
        QCoreApplication::processEvents();
        QVERIFY(!below->returnedObject().toBool());
    }

    void anEmptyFirstPageShowsNoRows() {
        app->script("SurveyBackendMessageServices", "GetMessageNotes",
                    [](const GatewayCall&) { return envelope(QVariantList{}); });
        DetailNotewView* view = open();
        QCOMPARE(view->paging()->rows()->length(), 0);
        QVERIFY(view->currentState() != "loading");
    }

    void aNoteKeepsAFewInlineTags_data() {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("shown");
        // The paragraph tags go, the three blanks become one, the line end and blank after the
        // break become one, and B turns lower case.
        QTest::newRow("paragraphs, breaks, blanks and bold") << "<p>Rex   ate<br>\n <B>well</B></p>"
                                                             << "Rex ate<br/> <b>well</b>";
        QTest::newRow("links and pictures go")
            << "<a href=\"javascript:x()\">see</a> <img src=\"file:///etc/passwd\"><i>ok</i>"
            << "see <i>ok</i>";
        QTest::newRow("a self-closing break and a block keep words apart")
            << "<div><i>Follow-up</i> booked<br/>for Friday.</div><div>Thanks</div>"
            << "<i>Follow-up</i> booked<br/>for Friday. Thanks";
    }
    void aNoteKeepsAFewInlineTags() {
        QFETCH(QString, content);
        QFETCH(QString, shown);
        QCOMPARE(MessageNotesRendererItem::noteHtml(content), shown);
    }
};

QTEST_MAIN(TestDetailNotewView)
#include "tst_DetailNotewView.moc"
