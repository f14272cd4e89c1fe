/*
 * Draws pies, lines, areas and bars into a ChartPanel through ChartBuilder, then reads the
 * finished QChart back to check its series, labels, legend and clicks. Rows are Record objects
 * held in QVariants, and a tap must travel back from a screen position to the index and row it was
 * drawn from. Each test makes its own panel, so no drawing carries over. Tests that measure text
 * or positions show the panel and let pending events run first, because the layout is settled only
 * then.
 */
#include "ChartTaps.h"
#include "Screenshot.h"
#include "helper/chart/ChartBuilder.h"
#include "helper/chart/ChartPanel.h"
#include "helper/chart/PieLabels.h"
#include "platform/amf/Record.h"

#include <QAreaSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineF>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QSignalSpy>
#include <QTest>

namespace {

// Uses the field names the charts read when a test names none. An invalid QVariant as the total
// stands for a row without a number.
QVariant row(const QString& label, const QVariant& total) {
    Record record;
    record.set("Label", label);
    record.set("Total", total);
    return QVariant::fromValue(record);
}

// Labels come from the position, so totals {2, 0, 6} become rows A, B and C; beyond 26 totals the
// labels would leave the letters.
QVariantList rowsOf(const QVariantList& totals) {
    QVariantList rows;
    for (int i = 0; i < totals.size(); ++i)
        rows << row(QString(QChar('A' + i)), totals[i]);
    return rows;
}

// Gives an empty list when the panel holds no pie, so callers can use it on a cleared chart too.
QStringList sliceLabels(ChartPanel* panel) {
    QStringList labels;
    if (QPieSeries* pie = ChartTaps::pie(panel))
        for (QPieSlice* slice : pie->slices())
            labels << ChartBuilder::sliceText(slice);
    return labels;
}

// The text items the chart shows for its slice labels, by the label's words.
QHash<QString, QGraphicsTextItem*> shownSliceLabels(ChartPanel* panel) {
    // Simplifying the key turns line breaks into single spaces: "A\n1 (33%)" is found as "A 1
    // (33%)" however the label was wrapped. The scene's other visible texts land in the hash as
    // well, and of two items with equal words only one is kept, so callers look up words that are
    // unique.
    QHash<QString, QGraphicsTextItem*> shown;
    for (QGraphicsItem* item : panel->chart()->scene()->items())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible())
            shown.insert(text->toPlainText().simplified(), text);
    return shown;
}

// A phone-sized panel on screen.
struct Shown {
    // Waits for the window to be exposed, since visibility checks, label layout and taps all
    // depend on a panel that is really on screen.
    Shown() {
        panel.resize(360, 480);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
    }
    ChartPanel panel;
};

// A tap at `at` reports one click, on item `index` and with that item's own row.
void tapReportsItem(ChartPanel* panel, const QPoint& at, int index, const QVariant& row) {
    // The spy must exist before the tap, or the signal would go unrecorded. The count is checked
    // before the first entry is read, because a failed check leaves this function and so keeps an
    // empty list from being indexed.
    QSignalSpy taps(panel, &ChartPanel::itemClicked);
    ChartTaps::tap(panel, at);
    QCOMPARE(taps.size(), 1);
    QCOMPARE(taps[0][0].toInt(), index);
    // Goes by isSameObject rather than by field values, which two different rows could share.
    QVERIFY(Record::from(taps[0][1]).isSameObject(Record::from(row)));
}

} // namespace

class TestChartBuilder : public QObject {
    Q_OBJECT

private slots:
    // The labels hold the row's own number and its rounded share, with a line break between name
    // and numbers.
    void pieSharesAreWholePercentsHalvesUp_data() {
        QTest::addColumn<QVariantList>("totals");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("thirds") << QVariantList{1, 1, 1}
                                << QStringList{"A\n1 (33%)", "B\n1 (33%)", "C\n1 (33%)"};
        // 1 of 8 is 12.5% and 7 of 8 is 87.5%; both halves go up, to 13 and 88. Each share is
        // rounded by itself, so the shown percents may add up to 101, or to 99 as in the thirds
        // above.
        QTest::newRow("eighths") << QVariantList{1, 7} << QStringList{"A\n1 (13%)", "B\n7 (88%)"};
        QTest::newRow("two of three")
            << QVariantList{2, 1} << QStringList{"A\n2 (67%)", "B\n1 (33%)"};
        // A zero total keeps its slice and label as long as another row has something to share.
        QTest::newRow("a zero slice")
            << QVariantList{0, 4} << QStringList{"A\n0 (0%)", "B\n4 (100%)"};
        // Totals that arrive as text count as numbers: "3" and "1" add up to 4, which gives 75%
        // and 25%.
        QTest::newRow("text totals")
            << QVariantList{"3", "1"} << QStringList{"A\n3 (75%)", "B\n1 (25%)"};
    }
    void pieSharesAreWholePercentsHalvesUp() {
        QFETCH(QVariantList, totals);
        QFETCH(QStringList, labels);
        ChartPanel panel;
        // The panel is never shown here: the texts come from the slices themselves and need no
        // layout.
        ChartBuilder::drawPie(&panel, rowsOf(totals));
        QCOMPARE(sliceLabels(&panel), labels);
        QVERIFY(!panel.showsNoData());
    }

    void piesWithNothingToShareShowNoData_data() {
        QTest::addColumn<QVariantList>("totals");
        QTest::newRow("no rows") << QVariantList{};
        QTest::newRow("all zero") << QVariantList{0, 0, 0};
        // Neither an invalid value nor a word reads as a number, so the pie has nothing to add up.
        QTest::newRow("no numbers") << QVariantList{QVariant(), "none"};
        QTest::newRow("negative") << QVariantList{-2, 0};
    }
    void piesWithNothingToShareShowNoData() {
        QFETCH(QVariantList, totals);
        Shown shown;
        // A real pie goes in first, so that the second draw has slices to remove and the check for
        // an empty series list means something.
        ChartBuilder::drawPie(&shown.panel, rowsOf({5, 5}));
        ChartBuilder::drawPie(&shown.panel, rowsOf(totals));
        QVERIFY(shown.panel.showsNoData());
        // A child widget counts as visible only while its window is shown, which is why this test
        // uses Shown and not a bare panel.
        QVERIFY(shown.panel.noDataLabel()->isVisible());
        QVERIFY(shown.panel.chart()->series().isEmpty());
        for (const QString& label : sliceLabels(&shown.panel))
            QVERIFY(!label.contains("nan", Qt::CaseInsensitive));
        if (QByteArray(QTest::currentDataTag()) == "all zero")
            Screenshot::save(&shown.panel, "ChartBuilder_noData");
        // The next pie with something in it shows again.
        ChartBuilder::drawPie(&shown.panel, rowsOf({1, 3}));
        QVERIFY(!shown.panel.showsNoData());
    }

    void pieLegendNamesSlicesAndTapsHandTheirRows() {
        Shown shown;
        // The zero in the middle shows that an empty slice still holds its place: the legend names
        // B, and the tap on C must report index 2, not 1.
        const QVariantList rows = rowsOf({2, 0, 6});
        ChartBuilder::drawPie(&shown.panel, rows);
        QStringList legend;
        for (QLegendMarker* marker : shown.panel.chart()->legend()->markers())
            legend << marker->label();
        QCOMPARE(legend, QStringList({"A", "B", "C"}));
        tapReportsItem(&shown.panel, ChartTaps::sliceAt(&shown.panel, 2), 2, rows[2]);
        Screenshot::save(&shown.panel, "ChartBuilder_pie");
    }

    // The height and the width at drawing time vary; by the time of the checks each panel is 360
    // wide.
    void pieLabelsStayWholeInsideANarrowChart_data() {
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QVariantList>("totals");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("drawnWidth");
        const QStringList ages{"0-1 years", "2-6 years", "7-10 years", "11+ years"};
        const QStringList questions{"Price of a dental cleaning", "Are you open on Sundays?",
                                    "Where do I park?", "Open late on Fridays?"};
        QTest::newRow("age groups") << ages << QVariantList{86, 250, 190, 90} << 480 << 360;
        QTest::newRow("long labels") << questions << QVariantList{3, 5, 2, 4} << 480 << 360;
        // 40 of 43 is 93% and each of the others is 2%, so three labels have to share a small arc.
        QTest::newRow("one large share")
            << QStringList{"Domestic shorthair", "Maine Coon", "Siamese", "Budgerigar"}
            << QVariantList{40, 1, 1, 1} << 480 << 360;
        QTest::newRow("many answers") << QStringList{"Excellent",
                                                     "Good",
                                                     "Somewhat",
                                                     "Poor",
                                                     "Shorter waiting time",
                                                     "More parking",
                                                     "Evening hours",
                                                     "Friendly staff",
                                                     "Other"}
                                      << QVariantList{9, 7, 4, 2, 5, 3, 6, 8, 1} << 480 << 360;
        QTest::newRow("a low chart") << questions << QVariantList{1, 1, 1, 1} << 300 << 360;
        // Drawn at 720 and then halved, so labels placed for the wide chart have to be placed
        // again when it narrows.
        QTest::newRow("drawn wide, then narrowed")
            << questions << QVariantList{3, 5, 2, 4} << 480 << 720;
    }
    void pieLabelsStayWholeInsideANarrowChart() {
        QFETCH(QStringList, labels);
        QFETCH(QVariantList, totals);
        QFETCH(int, height);
        QFETCH(int, drawnWidth);
        ChartPanel panel;
        panel.resize(drawnWidth, height);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QVariantList rows;
        for (int i = 0; i < labels.size(); ++i)
            rows << row(labels[i], totals[i]);
        ChartBuilder::drawPie(&panel, rows);
        // Lets the layout at the drawn width finish before the panel narrows; otherwise the wide
        // layout might never happen and the last data row would test nothing of its own.
        QCoreApplication::processEvents();
        panel.resize(360, height);
        // A resize can reach the viewport late, so the width is polled. The labels are measured
        // only after one more round of events.
        QTRY_COMPARE(panel.chartView()->viewport()->width(), 360);
        QCoreApplication::processEvents();

        // The text rectangles below are in scene coordinates, so the plot area and the visible
        // part of the view are brought into the same system before they are compared.
        const QRectF plot = panel.chart()->mapRectToScene(panel.chart()->plotArea());
        const QRectF view =
            panel.chartView()->mapToScene(panel.chartView()->viewport()->rect()).boundingRect();
        const QHash<QString, QGraphicsTextItem*> shown = shownSliceLabels(&panel);
        const QList<QPieSlice*> slices = ChartTaps::pie(&panel)->slices();
        for (QPieSlice* slice : slices) {
            const QString words = ChartBuilder::sliceText(slice).simplified();
            QGraphicsTextItem* text = shown.value(words);
            // A label that was cut, split up or left out has no entry under its full words, so the
            // lookup gives null and the message lists the texts that were found.
            QVERIFY2(text, qPrintable("no whole label \"" + words + "\" among " +
                                      QStringList(shown.keys()).join(" | ")));
            QVERIFY2(text->isVisible(), qPrintable(words));
            const QRectF at = text->sceneBoundingRect();
            // One pixel of slack on each side of the plot allows for rounding; the view itself
            // gets none, because anything beyond it would be clipped.
            QVERIFY2(plot.adjusted(-1, -1, 1, 1).contains(at) && view.contains(at),
                     qPrintable(QString("%1 at %2,%3 %4x%5")
                                    .arg(words)
                                    .arg(at.x())
                                    .arg(at.y())
                                    .arg(at.width())
                                    .arg(at.height())));
            // Labels must fit by wrapping and placement, not by shrinking: the drawn font keeps
            // the size the slice asks for.
            QCOMPARE(text->font().pixelSize(), slice->labelFont().pixelSize());
        }
        // The pie stays a pie beside its labels.
        const double radius =
            ChartTaps::pie(&panel)->pieSize() * qMin(plot.width(), plot.height()) / 2;
        // pieSize is a fraction of the plot's shorter side. With 0.4 and a plot of 340 by 260 the
        // radius is 0.4 * 260 / 2 = 52, which passes; with 0.35 it is 45.5, which fails.
        QVERIFY2(radius >= 50, qPrintable(QString::number(radius)));
        Screenshot::save(&panel, QString("ChartBuilder_pieLabels_%1").arg(QTest::currentDataTag()));
    }

    // A label that must wrap breaks between words, never inside its bracket.
    void aWrappedPieLabelKeepsItsBracketWhole() {
        Shown shown;
        // Narrower than the usual 360, so that the long names below cannot stay on one line.
        shown.panel.resize(300, 420);
        QVariantList rows;
        for (const char* name : {"Pet Board of the Greater Valley", "Animal Clinic Reviews Online",
                                 "Pet Board", "Local Search Listings Directory"})
            rows << row(name, 27);
        // The callback replaces the standard label text. Four equal rows of 27 give 25% each,
        // hence "Pet Board( 25% )", whose spaces inside the bracket are places where a plain word
        // wrap could break.
        ChartBuilder::drawPie(&shown.panel, rows, "Total", "Label",
                              [](const QVariant& item, double percent) {
                                  return QString("%1( %2% )")
                                      .arg(ChartBuilder::field(item, "Label").toString())
                                      .arg(ChartBuilder::wholePercent(percent));
                              });
        QCoreApplication::processEvents();
        bool wrappedOne = false;
        for (QPieSlice* slice : ChartTaps::pie(&shown.panel)->slices()) {
            // Slice labels are rich text, so a wrapped line ends in a br tag and not in a newline.
            const QStringList lines = slice->label().split("<br>");
            wrappedOne = wrappedOne || lines.size() > 1;
            // A break inside the bracket would leave "( 25%" on one line and ")" on the next, and
            // both lines would then have unequal counts.
            for (const QString& line : lines)
                QVERIFY2(line.count('(') == line.count(')'), qPrintable(slice->label()));
        }
        QVERIFY(wrappedOne); // the case is one where labels wrap
    }

    void linesBridgeGapsAndTapsHandTheRow() {
        Shown shown;
        // Feb has a label but no number, so it keeps its place on the axis without giving the line
        // a point.
        const QVariantList rows{row("Jan", 4), row("Feb", QVariant()), row("Mar", 9),
                                row("Apr", 2)};
        ChartSeries series{rows, "Successful Logins"};
        series.color = QColor(0xA5BC4E);
        ChartSeries other{rowsOf({1, 2}), "Failed Login Attempts"};
        // These rows replace the ones given above and skip two months, so the second line has to
        // find its places by label.
        other.rows = {row("Jan", 1), row("Apr", 3)};
        ChartBuilder::drawLines(&shown.panel, {series, other});
        QList<QXYSeries*> lines = ChartTaps::lines(&shown.panel);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0]->name(), "Successful Logins");
        QCOMPARE(lines[0]->pen().color(), QColor(0xA5BC4E));
        // Feb has no number: the line goes from Jan to Mar.
        QCOMPARE(lines[0]->points(), QList<QPointF>({{0, 4}, {2, 9}, {3, 2}}));
        // Apr is only the second row of this series, yet it sits at x = 3, where the first series
        // has its Apr. Counting rows per series would have put it at x = 1.
        QCOMPARE(lines[1]->points(), QList<QPointF>({{0, 1}, {3, 3}}));
        QVERIFY(!lines[0]->lightMarker().isNull());

        // Mar is the second point on the line but the third row, because Feb left no point. The
        // click must report the row's index, 2, and hand over that row.
        tapReportsItem(&shown.panel, ChartTaps::pointAt(&shown.panel, 0, 2), 2, rows[2]);
        Screenshot::save(&shown.panel, "ChartBuilder_lines");
    }

    // A line chart's x texts: as many as fit, each whole, whatever the number of points.
    void axisLabelsStayWhole_data() {
        QTest::addColumn<QStringList>("labels");
        QStringList days, months, weeks;
        // Gives 01/01/2026 to 01/31/2026 with the day padded to two digits: far more text than a
        // 360 pixel chart can show in one row, so some labels have to be left out.
        for (int day = 1; day <= 31; ++day)
            days << QStringLiteral("01/%1/2026").arg(day, 2, 10, QLatin1Char('0'));
        for (const char* month :
             {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"})
            months << QStringLiteral("%1 2026").arg(QLatin1String(month));
        for (int week = 1; week <= 5; ++week)
            weeks << QStringLiteral("Week-%1").arg(week);
        QTest::newRow("days") << days;
        QTest::newRow("months") << months;
        QTest::newRow("weeks") << weeks;
    }
    void axisLabelsStayWhole() {
        QFETCH(QStringList, labels);
        Shown shown;
        QVariantList rows;
        // The values only need to differ; the remainder keeps them between 0 and 6 for any number
        // of labels.
        for (int i = 0; i < labels.size(); ++i)
            rows << row(labels[i], i % 7);
        ChartBuilder::drawLines(&shown.panel, {ChartSeries{rows, "Logins"}});
        QCoreApplication::processEvents();
        QStringList shownLabels;
        for (QGraphicsItem* item : shown.panel.chart()->scene()->items()) {
            auto* text = dynamic_cast<QGraphicsTextItem*>(item);
            if (!text || !text->isVisible() || text->toPlainText().isEmpty())
                continue;
            const QString shownText = text->toPlainText();
            // A shortened text ends in three dots or holds the single ellipsis character; both are
            // refused, in the visible texts of the whole scene and not just on the x axis.
            QVERIFY2(!shownText.endsWith(QLatin1String("...")) &&
                         !shownText.contains(QChar(0x2026)),
                     qPrintable(shownText + " is cut short"));
            // Only a text equal to a full label counts, which leaves out the numbers of the y axis
            // and the series name.
            if (labels.contains(shownText))
                shownLabels << shownText;
        }
        // Without this lower limit a chart that hid all its x labels would pass.
        QVERIFY2(shownLabels.size() >= 2, qPrintable(shownLabels.join(", ")));
        Screenshot::save(&shown.panel,
                         QString("ChartBuilder_axis_%1").arg(QTest::currentDataTag()));
    }

    // Dogs is 1 and 2, Cats is 3 and 1. Stacked, the upper edge of Cats runs through 1 + 3 = 4 and
    // 2 + 1 = 3, and its lower edge is the upper edge of Dogs.
    void stackedAreasRestOnTheOnesBefore() {
        Shown shown;
        ChartSeries first{{row("Mon", 1), row("Tue", 2)}, "Dogs"};
        ChartSeries second{{row("Mon", 3), row("Tue", 1)}, "Cats"};
        // Even with the curve asked for, the edges checked below hold just the two stacked points.
        second.curve = true;
        ChartBuilder::drawAreas(&shown.panel, {first, second}, true);
        const QList<QAreaSeries*> areas = ChartTaps::areas(&shown.panel);
        QCOMPARE(areas.size(), 2);
        QCOMPARE(areas[1]->upperSeries()->points(), QList<QPointF>({{0, 4}, {1, 3}}));
        QCOMPARE(areas[1]->lowerSeries()->points(), QList<QPointF>({{0, 1}, {1, 2}}));
        // The legend names the areas, not the edges drawn over them.
        QCoreApplication::processEvents();
        QStringList legend;
        // The edge lines have legend markers of their own, so hidden markers are skipped and only
        // what a reader sees is compared.
        for (QLegendMarker* marker : shown.panel.chart()->legend()->markers())
            if (marker->isVisible())
                legend << marker->label();
        QCOMPARE(legend, QStringList({"Dogs", "Cats"}));
        QSignalSpy taps(&shown.panel, &ChartPanel::itemClicked);
        ChartTaps::tap(&shown.panel, ChartTaps::pointAt(&shown.panel, 1, 1));
        QCOMPARE(taps.size(), 1);
        // The tapped point is drawn at height 3, but the row handed over is Tuesday's own for
        // Cats, with its total of 1 and not the stacked sum.
        QCOMPARE(Record::from(taps[0][1]).value("Total").toInt(), 1);
        Screenshot::save(&shown.panel, "ChartBuilder_areas");
    }

    void curvedAreasFillUnderTheirCurve() {
        Shown shown;
        // The drops to zero on both sides of 8, with a rise to 5 after them, are where a smooth
        // curve would easily swing below zero or above the peak.
        ChartSeries hours{{row("W1", 0), row("W2", 8), row("W3", 0), row("W4", 5)}, "Hours"};
        hours.curve = true;
        ChartBuilder::drawAreas(&shown.panel, {hours});
        QAreaSeries* area = ChartTaps::areas(&shown.panel).value(0);
        QVERIFY(area);
        // The fill's edge is the sampled curve through every point, never below the counts.
        const QList<QPointF> edge = area->upperSeries()->points();
        // Four rows give four points, so a longer edge means that the curve between them was
        // sampled.
        QVERIFY(edge.size() > 4);
        for (const QPointF& at : {QPointF(0, 0), QPointF(1, 8), QPointF(2, 0), QPointF(3, 5)})
            QVERIFY(edge.contains(at));
        // No sample may leave the range of the counts, 0 to 8: a dip around W3 would show negative
        // hours.
        for (const QPointF& at : edge)
            QVERIFY(at.y() >= 0 && at.y() <= 8);
        // The diamonds sit on the points alone, and a tap on one hands its row.
        QList<QXYSeries*> lines = ChartTaps::lines(&shown.panel);
        // Two line series lie over the fill: the first draws the curve without markers, the second
        // holds the four real points and their markers.
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[1]->points().size(), 4);
        QVERIFY(!lines[1]->lightMarker().isNull());
        QVERIFY(lines[0]->lightMarker().isNull());
        QSignalSpy taps(&shown.panel, &ChartPanel::itemClicked);
        ChartTaps::tap(&shown.panel, ChartTaps::pointAt(&shown.panel, 1, 3));
        QCOMPARE(taps.size(), 1);
        // The index is that of the row W4, not of a sample along the curve.
        QCOMPARE(taps[0][0].toInt(), 3);
        Screenshot::save(&shown.panel, "ChartBuilder_curve");
    }

    // Server text reads as text: its markup is neither drawn nor shown, its entities are
    // decoded, and what is left goes to Qt Charts escaped.
    void sliceLabelsAreTextNotMarkup() {
        Shown shown;
        ChartBuilder::drawPie(&shown.panel,
                              {row("<b>Dogs</b>", 1), row("Cats &amp; co", 2), row("a < b", 1)});
        QPieSeries* pie = ChartTaps::pie(&shown.panel);
        QVERIFY(pie);
        // The totals 1, 2 and 1 add up to 4, hence 25%, 50% and 25%. sliceText gives plain text
        // with a newline, while label() gives the escaped form with a br tag.
        QCOMPARE(ChartBuilder::sliceText(pie->slices()[0]), "Dogs\n1 (25%)");
        QCOMPARE(pie->slices()[0]->label(), "Dogs<br>1 (25%)");
        // The entity is decoded to a plain ampersand and then escaped once for Qt Charts. Without
        // the decoding step it would be escaped twice and the reader would see "&amp;" on the
        // chart.
        QCOMPARE(pie->slices()[1]->label(), "Cats &amp; co<br>2 (50%)");
        // A lone "<" is no tag, so it survives the removal of markup and is escaped.
        QCOMPARE(pie->slices()[2]->label(), "a &lt; b<br>1 (25%)");
        QStringList legend;
        for (QLegendMarker* marker : shown.panel.chart()->legend()->markers(pie))
            legend << marker->label();
        // The legend takes the bare names, neither escaped nor followed by numbers.
        QCOMPARE(legend, (QStringList{"Dogs", "Cats & co", "a < b"}));
    }

    // Small neighbouring slices keep their labels apart, beside the pie and inside the plot.
    void pieLabelsStayApart_data() {
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QVariantList>("totals");
        QTest::addColumn<int>("width");
        const QStringList species{"Canine", "Feline", "Avian", "Unknown"};
        // Of 690 in all, Avian has 8 (1.2%) and Unknown 12 (1.7%). The two slices lie side by
        // side, so labels placed only by their angles would collide.
        QTest::newRow("species at 360 px") << species << QVariantList{410, 260, 8, 12} << 360;
        QTest::newRow("species at 800 px") << species << QVariantList{410, 260, 8, 12} << 800;
        const QStringList many{"Big", "Tiny 1", "Tiny 2", "Tiny 3", "Tiny 4", "Tiny 5", "Tiny 6"};
        QTest::newRow("tiny slices in a row") << many << QVariantList{300, 2, 3, 2, 1, 2, 1} << 360;
        // The large slice sits in the middle of the list, so there is a pair of tiny slices before
        // it and another after it.
        QTest::newRow("tiny slices on both sides")
            << QStringList{"Tiny 1", "Tiny 2", "Big", "Tiny 3", "Tiny 4"}
            << QVariantList{1, 1, 200, 1, 1} << 360;
    }
    void pieLabelsStayApart() {
        QFETCH(QStringList, labels);
        QFETCH(QVariantList, totals);
        QFETCH(int, width);
        ChartPanel panel;
        panel.resize(width, 480);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QVariantList rows;
        for (int i = 0; i < labels.size(); ++i)
            rows << row(labels[i], totals[i]);
        ChartBuilder::drawPie(&panel, rows);
        QCoreApplication::processEvents();

        QPieSeries* pie = ChartTaps::pie(&panel);
        PieLabels* shown = PieLabels::of(pie);
        QVERIFY(shown);
        // One rectangle per slice, in slice order, so an index here also picks the name in labels.
        // An empty rectangle means the label is not shown.
        const QList<QRectF> rects = shown->labelRects();
        QCOMPARE(rects.size(), labels.size());
        const QRectF plot = panel.chart()->plotArea();
        const double radius = pie->pieSize() * qMin(plot.width(), plot.height()) / 2;
        for (int i = 0; i < rects.size(); ++i) {
            QVERIFY2(!rects[i].isEmpty(), qPrintable(labels[i] + " has no label"));
            QVERIFY2(plot.adjusted(-1, -1, 1, 1).contains(rects[i]), qPrintable(labels[i]));
            // Clear of the pie: the disc's nearest point to the label is outside it.
            const QPointF centre = plot.center();
            // Clamping the centre to the rectangle gives the label's point closest to it. For a
            // centre at (180, 200) and a label from x 250 to 330 and y 90 to 120 that is (250,
            // 120), about 106 away, so a radius of 100 is clear. A centre inside the label gives
            // distance 0 and fails.
            const QPointF nearest(qBound(rects[i].left(), centre.x(), rects[i].right()),
                                  qBound(rects[i].top(), centre.y(), rects[i].bottom()));
            QVERIFY2(QLineF(centre, nearest).length() > radius, qPrintable(labels[i]));
            // Starting after i compares each pair once and no label with itself. Rectangles that
            // only touch do not count as overlapping.
            for (int j = i + 1; j < rects.size(); ++j)
                QVERIFY2(!rects[i].intersects(rects[j]),
                         qPrintable(labels[i] + " overlaps " + labels[j]));
        }
        Screenshot::save(&panel, QString("ChartBuilder_pieApart_%1").arg(QTest::currentDataTag()));
    }

    // More labels than a low chart has room for: those of the smallest slices give way, none
    // is drawn over another, and the legend still names every slice.
    void labelsWithoutRoomGiveWayToTheLargest() {
        ChartPanel panel;
        panel.resize(360, 260);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // One slice of 500 beside sixteen of 1: the tiny ones take up about 3% of the circle
        // together, and a chart 260 high cannot list 17 labels.
        QVariantList rows{row("Big", 500)};
        for (int i = 1; i <= 16; ++i)
            rows << row(QString("Tiny %1").arg(i), 1);
        ChartBuilder::drawPie(&panel, rows);
        QCoreApplication::processEvents();
        QPieSeries* pie = ChartTaps::pie(&panel);
        const QList<QRectF> rects = PieLabels::of(pie)->labelRects();
        // The largest slice comes first in the rows, and its label must survive.
        QVERIFY(!rects.first().isEmpty());
        int shownCount = 0;
        for (int i = 0; i < rects.size(); ++i) {
            shownCount += rects[i].isEmpty() ? 0 : 1;
            // Labels that gave way have empty rectangles, which intersect nothing, so they need no
            // check of their own.
            for (int j = i + 1; j < rects.size(); ++j)
                QVERIFY(!rects[i].intersects(rects[j]));
        }
        // Shows that at least one label really gave way; if all 17 fitted, the test would say
        // nothing about a lack of room.
        QVERIFY(shownCount < rows.size());
        QCOMPARE(panel.chart()->legend()->markers(pie).size(), rows.size());
    }

    // Legend names that do not fit one row break into rows: none is cut short, and the legend
    // keeps below the plot, inside the chart.
    void legendNamesStayWhole_data() {
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("few") << QStringList{"Canine", "Feline", "Avian"};
        QTest::newRow("many") << QStringList{
            "Excellent",    "Good",          "Somewhat",       "Poor", "Shorter waiting time",
            "More parking", "Evening hours", "Friendly staff", "Other"};
        QTest::newRow("long") << QStringList{"Price of a dental cleaning",
                                             "Are you open on Sundays?", "Where do I park?"};
    }
    void legendNamesStayWhole() {
        QFETCH(QStringList, labels);
        Shown shown;
        QVariantList rows;
        // Totals count up from 1, so no slice is empty and the pie is drawn for any number of
        // labels.
        for (int i = 0; i < labels.size(); ++i)
            rows << row(labels[i], i + 1);
        ChartBuilder::drawPie(&shown.panel, rows);
        QCoreApplication::processEvents();
        QChart* chart = shown.panel.chart();
        QLegend* legend = chart->legend();
        QStringList names;
        // The texts sit at some depth below the legend, so the walk takes an item from the front
        // and adds its children at the end until no item is left.
        QList<QGraphicsItem*> items = legend->childItems();
        while (!items.isEmpty()) {
            QGraphicsItem* item = items.takeFirst();
            items += item->childItems();
            if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible()) {
                names << text->toPlainText();
                // An item's own rectangle starts near its own origin; only in chart coordinates
                // can it be compared with the chart's width.
                const QRectF at = text->mapRectToItem(chart, text->boundingRect());
                QVERIFY2(at.left() >= 0 && at.right() <= chart->size().width() + 1,
                         qPrintable(text->toPlainText() + " runs past the chart's side"));
            }
        }
        // The walk follows the item tree and not the rows, so both lists are sorted before
        // comparing. The rows were built earlier, and reordering labels no longer affects them.
        names.sort();
        labels.sort();
        // Equal lists rule out a shortened name, a missing one and an extra one at once.
        QCOMPARE(names, labels);
        const QRectF placed = legend->geometry();
        // The legend has to start at or below the plot's lower edge, and the next check keeps its
        // own lower edge inside the chart, however many rows it breaks into.
        QVERIFY2(placed.top() >= chart->plotArea().bottom(),
                 qPrintable(QString("legend at %1, plot ends at %2")
                                .arg(placed.top())
                                .arg(chart->plotArea().bottom())));
        QVERIFY2(placed.bottom() <= chart->size().height(),
                 qPrintable(QString("legend %1+%2 in a chart %3 high")
                                .arg(placed.top())
                                .arg(placed.height())
                                .arg(chart->size().height())));
        Screenshot::save(&shown.panel,
                         QString("ChartBuilder_legend_%1").arg(QTest::currentDataTag()));
    }

    void barsPutCategoriesAcrossAndTapsHandTheRow() {
        Shown shown;
        QVariantList stars;
        for (int star = 0; star <= 5; ++star) {
            Record record;
            record.set("star", star);
            record.set("yelpish", star == 5 ? 3 : 0);
            // Petbook has 2 at five stars, 4 at one star and 0 elsewhere, so its values tell the
            // two series and the categories apart.
            record.set("petbook", star == 5 ? 2 : star == 1 ? 4 : 0);
            stars << QVariant::fromValue(record);
        }
        // Both series read the same six records; the field names choose the category and the
        // number for each.
        ChartSeries first{stars, "Yelpish", "star", "yelpish", QColor(0xd32323)};
        ChartSeries second{stars, "Petbook", "star", "petbook", QColor(0x3b5998)};
        // Qt::Horizontal asks for bars that run sideways, hence the cast to QHorizontalBarSeries,
        // which gives null for any other kind.
        ChartBuilder::drawBars(&shown.panel, {first, second}, Qt::Horizontal);
        auto* bars = qobject_cast<QHorizontalBarSeries*>(ChartTaps::bars(&shown.panel));
        QVERIFY(bars);
        QCOMPARE(bars->count(), 2);
        // Set 1 is Petbook and position 1 is the one-star record, so the value is 4.
        QCOMPARE(bars->barSets()[1]->at(1), 4.0);
        QCOMPARE(bars->barSets()[0]->color(), QColor(0xd32323));
        QSignalSpy taps(&shown.panel, &ChartPanel::itemClicked);
        // Aims at Petbook's five-star bar, whose length is 2; a bar of length 0 would leave
        // nothing to hit.
        ChartTaps::tap(&shown.panel, ChartTaps::barAt(&shown.panel, 1, 5));
        QCOMPARE(taps.size(), 1);
        QVERIFY(Record::from(taps[0][1]).isSameObject(Record::from(stars[5])));
        Screenshot::save(&shown.panel, "ChartBuilder_bars");
    }

    void aRedrawReplacesWhatWasDrawn() {
        Shown shown;
        // Areas come first because they bring extra edge lines, which the next drawing must remove
        // as well.
        ChartBuilder::drawAreas(&shown.panel, {ChartSeries{rowsOf({1, 2, 3}), "Year"}});
        ChartBuilder::drawLines(&shown.panel, {ChartSeries{rowsOf({4, 5}), "Month"}});
        // One series and two axes are what the line chart alone needs; leftovers from the areas
        // would raise either count.
        QCOMPARE(shown.panel.chart()->series().size(), 1);
        QCOMPARE(shown.panel.chart()->axes().size(), 2);
        ChartBuilder::clear(&shown.panel);
        QVERIFY(shown.panel.chart()->series().isEmpty());
        QVERIFY(shown.panel.chart()->axes().isEmpty());
    }
};

QTEST_MAIN(TestChartBuilder)
#include "tst_ChartBuilder.moc"
