/*
 * Draws a report row as a title, a message line and an optional arrow. The owner of a list passes
 * factory() one of the static message rules; each row made keeps the rule and applies it whenever
 * setData() brings a new record. The same row class thus serves totals, details and clients, and
 * the height follows the wrapped text.
 */
#include "view/halverns/report/ReportRowRenderer.h"

#include "helper/DisplayText.h"
#include "helper/SkinPictures.h"
#include "helper/chart/ChartBuilder.h"
#include "model/ImageProxy.h"
#include "toolkit/Density.h"
#include "toolkit/Picture.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
QString text(const QVariant& row, const char* field) {
    return ChartBuilder::field(row, QString::fromLatin1(field)).toString();
}
} // namespace

ReportRowRenderer::ReportRowRenderer(MessageRule message, bool arrow, QWidget* parent)
    : toolkit::ItemRenderer(parent)
    , m_rule(std::move(message))
    , m_title(new QLabel(this))
    , m_message(new QLabel(this))
    , m_arrow(new QLabel(this)) {
    setProperty("styleName", QStringLiteral("rendererStyle"));
    m_title->setObjectName(QStringLiteral("lblTitle"));
    m_message->setObjectName(QStringLiteral("lblMessage"));
    m_arrow->setObjectName(QStringLiteral("decorator"));
    for (QLabel* label : {m_title, m_message}) {
        // Plain text keeps QLabel from reading record text that looks like markup as rich text.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
    }
    m_arrow->setPixmap(ImageProxy::arrowBlue());
    m_arrow->setVisible(arrow);

    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(toolkit::Density::scaled(2));
    texts->addWidget(m_title);
    texts->addWidget(m_message);
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(toolkit::Density::scaled(10), 10, toolkit::Density::scaled(10), 10);
    line->addLayout(texts, 1);
    line->addWidget(m_arrow);
}

// The lambda captures copies, so it can be kept and called long after factory() has returned. The
// title field is set before the row is handed out, ahead of its first setData().
std::function<toolkit::ItemRenderer*()> ReportRowRenderer::factory(MessageRule message, bool arrow,
                                                                   const QString& titleField) {
    return [message, arrow, titleField] {
        auto* row = new ReportRowRenderer(message, arrow);
        row->m_titleField = titleField;
        return row;
    };
}

QString ReportRowRenderer::totalLine(const QVariant& row) {
    return tr("Total: ") + text(row, "Total");
}

QString ReportRowRenderer::bareTotal(const QVariant& row) {
    return text(row, "Total");
}

QString ReportRowRenderer::detailLine(const QVariant& row) {
    return text(row, "Detail");
}

// The line break makes the message two lines high, which measuredHeight() takes into account
// through the layout.
QString ReportRowRenderer::clientLines(const QVariant& row) {
    return text(row, "ClientName") + QLatin1Char('\n') + text(row, "Email");
}

void ReportRowRenderer::setData(const QVariant& data) {
    toolkit::ItemRenderer::setData(data);
    m_title->setText(
        DisplayText::of(ChartBuilder::field(data, m_titleField), DisplayText::Breaks::Blanks));
    // An empty std::function would throw when called, so a row without a rule gets an empty
    // message.
    m_message->setText(m_rule ? m_rule(data) : QString());
}

// heightForWidth() is -1 for a layout whose height does not depend on width; sizeHint() then
// stands in. The density's figure is the lower bound: with 72, a text height of 40 gives 72 and
// one of 120 gives 120.
int ReportRowRenderer::measuredHeight(int width) const {
    return qMax(toolkit::Density::pick(48, 72, 96), layout()->heightForWidth(width) > 0
                                                        ? layout()->heightForWidth(width)
                                                        : sizeHint().height());
}
