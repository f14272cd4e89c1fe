/*
 * Fills one client row from a record and carries out its taps. setData derives the label texts and
 * the state, and keeps the whole record in m_data, from which later taps read the ids. The phones
 * button runs morePhones, which starts m_dlPhone; whether that call completes or faults, it ends
 * in phonesEnded, which reports a failure, says there is nothing to list, or opens the popup with
 * what furtherPhones leaves. The row has a single phone invoker, so the button stays disabled
 * while a call is out.
 */
#include "view/search/SarchResultByClientItemRenderer.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/DisplayText.h"
#include "helper/GravatarImage.h"
#include "helper/ServerAnswer.h"
#include "helper/Utility.h"
#include "helper/alert/Alert.h"
#include "helper/alert/LoaderMessage.h"
#include "helper/component/ConsumedTap.h"
#include "helper/component/PopupAllPhone.h"
#include "helper/viewerbase/CallFailure.h"
#include "helper/viewerbase/RecordLinks.h"
#include "model/ImageProxy.h"
#include "platform/amf/Record.h"
#include "platform/remoting/Fault.h"
#include "strandkit/task/DelegateInvoker.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {
// A null field gives an empty string, so a client without a photo or an email still yields text
// for showPerson.
QString textOf(const Record& row, const QString& field) {
    const QVariant value = row.value(field);
    return value.isNull() ? QString() : value.toString();
}
} // namespace

SarchResultByClientItemRenderer::SarchResultByClientItemRenderer(QWidget* parent)
    : QWidget(parent)
    , m_gravImg(new GravatarImage(this))
    , m_lblName(new QLabel(this))
    , m_lblInactive(new QLabel(tr("(inactive)"), this))
    , m_lblPhone(new QLabel(this))
    , m_lblCell(new QLabel(this))
    , m_lblPets(new QLabel(this))
    , m_lblLink(new QLabel(this))
    , m_btnPhones(new QPushButton(ImageProxy::phon(), QString(), this)) {
    // Made once and reused for every request of this row; only its arguments and the rowPhone
    // property change between calls.
    m_dlPhone =
        new strandkit::DelegateInvoker(bindOperation(ServiceLocator::getInstance()->clientService,
                                                     &HalvernClientService::GetClientPhonesByID),
                                       this);
    // A completed call passes an empty failure text and a fault passes its message; phonesEnded
    // tells the two endings apart by that text.
    m_dlPhone->subscribe(&strandkit::Task::completed, this, "phones",
                         [this](strandkit::Task* task) { phonesEnded(task, QString()); });
    m_dlPhone->subscribe(
        &strandkit::Task::faulted, this, "phones",
        [this](strandkit::Task* task, const Fault& fault) { phonesEnded(task, fault.message()); });

    m_gravImg->setSize(48);
    m_gravImg->setFallback(ImageProxy::noUserImage());
    // The picture takes no mouse events, so a press on it goes to the row widget beneath.
    m_gravImg->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_gravImg->checkProfiles();
    m_lblName->setObjectName(QStringLiteral("lblClientName"));
    m_lblInactive->setObjectName(QStringLiteral("lblInactive"));
    m_lblPhone->setObjectName(QStringLiteral("lblPhone"));
    m_lblCell->setObjectName(QStringLiteral("lblCell"));
    m_lblPets->setObjectName(QStringLiteral("lblPets"));
    m_lblLink->setObjectName(QStringLiteral("lblClientLink"));
    m_btnPhones->setObjectName(QStringLiteral("btnPhones"));
    m_btnPhones->setToolTip(tr("More phone numbers"));
    m_btnPhones->setFlat(true);
    // QLabel would otherwise detect markup by itself, and a name holding tags would be drawn as
    // rich text.
    for (QLabel* label : {m_lblName, m_lblInactive, m_lblPhone, m_lblCell})
        label->setTextFormat(Qt::PlainText);
    m_lblPets->setTextFormat(Qt::PlainText);
    m_lblLink->setPixmap(ImageProxy::arrowBlue());
    m_lblName->setProperty("styleName", QStringLiteral("strongLink"));
    m_lblPhone->setProperty("styleName", QStringLiteral("link"));
    m_lblCell->setProperty("styleName", QStringLiteral("link"));
    // The taps read m_data, m_phone and m_cell when they happen, not when they are installed, so a
    // reused row acts on the client it shows now.
    ConsumedTap::install(m_lblName, [this] { raiseOwnerClick(); });
    ConsumedTap::install(m_lblLink, [this] { raiseOwnerClick(); });
    ConsumedTap::install(m_lblPhone, [this] { RecordLinks::callPhone(m_phone); });
    ConsumedTap::install(m_lblCell, [this] { RecordLinks::callPhone(m_cell); });
    connect(m_btnPhones, &QPushButton::clicked, this, &SarchResultByClientItemRenderer::morePhones);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    // The picture, the phones button and the arrow span all four text rows. Column 3 is left empty
    // and takes the spare width, which pushes the button and the arrow to the right edge.
    grid->addWidget(m_gravImg, 0, 0, 4, 1, Qt::AlignTop);
    grid->addWidget(m_lblName, 0, 1);
    grid->addWidget(m_lblInactive, 0, 2);
    grid->addWidget(m_lblPhone, 1, 1, 1, 2);
    grid->addWidget(m_lblCell, 2, 1, 1, 2);
    grid->addWidget(m_lblPets, 3, 1, 1, 2);
    grid->addWidget(m_btnPhones, 0, 4, 4, 1, Qt::AlignVCenter);
    grid->addWidget(m_lblLink, 0, 5, 4, 1, Qt::AlignVCenter);
    grid->setColumnStretch(3, 1);
}

void SarchResultByClientItemRenderer::setData(const QVariant& data) {
    // m_data starts invalid, so equality alone would also return on an invalid first value, before
    // the labels were ever set or hidden.
    if (data == m_data && m_data.isValid())
        return;
    m_data = data;
    const Record row = Record::from(data);
    const QVariant pets = row.value(QStringLiteral("Pets"));
    // Only a list with entries counts: with Pets missing, empty or of another type the label is
    // hidden. One entry reads "1 patient", three read "3 patients".
    m_showImage = pets.typeId() == QMetaType::QVariantList && !pets.toList().isEmpty();
    const qsizetype count = pets.toList().size();
    m_lblPets->setText(count == 1 ? tr("1 patient") : tr("%1 patients").arg(count));
    m_lblPets->setVisible(m_showImage);
    m_phone = Utility::setPhoneString(row.value(QStringLiteral("ClientArea")),
                                      row.value(QStringLiteral("ClientPhone")));
    // The phone has its area in a field of its own; the cell has none, so an invalid variant takes
    // that place.
    m_cell = Utility::setPhoneString(QVariant(), row.value(QStringLiteral("ClientCell")));
    m_lblName->setText(
        DisplayText::of(row.value(QStringLiteral("Name")), DisplayText::Breaks::Blanks));
    m_lblPhone->setText(m_phone);
    m_lblPhone->setVisible(!m_phone.isEmpty());
    m_lblCell->setText(m_cell);
    m_lblCell->setVisible(!m_cell.isEmpty());
    // A missing IsActive converts to false, so such a client is drawn as inactive.
    m_state = row.value(QStringLiteral("IsActive")).toBool() ? QStringLiteral("default")
                                                             : QStringLiteral("inactive");
    m_lblInactive->setVisible(m_state == QLatin1String("inactive"));
    m_gravImg->showPerson(textOf(row, QStringLiteral("Photo")),
                          textOf(row, QStringLiteral("ClientEmail")));
}

// Duplicates go first, then the row's own number. With the numbers A, B, A and the row showing A,
// the first step leaves A, B and the second only B. The comparison is on the exact text.
QVariantList SarchResultByClientItemRenderer::furtherPhones(const QVariantList& phones,
                                                            const QString& rowPhone) {
    QVariantList further;
    for (const QVariant& entry :
         Utility::removedDuplicatesItemInArray(phones, QStringLiteral("Number")))
        if (Record::from(entry).value(QStringLiteral("Number")).toString() != rowPhone)
            further << entry;
    return further;
}

void SarchResultByClientItemRenderer::morePhones() {
    // The numbers go with the row asked for, even if the list reuses this row meanwhile.
    m_dlPhone->setProperty("rowPhone", m_phone);
    m_dlPhone->setArguments(QVariantList{Record::from(m_data).value(QStringLiteral("ClientId"))});
    // Stays disabled until phonesEnded, because a second click would overwrite rowPhone and the
    // arguments while the first call is still out.
    m_btnPhones->setEnabled(false);
    LoaderMessage::show();
    m_dlPhone->execute();
}

void SarchResultByClientItemRenderer::phonesEnded(strandkit::Task* task, const QString& failure) {
    // Done before anything is examined, so that no early return below leaves the loader up or the
    // button disabled.
    LoaderMessage::hide();
    m_btnPhones->setEnabled(true);
    const QVariant reply = task->resultObject();
    // A call can complete and still carry a refusal from the server, so the reply is checked too.
    // The text then comes from its Message, while a fault brings its own.
    if (!failure.isEmpty() || !ServerAnswer::succeeded(reply)) {
        CallFailure::report(window(), tr("Loading the phone numbers"),
                            failure.isEmpty()
                                ? Record::from(reply).value(QStringLiteral("Message")).toString()
                                : failure);
        return;
    }
    // Compares with the phone stored at the request, since m_phone may belong to another client by
    // now.
    const QVariantList further =
        furtherPhones(Record::from(reply).value(QStringLiteral("Result")).toList(),
                      m_dlPhone->property("rowPhone").toString());
    if (further.isEmpty()) {
        Alert::show(tr("The client has no phone number on their account."),
                    QStringLiteral("Information"));
        return;
    }
    PopupAllPhone::show(further);
}

// Builds the link from the row held at the moment of the tap; it takes the hospital id along with
// the client id.
void SarchResultByClientItemRenderer::raiseOwnerClick() {
    const Record row = Record::from(m_data);
    RecordLinks::raise(this, RecordLinks::OWNER_CLICK,
                       RecordLinks::ownerLink(row.value(QStringLiteral("HospitalId")),
                                              row.value(QStringLiteral("ClientId"))));
}
