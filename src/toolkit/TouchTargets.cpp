/*
 * Widens buttons to finger size when they are polished, and gives tick boxes and radio buttons a
 * filter that extends their click area. The filter replaces a mouse event beside the box and text
 * by a copy aimed at the middle of the box. That copy passes through the same filter, which lets
 * it go on to the button.
 */
#include "toolkit/TouchTargets.h"

#include "toolkit/Density.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>

namespace toolkit {

namespace {

// A tick box or radio button answers a press only on its box and its text: a press anywhere
// else on it goes to the box, so that the whole finger-wide widget is its target.
class WholeAreaPress : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
            type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove)
            return false;
        // The cast holds because polish() installs this filter only on tick boxes and radio
        // buttons.
        auto* button = static_cast<QAbstractButton*>(watched);
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
        QStyleOptionButton option;
        option.initFrom(button);
        // The style measures the click area from text and icon, so both must be filled in.
        option.text = button->text();
        option.icon = button->icon();
        const QRect own = button->style()->subElementRect(radio ? QStyle::SE_RadioButtonClickRect
                                                                : QStyle::SE_CheckBoxClickRect,
                                                          &option, button);
        // Points in the click area need no help, and this is also where the resent copy gets
        // through instead of being sent round again. Points outside the widget stay as they are,
        // so a finger dragged off the button still counts as having left it.
        if (own.contains(at) || !button->rect().contains(at))
            return false;
        const QRect box = button->style()->subElementRect(radio ? QStyle::SE_RadioButtonIndicator
                                                                : QStyle::SE_CheckBoxIndicator,
                                                          &option, button);
        const QPointF inBox = box.center();
        QMouseEvent moved(type, inBox, button->mapToGlobal(inBox), mouse->button(),
                          mouse->buttons(), mouse->modifiers(), mouse->pointingDevice());
        QCoreApplication::sendEvent(button, &moved);
        // The sender looks at the original event, so it takes over the answer given to the copy.
        // Returning true then keeps the button from handling the press twice.
        event->setAccepted(moved.isAccepted());
        return true;
    }
};

} // namespace

int TouchTargets::fingerSide() {
    return Density::scaled(48);
}

void TouchTargets::polish(QObject* watched) {
    auto* button = qobject_cast<QAbstractButton*>(watched);
    // A tab bar's scroll arrows are its own; it shows none.
    if (!button || qobject_cast<QTabBar*>(button->parentWidget()) ||
        button->property("touchTarget").isValid())
        return;
    // A widget can be polished more than once; the mark prevents a second filter.
    button->setProperty("touchTarget", true);
    // Only raised, so a larger minimum set elsewhere stays.
    if (button->minimumWidth() < fingerSide())
        button->setMinimumWidth(fingerSide());
    // The button is the filter's parent and deletes it with itself.
    if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))
        button->installEventFilter(new WholeAreaPress(button));
}

} // namespace toolkit
