#pragma once
// Two column forms of heights:
//  - CFDataColumnSuperloadPosition (711, "上部構造の慣性力作用位置"): Ho (m) per direction in a grid
//    "方向" / "Ｈo(m)"; "設定(&S)" opens "上部構造の慣性力作用位置" and after OK stores both heights,
//    clears the column's bending results (0x4) and marks the document modified.
//  - CFDataColumnCalcRange (790, "柱の計算範囲"): the height basis, with "(Hc=… m)" for an entered
//    column height; "設定(&S)" opens "柱の計算範囲の設定" and after OK stores basis and Hc, derives
//    the footing and structure dimensions again (the overview follows), clears the column's
//    results (0x1C) and marks the document modified.

#include <cstdint>

#include "pier/ui/forms/form_base.h"

namespace pier::ui {

class CFDataColumnSuperloadPosition : public CFormBase {
public:
    static constexpr int kFormId = 711;
    static constexpr int kSettingsButton = 1377, kGrid = 1525;
    static constexpr std::int32_t kClearMask = 0x4;

    explicit CFDataColumnSuperloadPosition(FormContext& context) : CFormBase(kFormId, context) {}
    void OnUpdate() override {
        if (!IsFirstDisplay()) Display();
    }
    void Display() override;
    void OnSettings();
};

class CFDataColumnCalcRange : public CFormBase {
public:
    static constexpr int kFormId = 790;
    static constexpr int kSettingsButton = 1377, kRange = 2198;
    static constexpr int kEnteredHeight = 3;
    static constexpr std::int32_t kClearMask = 0x1C;

    explicit CFDataColumnCalcRange(FormContext& context) : CFormBase(kFormId, context) {}
    void OnUpdate() override { Display(); }
    void Display() override;
    void OnSettings();
};

}  // namespace pier::ui
