#pragma once
// What the wall's bending check dialog (798) and the wall result sheet's bending page (628) show of
// the wall's check sections, and the side view of the wall both draw.
//  - The section grid: "断面", "範囲" ("壁基部" or the section height "%10.3f m", " ～ ", the next
//    section's height or "橋座位置"), "判定" ("OK", or "OUT" on red). The dialog has at least five
//    data rows and marks the row after the last section "(未計算)"; the result page at least five
//    data rows and nothing after the sections.
//  - The dialog's buttons by the current row r: calculate while r − 1 ≤ n before edition index 3 and
//    only r = 1 from index 3; the bars while r − 1 < n.
//  - The first step of a calculation of section p: nothing beyond the row after the last section,
//    "適用道示が平成8年12月以降では断面変化できません" for a change from index 3, "これ以上断面変化できません"
//    from the tenth change on.
//  - The side view (MM_LOMETRIC, 0.1 mm a unit, y upward from the frame's bottom left): the scale, the
//    outline's eight corners, the dimension from the base to the seat in mm and the two red bar lines
//    0.1 m inside the faces.

#include "common/ui/forms/grid_cells.h"

#include <array>
#include <string>

#include <vector>

namespace abutment {
class CAbutTWallInfo;
class CTarvoACalc;
}

namespace abutment::ui {

inline constexpr const char* kWallNoChangeFromH8 = "適用道示が平成8年12月以降では断面変化できません";
inline constexpr const char* kWallNoMoreChanges = "これ以上断面変化できません";

// dialog: 798 (the "(未計算)" row); else the result page 628.
forms::GridCells BuildWallSectionGrid(const CAbutTWallInfo& wall, bool dialog);

struct WallMomentButtons {
    bool calculate = false;
    bool bars = false;
};
WallMomentButtons WallMomentButtonsAt(int row, int sections, int edition);

// Empty when section p may be calculated; kWallNoChangeFromH8 or kWallNoMoreChanges when refused;
// "-" when nothing happens (p beyond the row after the last section).
std::string WallSectionRequest(int p, int sections, int edition);

// The wall's side view in a frame.
struct WallSideViewInput {
    double frameWidth = 0.0, frameHeight = 0.0;  // 0.1 mm
    double lineHeight = 28.0;                    // 0.1 mm
    double hw = 0.0, hp = 0.0, bs = 0.0, bp = 0.0, bw = 0.0, t1 = 0.0, t2 = 0.0;  // m
    bool taper = false;
};
struct WallSideView {
    double scale = 0.0;  // 0.1 mm per metre; nothing is drawn while not positive
    double originX = 0.0;
    std::array<std::array<double, 2>, 8> outline{};  // the polygon's corners, the last two at the origin
    std::array<double, 2> barX{};                    // red lines 0.1 m inside the front and back faces
    double barTop = 0.0;                             // 0.8 mm below the seat
    double seatY = 0.0;
    std::string dimension;                           // (Hw − HP) in mm, "%10.0f" trimmed
};
// dialog: 798's scale (room less one line and 1.5 mm in height; less 3 mm, a line and 2.5 mm in
// width); else the result page's (room less 1.5 mm in height; less 2 × 1.5 mm, a line and 2.5 mm).
WallSideView LayoutWallSideView(const WallSideViewInput& in, bool dialog);

// 1654 of the result page's shear cases: the case of the current row (two header rows), or -1 after
// "この位置は表示できません" for a row without a case.
int WallShearCaseAt(int row, int cases);
inline constexpr const char* kWallNoCaseHere = "この位置は表示できません";

// A minimum-rebar page of the detailed bending results (1528 of 628), by the wall member's check
// range (0 column members only, 1 beam members only, 2 both) and the page's place among the sheet's
// minimum-rebar pages: the required-rebar record it shows and whether its table is a column's. The
// check writes the first check of the range into record 0 and the second (the column's, range 2)
// into record 1, and the report prints from the same records: a column-only wall shows record 0
// laid out as a column.
struct WallAsminPage {
    int recordSelector = 0;
    int columnLayout = 0;
};
WallAsminPage WallAsminPageOf(int range, int page);

// Command 32805 "竪壁の照査結果(&W)...": the names of the bridge-axis load cases in their order, for
// the result sheet's pages; false (the sheet not shown) when a case is missing.
bool WallResultCaseNames(const CTarvoACalc& model, std::vector<std::string>& names);

}  // namespace abutment::ui
