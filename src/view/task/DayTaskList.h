#pragma once

#include "helper/viewerbase/HandledCalls.h"
#include "helper/viewerbase/ViewBase.h"
#include "toolkit/ArrayCollection.h"

#include <QDateTime>
#include <QPointer>

class DayStepper;
class HospitalSwitchGuard;
class MultiSelectComponent;
class QLabel;
class QVBoxLayout;
namespace strandkit {
class DelegateInvoker;
}
namespace toolkit {
class ListView;
}

// A list of tasks for one day, starting today: day steps and a date pick, a status filter that
// stays applied across days, and the task detail on a tap. Only the newest day's answer is
// shown, so fast steps never show one day's tasks under another's label. Kept alive under the
// screens it opens; it reloads the day when one of them returns REQUIRE_REFRESH. A screen says
// which call lists a day's tasks.
class DayTaskList : public ViewBase {
    Q_OBJECT

public:
    inline static const QString REQUIRE_REFRESH = QStringLiteral("requreiRefresh");

    explicit DayTaskList(QWidget* parent = nullptr);

    QDateTime currentDate() const { return m_currentDate; }
    toolkit::ArrayCollection* taskList() { return &m_taskList; }
    // The day text sent for a day ("MM/DD/YYYY").
    static QString dayText(const QDateTime& day);
    // The entries of the status filter and the stored status each one keeps ("" for all).
    static QString statusOfFilter(const QString& entry);

protected:
    // The call (not yet run, with its converter) that lists the tasks of `day`.
    virtual strandkit::DelegateInvoker* dayCall(const QString& day) = 0;
    // A widget above the day steps (a header).
    void addAboveDays(QWidget* widget);
    void creationComplete() override;
    void activate() override;

private:
    void loadDay();
    void dayLoaded(strandkit::Task* call);
    void dayFailed(strandkit::Task* call, const QString& reason);
    void openRow(int index, const QVariant& row);

    QDateTime m_currentDate;
    toolkit::ArrayCollection m_taskList;
    toolkit::ArrayCollection m_statusEntries;
    HandledCalls m_calls;
    QPointer<strandkit::Task> m_dayCall;
    HospitalSwitchGuard* m_hospital;
    DayStepper* m_dayBar;
    MultiSelectComponent* m_cmbStatus;
    toolkit::ListView* m_list;
    QLabel* m_loading;
    QLabel* m_empty;
    QVBoxLayout* m_column;
};
