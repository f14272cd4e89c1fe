/*
 * Lays out one review comment in a private widget, which the public class sets as its component.
 * Data flows one way: setData keeps the row and copies author, date, comment and rating into the
 * child widgets, and nothing is written back. The date goes through the public static dateText, so
 * the same format can be had without a widget.
 */
#include "view/halverns/review/ReviewDetailDashboardClass.h"

#include "helper/DateUtils.h"
#include "helper/DisplayText.h"
#include "helper/rating/StarRating.h"
#include "platform/amf/Record.h"

#include <QGridLayout>
#include <QIcon>
#include <QLabel>

namespace {
class ReviewDetailDashboardRenderer : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    ReviewDetailDashboardRenderer()
        : m_picture(new QLabel(this))
        , m_lblAuthor(new QLabel(this))
        , m_lblDate(new QLabel(this))
        , m_clientRate(new StarRating(this))
        , m_lblComment(new QLabel(this)) {
        m_picture->setObjectName(QStringLiteral("reviewerPicture"));
        // Set once and not touched by setData, so every row shows this same icon.
        m_picture->setPixmap(QIcon(QStringLiteral(":/skins/no_user.svg")).pixmap(32, 32));
        m_lblAuthor->setObjectName(QStringLiteral("lblAuthor"));
        m_lblDate->setObjectName(QStringLiteral("lblDate"));
        m_lblComment->setObjectName(QStringLiteral("lblComment"));
        m_clientRate->setObjectName(QStringLiteral("clientRate"));
        // Shown only: the review's rating is the server's.
        m_clientRate->setEnabled(false);
        // Author and comment are shown literally, so markup typed into a review appears as text.
        // Wrapping lets a long comment grow downwards.
        for (QLabel* label : {m_lblAuthor, m_lblDate, m_lblComment}) {
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(true);
        }
        auto* grid = new QGridLayout(this);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setHorizontalSpacing(8);
        grid->setVerticalSpacing(2);
        // The picture spans the author and date rows. The comment takes all three columns below,
        // and column 1 gets the spare width, which pushes the stars to the right edge.
        grid->addWidget(m_picture, 0, 0, 2, 1, Qt::AlignTop);
        grid->addWidget(m_lblAuthor, 0, 1);
        grid->addWidget(m_clientRate, 0, 2, Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(m_lblDate, 1, 1, 1, 2);
        grid->addWidget(m_lblComment, 2, 0, 1, 3);
        grid->setColumnStretch(1, 1);
    }

    QVariant data() const { return m_data; }
    // Overwrites every field that depends on the row, so a missing value does not leave the
    // previous review's text. A missing `Rating` reads as 0.
    void setData(const QVariant& data) {
        m_data = data;
        const Record row = Record::from(data);
        m_lblAuthor->setText(
            DisplayText::of(row.value(QStringLiteral("Author")), DisplayText::Breaks::Blanks));
        m_lblDate->setText(
            ReviewDetailDashboardClass::dateText(row.value(QStringLiteral("PostedOn"))));
        m_lblComment->setText(
            DisplayText::of(row.value(QStringLiteral("Comment")), DisplayText::Breaks::Blanks));
        m_clientRate->setStarRatingValue(row.value(QStringLiteral("Rating")).toDouble());
    }

private:
    QVariant m_data;
    QLabel* m_picture;
    QLabel* m_lblAuthor;
    QLabel* m_lblDate;
    StarRating* m_clientRate;
    QLabel* m_lblComment;
};
} // namespace

ReviewDetailDashboardClass::ReviewDetailDashboardClass(QWidget* parent)
    : GenericItemRenderer(parent) {
    setComponent(new ReviewDetailDashboardRenderer);
}

// Month first, with leading zeros: 5 March 2026 gives "03/05/2026". A value that cannot be read as
// a date is passed on as text, so the reader still sees what the server sent.
QString ReviewDetailDashboardClass::dateText(const QVariant& value) {
    const QDateTime date = DateUtils::toDate(value);
    return date.isValid() ? date.toString(QStringLiteral("MM/dd/yyyy")) : value.toString();
}

#include "ReviewDetailDashboardClass.moc"
