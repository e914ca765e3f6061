#include "fuzz/targets/fuzz_target.h"

#include "common/model/globals.h"
#include "common/pile/catalogue/pile_product_table.h"
#include "common/rc/materials/steel_bar_table.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <algorithm>
#include <optional>

namespace zw_fuzz {

namespace {

// The program-wide values that loading a record may change, the steel-bar table's current kind and
// the pile catalogue's units too.
class GlobalsRestore {
public:
    ~GlobalsRestore() {
        // A pile-foundation document read as a record loads the pile catalogue in its own units.
        const bool unitsChanged = g_UnitSystem != unitSystem_ || g_Gravity != gravity_;
        globals_.reset();
        PileDocumentReading = pileDocumentReading_;
        theSteelBarTable.SetCurrentKind(barKind_);
        if (unitsChanged) LoadPileProductTable();
    }

private:
    std::int32_t unitSystem_ = g_UnitSystem;
    double gravity_ = g_Gravity;
    std::optional<test_support::GlobalsScope> globals_{std::in_place};
    std::int32_t pileDocumentReading_ = PileDocumentReading;
    int barKind_ = theSteelBarTable.GetCurrentKind();
};

}  // namespace

const Target* FindTarget(std::string_view name) {
    const std::span<const Target> targets = Targets();
    const auto it = std::find_if(targets.begin(), targets.end(), [&](const Target& t) { return t.name == name; });
    return it == targets.end() ? nullptr : &*it;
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
