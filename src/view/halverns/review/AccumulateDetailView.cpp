/*
 * Breaks one star row down by review site. The heading gives the row's star text and total, and
 * creationComplete then turns each entry of the row's Source list into one labelled line, with the
 * number read from the row's counts. It works from the row alone and sends no call.
 */
#include "view/halverns/review/AccumulateDetailView.h"

#include "platform/amf/Record.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ListView.h"
#include "view/halverns/review/AccumulateReviewRatingRenderer.h"
#include "view/halverns/review/AccumulatedReviewRatingView.h"
#include "view/halverns/review/ReviewSources.h"

#include <QLabel>
#include <QVBoxLayout>

AccumulateDetailView::AccumulateDetailView(QWidget* parent)
    : ViewBase(parent)
    , m_lblHeading(new QLabel(this))
    , m_rows(new toolkit::ArrayCollection(this))
    , m_list(new toolkit::ListView(this)) {
    setTitle(tr("Accumulated review ratings detail"));
    m_lblHeading->setObjectName(QStringLiteral("lblHeading"));
    m_lblHeading->setTextFormat(Qt::PlainText);
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setDataProvider(m_rows);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_lblHeading);
    column->addWidget(m_list, 1);
}

void AccumulateDetailView::creationComplete() {
    const QVariant starRow = data();
    const int count = ReviewSources::field(starRow, "count").toInt();
    m_lblHeading->setText(AccumulateReviewRatingRenderer::starText(starRow) + QStringLiteral(": ") +
                          (count == 1 ? tr("1 review") : tr("%1 reviews").arg(count)));
    QVariantList rows;
    for (const QVariant& source : ReviewSources::field(starRow, "Source").toList()) {
        // Counts are kept under the site's CodeName while the line shows siteName, so both are
        // needed. A site whose code isn't among the counts reads as 0.
        const QString code = ReviewSources::field(source, "CodeName").toString();
        Record row;
        row.set(
            QStringLiteral("label"),
            tr("%1: %2").arg(ReviewSources::siteName(source),
                             QString::number(AccumulatedReviewRatingView::countOf(starRow, code))));
        rows << QVariant::fromValue(row);
    }
    m_rows->setSource(rows);
}
