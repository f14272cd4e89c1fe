/*
 * Turns the button's enabled, pressed, hovered and checked flags into one state name and passes it
 * to the skin. Signals report pressing and toggling, event() reports enabling and hovering, and
 * setSkin() brings a new skin up to date; these paths meet in updateSkinState(), which does
 * nothing without a skin.
 */
#include "toolkit/SkinnableButton.h"

#include "toolkit/Skin.h"

#include <QEvent>

namespace toolkit {

SkinnableButton::SkinnableButton(QWidget* parent)
    : QAbstractButton(parent) {
    setAttribute(Qt::WA_Hover);
    connect(this, &QAbstractButton::toggled, this, &SkinnableButton::updateSkinState);
    connect(this, &QAbstractButton::pressed, this, &SkinnableButton::updateSkinState);
    connect(this, &QAbstractButton::released, this, &SkinnableButton::updateSkinState);
}

void SkinnableButton::setSkin(Skin* skin) {
    delete m_skin;
    m_skin = skin;
    if (skin) {
        skin->setParent(this);
        skin->setGeometry(rect());
        // setParent() hides a widget, so the skin has to be shown afterwards.
        skin->show();
        updateSkinState();
    }
    updateGeometry();
}

QString SkinnableButton::skinState() const {
    // The first match wins: disabled hides down, and down hides over. The checked suffix is added
    // to any of them, so a checked button held down gives "downAndSelected".
    QString state;
    if (!isEnabled())
        state = QStringLiteral("disabled");
    else if (isDown())
        state = QStringLiteral("down");
    else if (m_hoverStates && underMouse())
        state = QStringLiteral("over");
    else
        state = QStringLiteral("up");
    if (isCheckable() && isChecked())
        state += QStringLiteral("AndSelected");
    return state;
}

void SkinnableButton::setHoverStates(bool enabled) {
    m_hoverStates = enabled;
    setAttribute(Qt::WA_Hover, enabled);
    updateSkinState();
}

QSize SkinnableButton::sizeHint() const {
    // A skin without a layout or hint of its own reports -1 x -1, which is raised to 1 x 1.
    return m_skin ? m_skin->sizeHint().expandedTo(QSize(1, 1)) : QSize(48, 32);
}

bool SkinnableButton::event(QEvent* event) {
    // The base class goes first, so the state is read after its own handling.
    const bool result = QAbstractButton::event(event);
    switch (event->type()) {
    case QEvent::EnabledChange:
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
        updateSkinState();
        break;
    default:
        break;
    }
    return result;
}

// The base class leaves this pure virtual; it stays empty because the skin, a child widget, does
// the drawing.
void SkinnableButton::paintEvent(QPaintEvent*) {}

void SkinnableButton::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    if (m_skin)
        m_skin->setGeometry(rect());
}

void SkinnableButton::updateSkinState() {
    if (m_skin)
        m_skin->setCurrentState(skinState());
}

} // namespace toolkit
