/*
 * Builds a tap-to-open menu of report screens from one constant table. The constructor turns the
 * table into rows of label and id and hands them to the list through a collection. A tapped row
 * gives back its id, which is looked up in the same table for the screen to open. The rows carry
 * no screen name, so the id is the one link between what is shown and what opens.
 */
#include "view/halverns/report/HalvernReportView.h"

#include "platform/amf/Record.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ListView.h"
#include "view/record/RecordMenuRenderer.h"

#include <QVBoxLayout>

namespace {

// Ids must stay unique, because the lookup stops at the first match. The screen text has to equal,
// letter for letter, a name that ReportCatalog registers.
struct Entry {
    int id;
    const char* label;
    const char* screen;
};

// Display order; the screen goes by the id.
constexpr Entry kEntries[] = {
    {0, "Halverns Logins", "HalvernLoginView"},
    {1, "Email Address Stats", "EmailAddressView"},
    {2, "Future Reminders", "FutureReminderView"},
    {3, "Survey Results", "SurveyResultView"},
    {4, "Client Transaction", "ClientTransactionView"},
    {5, "Animal Species Statistics", "AnimalSpeciesStaticView"},
    {6, "Animal Age Statistics", "AnimalAgeStaticView"},
    {7, "Appointment Inquiry Statistics", "AppoinmentInquiryReportView"},
    {8, "Service Inquiry Statistics", "ServiceInquiryReportView"},
    {9, "Information Inquiry Statistics", "InformationInquiryView"},
    {10, "New Client Added to Practice Management Software", "NewClientRegistrationView"},
};

} // namespace

HalvernReportView::HalvernReportView(QWidget* parent)
    : ViewBase(parent)
    , m_rows(new toolkit::ArrayCollection(this))
    , m_list(new toolkit::ListView(this)) {
    setTitle(tr("Reports"));
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setItemRenderer<RecordMenuRenderer>();
    m_rows->setSource(listMenu());
    m_list->setDataProvider(m_rows);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_list);
    connect(m_list, &toolkit::ListView::itemClicked, this, &HalvernReportView::list_changeHandler);
}

QVariantList HalvernReportView::listMenu() {
    QVariantList rows;
    for (const Entry& entry : kEntries) {
        Record row;
        row.set(QStringLiteral("label"), tr(entry.label));
        row.set(QStringLiteral("id"), entry.id);
        rows << QVariant::fromValue(row);
    }
    return rows;
}

QString HalvernReportView::screenOf(int id) {
    for (const Entry& entry : kEntries)
        if (entry.id == id)
            return QString::fromLatin1(entry.screen);
    return {};
}

// A negative index is dropped before the row is read. toInt() yields 0 for a value that is no
// number, and 0 is the id of the first entry, so a row must carry its id.
void HalvernReportView::list_changeHandler(int index, const QVariant& row) {
    if (index < 0)
        return;
    const QString screen = screenOf(Record::from(row).value(QStringLiteral("id")).toInt());
    if (!screen.isEmpty())
        openScreen(screen);
}
