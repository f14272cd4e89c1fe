/*
 * Adds a pending/all toggle and a mark/unmark strip to a patient's section list. The toggle
 * filters again the rows the pager already holds. The two buttons work through ReviewMarker, which
 * gets from markAs the rules for one button: which rows it takes, what is sent and what changes
 * after acceptance. A subclass supplies the server call through setMarking, and until then the
 * buttons have no mark attached.
 */
#include "view/record/petinfo/PatientReviewList.h"

#include "platform/amf/Record.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace {
const QString Selected = QStringLiteral("selected");
const QString Status = QStringLiteral("Status");
} // namespace

PatientReviewList::PatientReviewList(const QString& title, const QString& noDataText,
                                     toolkit::ListView::RendererFactory rows, QWidget* parent)
    : PatientSectionList(title, noDataText, std::move(rows), parent)
    , m_btShow(new ShowSwitch(this, tr("Show All"), tr("Show Pending")))
    , m_btContainer(new QWidget(this))
    , m_btnMark(new QPushButton(tr("Mark as Reviewed"), m_btContainer))
    , m_btnUnmark(new QPushButton(tr("Unmark"), m_btContainer)) {
    setKeptAlive(true);
    m_btShow->setObjectName(QStringLiteral("btShow"));
    m_btContainer->setObjectName(QStringLiteral("btContainer"));
    m_btnMark->setObjectName(QStringLiteral("btnMark"));
    m_btnUnmark->setObjectName(QStringLiteral("btnUnmark"));
    // The strip stands the toggle's height plus 16 while it shows.
    m_btContainer->setFixedHeight(m_btShow->sizeHint().height() + 16);

    paging()->followHospital();
    // Reads the toggle each time a row is tested, so the refresh() on a switch is enough to apply
    // it. A row with a status other than Pending, even an empty one, shows only with all records
    // on.
    paging()->setRowFilter([this](const QVariant& row) {
        return showAll() || Record::from(row).value(Status).toString() == PENDING;
    });
    connect(m_btShow, &ShowSwitch::switched, this, [this] { paging()->rows()->refresh(); });
    m_marks = new ReviewMarker(this, paging()->rows(), m_btContainer, Selected);
    m_marks->watch(list());
    m_marks->setGuard(paging()->hospitalGuard());

    auto* strip = new QHBoxLayout(m_btContainer);
    strip->setContentsMargins(8, 4, 8, 4);
    strip->addWidget(m_btnMark);
    strip->addWidget(m_btnUnmark);
    addToColumn(m_btShow);
    addToColumn(m_btContainer, true);
}

// The three members are stored first because markAs copies them into each mark. Marking sets no
// condition on the old status, while unmarking takes just Reviewed rows: with one Pending and one
// Reviewed row ticked, Unmark takes the second.
void PatientReviewList::setMarking(strandkit::DelegateInvoker::Operation operation, StatusItem item,
                                   const QString& nothingTicked) {
    m_statusOperation = std::move(operation);
    m_statusItem = std::move(item);
    m_nothingTicked = nothingTicked;
    m_marks->addMark(m_btnMark, markAs(REVIEWED, {}));
    m_marks->addMark(m_btnUnmark, markAs(PENDING, REVIEWED));
}

ReviewMarker::Mark PatientReviewList::markAs(const QString& status,
                                             const QString& takenStatus) const {
    ReviewMarker::Mark mark;
    mark.what = status == REVIEWED ? tr("Marking as reviewed") : tr("Unmarking");
    mark.operation = m_statusOperation;
    mark.nothingTicked = m_nothingTicked;
    mark.nothingTickedTitle = QStringLiteral("Information");
    if (!takenStatus.isEmpty())
        mark.takes = [takenStatus](const QVariant& row) {
            return Record::from(row).value(Status).toString() == takenStatus;
        };
    // A local copy lets the function below keep its own StatusItem and not depend on this object.
    const StatusItem item = m_statusItem;
    mark.calls = [item, status](const QVariantList& rows) {
        QVariantList items;
        for (const QVariant& row : rows)
            items << item(Record::from(row), status);
        // One call with one argument, the list of all items: rows a and b give a single call
        // carrying [a, b], not two calls or two arguments.
        return QList<QVariantList>{{QVariant(items)}};
    };
    // Guarded pointers, since the screen may be gone when the answer arrives; they are then null
    // and the steps on them are skipped.
    QPointer<PagedListController> rows(paging());
    QPointer<QWidget> strip(m_btContainer);
    mark.accepted = [status, rows, strip](const QVariantList& marked) {
        for (const QVariant& value : marked) {
            Record row = Record::from(value);
            row.set(Status, status);
            row.set(Selected, false);
        }
        // Runs the filter again after the status change, so with only pending records shown the
        // rows just marked Reviewed leave the list.
        if (rows)
            rows->rows()->refresh();
        if (strip)
            strip->hide();
    };
    return mark;
}
