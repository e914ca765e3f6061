/*
 * Holds the window-free part of the wall result display: grid contents, button rules, figure
 * geometry and index mapping. The functions take wall data or plain numbers and return values for
 * the views to apply, keeping no state between calls. The dialog flag switches between the editing
 * form, which has an extra row for a section not yet calculated, and the read-only sheet.
 */
#include "abutment/ui/sheets/wall/wall_moment_display.h"

#include "abutment/model/loads/calc_case_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/wall/wall_info.h"
#include "common/model/text/text_format.h"
#include "platform/core/message_service.h"

#include <algorithm>

namespace abutment::ui {

namespace {

constexpr int kLeastDataRows = 5;
constexpr double kMargin = 15.0;        // 1.5 mm
constexpr double kDimensionGap = 25.0;  // 2.5 mm

// Gives an empty text when the section has no moment root, so the range cell then lacks that end.
std::string SectionHeight(const CAbutTWallInfo& wall, int index) {
    const CWallMomentRoot* root = wall.GetMomentRoot(index);
    return root != nullptr ? FormatNumberTrimmed("%10.3f", root->GetHeight()) + " m" : std::string();
}

}  // namespace

forms::GridCells BuildWallSectionGrid(const CAbutTWallInfo& wall, bool dialog) {
    forms::GridCells grid;
    const int n = static_cast<int>(wall.GetSectionCount());
    grid.SetCols(3);
    // The dialog needs one more row than there are sections, and the header adds another. Three
    // sections in the dialog give max(4, 5) + 1 = 6 rows, six give max(7, 5) + 1 = 8.
    grid.SetRows(std::max(dialog ? n + 1 : n, kLeastDataRows) + 1);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    const char* headers[] = {"断面", "範囲", "判定"};
    const int widths[] = {600, 2000, 600};
    for (int c = 0; c < 3; ++c) {
        grid.SetColWidth(c, widths[c]);
        grid.SetGridCell(0, c, headers[c], forms::kAlignCentre);
    }
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        // Each section reaches from its own height to that of the next one. The first starts at
        // the wall base and the last ends at the seat, so a single section spans the whole range.
        const std::string from = i == 0 ? "壁基部" : SectionHeight(wall, i);
        const std::string to = i + 1 < n ? SectionHeight(wall, i + 1) : "橋座位置";
        grid.SetGridCell(row, 0, std::to_string(i + 1), forms::kAlignCentre);
        grid.SetGridCell(row, 1, from + " ～ " + to, forms::kAlignCentre);
        grid.SetVerdictCell(row, 2, wall.IsSectionOk(i) != 0 ? "OK" : "OUT");
    }
    if (dialog) {
        grid.SetGridCell(n + 1, 1, "(未計算)", forms::kAlignCentre);
        grid.SetGridCell(n + 1, 2, "-", forms::kAlignCentre);
    }
    return grid;
}

WallMomentButtons WallMomentButtonsAt(int row, int sections, int edition) {
    WallMomentButtons b;
    // Below edition 3 the row after the last section counts too, so a new one can be calculated:
    // with two sections rows 1 to 3 qualify, while bars exist only for rows 1 and 2. From edition
    // 3 on only row 1 can be calculated.
    b.calculate = edition < 3 ? row >= 1 && row - 1 <= sections : row == 1;
    b.bars = row >= 1 && row - 1 < sections;
    return b;
}

// An empty text means that no refusal applies. p equal to sections is the next new section. The
// edition test comes before the limit, so its message wins when both apply.
std::string WallSectionRequest(int p, int sections, int edition) {
    if (p < 0 || p > sections) return "-";
    if (p >= 1 && edition >= 3) return kWallNoChangeFromH8;
    if (p >= CAbutTWallInfo::kMaxSections) return kWallNoMoreChanges;
    return std::string();
}

WallSideView LayoutWallSideView(const WallSideViewInput& in, bool dialog) {
    WallSideView v;
    // Written as a negation so that NaN is turned away along with zero and negative heights; the
    // caller gets a default view.
    if (!(in.hw > 0.0)) return v;
    const double width = in.bs + in.bp;
    const double heightRoom = dialog ? in.frameHeight - in.lineHeight - kMargin : in.frameHeight - kMargin;
    // Both branches reserve the same width, as 2 x 15 is 30; only the height differs, by one text
    // line.
    const double widthRoom = dialog ? in.frameWidth - 30.0 - in.lineHeight - kDimensionGap
                                    : in.frameWidth - 2.0 * kMargin - in.lineHeight - kDimensionGap;
    // The tighter direction sets the scale. A height of 10 in a room of 500 allows 50, a width of
    // 8 in 320 allows 40, so k is 40.
    double k = heightRoom / in.hw;
    if (width > 0.0) k = std::min(k, widthRoom / width);
    v.scale = k;
    if (!(k > 0.0)) return v;
    // Centres the wall in the width left after the margin, the dimension gap and the text line on
    // its left.
    v.originX = in.lineHeight + (widthRoom - width * k) / 2.0 + kDimensionGap + kMargin;
    const double x0 = v.originX;
    const double s = (in.hw - in.hp) * k;
    // With a taper, hw = 10, t1 = 2, t2 = 1 and k = 40 give y1 = 320 and y2 = 280. Without one
    // both equal t, and the outline has no slope.
    const double t = in.hw * k;
    const double y1 = in.taper ? (in.hw - in.t1) * k : t;
    const double y2 = in.taper ? (in.hw - in.t1 - in.t2) * k : t;
    v.outline = {{{x0, 0.0},
                  {x0, s},
                  {x0 + in.bs * k, s},
                  {x0 + in.bs * k, t},
                  {x0 + width * k, t},
                  {x0 + width * k, y1},
                  {x0 + in.bw * k, y2},
                  {x0 + in.bw * k, 0.0}}};
    v.seatY = s;
    v.barX = {x0 + 0.1 * k, x0 + in.bw * k - 0.1 * k};
    v.barTop = s - 8.0;
    v.dimension = FormatNumberTrimmed("%10.0f", (in.hw - in.hp) * 1000.0);
    return v;
}

int WallShearCaseAt(int row, int cases) {
    const int c = row - 2;
    if (c < 0 || c >= cases) {
        platform::ShowMessage(kWallNoCaseHere, platform::MessageIcon::Warning);
        return -1;
    }
    return c;
}

WallAsminPage WallAsminPageOf(int range, int page) {
    if (range == 2) return page == 0 ? WallAsminPage{0, 0} : WallAsminPage{1, 1};
    return {0, range == 0 ? 1 : 0};
}

// The list is either complete or empty: one missing case clears it and returns false. No cases at
// all still counts as success.
bool WallResultCaseNames(const CTarvoACalc& model, std::vector<std::string>& names) {
    names.clear();
    const int count = model.GetCalcCases().GetCalcCaseCount(0);
    for (int i = 0; i < count; ++i) {
        const CTarvoCalcCaseInfo* loadCase = model.GetCalcCases().GetCalcCase(0, i);
        if (loadCase == nullptr) {
            names.clear();
            return false;
        }
        names.push_back(loadCase->m_strName);
    }
    return true;
}

}  // namespace abutment::ui
