/*
 * Puts a paged review list and a single patient's lab list on the shared screen bases. The date
 * window and the doctors chosen on the filter screen go into each page call through a function
 * that reads them at call time. Ticks live in the row records: TickRow writes them there and
 * announces the change with a bubbling event, and the marking calls are built from the rows. An
 * accepted marking reloads the paged list from page one, while the lab detail returns to the
 * screen before it.
 */
#pragma once

// Small screens built on the screen bases the way the review lists will be: a paged,
// dated, markable list with record links and a doctor filter, and a group detail.

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/viewerbase/DateWindowBar.h"
#include "helper/viewerbase/FilterEntries.h"
#include "helper/viewerbase/FilterResult.h"
#include "helper/viewerbase/FilterScreen.h"
#include "helper/viewerbase/GroupDetail.h"
#include "helper/viewerbase/PagedListController.h"
#include "helper/viewerbase/RecordLinks.h"
#include "helper/viewerbase/ReviewMarker.h"
#include "platform/amf/Record.h"
#include "toolkit/ItemRenderer.h"
#include "toolkit/ListView.h"
#include "toolkit/View.h"
#include "toolkit/ViewNavigator.h"
#include "view/components/LoadingView.h"
#include "vo/halverns/PaginationVo.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// A row with a tick, the owner and patient links and the phone.
class TickRow : public toolkit::ItemRenderer {
public:
    TickRow()
        : m_tick(new QCheckBox(this))
        , m_owner(new QPushButton(this))
        , m_patient(new QPushButton(this))
        , m_phone(new QPushButton(this)) {
        m_tick->setObjectName(QStringLiteral("tick"));
        m_owner->setObjectName(QStringLiteral("owner"));
        m_patient->setObjectName(QStringLiteral("patient"));
        m_phone->setObjectName(QStringLiteral("phone"));
        auto* row = new QHBoxLayout(this);
        // The element type is spelled out because a bare brace list of QCheckBox and QPushButton
        // pointers has no common type to deduce.
        for (QWidget* part : std::initializer_list<QWidget*>{m_tick, m_owner, m_patient, m_phone})
            row->addWidget(part);
        // clicked comes only from the user. The setChecked() in setData() doesn't emit it, so
        // showing another row neither writes to the record nor announces a change.
        QObject::connect(m_tick, &QCheckBox::clicked, this, [this](bool ticked) {
            // The Record made here is a temporary, so the tick lasts only because the change
            // reaches the row's own record. It is written before the event goes out, so a listener
            // finds the new value.
            Record::from(data()).set(tickField, ticked);
            bubble(QStringLiteral("selectionChange"));
        });
        QObject::connect(m_owner, &QPushButton::clicked, this, [this] {
            // The row is read at the moment of the click, because setData() may have given this
            // renderer another row since it was built.
            const Record row = Record::from(data());
            RecordLinks::raise(this, RecordLinks::OWNER_CLICK,
                               RecordLinks::ownerLink(54, row.value(QStringLiteral("OwnerId"))));
        });
        QObject::connect(m_patient, &QPushButton::clicked, this, [this] {
            const Record row = Record::from(data());
            RecordLinks::raise(
                this, RecordLinks::PATIENT_CLICK,
                RecordLinks::patientLink(54, row.value(QStringLiteral("PatientId"))));
        });
        QObject::connect(m_phone, &QPushButton::clicked, this,
                         [this] { RecordLinks::callPhone(m_phone->text()); });
    }
    // The base call stores the value that data() returns, and the click handlers rely on it. All
    // four parts are set each time so that nothing remains from the previous row; the tick comes
    // from the record and so survives scrolling.
    void setData(const QVariant& value) override {
        ItemRenderer::setData(value);
        const Record row = Record::from(value);
        m_tick->setChecked(row.value(tickField).toBool());
        m_owner->setText(row.value(QStringLiteral("OwnerName")).toString());
        m_patient->setText(row.value(QStringLiteral("PatientName")).toString());
        m_phone->setText(row.value(QStringLiteral("Phone")).toString());
    }
    // Ten rows fill more than the test window, so that the list scrolls.
    int measuredHeight(int) const override { return 120; }

    // The field that holds the tick. LabGroupDetail passes the same constant to GroupDetail, so
    // rows and group agree on the name.
    static inline const QString tickField = QStringLiteral("Selected");

private:
    QCheckBox* m_tick;
    QPushButton* m_owner;
    QPushButton* m_patient;
    QPushButton* m_phone;
};

class TestDoctorFilter : public FilterScreen {
public:
    static inline const QString Saved = QStringLiteral("selectedDoctorAppointmentBouncedEmail");
    TestDoctorFilter() {
        setTitle(QStringLiteral("Choose Doctors"));
        // The key "doctors" must stay the same in three places: here, in the map that openFilter()
        // passes and in the list that activate() reads from the result.
        addKind(QStringLiteral("doctors"), QStringLiteral("doctor"), QStringLiteral("Doctors"),
                Saved);
    }
};

// The bounced-e-mail review list, the way the review lists use the bases.
class BouncedList : public toolkit::View {
public:
    BouncedList()
        : m_list(new toolkit::ListView(this))
        , m_window(new DateWindowBar(this))
        , m_noData(new QLabel(QStringLiteral("No appointments"), this))
        , m_loading(new LoadingView(this))
        , m_bar(new QWidget(this)) {
        // The doctors and m_started are plain members, so they must outlast the filter screen
        // pushed on top. A screen built anew on return would have lost both.
        setKeptAlive(true);
        setTitle(QStringLiteral("Appointment with Bounced Email"));
        m_list->setObjectName(QStringLiteral("list"));
        m_list->setItemRenderer<TickRow>();
        m_noData->setObjectName(QStringLiteral("noData"));
        m_loading->setObjectName(QStringLiteral("loadingView"));
        m_bar->setObjectName(QStringLiteral("markBar"));
        m_window->setDefaultSpan(0, 3);
        DailyOverviewService* service = ServiceLocator::getInstance()->dailyOverviewServices;

        m_paging = new PagedListController(this, m_list);
        // The function runs for each page asked for and reads the doctors and the window then, so
        // after either changes a reload() is enough. The list it returns must follow the parameter
        // order of the service operation.
        m_paging->setOperation(
            bindOperation(service, &DailyOverviewService::GetDailyAppointmentWithEmailBounced),
            [this](int page, int size) {
                PaginationVo paging;
                paging.PageIndex = page;
                paging.PageSize = size;
                const DateWindow window = m_window->window();
                return QVariantList{
                    QVariant(FilterEntries::selectedValues(doctors, QStringLiteral("idDoctor"))),
                    QVariant::fromValue(paging),
                    false,
                    false,
                    window.startText(),
                    window.endText()};
            },
            CacheId);
        m_paging->useStates(m_loading, m_noData);
        m_paging->setFailureText(QStringLiteral("Loading the appointments"));
        m_paging->followHospital();
        QObject::connect(m_window, &DateWindowBar::windowChosen, m_paging,
                         &PagedListController::reload);

        // Comes after m_paging because it works on that controller's rows and uses its hospital
        // guard.
        marks = new ReviewMarker(this, m_paging->rows(), m_bar);
        marks->watch(m_list);
        marks->setGuard(m_paging->hospitalGuard());
        auto* reviewed = new QPushButton(QStringLiteral("Reviewed"), m_bar);
        reviewed->setObjectName(QStringLiteral("btnReviewed"));
        auto* each = new QPushButton(QStringLiteral("Each"), m_bar);
        each->setObjectName(QStringLiteral("btnEach"));
        auto* barRow = new QHBoxLayout(m_bar);
        barRow->addWidget(reviewed);
        barRow->addWidget(each);
        const auto update = bindOperation(service, &DailyOverviewService::UpdateReviewStatus);
        ReviewMarker::Mark all;
        all.what = QStringLiteral("Marking as reviewed");
        all.operation = update;
        // Sends all the rows in a single call: Ids 3 and 5 give one argument list whose first
        // entry holds both.
        all.calls = [](const QVariantList& rows) {
            return QList<QVariantList>{{ReviewMarker::idsOf(rows, QStringLiteral("Id")),
                                        DailyOverviewService::BOUNCE_TAB, true}};
        };
        all.accepted = ReviewMarker::reloadPageOne(m_paging);
        marks->addMark(reviewed, all);
        // Copied once the text, operation and accepted handler are filled in, so only the way the
        // calls are built differs. Anything set on the first mark after this line would be missing
        // here.
        ReviewMarker::Mark oneByOne = all;
        // One call for each row: Ids 3 and 5 give two argument lists, the first with 3 and the
        // second with 5. Each id is still wrapped in a list, the form that the operation gets in
        // the other mark too.
        oneByOne.calls = [](const QVariantList& rows) {
            QList<QVariantList> calls;
            for (const QVariant& row : rows)
                calls.append({QVariantList{Record::from(row).value(QStringLiteral("Id"))},
                              DailyOverviewService::BOUNCE_TAB, true});
            return calls;
        };
        marks->addMark(each, oneByOne);

        RecordLinks::attach(this, m_list);
        auto* column = new QVBoxLayout(this);
        column->addWidget(m_window);
        column->addWidget(m_loading);
        column->addWidget(m_list, 1);
        column->addWidget(m_noData, 1);
        column->addWidget(m_paging->retryButton());
        column->addWidget(m_bar);
    }

    static inline const QString CacheId =
        QStringLiteral("dailyOverviewServices.GetDailyAppointmentWithEmailBounced");

    PagedListController* paging() const { return m_paging; }
    DateWindowBar* windowBar() const { return m_window; }
    toolkit::ListView* list() const { return m_list; }
    // Hands the current choice to the filter screen, so it has the doctors picked earlier.
    void openFilter() {
        navigator()->pushView<TestDoctorFilter>(QVariantMap{{"doctors", doctors}});
    }

    // The choice from the last confirmed filter; empty until there is one.
    QVariantList doctors;
    ReviewMarker* marks;

protected:
    // A confirmed filter result replaces the doctors and reloads. Any other activation after the
    // first, such as coming back from a filter that wasn't confirmed, falls through and leaves the
    // rows and their ticks as they are.
    void activate() override {
        const FilterResult filter = FilterResult::from(returnedObject());
        if (filter.isConfirmed()) {
            doctors = filter.list(QStringLiteral("doctors"));
            m_paging->reload();
            return;
        }
        if (!m_started) {
            m_started = true;
            // The window is applied before the load because the page call takes its start and end
            // from it.
            m_window->apply();
            m_paging->reload();
        }
    }

private:
    toolkit::ListView* m_list;
    DateWindowBar* m_window;
    QLabel* m_noData;
    LoadingView* m_loading;
    QWidget* m_bar;
    PagedListController* m_paging;
    // Set on the first activation without a filter result, so that the initial load runs only
    // once.
    bool m_started = false;
};

// One patient's lab tests: pending only or all, marked reviewed, then back.
class LabGroupDetail : public toolkit::View {
public:
    LabGroupDetail()
        : m_list(new toolkit::ListView(this))
        , m_toggle(new QPushButton(QStringLiteral("Show reviewed"), this))
        , m_strip(new QWidget(this)) {
        m_list->setObjectName(QStringLiteral("list"));
        m_list->setItemRenderer<TickRow>();
        m_toggle->setObjectName(QStringLiteral("btShow"));
        m_strip->setObjectName(QStringLiteral("btContainer"));
        auto* mark = new QPushButton(QStringLiteral("Mark as reviewed"), m_strip);
        mark->setObjectName(QStringLiteral("btnMark"));
        (new QHBoxLayout(m_strip))->addWidget(mark);
        // The group brings its own marker, so the screen only adds a mark to it below and doesn't
        // build a ReviewMarker itself.
        group = new GroupDetail(this, m_list, m_toggle, m_strip, TickRow::tickField);
        ReviewMarker::Mark reviewed;
        reviewed.what = QStringLiteral("Marking the tests");
        reviewed.operation = bindOperation(ServiceLocator::getInstance()->vevadiZervices,
                                           &VevadizService::UpdateMultipleRecentLabStatus);
        // Limits the mark to tests still pending. The toggle can bring reviewed tests into the
        // list as well, and those aren't to be sent again.
        reviewed.takes = [](const QVariant& test) {
            return Record::from(test).value(QStringLiteral("Status")).toString() == "Pending";
        };
        reviewed.nothingTicked = QStringLiteral("Please check your item to mark as reviewed");
        // Makes one call for all the tests: Ids 3 and 5 become a list of two records, each with
        // its TestId and the status "Reviewed".
        reviewed.calls = [](const QVariantList& tests) {
            QVariantList statuses;
            for (const QVariant& test : tests)
                statuses << QVariant::fromValue(Record::fromMap(
                    {{"TestId", Record::from(test).value("Id")}, {"Status", "Reviewed"}}));
            // The QVariant around the list makes it a single argument; without it the tests could
            // be taken as separate arguments.
            return QList<QVariantList>{{QVariant(statuses)}};
        };
        // The word is passed back exactly as spelled here, so whatever reads it must compare
        // against the same spelling.
        reviewed.accepted = group->goBackWith(QStringLiteral("requreiRefresh"));
        group->marker()->addMark(mark, reviewed);
        auto* column = new QVBoxLayout(this);
        column->addWidget(m_toggle);
        column->addWidget(m_list, 1);
        column->addWidget(m_strip);
    }

    GroupDetail* group;

protected:
    // The constructor is given no data, so the tests are taken from the record passed to the view
    // once it has been created.
    void creationComplete() override {
        group->setItems(Record::from(data()).value(QStringLiteral("RecentLabTest")).toList());
    }

private:
    toolkit::ListView* m_list;
    QPushButton* m_toggle;
    QWidget* m_strip;
};
