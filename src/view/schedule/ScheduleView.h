#pragma once

#include "helper/viewerbase/ViewBase.h"
#include "toolkit/ArrayCollection.h"
#include "view/schedule/ScheduleRows.h"

#include <QDate>
#include <QDateTime>
#include <QPair>
#include <QSet>

class HospitalSwitchGuard;
class QButtonGroup;
class QLabel;
class QPushButton;
class RetryButton;
class ScheduleConfigurationModel;
namespace strandkit {
class DelegateInvoker;
}
namespace toolkit {
class ListView;
}

// The schedule tab: one day of the hospital's appointments (patient mode) or of the boarding
// stays that cover it (boarding mode). Every day fetched stays held, so going back to a day,
// switching mode or filtering again costs no call. Kept alive under the filter, the detail and
// the records. The rows and their filter rules are ScheduleRows', named through the tab too.
class ScheduleView : public ViewBase, public ScheduleRows {
    Q_OBJECT

public:
    static inline const QString REFRESH = QStringLiteral("Refresh");
    static inline const QString NO_REFRESH = QStringLiteral("noRefresh");

    explicit ScheduleView(QWidget* parent = nullptr);

    int scheduleType() const { return m_scheduleType; }
    QString schedulefilter() const { return m_schedulefilter; }
    QVariantList doctors() const { return m_doctors; }
    QVariantList rooms() const { return m_rooms; }
    QVariantList boardingFilter() const { return m_boardingFilter; }
    QDateTime currentDate() const { return m_currentDate; }
    QString currentDateString() const { return m_currentDateString; }
    toolkit::ArrayCollection* scheduleList() { return &m_scheduleList; }
    QVariantList patientScheduleList() const { return m_patientRows; }
    QVariantList boardingScheduleList() const { return m_boardingRows; }
    bool hasListsLoaded() const { return m_listsLoaded; }

    // The saved choices, made when the configuration holds none.
    static ScheduleConfigurationModel* savedChoices();

    void setScheduleType(int type);
    void showDay(const QDate& day);
    void previousDay();
    void nextDay();
    void pickDay();
    void openFilter();

protected:
    void activate() override;

private:
    void loadDoctorsAndRooms();
    void listPartDone();
    void listsFailed(const QString& reason);
    // The day the member chose last (kept across a schedule made anew), else today.
    static QDate openingDay();
    void chooseDay(const QDate& day);
    void getScheduleData();
    // While the day in view loads, no row of another day or mode stays under its header.
    void awaitDay();
    void requestDay(int type, const QDate& day);
    void dayArrived(int type, const QDate& day, const QVariant& envelope);
    void applyFilter();
    void takeFilterResult(const QVariant& returned);
    void hospitalChanged();
    void openRow(const QVariant& row);

    int m_scheduleType = STATE_PATIENT;
    QString m_schedulefilter = FILTER_DOCTOR;
    QVariantList m_doctors, m_rooms, m_boardingFilter;
    bool m_listsLoaded = false;
    QDateTime m_currentDate;
    QString m_currentDateString;
    QVariantList m_patientRows, m_boardingRows;
    toolkit::ArrayCollection m_scheduleList;
    QSet<QDate> m_dictMonthApp, m_dictMonthBoarding;
    // Days asked and not answered yet, per mode: asked again, they are not sent twice.
    QSet<QPair<int, QDate>> m_pending;
    QString m_refreshFlag;
    int m_generation = 0;
    int m_filterGeneration = -1;
    int m_listsDone = 0;
    bool m_listsFailed = false;

    int m_listLoad = 0;
    QVariant m_doctorAnswer, m_roomAnswer;
    HospitalSwitchGuard* m_hospital;
    QPushButton* m_btnPatient;
    QPushButton* m_btnBoarding;
    QButtonGroup* m_modes;
    QPushButton* m_btnPrev;
    QPushButton* m_btnNext;
    QPushButton* m_btnDate;
    toolkit::ListView* m_list;
    QLabel* m_loading;
    QLabel* m_noData;
    RetryButton* m_retry;
};
