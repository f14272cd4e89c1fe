/*
 * Builds an alert in one go and lets its buttons close it. show() creates the object, stores the
 * flags and texts, attaches the close handler and builds the buttons before opening, because
 * createButtonList() reads the stored flags. A click goes to removeAlert(), which turns the
 * button's name back into its flag and closes with that value. The kButtons table serves both
 * directions, so flags, names, labels and order stay in step.
 */
#include "helper/alert/Alert.h"

#include "toolkit/Density.h"
#include "toolkit/PopUpCloseEvent.h"
#include "toolkit/View.h"
#include "toolkit/ViewNavigator.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

QPointer<Alert> Alert::alert;

namespace {
struct ButtonSpec {
    quint32 flag;
    const char* label;
    const char* name;
};
// The order in which buttons stand, whatever order the caller combined the flags in: the
// app's one order, what dismisses at the left and what goes ahead at the right.
constexpr ButtonSpec kButtons[] = {
    {Alert::CANCEL, QT_TRANSLATE_NOOP("Alert", "Cancel"), "CANCEL"},
    {Alert::NO, QT_TRANSLATE_NOOP("Alert", "No"), "NO"},
    {Alert::OK, QT_TRANSLATE_NOOP("Alert", "OK"), "OK"},
    {Alert::YES, QT_TRANSLATE_NOOP("Alert", "Yes"), "YES"},
};
constexpr quint32 kAllFlags = Alert::YES | Alert::NO | Alert::OK | Alert::CANCEL;

// True for exactly one known flag. Zero and combinations such as YES | OK (5) fail, and show()
// then keeps OK as the default.
bool isSingleFlag(quint32 flag) {
    return flag == Alert::YES || flag == Alert::NO || flag == Alert::OK || flag == Alert::CANCEL;
}
} // namespace

Alert::Alert()
    : m_titleLabel(new QLabel(this))
    , m_textLabel(new QLabel(this))
    , m_buttonContent(new QWidget(this)) {
    setObjectName(QStringLiteral("alert"));
    m_titleLabel->setObjectName(QStringLiteral("alertTitle"));
    m_textLabel->setObjectName(QStringLiteral("alertText"));
    m_buttonContent->setObjectName(QStringLiteral("buttonContent"));
    m_textLabel->setWordWrap(true);
    m_titleLabel->setWordWrap(true);
    m_textLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setTextFormat(Qt::PlainText);
    auto* column = new QVBoxLayout(this);
    const int border = getBorderWeight();
    column->setContentsMargins(border + 8, border + 8, border + 8, border + 8);
    column->addWidget(m_titleLabel);
    column->addWidget(m_textLabel);
    column->addWidget(m_buttonContent);
}

Alert* Alert::show(const QString& text, const QString& title, quint32 flags,
                   CloseHandler closeHandler, quint32 defaultButton) {
    auto* created = new Alert;
    ++s_openedCount;
    // Flags without a known bit, 0 or 16 for example, leave the OK preset in place, so the alert
    // still gets a button.
    if (flags & kAllFlags)
        created->m_buttonFlags = flags;
    if (isSingleFlag(defaultButton))
        created->m_defaultButtonFlag = defaultButton;
    created->m_text = text;
    created->m_title = title;
    created->m_textLabel->setText(text);
    created->m_titleLabel->setText(title);
    created->m_titleLabel->setVisible(!title.isEmpty());
    if (closeHandler)
        created->setCloseHandler(std::move(closeHandler));
    created->createButtonList();
    created->open(false);
    alert = created;
    return created;
}

Alert* Alert::showThenLeave(toolkit::View* view, const QString& text, const QString& title) {
    QPointer<toolkit::View> screen(view);
    // The view is held by a QPointer because it may be destroyed while the alert, which is not
    // modal, stays open. The pop runs only if the view is still its navigator's active one.
    return show(text, title, OK, [screen](toolkit::PopUpCloseEvent&) {
        if (screen && screen->navigator() && screen->navigator()->activeView() == screen)
            screen->navigator()->popView();
    });
}

int Alert::getBorderWeight() {
    return toolkit::Density::pick(4, 6, 8);
}

quint32 Alert::flagOfButton(const QString& buttonName) {
    for (const ButtonSpec& entry : kButtons) {
        if (buttonName == QLatin1String(entry.name))
            return entry.flag;
    }
    return 0;
}

void Alert::place(const QRect& area) {
    // Five sixths of the area and at least 260, but the area less 24 is the final limit: a width
    // of 360 gives 300, while 280 gives 256.
    const int width = qMin(area.width() - 24, qMax(260, area.width() * 5 / 6));
    const int height = qMin(area.height() - 24, layout()->totalHeightForWidth(width));
    setGeometry(
        QRect(area.center().x() - width / 2, area.center().y() - height / 2, width, height));
}

void Alert::paintEvent(QPaintEvent* event) {
    PopUp::paintEvent(event);
    QPainter painter(this);
    const int border = getBorderWeight();
    painter.setPen(QPen(palette().color(QPalette::Dark), border));
    // The pen is centred on the outline, so the outline is inset by half the pen's width. With a
    // border of 4 it lies 2 inside, and the stroke ends at the widget's edge instead of being
    // clipped.
    painter.drawRect(
        QRectF(rect()).adjusted(border / 2.0, border / 2.0, -border / 2.0, -border / 2.0));
}

void Alert::createButtonList() {
    auto* grid = new QGridLayout(m_buttonContent);
    grid->setContentsMargins(0, 0, 0, 0);
    int placed = 0;
    for (const ButtonSpec& entry : kButtons) {
        if (!(m_buttonFlags & entry.flag))
            continue;
        auto* button = new QPushButton(tr(entry.label), m_buttonContent);
        button->setObjectName(QLatin1String(entry.name));
        // Ignored takes the label's width out of the layout, so the column stretches alone share
        // out the row.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        if (entry.flag == m_defaultButtonFlag)
            button->setProperty("styleName", QStringLiteral("dialogDefaultButton"));
        const QString name = QLatin1String(entry.name);
        connect(button, &QPushButton::clicked, this, [this, name] { removeAlert(name); });
        // Two per row, filled from the left: YES | CANCEL puts Cancel in column 0 and Yes in
        // column 1, and a third button would start row 1.
        grid->addWidget(button, placed / 2, placed % 2);
        ++placed;
    }
    // Each button takes half the row; one alone stands in the middle.
    if (placed == 1) {
        QLayoutItem* only = grid->takeAt(0);
        grid->addItem(only, 0, 1);
        grid->setColumnStretch(0, 1);
        grid->setColumnStretch(1, 2);
        grid->setColumnStretch(2, 1);
    } else {
        grid->setColumnStretch(0, 1);
        grid->setColumnStretch(1, 1);
    }
}

void Alert::removeAlert(const QString& buttonName) {
    close(flagOfButton(buttonName), false);
    alert = nullptr;
}
