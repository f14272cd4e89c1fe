// Linked into every test: passwords go to a keychain in memory, never to the keychain of the
// user who runs the tests.

#include "MemoryKeychain.h"

#include <QCoreApplication>

namespace {
void keepPasswordsInMemory() {
    MemoryKeychain::entries().clear();
    MemoryKeychain::install();
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(keepPasswordsInMemory)
