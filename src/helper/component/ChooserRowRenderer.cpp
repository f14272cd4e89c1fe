/*
 * Lays out one picker row as an icon beside two stacked text lines and refills all three from an
 * item whenever setData runs. The field names are asked of the chooser at that moment, so a row
 * takes up a changed label or message field at its next setData and not before.
 */
#include "helper/component/ChooserRowRenderer.h"

#include "helper/component/Chooser.h"
#include "helper/component/ItemFields.h"
#include "helper/component/PickerPictures.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int IconBox = 32;
}

ChooserRowRenderer::ChooserRowRenderer(const Chooser* chooser, QWidget* parent)
    : toolkit::ItemRenderer(parent)
    , m_chooser(chooser)
    , m_icon(new QLabel(this))
    , m_label(new QLabel(this))
    , m_message(new QLabel(this)) {
    setObjectName(QStringLiteral("chooserRow"));
    m_icon->setObjectName(QStringLiteral("icon"));
    m_label->setObjectName(QStringLiteral("label"));
    m_message->setObjectName(QStringLiteral("message"));
    m_icon->setFixedSize(IconBox, IconBox);
    m_icon->setScaledContents(true);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->addWidget(m_label);
    texts->addWidget(m_message);
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(6, 4, 6, 4);
    line->addWidget(m_icon, 0, Qt::AlignVCenter);
    line->addLayout(texts, 1);
}

void ChooserRowRenderer::setData(const QVariant& data) {
    toolkit::ItemRenderer::setData(data);
    // The chooser is held by a QPointer, so a row that outlives it falls back to the default label
    // field and shows no second line.
    const QString labelField = m_chooser ? m_chooser->labelField() : Chooser::DefaultLabelField;
    const QString messageField = m_chooser ? m_chooser->messageField() : QString();
    if (ItemFields::isTrue(data, QStringLiteral("selected")))
        m_icon->setPixmap(PickerPictures::checkmark());
    else
        m_icon->clear();
    m_label->setText(ItemFields::text(data, labelField));
    m_message->setVisible(!messageField.isEmpty());
    m_message->setText(messageField.isEmpty() ? QString() : ItemFields::text(data, messageField));
}

int ChooserRowRenderer::measuredHeight(int width) const {
    // When heightForWidth gives no positive height, the size hint's height counts instead, and 40
    // is the floor either way: a hint of 36 yields 40, one of 52 yields 52.
    return qMax(40, heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height());
}
