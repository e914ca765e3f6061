// The targets of the abutment program's process: every record it registers, by its class record
// and by its own layout (the program-independent readers are fuzzed in the pier's process).

#include "fuzz/targets/fuzz_target.h"

#include <array>

namespace zw_fuzz {

namespace {

// Still to come with its reader: abutment_document, the whole abutment document, as pier_document.
constexpr std::array kTargets{
    Target{"abutment_object", FuzzArchiveObjects},
    Target{"abutment_record", FuzzRecord},
};

constexpr std::array<const char*, 3> kSourceFolders{"platform", "common", "abutment"};

}  // namespace

std::span<const Target> Targets() { return kTargets; }

std::span<const char* const> ProgramSourceFolders() { return kSourceFolders; }

}  // namespace zw_fuzz
