#pragma once

#include "helper/viewerbase/HandledCalls.h"
#include "helper/viewerbase/ViewBase.h"
#include "toolkit/ArrayCollection.h"
#include "view/task/TaskRecurrence.h"

#include <QDateTime>

class ButtonBar;
class DateTimePicker;
class MultiSelectComboBox;
class QLineEdit;
class QPushButton;
class QTextEdit;
class RetryButton;
class TaskRecurrenceSection;
struct AddTaskNewVo;
namespace strandkit {
class ParalelTask;
}

// "Add Task": a new staff task (no data) or an edit of a task row. The categories and users of
// the current hospital load first; the task is one time (assigned and due date-times) or
// recurring (frequency, interval, start day, start and end times, weekdays or repeat-by, end).
// A save counts only when the server confirms it: the screen then pops with
// "requreiRefresh"; otherwise the message shows and the form stays as it is.
class AddTaskView : public ViewBase {
    Q_OBJECT

public:
    static inline const QString DEFAULT = QStringLiteral("default");
    static inline const QString RECURRING = QStringLiteral("recurring");
    static inline const QString DAILY = QStringLiteral("daily");
    static inline const QString WEEKLY = QStringLiteral("weekly");
    static inline const QString MONTHLY = QStringLiteral("monthly");
    // The one form of the date-times sent: "MM/DD/YYYY HH:NN:SS", 24-hour.
    static QString dateTimeText(const QDateTime& time);

    explicit AddTaskView(QWidget* parent = nullptr);

    bool isEdit() const { return m_isEdit; }
    QVariant selectedPatient() const { return m_patient; }
    // The recurrence choices as the form holds them.
    TaskRecurrence recurrence() const;
    QString generateRule() const;
    void parseRuleForUI(const QString& rule, const QDateTime& assigned, const QDateTime& due);
    // The record a save sends now.
    AddTaskNewVo taskRecord() const;

protected:
    void creationComplete() override;

private:
    void buildForm();
    void loadLists();
    void listsLoaded();
    void fillEdit();
    void takePatient(const QVariant& pet, const QString& text);
    void pickPatient();
    void showLayout();
    QString refusal() const;
    void save();
    void saveEnded(strandkit::Task* call);

    HandledCalls m_loads;
    strandkit::ParalelTask* m_parLists;
    strandkit::DelegateInvoker* m_diCategories;
    strandkit::DelegateInvoker* m_diUsers;
    strandkit::DelegateInvoker* m_diAddTask;
    strandkit::DelegateInvoker* m_diUpdateTask;
    toolkit::ArrayCollection m_categories;
    toolkit::ArrayCollection m_users;
    bool m_isEdit = false;
    bool m_listsLoaded = false;
    QVariant m_patient;

    RetryButton* m_retry;
    QLineEdit* m_txtSubject;
    QTextEdit* m_txtDescription;
    MultiSelectComboBox* m_cmbCategory;
    MultiSelectComboBox* m_cmbUsers;
    QPushButton* m_btnPatient;
    ButtonBar* m_btRecurrence;
    DateTimePicker* m_dtAssign;
    DateTimePicker* m_dtDue;
    TaskRecurrenceSection* m_recurrence;
    QPushButton* m_btnSave;
};
