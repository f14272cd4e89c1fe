#pragma once

#include <QVariant>
#include <QWidget>

class QPushButton;

// A patient found by the association search: the patient and client links and the associate
// action ("associatedLabwork" with the row).
class SearchResultAssociatedPetItemRenderer : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    explicit SearchResultAssociatedPetItemRenderer(QWidget* parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant& data);

private:
    QVariant m_data;
    QPushButton* m_lblPatient;
    QPushButton* m_lblOwner;
    QPushButton* m_btnAssociate;
};
