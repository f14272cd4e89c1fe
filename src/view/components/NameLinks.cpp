/*
 * Creates two link buttons and a plain label as children of a row widget and turns clicks on the
 * links into events that bubble from that row. The row owns the widgets, and the click handlers
 * capture no pointer to the NameLinks object itself.
 */
#include "view/components/NameLinks.h"

#include "platform/amf/Record.h"
#include "toolkit/Events.h"

#include <QLabel>
#include <QPushButton>

NameLinks::NameLinks(QWidget* row, const QString& clientName, const QString& animalName,
                     const QString& textName, std::function<QVariant()> rowData,
                     ClientEvent clientEvent)
    : m_client(new QPushButton(row))
    , m_animal(new QPushButton(row))
    , m_text(new QLabel(row)) {
    m_client->setObjectName(clientName);
    m_animal->setObjectName(animalName);
    m_text->setObjectName(textName);
    m_text->setTextFormat(Qt::PlainText);
    for (QPushButton* link : {m_client, m_animal}) {
        link->setFlat(true);
        link->setProperty("styleName", QStringLiteral("link"));
    }
    // The record is fetched through rowData at the moment of the click, so a row that has since
    // been given other data reports its current record. Using the row as context ends the
    // connection with it.
    QObject::connect(
        m_client, &QPushButton::clicked, row, [row, rowData, clientEvent = std::move(clientEvent)] {
            toolkit::Events::bubble(row, QStringLiteral("clientClick"), clientEvent(rowData()));
        });
    QObject::connect(m_animal, &QPushButton::clicked, row, [row, rowData] {
        const Record record = Record::from(rowData());
        toolkit::Events::bubble(row, QStringLiteral("animalClick"),
                                QVariantMap{{"petId", record.value("AnimalId")},
                                            {"hospitalId", record.value("HospitalId")}});
    });
}

void NameLinks::showLinks(bool links) {
    m_client->setVisible(links);
    m_animal->setVisible(links);
    m_text->setVisible(!links);
}
