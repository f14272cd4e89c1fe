/*
 * Ties the article of a search row to the current client or to one picked pet through the
 * AssociateArticle service call. Activation fills the pet list and the article title; the button
 * then runs associate(), which checks the input, notes the name for the closing message and starts
 * the request. The reply returns through associated(), which either reports a failure and leaves
 * the screen open or closes it with a confirmation. A fault of the call itself is handled in the
 * constructor's subscription.
 */
#include "view/record/petinfo/clienteducation/AssociatedArticle.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/ServerAnswer.h"
#include "helper/alert/Alert.h"
#include "helper/component/FieldCaption.h"
#include "helper/component/MultiSelectComponent.h"
#include "helper/viewerbase/ConfirmedChange.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "strandkit/task/DelegateInvoker.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

AssociatedArticle::AssociatedArticle(QWidget* parent)
    : toolkit::View(parent)
    , m_diAssociate(new strandkit::DelegateInvoker(
          bindOperation(ServiceLocator::getInstance()->veduzovArticleServices,
                        &VeDuzovArticleService::AssociateArticle),
          this))
    , m_rbClient(new QRadioButton(tr("Client"), this))
    , m_rbPatient(new QRadioButton(tr("Patient"), this))
    , m_cmbPatient(new MultiSelectComponent(this))
    , m_btnAssociate(new QPushButton(tr("Associate"), this))
    , m_lblArticle(new QLabel(this)) {
    setTitle(tr("Associated Article"));
    m_rbClient->setObjectName(QStringLiteral("rbClient"));
    m_rbPatient->setObjectName(QStringLiteral("rbPatient"));
    m_cmbPatient->setObjectName(QStringLiteral("cmbPatient"));
    m_btnAssociate->setObjectName(QStringLiteral("btnAssociate"));
    m_rbClient->setChecked(true);
    m_cmbPatient->setLabelField(QStringLiteral("Name"));
    // The provider is bound once here; activate() later only replaces the source of m_pets.
    m_cmbPatient->setDataProvider(&m_pets);
    connect(m_btnAssociate, &QPushButton::clicked, this, &AssociatedArticle::associate);
    m_diAssociate->subscribe(&strandkit::Task::completed, this, &AssociatedArticle::associated);
    m_diAssociate->subscribe(
        &strandkit::Task::faulted, this, "fault", [this](strandkit::Task*, const Fault& fault) {
            // associate() disabled the button, so it has to be enabled here as well or the user
            // could not try again after a fault.
            m_btnAssociate->setEnabled(true);
            Alert::show(ServerAnswer::faultText(tr("Associating the article"), fault),
                        QStringLiteral("Error"));
        });
    m_lblArticle->setObjectName(QStringLiteral("lblArticle"));
    m_lblArticle->setTextFormat(Qt::PlainText);
    m_lblArticle->setWordWrap(true);
    m_lblArticle->setProperty("styleName", QStringLiteral("name"));
    auto* choice = new QWidget(this);
    choice->setObjectName(QStringLiteral("grpChoice"));
    auto* choices = new QVBoxLayout(choice);
    choices->setContentsMargins(0, 0, 0, 0);
    // Adding the radio buttons to this layout makes choice the parent of both; sharing one parent
    // keeps them mutually exclusive.
    choices->addWidget(m_rbClient);
    choices->addWidget(m_rbPatient);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    column->addWidget(FieldCaption::create(tr("Article"), m_lblArticle, this));
    column->addWidget(m_lblArticle);
    column->addSpacing(6);
    column->addWidget(FieldCaption::create(tr("Associate with"), choice, this));
    column->addWidget(choice);
    column->addSpacing(6);
    column->addWidget(FieldCaption::create(tr("Patient"), m_cmbPatient, this));
    column->addWidget(m_cmbPatient);
    column->addSpacing(6);
    column->addWidget(m_btnAssociate);
    column->addStretch(1);
}

void AssociatedArticle::activate() {
    const Record client = Record::from(ModelLocator::getInstance()->clientInfo());
    m_pets.setSource(client.value(QStringLiteral("Pets")).toList());
    m_lblArticle->setText(Record::from(data()).value(QStringLiteral("Title")).toString());
}

// The title comes first although it is the third argument: Ann, Lee and Dr give "Dr Ann Lee". An
// empty title leaves a leading blank. All three values go into one arg() call, so a percent sign
// in a name is not taken for a placeholder.
QString AssociatedArticle::clientName(const QVariant& value) {
    const Record client = Record::from(value);
    return QStringLiteral("%3 %1 %2")
        .arg(client.value(QStringLiteral("ClientFirst")).toString(),
             client.value(QStringLiteral("ClientLast")).toString(),
             client.value(QStringLiteral("ClientTitle")).toString());
}

void AssociatedArticle::associate() {
    const Record client = Record::from(ModelLocator::getInstance()->clientInfo());
    // Without a ClientId there is nothing to associate with, so this stops before any request is
    // made.
    if (client.value(QStringLiteral("ClientId")).isNull()) {
        Alert::show(tr("The client's record has not loaded yet: nothing was associated."));
        return;
    }
    const Record row = Record::from(data());
    const bool forClient = m_rbClient->isChecked();
    // Stays 0 when the client is chosen; a picked pet replaces it with its AnimalId.
    QVariant animalId = 0;
    if (!forClient) {
        const Record pet = Record::from(m_cmbPatient->selectedItem());
        if (pet.isEmpty()) {
            Alert::show(tr("Please pick a patient first."));
            return;
        }
        animalId = pet.value(QStringLiteral("AnimalId"));
        // Kept in a member because the reply arrives later, when the selection may have changed.
        m_associatedName = pet.value(QStringLiteral("Name")).toString();
    } else {
        m_associatedName = clientName(ModelLocator::getInstance()->clientInfo());
    }
    // The order is that of the service operation's parameters. The animal id travels as a list of
    // one, so a client association sends [0] with "Client" and pet 42 sends [42] with "Animal".
    m_diAssociate->setArguments(QVariantList{
        client.value(QStringLiteral("HospitalId")), client.value(QStringLiteral("ClientId")),
        QVariant(QVariantList{animalId}), row.value(QStringLiteral("Title")),
        row.value(QStringLiteral("Link")),
        forClient ? QStringLiteral("Client") : QStringLiteral("Animal"), QString(), QString()});
    // Blocks a second click while the request runs; both reply paths enable the button again.
    m_btnAssociate->setEnabled(false);
    m_diAssociate->execute();
}

// A completed call may still carry a refusal from the server, so the result is checked before
// success is announced. On refusal the screen stays open with the choice intact.
void AssociatedArticle::associated(strandkit::Task* task) {
    m_btnAssociate->setEnabled(true);
    if (!ServerAnswer::succeeded(task->resultObject())) {
        Alert::show(ServerAnswer::failureText(tr("Associating the article"), task->resultObject()),
                    QStringLiteral("Error"));
        return;
    }
    ConfirmedChange::closeSaying(this, tr("Article associated with %1").arg(m_associatedName));
}
