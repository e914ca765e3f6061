#pragma once
// One page of the level-2 bending sheet of a footing section: one check position per side, the
// first of the side's list, in a single grid row ("設定"); in edit mode its distance is typed to
// move it (the same distance runs the check again), 1834 runs it again, 1501 resets the section;
// in both modes 1927 shows its bars and 1930, a double click or Enter its result table.
//
// A side whose list holds no position (a section without overhang, where no default position can
// be placed) shows "-" in all three cells, refuses the print edit and every command there with
// "指定位置が不正です".

#include "common/ui/dialogs/grid/edit_grid.h"
#include "common/ui/dialogs/grid/styled_layout.h"
#include "common/ui/fields/edit_sheet.h"
#include "common/ui/sheets/positions/check_position_page.h"

namespace positions {

class EqMomentPage : public editgrid::GridLogic, public fields::PageLogic {
public:
    // The setup's shear, level and bending fields are not used (level-2 bending).
    EqMomentPage(CheckPositionHost& host, const CheckPositionPageSetup& setup);

    fields::FieldEditor& Fields() override { return editgrid::GridLogic::Fields(); }
    const CheckPositionPageSetup& Setup() const { return setup_; }

    editgrid::StyledLayout GridLayout() const;
    editgrid::Layout BuildLayout() const override { return GridLayout(); }
    bool CanEdit(int row, int col) const override;
    void ValidateEdit(editgrid::Edit& edit, const fields::FocusPlace& focus) override;

    void SetCurrentCell(int row, int col);
    int CurrentRow() const { return currentRow_; }
    int CurrentCol() const { return currentCol_; }
    PositionButtons Buttons() const;

    void Recalculate();  // 1834
    void ShowBars();     // 1927
    void ShowDetail();   // 1930, a double click, Enter (both modes)
    void Reset();        // 1501

    std::vector<SketchMark> Marks() const;
    int SelectedSide() const { return selectedSide_; }
    bool IsChanged() const { return changed_; }
    bool OnQueryCancel() override;

private:
    CRcPosition* First(int side) const;
    // The side of the current column for 1927 and 1930 (with their messages); -1 when none.
    int ChosenSide() const;
    int Commit(int col, double centreDistance);

    CheckPositionHost& host_;
    CheckPositionPageSetup setup_;
    int currentRow_ = 2;
    int currentCol_ = 2;
    int selectedSide_ = 0;
    double marker_ = -1.0;
    bool changed_ = false;
};

}  // namespace positions
