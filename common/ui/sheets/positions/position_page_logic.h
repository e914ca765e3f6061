#pragma once
// What the pages of the check-position sheets of a footing share, without the toolkit: the page's
// setup and host, its grid (BindGridLogic), the current cell that selects a side, the buttons'
// commands, the marks on the section sketch, and Cancel asking "変更を無効にしてよろしいですか"
// once a position was added, recalculated or the section reset. CheckPositionPage (the level-1
// checks and the level-2 shear check) and EqMomentPage (the level-2 bending check) fill it in.

#include "common/ui/dialogs/grid/edit_grid.h"
#include "common/ui/dialogs/grid/styled_layout.h"
#include "common/ui/fields/edit_sheet.h"
#include "common/ui/sheets/positions/check_position_host.h"

#include <array>
#include <vector>

namespace positions {

// The opener contract: the page's lists (each carrying half the column width in m_dFaceOffset and
// the overhang in m_dOverhang), edited in place; the opener copies them back on OK.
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
    // What differs between the member the footing carries (the pier's column, the abutment's wall):
    // the headings of the distances ("柱中心"/"柱端" or "壁中心"/"壁端"), the least number of position
    // rows the grid shows (0: as many as the lists hold), and whether the level-2 bending page creates
    // the first position of a side without one when a distance is typed there (the abutment) or
    // refuses the side with "指定位置が不正です" (the pier).
    const char* centreHeading = "柱中心";
    const char* faceHeading = "柱端";
    int minimumRows = 0;
    int createMissingEqPosition = 0;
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

class PositionPageLogic : public editgrid::GridLogic, public fields::PageLogic {
public:
    PositionPageLogic(CheckPositionHost& host, const CheckPositionPageSetup& setup) : host_(host), setup_(setup) {}

    fields::FieldEditor& Fields() override { return editgrid::GridLogic::Fields(); }
    const CheckPositionPageSetup& Setup() const { return setup_; }

    // The whole grid as it stands, with the current cell.
    virtual editgrid::StyledLayout GridLayout() const = 0;
    editgrid::Layout BuildLayout() const override { return GridLayout(); }

    // The grid's current cell moved (the selection of the sketch follows).
    virtual void SetCurrentCell(int row, int col) = 0;
    int CurrentRow() const { return currentRow_; }
    int CurrentCol() const { return currentCol_; }
    virtual PositionButtons Buttons() const = 0;

    virtual void Recalculate() = 0;  // 1834
    virtual void ShowBars() = 0;     // 1927
    virtual void ShowDetail() = 0;   // 1930 and a double click
    virtual void Reset() = 0;        // 1501
    // 1961, on the pages that have it.
    virtual bool HasRemove() const { return false; }
    virtual void Remove() {}
    // Enter in the grid.
    virtual void OnEnterKey() = 0;

    virtual std::vector<SketchMark> Marks() const = 0;
    int SelectedSide() const { return selectedSide_; }

    bool IsChanged() const { return changed_; }
    bool OnQueryCancel() override;

protected:
    CheckPositionHost& host_;
    CheckPositionPageSetup setup_;
    int currentRow_ = -1;
    int currentCol_ = -1;
    int selectedSide_ = -1;
    double marker_ = -1.0;
    bool changed_ = false;
};

}  // namespace positions
