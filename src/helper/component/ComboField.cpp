/*
 * Builds the shared body of a picker field: a text box filling the widget, an arrow laid over its
 * right end, and a tap filter on each that calls the virtual openPicker. Text set on the field is
 * stored, passed to the box and then announced. A new prompt goes through promptStored first, so a
 * subclass can bring the text up to date before promptChange goes out. An accessibility factory,
 * shared by the whole process, presents these fields as combo boxes.
 */
#include "helper/component/ComboField.h"

#include "helper/component/ConsumedTap.h"
#include "helper/component/MultiSelectInputSkin.h"
#include "helper/component/PickerPictures.h"
#include "toolkit/Density.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace {

// A screen reader hears a picker field as a combo box: named by its own name or caption, else
// by its prompt or, without one, by what it shows; its value is what it shows.
class ComboFieldAccessible : public QAccessibleWidget {
public:
    explicit ComboFieldAccessible(ComboField* field)
        : QAccessibleWidget(field, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        auto* field = static_cast<ComboField*>(widget());
        if (kind == QAccessible::Value)
            return field->text().trimmed();
        QString own = QAccessibleWidget::text(kind);
        if (kind != QAccessible::Name || !own.isEmpty())
            return own;
        own = field->prompt().trimmed();
        return own.isEmpty() ? field->text().trimmed() : own;
    }
};

QAccessibleInterface* comboFieldInterface(const QString&, QObject* object) {
    if (auto* field = qobject_cast<ComboField*>(object))
        return new ComboFieldAccessible(field);
    // Null lets Qt go on to its other factories, so widgets of other classes keep their own
    // interfaces.
    return nullptr;
}

} // namespace

ComboField::ComboField(QWidget* parent)
    : QWidget(parent)
    , m_inputDisplay(new MultiSelectInputSkin(this))
    , m_imgCombo(new QLabel(this))
    , m_imageMarginRight(toolkit::Density::pick(5, 10, 10)) {
    // The initializer of a local static runs once, so the factory is installed with the first
    // field and not again with later ones.
    static const bool named = [] {
        QAccessible::installFactory(&comboFieldInterface);
        return true;
    }();
    Q_UNUSED(named);
    m_inputDisplay->setObjectName(QStringLiteral("inputDisplay"));
    m_imgCombo->setObjectName(QStringLiteral("imgCombo"));
    m_imgCombo->setPixmap(PickerPictures::dropArrowIcon());
    m_imgCombo->setFixedSize(PickerPictures::dropArrowSize(), PickerPictures::dropArrowSize());
    // m_text already holds the single blank, and the field's own setText would return early on an
    // equal value, so the box is filled directly.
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
    // The width of 0 leaves the box's own width in force, so the minimum applies to the height
    // alone.
    return m_inputDisplay->sizeHint().expandedTo(QSize(0, toolkit::Density::scaled(48)));
}

QSize ComboField::minimumSizeHint() const {
    return m_inputDisplay->minimumSizeHint().expandedTo(QSize(0, toolkit::Density::scaled(48)));
}

void ComboField::resizeEvent(QResizeEvent*) {
    m_inputDisplay->setGeometry(rect());
    const QSize arrow = m_imgCombo->size();
    // Centred vertically and set in from the right: a width of 200, a margin of 10 and an arrow of
    // 24 put its left edge at 166.
    m_imgCombo->move(width() - m_imageMarginRight - arrow.width(), (height() - arrow.height()) / 2);
    m_imgCombo->raise();
}
