#pragma once

#include "helper/viewerbase/HandledCalls.h"
#include "helper/viewerbase/MenuScreen.h"
#include "strandkit/task/DelegateInvoker.h"
#include "toolkit/ListView.h"

#include <QPointer>

class DateWindowBar;
class PagedListController;
class QLabel;
class QPushButton;
class RetryButton;
class ReviewMarker;
class Record;

// The frame of the daily-overview appointment lists that pick doctors: the hospital's doctors
// (ticked as saved on the device) load first, then page 1 of the date window; Go, the
// show-all switch, a confirmed doctor filter and a mark load page 1 again. Ticked rows are
// marked reviewed or not reviewed under the list's tab text. Its own view menu puts the
// doctor filter first, has no review item, and its survey item fills the built-in survey
// mail. The screen stays as it was while the screens it opens are shown; what they hand back
// sets its refresh mode, and "filter" reloads page 1 on each return.
class AppointmentReviewList : public MenuScreen {
    Q_OBJECT

public:
    struct Setup {
        QString title;
        // The list operation: (doctor ids, paging, show all, show all, from, to).
        strandkit::DelegateInvoker::Operation operation;
        QString cacheId;
        QString tabText;          // sent with UpdateReviewStatus
        QString doctorDictionary; // the saved doctor ticks read
        QString filterScreen;     // the doctor filter pushed by the first menu item
        int startDays = 0;        // the default window, in days from today
        int endDays = 3;
        bool noPetName = true; // a missing PatientName becomes "No Pet"
        toolkit::ListView::RendererFactory rows;
    };

    static inline const QString NO_REFRESH = QStringLiteral("noRefresh");
    static inline const QString FILTER = QStringLiteral("filter");

    AppointmentReviewList(Setup setup, QWidget* parent = nullptr);

    PagedListController* paging() const { return m_paging; }
    ReviewMarker* marks() const { return m_marks; }
    DateWindowBar* windowBar() const { return m_window; }
    toolkit::ListView* list() const { return m_list; }
    QVariantList doctors() const { return m_doctors; }
    bool hasDoctors() const { return m_doctorsLoaded; }
    bool showAll() const { return m_showAll; }
    QString refreshMode() const { return m_refreshMode; }

    // The appointment row as the list shows it: start and end as dates, the time text
    // `TheDate` (a range only past five minutes), "No Name", "No Doctor" for an empty doctor,
    // "No Pet" when `noPet`, and `Species`.
    static void shapeAppointment(Record row, bool noPet);
    // "MM/dd/yyyy hh:mm AP" of the server's date and time texts; invalid when unreadable.
    static QDateTime appointmentTime(const QVariant& date, const QVariant& time);
    // The doctor entries of GetAllDoctor's rows, ticked from `dictionary`.
    static QVariantList doctorEntries(const QVariant& answer, const QString& dictionary);

protected:
    void activate() override;
    // A list adds its own fields to each shaped row.
    virtual void shapeMore(Record row);

private:
    void takeHandedBack(const QVariant& value);
    void loadDoctors();
    void doctorsLoaded(strandkit::Task* call);
    void doctorsFailed(strandkit::Task* call, const QString& reason);
    void reload();
    void openFilter();

    Setup m_setup;
    toolkit::ListView* m_list;
    DateWindowBar* m_window;
    QPushButton* m_btnShowAll;
    QLabel* m_noData;
    QWidget* m_loading;
    QWidget* m_markBar;
    QPushButton* m_btnReviewed;
    QPushButton* m_btnNotReviewed;
    RetryButton* m_doctorRetry;
    PagedListController* m_paging;
    ReviewMarker* m_marks;
    HandledCalls m_calls;
    QPointer<strandkit::Task> m_doctorCall;
    QVariantList m_doctors;
    bool m_doctorsLoaded = false;
    bool m_showAll = false;
    QString m_refreshMode;
};
