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

namespace abutment::ui {

class AbutStepEarthPressPresenter {
public:
    enum ControlId : int {
        kWaterOrdinaryId = 1260,
        kWaterSeismicId = 1261,
        kJudgeId = 1262,         // handling 0
        kActiveId = 1263,        // 1
        kActiveOnlyId = 1264,    // 2
        kLargerMomentId = 1265,  // 3
        kComputedId = 1266,      // method 0
        kForcesId = 1267,        // method 1
        kCoefficientsId = 1268,  // method 2
        kHandlingGroupId = 1859,
        kDetailId = 1606,
    };
    static constexpr const char* kCaption = "土圧の設定";

    // The block is edited in place: it must outlive the presenter.
    explicit AbutStepEarthPressPresenter(AbutStepEarthPressBlock& block) : block_(block) {}

    const CEarthPressInfo& Record() const { return block_.record; }
    bool Level2() const { return block_.level2 != 0; }
    bool AbutmentBack() const { return block_.abutmentBack != 0; }
    int Method() const { return block_.record.m_nInputMethod; }

    // The radio of the stored handling and of the stored method.
    int HandlingRadio() const;
    int MethodRadio() const;
    bool IsEnabled(int id) const;
    // The check a water-level box shows while enabled.
    bool IsWaterChecked(int id) const;

    // A radio clicked (checked: it is now set) or a box clicked; a disabled control changes nothing.
    void Click(int id, bool checked);

    // Where "詳細(&D)..." leads.
    forms::DialogKey DetailKey() const;
    // Opens it on a copy of the record; OK replaces the record (with the load width the dialog
    // chose). True on OK.
    bool RunDetail(forms::FormOpener& opener);

private:
    AbutStepEarthPressBlock& block_;
};

}  // namespace abutment::ui
