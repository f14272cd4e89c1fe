#pragma once

#include <ctime>

// The time the calling thread has run, in seconds. On a busy machine the wall clock also counts
// the turns of other programs, which no figure held to a goal should: a healthy build has to
// meet its goals however loaded the machine that runs it.
inline double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}
