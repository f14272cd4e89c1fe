#pragma once

#include <QPointer>
#include <QWidget>

class QPushButton;
namespace toolkit {
class AsyncImage;
class ViewNavigator;
} // namespace toolkit

// The header above a patient's sections: the current patient and its owner, read from the
// application model at each tap. The owner label opens the owner's client record, the patient
// label a new patient record, on the navigator the host hands in `navigator`.
class WidgetPetInfo : public QWidget {
    Q_OBJECT

public:
    explicit WidgetPetInfo(QWidget* parent = nullptr);

    // The host's navigator; while it is unset a tap does nothing.
    QPointer<toolkit::ViewNavigator> navigator;

    void openOwner();
    void openPatient();

private:
    void showCurrentPatient();

    toolkit::AsyncImage* m_img;
    toolkit::AsyncImage* m_imgC;
    QPushButton* m_lblPatient;
    QPushButton* m_lblOwner;
};
