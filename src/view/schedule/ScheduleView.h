#pragma once

#include "helper/viewerbase/ViewBase.h"
#include "toolkit/ArrayCollection.h"

#include <QDate>
#include <QDateTime>
#include <QPair>
#include <QSet>

class HospitalSwitchGuard;
class QButtonGroup;
class QLabel;
class QPushButton;
class QToolButton;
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
// the records.
class ScheduleView : public ViewBase {
    Q_OBJECT

public:
    static constexpr int STATE_PATIENT = 0;
    static constexpr int STATE_BOARDING = 1;
    static inline const QString FILTER_DOCTOR = QStringLiteral("doctor");
    static inline const QString FILTER_ROOM = QStringLiteral("room");
    static inline const QString FILTER_GHOST = QStringLiteral("ghost");
    static inline const QString NO_DOCTOR_PREFERENCE = QStringLiteral("No Doctor Preference");
    static inline const QString NO_ROOM = QStringLiteral("No Room");
    static inline const QString NO_DOCTOR = QStringLiteral("No Doctor");
    static inline const QString NO_INFORMATION = QStringLiteral("No information available");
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

    // The day text the server reads: "MM/dd/yyyy".
    static QString dayText(const QDate& day);
    // The first and last day texts of the day's month.
    static QPair<QString, QString> monthRange(const QDate& day);
    // "No Doctor"/"No Room" stand for a value that is absent, empty or one white-space char.
    static bool isBlankName(const QVariant& value);
    // Filter entries from a doctor or room answer, saved ticks applied, the end entry last.
    static QVariantList doctorEntries(const QVariant& envelope, const QVariantMap& saved);
    static QVariantList roomEntries(const QVariant& envelope, const QVariantMap& saved);
    // The rows of an answer, completed for the list.
    static QVariantList patientScheduleResultConverter(const QVariant& envelope);
    static QVariantList boardingResultConverter(const QVariant& envelope);
    // One facility entry per facility of `rows`, in name order; a facility already in `held`
    // keeps its tick, a new one arrives ticked.
    static QVariantList facilityEntries(const QVariantList& rows, const QVariantList& held);
    static bool patientAppointmentFilterFunction(const QVariant& row, const QDate& day,
                                                 const QString& filterMode,
                                                 const QVariantList& doctors,
                                                 const QVariantList& rooms,
                                                 const ScheduleConfigurationModel* flags);
    static bool boardingFilterFunction(const QVariant& row, const QDate& day,
                                       const QVariantList& facilities);
    // The saved choices, made when the configuration holds none.
    static ScheduleConfigurationModel* savedChoices();

    void setScheduleType(int type);
    void showDay(const QDate& day);
    void previousDay();
    void nextDay();
    void pickDay();
    void openFilter();
    void openCallout();

protected:
    void activate() override;

private:
    void loadDoctorsAndRooms();
    void listPartDone();
    void listsFailed(const QString& reason);
    void getScheduleData();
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
    QToolButton* m_btnCallout;
};
