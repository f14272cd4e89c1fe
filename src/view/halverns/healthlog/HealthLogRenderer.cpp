/*
 * Hosts a health-log row's content, keeping an equal margin around it and exposing the entry's
 * pending state to the style sheet. setData updates that state; measuredHeight and resizeEvent
 * share inset(), so the height asked for matches the room the content gets.
 */
#include "view/halverns/healthlog/HealthLogRenderer.h"

#include "platform/amf/Record.h"
#include "toolkit/Density.h"
#include "view/halverns/healthlog/HealthLogEntry.h"
#include "view/halverns/healthlog/HealthLogRendererComp.h"

#include <QStyle>

namespace halverns {

HealthLogRenderer::HealthLogRenderer(QWidget* parent)
    : HealthLogRenderer(QStringLiteral("itemChecked"), parent) {}

HealthLogRenderer::HealthLogRenderer(const QString& tickEvent, QWidget* parent)
    : GenericItemRenderer(parent) {
    setObjectName(QStringLiteral("HealthLogRenderer"));
    auto* content = new HealthLogRendererComp;
    content->setTickEvent(tickEvent);
    setComponent(content);
}

int HealthLogRenderer::inset() const {
    return toolkit::Density::scaled(10);
}

void HealthLogRenderer::setData(const QVariant& data) {
    GenericItemRenderer::setData(data);
    const bool pending =
        Record::isRecord(data) &&
        Record::from(data).value(QStringLiteral("Status")) == HealthLogEntry::PENDING;
    // An unset property reads as false, so the validity test makes the first non-pending row get
    // styled too. Later calls restyle just on a change, because Qt doesn't re-evaluate property
    // selectors by itself.
    if (property("pending").toBool() != pending || !property("pending").isValid()) {
        setProperty("pending", pending);
        style()->unpolish(this);
        style()->polish(this);
    }
}

// With an inset of 10, a width of 320 leaves 300 for the content; a content height of 44 then
// gives 64. The size hint is the lower bound.
int HealthLogRenderer::measuredHeight(int width) const {
    if (!component)
        return GenericItemRenderer::measuredHeight(width);
    const int inner = width - 2 * inset();
    const int content = component->hasHeightForWidth() ? component->heightForWidth(inner)
                                                       : component->sizeHint().height();
    return qMax(content, component->sizeHint().height()) + 2 * inset();
}

void HealthLogRenderer::resizeEvent(QResizeEvent* event) {
    GenericItemRenderer::resizeEvent(event);
    if (component)
        component->setGeometry(rect().adjusted(inset(), inset(), -inset(), -inset()));
}

} // namespace halverns
