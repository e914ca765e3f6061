#pragma once
// The parapet's option sheet "オプション" (154): three pages, "一般" (595), "踏掛版" (596) and
// "落橋防止構造" (597), each value a check box or a pair of radio buttons. The form hands the values in
// ParapetOptionSheetBlock (options by number 3..15, the member's state and rebar check position);
// the sheet edits the block, the form copies it back on OK and clears 0x3.
//
// Enabling: "踏掛版を設置する" (1354 on the second page) opens its force method (1359, 1355/1356); the
// device check (1356 on the third page) opens its three groups, and under editions up to H6 (index
// below 3) the check itself is disabled.

#include "abutment/ui/forms/parapet/parapet_forms.h"

#include <cstdint>
#include <vector>

namespace abutment::ui {

class ParapetOptionSheetPresenter {
public:
    static constexpr const char* kCaption = "オプション";
    static constexpr int kWidth = 410;
    static constexpr int kPageCount = 3;
    static const char* TabCaption(int page);

    // One control of a value: a check box (second id 0) or a radio pair (first id the value 0).
    struct Control {
        int page;
        int id0;
        int id1;             // 0 for a check box
        const char* text0;   // the check box's text or the first radio's
        const char* text1;
        int group;           // the group box's id (0: none shown with an id)
        const char* groupText;
    };
    // The value slots: options 3..15 as slots 0..12, the member state 13, the check position 14.
    static constexpr int kValueCount = 15;
    static const Control& ControlOf(int slot);

    void CopyIn(const ParapetOptionSheetBlock& block, std::int32_t edition);
    const ParapetOptionSheetBlock& Result() const { return block_; }

    std::int32_t Value(int slot) const;
    void SetValue(int slot, std::int32_t value);
    // Whether control `id` of page is checked (a radio: its value matches).
    bool IsChecked(int page, int id) const;
    // A click on a check box toggles; on a radio selects its value.
    void Click(int page, int id);
    bool IsEnabled(int page, int id) const;

private:
    std::int32_t& Slot(int slot);
    ParapetOptionSheetBlock block_;
    std::int32_t edition_ = 4;
};

}  // namespace abutment::ui
