#pragma once
// The controls of an option sheet's pages as data: a group of radio buttons (the index of the one
// checked is the value) or a check box (0/1), on a page, storing into one option of the program's
// option record or into a value the sheet keeps besides them. The footing option sheets of both
// programs describe their pages this way, each with its own table; the view builds the pages from
// the table (view/option_page_builder.h) and the tests read which control writes which option.

#include <array>
#include <cstdint>
#include <span>

namespace option_controls {

struct OptionChoice {
    int id = 0;
    const char* label = "";
};

// Targets beyond the option record (the level-2 sheets' case settings).
enum OptionTarget : int {
    kTargetInertiaDirection = 100,
    kTargetMotionRule = 101,
    kTargetSoilRule = 102,
};

struct OptionControl {
    int page = 0;
    const char* title = nullptr;  // the group box; null for a check box
    int groupId = -1;             // the group box's id, -1 when it has none
    std::array<OptionChoice, 4> choices{};
    int count = 1;
    int target = 0;  // the option's number in the program's record, or an OptionTarget
    bool IsCheckBox() const { return title == nullptr; }
};

// The control of the table that holds the button or box `id` on `page`; null when none does.
inline const OptionControl* FindOptionControl(std::span<const OptionControl> table, int page, int id) {
    for (const OptionControl& control : table) {
        if (control.page != page) continue;
        for (int i = 0; i < control.count; ++i)
            if (control.choices[static_cast<std::size_t>(i)].id == id) return &control;
    }
    return nullptr;
}

}  // namespace option_controls
