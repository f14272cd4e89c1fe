/*
 * Covers its area with half-transparent black and centres a panel on it, with heading, content and
 * buttons from top to bottom. Users fill the content layout and add buttons; the content takes the
 * spare height. layoutPanel() works out the panel's place from the pop-up's current size, and runs
 * on placing, on resizing and when the height ratio changes.
 */
#include "helper/component/PickerPopUp.h"

#include "toolkit/Density.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

PickerPopUp::PickerPopUp(QWidget* parent)
    : toolkit::PopUp(parent)
    , m_panel(new QFrame(this))
    , m_heading(new QLabel(m_panel))
    , m_content(new QVBoxLayout)
    , m_buttons(new QHBoxLayout) {
    // The pop-up paints its own dimming over the whole window.
    setDimColor(Qt::transparent);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_StyledBackground, false);

    m_panel->setObjectName(QStringLiteral("panel"));
    m_panel->setAutoFillBackground(true);
    m_heading->setObjectName(QStringLiteral("heading"));
    m_heading->setAlignment(Qt::AlignCenter);
    m_heading->setWordWrap(true);

    auto* column = new QVBoxLayout(m_panel);
    const int border = getBorderWeight();
    // Keeps the contents 6 pixels clear of the border: a border of 6 gives margins of 12.
    column->setContentsMargins(border + 6, border + 6, border + 6, border + 6);
    column->addWidget(m_heading);
    column->addLayout(m_content, 1);
    column->addLayout(m_buttons);
}

int PickerPopUp::getBorderWeight() {
    return toolkit::Density::pick(4, 6, 8);
}

// Cancel goes to the front whenever it is added; other buttons line up in the order of the calls.
QPushButton* PickerPopUp::addButton(const QString& objectName, const QString& label) {
    auto* button = new QPushButton(label, m_panel);
    button->setObjectName(objectName);
    button->setMinimumHeight(toolkit::Density::scaled(48));
    // The app's one order: Cancel at the left, what goes ahead at the right.
    if (objectName == QLatin1String("btnCancel"))
        m_buttons->insertWidget(0, button);
    else
        m_buttons->addWidget(button);
    return button;
}

void PickerPopUp::setPanelHeightRatio(double ratio) {
    m_panelHeightRatio = ratio;
    layoutPanel();
}

void PickerPopUp::openOverApplication() {
    open(false);
}

void PickerPopUp::place(const QRect& area) {
    setGeometry(area);
    // setGeometry() sends no immediate resize event when the size is unchanged or the widget is
    // hidden, so the panel is laid out here as well.
    layoutPanel();
}

void PickerPopUp::resizeEvent(QResizeEvent*) {
    layoutPanel();
}

void PickerPopUp::layoutPanel() {
    // A width of 1000 gives a margin of 50 and a panel of 900; below 160 the minimum of 8 applies.
    const int margin = qMax(8, width() / 20);
    const int panelWidth = qMax(0, width() - 2 * margin);
    // A ratio of 0.75 on a height of 800 gives 600, whatever the content needs. Without a ratio, a
    // natural height of 900 is cut to 700 when the margin is 50.
    int panelHeight = m_panelHeightRatio > 0
                          ? int(height() * m_panelHeightRatio)
                          : qMin(m_panel->sizeHint().height(), height() - 2 * margin);
    // A pop-up lower than its two margins would otherwise give a negative height.
    panelHeight = qMax(0, panelHeight);
    m_panel->setGeometry((width() - panelWidth) / 2, (height() - panelHeight) / 2, panelWidth,
                         panelHeight);
}

void PickerPopUp::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), QColor(0, 0, 0, 128));
}

void PickerPopUp::mousePressEvent(QMouseEvent* event) {
    // An accepted press is not passed on to the parent widget, so a tap beside the panel ends
    // here; the release is treated likewise.
    event->accept();
}

void PickerPopUp::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}
