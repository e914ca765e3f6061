#pragma once
// What every pier benchmark runs under (bench/support/bench_scope.h).

#include "bench/support/bench_scope.h"

namespace zw_bench {

using PierBenchScope = BenchScope;

}  // namespace zw_bench
