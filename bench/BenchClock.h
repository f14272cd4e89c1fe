#pragma once

#include <ctime>

// The time the calling thread has run, in seconds. On a busy machine the wall clock also counts
// the turns of other programs, which no figure held to a goal should: a healthy build has to
// meet its goals however loaded the machine that runs it.
inline double threadSeconds() {
    timespec spec{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spec);
    return double(spec.tv_sec) + double(spec.tv_nsec) / 1e9;
}
