#include "view/record/clientrecord/upcomingapp/UpcomingDetailView.h"

#include "helper/alert/Alert.h"
#include "helper/viewerbase/MenuScreen.h"
#include "platform/amf/Record.h"
#include "toolkit/ViewNavigator.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString when(const QVariant& value) {
    return QLocale(QLocale::English)
        .toString(value.toDateTime(), QStringLiteral("MM/dd/yyyy h:mm AP"));
}
} // namespace

UpcomingDetailView::UpcomingDetailView(QWidget* parent)
    : toolkit::View(parent)
    , m_btnClient(new QPushButton(this))
    , m_btnPatient(new QPushButton(this))
    , m_lblDetails(new QLabel(this)) {
    setTitle(QStringLiteral("Appointment Detail"));
    m_btnClient->setObjectName(QStringLiteral("lblClient"));
    m_btnPatient->setObjectName(QStringLiteral("lblPatient"));
    m_lblDetails->setObjectName(QStringLiteral("lblDetails"));
    m_lblDetails->setTextFormat(Qt::PlainText);
    m_lblDetails->setWordWrap(true);
    for (QPushButton* link : {m_btnClient, m_btnPatient})
        link->setFlat(true);
    connect(m_btnClient, &QPushButton::clicked, this, &UpcomingDetailView::openClient);
    connect(m_btnPatient, &QPushButton::clicked, this, &UpcomingDetailView::openPatient);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_btnClient, 0, Qt::AlignLeft);
    column->addWidget(m_btnPatient, 0, Qt::AlignLeft);
    column->addWidget(m_lblDetails);
    column->addStretch(1);
    for (const char* state : {"patient", "followup", "boarding"})
        states()->addState(QString::fromLatin1(state));
}

void UpcomingDetailView::activate() {
    const Record row = Record::from(data());
    const QString source = row.value(QStringLiteral("Source")).toString();
    QStringList lines;
    if (source == QLatin1String("patient")) {
        setCurrentState(QStringLiteral("patient"));
        setTitle(QStringLiteral("Appointment Detail"));
        m_btnClient->setText(row.value("ClientFullname").toString().trimmed());
        m_btnPatient->setText(row.value("AnimalName").toString().trimmed());
        lines << tr("Start: %1").arg(when(row.value("DateTime")))
              << tr("End: %1").arg(when(row.value("EndTime")))
              << tr("Doctor: %1").arg(row.value("Doctor").toString())
              << tr("Room: %1").arg(row.value("Room").toString())
              << tr("Note: %1").arg(row.value("AppointNote").toString());
    } else if (source == QLatin1String("followup")) {
        setCurrentState(QStringLiteral("followup"));
        setTitle(QStringLiteral("Appointment Detail"));
        const Record first = Record::from(row.value("detail"));
        m_btnClient->setText(row.value("ClientName").toString().trimmed());
        m_btnPatient->setText(first.value("AnimalName").toString().trimmed());
        lines << tr("Due: %1").arg(first.value("FollowDue").toString())
              << tr("Doctor: %1").arg(row.value("Doctor").toString())
              << tr("Status: %1").arg(row.value("Status").toString());
    } else {
        setCurrentState(QStringLiteral("boarding"));
        setTitle(QStringLiteral("Follow Up Detail"));
        m_btnClient->setText(row.value("StringAssign").toString());
        m_btnPatient->setText(QString());
        lines << tr("Task: %1").arg(row.value("Task").toString())
              << tr("Status: %1").arg(row.value("Status").toString())
              << tr("Assigned: %1").arg(when(row.value("DateTime")))
              << tr("Due: %1").arg(when(row.value("EndTime")));
    }
    m_btnPatient->setVisible(!m_btnPatient->text().isEmpty());
    m_lblDetails->setText(lines.join(QLatin1Char('\n')));
}

void UpcomingDetailView::openClient() {
    const Record row = Record::from(data());
    if (!navigator() || row.value("ClientId").toInt() <= 0)
        return;
    if (!navigator()->pushView(QStringLiteral("ClientRecord"),
                               QVariantMap{{"clientId", row.value("ClientId")},
                                           {"hospitalId", row.value("HospitalId")}}))
        Alert::show(MenuScreen::notAvailableText());
}

void UpcomingDetailView::openPatient() {
    const Record row = Record::from(data());
    if (!navigator() || row.value("AnimalId").toInt() == 0)
        return;
    if (!navigator()->pushView(
            QStringLiteral("PetInfo"),
            QVariantMap{{"petId", row.value("AnimalId")}, {"hospitalId", row.value("HospitalId")}}))
        Alert::show(MenuScreen::notAvailableText());
}
