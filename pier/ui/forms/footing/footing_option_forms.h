#pragma once
// The option forms of the footing design, each a summary of the options in words, one row per
// option, and "設定(&S)" (1377), which opens the option sheet:
//
//   CFDataFootingOption     386  "オプション" under "フーチングの設計(レベル１地震時)"
//   CFDataFootingLV2Option  128  "オプション" under "フーチングの設計(レベル２地震時)"
//
// An option that does not apply (to the foundation type or the edition) shows 32 asterisks and is
// disabled with its label. The forms show their values when they open and after their own button.
// A confirmed level-1 sheet stores the options and clears every footing result (0x3E0); a confirmed
// level-2 sheet stores the options and the level-2 case settings, clears the level-2 footing and
// slab results (0x380, and the level-1 shear results too, 0x3C0, when one of them takes its bars
// from a level-2 bending check) and builds the level-2 cases again. The stability results stay.

#include <cstdint>
#include <span>
#include <string>

#include "pier/ui/forms/form_base.h"

namespace pier::ui {

// The text of a summary row whose option does not apply: 32 asterisks.
inline constexpr const char* kOptionNotApplicable = "********************************";

// A row of a summary: its label, the static of its value, and the id of the label where the form
// disables it (-1: the row always applies); group: the group box of the row (-1 none).
struct FootingOptionRow {
    const char* label;
    int valueId;
    int labelId;
    int group;
};

class CFDataFootingOption : public CFormBase {
public:
    static constexpr int kFormId = 386;
    static constexpr int kSettingsButton = 1377;
    static constexpr std::int32_t kClearMask = 0x3E0;
    // The group boxes of the rows, in order.
    static constexpr const char* kGroups[4] = {"一般", "部材寸法", "作用力", "せん断照査"};

    explicit CFDataFootingOption(FormContext& context) : CFormBase(kFormId, context) {}
    static std::span<const FootingOptionRow> Rows();
    void Display() override;
    void OnSettings();
};

class CFDataFootingLV2Option : public CFormBase {
public:
    static constexpr int kFormId = 128;
    static constexpr int kSettingsButton = 1377;
    static constexpr std::int32_t kClearMask = 0x380;
    static constexpr std::int32_t kClearMaskWithLevel1Shear = 0x3C0;

    explicit CFDataFootingLV2Option(FormContext& context) : CFormBase(kFormId, context) {}
    static std::span<const FootingOptionRow> Rows();
    void Display() override;
    void OnSettings();
};

}  // namespace pier::ui
