#pragma once

#include "toolkit/View.h"

class QLabel;
class RetryButton;
namespace strandkit {
class DelegateInvoker;
class Task;
} // namespace strandkit
namespace toolkit {
class BusyIndicator;
}

// "About & Help": the application's icon, the selected hospital with the date its practice
// data were last updated, and the support phone number and e-mail address, which a tap calls
// or writes to. A failed request ends the busy state with an alert and a "Try again" button;
// the links keep working throughout.
class AboutHelpView : public toolkit::View {
    Q_OBJECT

public:
    // Deployment settings of the support contact.
    static constexpr const char* SupportPhoneKey = "support/phone";
    static constexpr const char* SupportEmailKey = "support/email";
    static inline const QString LoadingState = QStringLiteral("loading");
    static inline const QString DefaultState = QStringLiteral("default");
    static inline const QString FailedState = QStringLiteral("failed");

    explicit AboutHelpView(QWidget* parent = nullptr);

    strandkit::DelegateInvoker* diGetLastUpdate() const { return m_diGetLastUpdate; }
    QLabel* lblHospital() const { return m_lblHospital; }
    QLabel* lblLastSync() const { return m_lblLastSync; }
    QLabel* lblPhone() const { return m_lblPhone; }
    QLabel* lblEmail() const { return m_lblEmail; }

    // The pattern of the last-update date.
    static QString df(const QVariant& date);

protected:
    void creationComplete() override;
    void label1_clickHandler();
    void label2_clickHandler();

private:
    void load();
    void diGetLastUpdate_completeHandler(strandkit::Task* task);
    // The hospital's name and last update of an answer's rows.
    void showRows(const QVariantList& rows);
    void loadFailed(const QString& reason);

    strandkit::DelegateInvoker* m_diGetLastUpdate;
    QLabel* m_img;
    QLabel* m_lblHospital;
    QLabel* m_lblLastSync;
    QLabel* m_lblPhone;
    QLabel* m_lblEmail;
    toolkit::BusyIndicator* m_busy;
    RetryButton* m_retry;
};
