/*
 * Draws one star row in the list: the star text and the number of reviews beside an arrow, with
 * the counts for each site below. The outer renderer only wraps an inner widget, which takes the
 * row through its data property and fills its labels partly with static helpers that also serve
 * other review screens.
 */
#include "view/halverns/review/AccumulateReviewRatingRenderer.h"

#include "model/ImageProxy.h"
#include "view/halverns/review/AccumulatedReviewRatingView.h"
#include "view/halverns/review/ReviewSources.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Q_OBJECT in a .cpp file needs the .moc include at the end of this file; without it the build
// fails on the missing meta-object code.
class AccumulateReviewRatingItemRenderer : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    AccumulateReviewRatingItemRenderer()
        : m_lblStar(new QLabel(this))
        , m_lblCount(new QLabel(this))
        , m_btnGo(new QLabel(this))
        , m_lblSites(new QLabel(this)) {
        m_lblStar->setObjectName(QStringLiteral("lblStar"));
        m_lblStar->setProperty("styleName", QStringLiteral("name"));
        m_lblCount->setObjectName(QStringLiteral("lblCount"));
        m_lblSites->setObjectName(QStringLiteral("siteRecord"));
        for (QLabel* label : {m_lblStar, m_lblCount, m_lblSites}) {
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(true);
        }
        m_btnGo->setObjectName(QStringLiteral("btnGo"));
        m_btnGo->setPixmap(ImageProxy::arrowBlue());
        auto* top = new QHBoxLayout;
        top->addWidget(m_lblStar, 1);
        top->addWidget(m_lblCount);
        top->addWidget(m_btnGo);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(5);
        column->addLayout(top);
        column->addWidget(m_lblSites);
    }

    QVariant data() const { return m_data; }
    // Each text label is written on every call, so a widget given a second row keeps nothing of
    // the first.
    void setData(const QVariant& data) {
        m_data = data;
        const int count = ReviewSources::field(data, "count").toInt();
        m_lblStar->setText(AccumulateReviewRatingRenderer::starText(data));
        m_lblCount->setText(count == 1 ? tr("1 review") : tr("%1 reviews").arg(count));
        m_lblSites->setText(AccumulatedReviewRatingView::siteRecord(data));
    }

private:
    QVariant m_data;
    QLabel* m_lblStar;
    QLabel* m_lblCount;
    QLabel* m_btnGo;
    QLabel* m_lblSites;
};
} // namespace

AccumulateReviewRatingRenderer::AccumulateReviewRatingRenderer(QWidget* parent)
    : GenericItemRenderer(parent) {
    setComponent(new AccumulateReviewRatingItemRenderer, 30);
}

QString AccumulateReviewRatingRenderer::starText(const QVariant& starRow) {
    // The comparison is made on text, so a star stored as the number 1 and one stored as "1" both
    // read "1 star", while 0 gives "0 stars".
    const QString star = ReviewSources::field(starRow, "star").toString();
    return star == QLatin1String("1") ? tr("1 star") : tr("%1 stars").arg(star);
}

#include "AccumulateReviewRatingRenderer.moc"
