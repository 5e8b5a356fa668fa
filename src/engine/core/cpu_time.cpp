/*
 * Reads POSIX CPU-time clocks through one helper, which joins seconds and nanoseconds into a
 * double: 2 s and 500,000,000 ns give 2.5.
 */
#include "engine/core/cpu_time.h"

#include <ctime>

namespace engine {
namespace {

double SecondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

}  // namespace

double ThreadCpuSeconds() {
    return SecondsOn(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessCpuSeconds() {
    return SecondsOn(CLOCK_PROCESS_CPUTIME_ID);
}

}  // namespace engine
