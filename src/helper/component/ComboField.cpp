#include "helper/component/ComboField.h"

#include "helper/component/ConsumedTap.h"
#include "helper/component/MultiSelectInputSkin.h"
#include "helper/component/PickerPictures.h"
#include "toolkit/Density.h"

#include <QLabel>

ComboField::ComboField(QWidget* parent)
    : QWidget(parent)
    , m_inputDisplay(new MultiSelectInputSkin(this))
    , m_imgCombo(new QLabel(this))
    , m_imageMarginRight(toolkit::Density::pick(5, 10, 10)) {
    m_inputDisplay->setObjectName(QStringLiteral("inputDisplay"));
    m_imgCombo->setObjectName(QStringLiteral("imgCombo"));
    m_imgCombo->setPixmap(PickerPictures::dropArrowIcon());
    m_imgCombo->setFixedSize(PickerPictures::dropArrowSize(), PickerPictures::dropArrowSize());
    m_inputDisplay->setText(m_text);
    ConsumedTap::install(m_inputDisplay, [this] { openPicker(); });
    ConsumedTap::install(m_imgCombo, [this] { openPicker(); });
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ComboField::setText(const QString& text) {
    if (m_text == text)
        return;
    m_text = text;
    m_inputDisplay->setText(text);
    emit textChanged(text);
}

void ComboField::setPrompt(const QString& prompt) {
    m_prompt = prompt;
    promptStored();
    emit promptChange();
}

// The field opens its picker on a tap: it is a finger high whatever its text needs.
QSize ComboField::sizeHint() const {
    return m_inputDisplay->sizeHint().expandedTo(QSize(0, toolkit::Density::scaled(48)));
}

QSize ComboField::minimumSizeHint() const {
    return m_inputDisplay->minimumSizeHint().expandedTo(QSize(0, toolkit::Density::scaled(48)));
}

void ComboField::resizeEvent(QResizeEvent*) {
    m_inputDisplay->setGeometry(rect());
    const QSize arrow = m_imgCombo->size();
    m_imgCombo->move(width() - m_imageMarginRight - arrow.width(), (height() - arrow.height()) / 2);
    m_imgCombo->raise();
}
