/*
 * Runs the server calls and the logo fetch of a reputation screen as one parallel task and emits
 * the joined rows. The constructor creates only the children its load bits ask for; execute gives
 * them their arguments and starts them. When the task completes, the server answers are checked
 * for a refusal before they are joined. A fault or a refusal ends in fail, which offers the retry
 * button, and that button runs execute again.
 */
#include "view/halverns/review/ReviewSourceLoad.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "bussiness/review/HalvernsHospitalReview.h"
#include "helper/ServerAnswer.h"
#include "helper/viewerbase/RetryButton.h"
#include "model/ModelLocator.h"
#include "strandkit/task/DelegateInvoker.h"
#include "strandkit/task/ParalelTask.h"
#include "strandkit/task/ResourceLoader.h"
#include "view/halverns/review/ReviewSources.h"

namespace {

// The logo file as a child that always completes: its fault leaves an empty logo table.
class OptionalLogoFile : public strandkit::Task {
public:
    // Both outcomes of the loader end in completeRun, so a missing logo file does not fail the
    // parallel task.
    OptionalLogoFile(strandkit::ResourceLoader* loader, QObject* owner)
        : strandkit::Task(owner)
        , m_loader(loader) {
        loader->subscribe(&strandkit::Task::completed, this, "logo", [this](strandkit::Task*) {
            setResultObject(m_loader->resultObject());
            completeRun();
        });
        loader->subscribe(&strandkit::Task::faulted, this, "logo",
                          [this](strandkit::Task*, const Fault&) {
                              // With an empty table the join finds no logo for any code, which is
                              // the same case as a site the file does not list.
                              setResultObject(QVariantHash{});
                              completeRun();
                          });
    }

    void execute() override {
        initialize();
        m_loader->execute();
    }
    void stop() override { m_loader->stop(); }

private:
    strandkit::ResourceLoader* m_loader;
};

// A load that was not asked for is a null task and counts as an empty table, so the join needs no
// case of its own for it.
QVariantHash tableOf(const strandkit::Task* task) {
    return task ? task->resultObject().toHash() : QVariantHash{};
}

// A converter that leaves a refused answer as it came, so that the join can see it.
strandkit::InvokerBase::ResultConverter unlessRefused(QVariant (*converter)(const QVariant&)) {
    // Converted, a refusal without rows would become an empty table and look like a hospital
    // without reviews or sync records.
    return [converter](const QVariant& raw) {
        return ServerAnswer::succeeded(raw) ? converter(raw) : raw;
    };
}

} // namespace

ReviewSourceLoad::ReviewSourceLoad(QWidget* screen, int loads, int fields, const QString& what)
    : QObject(screen)
    , m_screen(screen)
    , m_fields(fields)
    , m_what(what)
    , m_parTask(new strandkit::ParalelTask(this))
    , m_getEngineHosp(new strandkit::DelegateInvoker(this))
    , m_retry(new RetryButton(screen, [this] { execute(); })) {
    HalvernsHospitalReview* service = ServiceLocator::getInstance()->halvernsReviews;
    m_getEngineHosp->setOperation(
        bindOperation(service, &HalvernsHospitalReview::GetVetReviewSources));
    m_parTask->addTask(m_getEngineHosp);
    // The loads are bits: Summaries | LogoFile is 5, which contains 1 and 4 but not 2, so
    // m_getLogSource stays null. Later uses of the optional loads must check for null.
    if (loads & Summaries) {
        m_getreviewed = new strandkit::DelegateInvoker(this);
        m_getreviewed->setOperation(
            bindOperation(service, &HalvernsHospitalReview::GetObjectReviews));
        m_getreviewed->setResultConverter(unlessRefused(&ReviewSources::reviewConverter));
        m_parTask->addTask(m_getreviewed);
    }
    if (loads & SyncLog) {
        m_getLogSource = new strandkit::DelegateInvoker(this);
        m_getLogSource->setOperation(
            bindOperation(service, &HalvernsHospitalReview::GetSynchLogData));
        m_getLogSource->setResultConverter(unlessRefused(&ReviewSources::reviewLogHospital));
        m_parTask->addTask(m_getLogSource);
    }
    if (loads & LogoFile) {
        m_diImageLogo = new strandkit::ResourceLoader(this);
        // The file is XML text and not a server answer, so its converter runs without the refusal
        // check.
        m_diImageLogo->setResultConverter(&ReviewSources::logoConverter);
        m_logoFile = new OptionalLogoFile(m_diImageLogo, this);
        // The wrapper is added and not the loader itself, whose fault would otherwise fail the
        // whole task.
        m_parTask->addTask(m_logoFile);
    }
    m_parTask->subscribe(&strandkit::Task::completed, this, "join",
                         [this](strandkit::Task*) { parTask_completeHandler(); });
    m_parTask->subscribe(&strandkit::Task::faulted, this, "fault",
                         [this](strandkit::Task*, const Fault& fault) { fail(fault.message()); });
}

void ReviewSourceLoad::execute() {
    ModelLocator* model = ModelLocator::getInstance();
    // Hospital and gateway address are read on each run, so a retry uses the model's present
    // values.
    const QVariant hospital = model->HOSPITAL_KEY();
    m_urlLogo = ReviewSources::logoFileAddress(model->REMOTE_HALVERN_URL());
    if (m_diImageLogo)
        m_diImageLogo->setUrl(m_urlLogo);
    m_getEngineHosp->setArguments(QVariantList{hospital});
    if (m_getreviewed)
        m_getreviewed->setArguments(QVariantList{0, hospital});
    if (m_getLogSource)
        m_getLogSource->setArguments(QVariantList{0, hospital});
    m_retry->hide();
    // Set before the signal and the run, so a slot on started sees isLoading() true, and a load
    // that ends at once clears the flag after it was set.
    m_loading = true;
    emit started();
    m_parTask->execute();
}

void ReviewSourceLoad::parTask_completeHandler() {
    // A refused call still completes its task, so completion alone does not prove success. The
    // first refusal in this order supplies the reason, and nothing is joined.
    for (const strandkit::DelegateInvoker* load :
         {m_getEngineHosp, m_getreviewed, m_getLogSource}) {
        if (load && !ServerAnswer::succeeded(load->resultObject())) {
            fail(ReviewSources::field(load->resultObject(), "Message").toString());
            return;
        }
    }
    // Cleared before joined is emitted, so its slots already see the load as finished.
    m_loading = false;
    const QVariantList rows =
        ReviewSources::join(ReviewSources::resultRows(m_getEngineHosp->resultObject()),
                            tableOf(m_getreviewed), tableOf(m_getLogSource), tableOf(m_logoFile),
                            m_fields, ModelLocator::getInstance()->REMOTE_HALVERN_URL());
    emit joined(rows);
}

// Shared by faults and refusals. The retry button is updated before failed is emitted, so slots
// find the failure already reported.
void ReviewSourceLoad::fail(const QString& reason) {
    m_loading = false;
    m_retry->failed(m_what, reason);
    emit failed();
}
