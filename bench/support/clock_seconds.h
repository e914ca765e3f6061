#pragma once
// The system's clocks in seconds, as the benchmarks that time their own calls read them.

#include <ctime>

namespace zw_bench {

inline double ClockSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The processor time of the calling thread: a click's work is the user-interface thread's.
inline double ThreadSeconds() { return ClockSeconds(CLOCK_THREAD_CPUTIME_ID); }

// The processor time of the whole process, its worker threads included.
inline double ProcessCpuSeconds() { return ClockSeconds(CLOCK_PROCESS_CPUTIME_ID); }

inline double MonotonicSeconds() { return ClockSeconds(CLOCK_MONOTONIC); }

}  // namespace zw_bench
