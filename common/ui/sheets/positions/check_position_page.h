#pragma once
// One page of the check-position sheet of a footing section ("A-A断面" .. "D-D断面"): the positions of
// the upper bars ("上側鉄筋") and of the lower bars ("下側鉄筋") in one grid, with the section's
// level-1 bending, level-1 shear or level-2 shear checks run position by position.
//
// Grid: rows 0-1 headings, data row r shows position r-2 of each side; side s has its print level in
// column 3s+1 (drop-down "なし", "概略", "詳細"), its distance from the column centre in 3s+2 and from
// the column face in 3s+3 ("%10.3f"), in blue while not calculated, black when every case passed,
// red when one failed. In edit mode one empty row below the longer list takes a new position.

#include "common/ui/sheets/positions/position_page_logic.h"

#include <cstddef>

namespace positions {

class CheckPositionPage : public PositionPageLogic {
public:
    CheckPositionPage(CheckPositionHost& host, const CheckPositionPageSetup& setup);

    editgrid::StyledLayout GridLayout() const override;
    bool CanEdit(int row, int col) const override;
    void ValidateEdit(editgrid::Edit& edit, const fields::FocusPlace& focus) override;

    void SetCurrentCell(int row, int col) override;
    PositionButtons Buttons() const override;

    void Recalculate() override;
    void ShowBars() override;
    void ShowDetail() override;
    void Reset() override;
    bool HasRemove() const override { return true; }
    void Remove() override;
    // The results in display mode only.
    void OnEnterKey() override;

    // The selected side's other positions, then the highlighted one.
    std::vector<SketchMark> Marks() const override;

private:
    CRcPosition* PositionAt(int row, int col) const;
    std::size_t Count(int side) const;
    bool ShearPrerequisites(int col) const;
    int Commit(int col, std::ptrdiff_t index, double value, double old);
    void EditDistance(editgrid::Edit& edit);

    int selectedIndex_ = -1;
};

}  // namespace positions
