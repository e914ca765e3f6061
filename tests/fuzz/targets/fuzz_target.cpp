#include "fuzz/targets/fuzz_target.h"

#include "common/model/globals.h"
#include "common/rc/materials/steel_bar_table.h"
#include "platform/core/message_service.h"

#include <algorithm>
#include <array>

namespace zw_fuzz {

namespace {

// When a reader of a new kind arrives, its target goes here (and into ZW_FUZZ_TARGETS in
// tests/fuzz/CMakeLists.txt), with a corpus folder of its seeds.
//   pier_document: the whole pier document through the document's own loader, with the round trip
//   of CheckObjectsStable on what it loaded, once the pier document exists.
constexpr std::array kTargets{
    Target{"archive_object", FuzzArchiveObjects},
    Target{"record", FuzzRecord},
    Target{"steel_bar_table", FuzzSteelBarTable},
    Target{"machine_settings", FuzzMachineSettings},
    Target{"format_name", FuzzFormatName},
    Target{"cp932", FuzzCp932},
};

// The program-wide values that loading a record may change, the steel-bar table's current kind too.
class GlobalsRestore {
public:
    ~GlobalsRestore() {
        g_UnitSystem = unitSystem_;
        g_CodeEdition = codeEdition_;
        g_Gravity = gravity_;
        PileDocumentReading = pileDocumentReading_;
        theSteelBarTable.SetCurrentKind(barKind_);
    }

private:
    std::int32_t unitSystem_ = g_UnitSystem;
    std::int32_t codeEdition_ = g_CodeEdition;
    double gravity_ = g_Gravity;
    std::int32_t pileDocumentReading_ = PileDocumentReading;
    int barKind_ = theSteelBarTable.GetCurrentKind();
};

}  // namespace

std::span<const Target> Targets() { return kTargets; }

const Target* FindTarget(std::string_view name) {
    const auto it = std::find_if(kTargets.begin(), kTargets.end(), [&](const Target& t) { return t.name == name; });
    return it == kTargets.end() ? nullptr : &*it;
}

platform::RecordingMessageService& RecordedMessages() {
    static platform::RecordingMessageService messages;
    return messages;
}

void PrepareProcess() {
    platform::SetMessageService(&RecordedMessages());
    // The programs load the table when their first model root is created; records that look bars
    // up by name read it.
    LoadSteelBarTable();
}

void RunTarget(const Target& target, Input input) {
    const GlobalsRestore restore;
    RecordedMessages().Clear();
    target.run(input);
}

}  // namespace zw_fuzz
