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

#include "pier/ui/forms/soil/earth_press_blocks.h"

#include <cstdint>

namespace pier::ui {

class StepEarthPressPresenter {
public:
    enum ControlId : int {
        kJudgeId = 1262,        // treatment 0
        kActiveId = 1263,       // 1
        kActiveOnlyId = 1264,   // 2
        kLargerMomentId = 1265, // 3
        kComputedId = 1266,     // kind 0
        kEnteredId = 1267,      // kind 1
        kWaterOrdinaryId = 1260,
        kWaterSeismicId = 1261,
        kDetailId = 1927,
    };
    static constexpr const char* kCaption = "土圧の設定";
    static constexpr std::int32_t kColumn = 0;

    // The block is edited in place: it must outlive the presenter.
    explicit StepEarthPressPresenter(StepEarthPressBlock& block) : block_(block) {}

    const CEarthPressInfo& Record() const { return block_.record; }
    bool Level2() const { return block_.level != 0; }
    bool Column() const { return block_.kind == kColumn; }
    bool ForcesEntered() const { return block_.record.m_nInputMethod != 0; }

    // The radio of the stored treatment and of the stored kind.
    int TreatmentRadio() const;
    int KindRadio() const { return ForcesEntered() ? kEnteredId : kComputedId; }
    bool IsEnabled(int id) const;
    bool IsWaterChecked(int id) const;

    // A radio clicked while checked; a box clicked.
    void Click(int id, bool checked);

    // Where "詳細(&D)..." leads.
    forms::DialogKey DetailKey() const;
    // Opens it on a copy of the record; OK replaces the record. True on OK.
    bool RunDetail(forms::FormOpener& opener);

private:
    StepEarthPressBlock& block_;
};

}  // namespace pier::ui
