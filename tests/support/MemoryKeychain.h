/*
 * Puts a test backend behind the password vault: install() hands over a new instance, and the
 * vault's reads and writes then end here. Answers come from zero-length timers, so a callback runs
 * only after the call has returned and the event loop turns. The entries are static, shared by
 * every instance, so installing again does not empty them.
 */
#pragma once

#include "platform/store/PasswordVault.h"

#include <QHash>
#include <QTimer>

// Keychains for tests: one that keeps passwords in memory, answering on the next turn of the
// event loop as a real one does, and one that is not there at all.
class MemoryKeychain final : public PasswordVault::Backend {
public:
    static QHash<QString, QString>& entries() {
        static QHash<QString, QString> kept;
        return kept;
    }
    static void install() { PasswordVault::setBackend(std::make_unique<MemoryKeychain>()); }

    void read(const QString& account, PasswordVault::ReadDone done) override {
        // The table is looked up when the timer fires, so a remove() made right after read() in
        // the same turn makes it answer NotFound.
        QTimer::singleShot(0, [account, done] {
            if (entries().contains(account))
                done(PasswordVault::Outcome::Done, entries().value(account));
            else
                done(PasswordVault::Outcome::NotFound, QString());
        });
    }
    void write(const QString& account, const QString& password,
               PasswordVault::WriteDone done) override {
        // Stored at once, replacing an earlier password of the account; only the answer waits, and
        // the callback may be empty.
        entries().insert(account, password);
        if (done)
            QTimer::singleShot(0, [done] { done(PasswordVault::Outcome::Done); });
    }
    void remove(const QString& account) override { entries().remove(account); }
};

class NoKeychain final : public PasswordVault::Backend {
public:
    static void install() { PasswordVault::setBackend(std::make_unique<NoKeychain>()); }

    void read(const QString&, PasswordVault::ReadDone done) override {
        QTimer::singleShot(0, [done] { done(PasswordVault::Outcome::Unavailable, QString()); });
    }
    void write(const QString&, const QString&, PasswordVault::WriteDone done) override {
        if (done)
            QTimer::singleShot(0, [done] { done(PasswordVault::Outcome::Unavailable); });
    }
    void remove(const QString&) override {}
};
