#include "fuzz/targets/fuzz_target.h"

#include "common/model/globals.h"
#include "common/pile/catalogue/pile_product_table.h"
#include "common/rc/materials/steel_bar_table.h"
#include "platform/core/message_service.h"

#include <algorithm>
#include <array>

namespace zw_fuzz {

namespace {

// When a reader of a new kind arrives, its target goes here (and into ZW_FUZZ_TARGETS in
// tests/fuzz/CMakeLists.txt), with a corpus folder of its seeds. Still to come with their readers:
//   abutment_document: the whole abutment document, as pier_document;
//   pile_document: the import of a pile-foundation program's document (read with
//   PileDocumentReading set, saved in the pier's layouts).
constexpr std::array kTargets{
    Target{"pier_document", FuzzPierDocument},
    Target{"archive_object", FuzzArchiveObjects},
    Target{"record", FuzzRecord},
    Target{"steel_bar_table", FuzzSteelBarTable},
    Target{"pile_table", FuzzPileTable},
    Target{"metal_table", FuzzMetalTable},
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
    // The programs load the tables at start-up (the steel bars when the first model root is
    // created); records look bars and pile products up in them while they are read.
    LoadSteelBarTable();
    LoadPileProductTable();
}

void RunTarget(const Target& target, Input input) {
    const GlobalsRestore restore;
    RecordedMessages().Clear();
    target.run(input);
}

}  // namespace zw_fuzz
