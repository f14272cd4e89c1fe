#pragma once

#include "toolkit/View.h"
#include "view/notes/NotesFilterObject.h"

class DateSelectComponent;
class MultiSelectComponent;
class QCheckBox;
class QLabel;
class QPushButton;
namespace strandkit {
class DelegateInvoker;
class Task;
} // namespace strandkit
namespace toolkit {
class ArrayCollection;
}

// "Note Filter": the notes list's date window, note type, author, client or patient and
// attachment switch. Apply hands back a NotesFilterObject, cancel and back "noLoad". The
// types "Client" and "Patient" list the hospital's clients or patients that have notes in an
// extra chooser; an answer for a type the user has left is dropped.
class NotesFilter : public toolkit::View {
    Q_OBJECT

public:
    static inline const QString DEFAULT = QStringLiteral("default");
    static inline const QString CLIENT = QStringLiteral("client");
    static inline const QString PET = QStringLiteral("pet");
    static constexpr int CLIENT_INDEX = 2;
    static constexpr int PATIENT_INDEX = 6;

    explicit NotesFilter(QWidget* parent = nullptr);

    // The type table: {label, value} rows in order.
    static QVariantList typeNoteList();
    // The object the controls stand for.
    NotesFilterObject filterObject() const;

protected:
    void creationComplete() override;

private:
    void typePicked();
    void loadNamesFor(int typeIndex);
    void namesArrived(int typeIndex, strandkit::Task* task);
    void apply();
    void cancel();

    strandkit::DelegateInvoker* m_diClientNameList;
    strandkit::DelegateInvoker* m_diPatientNameList;
    toolkit::ArrayCollection* m_types;
    toolkit::ArrayCollection* m_users;
    toolkit::ArrayCollection* m_names;
    DateSelectComponent* m_dateStart;
    DateSelectComponent* m_dateEnd;
    MultiSelectComponent* m_cmbType;
    MultiSelectComponent* m_cmbUser;
    MultiSelectComponent* m_cmbAdded;
    QLabel* m_lblAdded;
    QCheckBox* m_chkAttachment;
    QPushButton* m_btnCancel;
    QPushButton* m_btnApply;
    QString m_receivedParam;
    // The type whose list is awaited; a list for any other is old.
    int m_awaitedType = -1;
};
