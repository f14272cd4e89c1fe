/*
 * Shows one association as three link buttons and turns their clicks into record links or a phone
 * call. The static text functions work on the association alone, each taking the first filled
 * field from a list of possible names. The constructor fills the buttons from them and keeps the
 * association in m_data, where the click handlers look up the client and animal ids.
 */
#include "view/veduzov/AssociatedBookmarkItemView.h"

#include "helper/SkinPictures.h"
#include "helper/Utility.h"
#include "helper/viewerbase/RecordLinks.h"
#include "platform/amf/Record.h"
#include "toolkit/Density.h"
#include "toolkit/Picture.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {

Record client(const QVariant& association) {
    return Record::from(Record::from(association).value(QStringLiteral("Client")));
}

Record animal(const QVariant& association) {
    return Record::from(Record::from(association).value(QStringLiteral("Animal")));
}

// The order of the fields is their priority. Text is trimmed before the test, so a field of blanks
// counts as missing: FullName "  " with Name "Ann" gives "Ann". If no field has text the result is
// an empty string, which the callers test for or show as it is.
QString firstText(const Record& record, std::initializer_list<const char*> fields) {
    for (const char* field : fields) {
        const QString text = record.value(QString::fromLatin1(field)).toString().trimmed();
        if (!text.isEmpty())
            return text;
    }
    return QString();
}

QPushButton* line(const QString& name, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setProperty("styleName", QStringLiteral("link"));
    button->setMinimumHeight(toolkit::Density::scaled(40));
    return button;
}

} // namespace

QString AssociatedBookmarkItemView::clientText(const QVariant& association) {
    const Record owner = client(association);
    const QString full = firstText(owner, {"FullName", "ClientName", "Name"});
    if (!full.isEmpty())
        return full;
    // Trimming the joined text removes the blank left by a missing half: a last name "Lee" alone
    // gives " Lee" and then "Lee", and with neither name the result is empty.
    return QStringLiteral("%1 %2")
        .arg(firstText(owner, {"FirstName", "ClientFirst"}),
             firstText(owner, {"LastName", "ClientLast"}))
        .trimmed();
}

QString AssociatedBookmarkItemView::phoneText(const QVariant& association) {
    const Record owner = client(association);
    // One number is shown, the first filled one in this order. The area code comes from its own
    // field whichever number was chosen.
    const QString number = firstText(owner, {"Phone", "HomePhone", "CellPhone", "WorkPhone"});
    return Utility::setPhoneString(owner.value(QStringLiteral("AreaCode")), number);
}

QString AssociatedBookmarkItemView::patientText(const QVariant& association) {
    return firstText(animal(association), {"Name", "AnimalName", "PetName"});
}

AssociatedBookmarkItemView::AssociatedBookmarkItemView(const QVariant& association, QWidget* parent)
    : QWidget(parent)
    , m_data(association)
    , m_btnClient(line(QStringLiteral("btnClient"), this))
    , m_btnPhone(line(QStringLiteral("btnPhone"), this))
    , m_btnPatient(line(QStringLiteral("btnPatient"), this)) {
    setObjectName(QStringLiteral("associatedBookmarkItem"));
    // A QWidget subclass paints a style sheet background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground);
    const int side = toolkit::Density::scaled(20);
    m_btnPhone->setIcon(QIcon(toolkit::Picture::load(SkinPictures::path("phone"), side)));
    m_btnPhone->setIconSize(QSize(side, side));
    m_btnClient->setText(clientText(association));
    m_btnPhone->setText(phoneText(association));
    m_btnPatient->setText(patientText(association));
    // Without a number the line is hidden, so no empty link is left that would start a call.
    m_btnPhone->setVisible(!m_btnPhone->text().isEmpty());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(toolkit::Density::scaled(8), toolkit::Density::scaled(4),
                               toolkit::Density::scaled(8), toolkit::Density::scaled(4));
    column->setSpacing(0);
    column->addWidget(m_btnClient);
    column->addWidget(m_btnPhone);
    column->addWidget(m_btnPatient);

    // The hospital belongs to the association itself, not to its Client or Animal, so it is read
    // once and copied into both handlers.
    const QVariant hospital = Record::from(association).value(QStringLiteral("HospitalId"));
    connect(m_btnClient, &QPushButton::clicked, this, [this, hospital] {
        RecordLinks::raise(
            this, RecordLinks::OWNER_CLICK,
            RecordLinks::ownerLink(hospital, client(m_data).value(QStringLiteral("ClientId"))));
    });
    connect(m_btnPatient, &QPushButton::clicked, this, [this, hospital] {
        RecordLinks::raise(
            this, RecordLinks::PATIENT_CLICK,
            RecordLinks::patientLink(hospital, animal(m_data).value(QStringLiteral("AnimalId"))));
    });
    // The number is taken from the button when it is clicked, so a later change of the text would
    // also change what is called.
    connect(m_btnPhone, &QPushButton::clicked, this,
            [this] { RecordLinks::callPhone(m_btnPhone->text()); });
}
