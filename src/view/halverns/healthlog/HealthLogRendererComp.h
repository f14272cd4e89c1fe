#pragma once

#include <QVariant>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace halverns {

// The content of a practice health-log row: the tick, the client and the patient (each opens
// its record), the entry's date and time, the client's phone (a tap calls it) and the arrow.
// A tick writes the entry's `selected` and bubbles "itemChecked" with the new state.
class HealthLogRendererComp : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    explicit HealthLogRendererComp(QWidget* parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant& data);
    // The event a tick bubbles: "itemChecked" unless a list hears another.
    void setTickEvent(const QString& type) { m_tickEvent = type; }

private:
    void tickTapped();

    QVariant m_data;
    QString m_tickEvent = QStringLiteral("itemChecked");
    QCheckBox* m_check;
    QPushButton* m_client;
    QPushButton* m_patient;
    QLabel* m_date;
    QPushButton* m_phone;
    QToolButton* m_arrow;
};

} // namespace halverns
