/*
 * Builds the pieces that review rows are put together from, and carries their taps and ticks back
 * out. The functions keep no state of their own: a row creates its widgets here, arranges them
 * with line() and stack(), and on new data asks isNew() whether to redraw and shown() which record
 * to read. Taps leave as links or events raised from the row widget, so a row needs no pointer to
 * its list. Ticks are written into the row's record.
 */
#include "view/dashboard/ReviewRowParts.h"

#include "helper/component/ConsumedTap.h"
#include "helper/viewerbase/RecordLinks.h"
#include "model/ImageProxy.h"
#include "platform/amf/Record.h"
#include "toolkit/Events.h"
#include "toolkit/FlowLine.h"
#include "toolkit/ListView.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QString Detail = QStringLiteral("detail");
} // namespace

QPushButton* ReviewRowParts::rowLink(const QString& name, QWidget* parent) {
    auto* link = new QPushButton(parent);
    link->setObjectName(name);
    link->setProperty("styleName", QStringLiteral("rowLink"));
    link->setFlat(true);
    // A link covers its own text only: a tap beside it is a tap on the row.
    link->setSizePolicy(QSizePolicy::Maximum, link->sizePolicy().verticalPolicy());
    return link;
}

QPushButton* ReviewRowParts::patientLink(QWidget* parent) {
    QPushButton* link = rowLink(QStringLiteral("lblPatient"), parent);
    // A widget's font can't be changed in place, so a copy is made bold and set back.
    QFont bold = link->font();
    bold.setBold(true);
    link->setFont(bold);
    return link;
}

QPushButton* ReviewRowParts::associateLink(QWidget* parent) {
    QPushButton* link = rowLink(QStringLiteral("btnAssociate"), parent);
    link->setText(QObject::tr("Associate"));
    // Overrides the "rowLink" style that rowLink() has just set; the flat look and the narrow size
    // policy stay.
    link->setProperty("styleName", QStringLiteral("link"));
    return link;
}

QPushButton* ReviewRowParts::phoneLink(QWidget* parent) {
    QPushButton* link = rowLink(QStringLiteral("lblTelp"), parent);
    // The number is read at the tap, so text set on the link later is what gets called.
    ConsumedTap::install(link, [link] { RecordLinks::callPhone(link->text()); });
    return link;
}

// The layout is returned without a parent, so the caller must add it to one, as stack() does. If
// `stretching` is null or not among the parts, no part takes the spare room.
QLayout* ReviewRowParts::line(std::initializer_list<QWidget*> parts, QWidget* stretching) {
    // Parts that no longer fit at a phone's width go to the next line, never over each other.
    auto* line = new toolkit::FlowLine;
    for (QWidget* part : parts)
        line->addPart(part, part == stretching);
    return line;
}

// `row` must not have a layout yet, because a widget keeps the first one it is given. The lines
// pass into the ownership of the new column.
void ReviewRowParts::stack(QWidget* row, std::initializer_list<QLayout*> lines, QWidget* arrow) {
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (QLayout* line : lines)
        column->addLayout(line);
    // The detail arrow stands at the row's end, beside every line, never wrapped under them.
    auto* whole = new QHBoxLayout(row);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addLayout(column, 1);
    if (arrow)
        whole->addWidget(arrow, 0, Qt::AlignVCenter);
}

// Data that is no record is never new, so a row handed null keeps what it shows. With no record
// held yet, the first one is always new. Otherwise the two must differ.
bool ReviewRowParts::isNew(const QVariant& current, const QVariant& data) {
    return Record::isRecord(data) &&
           !(Record::isRecord(current) && Record::from(current) == Record::from(data));
}

QCheckBox* ReviewRowParts::tickBox(QWidget* parent) {
    auto* box = new QCheckBox(parent);
    box->setObjectName(QStringLiteral("checkStatus"));
    return box;
}

QToolButton* ReviewRowParts::detailArrow(QWidget* parent) {
    auto* arrow = new QToolButton(parent);
    arrow->setObjectName(QStringLiteral("btnGo"));
    arrow->setIcon(ImageProxy::arrowBlue());
    arrow->setAutoRaise(true);
    arrow->setMinimumSize(48, 48);
    arrow->setToolTip(QObject::tr("Details"));
    // The row opens its detail wherever it is tapped, not on the arrow alone.
    toolkit::ListView::markMainLink(arrow);
    return arrow;
}

QVariant ReviewRowParts::shown(const QVariant& row) {
    const Record record = Record::from(row);
    // A `detail` that is present but null is still returned, so a group never falls back to its
    // own fields.
    return record.contains(Detail) ? record.value(Detail) : row;
}

// The hospital comes from the record itself, not from the current session. `idField` varies
// because rows don't all name the patient's id alike.
void ReviewRowParts::raisePatient(QWidget* row, const QVariant& record, const QString& idField) {
    const Record shown = Record::from(record);
    RecordLinks::raise(
        row, RecordLinks::PATIENT_CLICK,
        RecordLinks::patientLink(shown.value(QStringLiteral("HospitalId")), shown.value(idField)));
}

void ReviewRowParts::raiseOwner(QWidget* row, const QVariant& record) {
    const Record shown = Record::from(record);
    RecordLinks::raise(row, RecordLinks::OWNER_CLICK,
                       RecordLinks::ownerLink(shown.value(QStringLiteral("HospitalId")),
                                              shown.value(QStringLiteral("ClientId"))));
}

// A group of 3 items gets 5 writes: its `detail`, the 3 items and the group record. A single item
// gets one.
void ReviewRowParts::tick(QWidget* row, const QVariant& value, const QString& itemsField,
                          bool tickItems, bool ticked) {
    const QString selected = QStringLiteral("selected");
    Record record = Record::from(value);
    if (tickItems) {
        // The Record made here is dropped right after the write, so the tick lasts only because a
        // Record shares the data it was made from. A Record that copied would lose it.
        Record(Record::from(record.value(Detail))).set(selected, ticked);
        for (const QVariant& item : record.value(itemsField).toList())
            Record(Record::from(item)).set(selected, ticked);
    }
    record.set(selected, ticked);
    // Sent last, so that a listener counting ticks finds all the flags written.
    toolkit::Events::bubble(row, QStringLiteral("selectionChange"));
}
