#pragma once

#include "helper/viewerbase/ViewRecord.h"

class QLabel;
class Record;
class QPushButton;
class RetryButton;

namespace toolkit {
class ArrayCollection;
class AsyncImage;
class ListView;
} // namespace toolkit

// The patient record: name, age, breed, colour, weight in the hospital's unit, watchlist
// statuses and picture of one patient, opened with {hospitalId, petId} and, from the family
// list, `family` true. The loaded patient becomes the application's current patient, the
// visit is logged, and unless opened from the family list the owner becomes the current
// client. Its menu leads to the patient's clinical sections and client education.
class PetInfo : public ViewRecord {
    Q_OBJECT

public:
    explicit PetInfo(QWidget* parent = nullptr);

    QVariant returnObject() const override;

    bool fromFamily() const { return m_fromFamily; }
    QVariant petInfo() const { return m_petInfo; }
    QVariant clientInfo() const { return m_clientInfo; }
    QString petName() const { return m_petName; }
    QString age() const { return m_age; }
    QString breed() const { return m_breed; }
    QString color() const { return m_color; }
    QString weight() const { return m_weight; }
    QString status() const { return m_status; }
    // The photo thumbnail's address or the species picture's resource.
    QString imageSource() const { return m_imageSource; }
    toolkit::ArrayCollection* listMenu() const { return m_listMenu; }

    // Records that the member viewed the patient; an empty handler name means the pet service.
    void saveActivity(int animalId, int clientId, int hospitalId, const QString& handlerName);

protected:
    void creationComplete() override;

private:
    void load();
    void petLoaded();
    void showPet(Record pet);
    // The labels and picture of a patient record, nothing asked or logged.
    void showFields(const Record& pet);
    void loadOwner(const Record& pet);
    void ownerLoaded();
    void menuSelected(const QVariant& row);
    void openPhotoGallery();

    bool m_fromFamily = false;
    QVariant m_petInfo;
    QVariant m_clientInfo;
    QString m_petName, m_age, m_breed, m_color, m_weight, m_status, m_imageSource;
    toolkit::ArrayCollection* m_listMenu;
    toolkit::ListView* m_menu;
    strandkit::DelegateInvoker* m_dlGetPetInfo;
    strandkit::DelegateInvoker* m_dlAddLogActivity;
    strandkit::DelegateInvoker* m_dlGetClientInfo;
    toolkit::AsyncImage* m_image;
    QPushButton* m_btnPicture;
    QLabel* m_lblName;
    QLabel* m_lblDeceased;
    QLabel* m_lblAge;
    QLabel* m_lblBreed;
    QLabel* m_lblColor;
    QLabel* m_lblWeight;
    QLabel* m_lblStatus;
    RetryButton* m_retry;
};
