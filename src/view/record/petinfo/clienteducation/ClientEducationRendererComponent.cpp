/*
 * Shows one associated article as three stacked labels: whom it belongs to, the date it was added
 * and its name. The constructor builds the labels once and setData refills them from the row,
 * using associatedText for the first line.
 */
#include "view/record/petinfo/clienteducation/ClientEducationRendererComponent.h"

#include "helper/DisplayText.h"
#include "helper/ShownDate.h"
#include "platform/amf/Record.h"

#include <QLabel>
#include <QVBoxLayout>

ClientEducationRendererComponent::ClientEducationRendererComponent(QWidget* parent)
    : QWidget(parent)
    , m_lblAssociated(new QLabel(this))
    , m_lblDate(new QLabel(this))
    , m_lblName(new QLabel(this)) {
    m_lblAssociated->setObjectName(QStringLiteral("lblAssociated"));
    m_lblDate->setObjectName(QStringLiteral("lblDate"));
    m_lblName->setObjectName(QStringLiteral("lblName"));
    m_lblName->setWordWrap(true);
    for (QLabel* label : {m_lblAssociated, m_lblDate, m_lblName})
        label->setTextFormat(Qt::PlainText);
    m_lblName->setProperty("styleName", QStringLiteral("name"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_lblAssociated);
    column->addWidget(m_lblDate);
    column->addWidget(m_lblName);
}

// Type decides which name is shown: "Animal" takes AnimalName, while "ArticleSent" and everything
// else, a missing type included, take ClientName. Only "ArticleSent" trims it, so " Ann Lee "
// reads "Associated to: Ann Lee".
QString ClientEducationRendererComponent::associatedText(const QVariant& value) {
    const Record row = Record::from(value);
    const QString type = row.value(QStringLiteral("Type")).toString();
    QString name;
    if (type == QLatin1String("ArticleSent"))
        name = row.value(QStringLiteral("ClientName")).toString().trimmed();
    else if (type == QLatin1String("Animal"))
        name = row.value(QStringLiteral("AnimalName")).toString();
    else
        name = row.value(QStringLiteral("ClientName")).toString();
    return QStringLiteral("Associated to: ") + name;
}

// Rewrites all three labels on every call, so a reused widget keeps no text from its former row. A
// missing field does not leave the old value standing.
void ClientEducationRendererComponent::setData(const QVariant& data) {
    m_data = data;
    const Record row = Record::from(data);
    m_lblAssociated->setText(associatedText(data));
    m_lblDate->setText(ShownDate::dayOf(row.value(QStringLiteral("DateAdded"))));
    m_lblName->setText(
        DisplayText::of(row.value(QStringLiteral("ArticleName")), DisplayText::Breaks::Blanks));
}
