/*
 * Shows either the selection picture or an equally wide spacer before the label, depending on the
 * state. The label text is copied from the button that is the skin's parent, on each state change
 * and whenever the parent changes.
 */
#include "view/skin/ImageRadioButtonSkin.h"

#include "helper/SkinPictures.h"
#include "toolkit/Density.h"
#include "toolkit/Picture.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

ImageRadioButtonSkin::ImageRadioButtonSkin(QWidget* parent)
    : toolkit::Skin(QStringLiteral("disabledAndSelected"), parent)
    , m_picture(new QLabel(this))
    , m_spacer(new QWidget(this))
    , m_label(new QLabel(this)) {
    m_picture->setObjectName(QStringLiteral("selectionPicture"));
    m_label->setObjectName(QStringLiteral("labelDisplay"));
    m_picture->setPixmap(toolkit::Picture::load(SkinPictures::path("radio_selected"),
                                                toolkit::Density::pick(24, 32, 48)));
    m_picture->setAlignment(Qt::AlignCenter);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 4, 4, 4);
    row->addWidget(m_picture);
    row->addWidget(m_spacer);
    row->addWidget(m_label, 1);
    setIconWidth(m_iconWidth);
    showState();
}

// Both widths must stay equal, or the label would shift when the choice is selected.
void ImageRadioButtonSkin::setIconWidth(int width) {
    m_iconWidth = width;
    m_picture->setFixedWidth(width);
    m_spacer->setFixedWidth(width);
}

bool ImageRadioButtonSkin::isPictureShown() const {
    // Asks for the picture's own flag; isVisible() would also be false while a parent is hidden.
    return !m_picture->isHidden();
}

QSize ImageRadioButtonSkin::sizeHint() const {
    return layout()->sizeHint();
}

void ImageRadioButtonSkin::stateChanged(const QString&, const QString&) {
    showState();
}

// A skin made without a parent has no text to copy until it is placed in a button.
bool ImageRadioButtonSkin::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange)
        showState(); // the host's label text
    return toolkit::Skin::event(event);
}

void ImageRadioButtonSkin::showState() {
    // "disabledAndSelected" counts as selected, "disabled" does not.
    const bool selected = currentState().endsWith(QLatin1String("AndSelected"));
    m_picture->setVisible(selected);
    m_spacer->setVisible(!selected);
    if (auto* host = qobject_cast<QAbstractButton*>(parentWidget()))
        m_label->setText(host->text());
}
