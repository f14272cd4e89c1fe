#include "view/record/petinfo/upcomingappointment/UpcomingAppointmentRendererComponent.h"
#include "helper/DisplayText.h"
#include "helper/SkinPictures.h"
#include "platform/amf/Record.h"
#include "toolkit/Density.h"
#include "toolkit/Events.h"
#include "toolkit/Picture.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

UpcomingAppointmentRendererComponent::UpcomingAppointmentRendererComponent(QWidget* parent)
    : QWidget(parent)
    , m_lblType(new QLabel(this))
    , m_btnClient(new QPushButton(this))
    , m_btnAnimal(new QPushButton(this))
    , m_lblText(new QLabel(this))
    , m_lblDescription(new QLabel(this))
    , m_arrow(new QLabel(this)) {
    m_arrow->setObjectName(QStringLiteral("imgArrow"));
    m_arrow->setPixmap(toolkit::Picture::load(SkinPictures::path("arrow_right"),
                                              toolkit::Density::pick(24, 32, 42)));
    m_lblType->setObjectName(QStringLiteral("lblType"));
    m_btnClient->setObjectName(QStringLiteral("lblClient"));
    m_btnAnimal->setObjectName(QStringLiteral("lblAnimal"));
    m_lblText->setObjectName(QStringLiteral("lblText"));
    m_lblDescription->setObjectName(QStringLiteral("lblDescription"));
    for (QLabel* label : {m_lblType, m_lblText, m_lblDescription})
        label->setTextFormat(Qt::PlainText);
    m_lblDescription->setWordWrap(true);
    for (QPushButton* link : {m_btnClient, m_btnAnimal}) {
        link->setFlat(true);
        link->setProperty("styleName", QStringLiteral("link"));
    }
    connect(m_btnClient, &QPushButton::clicked, this, [this] {
        const Record row = Record::from(m_data);
        const QString source = row.value(QStringLiteral("Source")).toString();
        if (source == QLatin1String("followup"))
            raise(QStringLiteral("clientClick"),
                  QVariantMap{{"clientId", row.value("ClientId")},
                              {"hospitalId", row.value("HospitalId")},
                              {"type", "followup"}});
        else if (source == QLatin1String("patient"))
            raise(QStringLiteral("clientClick"),
                  QVariantMap{{"petId", row.value("AnimalId")},
                              {"hospitalId", row.value("HospitalId")},
                              {"type", "patient"}});
        else
            raise(QStringLiteral("clientClick"), QVariantMap{});
    });
    connect(m_btnAnimal, &QPushButton::clicked, this, [this] {
        const Record row = Record::from(m_data);
        raise(QStringLiteral("animalClick"), QVariantMap{{"petId", row.value("AnimalId")},
                                                         {"hospitalId", row.value("HospitalId")}});
    });

    auto* names = new QHBoxLayout;
    names->addWidget(m_btnClient);
    names->addWidget(m_btnAnimal);
    names->addWidget(m_lblText, 1);
    names->addStretch(1);
    auto* column = new QVBoxLayout;
    column->addWidget(m_lblType);
    column->addLayout(names);
    column->addWidget(m_lblDescription);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(column, 1);
    row->addWidget(m_arrow);
    setState(QStringLiteral("default"));
}

void UpcomingAppointmentRendererComponent::setState(const QString& state) {
    m_state = state;
    const bool names = state == QLatin1String("default");
    m_btnClient->setVisible(names);
    m_btnAnimal->setVisible(names);
    m_lblText->setVisible(!names);
}

void UpcomingAppointmentRendererComponent::setData(const QVariant& data) {
    m_data = data;
    const Record row = Record::from(data);
    const QString source = row.value(QStringLiteral("Source")).toString();
    auto trimmed = [&row](const char* field) {
        return row.value(QString::fromLatin1(field)).toString().trimmed();
    };
    if (source == QLatin1String("patient")) {
        m_lblType->setText(QStringLiteral("Appointment") +
                           (row.value("IsPastAppointment").toBool()
                                ? QStringLiteral(" - Past Appointment")
                                : QString()));
        if (row.value(QStringLiteral("IsBlockOff")).toBool()) {
            setState(QStringLiteral("text"));
            m_lblText->setText(QStringLiteral("Block Off"));
        } else if (row.value(QStringLiteral("AnimalId")).toInt() == 0) {
            setState(QStringLiteral("text"));
            m_lblText->setText(
                QStringLiteral("%1 - %2").arg(trimmed("ClientFullname"), trimmed("AnimalName")));
        } else {
            setState(QStringLiteral("default"));
            m_btnClient->setText(trimmed("ClientFullname"));
            m_btnAnimal->setText(trimmed("AnimalName"));
        }
        QString description = QLocale(QLocale::English)
                                  .toString(row.value(QStringLiteral("StartDate")).toDateTime(),
                                            QStringLiteral("MM/dd/yyyy h:mm AP"));
        const QString room = row.value(QStringLiteral("RoomAlias")).toString().trimmed();
        if (!room.isEmpty())
            description += QStringLiteral(" - ") + room;
        description += QLatin1Char('\n') + row.value(QStringLiteral("Note")).toString();
        m_lblDescription->setText(DisplayText::of(description));
    } else if (source == QLatin1String("task")) {
        m_lblType->setText(QStringLiteral("Task - ") +
                           DisplayText::of(row.value("Status"), DisplayText::Breaks::Blanks));
        setState(QStringLiteral("text"));
        bool personal = false;
        for (const QVariant& user : row.value(QStringLiteral("AssignedUsers")).toList()) {
            const QVariant name = Record::from(user).value(QStringLiteral("Name"));
            if (!name.isValid() || name.isNull())
                personal = true;
        }
        m_lblText->setText(personal ? QStringLiteral("Personal")
                                    : DisplayText::of(row.value(QStringLiteral("StringAssign")),
                                                      DisplayText::Breaks::Blanks));
        m_lblDescription->setText(DisplayText::of(row.value(QStringLiteral("Task"))));
    } else if (source == QLatin1String("followup")) {
        m_lblType->setText(QStringLiteral("Follow Up - ") +
                           DisplayText::of(row.value("Status"), DisplayText::Breaks::Blanks));
        setState(QStringLiteral("default"));
        const Record first = Record::from(row.value(QStringLiteral("Follows")).toList().value(0));
        m_btnClient->setText(DisplayText::of(first.value(QStringLiteral("ClientName")),
                                             DisplayText::Breaks::Blanks));
        m_btnAnimal->setText(DisplayText::of(first.value(QStringLiteral("AnimalName")),
                                             DisplayText::Breaks::Blanks));
        m_lblDescription->setText(
            DisplayText::of(first.value(QStringLiteral("FollowDue")), DisplayText::Breaks::Blanks) +
            QStringLiteral(" - ") +
            DisplayText::of(first.value(QStringLiteral("FollowDoctor")),
                            DisplayText::Breaks::Blanks));
    }
}

void UpcomingAppointmentRendererComponent::raise(const QString& type, const QVariant& item) {
    toolkit::Events::bubble(this, type, item);
}

void UpcomingAppointmentRendererComponent::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        raise(QStringLiteral("itemClick"), m_data);
    QWidget::mouseReleaseEvent(event);
}

QString UpcomingAppointmentRendererComponent::typeText() const {
    return m_lblType->text();
}
QString UpcomingAppointmentRendererComponent::plainText() const {
    return m_lblText->text();
}
QString UpcomingAppointmentRendererComponent::clientName() const {
    return m_btnClient->text();
}
QString UpcomingAppointmentRendererComponent::animalName() const {
    return m_btnAnimal->text();
}
QString UpcomingAppointmentRendererComponent::descriptionText() const {
    return m_lblDescription->text();
}
