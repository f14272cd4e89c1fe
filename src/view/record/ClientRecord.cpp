/*
 * Shows a client's contact data, picture and menu, and leads on to related screens. load() runs
 * the detail and phone requests as one group; parTaskComplete() checks the answers and passes them
 * to showClient(), which fills the members, the widgets and the client in ModelLocator. A reopened
 * screen may first draw a kept copy through the same showClient(). data() is a record shared with
 * the caller, so what this screen writes into it is visible there too. m_failedThisRun covers one
 * run of the group and keeps an incomplete load from being shown.
 */
#include "view/record/ClientRecord.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/DisplayText.h"
#include "helper/GravatarImage.h"
#include "helper/ServerAnswer.h"
#include "helper/Utility.h"
#include "helper/viewerbase/KeptContent.h"
#include "helper/viewerbase/RecordLinks.h"
#include "helper/viewerbase/RetryButton.h"
#include "model/ImageProxy.h"
#include "model/ModelLocator.h"
#include "model/UserDataVo.h"
#include "platform/amf/Record.h"
#include "strandkit/task/DelegateInvoker.h"
#include "strandkit/task/ParalelTask.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ListView.h"
#include "view/record/RecordMenuRenderer.h"
#include "view/record/RecordText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Ids stored in the menu rows and evaluated in menuSelected(). They do not depend on the row's
// position, which shifts when the family row is inserted.
enum MenuId { FamilyMembers = 0, UpcomingAppointments = 1, ClientEducation = 2 };

QVariant menuRow(const QString& label, int id) {
    Record row;
    row.set(QStringLiteral("label"), label);
    row.set(QStringLiteral("id"), id);
    return QVariant::fromValue(row);
}

// Starts hidden, because there is no number or address yet; showClient() reveals the button once
// it has a text.
QPushButton* linkButton(const QString& name, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFlat(true);
    button->setProperty("styleName", QStringLiteral("link"));
    button->hide();
    return button;
}

// Empty when no user data is set, so load() can use it without a check of its own.
QString userName() {
    UserDataVo* user = ModelLocator::getInstance()->USER_DATA();
    return user ? user->Username() : QString();
}
} // namespace

ClientRecord::ClientRecord(QWidget* parent)
    : ViewRecord(parent)
    , m_listMenu(new toolkit::ArrayCollection(this))
    , m_menu(new toolkit::ListView(this))
    , m_dlGetClient(new strandkit::DelegateInvoker(
          bindOperation(ServiceLocator::getInstance()->clientInfoServices,
                        &ClientService::GetClientDetail),
          this))
    , m_dlPhone(
          new strandkit::DelegateInvoker(bindOperation(ServiceLocator::getInstance()->clientService,
                                                       &HalvernClientService::GetClientPhonesByID),
                                         this))
    , m_parTask(new strandkit::ParalelTask(this))
    , m_gravImg(new GravatarImage)
    , m_btnPicture(new QPushButton(this))
    , m_lblName(new QLabel(this))
    , m_lblAddress(new QLabel(this))
    , m_lblCity(new QLabel(this))
    , m_btnPhone(linkButton(QStringLiteral("btnPhone"), this))
    , m_btnCell(linkButton(QStringLiteral("btnCell"), this))
    , m_btnEmail(linkButton(QStringLiteral("btnEmail"), this))
    , m_morephonecnt(new QWidget(this))
    , m_morePhoneRows(new QVBoxLayout(m_morephonecnt))
    , m_retry(new RetryButton(this, [this] { load(); })) {
    setTitle(tr("Client Record"));
    // Grouped so that the page is drawn once from both answers, not piece by piece.
    m_parTask->addTask(m_dlGetClient)->addTask(m_dlPhone);
    m_parTask->subscribe(&strandkit::Task::completed, this, "show",
                         [this](strandkit::Task*) { parTaskComplete(); });
    m_parTask->subscribe(&strandkit::Task::faulted, this, "failed",
                         [this](strandkit::Task*, const Fault& fault) { parTaskFault(fault); });

    m_btnPicture->setObjectName(QStringLiteral("btnPicture"));
    m_btnPicture->setAccessibleName(tr("Photos of the client"));
    m_btnPicture->setFlat(true);
    auto* pictureArea = new QVBoxLayout(m_btnPicture);
    pictureArea->setContentsMargins(0, 0, 0, 0);
    // The image was created without a parent, so it is placed under the button here.
    m_gravImg->setParent(m_btnPicture);
    m_gravImg->setFallback(ImageProxy::noUserImage());
    // Without this the image covering the button would receive the clicks, and the gallery would
    // not open.
    m_gravImg->setAttribute(Qt::WA_TransparentForMouseEvents);
    pictureArea->addWidget(m_gravImg);
    // A push button takes its size hint from its own text and icon, not from a layout inside it,
    // so the size is fixed to that of the image.
    m_btnPicture->setFixedSize(m_gravImg->imageSize(), m_gravImg->imageSize());
    connect(m_btnPicture, &QPushButton::clicked, this, &ClientRecord::openPhotoGallery);
    m_gravImg->checkProfiles();

    m_lblName->setObjectName(QStringLiteral("lblClientName"));
    m_lblName->setProperty("styleName", QStringLiteral("name"));
    m_lblAddress->setObjectName(QStringLiteral("lblAddress"));
    m_lblCity->setObjectName(QStringLiteral("lblCity"));
    for (QLabel* label : {m_lblName, m_lblAddress, m_lblCity})
        label->setWordWrap(true);

    // The lambdas read the members at the click, so after a reload they use the new number or
    // address.
    connect(m_btnPhone, &QPushButton::clicked, this, [this] { dial(m_phone); });
    connect(m_btnCell, &QPushButton::clicked, this, [this] { dial(m_cell); });
    connect(m_btnEmail, &QPushButton::clicked, this, [this] { RecordLinks::sendMail(m_email); });
    m_btnPhone->setIcon(ImageProxy::phon());
    m_btnCell->setIcon(ImageProxy::phon());
    m_btnEmail->setIcon(ImageProxy::kindpost());
    m_morephonecnt->setObjectName(QStringLiteral("morephonecnt"));
    m_morePhoneRows->setContentsMargins(0, 0, 0, 0);
    m_morePhoneRows->setSpacing(0);

    auto* details = new QVBoxLayout;
    details->addWidget(m_lblName);
    details->addWidget(m_lblAddress);
    details->addWidget(m_lblCity);
    details->addStretch();
    auto* header = new QHBoxLayout;
    header->addWidget(m_btnPicture, 0, Qt::AlignTop);
    header->addLayout(details, 1);

    m_menu->setObjectName(QStringLiteral("listMenu"));
    m_menu->setItemRenderer<RecordMenuRenderer>();
    m_menu->setDataProvider(m_listMenu);
    // The family row is missing here because its label needs the client's last name; showClient()
    // inserts it at the top.
    m_listMenu->addItem(menuRow(tr("Upcoming Appointments"), UpcomingAppointments));
    m_listMenu->addItem(menuRow(tr("Client Education"), ClientEducation));
    connect(m_menu, &toolkit::ListView::itemClicked, this,
            [this](int, const QVariant& row) { menuSelected(row); });

    auto* column = new QVBoxLayout(this);
    column->addLayout(header);
    column->addWidget(m_btnPhone);
    column->addWidget(m_btnCell);
    column->addWidget(m_btnEmail);
    column->addWidget(m_morephonecnt);
    column->addWidget(m_retry);
    column->addWidget(m_menu, 1);
}

// Marks the caller's record with "noRefresh" and returns it. Although the method is const, the
// record behind data() changes, since Record::from() gives access to the shared record and not to
// a copy.
QVariant ClientRecord::returnObject() const {
    Record::from(data()).set(QStringLiteral("reqRefresh"), QStringLiteral("noRefresh"));
    return data();
}

// Prepares data(), draws a kept client if there is one, and then loads. Without data there is
// nobody to ask for, so no request is sent.
void ClientRecord::creationComplete() {
    ViewRecord::creationComplete();
    if (data().isNull() || !data().isValid())
        return;
    // A plain map becomes a shared record, so that what this screen adds reaches the caller.
    if (!Record::isRecord(data()))
        setData(QVariant::fromValue(Record::from(data())));
    // Made again over the record it showed: that record stays in sight while it reloads, and
    // when the reload fails (with the error and Try again).
    const QVariantMap kept = KeptContent::of(this, QStringLiteral("client")).toMap();
    if (Record::isRecord(kept.value(QStringLiteral("client"))))
        showClient(Record::from(kept.value(QStringLiteral("client"))),
                   kept.value(QStringLiteral("phones")).toList());
    // Runs even when a kept client was drawn, so that the shown data is brought up to date.
    load();
}

// Starts a run from the ids in data(). The retry button calls it as well, so everything belonging
// to the former run is reset here.
void ClientRecord::load() {
    const Record object = Record::from(data());
    m_dlGetClient->setArguments(QVariantList{object.value(QStringLiteral("hospitalId")), userName(),
                                             object.value(QStringLiteral("clientId"))});
    m_dlPhone->setArguments(QVariantList{object.value(QStringLiteral("clientId"))});
    // Must be cleared before execute(); a flag left from the former run would make parTaskFault()
    // swallow a new error and parTaskComplete() ignore a good answer.
    m_failedThisRun = false;
    m_retry->started();
    m_parTask->execute();
}

// Reports the first fault of a run. If the second request fails too, the message is already up and
// nothing more happens.
void ClientRecord::parTaskFault(const Fault& fault) {
    if (m_failedThisRun)
        return;
    m_failedThisRun = true;
    m_retry->failed(tr("The client record could not be loaded."), fault);
}

// Decides whether the two answers amount to a client that can be shown.
void ClientRecord::parTaskComplete() {
    // A late answer after a failed sibling completes the group too: show only whole loads.
    if (m_failedThisRun || m_dlGetClient->faultObject().isValid() ||
        m_dlPhone->faultObject().isValid())
        return;
    const Record reply = Record::from(m_dlGetClient->resultObject());
    // A completed call may still be a refusal by the server. It is treated as a failed run and
    // shows the server's own message.
    if (!ServerAnswer::succeeded(QVariant::fromValue(reply))) {
        m_failedThisRun = true;
        m_retry->failed(tr("The client record could not be loaded."),
                        RecordText::field(reply, QStringLiteral("Message")));
        return;
    }
    m_retry->finished();
    const QVariant client = reply.value(QStringLiteral("Result"));
    // The phone answer is not required to hold anything: without a "Result" list the extra numbers
    // are simply empty.
    const QVariantList phones =
        Record::from(m_dlPhone->resultObject()).value(QStringLiteral("Result")).toList();
    if (!Record::isRecord(client)) {
        // No client in the answer: nothing to show and the current client stays.
        return;
    }
    showClient(Record::from(client), phones);
}

// Draws a client from a fresh answer or a kept one. Everything derived from the former client is
// replaced, so it can run repeatedly on the same screen.
void ClientRecord::showClient(const Record& client, const QVariantList& phones) {
    // Keeps the two inputs and not the derived texts, so that creationComplete() can pass them
    // straight back to this method.
    KeptContent::keep(this, QStringLiteral("client"),
                      QVariantMap{{QStringLiteral("client"), QVariant::fromValue(client)},
                                  {QStringLiteral("phones"), phones}});
    m_clientInfo = QVariant::fromValue(client);
    // openPhotoGallery() takes its subject from here.
    ModelLocator::getInstance()->setclientInfo(m_clientInfo);

    m_clientName = RecordText::clientName(client);
    m_address = RecordText::field(client, QStringLiteral("ClientAddress"));
    m_city = RecordText::cityLine(client);
    m_phone = Utility::setPhoneString(client.value(QStringLiteral("ClientArea")),
                                      client.value(QStringLiteral("ClientPhone")));
    // The area code belongs to the main phone alone; the cell number is formatted without one.
    m_cell = Utility::setPhoneString(QVariant(), client.value(QStringLiteral("ClientCell")));
    // The list is appended to below, so numbers of the former client must go first.
    m_morePhone.clear();
    for (const QVariant& row :
         Utility::removedDuplicatesItemInArray(phones, QStringLiteral("Number"))) {
        const QString number = RecordText::field(Record::from(row), QStringLiteral("Number"));
        // Skips numbers that already have their own button. This needs m_phone and m_cell, which
        // is why they are set first.
        if (number != m_cell && number != m_phone)
            m_morePhone.append(row);
    }
    m_email = RecordText::field(client, QStringLiteral("ClientEmail"));

    m_lblName->setText(DisplayText::of(m_clientName, DisplayText::Breaks::Blanks));
    m_lblAddress->setText(DisplayText::of(m_address, DisplayText::Breaks::Blanks));
    m_lblCity->setText(DisplayText::of(m_city, DisplayText::Breaks::Blanks));
    // An empty number or address hides its button, so no blank link appears.
    m_btnPhone->setText(m_phone);
    m_btnPhone->setVisible(!m_phone.isEmpty());
    m_btnCell->setText(m_cell);
    m_btnCell->setVisible(!m_cell.isEmpty());
    m_btnEmail->setText(m_email);
    m_btnEmail->setVisible(!m_email.isEmpty());
    showMorePhones();

    const QString family =
        RecordText::field(client, QStringLiteral("ClientLast")) + QStringLiteral(" Family Members");
    // On the first call row 0 is "Upcoming Appointments" with id 1, so nothing is removed. On a
    // later call row 0 is the old family row with id 0, which is taken out before the new one goes
    // in; otherwise each reload would add another.
    const Record first = Record::from(m_listMenu->getItemAt(0));
    if (first.value(QStringLiteral("id")).toInt() == FamilyMembers)
        m_listMenu->removeItemAt(0);
    m_listMenu->addItemAt(menuRow(family, FamilyMembers), 0);

    showPicture(client);
    // Clears the patient left in the model, so it does not stand beside a different client.
    ModelLocator::getInstance()->setpetInfo(QVariant());
}

// Rebuilds the rows from m_morePhone.
void ClientRecord::showMorePhones() {
    // takeAt() hands over the layout item but does not delete its widget, so both are deleted. It
    // returns null once the layout is empty, which ends the loop.
    while (QLayoutItem* item = m_morePhoneRows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (int i = 0; i < m_morePhone.size(); ++i) {
        const QString number =
            RecordText::field(Record::from(m_morePhone.at(i)), QStringLiteral("Number"));
        auto* row = new QPushButton(ImageProxy::phon(), number, m_morephonecnt);
        row->setObjectName(QStringLiteral("grpPhone-") + QString::number(i));
        row->setFlat(true);
        row->setProperty("styleName", QStringLiteral("link"));
        // The number is captured by value, as the local variable is gone when the click comes.
        connect(row, &QPushButton::clicked, this, [number] { dial(number); });
        m_morePhoneRows->addWidget(row);
    }
}

void ClientRecord::showPicture(const Record& client) {
    // A missing photo or e-mail field counts as none, so such a client still gets a picture.
    m_gravImg->showPerson(RecordText::field(client, QStringLiteral("Photo")),
                          RecordText::field(client, QStringLiteral("ClientEmail")));
}

// Opens the screen that belongs to the row's id.
void ClientRecord::menuSelected(const QVariant& row) {
    const Record item = Record::from(row);
    // Written into the shared record, so the family screen receives the label, for instance "Smith
    // Family Members", along with data().
    Record::from(data()).set(QStringLiteral("label"), item.value(QStringLiteral("label")));
    switch (item.value(QStringLiteral("id")).toInt()) {
    case FamilyMembers:
        openScreen(QStringLiteral("FamilyMemberView"), data());
        break;
    case UpcomingAppointments: {
        // The list shows only this client's rows: its id, and its patients' for the tasks.
        const Record object = Record::from(data());
        // Collected from the client last shown: pets with AnimalId 5 and 9 give [5, 9], and a
        // client without pets gives an empty list.
        QVariantList petIds;
        for (const QVariant& pet :
             Record::from(m_clientInfo).value(QStringLiteral("Pets")).toList())
            petIds << Record::from(pet).value(QStringLiteral("AnimalId"));
        openScreen(QStringLiteral("UpcomingAppointmentView"),
                   QVariantMap{{"clientId", object.value(QStringLiteral("clientId"))},
                               {"hospitalId", object.value(QStringLiteral("hospitalId"))},
                               {"petIds", petIds}});
        break;
    }
    case ClientEducation:
        openScreen(QStringLiteral("ClientEducationView"));
        break;
    default:
        break;
    }
}

// Passes the client that showClient() put into the model.
void ClientRecord::openPhotoGallery() {
    Record object;
    object.set(QStringLiteral("photoType"), 0); // PhotoGallery.PHOTO_CLIENT
    object.set(QStringLiteral("subjectInfo"), ModelLocator::getInstance()->clientInfo());
    openScreen(QStringLiteral("PhotoGallery"), QVariant::fromValue(object));
}

void ClientRecord::dial(const QString& number) {
    // An empty number is ignored without a message.
    if (!number.isEmpty())
        RecordLinks::callPhone(number); // says so when the device cannot dial
}
