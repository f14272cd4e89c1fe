/*
 * Shows one lab test's parameter rows and lets a picker swap in another test. creationComplete
 * unpacks the opening record, whose rows are already loaded, and passes them to show(). A pick
 * goes through LabResultOpener::load and reaches show() once its answer is in. m_shownIndex
 * remembers the picker entry of the test on display, and m_request numbers the picks so that late
 * answers can be told apart.
 */
#include "view/dashboard/labwork/LabworlDetailTestName.h"

#include "helper/DisplayText.h"
#include "helper/Utility.h"
#include "helper/viewerbase/RecordLinks.h"
#include "platform/amf/Record.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/EmptyNotice.h"
#include "toolkit/ListView.h"
#include "view/dashboard/labwork/LabResultOpener.h"
#include "view/record/petinfo/labwork/LabDetailItemRenderer.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

LabworlDetailTestName::LabworlDetailTestName(QWidget* parent)
    : ViewBase(parent)
    , m_rows(new toolkit::ArrayCollection(this))
    , m_list(new toolkit::ListView(this))
    , m_picker(new QComboBox(this))
    , m_date(new QLabel(this))
    , m_patient(new QPushButton(this))
    , m_client(new QPushButton(this))
    , m_phone(new QPushButton(this)) {
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setItemRenderer<LabDetailItemRenderer>();
    m_list->setAllowSelection(false);
    // The list stays bound to this one collection; show() replaces the collection's source rather
    // than the provider.
    m_list->setDataProvider(m_rows);
    toolkit::EmptyNotice::attach(m_list, tr("No results for this test."));
    m_picker->setObjectName(QStringLiteral("cbTests"));
    m_date->setObjectName(QStringLiteral("lblDate"));
    m_date->setTextFormat(Qt::PlainText);
    m_patient->setObjectName(QStringLiteral("lblPatient"));
    m_client->setObjectName(QStringLiteral("lblClient"));
    m_phone->setObjectName(QStringLiteral("lblTelp"));
    for (QPushButton* link : {m_patient, m_client, m_phone}) {
        link->setProperty("styleName", QStringLiteral("link"));
        link->setFlat(true);
    }
    auto* names = new QHBoxLayout;
    names->addWidget(m_patient);
    names->addWidget(m_client);
    names->addStretch(1);
    names->addWidget(m_phone);
    auto* column = new QVBoxLayout(this);
    column->addLayout(names);
    column->addWidget(m_date);
    column->addWidget(m_picker);
    column->addWidget(m_list, 1);

    // The links stay with the test the screen was opened with.
    connect(m_patient, &QPushButton::clicked, this, [this] {
        const Record test = Record::from(m_selectedItem);
        // The patient link is built from DIDodeduzaPetId, whereas the results request sends PetId;
        // the two fields are not interchangeable here.
        RecordLinks::open(this, RecordLinks::PET_INFO,
                          RecordLinks::patientLink(test.value(QStringLiteral("HospitalId")),
                                                   test.value(QStringLiteral("DIDodeduzaPetId"))));
    });
    connect(m_client, &QPushButton::clicked, this, [this] {
        const Record test = Record::from(m_selectedItem);
        RecordLinks::open(this, RecordLinks::CLIENT_RECORD,
                          RecordLinks::ownerLink(test.value(QStringLiteral("HospitalId")),
                                                 test.value(QStringLiteral("ClientId"))));
    });
    // The number dialled is the button's own text, so it is the one on display.
    connect(m_phone, &QPushButton::clicked, this,
            [this] { RecordLinks::callPhone(m_phone->text()); });
    // QComboBox emits activated for a user's choice and not for setCurrentIndex, so filling the
    // picker or setting it back starts no request.
    connect(m_picker, &QComboBox::activated, this, &LabworlDetailTestName::picked);
}

// The loop runs on after a match, so later duplicates win: with Ids 7, 9, 7 a test with Id 7 gives
// 2, and one with Id 4 gives 0. An empty provider also gives 0, so the result is not proof that an
// entry exists.
int LabworlDetailTestName::indexOf(const QVariantList& provider, const QVariant& test) {
    const QVariant id = Record::from(test).value(QStringLiteral("Id"));
    int index = 0;
    for (int i = 0; i < provider.size(); ++i)
        if (Record::from(provider.at(i)).value(QStringLiteral("Id")) == id)
            index = i;
    return index;
}

// Names and phone are filled here once and not in show(), because they belong to the test the
// screen was opened with and stay the same when another is picked.
void LabworlDetailTestName::creationComplete() {
    const Record opened = Record::from(data());
    m_selectedItem = opened.value(QStringLiteral("selectedItem"));
    m_provider = opened.value(QStringLiteral("provider")).toList();
    const Record test = Record::from(m_selectedItem);
    RecordLinks::showName(m_patient, DisplayText::of(test.value(QStringLiteral("PetName")),
                                                     DisplayText::Breaks::Blanks));
    RecordLinks::showName(m_client, DisplayText::of(test.value(QStringLiteral("PetOwner")),
                                                    DisplayText::Breaks::Blanks));
    m_phone->setText(Utility::setPhoneString(test.value(QStringLiteral("ClientArea")),
                                             test.value(QStringLiteral("ClientPhone"))));
    m_phone->setVisible(!m_phone->text().isEmpty());
    // Entries are added in provider order, so a picker index is also an index into m_provider;
    // picked() relies on that.
    m_picker->clear();
    for (const QVariant& entry : std::as_const(m_provider))
        m_picker->addItem(Record::from(entry).value(QStringLiteral("TestName")).toString());
    // Without a provider there is nothing to switch to, and the opened test is shown without a
    // picker.
    m_picker->setVisible(!m_provider.isEmpty());
    // The shown index is recorded before any pick can happen, so that a first pick that fails has
    // an entry to return to.
    m_shownIndex = indexOf(m_provider, m_selectedItem);
    m_picker->setCurrentIndex(m_shownIndex);
    show(m_selectedItem, opened.value(QStringLiteral("arr")).toList());
}

// Title, date and rows are replaced in one go, which keeps them about the same test. The caller
// sets m_shownIndex itself.
void LabworlDetailTestName::show(const QVariant& test, const QVariantList& rows) {
    m_shown = test;
    const Record record = Record::from(test);
    const QString name =
        DisplayText::of(record.value(QStringLiteral("TestName")), DisplayText::Breaks::Blanks);
    setTitle(name.isEmpty() ? tr("Lab Results") : name);
    m_date->setText(
        DisplayText::of(record.value(QStringLiteral("TestDate")), DisplayText::Breaks::Blanks));
    m_rows->setSource(rows);
}

void LabworlDetailTestName::picked(int index) {
    // The bounds check comes before at(), which requires a valid index.
    if (index < 0 || index >= m_provider.size())
        return;
    const QVariant test = m_provider.at(index);
    // Only the newest pick's answer is shown; until it is in, the shown test stays named.
    const int request = ++m_request;
    // The callbacks may run after this screen is destroyed, so they reach it through a guarded
    // pointer.
    QPointer<LabworlDetailTestName> self(this);
    LabResultOpener::load(
        this, test,
        [self, request, index, test](const QVariantList& rows) {
            // If pick 1 is still loading when pick 2 is made, m_request is 2 and the answer
            // numbered 1 is dropped, whichever comes in first.
            if (!self || request != self->m_request)
                return;
            // The index moves only now, with the results in hand; until then it still names the
            // entry to fall back to.
            self->m_shownIndex = index;
            self->show(test, rows);
        },
        [self, request] {
            // After a failed load the picker returns to the test still on display. A failure of an
            // older pick leaves it alone, since it would otherwise undo the newer choice.
            if (self && request == self->m_request)
                self->m_picker->setCurrentIndex(self->m_shownIndex);
        });
}
