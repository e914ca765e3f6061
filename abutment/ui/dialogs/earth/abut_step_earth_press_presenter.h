#pragma once
// What the abutment's "土圧の設定" (CStepEarthPressDlg, 214) decides for one earth-pressure record
// (behind the abutment or behind the footing step; parapet, wall or footing; level 1 or 2):
//  - "土圧の考慮方法" (group 1859): 0 "主働/受働土圧を判定", 1 "常に主働土圧として取り扱う",
//    2 "主働土圧時のみ考慮する", 3 (and any other stored value) "合計ﾓｰﾒﾝﾄが大となる場合". At level 2
//    only "常に主働土圧として取り扱う" can be chosen; where the step lies on the abutment's own side
//    the group is disabled (the form has taken the handling of the abutment back into the record);
//  - "土圧の計算方法": 0 "土圧係数を計算する", 1 "土圧力を入力する", 2 "土圧係数を入力する", the last
//    only behind the abutment and not at level 2;
//  - the water level in the ordinary and the seismic pressure: both boxes unless the forces are
//    entered, the ordinary one never at level 2;
//  - "詳細(&D)...": the force table, the coefficient dialog or the coefficient sheet of the method,
//    side, level and member (DetailKey), whose OK replaces the dialog's record and whose Cancel
//    leaves it.
//
// Opener contract: AbutStepEarthPressBlock; on OK the record goes back into the model (the form
// clears 0x3, 0xC, 0x180 or 0x7E0 by member and level). Cancel is plain.

#include "abutment/ui/dialogs/earth/earth_dialog_blocks.h"
#include "common/ui/dialogs/earth/step_earth_press_choices.h"

namespace abutment::ui {

// The handling, method and water choices are the shared ones (earth_dialogs::StepEarthPressChoices):
// the abutment has three methods, a handling group the form may take over and the coefficients'
// method behind the abutment only.
class AbutStepEarthPressPresenter : public earth_dialogs::StepEarthPressChoices {
public:
    enum ControlId : int {
        kCoefficientsId = 1268,  // method 2
        kHandlingGroupId = 1859,
        kDetailId = 1606,
    };

    // The block is edited in place: it must outlive the presenter.
    explicit AbutStepEarthPressPresenter(AbutStepEarthPressBlock& block)
        : StepEarthPressChoices(block.record, 3), block_(block) {}

    bool Level2() const override { return block_.level2 != 0; }
    bool ForcesEntered() const override { return Method() == 1; }
    bool AbutmentBack() const { return block_.abutmentBack != 0; }
    int Method() const { return block_.record.m_nInputMethod; }

    // The radio of the stored method.
    int MethodRadio() const;

    // Where "詳細(&D)..." leads.
    forms::DialogKey DetailKey() const;
    // Opens it on a copy of the record; OK replaces the record (with the load width the dialog
    // chose). True on OK.
    bool RunDetail(forms::FormOpener& opener);

private:
    bool HandlingSelectable() const override { return block_.handlingSelectable != 0; }
    bool IsOwnEnabled(int id) const override;

    AbutStepEarthPressBlock& block_;
};

}  // namespace abutment::ui
