/*
 * Gives widgets names for screen readers in two ways. polish() sets an accessible name on a button
 * or text field that has none, taken from its tool tip, its kind or its placeholder. For rows, a
 * factory supplies RowAccessible, which builds the name from the row's parts each time it is
 * asked. The two meet there: a part without text of its own contributes its accessible name, which
 * polish() may have set.
 */
#include "toolkit/AccessibleNames.h"

#include "toolkit/ItemRenderer.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

namespace toolkit {

namespace {

// A row says what it shows: the texts of its labels and buttons in sight, in their order.
class RowAccessible : public QAccessibleWidget {
public:
    explicit RowAccessible(QWidget* row)
        : QAccessibleWidget(row, QAccessible::ListItem) {}

    QString text(QAccessible::Text kind) const override {
        const QString own = QAccessibleWidget::text(kind);
        // A name the row already has wins, and other kinds of text, such as the description, are
        // left to the base class.
        if (kind != QAccessible::Name || !own.isEmpty())
            return own;
        QStringList texts;
        // The search covers all levels below the row, so parts nested in containers count too.
        for (QWidget* part : widget()->findChildren<QWidget*>()) {
            // Visibility is asked relative to the row, so a hidden part is left out, while a row
            // whose window is not on screen still gets its name.
            if (!part->isVisibleTo(widget()))
                continue;
            QString shown;
            if (auto* label = qobject_cast<QLabel*>(part))
                shown = label->textFormat() == Qt::RichText ? QString() : label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(part))
                shown = button->text().remove(QLatin1Char('&'));
            // A label "Visit" beside an icon button named "Details" gives "Visit, Details".
            if (!shown.trimmed().isEmpty())
                texts << shown.simplified();
            else if (!part->accessibleName().isEmpty())
                texts << part->accessibleName();
        }
        return texts.join(QStringLiteral(", "));
    }
};

bool insideRow(const QWidget* widget) {
    // Starts at the parent, so a row does not count as being inside itself.
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget())
        if (qobject_cast<const ItemRenderer*>(up))
            return true;
    return false;
}

QAccessibleInterface* rowInterface(const QString&, QObject* object) {
    if (auto* row = qobject_cast<ItemRenderer*>(object))
        return new RowAccessible(row);
    // Null tells Qt that this factory has nothing for the object, so it goes on to look elsewhere.
    return nullptr;
}

} // namespace

void AccessibleNames::install(QCoreApplication* application) {
    static bool factoryInstalled = false;
    if (!factoryInstalled) {
        QAccessible::installFactory(&rowInterface);
        factoryInstalled = true;
    }
    installOnce<AccessibleNames>(application);
}

void AccessibleNames::polish(QObject* watched) {
    auto* widget = qobject_cast<QWidget*>(watched);
    // An existing name stays, including one set by an earlier call, so a later change of the tool
    // tip or placeholder does not alter it.
    if (!widget || !widget->accessibleName().isEmpty())
        return;
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        // Visible text already serves as the button's name; text made only of spaces does not
        // count.
        if (!button->text().trimmed().isEmpty())
            return;
        if (!button->toolTip().isEmpty())
            button->setAccessibleName(button->toolTip());
        else if (qobject_cast<QCheckBox*>(button))
            button->setAccessibleName(tr("Select")); // the tick of a row or a choice
        else if (!button->icon().isNull() && insideRow(button))
            button->setAccessibleName(tr("Details")); // a row's picture that opens it
    } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
        if (!field->placeholderText().isEmpty())
            field->setAccessibleName(field->placeholderText());
    } else if (auto* area = qobject_cast<QTextEdit*>(widget)) {
        if (!area->placeholderText().isEmpty())
            area->setAccessibleName(area->placeholderText());
    }
}

} // namespace toolkit
