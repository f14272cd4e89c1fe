/*
 * Keeps passwords in the platform's keychain through QtKeychain jobs, or in whatever backend was
 * set in its place. The static calls all go to one shared backend. With the keychain, each call
 * configures a job and starts it; a read or write then answers from the job's finished signal,
 * while a removal reports nothing.
 */
#include "platform/store/PasswordVault.h"

#include <QCoreApplication>

#include <qt6keychain/keychain.h>

namespace {

constexpr const char* kService = "TelumaMobile";

// Folds the library's error codes into three outcomes: a denied access, for example, takes the
// default branch and becomes Unavailable, not NotFound.
PasswordVault::Outcome outcomeOf(const QKeychain::Job* job) {
    switch (job->error()) {
    case QKeychain::NoError:
        return PasswordVault::Outcome::Done;
    case QKeychain::EntryNotFound:
        return PasswordVault::Outcome::NotFound;
    default:
        return PasswordVault::Outcome::Unavailable;
    }
}

class PlatformKeychain final : public PasswordVault::Backend {
public:
    void read(const QString& account, PasswordVault::ReadDone done) override {
        auto* job = new QKeychain::ReadPasswordJob(QLatin1String(kService));
        prepare(job, account);
        // The callback moves into the connection and so lives as long as the job. Connecting
        // before start() means the end of the job cannot be missed.
        QObject::connect(
            job, &QKeychain::Job::finished, job,
            [done = std::move(done)](QKeychain::Job* finished) {
                const auto* reading = static_cast<QKeychain::ReadPasswordJob*>(finished);
                const PasswordVault::Outcome outcome = outcomeOf(reading);
                if (done)
                    done(outcome,
                         outcome == PasswordVault::Outcome::Done ? reading->textData() : QString());
            });
        job->start();
    }

    void write(const QString& account, const QString& password,
               PasswordVault::WriteDone done) override {
        auto* job = new QKeychain::WritePasswordJob(QLatin1String(kService));
        prepare(job, account);
        job->setTextData(password);
        // A write reports two outcomes only: NotFound also becomes Unavailable, since the password
        // was not kept either way.
        QObject::connect(job, &QKeychain::Job::finished, job,
                         [done = std::move(done)](QKeychain::Job* finished) {
                             if (done)
                                 done(outcomeOf(finished) == PasswordVault::Outcome::Done
                                          ? PasswordVault::Outcome::Done
                                          : PasswordVault::Outcome::Unavailable);
                         });
        job->start();
    }

    void remove(const QString& account) override {
        auto* job = new QKeychain::DeletePasswordJob(QLatin1String(kService));
        prepare(job, account);
        job->start();
    }

private:
    static void prepare(QKeychain::Job* job, const QString& account) {
        // Never the library's plain-text fallback: without a keychain nothing is kept.
        job->setInsecureFallback(false);
        // The job deletes itself once finished, so no caller keeps its pointer.
        job->setAutoDelete(true);
        job->setKey(account);
        // Jobs still running when the application goes are freed with it.
        job->setParent(QCoreApplication::instance());
    }
};

// Builds the keychain backend on first use and again whenever the slot is null, so
// setBackend(nullptr) restores the default at the next call.
std::unique_ptr<PasswordVault::Backend>& backend() {
    static std::unique_ptr<PasswordVault::Backend> current;
    if (!current)
        current = PasswordVault::platformKeychain();
    return current;
}

} // namespace

std::unique_ptr<PasswordVault::Backend> PasswordVault::platformKeychain() {
    return std::make_unique<PlatformKeychain>();
}

void PasswordVault::setBackend(std::unique_ptr<Backend> replacement) {
    backend() = std::move(replacement);
}

void PasswordVault::read(const QString& account, ReadDone done) {
    backend()->read(account, std::move(done));
}

void PasswordVault::write(const QString& account, const QString& password, WriteDone done) {
    backend()->write(account, password, std::move(done));
}

// An empty account is dropped before any backend is built.
void PasswordVault::remove(const QString& account) {
    if (!account.isEmpty())
        backend()->remove(account);
}
