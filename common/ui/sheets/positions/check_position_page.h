#pragma once
// One page of the check-position sheet of a footing section ("A-A断面" .. "D-D断面"): the positions of
// the upper bars ("上側鉄筋") and of the lower bars ("下側鉄筋") in one grid, with the section's
// level-1 bending, level-1 shear or level-2 shear checks run position by position. Without the
// toolkit: the view binds the grid (BindGridLogic), the five buttons and the sketch to it.
//
// Grid: rows 0-1 headings, data row r shows position r-2 of each side; side s has its print level in
// column 3s+1 (drop-down "なし", "概略", "詳細"), its distance from the column centre in 3s+2 and from
// the column face in 3s+3 ("%10.3f"), in blue while not calculated, black when every case passed,
// red when one failed. In edit mode one empty row below the longer list takes a new position.
//
// Opener contract: the setup with the two working lists (each carrying half the column width in
// m_dFaceOffset and the overhang in m_dOverhang), edited in place; the opener copies them back on OK.

#include "common/ui/dialogs/grid/edit_grid.h"
#include "common/ui/dialogs/grid/styled_layout.h"
#include "common/ui/fields/edit_sheet.h"
#include "common/ui/sheets/positions/check_position_host.h"

#include <array>
#include <cstddef>
#include <vector>

namespace positions {

struct CheckPositionPageSetup {
    int section = 0;
    int shear = 0;     // 0 bending, 1 shear
    int level1 = 1;    // 1 level 1, 0 level 2
    int editMode = 1;  // 0 display (results pages): print levels only
    // Shear: a bending check of the side has calculated positions (its bars are known), and an upper
    // position needs the lower bars' depth at the column face.
    std::array<int, 2> bendingAvailable{};
    int upperNeedsLowerDepth = 0;
    // Bending: "上側引張時の部材幅" is "柱幅＋有効高".
    int effectiveWidthFromDepth = 0;
    std::array<CCheckPositionRoot*, 2> roots{};
};

// A mark on the section sketch: a position's distance from the column centre, red when highlighted.
struct SketchMark {
    double distance = 0.0;
    int highlighted = 0;
};

struct PositionButtons {
    bool recalculate = false;  // 1834 "計算実行(&C)..."
    bool bars = false;         // 1927 "配筋表示(&S)..."
    bool detail = false;       // 1930 "詳細表示(&D)..."
    bool remove = false;       // 1961 "削除"
};

class CheckPositionPage : public editgrid::GridLogic, public fields::PageLogic {
public:
    CheckPositionPage(CheckPositionHost& host, const CheckPositionPageSetup& setup);

    fields::FieldEditor& Fields() override { return editgrid::GridLogic::Fields(); }
    const CheckPositionPageSetup& Setup() const { return setup_; }

    // The whole grid as it stands, with the current cell.
    editgrid::StyledLayout GridLayout() const;
    editgrid::Layout BuildLayout() const override { return GridLayout(); }
    bool CanEdit(int row, int col) const override;
    void ValidateEdit(editgrid::Edit& edit, const fields::FocusPlace& focus) override;

    // The grid's current cell moved (the selection of the sketch follows).
    void SetCurrentCell(int row, int col);
    int CurrentRow() const { return currentRow_; }
    int CurrentCol() const { return currentCol_; }
    PositionButtons Buttons() const;

    void Recalculate();  // 1834
    void ShowBars();     // 1927
    void ShowDetail();   // 1930, a double click, Enter in display mode
    void Remove();       // 1961
    void Reset();        // 1501
    // Enter in the grid: the results in display mode only.
    void OnEnterKey();

    // The marks on the sketch: the selected side's other positions, then the highlighted one.
    std::vector<SketchMark> Marks() const;
    int SelectedSide() const { return selectedSide_; }

    // A position was added, recalculated or the section reset since the page opened.
    bool IsChanged() const { return changed_; }
    bool OnQueryCancel() override;

private:
    CRcPosition* PositionAt(int row, int col) const;
    std::size_t Count(int side) const;
    bool ShearPrerequisites(int col) const;
    int Commit(int col, std::ptrdiff_t index, double value, double old);
    void EditDistance(editgrid::Edit& edit);

    CheckPositionHost& host_;
    CheckPositionPageSetup setup_;
    int currentRow_ = -1;
    int currentCol_ = -1;
    int selectedSide_ = -1;
    int selectedIndex_ = -1;
    double marker_ = -1.0;
    bool changed_ = false;
};

}  // namespace positions
