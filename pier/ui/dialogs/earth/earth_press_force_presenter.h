#pragma once
// What the entered earth-pressure forces behind the step decide ("土圧力を入力する"), "土圧力の設定":
//  - CEarthPressForceHeightDlg (808), the column: forces Pv, Ph (tf or kN, "%10.1f" in SI, "%10.2f"
//    otherwise, -10000000 to 10000000) and their height y (m, "%10.3f", 0 to 1000), with the height H
//    of the top of the pressure (edit 1673, 0 to 1000); case columns "浮力無視" 1 and 3 in use by the
//    first flag, "浮力考慮" 2 and 4 by the second;
//  - CEarthPressForceDlg (644), stability and footing: pv, ph per unit width (tf/m or kN/m, "%10.2f"
//    in SI, "%10.3f" otherwise, -1000000 to 1000000) and y; columns 1 and 2 (常時, or ﾀｲﾌﾟⅠ地震動 at
//    level 2) by the first flag, 3 and 4 (地震時, or ﾀｲﾌﾟⅡ地震動) by the second.
// Column c edits the active pressures of its situation (columns 1-2 ordinary or type I, 3-4 seismic
// or type II) in the case of its buoyancy (odd columns ignored, even considered). A column not in
// use shows "-" and is not edited. A typed value equal to the stored one is taken without a check;
// another is checked with closed bounds ("<lower> から <upper> の範囲で入力してください") and
// refused with the old text back in the editor. An edit ending while the focus is on Cancel, on the
// dialog or outside the program asks nothing: a value within the bounds is stored, one outside them
// dropped.
// Read-only use: "閉じる", OK disabled, no edits, H not checked.
//
// The grid is the programs' common one (EarthPressForceGrid); the pier shows it in grid 1525.
//
// Opener contract: EarthPressForceBlock (record, member kind, level, the two column flags,
// editable); after OK of an editable run the block's record holds the edited forces.

#include "common/ui/dialogs/earth/earth_press_force_grid.h"
#include "pier/ui/forms/soil/earth_press_blocks.h"

#include <cstdint>

namespace pier::ui {

class EarthPressForcePresenter : public EarthPressForceGrid {
public:
    static constexpr int kGridId = 1525;

    // The block is edited in place: it must outlive the presenter.
    EarthPressForcePresenter(Kind kind, EarthPressForceBlock& block, std::int32_t unitSystem)
        : EarthPressForceGrid(kind, block.record, block.level, block.caseFlags, block.editable, unitSystem) {}
};

}  // namespace pier::ui
