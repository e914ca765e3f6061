/*
 * Keeps the case flags while the dialog is open and translates between grid cells and flags by
 * direction, side and type.
 */
#include "pier/ui/dialogs/level2/check_case_select_presenter.h"

namespace pier {

void CheckCaseSelectPresenter::CopyIn(const Level2CaseValues& flags) {
    flags_ = flags;
    typeCount_ = Level2TypeCount();
}

editgrid::StyledLayout CheckCaseSelectPresenter::Grid() const { return Level2CaseGrid(typeCount_, kSingleTypeHeading); }

bool CheckCaseSelectPresenter::IsTicked(int row, int col) const {
    Level2Case c;
    // A cell that holds no case ends the test here, before c is read.
    return Level2CaseOfCell(row, col, typeCount_, c) && flags_[c.direction][c.side][c.type] != 0;
}

// Type k stands in grid row 2 + k, so k = 1 is read from row 3.
void CheckCaseSelectPresenter::OnOk(const std::function<bool(int row, int col)>& ticked) {
    for (int d = 0; d < 2; ++d)
        for (int s = 0; s < 2; ++s)
            for (int k = 0; k < typeCount_; ++k) flags_[d][s][k] = ticked(2 + k, Level2CaseColumn(d, s)) ? 1 : 0;
}

}  // namespace pier
