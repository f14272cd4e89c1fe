#pragma once

#include "StandinModule.h"

// The plain files and pages: the hospital lists beside the practice gateway, the review
// logo file beside the web-site gateway, the client-education pages and the help page.
class PlainFilesModule : public StandinModule {
public:
    void install(StandinServer& server) override;
};
