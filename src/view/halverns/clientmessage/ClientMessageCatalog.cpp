#include "view/halverns/clientmessage/ClientMessageCatalog.h"

#include "toolkit/ViewRegistry.h"
#include "view/halverns/healthlog/HealthLog.h"
#include "view/halverns/healthlog/HealthLogDetail.h"

void ClientMessageCatalog::registerScreens() {
    using toolkit::ViewRegistry;
    // The patient record has a health log of its own under the plain name.
    ViewRegistry::add<halverns::HealthLog>(QStringLiteral("halverns.HealthLog"));
    ViewRegistry::add<HealthLogDetail>(QStringLiteral("HealthLogDetail"));
}
