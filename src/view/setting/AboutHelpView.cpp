#include "view/setting/AboutHelpView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/component/ConsumedTap.h"
#include "helper/component/LinkOpener.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "platform/config/DeploymentSettings.h"
#include "strandkit/task/DelegateInvoker.h"
#include "toolkit/BusyIndicator.h"
#include "toolkit/Density.h"
#include "toolkit/Picture.h"

#include <QLabel>
#include <QVBoxLayout>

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
    , m_busy(new toolkit::BusyIndicator(this)) {
    setTitle(QStringLiteral("About & Help"));
    m_img->setObjectName(QStringLiteral("img"));
    m_lblHospital->setObjectName(QStringLiteral("lblHospital"));
    m_lblLastSync->setObjectName(QStringLiteral("lblLastSync"));
    m_lblPhone->setObjectName(QStringLiteral("lblPhone"));
    m_lblEmail->setObjectName(QStringLiteral("lblEmail"));
    m_busy->setObjectName(QStringLiteral("busyIndicator"));

    const int side = toolkit::Density::pick(29, 36, 48);
    m_img->setPixmap(toolkit::Picture::load(QStringLiteral(":/splash/splash.svg"), side));
    m_img->setFixedSize(side, side);
    QFont bold = m_lblHospital->font();
    bold.setBold(true);
    m_lblHospital->setFont(bold);
    m_lblHospital->setWordWrap(true);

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
    for (QLabel* line : {m_lblHospital, m_lblLastSync, support, m_lblPhone, m_lblEmail})
        line->setAlignment(Qt::AlignCenter);
    column->addWidget(m_img, 0, Qt::AlignHCenter);
    column->addWidget(m_busy, 0, Qt::AlignHCenter);
    column->addWidget(m_lblHospital);
    column->addWidget(m_lblLastSync);
    column->addSpacing(20);
    column->addWidget(support);
    column->addWidget(m_lblPhone);
    column->addWidget(m_lblEmail);
    column->addStretch(1);

    states()->addState(LoadingState);
    states()->addState(DefaultState);
    states()->includeIn(m_busy, {LoadingState});
    states()->includeIn(m_lblHospital, {DefaultState});
    states()->includeIn(m_lblLastSync, {DefaultState});

    m_diGetLastUpdate->subscribe(&strandkit::Task::completed, this,
                                 &AboutHelpView::diGetLastUpdate_completeHandler);
}

void AboutHelpView::creationComplete() {
    m_diGetLastUpdate->setArguments(
        QVariantList{QVariant(QVariantList{ModelLocator::getInstance()->HOSPITAL_KEY()})});
    setCurrentState(LoadingState);
    m_diGetLastUpdate->execute();
}

QString AboutHelpView::df(const QVariant& date) {
    QDateTime when = date.toDateTime();
    if (!when.isValid())
        when = QDateTime::fromString(date.toString(), Qt::ISODate);
    if (!when.isValid())
        return date.toString();
    return when.toLocalTime().toString(QStringLiteral("MM/dd/yyyy hh:mm AP"));
}

void AboutHelpView::diGetLastUpdate_completeHandler(strandkit::Task* task) {
    setCurrentState(DefaultState);
    const QVariantList rows =
        Record::from(task->resultObject()).value(QStringLiteral("Result")).toList();
    for (const QVariant& value : rows) {
        const Record row = Record::from(value);
        m_lblHospital->setText(row.value(QStringLiteral("HospitalName")).toString());
        m_lblLastSync->setText(df(row.value(QStringLiteral("LastUpdated"))));
    }
}

void AboutHelpView::label1_clickHandler() {
    LinkOpener::open(QStringLiteral("tel:") + m_lblPhone->text());
}

void AboutHelpView::label2_clickHandler() {
    LinkOpener::open(QStringLiteral("mailto:") + m_lblEmail->text());
}
