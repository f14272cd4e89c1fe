/*
 * Keeps two side slots at one shared width with a stretching title between them. showContent()
 * borrows the widgets of a view: releaseContent() first hands back the previous ones, then place()
 * moves the new ones into the slots, and m_shown with m_owner remember what to return and to whom.
 * Title text goes through setTitle() to fitTitle(), which measures it against the label's current
 * width. The event filter repeats that fit when the label is resized and evens the sides again
 * when the content of one asks for a new layout.
 */
#include "toolkit/ActionBar.h"

#include "toolkit/Density.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QStyle>
#include <QTextLayout>

namespace toolkit {

ActionBar::ActionBar(QWidget* parent)
    : QWidget(parent)
    , m_navigation(new QHBoxLayout)
    , m_title(new QHBoxLayout)
    , m_actions(new QHBoxLayout)
    , m_navigationSide(new QWidget(this))
    , m_actionSide(new QWidget(this))
    , m_titleLabel(new QLabel(this))
    , m_backButton(makeBackButton(this, QStringLiteral("backButton"))) {
    setObjectName(QStringLiteral("actionBar"));
    setAttribute(Qt::WA_StyledBackground);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setWordWrap(true); // a long title takes two lines rather than being cut
    // With the horizontal hint ignored, a long title cannot widen the bar. The layout decides the
    // label's width, and fitTitle() works from that.
    m_titleLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_titleLabel->installEventFilter(this);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(SideMargin, 2, SideMargin, 2);
    row->setSpacing(4);
    for (QHBoxLayout* slot : {m_navigation, m_title, m_actions}) {
        slot->setContentsMargins(0, 0, 0, 0);
        slot->setSpacing(4);
    }
    m_navigation->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_actions->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_navigationSide->setObjectName(QStringLiteral("navigationSide"));
    m_actionSide->setObjectName(QStringLiteral("actionSide"));
    m_navigationSide->setLayout(m_navigation);
    m_actionSide->setLayout(m_actions);
    for (QWidget* side : {m_navigationSide, m_actionSide})
        side->installEventFilter(this);
    m_backButton->hide();
    // The member is declared as a plain QWidget, so the signal needs the cast; it holds because
    // makeBackButton() creates a QToolButton.
    connect(static_cast<QToolButton*>(m_backButton), &QToolButton::clicked, this,
            &ActionBar::backClicked);
    m_navigation->addWidget(m_backButton);
    m_title->addWidget(m_titleLabel);
    row->addWidget(m_navigationSide);
    row->addLayout(m_title, 1);
    row->addWidget(m_actionSide);
    balanceSides();
}

QToolButton* ActionBar::makeBackButton(QWidget* parent, const QString& objectName) {
    auto* back = new QToolButton(parent);
    back->setObjectName(objectName);
    back->setText(backText());
    back->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return back;
}

void ActionBar::setTitle(const QString& title) {
    // Compared with the whole title, not with the label's text, which may be a shortened form with
    // a line break in it.
    if (title == m_titleText)
        return;
    m_titleText = title;
    m_titleLabel->setToolTip(title);
    fitTitle();
}

QString ActionBar::backText() {
    // The arrow stays outside tr(), so that translations cover the word alone.
    return QStringLiteral("\u2039 ") + tr("Back");
}

// Watches without consuming: the label and the sides still handle these events themselves after
// the bar has reacted.
bool ActionBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_titleLabel && event->type() == QEvent::Resize)
        fitTitle();
    else if ((watched == m_navigationSide || watched == m_actionSide) &&
             event->type() == QEvent::LayoutRequest)
        balanceSides();
    return QWidget::eventFilter(watched, event);
}

void ActionBar::balanceSides() {
    // Both sides as wide as the wider one: the title is centred in the bar, not in the room
    // the sides leave it.
    const int wide = qMax(m_navigation->sizeHint().width(), m_actions->sizeHint().width());
    // With hints of 60 and 90 both sides become 90 wide. A side that already has that width is
    // left alone, so the layout request that follows a change settles here instead of causing
    // another one.
    for (QWidget* side : {m_navigationSide, m_actionSide})
        if (side->minimumWidth() != wide || side->maximumWidth() != wide)
            side->setFixedWidth(wide);
}

void ActionBar::fitTitle() {
    // The skin draws the title at 16, 14 or 12 px (at 160 dpi) by its "fit" property: the
    // first size at which the title wraps into two lines or fewer. A title too long even then
    // ends its second line with "…".
    static constexpr int Sizes[] = {16, 14, 12};
    const int width = m_titleLabel->contentsRect().width();
    int fit = 0;
    // Lays the title out off screen at one size step and returns the text of each line with the
    // font used. The label itself is not touched; only the pixel size differs from its present
    // font.
    const auto linesAt = [this, width](int step) {
        QFont font = m_titleLabel->font();
        font.setPixelSize(Density::scaled(Sizes[step]));
        QTextLayout layout(m_titleText, font);
        layout.setTextOption(QTextOption(Qt::AlignCenter));
        layout.beginLayout();
        QStringList lines;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines << m_titleText.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
        return std::pair{lines, font};
    };
    QString shown = m_titleText;
    // Before the first layout the label may have no width to measure; the whole title is set then,
    // and the label's Resize event repeats the fit.
    if (width > 0) {
        // A title that needs 3 lines at 16 and 2 at 14 stops at step 1. Step 2 is accepted
        // unmeasured, which is why the lines are laid out once more below.
        for (; fit < 2 && linesAt(fit).first.size() > 2; ++fit) {
        }
        const auto [lines, font] = linesAt(fit);
        // The first line is kept as wrapped and everything after it is joined and elided to one
        // line's width. The explicit line break keeps the label from wrapping the two parts
        // differently.
        if (lines.size() > 2)
            shown = lines.at(0).trimmed() + QLatin1Char('\n') +
                    QFontMetrics(font).elidedText(QStringList(lines.mid(1)).join(QString()),
                                                  Qt::ElideRight, width);
    }
    if (shown != m_titleLabel->text())
        m_titleLabel->setText(shown);
    if (fit == m_titleFit)
        return;
    m_titleFit = fit; // polished once per change, so that a resize does not polish again
    // A style sheet rule that selects on a dynamic property is evaluated when the widget is
    // polished, so setting the property alone would leave the old font size in place.
    m_titleLabel->setProperty("fit", fit);
    m_titleLabel->style()->unpolish(m_titleLabel);
    m_titleLabel->style()->polish(m_titleLabel);
}

QString ActionBar::title() const {
    return m_titleText;
}

void ActionBar::setBackButtonVisible(bool visible) {
    m_backButton->setVisible(visible);
    balanceSides();
}

void ActionBar::showContent(QWidget* owner, const QList<QWidget*>& navigation,
                            const QList<QWidget*>& title, const QList<QWidget*>& actions) {
    // Has to come before m_owner changes: the old widgets must return to their old owner, not to
    // the new one.
    releaseContent();
    m_owner = owner;
    place(m_navigation, navigation);
    place(m_title, title);
    place(m_actions, actions);
    // releaseContent() has just shown the label again; it stays only if the view brings no title
    // content of its own.
    m_titleLabel->setVisible(title.isEmpty());
    balanceSides();
}

void ActionBar::releaseContent() {
    for (const QPointer<QWidget>& widget : std::as_const(m_shown)) {
        // The view may have deleted the widget while the bar was showing it; the QPointer is null
        // then.
        if (!widget)
            continue;
        widget->hide();
        if (m_owner)
            widget->setParent(m_owner); // back to the view that owns it
        else
            widget->deleteLater(); // its view is gone: nobody else would free it
    }
    m_shown.clear();
    m_owner = nullptr;
    m_titleLabel->show();
}

void ActionBar::place(QHBoxLayout* slot, const QList<QWidget*>& widgets) {
    for (QWidget* widget : widgets) {
        if (!widget)
            continue;
        // Adding to the layout makes the widget a child of the bar or of one of its sides. A
        // change of parent hides a widget, hence the show() after it.
        slot->addWidget(widget);
        widget->show();
        m_shown.append(widget);
    }
}

} // namespace toolkit
