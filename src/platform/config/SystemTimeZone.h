#pragma once

// The C library reads the system's zone file again (a file status at least) at every local-time
// conversion while TZ is unset: converting the times of a long list then waits on the file
// system. Naming the file it reads anyway makes it read the file once per process. The app
// calls this at start-up, before any local time is worked out; a TZ already set is kept.
class SystemTimeZone {
public:
    SystemTimeZone() = delete;
    static void readOnce();
};
