#pragma once

#include "toolkit/View.h"

class QLabel;
class QPushButton;
namespace strandkit {
class DelegateInvoker;
class Task;
} // namespace strandkit

// "Note Detail": one note row. Delete removes a member's own note ("VeDuzov") through the
// notes web service and archives any other; only a change the server confirms counts, and
// then the screen pops with "load" (else "noLoad"). The names open the client or patient
// record on the note's hospital; the attachments button opens the attachment viewer.
class NotesDetail : public toolkit::View {
    Q_OBJECT

public:
    static inline const QString DEFAULT = QStringLiteral("default");
    static inline const QString NO_CLIENT = QStringLiteral("noClient");
    static inline const QString NO_INFO = QStringLiteral("noInfo");

    explicit NotesDetail(QWidget* parent = nullptr);

    bool isStatusChange() const { return m_isStatusChange; }

protected:
    void creationComplete() override;

private:
    void confirmDelete();
    void deleteNote();
    void changeEnded(const QString& failure, strandkit::Task* task);
    void openLink(const QString& screen, const QVariantMap& link);

    strandkit::DelegateInvoker* m_diDeleteNote;
    strandkit::DelegateInvoker* m_diSetArchiveNote;
    QLabel* m_lblType;
    QLabel* m_lblTime;
    QLabel* m_lblUser;
    QLabel* m_lblSubject;
    QLabel* m_lblNote;
    QPushButton* m_btnClient;
    QPushButton* m_btnPatient;
    QPushButton* m_btnDelete;
    QPushButton* m_btnAttachments;
    bool m_isStatusChange = false;
};
