#pragma once
// The controls of the footing option pages as data: a group of radio buttons (the index of the one
// checked is the value) or a check box (0/1), on a page, storing into one footing option or into a
// value the sheet keeps besides them. Both footing option sheets describe their pages this way; the
// view builds the pages from the table and the tests read which control writes which option.

#include <array>
#include <cstdint>
#include <span>

namespace pier::footing_sheets {

struct OptionChoice {
    int id = 0;
    const char* label = "";
};

// Targets beyond the 36 footing options (the level-2 sheet's case settings).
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
    int target = 0;  // option number 0..35, or an OptionTarget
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

}  // namespace pier::footing_sheets
