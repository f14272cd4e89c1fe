/*
 * Shows one review site with its sync state, totals and stars in a private widget that the public
 * class sets as its component. setData keeps the row and refreshes every field from it, taking the
 * two composed texts from the static functions syncText and totalsText. The link does not open a
 * screen itself: it dispatches an event with the kept row, and a listener further up, such as the
 * one in HospitalSyncStatus, decides what follows.
 */
#include "view/halverns/review/HospitalSyncRenderer.h"

#include "events/PopUpDataEvent.h"
#include "helper/DisplayText.h"
#include "helper/rating/StarRating.h"
#include "platform/amf/Record.h"
#include "toolkit/Events.h"
#include "view/halverns/review/ReviewSources.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
class HospitalSyncItemRenderer : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    HospitalSyncItemRenderer()
        : m_lblName(new QLabel(this))
        , m_lnkReviewDetail(new QPushButton(tr("See the reviews"), this))
        , m_lblSync(new QLabel(this))
        , m_lblTotals(new QLabel(this))
        , m_stars(new StarRating(this)) {
        m_lblName->setObjectName(QStringLiteral("lblName"));
        m_lblName->setProperty("styleName", QStringLiteral("name"));
        m_lnkReviewDetail->setObjectName(QStringLiteral("lnkReviewDetail"));
        m_lnkReviewDetail->setProperty("styleName", QStringLiteral("link"));
        m_lnkReviewDetail->setCursor(Qt::PointingHandCursor);
        m_lblSync->setObjectName(QStringLiteral("lblSync"));
        m_lblTotals->setObjectName(QStringLiteral("lblTotals"));
        m_stars->setObjectName(QStringLiteral("averageRate"));
        // Shown only: a click must not show a rating the site does not have.
        m_stars->setEnabled(false);
        for (QLabel* label : {m_lblName, m_lblSync, m_lblTotals}) {
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(true);
        }
        auto* first = new QHBoxLayout;
        first->addWidget(m_lblName, 1);
        first->addWidget(m_lnkReviewDetail);
        auto* second = new QHBoxLayout;
        second->addWidget(m_stars);
        second->addWidget(m_lblTotals, 1);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(5);
        column->addLayout(first);
        column->addWidget(m_lblSync);
        column->addLayout(second);
        // The event is dispatched from this widget and bubbles, so the list that holds the row can
        // listen once for all its rows. It carries the row current at the click.
        connect(m_lnkReviewDetail, &QPushButton::clicked, this, [this] {
            PopUpDataEvent event(HospitalSyncRenderer::REVIEW_DETAIL, true);
            event.data = m_data;
            toolkit::Events::dispatch(this, event);
        });
    }

    QVariant data() const { return m_data; }
    // Sets every label and the stars on each call, so nothing of an earlier row stays. A row
    // without `AverageReview` reads as 0.
    void setData(const QVariant& data) {
        m_data = data;
        const Record row = Record::from(data);
        m_lblName->setText(
            DisplayText::of(row.value(QStringLiteral("DisplayName")), DisplayText::Breaks::Blanks));
        m_lblSync->setText(HospitalSyncRenderer::syncText(data));
        m_lblTotals->setText(HospitalSyncRenderer::totalsText(data));
        m_stars->setStarRatingValue(row.value(QStringLiteral("AverageReview")).toDouble());
    }

private:
    QVariant m_data;
    QLabel* m_lblName;
    QPushButton* m_lnkReviewDetail;
    QLabel* m_lblSync;
    QLabel* m_lblTotals;
    StarRating* m_stars;
};
} // namespace

HospitalSyncRenderer::HospitalSyncRenderer(QWidget* parent)
    : GenericItemRenderer(parent) {
    setComponent(new HospitalSyncItemRenderer, 30);
}

// Missing numbers read as 0, so a site without totals gives "0 reviews, average 0". Only a total
// of exactly 1 takes the singular.
QString HospitalSyncRenderer::totalsText(const QVariant& row) {
    const Record source = Record::from(row);
    const int total = source.value(QStringLiteral("Total")).toInt();
    const double average = source.value(QStringLiteral("AverageReview")).toDouble();
    const QString reviews = total == 1 ? tr("1 review") : tr("%1 reviews").arg(total);
    // Three significant digits, without trailing zeros: 4.5678 becomes "4.57" and 4.0 becomes "4".
    return tr("%1, average %2").arg(reviews, QString::number(average, 'g', 3));
}

// A running site is tested first, so it reads "Synchronizing now" even when its log record holds
// an earlier run. An empty text from the log means that there is no run to show.
QString HospitalSyncRenderer::syncText(const QVariant& row) {
    const Record source = Record::from(row);
    if (source.value(QStringLiteral("IsRunning")).toBool())
        return tr("Synchronizing now");
    const QString text = ReviewSources::lastSyncText(source.value(QStringLiteral("logHospital")));
    return text.isEmpty() ? tr("Not synchronized yet") : text;
}

#include "HospitalSyncRenderer.moc"
