#pragma once
// Where a drawing benchmark leaves what it drew, to be looked at: the folder named by the variable
// ZW_BENCH_OUTPUT (made when missing); nothing is left without it.
//   ZW_BENCH_OUTPUT=/tmp/drawn tools/bench.sh --smoke --benchmark_filter='report|overview'

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace zw_bench {

inline std::optional<std::filesystem::path> OutputFolder() {
    const char* folder = std::getenv("ZW_BENCH_OUTPUT");
    if (folder == nullptr || *folder == '\0') return std::nullopt;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return std::filesystem::path(folder);
}

}  // namespace zw_bench
