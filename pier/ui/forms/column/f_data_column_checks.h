#pragma once
// The column's level-1 check forms under "部材の設計":
//  - CFDataColumnMomentCalc (666, "曲げモーメントに対する照査"): one row per check section, "断面",
//    "範囲" ("柱基部" … "梁下端位置") and "判定" ("OK", "OUT" on red); "(未計算)" and "-" without
//    sections. "計算実行": the input check (type 1); the column material takes the program's
//    minimum-rebar standard; the hollow range from the pier; at the first bending check the column's
//    relation to the water levels (a failure shows "柱と水位の関係ﾁｪｯｸに失敗しました" and stops), the
//    height of the bending lists (Hc − h0, the column below the beam) and the level-1 step earth
//    pressure; then the check dialog works on the document's column. After OK a first check drops
//    the section changes at or above Hc − h0, valid shear results take their governing cases again,
//    and the document is marked modified; after Cancel the column is restored exactly as it was.
//  - CFDataColumnShearCalc (668, "せん断力に対する照査"): a display sheet of one page per direction
//    with the column's shear cases and their verdicts. "計算実行": refused with "曲げﾓｰﾒﾝﾄに対する照査を
//    行っていません" until the bending check is done; else the shear cases are built on a copy of the
//    column (a failure shows "せん断力に対する照査に失敗しました" and leaves the document untouched)
//    and the check dialog works on the copy, which becomes the column after OK.
// Neither form sets or clears result bits: the dialogs and the column's own flags do.

#include <array>

#include "pier/ui/forms/form_base.h"
#include "pier/ui/forms/form_display.h"

namespace pier::ui {

class CFDataColumnMomentCalc : public CFormBase {
public:
    static constexpr int kFormId = 666;
    static constexpr int kCalcButton = 1834, kGrid = 1525;
    static constexpr const char* kNote = "※中空部がある場合は、中空部下端断面も\n表示します。";
    static constexpr const char* kWaterCheckFailed = "柱と水位の関係ﾁｪｯｸに失敗しました";

    explicit CFDataColumnMomentCalc(FormContext& context) : CFormBase(kFormId, context) {}
    void OnUpdate() override { Display(); }
    void Display() override;
    void OnCalc();
};

class CFDataColumnShearCalc : public CFormBase {
public:
    static constexpr int kFormId = 668;
    static constexpr int kCalcButton = 1834, kSheetPlaceholder = 1523;
    // The page: its grid and buttons ("せん断鉄筋の配筋...", "せん断耐力図...", "計算結果...").
    static constexpr int kPageGrid = 1525, kTieButton = 1376, kCapacityButton = 1393, kResultButton = 1405;
    static constexpr const char* kNoBendingCheck = "曲げﾓｰﾒﾝﾄに対する照査を行っていません";
    static constexpr const char* kShearCheckFailed = "せん断力に対する照査に失敗しました";

    explicit CFDataColumnShearCalc(FormContext& context) : CFormBase(kFormId, context) {}
    void OnUpdate() override {
        if (!IsFirstDisplay()) Display();
    }
    void Display() override;
    void OnCalc();
    // "せん断鉄筋の配筋..." of a page: the shear-bar ranges of the direction, shown read-only.
    void OnShowTies(int direction);

    const FormDisplay& Page(int direction) const { return m_pages[direction != 0 ? 1 : 0]; }

private:
    std::array<FormDisplay, 2> m_pages;
};

}  // namespace pier::ui
