/*
 * Shows the results of one lab test and lets the user switch to related tests from the same opened
 * row. activate fills the links, the heading and the chooser from data(), then requests the
 * results; picked repeats just the heading and the request for another test. Answers pass through
 * LabworkConverter into m_dataList, which feeds the list. m_objectDetail holds the related tests,
 * and m_indexSel is a position in it.
 */
#include "view/search/labwork/LabworkDetail.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/DisplayText.h"
#include "helper/Utility.h"
#include "helper/component/MultiSelectComponent.h"
#include "helper/converter/LabworkConverter.h"
#include "helper/viewerbase/LatestCall.h"
#include "helper/viewerbase/RecordLinks.h"
#include "helper/viewerbase/RetryButton.h"
#include "model/ImageProxy.h"
#include "platform/amf/Record.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ListView.h"
#include "toolkit/ScreenMargins.h"
#include "view/record/RecordText.h"
#include "view/record/petinfo/labwork/LabDetailItemRenderer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Ids compare by value, whether the server sent them as integers or as reals.
bool sameValue(const QVariant& a, const QVariant& b) {
    // Without this test a null and an empty string would both turn into empty text and count as
    // equal.
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    // An integer 12 and a real 12.0 both become "12".
    return a.toString() == b.toString();
}

// Gives an empty Record when the field holds no record, so callers can test isEmpty instead of the
// field's type.
Record recordOf(const QVariant& row, const QString& field) {
    const QVariant value = Record::from(row).value(field);
    return Record::isRecord(value) ? Record::from(value) : Record();
}

} // namespace

// Members are built in the order the class declares them. m_links must precede the buttons it
// parents, and m_retry must precede m_results, which takes it as an argument. The retry handler
// names m_results before it exists, which works because it is read only when the handler runs.
LabworkDetail::LabworkDetail(QWidget* parent)
    : toolkit::View(parent)
    , m_dataList(new toolkit::ArrayCollection(this))
    , m_objectDetail(new toolkit::ArrayCollection(this))
    , m_list(new toolkit::ListView(this))
    , m_cbTests(new MultiSelectComponent(this))
    , m_lblDate(new QLabel(this))
    , m_lblReviewed(new QLabel(this))
    , m_links(new QWidget(this))
    , m_btnPatient(new QPushButton(m_links))
    , m_btnClient(new QPushButton(m_links))
    , m_btnPhoneIcon(new QPushButton(m_links))
    , m_btnPhone(new QPushButton(m_links))
    , m_retry(new RetryButton(this, [this] { m_results->retryFailed(); }))
    , m_results(new LatestCall(this,
                               bindOperation(ServiceLocator::getInstance()->vevadiZervices,
                                             &VevadizService::GetParamResultByTestAndPet),
                               tr("Loading the lab results"), m_retry)) {
    setReturnObject(NO_LOAD);
    // Rows shown stay while a newer answer is out, also under another screen.
    setKeptAlive(true);
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setItemRenderer<LabDetailItemRenderer>();
    m_list->setAllowSelection(false);
    m_list->setDataProvider(m_dataList);
    m_cbTests->setObjectName(QStringLiteral("cbTests"));
    m_cbTests->setLabelField(QStringLiteral("TestName"));
    m_cbTests->setPrompt(tr("Choose a test"));
    m_cbTests->setDataProvider(m_objectDetail);
    // The chooser, the review label and the links start hidden; activate shows them once it knows
    // the row has something for them.
    m_cbTests->hide();
    m_lblDate->setObjectName(QStringLiteral("lblDate"));
    m_lblDate->setTextFormat(Qt::PlainText);
    m_lblReviewed->setObjectName(QStringLiteral("lblReviewed"));
    m_lblReviewed->setTextFormat(Qt::PlainText);
    m_lblReviewed->hide();
    m_btnPatient->setObjectName(QStringLiteral("lblPatient"));
    m_btnClient->setObjectName(QStringLiteral("lblClient"));
    m_btnPhoneIcon->setObjectName(QStringLiteral("imgPhone"));
    m_btnPhone->setObjectName(QStringLiteral("lblTelp"));
    for (QPushButton* link : {m_btnPatient, m_btnClient, m_btnPhoneIcon, m_btnPhone}) {
        link->setProperty("styleName", QStringLiteral("link"));
        link->setFlat(true);
    }
    m_btnPhoneIcon->setIcon(ImageProxy::phon());
    m_links->hide();

    auto* links = new QHBoxLayout(m_links);
    links->setContentsMargins(4, 0, 8, 0);
    links->addWidget(m_btnPatient);
    links->addWidget(m_btnClient);
    links->addStretch(1);
    links->addWidget(m_btnPhoneIcon);
    links->addWidget(m_btnPhone);
    auto* dateLine = new QHBoxLayout;
    dateLine->setContentsMargins(0, 0, 8, 0);
    dateLine->addWidget(m_lblDate);
    dateLine->addStretch(1);
    dateLine->addWidget(m_lblReviewed);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_links);
    column->addLayout(dateLine);
    column->addLayout(toolkit::ScreenMargins::around(m_cbTests));
    column->addWidget(m_retry);
    column->addWidget(m_list, 1);

    // The links stay those of the row the screen was opened with.
    connect(m_btnPatient, &QPushButton::clicked, this, [this] {
        const Record pet = recordOf(data(), QStringLiteral("PetInfo"));
        RecordLinks::open(this, RecordLinks::PET_INFO,
                          RecordLinks::patientLink(pet.value(QStringLiteral("HospitalId")),
                                                   pet.value(QStringLiteral("AnimalId"))));
    });
    // ClientId comes from PetInfo, the same field showLinks checks before it shows this button;
    // ClientInfo supplies only the name and phone.
    connect(m_btnClient, &QPushButton::clicked, this, [this] {
        const Record pet = recordOf(data(), QStringLiteral("PetInfo"));
        RecordLinks::open(this, RecordLinks::CLIENT_RECORD,
                          RecordLinks::ownerLink(pet.value(QStringLiteral("HospitalId")),
                                                 pet.value(QStringLiteral("ClientId"))));
    });
    // The button text is the number that gets called, so it must stay a bare phone number without
    // a caption.
    for (QPushButton* phone : {m_btnPhone, m_btnPhoneIcon})
        connect(phone, &QPushButton::clicked, this,
                [this] { RecordLinks::callPhone(m_btnPhone->text()); });
    connect(m_cbTests, &MultiSelectComponent::change, this, &LabworkDetail::picked);
}

// Expects the year first and puts it last: "2024/03/15" becomes "03/15/2024". A value that is not
// a string gives an empty text, which hides the date line in showTest.
QString LabworkDetail::orderDateText(const QVariant& orderReceived) {
    if (orderReceived.typeId() != QMetaType::QString)
        return {};
    const QString text = orderReceived.toString();
    QStringList parts = text.split(QLatin1Char('/'));
    // Dashes are tried only when slashes do not give three parts.
    if (parts.size() < 3)
        parts = text.split(QLatin1Char('-'));
    // Text that does not split into three parts, or that starts with the separator, is shown
    // unchanged.
    if (parts.size() < 3 || parts.at(0).trimmed().isEmpty())
        return text;
    // Two characters of the third part drop a time that follows the day: "2024-3-5 08:00" leaves
    // "5 ", trimmed to "5", and gives "3/5/2024".
    return parts.at(1).trimmed() + QLatin1Char('/') + parts.at(2).left(2).trimmed() +
           QLatin1Char('/') + parts.at(0).trimmed();
}

// Collects the tests in allData that share the opened row's lab, in their original order. The
// opened row is not added by itself, so it appears only if allData contains it.
QVariantList LabworkDetail::testsLike(const QVariant& row) {
    const Record opened = Record::from(row);
    const QVariant lab = opened.value(QStringLiteral("LabCodeName"));
    const QVariant accession = opened.value(QStringLiteral("Accession"));
    const QString labName = lab.toString();
    // For these two labs the name alone is too wide a group; the accession must match as well. Two
    // tests that both lack an accession still match.
    const bool byAccession =
        labName == QLatin1String("VetConnect") || labName == QLatin1String("Zoasis");
    QVariantList tests;
    for (const QVariant& entry : opened.value(QStringLiteral("allData")).toList()) {
        if (!Record::isRecord(entry))
            continue;
        const Record test = Record::from(entry);
        if (!test.isAlive() || !sameValue(test.value(QStringLiteral("LabCodeName")), lab))
            continue;
        if (byAccession && !sameValue(test.value(QStringLiteral("Accession")), accession))
            continue;
        // The chooser gets copies, so setting a field on one of them leaves the opened row's entry
        // as it was.
        tests << QVariant::fromValue(test.shallowCopy());
    }
    return tests;
}

// The last match wins: ids 7, 9, 7 with an opened id of 7 give position 2. The result is -1 when
// no test matches.
int LabworkDetail::positionOf(const QVariantList& tests, const QVariant& row) {
    const QVariant id = Record::from(row).value(QStringLiteral("TestId"));
    int position = -1;
    for (int i = 0; i < tests.size(); ++i)
        if (sameValue(Record::from(tests.at(i)).value(QStringLiteral("TestId")), id))
            position = i;
    return position;
}

void LabworkDetail::activate() {
    // Each run starts again from the opened row, so a test picked earlier gives way to it.
    const QVariant row = data();
    showLinks(row);
    showTest(row);
    const QVariantList tests = testsLike(row);
    // The position refers to the list built just above, so the two must be computed from the same
    // tests. It is -1 when the opened row is not among them.
    m_indexSel = positionOf(tests, row);
    m_objectDetail->setSource(tests);
    m_cbTests->setSelectedIndex(m_indexSel);
    m_cbTests->setDataProvider(m_objectDetail);
    m_cbTests->setVisible(!tests.isEmpty());
    requestResults(row);
}

void LabworkDetail::showLinks(const QVariant& row) {
    const Record pet = recordOf(row, QStringLiteral("PetInfo"));
    m_links->setVisible(!pet.isEmpty());
    // Without PetInfo the whole link row is hidden, so its old texts can stay.
    if (pet.isEmpty())
        return;
    const Record client = recordOf(row, QStringLiteral("ClientInfo"));
    m_btnPatient->setText(RecordText::shown(pet, QStringLiteral("Name")));
    QString clientName = client.isEmpty() ? QString() : RecordText::clientName(client);
    // The owner's name stored with the patient stands in when ClientInfo is missing or yields no
    // name.
    if (clientName.isEmpty())
        clientName = RecordText::field(pet, QStringLiteral("OwnerName"));
    m_btnClient->setText(DisplayText::of(clientName, DisplayText::Breaks::Blanks));
    const QVariant clientId = pet.value(QStringLiteral("ClientId"));
    // A name without an id would be a link with no record to open, so the button needs both.
    m_btnClient->setVisible(!clientName.isEmpty() && clientId.isValid() && !clientId.isNull());
    const QString phone =
        client.isEmpty() ? QString()
                         : Utility::setPhoneString(client.value(QStringLiteral("ClientArea")),
                                                   client.value(QStringLiteral("ClientPhone")));
    // Also set when empty, so that no earlier client's number remains behind the hidden buttons.
    m_btnPhone->setText(phone);
    m_btnPhone->setVisible(!phone.isEmpty());
    m_btnPhoneIcon->setVisible(!phone.isEmpty());
}

void LabworkDetail::showTest(const QVariant& value) {
    const Record test = Record::from(value);
    setTitle(test.value(QStringLiteral("TestName")).toString());
    const QVariant ordered = test.value(QStringLiteral("OrderReceived"));
    // Keeps the date as received; only the label gets the rearranged form.
    m_selectedDate = ordered.typeId() == QMetaType::QString ? ordered.toString() : QString();
    const QString shown = orderDateText(ordered);
    m_lblDate->setText(shown.isEmpty() ? QString() : tr("Ordered: %1").arg(shown));
    m_lblDate->setVisible(!shown.isEmpty());
    const QVariant reviewed = test.value(QStringLiteral("IsReviewed"));
    m_isShowNoted = reviewed.toBool();
    m_lblReviewed->setText(m_isShowNoted ? tr("Reviewed") : tr("Not reviewed"));
    // The label needs a real boolean: false shows "Not reviewed", while a missing value or a
    // number hides it, although m_isShowNoted is true for the number 1.
    m_lblReviewed->setVisible(reviewed.typeId() == QMetaType::Bool);
}

void LabworkDetail::requestResults(const QVariant& value) {
    const Record test = Record::from(value);
    // The arguments are positional: hospital, test, patient.
    m_results->send({test.value(QStringLiteral("HospitalId")), test.value(QStringLiteral("TestId")),
                     test.value(QStringLiteral("PetId"))},
                    [this](const QVariant& answer) {
                        // Replacing the source is enough to update the screen, because m_list was
                        // bound to this collection in the constructor.
                        m_dataList->setSource(LabworkConverter::GetParamResultByTestAndPet(answer));
                    });
}

void LabworkDetail::picked(const QVariant& test) {
    // A value that is no record, or an entry carrying isNewItem, changes nothing: title, date and
    // results stay with the test already shown.
    if (!Record::isRecord(test) || Record::from(test).contains(QStringLiteral("isNewItem")))
        return;
    showTest(test);
    requestResults(test);
}
