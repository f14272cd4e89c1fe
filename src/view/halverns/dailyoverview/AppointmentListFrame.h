#pragma once

#include "helper/viewerbase/DateWindowBar.h"
#include "helper/viewerbase/MenuScreen.h"
#include "helper/viewerbase/PagedListController.h"
#include "helper/viewerbase/ReviewListBody.h"
#include "helper/viewerbase/ReviewMarker.h"
#include "view/halverns/dailyoverview/AppointmentRow.h"
#include "view/halverns/dailyoverview/AppointmentRowConverter.h"

class RetryButton;
class ShowSwitch;
namespace strandkit {
class DelegateInvoker;
class Task;
} // namespace strandkit

// The frame of the web-site appointment lists: the date window with Go, the show-all
// switch, the doctors of the hospital with the list's saved selection, the paged rows, the
// mark bar, the record links, the row action and the view menu (doctor filter first, no
// review item). A list names its calls, its saved selection, its filter and its row action.
//
// A full load asks for the doctors, then for page 1 of the default window. A marking that
// the server accepts reloads page 1 from the server. Coming back from a screen the list
// opened acts on that screen's answer: a confirmed doctor filter reloads page 1 with its
// doctors, "noRefresh" keeps rows, page and ticks.
class AppointmentListFrame : public MenuScreen {
    Q_OBJECT

public:
    struct Setup {
        QString title;
        AppointmentRowStyle rows;
        // The default window, in days from today.
        int startDays = 0;
        int endDays = 3;
        // The saved doctor selection the doctor list is built from.
        QString savedDoctors;
        // The doctor filter screen, pushed with {doctors}.
        QString doctorFilter;
        AppointmentRowConverter::TimeText timeText = AppointmentRowConverter::TimeText::Span;
        // A missing patient name shows as "No Pet".
        bool noPetName = true;
        // The view menu's add-task, add-note and send-survey items.
        bool recordItems = true;
    };

    // The page call's arguments: the selected doctors' ids, the page record (PaginationVo),
    // the show-all flag and the window of the query.
    using PageArguments =
        std::function<QVariantList(const QVariantList& doctorIds, const QVariant& paging,
                                   bool showAll, const DateWindow& window)>;
    // A marking's arguments for the ticked rows' ids.
    using MarkArguments = std::function<QVariantList(const QVariantList& ids, bool reviewed)>;

    explicit AppointmentListFrame(Setup setup, QWidget* parent = nullptr);

    PagedListController* paging() const { return m_body->paging(); }
    ReviewMarker* marks() const { return m_body->marks(); }
    DateWindowBar* windowBar() const { return m_window; }
    toolkit::ListView* list() const { return m_body->list(); }
    QVariantList doctors() const { return m_doctors; }
    bool hasDoctorList() const { return m_hasDoctors; }
    bool showAll() const;
    QString answer() const { return m_answer; }

    static inline const QString FILTER = QStringLiteral("filter");
    static inline const QString NO_REFRESH = QStringLiteral("noRefresh");

protected:
    // The page call, cached under `cacheId` when one is given.
    void setPageQuery(strandkit::DelegateInvoker::Operation operation, PageArguments arguments,
                      const QString& cacheId = {});
    // The page arguments in the wrappers' order of most lists: doctor ids, page record, the
    // show-all flag twice, from, to and the hospital.
    static PageArguments doctorsPageWindowHospital();
    // The mark and unmark call; an accepted marking reloads page 1 (after emptying the page
    // cache when the list has one).
    void setMarkCall(strandkit::DelegateInvoker::Operation operation, MarkArguments arguments);
    // The hospital record and the hospital's first template of `type`, asked for together
    // for the row tapped; `prepared` runs when both arrived (only for the newest request,
    // while the list shows). A refused answer is reported as the list's failed call; a
    // missing hospital record or template says so, with `noTemplateText` for the latter.
    using Prepared = std::function<void(const QVariant& row, const QVariant& firstTemplate,
                                        const QVariant& hospital)>;
    void prepareWithTemplate(const QString& type, const QVariant& row,
                             const QString& noTemplateText, Prepared prepared);
    // What a list adds to each shaped row.
    virtual void shapeMore(const QVariant& row);
    // The row's action, with the record of the row tapped.
    virtual void rowAction(const QVariant& row);

    // The doctors, then page 1 of the default window.
    void fullLoad();
    // Page 1 of the query's window with the doctors held.
    void reloadPageOne();
    // Page 1 anew from the server (after a change there).
    void reloadFromServer();

    // Takes the answer of a screen popped above the list and acts on it.
    virtual void takeReturn(const QVariant& returned);
    // What a show does when no answer is in force: a full load.
    virtual void showWithoutAnswer();
    void activate() override;

private:
    void loadDoctors();
    void doctorsArrived(strandkit::Task* task);
    void openFilter();
    void actOnAnswer();

    Setup m_setup;
    ReviewListBody* m_body;
    DateWindowBar* m_window;
    ShowSwitch* m_btnShowAll;
    strandkit::DelegateInvoker* m_diDoctors;
    RetryButton* m_doctorsRetry;
    QVariantList m_doctors;
    bool m_hasDoctors = false;
    bool m_hasCache = false;
    QString m_answer;
    int m_preparation = 0;
};
