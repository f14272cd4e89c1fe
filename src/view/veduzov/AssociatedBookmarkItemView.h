#pragma once

#include <QVariant>
#include <QWidget>

class QPushButton;

// One client and patient record a bookmark is linked to: the client line, the phone line with
// its icon, and the patient line. The client line bubbles "ownerClick" with {hospitalId,
// clientId}, the patient line "patientClick" with {hospitalId, petId}; the phone line calls
// the number as shown.
class AssociatedBookmarkItemView : public QWidget {
    Q_OBJECT
public:
    explicit AssociatedBookmarkItemView(const QVariant& association, QWidget* parent = nullptr);

    QVariant data() const { return m_data; }

    // The lines' texts for an association record {HospitalId, Client, Animal}.
    static QString clientText(const QVariant& association);
    static QString phoneText(const QVariant& association);
    static QString patientText(const QVariant& association);

private:
    QVariant m_data;
    QPushButton* m_btnClient;
    QPushButton* m_btnPhone;
    QPushButton* m_btnPatient;
};
