/*
 * Asks the server when the selected hospital's data were last updated and shows the answer between
 * the picture and the support links. load() starts each request, from creationComplete() or from
 * the retry button. The outcome goes to diGetLastUpdate_completeHandler() or loadFailed(), and
 * both leave the loading state. A good answer's rows are kept outside the view, so that a view
 * made later can fill its labels before its own request ends.
 */
#include "view/setting/AboutHelpView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/DisplayText.h"
#include "helper/ServerAnswer.h"
#include "helper/ShownDate.h"
#include "helper/component/ConsumedTap.h"
#include "helper/component/LinkOpener.h"
#include "helper/viewerbase/KeptContent.h"
#include "helper/viewerbase/RetryButton.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "platform/config/DeploymentSettings.h"
#include "platform/remoting/Fault.h"
#include "strandkit/task/DelegateInvoker.h"
#include "toolkit/BusyIndicator.h"
#include "toolkit/Density.h"
#include "toolkit/Picture.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
// The completed handler stores the rows under this name and creationComplete() reads them back, so
// both must use the same one.
const QString KeptRows = QStringLiteral("lastUpdate");
} // namespace

// Builds the widgets, the states and the subscriptions but sends nothing; the first request waits
// for creationComplete().
AboutHelpView::AboutHelpView(QWidget* parent)
    : toolkit::View(parent)
    , m_diGetLastUpdate(new strandkit::DelegateInvoker(
          bindOperation(ServiceLocator::getInstance()->telumaReportServices,
                        &TelumaReportService::GetHospitalLastUpdatedInfo),
          this))
    , m_img(new QLabel(this))
    , m_lblHospital(new QLabel(this))
    , m_lblLastSync(new QLabel(this))
    , m_lblPhone(new QLabel(this))
    , m_lblEmail(new QLabel(this))
    , m_busy(new toolkit::BusyIndicator(this))
    , m_retry(new RetryButton(this, [this] { load(); })) {
    setTitle(tr("About & Help"));
    m_img->setObjectName(QStringLiteral("img"));
    m_lblHospital->setObjectName(QStringLiteral("lblHospital"));
    m_lblLastSync->setObjectName(QStringLiteral("lblLastSync"));
    m_lblPhone->setObjectName(QStringLiteral("lblPhone"));
    m_lblEmail->setObjectName(QStringLiteral("lblEmail"));
    m_busy->setObjectName(QStringLiteral("busyIndicator"));

    const int side = toolkit::Density::pick(29, 36, 48);
    m_img->setPixmap(toolkit::Picture::load(QStringLiteral(":/splash/splash.svg"), side));
    m_img->setFixedSize(side, side);
    m_lblHospital->setProperty("styleName", QStringLiteral("name"));
    m_lblHospital->setWordWrap(true);

    // The click handlers read these label texts back to build the link, so they must stay the bare
    // number and address, without a caption.
    const DeploymentSettings& settings = DeploymentSettings::instance();
    m_lblPhone->setText(settings.text(SupportPhoneKey));
    m_lblEmail->setText(settings.text(SupportEmailKey));
    for (QLabel* link : {m_lblPhone, m_lblEmail}) {
        link->setProperty("styleName", QStringLiteral("link"));
        link->setCursor(Qt::PointingHandCursor);
    }
    ConsumedTap::install(m_lblPhone, [this] { label1_clickHandler(); });
    ConsumedTap::install(m_lblEmail, [this] { label2_clickHandler(); });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    auto* support = new QLabel(tr("Support"), this);
    auto* version = new QLabel(tr("Version %1").arg(QStringLiteral(TELUMA_VERSION)), this);
    version->setObjectName(QStringLiteral("lblVersion"));
    for (QLabel* line : {m_lblHospital, m_lblLastSync, support, m_lblPhone, m_lblEmail, version})
        line->setAlignment(Qt::AlignCenter);
    column->addWidget(m_img, 0, Qt::AlignHCenter);
    column->addWidget(m_busy, 0, Qt::AlignHCenter);
    column->addWidget(m_lblHospital);
    column->addWidget(m_lblLastSync);
    column->addWidget(m_retry, 0, Qt::AlignHCenter);
    column->addSpacing(20);
    column->addWidget(support);
    column->addWidget(m_lblPhone);
    column->addWidget(m_lblEmail);
    column->addSpacing(20);
    column->addWidget(version);
    column->addStretch(1);

    // The picture, the support links and the version are tied to no state and so show in all
    // three. The retry button is outside the states too: load() hides it and loadFailed() brings
    // it up.
    states()->addState(LoadingState);
    states()->addState(DefaultState);
    states()->addState(FailedState);
    states()->includeIn(m_busy, {LoadingState});
    states()->includeIn(m_lblHospital, {DefaultState});
    states()->includeIn(m_lblLastSync, {DefaultState});

    // "completed" only means that an answer came; the handler still has to tell a refusal from a
    // success.
    m_diGetLastUpdate->subscribe(&strandkit::Task::completed, this,
                                 &AboutHelpView::diGetLastUpdate_completeHandler);
    m_diGetLastUpdate->subscribe(
        &strandkit::Task::faulted, this, "failed",
        [this](strandkit::Task*, const Fault& fault) { loadFailed(fault.message()); });
}

// The kept rows must fill the labels before load() runs, because loadFailed() looks at the
// hospital label to decide whether there is anything to show. With nothing kept the list is empty
// and the labels stay blank.
void AboutHelpView::creationComplete() {
    // Made anew: the update it showed stays while it loads again, and when that fails.
    showRows(KeptContent::of(this, KeptRows).toList());
    load();
}

void AboutHelpView::load() {
    m_retry->hide();
    // The outer list holds the call's arguments and the inner one is its single argument, a list
    // of keys: key 7 goes out as [[7]]. The key is read on each load, so a retry asks for the
    // hospital selected by then.
    m_diGetLastUpdate->setArguments(
        QVariantList{QVariant(QVariantList{ModelLocator::getInstance()->HOSPITAL_KEY()})});
    // Set before execute(), so that an outcome reported during that call would not be overwritten
    // by the loading state.
    setCurrentState(LoadingState);
    m_diGetLastUpdate->execute();
}

// Serves both a fault and a refused answer. If the first load fails with nothing kept, the
// hospital label is empty and the view goes to "failed", which hides both hospital labels; once a
// name has been filled in, it goes to "default" and shows the older data.
void AboutHelpView::loadFailed(const QString& reason) {
    // What was shown stays, with the error and Try again.
    setCurrentState(m_lblHospital->text().isEmpty() ? FailedState : DefaultState);
    m_retry->failed(tr("The hospital's last update could not be loaded."), reason);
}

// Gives the text of a date value. One that cannot be read as a date comes back as its own text,
// and a null one as an empty text, which showRows() takes as no date.
QString AboutHelpView::df(const QVariant& date) {
    QDateTime when = date.toDateTime();
    if (!when.isValid())
        when = QDateTime::fromString(date.toString(), Qt::ISODate);
    if (!when.isValid())
        return date.toString();
    // A moment given in UTC moves to the device's zone, which can change the day: 23:30 UTC on 1
    // March is 01:30 on 2 March at UTC+2.
    return ShownDate::dayAndTime(when.toLocalTime());
}

void AboutHelpView::diGetLastUpdate_completeHandler(strandkit::Task* task) {
    const Record reply = Record::from(task->resultObject());
    if (!ServerAnswer::succeeded(task->resultObject())) {
        loadFailed(reply.value(QStringLiteral("Message")).toString().trimmed());
        return;
    }
    setCurrentState(DefaultState);
    const QVariantList rows = reply.value(QStringLiteral("Result")).toList();
    // Reached only after a success, so a refused answer leaves the kept rows as they were.
    KeptContent::keep(this, KeptRows, rows);
    showRows(rows);
}

// Each row overwrites the labels, so the last of several is the one shown; an empty list leaves
// their texts untouched.
void AboutHelpView::showRows(const QVariantList& rows) {
    for (const QVariant& value : rows) {
        const Record row = Record::from(value);
        m_lblHospital->setText(DisplayText::of(row.value(QStringLiteral("HospitalName")),
                                               DisplayText::Breaks::Blanks));
        const QString updated = df(row.value(QStringLiteral("LastUpdated")));
        // Without a date the label is cleared, so neither a bare caption nor an earlier row's date
        // remains.
        m_lblLastSync->setText(updated.isEmpty() ? QString() : tr("Last updated: %1").arg(updated));
    }
}

void AboutHelpView::label1_clickHandler() {
    LinkOpener::open(QStringLiteral("tel:") + m_lblPhone->text());
}

void AboutHelpView::label2_clickHandler() {
    LinkOpener::open(QStringLiteral("mailto:") + m_lblEmail->text());
}
