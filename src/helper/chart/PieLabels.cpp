#include "helper/chart/PieLabels.h"

#include "helper/chart/ChartBuilder.h"

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsObject>
#include <QGraphicsPathItem>
#include <QGraphicsTextItem>
#include <QPainterPath>
#include <QPen>
#include <QPieSeries>
#include <QPieSlice>
#include <QTextDocument>

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

// The pie's share of the plot's shorter side when its labels have room, and the least it
// shrinks to for them.
constexpr double kPieSize = 0.5;
constexpr double kSmallestPie = 0.34;
// An arm leaves the slice's middle, bends this part of the radius plus a gap further out and
// runs level to its label.
constexpr double kLabelArm = 0.15;
constexpr double kLabelGap = 5;
constexpr double kArmRun = 6;
// Room a label keeps from the plot's edge, the margins inside its text box and the space
// between two labels of one column.
constexpr double kLabelSlack = 4;
constexpr double kTextMargins = 4;
constexpr double kLabelSpacing = 2;

const char* const kLabelsProperty = "pieLabels";

// Holds the labels and arms above the pie; draws nothing itself.
class LabelLayer : public QGraphicsObject {
public:
    explicit LabelLayer(QGraphicsItem* parent)
        : QGraphicsObject(parent) {
        setFlag(ItemHasNoContents);
        setAcceptedMouseButtons(Qt::NoButton);
        setZValue(10);
    }
    QRectF boundingRect() const override { return {}; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}
};

QSizeF textSize(const QString& text, const QFont& font) {
    QTextDocument document;
    document.setDefaultFont(font);
    document.setDocumentMargin(kTextMargins / 2);
    document.setHtml(PieLabels::markupOf(text));
    return document.size();
}

// The words of a line at its spaces, a bracket with what it holds kept as one: "( 27% )"
// never breaks inside.
QStringList wordsOf(const QString& line) {
    QStringList words;
    QString word;
    int depth = 0;
    for (const QChar c : line) {
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')') && depth > 0)
            --depth;
        if (c == QLatin1Char(' ') && depth == 0) {
            words << word;
            word.clear();
        } else {
            word += c;
        }
    }
    words << word;
    return words;
}

// The text with each line broken at spaces so that no line is wider than `width` where a
// break can help.
QString wrapped(const QString& text, const QFont& font, double width) {
    const QFontMetricsF metrics(font);
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        QString current;
        for (const QString& word : wordsOf(line)) {
            const QString longer = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
            if (!current.isEmpty() && metrics.horizontalAdvance(longer) > width) {
                lines << current;
                current = word;
            } else {
                current = longer;
            }
        }
        lines << current;
    }
    return lines.join(QLatin1Char('\n'));
}

// A slice's middle: degrees clockwise from the top, never straight down, so that every arm
// leans to a side.
double middleAngle(const QPieSlice* slice) {
    double angle = std::fmod(slice->startAngle() + slice->angleSpan() / 2, 360.0);
    if (angle < 0)
        angle += 360;
    if (angle > 170 && angle < 180)
        angle = 170;
    if (angle > 180 && angle < 190)
        angle = 190;
    return angle;
}

struct Label {
    int slice = -1;
    bool right = true;
    QString text;
    QSizeF size;
    QPointF anchor; // the slice's rim
    QPointF bend;   // where the arm turns to its label
    double top = 0;
    double left = 0;
    bool shown = true;

    double bottom() const { return top + size.height(); }
};

struct Layout {
    double radius = 0;
    QList<Label> labels;
    bool fits = true;
    // Some label's lines had to break to fit.
    bool wrapped = false;
};

class Placer {
public:
    Placer(const QRectF& plot, const QList<QPieSlice*>& slices)
        : m_slices(slices)
        , m_centre(plot.center())
        , m_top(plot.top() + kLabelSlack)
        , m_bottom(plot.bottom() - kLabelSlack)
        , m_left(plot.left() + kLabelSlack)
        , m_right(plot.right() - kLabelSlack) {}

    Layout at(double radius, bool dropWhatFindsNoRoom) const {
        Layout layout;
        layout.radius = radius;
        const double reach = radius * (1 + kLabelArm) + kLabelGap;
        for (int i = 0; i < m_slices.size(); ++i) {
            const QPieSlice* slice = m_slices[i];
            if (!(slice->value() > 0) || ChartBuilder::sliceText(slice).trimmed().isEmpty())
                continue;
            const double angle = qDegreesToRadians(middleAngle(slice));
            const QPointF direction(std::sin(angle), -std::cos(angle));
            Label label;
            label.slice = i;
            label.right = direction.x() >= 0;
            label.anchor = m_centre + direction * radius;
            label.bend = m_centre + direction * reach;
            const double start = label.bend.x() + (label.right ? kArmRun : -kArmRun);
            fitText(label, slice, label.right ? m_right - start : start - m_left);
            layout.labels << label;
        }
        // Stacking can move a label out to where the pie is wider; it then breaks its lines
        // for the room left there and the column is stacked again.
        for (int round = 0; round < 3; ++round) {
            bool rewrapped = false;
            for (bool right : {true, false}) {
                stack(layout, right, reach, dropWhatFindsNoRoom);
                for (Label& label : layout.labels) {
                    if (label.right != right || !label.shown)
                        continue;
                    const double room =
                        right ? m_right - label.left : label.left + label.size.width() - m_left;
                    if (label.size.width() > room + 0.5 &&
                        fitText(label, m_slices[label.slice], room))
                        rewrapped = true;
                }
            }
            if (!rewrapped)
                break;
        }
        layout.fits = true;
        for (const Label& label : layout.labels) {
            if (!label.shown) {
                layout.fits = false;
                continue;
            }
            const bool inside = label.top >= m_top - 0.5 && label.bottom() <= m_bottom + 0.5 &&
                                label.left >= m_left - 0.5 &&
                                label.left + label.size.width() <= m_right + 0.5;
            layout.fits = layout.fits && inside;
            layout.wrapped =
                layout.wrapped || label.text != ChartBuilder::sliceText(m_slices[label.slice]);
        }
        return layout;
    }

private:
    // Breaks the label's lines for `room`; whether its text changed.
    static bool fitText(Label& label, const QPieSlice* slice, double room) {
        const QString plain = ChartBuilder::sliceText(slice);
        QString shown = plain;
        QSizeF size = textSize(shown, slice->labelFont());
        if (size.width() > room) {
            shown = wrapped(plain, slice->labelFont(), room - kTextMargins);
            size = textSize(shown, slice->labelFont());
        }
        const bool changed = label.text != shown;
        label.text = shown;
        label.size = size;
        return changed;
    }

    // One side's labels in a column: each as near its bend as the labels above and below
    // leave it, none over another, all inside the plot; each clear of the pie.
    void stack(Layout& layout, bool right, double reach, bool dropWhatFindsNoRoom) const {
        for (;;) {
            QList<Label*> column;
            for (Label& label : layout.labels)
                if (label.right == right && label.shown)
                    column << &label;
            std::stable_sort(column.begin(), column.end(), [](const Label* a, const Label* b) {
                return a->bend.y() < b->bend.y();
            });
            double below = -1e9;
            for (Label* label : column) {
                label->top =
                    qMax(label->bend.y() - label->size.height() / 2, below + kLabelSpacing);
                label->top = qMax(label->top, m_top);
                below = label->bottom();
            }
            double above = 1e9;
            for (auto it = column.rbegin(); it != column.rend(); ++it) {
                Label* label = *it;
                const double bottom = qMin(label->bottom(), qMin(above - kLabelSpacing, m_bottom));
                label->top = bottom - label->size.height();
                above = label->top;
            }
            const bool overflows = !column.isEmpty() && column.first()->top < m_top - 0.5;
            if (overflows && dropWhatFindsNoRoom) {
                // The smallest slice of the column gives up its label.
                Label* smallest = *std::min_element(
                    column.begin(), column.end(), [this](const Label* a, const Label* b) {
                        return m_slices[a->slice]->value() < m_slices[b->slice]->value();
                    });
                smallest->shown = false;
                continue;
            }
            for (Label* label : column) {
                // Level with the pie's widest part within the label's height, the arm's reach
                // away.
                const double y = m_centre.y();
                const double nearest =
                    label->top <= y && label->bottom() >= y
                        ? 0
                        : qMin(std::abs(label->top - y), std::abs(label->bottom() - y));
                const double clear = std::sqrt(qMax(0.0, reach * reach - nearest * nearest));
                const double out = qMax(std::abs(label->bend.x() - m_centre.x()), clear) + kArmRun;
                label->left = right ? m_centre.x() + out : m_centre.x() - out - label->size.width();
            }
            return;
        }
    }

    QList<QPieSlice*> m_slices;
    QPointF m_centre;
    double m_top;
    double m_bottom;
    double m_left;
    double m_right;
};

} // namespace

PieLabels* PieLabels::attach(QChart* chart, QPieSeries* pie) {
    auto* labels = new PieLabels(chart, pie);
    pie->setProperty(kLabelsProperty, QVariant::fromValue(static_cast<QObject*>(labels)));
    return labels;
}

PieLabels* PieLabels::of(const QPieSeries* pie) {
    return pie ? qobject_cast<PieLabels*>(pie->property(kLabelsProperty).value<QObject*>())
               : nullptr;
}

PieLabels::PieLabels(QChart* chart, QPieSeries* pie)
    : QObject(pie)
    , m_chart(chart)
    , m_pie(pie)
    , m_layer(new LabelLayer(chart)) {
    for (QPieSlice* slice : pie->slices())
        slice->setLabelVisible(false);
    connect(chart, &QChart::plotAreaChanged, this, [this] { layOut(); });
    layOut();
}

PieLabels::~PieLabels() {
    delete m_layer.data();
}

QString PieLabels::markupOf(const QString& text) {
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

QList<QRectF> PieLabels::labelRects() const {
    QList<QRectF> rects;
    for (QGraphicsTextItem* text : m_texts)
        rects << (text->isVisible() ? text->mapRectToItem(m_chart, text->boundingRect())
                                    : QRectF());
    return rects;
}

QGraphicsTextItem* PieLabels::labelItem(int slice) const {
    QGraphicsTextItem* text = m_texts.value(slice);
    return text && text->isVisible() ? text : nullptr;
}

void PieLabels::layOut() {
    if (!m_chart || !m_layer)
        return;
    const QList<QPieSlice*> slices = m_pie->slices();
    while (m_texts.size() < slices.size()) {
        auto* text = new QGraphicsTextItem(m_layer);
        text->setAcceptedMouseButtons(Qt::NoButton);
        text->document()->setDocumentMargin(kTextMargins / 2);
        m_texts << text;
        auto* arm = new QGraphicsPathItem(m_layer);
        arm->setAcceptedMouseButtons(Qt::NoButton);
        m_arms << arm;
    }
    const QRectF plot = m_chart->plotArea();
    if (plot.width() <= 0 || plot.height() <= 0) {
        for (QGraphicsTextItem* text : m_texts)
            text->hide();
        for (QGraphicsPathItem* arm : m_arms)
            arm->hide();
        return;
    }
    const double side = qMin(plot.width(), plot.height());
    const double largest = kPieSize * side / 2;
    const double smallest = kSmallestPie * side / 2;
    const Placer placer(plot, slices);
    // The largest pie whose labels fit with their lines whole, else the largest whose labels
    // fit at all, else the smallest with the labels that find room.
    Layout layout;
    Layout firstFit;
    for (double radius = largest;; radius = qMax(smallest, radius - side / 40)) {
        layout = placer.at(radius, false);
        if (layout.fits && firstFit.labels.isEmpty())
            firstFit = layout;
        if ((layout.fits && !layout.wrapped) || radius <= smallest)
            break;
    }
    if (!(layout.fits && !layout.wrapped))
        layout = !firstFit.labels.isEmpty() ? firstFit : placer.at(smallest, true);

    m_pie->setPieSize(2 * layout.radius / side);
    QList<const Label*> bySlice(slices.size(), nullptr);
    for (const Label& label : layout.labels)
        if (label.shown)
            bySlice[label.slice] = &label;
    for (int i = 0; i < slices.size(); ++i) {
        QGraphicsTextItem* text = m_texts[i];
        QGraphicsPathItem* arm = m_arms[i];
        const Label* label = bySlice[i];
        text->setVisible(label);
        arm->setVisible(label);
        if (!label)
            continue;
        QPieSlice* slice = slices[i];
        const QString markup = markupOf(label->text);
        if (slice->label() != markup)
            slice->setLabel(markup);
        if (text->font() != slice->labelFont())
            text->setFont(slice->labelFont());
        text->setDefaultTextColor(slice->labelColor());
        if (text->property("markup").toString() != markup) {
            text->setHtml(markup);
            text->setProperty("markup", markup);
        }
        text->setPos(label->left, label->top);
        const double middle = label->top + label->size.height() / 2;
        const double edge = label->right ? label->left : label->left + label->size.width();
        QPainterPath path(label->anchor);
        path.lineTo(label->bend);
        path.lineTo(QPointF(edge, middle));
        arm->setPath(path);
        arm->setPen(QPen(slice->labelColor(), 1));
    }
}
