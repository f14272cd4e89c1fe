/*
 * Draws one item as a check picture and a label, and writes taps on the picture back to the item.
 * The `selected` field on the item is the real state; m_showsChecked only records which picture is
 * on show.
 */
#include "helper/component/combobox/MultiComboBoxRendererComponent.h"

#include "helper/component/ConsumedTap.h"
#include "helper/component/ItemFields.h"
#include "helper/component/PickerPictures.h"
#include "toolkit/Events.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {
const QString Selected = QStringLiteral("selected");
}

MultiComboBoxRendererComponent::MultiComboBoxRendererComponent(QWidget* parent)
    : QWidget(parent)
    , m_imgCheck(new QLabel(this))
    , m_label(new QLabel(this)) {
    m_imgCheck->setObjectName(QStringLiteral("imgCheck"));
    m_label->setObjectName(QStringLiteral("label"));
    const int size = PickerPictures::checkmarkSize();
    m_imgCheck->setFixedSize(size, size);
    ConsumedTap::install(m_imgCheck, [this] { toggle(); });
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(m_imgCheck, 0, Qt::AlignVCenter);
    line->addWidget(m_label, 1, Qt::AlignVCenter);
    showMark(false);
}

void MultiComboBoxRendererComponent::setLabelField(const QString& field) {
    m_labelField = field;
    // A row that already has an item is relabelled at once, so field and data may be set in either
    // order.
    if (!m_data.isNull())
        m_label->setText(ItemFields::text(m_data, m_labelField));
}

void MultiComboBoxRendererComponent::setData(const QVariant& data) {
    m_data = data;
    // Null data keeps the previous picture and label on screen, though dataChange is still
    // emitted.
    if (!data.isNull()) {
        showMark(ItemFields::isTrue(data, Selected));
        m_label->setText(ItemFields::text(data, m_labelField));
    }
    emit dataChange();
}

void MultiComboBoxRendererComponent::showMark(bool checked) {
    m_showsChecked = checked;
    m_imgCheck->setPixmap(checked ? PickerPictures::checkChecked()
                                  : PickerPictures::checkUnchecked());
}

void MultiComboBoxRendererComponent::toggle() {
    // The new mark is derived from the item, not from the picture, so a mark changed elsewhere
    // since the last drawing is still flipped correctly.
    const bool checked = !ItemFields::isTrue(m_data, Selected);
    ItemFields::set(m_data, Selected, checked);
    showMark(checked);
    toolkit::Event event(ItemChecked, true);
    event.data = checked;
    toolkit::Events::dispatch(this, event);
}
