#pragma once

class StandinServer;

// Installs every module of the stand-in, in order.
void installStandinModules(StandinServer& server);
