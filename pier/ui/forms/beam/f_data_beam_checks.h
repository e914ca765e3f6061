#pragma once
// The cap beam's check forms under "部材の設計": CFDataBeamMomentCalc (661, "曲げモーメントに対する
// 照査") and CFDataBeamShearCalc (662, "せん断力に対する照査"). Each shows a 3 × 3 summary grid,
// "計算位置" against "左側の梁", "右側の梁" and "鉛直方向", "水平方向": "-" where that check does not
// exist, "OK" where its stored result passes, "OUT" on red where it fails.
//
// "計算実行" of the bending form: the cap beam's input check (calculation type 0), then the check
// sheet "曲げﾓｰﾒﾝﾄに対する照査" on a copy of the cap-beam data, whose pages run the checks; after OK
// the copy comes back and, when the bending check had not been done before, the shear-check
// positions are prepared (a failure shows "梁のせん断照査位置の準備に失敗しました"); the document is
// marked modified. "計算実行" of the shear form: refused with "曲げﾓｰﾒﾝﾄに対する照査を行っていません"
// while the bending check is not done, else the sheet "せん断力に対する照査" in the same way.

#include "pier/ui/forms/form_base.h"

namespace pier::ui {

class CFDataBeamCheckForm : public CFormBase {
public:
    static constexpr int kCalcButton = 1834, kGrid = 1525;

    // shear: the shear form's grid and sheet, else the bending form's.
    CFDataBeamCheckForm(int formId, FormContext& context, bool shear) : CFormBase(formId, context), m_shear(shear) {}
    void OnUpdate() override { Display(); }
    void Display() override;
    void OnCalc();

private:
    bool m_shear;
};

class CFDataBeamMomentCalc : public CFDataBeamCheckForm {
public:
    static constexpr int kFormId = 661;
    static constexpr const char* kShearPositionsFailed = "梁のせん断照査位置の準備に失敗しました";
    explicit CFDataBeamMomentCalc(FormContext& context) : CFDataBeamCheckForm(kFormId, context, false) {}
};

class CFDataBeamShearCalc : public CFDataBeamCheckForm {
public:
    static constexpr int kFormId = 662;
    static constexpr const char* kNoBendingCheck = "曲げﾓｰﾒﾝﾄに対する照査を行っていません";
    explicit CFDataBeamShearCalc(FormContext& context) : CFDataBeamCheckForm(kFormId, context, true) {}
};

}  // namespace pier::ui
