#pragma once
// What "土圧の設定" (CStepEarthPressDlg, 214) decides for the earth pressure behind the step of one
// member and level (the record of the step earth-pressure form's item, StepEarthPressBlock):
//  - "土圧の取扱": 0 "主働/受働土圧を判定(&J)", 1 "常に主働土圧として取り扱う(&A)", 2 "主働土圧時のみ
//    考慮する(&O)", 3 (and any other stored value) "合計ﾓｰﾒﾝﾄが大となる場合(&M)"; at level 2 only
//    "常に主働土圧として取り扱う(&A)" can be chosen (a stored 0, 2 or 3 still shows checked, disabled);
//  - "土圧の種類": 0 "土圧係数を計算する(&C)", 1 "土圧力を入力する(&I)";
//  - the water level in the ordinary and the seismic earth pressure: both boxes only while the
//    coefficients are computed; the ordinary one never at level 2;
//  - "詳細(&D)...": the force table or the coefficient sheet of the kind, member and level (DetailKey),
//    whose OK replaces the dialog's record and whose Cancel leaves it.
//
// Opener contract: the form's block (record, member kind, surcharge slope, reference height, level,
// the flags of the force tables' case columns); on OK the record goes back into the model (the form
// clears 0xC, 0x10, 0xC60 or 0x380 by its item). Cancel is plain.

#include "common/ui/dialogs/earth/step_earth_press_choices.h"
#include "pier/ui/forms/soil/earth_press_blocks.h"

#include <cstdint>

namespace pier::ui {

// The handling, method and water choices are the shared ones (earth_dialogs::StepEarthPressChoices):
// the pier has two methods, and any stored method but 0 counts as entered forces.
class StepEarthPressPresenter : public earth_dialogs::StepEarthPressChoices {
public:
    enum ControlId : int {
        kEnteredId = kForcesId,  // kind 1
        kDetailId = 1927,
    };
    static constexpr std::int32_t kColumn = 0;

    // The block is edited in place: it must outlive the presenter.
    explicit StepEarthPressPresenter(StepEarthPressBlock& block)
        : StepEarthPressChoices(block.record, 2), block_(block) {}

    bool Level2() const override { return block_.level != 0; }
    bool Column() const { return block_.kind == kColumn; }
    bool ForcesEntered() const override { return block_.record.m_nInputMethod != 0; }

    // The radio of the stored treatment and of the stored kind.
    int TreatmentRadio() const { return HandlingRadio(); }
    int KindRadio() const { return ForcesEntered() ? static_cast<int>(kEnteredId) : static_cast<int>(kComputedId); }

    // Where "詳細(&D)..." leads.
    forms::DialogKey DetailKey() const;
    // Opens it on a copy of the record; OK replaces the record. True on OK.
    bool RunDetail(forms::FormOpener& opener);

private:
    StepEarthPressBlock& block_;
};

}  // namespace pier::ui
