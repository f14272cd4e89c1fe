/*
 * Registers the client mail and health log screens under text names in the ViewRegistry, so that a
 * screen can be asked for by its name alone. Kindpost, for one, opens MessageDetail and
 * SentKindpost by these names.
 */
#include "view/halverns/clientmessage/ClientMessageCatalog.h"

#include "toolkit/ViewRegistry.h"
#include "view/halverns/clientmessage/DetailNotewView.h"
#include "view/halverns/clientmessage/Kindpost.h"
#include "view/halverns/clientmessage/KindpostDetailFolder.h"
#include "view/halverns/clientmessage/KindpostFolder.h"
#include "view/halverns/clientmessage/MessageDetail.h"
#include "view/halverns/clientmessage/SentKindpost.h"
#include "view/halverns/healthlog/HealthLog.h"
#include "view/halverns/healthlog/HealthLogDetail.h"

// The names are plain texts that the compiler can't check against the places that use them. A name
// changed here has to change there too, or the build still succeeds and the screen isn't found.
void ClientMessageCatalog::registerScreens() {
    using toolkit::ViewRegistry;
    ViewRegistry::add<KindpostFolder>(QStringLiteral("KindpostFolder"));
    ViewRegistry::add<KindpostDetailFolder>(QStringLiteral("KindpostDetailFolder"));
    ViewRegistry::add<Kindpost>(QStringLiteral("Kindpost"));
    ViewRegistry::add<MessageDetail>(QStringLiteral("MessageDetail"));
    ViewRegistry::add<DetailNotewView>(QStringLiteral("DetailNotewView"));
    ViewRegistry::add<SentKindpost>(QStringLiteral("SentKindpost"));
    // The patient record has a health log of its own under the plain name.
    ViewRegistry::add<halverns::HealthLog>(QStringLiteral("halverns.HealthLog"));
    ViewRegistry::add<HealthLogDetail>(QStringLiteral("HealthLogDetail"));
}
