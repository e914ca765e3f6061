#pragma once
// One page of the level-2 bending sheet of a footing section: one check position per side, the
// first of the side's list, in a single grid row ("設定"); in edit mode its distance is typed to
// move it (the same distance runs the check again), 1834 runs it again, 1501 resets the section;
// in both modes 1927 shows its bars and 1930, a double click or Enter its result table.
//
// A side whose list holds no position (a section without overhang, where no default position can
// be placed) shows "-" in all three cells, refuses the print edit and every command there with
// "指定位置が不正です". With the setup's createMissingEqPosition (the abutment) it shows "-" in the two
// distance cells only, and a distance typed there is checked like any other and, when the section
// step and the run succeed, becomes the side's position (the distance from the wall edge the centre
// distance less half the wall width); otherwise the side stays without one.

#include "common/ui/sheets/positions/position_page_logic.h"

namespace positions {

class EqMomentPage : public PositionPageLogic {
public:
    // The setup's shear, level and bending fields are not used (level-2 bending).
    EqMomentPage(CheckPositionHost& host, const CheckPositionPageSetup& setup);

    editgrid::StyledLayout GridLayout() const override;
    bool CanEdit(int row, int col) const override;
    void ValidateEdit(editgrid::Edit& edit, const fields::FocusPlace& focus) override;

    void SetCurrentCell(int row, int col) override;
    PositionButtons Buttons() const override;

    void Recalculate() override;
    void ShowBars() override;
    void ShowDetail() override;
    void Reset() override;
    void OnEnterKey() override { ShowDetail(); }

    // The first position of the selected side, highlighted.
    std::vector<SketchMark> Marks() const override;

private:
    CRcPosition* First(int side) const;
    // The side of the current column for 1927 and 1930 (with their messages); -1 when none.
    int ChosenSide() const;
    int Commit(int col, double centreDistance);
    bool CreatesMissing(int side) const;
    void CreateAt(editgrid::Edit& edit);
    int CommitNew(int col, double centreDistance);
};

}  // namespace positions
