#pragma once
// The column's level-2 forms with a grid of the two directions and their sides of the inertia force
// ("慣性力の方向": "橋軸方向" over "起点方向", "終点方向"; "橋軸直角方向" over "左方向", "右方向"):
//  - CFDataColumnLV2TE (800, "橋の固有周期"): "固有周期 Ｔ(s)" per side, "%10.4f", or "-" for a
//    direction without level-2 input; "設定(&S)" opens "橋の固有周期".
//  - CFDataColumnLV2KHE (730, "設計水平震度(等価水平震度)"): the entered coefficients per side and
//    ground-motion type ("ﾀｲﾌﾟⅠ", "ﾀｲﾌﾟⅡ" from edition index 3, else one row "等価水平震度" twice as
//    high), "%10.2f", or "-" where the direction's handling does not enter them (not 1 or 2);
//    "設定(&S)" opens "等価水平震度".
//  - CFDataColumnLV2Calc (797, "計算実行"): the verdict of each stored level-2 result, "OK", "OUT" on
//    red, "-" without a result (one row "判定" before index 3). "計算実行" runs the level-2 check:
//    the input check (type 2), the automatic khcF/khcG ("設計水平震度khcF/khcGの自動設定に失敗しました"
//    on failure), the column's level-2 step earth pressure, then the check dialog on a copy of the
//    column with the tie flag (the level-2 ties follow the level-1 ties once the bending check is
//    done; the document's column then takes its level-1 ties as level-2 ties at once). After OK the
//    copy becomes the column, its ties are marked taken over when they follow, and the document is
//    marked modified; the form itself sets no result bits.
// After OK of a settings dialog the values go back, the column's level-2 results (0x10) are cleared
// and the document is marked modified.

#include <cstdint>

#include "pier/ui/forms/form_base.h"

namespace pier::ui {

class CFDataColumnLV2TE : public CFormBase {
public:
    static constexpr int kFormId = 800;
    static constexpr int kSettingsButton = 1377, kGrid = 1525;
    static constexpr std::int32_t kClearMask = 0x10;

    explicit CFDataColumnLV2TE(FormContext& context) : CFormBase(kFormId, context) {}
    void OnUpdate() override {
        if (!IsFirstDisplay()) Display();
    }
    void Display() override;
    void OnSettings();
};

class CFDataColumnLV2KHE : public CFormBase {
public:
    static constexpr int kFormId = 730;
    static constexpr int kSettingsButton = 1377, kGrid = 1525;
    static constexpr std::int32_t kClearMask = 0x10;

    explicit CFDataColumnLV2KHE(FormContext& context) : CFormBase(kFormId, context) {}
    void OnUpdate() override { Display(); }
    void Display() override;
    void OnSettings();
    // Whether the direction's coefficients are entered (handling 1 or 2).
    bool EntersCoefficients(int direction);
};

class CFDataColumnLV2Calc : public CFormBase {
public:
    static constexpr int kFormId = 797;
    static constexpr int kCalcButton = 1834, kGrid = 1525;
    static constexpr const char* kAutoSetFailed = "設計水平震度khcF/khcGの自動設定に失敗しました";

    explicit CFDataColumnLV2Calc(FormContext& context) : CFormBase(kFormId, context) {}
    void OnUpdate() override { Display(); }
    void Display() override;
    void OnCalc();
};

}  // namespace pier::ui
