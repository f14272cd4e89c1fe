#pragma once

#include "toolkit/ArrayCollection.h"
#include "toolkit/View.h"

#include <QDateTime>

class MultiSelectComboBox;
class QLabel;
class QToolButton;
struct Fault;
namespace strandkit {
class DelegateInvoker;
class Task;
} // namespace strandkit
namespace toolkit {
class ListView;
}

// What lies ahead at the hospital over three days from a start day: appointments, the
// member's tasks and follow-ups in one list, filtered by doctor or room and by kind.
// Pushed with no data it lists the whole hospital and follows a hospital switch; pushed from a
// client record (`clientId`, `hospitalId`, `petIds`) only that client's rows, and a switch
// closes it, as it closes the record. Kept alive while the detail, record and filter screens
// lie above it.
class UpcomingAppointmentView : public toolkit::View {
    Q_OBJECT

public:
    static inline const QString DOCTOR = QStringLiteral("doctor");
    static inline const QString ROOM = QStringLiteral("room");
    static inline const QString DATA_TASK = QStringLiteral("task");
    static inline const QString DATA_FOLLOWUP = QStringLiteral("followup");
    static inline const QString STATE_PATIENT = QStringLiteral("patient");
    static inline const QString NO_DOCTOR = QStringLiteral("No Doctor Preference");
    static inline const QString NO_ROOM = QStringLiteral("No Room");

    explicit UpcomingAppointmentView(QWidget* parent = nullptr);

    QDateTime currentDate() const { return m_currentDate; }
    void setCurrentDate(const QDateTime& date);
    QString currentDateStr() const { return m_currentDateStr; }
    QString futureDateStr() const { return m_futureDateStr; }
    QString filterType() const { return m_filterType; }
    QVariantList doctors() const { return m_doctors; }
    QVariantList rooms() const { return m_rooms; }
    toolkit::ArrayCollection* filterList() { return &m_filterList; }
    toolkit::ArrayCollection* scheduleList() { return &m_scheduleList; }
    toolkit::ListView* list() const { return m_list; }
    MultiSelectComboBox* cmbFilter() const { return m_cmbFilter; }

    // The converters: rows completed, sorted and filtered as the list shows them.
    static QVariantList appointmentConverter(const QVariant& envelope, const QString& filterType,
                                             const QVariantList& doctors,
                                             const QVariantList& rooms);
    static QVariantList followConverter(const QVariant& envelope, const QString& filterType,
                                        const QVariantList& doctors);
    static QVariantList taskConverter(const QVariant& envelope);
    // The converted rows of one client: appointments and follow-ups by its id, tasks by its id
    // or one of its patients'. A row that names no client is not the client's.
    static QVariantList ofClient(const QVariantList& rows, const QVariant& clientId,
                                 const QVariantList& petIds);
    // A server date, or date and time, text as a local moment (invalid when unreadable).
    static QDateTime parseDate(const QVariant& value);
    // The ids of the selected doctors, "No Doctor Preference" aside.
    static QVariantList doctorIds(const QVariantList& doctors);
    // The filter entries made from the doctor and room lists.
    static QVariantList doctorEntries(const QVariant& doctorsEnvelope);
    static QVariantList roomEntries(const QVariant& roomsEnvelope);

    void loadRange();

protected:
    void creationComplete() override;
    void activate() override;

private:
    void listsLoaded();
    void rangePartDone();
    void callFailed(const QString& what, const Fault& fault);
    void applyKindFilter();
    void pickStartDay();
    void openFilter();
    void onClientClick(const QVariant& item);
    // A record screen by name; says so when it is not available yet.
    void openRecord(const QString& screen, const QVariant& data);
    void petLoaded(strandkit::Task* task);

    QDateTime m_currentDate;
    QString m_currentDateStr, m_futureDateStr;
    QString m_filterType = DOCTOR;
    QVariant m_clientId; // invalid: the whole hospital
    QVariantList m_petIds;
    QVariantList m_doctors, m_rooms;
    toolkit::ArrayCollection m_filterList;
    toolkit::ArrayCollection m_scheduleList;
    strandkit::DelegateInvoker* m_dlGetAllDoctor;
    strandkit::DelegateInvoker* m_dlGetAllRoom;
    strandkit::DelegateInvoker* m_bsAppoint;
    strandkit::DelegateInvoker* m_bsFollow;
    strandkit::DelegateInvoker* m_bsTask;
    strandkit::DelegateInvoker* m_diGetPetById;
    int m_listsDone = 0;
    int m_rangeDone = 0;
    bool m_listsIn = false;
    MultiSelectComboBox* m_cmbFilter;
    toolkit::ListView* m_list;
    QLabel* m_noData;
    QLabel* m_loading;
    QToolButton* m_btnMenu;
};
