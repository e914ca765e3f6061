// The targets of the pier program's process: its whole document, every record it registers, and
// the readers that do not depend on the program (tables, settings, the launcher's format name, the
// text codec), fuzzed once here.

#include "fuzz/targets/fuzz_target.h"

#include <array>

namespace zw_fuzz {

namespace {

// When a reader of a new kind arrives, its target goes here (and into the target list of
// tests/fuzz/CMakeLists.txt), with a corpus folder of its seeds.
constexpr std::array kTargets{
    Target{"pier_document", FuzzPierDocument, NewPierDocument},
    Target{"pile_document", FuzzPileDocument, NewPileDocument},
    Target{"pile_reaction_text", FuzzPileReactionText, NewPileReactionText},
    Target{"archive_object", FuzzArchiveObjects},
    Target{"record", FuzzRecord},
    Target{"steel_bar_table", FuzzSteelBarTable},
    Target{"pile_table", FuzzPileTable},
    Target{"metal_table", FuzzMetalTable},
    Target{"machine_settings", FuzzMachineSettings},
    Target{"format_name", FuzzFormatName},
    Target{"cp932", FuzzCp932},
    Target{"dib_file", FuzzDibFile},
    Target{"metafile", FuzzMetafile},
};

constexpr std::array<const char*, 4> kSourceFolders{"platform", "common", "pier", "launcher"};

}  // namespace

std::span<const Target> Targets() { return kTargets; }

std::span<const char* const> ProgramSourceFolders() { return kSourceFolders; }

// The pier's records read one layout whatever the document's version.
void PrepareRecordReload(platform::PersistentObject&) {}
bool RecordWasConverted(const platform::PersistentObject&) { return false; }

}  // namespace zw_fuzz
