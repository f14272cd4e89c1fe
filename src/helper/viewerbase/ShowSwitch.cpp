/*
 * Keeps the position in its own flag and derives the checked state and the caption from it.
 */
#include "helper/viewerbase/ShowSwitch.h"

ShowSwitch::ShowSwitch(QWidget* parent, const QString& offText, const QString& onText, bool on)
    : QPushButton(parent)
    , m_offText(offText)
    , m_onText(onText)
    , m_on(on) {
    setObjectName(QStringLiteral("btnShowAll"));
    setCheckable(true);
    showPosition();
    // Flag and caption change before the signal goes out, so a slot calling isOn() gets the new
    // position.
    connect(this, &QPushButton::clicked, this, [this] {
        m_on = !m_on;
        showPosition();
        emit switched(m_on);
    });
}

void ShowSwitch::setCaptions(const QString& offText, const QString& onText) {
    m_offText = offText;
    m_onText = onText;
    showPosition();
}

void ShowSwitch::showPosition() {
    setChecked(m_on);
    setText(m_on ? m_onText : m_offText);
}
