#pragma once

#include "helper/viewerbase/ViewBase.h"

class ButtonBar;
class QLabel;
class QPushButton;

// "Task Detail": one task row of a task list, worked on here: its status bar, archive, edit,
// replies and the task's patient. The row is the list's own object; the screen adds PetInfo
// (the loaded patient) to it and leaves the rest as the server sent it. A change counts only
// when the server confirms it; the screen then hands back REQUIRE_REFRESH.
class TelumaTaskDetail : public ViewBase {
    Q_OBJECT

public:
    static inline const QString DEFAULT = QStringLiteral("default");
    static inline const QString WITH_PET = QStringLiteral("withpet");

    explicit TelumaTaskDetail(QWidget* parent = nullptr);

    // The stored statuses in the bar's order.
    static const QStringList& statusNames();
    // The bar entry of a stored status: "New" 0, "Pending" 1, anything else 2.
    static int statusIndex(const QString& status);
    // The names of the assigned users with a UniqueId other than 0, or "(No user assigned)".
    static QString assignedUsersText(const QVariant& users);

    QString statusText() const { return m_status; }

protected:
    void creationComplete() override;
    void activate() override;

private:
    void showRow();
    void loadPatient();
    void patientLoaded(strandkit::Task* call);
    void changeStatus(int index);
    void statusEnded(strandkit::Task* call, bool delivered);
    void confirmArchive();
    void archiveEnded(strandkit::Task* call);
    void closeWithRefresh();

    strandkit::DelegateInvoker* m_diPet;
    strandkit::DelegateInvoker* m_diStatus;
    strandkit::DelegateInvoker* m_diArchive;
    QString m_status;
    QString m_statusAsked;
    QLabel* m_lblSubject;
    QLabel* m_lblStatus;
    QLabel* m_lblTime;
    QLabel* m_lblAssigned;
    QLabel* m_lblCategory;
    QLabel* m_lblDescription;
    QPushButton* m_btnPatient;
    ButtonBar* m_btStatus;
    QPushButton* m_btnEdit;
    QPushButton* m_btnReplies;
    QPushButton* m_btnArchive;
};
