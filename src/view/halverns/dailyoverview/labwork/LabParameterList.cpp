/*
 * Shows the measured values of one lab result. The load picks the text for an empty list, asks
 * LabResultOpener with the result's ids and puts the answer into m_rows, which feeds the list. A
 * generation counter decides whether an answer may still replace the rows.
 */
#include "view/halverns/dailyoverview/labwork/LabParameterList.h"

#include "platform/amf/Record.h"
#include "toolkit/EmptyNotice.h"
#include "toolkit/ListView.h"
#include "view/dashboard/labwork/LabResultOpener.h"
#include "view/record/petinfo/labwork/LabDetailItemRenderer.h"

#include <QDate>
#include <QPointer>
#include <QVBoxLayout>

LabParameterList::LabParameterList(QWidget* parent)
    : QWidget(parent)
    , m_list(new toolkit::ListView(this)) {
    m_list->setObjectName(QStringLiteral("listParameters"));
    m_list->setItemRenderer<LabDetailItemRenderer>();
    m_list->setDataProvider(&m_rows);
    // Attached without a text; load sets the one that fits the result.
    m_notice = toolkit::EmptyNotice::attach(m_list, {});
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_list);
}

void LabParameterList::load(toolkit::View* screen, const QVariant& result) {
    const Record record = Record::from(result);
    const QVariant testId = record.value(QStringLiteral("TestId"));
    if (!testId.isValid() || testId.isNull()) {
        m_notice->setText(tr("A radiology study has no measured values."));
        return;
    }
    m_notice->setText(tr("No measured values for this result."));
    // The loader reads the test's id as Id.
    const QVariant asked = QVariant::fromValue(
        Record::fromMap({{QStringLiteral("HospitalId"), record.value(QStringLiteral("HospitalId"))},
                         {QStringLiteral("Id"), testId},
                         {QStringLiteral("PetId"), record.value(QStringLiteral("PetId"))}}));
    // Only the newest load's answer replaces the rows.
    const int generation = ++m_generation;
    // The answer can come after this widget is gone, so the pointer is tested before the
    // generation is read. With loads 1 and 2 both under way m_generation is 2, and the answer to
    // load 1 is dropped whenever it arrives.
    QPointer<LabParameterList> self(this);
    LabResultOpener::load(screen, asked, [self, generation](const QVariantList& rows) {
        if (self && generation == self->m_generation)
            self->m_rows.setSource(rows);
    });
}

QString LabParameterList::dateText(const QVariant& date) {
    const QString text = date.toString();
    // Only the first ten characters are parsed, so a time behind the date does no harm:
    // "2024/03/05 10:30" gives "03/05/2024". "2024-03-05" does not parse and comes back unchanged.
    const QDate day = QDate::fromString(text.left(10), QStringLiteral("yyyy/MM/dd"));
    return day.isValid() ? day.toString(QStringLiteral("MM/dd/yyyy")) : text;
}
