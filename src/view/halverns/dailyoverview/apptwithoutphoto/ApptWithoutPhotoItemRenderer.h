#pragma once

#include <QVariant>
#include <QWidget>

class QLabel;
class QPushButton;

// An appointment of a patient without a web-site photo: the client and patient links, the
// time and doctor, and the upload button ("uploadImageClick" with the row).
class ApptWithoutPhotoItemRenderer : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    explicit ApptWithoutPhotoItemRenderer(QWidget* parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant& data);

private:
    QVariant m_data;
    QPushButton* m_lblOwner;
    QPushButton* m_lblPatient;
    QLabel* m_lblDate;
    QLabel* m_lblDoctor;
    QPushButton* m_btnUpload;
};
