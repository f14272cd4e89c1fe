#pragma once

#include <QString>
#include <QVariant>

#include <initializer_list>

class QCheckBox;
class QLayout;
class QPushButton;
class QToolButton;
class QWidget;

// What the dashboard's review rows share: their tick box, flat text links, detail arrow, the
// record a row shows, the patient and owner links it raises, and the tick of a row.
class ReviewRowParts {
public:
    ReviewRowParts() = delete;

    // A flat text link of a row, named for tests and the skin.
    static QPushButton* rowLink(const QString& name, QWidget* parent);
    // The patient's name link, in bold.
    static QPushButton* patientLink(QWidget* parent);
    // The "Associate" link of rows whose patient is not known yet.
    static QPushButton* associateLink(QWidget* parent);
    // A phone link that calls the number it shows; its tap goes no further.
    static QPushButton* phoneLink(QWidget* parent);
    static QCheckBox* tickBox(QWidget* parent);
    // The blue arrow that asks for a group's detail.
    static QToolButton* detailArrow(QWidget* parent);
    // A line of parts, `stretching` taking the room the others leave; parts that do not fit
    // wrap to a line below.
    static QLayout* line(std::initializer_list<QWidget*> parts, QWidget* stretching);
    // The lines laid one under another over the whole of `row`, and the detail `arrow`, when
    // given, at the row's end beside them.
    static void stack(QWidget* row, std::initializer_list<QLayout*> lines,
                      QWidget* arrow = nullptr);
    // Whether `data` is a record and not the one the row shows already.
    static bool isNew(const QVariant& current, const QVariant& data);
    // What a row shows: a group's `detail`, else the row itself.
    static QVariant shown(const QVariant& row);
    // Raises the patient link of `record` (its `idField`) or the owner link from `row`.
    static void raisePatient(QWidget* row, const QVariant& record, const QString& idField);
    static void raiseOwner(QWidget* row, const QVariant& record);
    // Writes a row's tick: a group (`tickItems`) ticks its `detail` and every item of
    // `itemsField` too; the record's own `selected` is always written, so that a list counts
    // every ticked group the same way. Then bubbles "selectionChange" from `row`.
    static void tick(QWidget* row, const QVariant& record, const QString& itemsField,
                     bool tickItems, bool ticked);
};
