/*
 * Draws one list row for a review site. The outer renderer hosts an inner widget, whose `data`
 * setter repaints the colour square and both labels from the joined row; the share text comes from
 * the static `shareText`, which needs the `TotalPercent` that `TalkHospitalReview::shares` adds.
 */
#include "view/halverns/review/TalkHospitalReviewRenderer.h"

#include "helper/DisplayText.h"
#include "platform/amf/Record.h"
#include "view/halverns/review/ReviewSources.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

namespace {
// A `Q_OBJECT` class defined in a .cpp file needs the .moc include at the end of the file, or its
// meta-object code is not built.
class TalkHospitalReviewItemRenderer : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    TalkHospitalReviewItemRenderer()
        : m_swatch(new QLabel(this))
        , m_lblName(new QLabel(this))
        , m_lblShare(new QLabel(this)) {
        m_swatch->setObjectName(QStringLiteral("sourceColor"));
        // `setData` sizes its pixmap from this label, so the size is fixed before any data
        // arrives.
        m_swatch->setFixedSize(16, 16);
        m_lblName->setObjectName(QStringLiteral("lblName"));
        m_lblShare->setObjectName(QStringLiteral("lblShare"));
        // Site names come from data; plain text keeps characters such as "<" from being read as
        // markup.
        for (QLabel* label : {m_lblName, m_lblShare})
            label->setTextFormat(Qt::PlainText);
        auto* divider = new QFrame(this);
        divider->setObjectName(QStringLiteral("divider"));
        divider->setFrameShape(QFrame::VLine);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(m_swatch, 0, Qt::AlignVCenter);
        row->addWidget(m_lblName, 1, Qt::AlignVCenter);
        row->addWidget(divider);
        row->addWidget(m_lblShare, 0, Qt::AlignVCenter);
    }

    QVariant data() const { return m_data; }
    // Sets the square and both texts on every call, so a row that is given other data keeps
    // nothing of its former site.
    void setData(const QVariant& data) {
        m_data = data;
        QPixmap swatch(m_swatch->size());
        // A new pixmap has undefined content until it is filled.
        swatch.fill(ReviewSources::sourceColor(data));
        m_swatch->setPixmap(swatch);
        m_lblName->setText(DisplayText::of(ReviewSources::field(data, "DisplayName"),
                                           DisplayText::Breaks::Blanks));
        m_lblShare->setText(TalkHospitalReviewRenderer::shareText(data));
    }

private:
    QVariant m_data;
    QLabel* m_swatch;
    QLabel* m_lblName;
    QLabel* m_lblShare;
};
} // namespace

TalkHospitalReviewRenderer::TalkHospitalReviewRenderer(QWidget* parent)
    : GenericItemRenderer(parent) {
    setComponent(new TalkHospitalReviewItemRenderer, 30);
}

// Singular and plural are separate texts for translation: 1 gives "1 review", 0 gives "0 reviews".
// A value that does not convert to a number counts as 0.
QString TalkHospitalReviewRenderer::shareText(const QVariant& row) {
    const int total = ReviewSources::field(row, "Total").toInt();
    const int percent = ReviewSources::field(row, "TotalPercent").toInt();
    return (total == 1 ? tr("1 review") : tr("%1 reviews").arg(total)) +
           QStringLiteral(" (%1%)").arg(percent);
}

#include "TalkHospitalReviewRenderer.moc"
