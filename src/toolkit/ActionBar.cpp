#include "toolkit/ActionBar.h"

#include <QHBoxLayout>

namespace toolkit {

ActionBar::ActionBar(QWidget* parent)
    : QWidget(parent)
    , m_navigation(new QHBoxLayout)
    , m_title(new QHBoxLayout)
    , m_actions(new QHBoxLayout)
    , m_titleLabel(new QLabel(this))
    , m_backButton(new QToolButton(this)) {
    setObjectName(QStringLiteral("actionBar"));
    setAttribute(Qt::WA_StyledBackground);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setWordWrap(true); // a long title takes two lines rather than being cut
    m_titleLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(4);
    for (QHBoxLayout* slot : {m_navigation, m_title, m_actions}) {
        slot->setContentsMargins(0, 0, 0, 0);
        slot->setSpacing(4);
    }
    auto* back = static_cast<QToolButton*>(m_backButton);
    back->setObjectName(QStringLiteral("backButton"));
    back->setText(tr("Back"));
    back->setArrowType(Qt::LeftArrow);
    back->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    back->hide();
    connect(back, &QToolButton::clicked, this, &ActionBar::backClicked);
    m_navigation->addWidget(back);
    m_title->addWidget(m_titleLabel);
    row->addLayout(m_navigation);
    row->addLayout(m_title, 1);
    row->addLayout(m_actions);
}

void ActionBar::setTitle(const QString& title) {
    m_titleLabel->setText(title);
}

QString ActionBar::title() const {
    return m_titleLabel->text();
}

void ActionBar::setBackButtonVisible(bool visible) {
    m_backButton->setVisible(visible);
}

void ActionBar::showContent(QWidget* owner, const QList<QWidget*>& navigation,
                            const QList<QWidget*>& title, const QList<QWidget*>& actions) {
    releaseContent();
    m_owner = owner;
    place(m_navigation, navigation);
    place(m_title, title);
    place(m_actions, actions);
    m_titleLabel->setVisible(title.isEmpty());
}

void ActionBar::releaseContent() {
    for (const QPointer<QWidget>& widget : std::as_const(m_shown)) {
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
        slot->addWidget(widget);
        widget->show();
        m_shown.append(widget);
    }
}

} // namespace toolkit
