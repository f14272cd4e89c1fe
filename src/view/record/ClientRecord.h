#pragma once

#include "helper/viewerbase/ViewRecord.h"

#include <QPointer>

class GravatarImage;
class Record;
struct Fault;
class QLabel;
class QPushButton;
class QVBoxLayout;
class RetryButton;

namespace strandkit {
class ParalelTask;
}
namespace toolkit {
class ArrayCollection;
class ListView;
} // namespace toolkit

// The client record: name, address, phones, e-mail and picture of one client, opened with
// {hospitalId, clientId}. The loaded client becomes the application's current client and the
// current patient is cleared. Its menu leads to the family members, the upcoming appointments
// and client education; the picture leads to the client's photo gallery.
class ClientRecord : public ViewRecord {
    Q_OBJECT

public:
    explicit ClientRecord(QWidget* parent = nullptr);

    // The data object itself, marked "noRefresh" for the list below.
    QVariant returnObject() const override;

    QVariant clientInfo() const { return m_clientInfo; }
    QString clientName() const { return m_clientName; }
    QString address() const { return m_address; }
    QString city() const { return m_city; }
    QString phone() const { return m_phone; }
    QString cell() const { return m_cell; }
    QString email() const { return m_email; }
    QVariantList morePhone() const { return m_morePhone; }
    toolkit::ArrayCollection* listMenu() const { return m_listMenu; }
    GravatarImage* gravImg() const { return m_gravImg; }
    strandkit::DelegateInvoker* dlGetClient() const { return m_dlGetClient; }
    strandkit::DelegateInvoker* dlPhone() const { return m_dlPhone; }

protected:
    void creationComplete() override;

private:
    void load();
    void parTaskComplete();
    void parTaskFault(const Fault& fault);
    void showClient(const Record& client, const QVariantList& phones);
    void showPicture(const Record& client);
    void showMorePhones();
    void menuSelected(const QVariant& row);
    void openPhotoGallery();
    static void dial(const QString& number);

    QVariant m_clientInfo;
    QString m_clientName, m_address, m_city, m_phone, m_cell, m_email;
    QVariantList m_morePhone;
    toolkit::ArrayCollection* m_listMenu;
    toolkit::ListView* m_menu;
    strandkit::DelegateInvoker* m_dlGetClient;
    strandkit::DelegateInvoker* m_dlPhone;
    strandkit::ParalelTask* m_parTask;
    GravatarImage* m_gravImg;
    QPushButton* m_btnPicture;
    QLabel* m_lblName;
    QLabel* m_lblAddress;
    QLabel* m_lblCity;
    QPushButton* m_btnPhone;
    QPushButton* m_btnCell;
    QPushButton* m_btnEmail;
    QWidget* m_morephonecnt;
    QVBoxLayout* m_morePhoneRows;
    RetryButton* m_retry;
    bool m_failedThisRun = false;
};
