#pragma once

#include <QString>
#include <QVariantMap>

#include <functional>

class QLabel;
class QPushButton;
class QWidget;

// The client and patient names of a row as two links, or one plain text in their place (a
// block-off, a patient not on record). A name tap is the link's own, so it never counts as a
// tap on the row: the client link bubbles "clientClick" with what `clientEvent` says, the
// patient link "animalClick" with the row's patient and hospital. The row places the three.
class NameLinks {
public:
    // What the client link bubbles for the row record.
    using ClientEvent = std::function<QVariantMap(const QVariant& row)>;

    NameLinks(QWidget* row, const QString& clientName, const QString& animalName,
              const QString& textName, std::function<QVariant()> rowData, ClientEvent clientEvent);

    QPushButton* client() const { return m_client; }
    QPushButton* animal() const { return m_animal; }
    QLabel* text() const { return m_text; }

    // The two links, or the plain text.
    void showLinks(bool links);

private:
    QPushButton* m_client;
    QPushButton* m_animal;
    QLabel* m_text;
};
