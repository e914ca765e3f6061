#pragma once
// "照査対象ｹｰｽの設定" (dialog 806): which cases of the column's level-2 check are to be calculated,
// one check box per direction of the inertia force, side and ground-motion type in the case grid
// (level2_case_grid.h), the single type row headed "計算対象". OK, captioned "計算実行(&C)", starts
// the calculation in the check dialog.
//
// Opener contract (the check dialog's "計算実行(&C)..."): CopyIn(the column's flags); run; on OK take
// Result() (the ticks of the types shown; the flags of a type not shown pass through unchanged).
// OK with no box ticked is accepted: the calculation then computes no case. Cancel hands nothing.

#include "pier/ui/dialogs/level2/level2_case_grid.h"

#include <functional>

namespace pier {

class CheckCaseSelectPresenter {
public:
    static constexpr int kTemplateId = 806;
    static constexpr int kIdGrid = 1525;
    static constexpr const char* kCaption = "照査対象ｹｰｽの設定";
    static constexpr const char* kOkText = "計算実行(&C)";
    static constexpr const char* kSingleTypeHeading = "計算対象";

    void CopyIn(const Level2CaseValues& flags);
    int TypeCount() const { return typeCount_; }
    // The grid; a type row's cell of case (d, s, k) holds a check box ticked by its flag.
    editgrid::StyledLayout Grid() const;
    bool IsTicked(int row, int col) const;
    // OK: each shown case takes whether its box is ticked.
    void OnOk(const std::function<bool(int row, int col)>& ticked);
    const Level2CaseValues& Result() const { return flags_; }

private:
    Level2CaseValues flags_{};
    int typeCount_ = 1;
};

}  // namespace pier
