#pragma once

#include <QString>

#include <functional>
#include <memory>

// Where a remembered password is kept: the platform's keychain, never a file of the app's.
// Every call answers asynchronously, once, through its callback.
class PasswordVault {
public:
    enum class Outcome {
        Done,
        NotFound,
        // No keychain on this device (or it refused): the password cannot be kept.
        Unavailable,
    };
    using ReadDone = std::function<void(Outcome, const QString& password)>;
    using WriteDone = std::function<void(Outcome)>;

    class Backend {
    public:
        virtual ~Backend() = default;
        virtual void read(const QString& account, ReadDone done) = 0;
        virtual void write(const QString& account, const QString& password, WriteDone done) = 0;
        virtual void remove(const QString& account) = 0;
    };

    static void read(const QString& account, ReadDone done);
    static void write(const QString& account, const QString& password, WriteDone done = {});
    static void remove(const QString& account);

    // The platform's keychain unless replaced (tests keep their passwords in memory).
    static void setBackend(std::unique_ptr<Backend> backend);
    static std::unique_ptr<Backend> platformKeychain();
};
