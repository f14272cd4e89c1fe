/*
 * Shows one health-log entry and lets the user flip its status. The constructor builds the empty
 * page, creationComplete fills the names, date and status caption, and activate has showInfo
 * rebuild the logged values and photos. A press on the status button runs switchStatus, which
 * checks the hospital before sending; the answer arrives in statusChanged, which sets the return
 * object and closes the page. Reading and formatting of the entry is left to HealthLogEntry, so
 * display and copy use the same value texts.
 */
#include "view/halverns/healthlog/HealthLogDetail.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/DisplayText.h"
#include "helper/ServerAnswer.h"
#include "helper/viewerbase/DetailPage.h"
#include "helper/viewerbase/HospitalSwitchGuard.h"
#include "helper/viewerbase/RecordLinks.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "strandkit/task/DelegateInvoker.h"
#include "toolkit/AsyncImage.h"
#include "toolkit/Density.h"
#include "toolkit/Picture.h"
#include "toolkit/ViewNavigator.h"
#include "view/halverns/healthlog/HealthLogEntry.h"

#include <QClipboard>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString LOAD = QStringLiteral("load");
const QString NO_LOAD = QStringLiteral("noLoad");
const QString PHOTOS = QStringLiteral("Photos");

// Logged values and captions come from the server. Plain text format keeps Qt from detecting and
// rendering them as rich text when they contain markup.
QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}
} // namespace

HealthLogDetail::HealthLogDetail(QWidget* parent)
    : toolkit::View(parent)
    , m_lblDate(plainLabel(QString(), this))
    , m_btnPatient(new QPushButton(this))
    , m_btnClient(new QPushButton(this))
    , m_lblNoInfo(plainLabel(tr("Nothing was logged."), this))
    , m_values(new QFormLayout)
    , m_photos(new QVBoxLayout)
    , m_btnCopy(new QPushButton(tr("Copy"), this))
    , m_btnStatus(new QPushButton(this)) {
    setTitle(tr("Health Log Detail"));
    // Preset so that leaving without a confirmed change tells the list not to reload;
    // statusChanged replaces it with "load".
    setReturnObject(NO_LOAD);
    // Kept alive while a record lies above it, so that a switch made meanwhile is seen.
    setKeptAlive(true);
    // The callback just records the switch; switchStatus reads the flag to refuse presses while
    // the page is closing.
    m_hospital = new HospitalSwitchGuard(
        this, [this] { m_hospitalLeft = true; }, HospitalSwitchGuard::OnSwitch::Close);
    // One invoker serves every press, with its arguments set anew in switchStatus. It is a child
    // of the page and is deleted with it.
    m_updatedStatus = new strandkit::DelegateInvoker(
        bindOperation(ServiceLocator::getInstance()->healthLogService,
                      &HalvernsScheduleService::UpdateHealthLogStatus),
        this);
    // A refusal or a fault is told by the screens' call watcher; the screen stays.
    m_updatedStatus->subscribe(&strandkit::Task::completed, this, "done",
                               [this](strandkit::Task* task) { statusChanged(task); });

    m_lblDate->setObjectName(QStringLiteral("lblDate"));
    m_btnPatient->setObjectName(QStringLiteral("btnPatient"));
    m_btnClient->setObjectName(QStringLiteral("btnClient"));
    m_lblNoInfo->setObjectName(QStringLiteral("lblNoInfo"));
    m_btnCopy->setObjectName(QStringLiteral("btnCopy"));
    m_btnStatus->setObjectName(QStringLiteral("btnStatus"));
    m_btnPatient->setProperty("styleName", QStringLiteral("link"));
    m_btnClient->setProperty("styleName", QStringLiteral("link"));
    // The entry is read on the click, not here, because the page is built before its labels are
    // filled from data(). The link carries the entry's own HospitalId, not the one currently
    // selected in the model.
    connect(m_btnPatient, &QPushButton::clicked, this, [this] {
        const Record entry = Record::from(data());
        RecordLinks::open(this, RecordLinks::PET_INFO,
                          RecordLinks::patientLink(entry.value(QStringLiteral("HospitalId")),
                                                   entry.value(QStringLiteral("AnimalId"))));
    });
    connect(m_btnClient, &QPushButton::clicked, this, [this] {
        const Record entry = Record::from(data());
        RecordLinks::open(this, RecordLinks::CLIENT_RECORD,
                          RecordLinks::ownerLink(entry.value(QStringLiteral("HospitalId")),
                                                 entry.value(QStringLiteral("ClientId"))));
    });
    connect(m_btnCopy, &QPushButton::clicked, this, &HealthLogDetail::copyInfo);
    connect(m_btnStatus, &QPushButton::clicked, this, &HealthLogDetail::switchStatus);

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("healthLogContent"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(12, 12, 12, 12);
    auto* names = new QHBoxLayout;
    names->addWidget(m_btnPatient);
    names->addWidget(m_btnClient);
    names->addStretch(1);
    column->addLayout(names);
    column->addWidget(m_lblDate);
    m_values->setObjectName(QStringLiteral("healthLogValues"));
    m_values->setRowWrapPolicy(QFormLayout::WrapLongRows);
    column->addLayout(m_values);
    column->addWidget(m_lblNoInfo);
    m_photos->setSpacing(8);
    column->addLayout(m_photos);
    // The stretch takes the spare height, so a short entry stays at the top of the page.
    column->addStretch(1);
    DetailPage::build(this, content, QStringLiteral("healthLogScroll"), {m_btnCopy, m_btnStatus});
}

// Fills the parts that are set once per page. Data that isn't a record leaves the labels and
// buttons without text.
void HealthLogDetail::creationComplete() {
    if (!Record::isRecord(data()))
        return;
    Record entry = Record::from(data());
    const QDateTime date = halverns::HealthLogEntry::dateOf(entry);
    entry.set(QStringLiteral("dateF"), date);
    m_lblDate->setText(halverns::HealthLogEntry::dateText(date));
    m_btnPatient->setText(
        DisplayText::of(entry.value(QStringLiteral("AnimalName")), DisplayText::Breaks::Blanks));
    m_btnClient->setText(
        DisplayText::of(entry.value(QStringLiteral("ClientName")), DisplayText::Breaks::Blanks));
    // The caption must agree with toggledStatus: anything but "Pending", a missing status
    // included, offers the way back to pending.
    m_btnStatus->setText(entry.value(QStringLiteral("Status")).toString() ==
                                 halverns::HealthLogEntry::PENDING
                             ? tr("Mark as Reviewed")
                             : tr("Mark as Pending"));
}

void HealthLogDetail::activate() {
    showInfo();
}

// Rebuilds values and photos from scratch. Activation can come again after a record has covered
// this kept-alive page, so without the clearing below the rows would appear twice.
void HealthLogDetail::showInfo() {
    // removeRow also deletes the caption and value widgets, so nothing more has to be freed here.
    while (m_values->rowCount() > 0)
        m_values->removeRow(0);
    // takeAt hands over the layout item but doesn't delete its widget, so the image and the item
    // are both deleted by hand.
    while (QLayoutItem* item = m_photos->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const std::optional<Record> info = halverns::HealthLogEntry::infoOf(Record::from(data()));
    // The notice depends on the info record being there, not on its fields: a record holding just
    // photos shows no notice.
    m_lblNoInfo->setVisible(!info);
    if (!info)
        return;
    for (const QString& key : info->keys()) {
        // Photos are drawn as images below; as a row they would appear as a bracketed list of
        // record texts.
        if (key == PHOTOS)
            continue;
        QLabel* caption = plainLabel(key, this);
        caption->setProperty("styleName", QStringLiteral("fieldLabel"));
        QLabel* value = plainLabel(halverns::HealthLogEntry::valueText(info->value(key)), this);
        value->setObjectName(QStringLiteral("value_") + key);
        m_values->addRow(caption, value);
    }
    for (const QVariant& item : info->value(PHOTOS).toList())
        addPhoto(item);
}

void HealthLogDetail::addPhoto(const QVariant& item) {
    const Record photo = Record::from(item);
    if (photo.contains(QStringLiteral("PhotoId")) &&
        photo.value(QStringLiteral("PhotoId")).toDouble() == 0)
        return;
    auto* image = new toolkit::AsyncImage(this);
    image->setObjectName(QStringLiteral("photoThumbnail"));
    const int side = toolkit::Density::scaled(160);
    image->setFixedSize(side, side);
    image->setScaledToFit(true);
    image->setFallback(toolkit::Picture::load(QStringLiteral(":/skins/photo_single.svg"), side));
    // Only a web address is loaded: a path or data address from the server stays unread.
    const QString address = photo.value(QStringLiteral("PhotoThumbnail")).toString();
    if (halverns::HealthLogEntry::isWebAddress(address))
        image->setSource(address);
    else
        image->setSource(QString());
    m_photos->addWidget(image, 0, Qt::AlignLeft);
}

void HealthLogDetail::switchStatus() {
    if (m_hospitalLeft)
        return; // the screen is closing
    // The request carries the hospital key selected now, so an entry listed under another hospital
    // must not be sent. This catches a switch the flag hasn't recorded yet and hands it to the
    // guard.
    if (!m_hospital->rowsAreCurrent()) {
        m_hospital->hospitalChanged();
        return;
    }
    const Record entry = Record::from(data());
    // The service takes a list of ids, as for the list screen's bulk marking, so the single id is
    // wrapped in one.
    m_updatedStatus->setArguments(QVariantList{
        ModelLocator::getInstance()->HOSPITAL_KEY(),
        QVariantList{entry.value(QStringLiteral("Id"))},
        halverns::HealthLogEntry::toggledStatus(entry.value(QStringLiteral("Status")))});
    m_updatedStatus->execute();
}

void HealthLogDetail::statusChanged(strandkit::Task* task) {
    // Two quick presses can bring two answers. The first success closes the page, and the flag
    // makes a second one do nothing.
    if (!ServerAnswer::succeeded(task->resultObject()) || m_isStatusChange)
        return;
    m_isStatusChange = true;
    // Set before the pop, so that the list finds "load" when it becomes active again.
    setReturnObject(LOAD);
    // If a record lies above this page, popping would close that record instead. The page then
    // stays, with "load" already set for when it is left.
    if (navigator() && navigator()->activeView() == this)
        navigator()->popView();
}

// Without an info record copyText gives an empty text, and that replaces the clipboard's content.
void HealthLogDetail::copyInfo() {
    QGuiApplication::clipboard()->setText(
        halverns::HealthLogEntry::copyText(halverns::HealthLogEntry::infoOf(Record::from(data()))));
}
