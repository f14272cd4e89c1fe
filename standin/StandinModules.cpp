/*
 * Fills a server with its default modules, one after the other. addModule() runs a module's
 * install at once, and a route registered again under the same method and path takes the later
 * handler, so the order of these lines decides which module answers a shared path.
 */
#include "StandinModules.h"

#include <memory>

#include "StandinServer.h"
#include "avatar/AvatarModule.h"
#include "calculators/CalculatorsModule.h"
#include "files/PlainFilesModule.h"
#include "gateway/AmfGateway.h"
#include "member/MemberPagesModule.h"
#include "member/MemberServicesModule.h"
#include "services/MemberBookmarksModule.h"
#include "services/ServicesModule.h"
#include "sms/SmsProviderModule.h"

// One line a module.
void installStandinModules(StandinServer& server) {
    server.addModule(std::make_unique<PlainFilesModule>());
    AmfGateway::of(server);
    server.addModule(std::make_unique<MemberPagesModule>());
    server.addModule(std::make_unique<MemberServicesModule>());
    server.addModule(std::make_unique<ServicesModule>());
    server.addModule(std::make_unique<MemberBookmarksModule>());
    server.addModule(std::make_unique<AvatarModule>());
    server.addModule(std::make_unique<CalculatorsModule>());
    server.addModule(std::make_unique<SmsProviderModule>());
}
