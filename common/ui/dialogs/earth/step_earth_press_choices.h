#pragma once
// The choices both programs' "土圧の設定" (CStepEarthPressDlg, 214) share for one earth-pressure record:
//  - the handling radios: 0 "主働/受働土圧を判定", 1 "常に主働土圧として取り扱う", 2 "主働土圧時のみ
//    考慮する", 3 (and any other stored value) "合計ﾓｰﾒﾝﾄが大となる場合"; at level 2 only "常に主働土圧
//    として取り扱う" can be chosen (a stored 0, 2 or 3 still shows checked, disabled), and where the
//    program says the handling is not the dialog's to choose only that radio at level 2;
//  - the method radios from "土圧係数を計算する" (0) on, as many as the program has;
//  - the water level in the ordinary and the seismic earth pressure: neither box while the forces are
//    entered, the ordinary one never at level 2.
// A disabled control changes nothing; a radio losing its check stores nothing.
//
// Each program answers its level, whether the forces are entered, whether the handling may be chosen
// and what its own further controls allow; the detail button and what it opens stay its own.

#include "common/model/soil/earth_press_info.h"

namespace earth_dialogs {

class StepEarthPressChoices {
public:
    enum SharedControlId : int {
        kWaterOrdinaryId = 1260,
        kWaterSeismicId = 1261,
        kJudgeId = 1262,         // handling 0
        kActiveId = 1263,        // 1
        kActiveOnlyId = 1264,    // 2
        kLargerMomentId = 1265,  // 3
        kComputedId = 1266,      // method 0; the methods follow on
        kForcesId = 1267,        // method 1
    };
    static constexpr const char* kCaption = "土圧の設定";

    const CEarthPressInfo& Record() const { return record_; }
    virtual bool Level2() const = 0;
    virtual bool ForcesEntered() const = 0;

    // The radio of the stored handling.
    int HandlingRadio() const;
    bool IsEnabled(int id) const;
    // The check a water-level box shows.
    bool IsWaterChecked(int id) const;
    // A radio clicked (checked: it is now set) or a box clicked.
    void Click(int id, bool checked);

protected:
    // The record is edited in place: it must outlive the choices. `methods`: how many method radios.
    StepEarthPressChoices(CEarthPressInfo& record, int methods) : record_(record), methods_(methods) {}
    ~StepEarthPressChoices() = default;
    StepEarthPressChoices(const StepEarthPressChoices&) = default;

    // False where the form has taken the handling into the record itself.
    virtual bool HandlingSelectable() const { return true; }
    // The program's own controls beyond the shared ones.
    virtual bool IsOwnEnabled(int /*id*/) const { return true; }

    CEarthPressInfo& record_;

private:
    int methods_;
};

}  // namespace earth_dialogs
