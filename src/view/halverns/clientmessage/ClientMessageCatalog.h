#pragma once

// The client mail and the practice health log of the web-site administration.
class ClientMessageCatalog {
public:
    ClientMessageCatalog() = delete;
    static void registerScreens();
};
