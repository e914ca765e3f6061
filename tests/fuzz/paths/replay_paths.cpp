/*
 * Turns three build-defined macros into returned values; leaving one undefined stops compilation
 * here.
 */
#include "fuzz/paths/replay_paths.h"

namespace zw_fuzz {

std::filesystem::path CorpusFolder() { return ZW_FUZZ_CORPUS; }

std::filesystem::path SourceRoot() { return ZW_SOURCE_ROOT; }

std::string AllTargetNames() { return ZW_FUZZ_ALL_TARGETS; }

}  // namespace zw_fuzz
