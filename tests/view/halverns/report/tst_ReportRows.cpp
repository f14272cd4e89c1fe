/*
 * Checks the report rows on their own, without opening a screen or calling a gateway. Small
 * records stand for server rows; they go either straight into a ReportRowRenderer with one of its
 * message rules, or through the ReportGroups functions that turn grouped answers into flat rows.
 * The expected values are the texts a user would read, together with the flags and types attached
 * to the rows.
 */
#include "../../record/RecordTestApp.h"
#include "view/halverns/report/ReportGroups.h"
#include "view/halverns/report/ReportRowRenderer.h"
#include "view/halverns/report/futurereminder/FutureReminderView.h"

#include <QLabel>

namespace {

QVariant rowOf(const QVariantMap& fields) {
    return RecordTestApp::record(fields);
}

// total is a QVariant, so a test decides itself which type the record holds.
QVariant point(const QString& label, const QVariant& total) {
    return rowOf({{"Label", label}, {"Total", total}});
}

QVariant group(const QString& name, const QVariantList& items) {
    return rowOf({{"Group", name}, {"Items", items}});
}

} // namespace

class TestReportRows : public QObject {
    Q_OBJECT

private slots:
    void rowsOfEveryList_data() {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<bool>("arrow");
        QTest::addColumn<QVariant>("row");
        QTest::addColumn<QString>("second");
        // both and day have the same Total and Detail and differ in Type. The reminder rule must
        // therefore choose by Type: ExactYear shows the Detail text, ExactDay shows "Total: 7".
        const QVariant both = rowOf({{"Label", "Jan 2026"},
                                     {"Total", 7},
                                     {"Detail", "Email: 3 | Text: 4"},
                                     {"Type", "ExactYear"}});
        const QVariant day = rowOf({{"Label", "Email"},
                                    {"Total", 7},
                                    {"Detail", "Email: 3 | Text: 4"},
                                    {"Type", "ExactDay"}});
        const QVariant client =
            rowOf({{"Label", "Added"}, {"ClientName", "Anna Berg"}, {"Email", "anna@example.com"}});
        QTest::newRow("species and age slices")
            << "total" << true << point("Canine", 7) << "Total: 7";
        QTest::newRow("e-mail and transaction slices")
            << "total" << false << point("Valid", 7) << "Total: 7";
        QTest::newRow("new-client period") << "bare" << true << point("Week-2", 7) << "7";
        QTest::newRow("inquiry period") << "detail" << true << both << "Email: 3 | Text: 4";
        // Detail is a number here and Total is missing, so the detail rule has to turn a plain 2
        // into the text "2".
        QTest::newRow("inquiry day")
            << "detail" << true << rowOf({{"Label", "Hours"}, {"Detail", 2}}) << "2";
        QTest::newRow("detail rows")
            << "client" << false << client << "Anna Berg\nanna@example.com";
        QTest::newRow("reminder period shows Detail")
            << "reminder" << true << both << "Email: 3 | Text: 4";
        QTest::newRow("reminder day shows Total") << "reminder" << true << day << "Total: 7";
    }
    void rowsOfEveryList() {
        QFETCH(QString, rule);
        QFETCH(bool, arrow);
        QFETCH(QVariant, row);
        QFETCH(QString, second);
        // The table names its rule by a string and the function is looked up here. A new rule
        // needs an entry in this map as well as a row in the table.
        const QHash<QString, ReportRowRenderer::MessageRule> rules{
            {"total", ReportRowRenderer::totalLine},
            {"bare", ReportRowRenderer::bareTotal},
            {"detail", ReportRowRenderer::detailLine},
            {"client", ReportRowRenderer::clientLines},
            {"reminder", FutureReminderView::rowMessage}};
        ReportRowRenderer renderer(rules.value(rule), arrow);
        renderer.setData(row);
        QCOMPARE(renderer.title()->text(), Record::from(row).value("Label").toString());
        QCOMPARE(renderer.message()->text(), second);
        // The renderer is never shown, so isVisible() would be false for its children in any case.
        // isVisibleTo() tells whether the arrow would appear along with its renderer.
        QCOMPARE(renderer.arrow()->isVisibleTo(&renderer), arrow);
        QCOMPARE(renderer.property("styleName").toString(), "rendererStyle");
        QCOMPARE(renderer.title()->textFormat(), Qt::PlainText);
        // Server text stays text.
        renderer.setData(point("<b>x</b>", 1));
        QCOMPARE(renderer.title()->textFormat(), Qt::PlainText);
    }

    void summaryRowsNameEachGroupOnce_data() {
        QTest::addColumn<QVariantList>("groups");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("details");
        QTest::addColumn<QList<bool>>("parents");
        // Rows are merged by label across the groups: "Jan 2015" has 3 in A and 1 in B and becomes
        // "A: 3 | B: 1". The last column is isParent, true where a group counts something and
        // false for "Feb 2015", where both are 0.
        QTest::newRow("two groups")
            << QVariantList{group("A", {point("Jan 2015", 3), point("Feb 2015", 0)}),
                            group("B", {point("Jan 2015", 1), point("Feb 2015", 0)})}
            << QStringList({"Jan 2015", "Feb 2015"}) << QStringList({"A: 3 | B: 1", "A: 0 | B: 0"})
            << QList<bool>({true, false});
        QTest::newRow("one group, no separator")
            << QVariantList{group("A", {point("Week-1", 2)})} << QStringList{"Week-1"}
            << QStringList{"A: 2"} << QList<bool>{true};
        // A group that lacks a label adds nothing to its row, so "1" reads "A: 2" and not "A: 2 |
        // B: 0". A zero that was sent is written out, as in the first case.
        QTest::newRow("a label of one group only")
            << QVariantList{group("A", {point("1", 2)}), group("B", {point("2", 5)})}
            << QStringList({"1", "2"}) << QStringList({"A: 2", "B: 5"})
            << QList<bool>({true, true});
        QTest::newRow("no groups")
            << QVariantList{} << QStringList{} << QStringList{} << QList<bool>{};
    }
    void summaryRowsNameEachGroupOnce() {
        QFETCH(QVariantList, groups);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, details);
        QFETCH(QList<bool>, parents);
        const QVariantList rows = ReportGroups::summaryRows(groups, "ExactYear");
        QStringList gotLabels, gotDetails;
        QList<bool> gotParents;
        // Collects each column into its own list, so the order of the rows is compared along with
        // their content. Type must be the text passed in as the second argument.
        for (const QVariant& row : rows) {
            gotLabels << Record::from(row).value("Label").toString();
            gotDetails << Record::from(row).value("Detail").toString();
            gotParents << Record::from(row).value("isParent").toBool();
            QCOMPARE(Record::from(row).value("Type").toString(), "ExactYear");
        }
        QCOMPARE(gotLabels, labels);
        QCOMPARE(gotDetails, details);
        QCOMPARE(gotParents, parents);
    }

    void dayItemsAreCopiesLabelledByTheirGroup() {
        // Held in a variable so that the record can be looked at again after the call.
        const QVariant first = point("3/2/2026", 4);
        const QVariantList items =
            ReportGroups::dayItems({group("Email", {first, point("3/3/2026", 9)}),
                                    group("Empty", {}), group("Text", {point("3/2/2026", 1)})});
        // Three groups give two items: the empty one is skipped, and Email gives its first item
        // with 4, not the one with 9. The group's name takes the place of the date as label.
        QCOMPARE(items.size(), 2);
        QCOMPARE(Record::from(items[0]).value("Label").toString(), "Email");
        QCOMPARE(Record::from(items[0]).value("Total").toInt(), 4);
        QCOMPARE(Record::from(items[1]).value("Label").toString(), "Text");
        // The answer kept for the level keeps its own label.
        QCOMPARE(Record::from(first).value("Label").toString(), "3/2/2026");
    }
};

QTEST_MAIN(TestReportRows)
#include "tst_ReportRows.moc"
