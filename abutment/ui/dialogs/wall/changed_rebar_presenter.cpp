/*
 * Lets the bars of a section be edited layer by layer beside the arrangement below it, with the
 * steel areas and ratios kept in step. CopyIn comes first: it keeps pointers to the caller's two
 * records, so accepted edits land in `after` at once and both records must outlive the presenter.
 * An edit runs through CanEdit, then a check of the value, then the writes to the layer, and last
 * RecomputeFace, so a refusal leaves the section untouched. The texts for the screen are read back
 * from the sections on each call, and OnNext judges the stored face sums.
 */
#include "abutment/ui/dialogs/wall/changed_rebar_presenter.h"

#include "common/model/text/design_rounding.h"
#include "common/model/text/text_format.h"
#include "common/rc/design/section_arrangement.h"
#include "common/rc/materials/steel_bar_table.h"
#include "common/rc/section/bar_layer_bounds.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "common/ui/fields/field_editor.h"
#include "platform/core/message_service.h"

#include <algorithm>
#include <cmath>

namespace abutment::ui {

namespace {

constexpr int kMinimumRows = 4;

// A layer of a face; the grids only address layers the face has.
CRcSteelBarInfo& LayerOf(const CRcBase& section, int face, int layer) {
    // The pointer is dereferenced unchecked, so callers must pass a layer below
    // GetLayerCount(face). The const_cast lets the const readers and the edits share this one
    // accessor.
    return *const_cast<CRcBase&>(section).GetBarLayer(face, layer);
}

bool CheckCell(double value, const fields::Range& range, const std::string& format) {
    fields::FieldEditor checker;
    return checker.CheckRange(value, range, format, WallChangedRebarPresenter::kRangeCaption);
}

}  // namespace

void WallChangedRebarPresenter::CopyIn(const std::array<std::string, 2>& faceNames, const std::string& grade,
                                       CRcBentStArrInfo& after, CRcBentStArrInfo& below, int unitSystem) {
    // Unit system and records are set before the recomputation below, which takes its decimals
    // from the one and its choice of count from the other.
    faceNames_ = faceNames;
    grade_ = grade;
    after_ = &after;
    below_ = &below;
    unitSystem_ = unitSystem;
    bars_.clear();
    CSteelBar bar;
    // The position of a name in bars_ equals its index in the steel bar table, and EditBar looks
    // the bar up again by that index. The list must therefore stay unsorted and unfiltered.
    for (int i = 0; SteelBarTableGetBar(grade_, i, bar) != 0; ++i) bars_.push_back(bar.m_strName);
    // Face 0 is recomputed because it becomes the active face; SetActiveFace does the same for a
    // face when it is switched to.
    if (CRcBase* section = Section(false)) RecomputeFace(*section, 0);
    if (CRcBase* section = Section(true)) RecomputeFace(*section, 0);
    active_ = 0;
}

// Null when the record is not set or has no section. Callers test for it, the Edit methods through
// CanEdit.
CRcBase* WallChangedRebarPresenter::Section(bool changed) const {
    const CRcBentStArrInfo* record = changed ? after_ : below_;
    return record != nullptr ? record->GetSection() : nullptr;
}

// The flag of the section below governs both sides, so the two grids show their counts alike and
// compute the same column.
bool WallChangedRebarPresenter::CountsFollowPitch() const { return below_ != nullptr && below_->m_nPitchInput != 0; }

std::vector<std::string> WallChangedRebarPresenter::Headers() const {
    return {"段数", std::string("do(") + (unitSystem_ == 1 ? "mm" : "cm") + ")", "鉄筋径", "本数", "ﾋﾟｯﾁ(mm)"};
}

int WallChangedRebarPresenter::GridRows(int face, bool changed) const {
    const CRcBase* section = Section(changed);
    const int layers = section != nullptr ? section->GetLayerCount(face) : 0;
    // The header row is counted: two layers give 4 rows with the last one blank, three layers give
    // 4 with none blank, five layers give 6.
    return std::max(kMinimumRows, layers + 1);
}

std::vector<std::string> WallChangedRebarPresenter::RowTexts(int face, int row, bool changed) const {
    std::vector<std::string> cells(5);
    const CRcBase* section = Section(changed);
    const int layer = row - 1;
    // Row 0 is the header and becomes layer -1, so it yields blank cells just like the rows past
    // the last layer.
    if (section == nullptr || layer < 0 || layer >= section->GetLayerCount(face)) return cells;
    cells[kColLayer] = std::to_string(row) + "段";
    cells[kColDepth] = FormatNumberTrimmed(DepthFormat(), LayerOf(*section, face, layer).GetCover());
    cells[kColBar] = LayerOf(*section, face, layer).GetBarName();
    cells[kColCount] = CountsFollowPitch() ? FormatNumberTrimmed("%10.1f", LayerOf(*section, face, layer).GetRealCount())
                                           : std::to_string(LayerOf(*section, face, layer).GetBarCount());
    // A layer without bars shows "-" whatever spacing it still stores. The test reads the same
    // kind of count as the cell before it.
    const bool bars = CountsFollowPitch() ? LayerOf(*section, face, layer).GetRealCount() > 0.0
                                          : LayerOf(*section, face, layer).GetBarCount() > 0;
    cells[kColPitch] = bars ? FormatNumberTrimmed("%10.1f", LayerOf(*section, face, layer).GetSpacing()) : "-";
    return cells;
}

bool WallChangedRebarPresenter::CanEdit(int face, int row, int col) const {
    const CRcBase* section = Section(true);
    // This also refuses the blank filler rows: with two layers, rows 1 and 2 can be edited and row
    // 3 cannot.
    if (section == nullptr || row < 1 || row > section->GetLayerCount(face)) return false;
    return col >= kColDepth && col <= kColPitch && col != ComputedColumn();
}

bool WallChangedRebarPresenter::EditDepth(int face, int row, double value) {
    // The section may be null here; CanEdit returns false in that case, so it has to come before
    // the first dereference. The other Edit methods rely on the same order.
    CRcBase* section = Section(true);
    if (!CanEdit(face, row, kColDepth)) return false;
    // With a section height of 2000, a do of 0 is accepted and one of 1000 is refused, because the
    // upper bound is open.
    if (!CheckCell(value, {0.0, kDepthShare * section->GetHeight(), fields::kLowerClosed | fields::kUpperOpen}, DepthFormat()))
        return false;
    LayerOf(*section, face, row - 1).SetCover(value);
    RecomputeFace(*section, face);
    return true;
}

bool WallChangedRebarPresenter::EditBar(int face, int row, int barIndex) {
    CRcBase* section = Section(true);
    if (!CanEdit(face, row, kColBar)) return false;
    CSteelBar bar;
    if (SteelBarTableGetBar(grade_, barIndex, bar) == 0) return false;
    // Area and name change together: RecomputeFace uses the area, while the grid shows the name.
    LayerOf(*section, face, row - 1).SetBarArea(bar.m_dArea);
    LayerOf(*section, face, row - 1).SetBarName(bar.m_strName);
    RecomputeFace(*section, face);
    return true;
}

bool WallChangedRebarPresenter::EditCount(int face, int row, double value) {
    CRcBase* section = Section(true);
    if (!CanEdit(face, row, kColCount)) return false;
    if (!CheckCell(value, kCountRange, "%10.0f")) return false;
    // The range check comes before the cast, so the value fits an int; a fraction would be cut
    // off.
    const int count = static_cast<int>(value);
    LayerOf(*section, face, row - 1).SetBarCount(count);
    // This column is open when counts do not follow the pitch, and RecomputeFace then uses the
    // integer count. The real count is set equal so that the two do not drift apart.
    LayerOf(*section, face, row - 1).SetRealCount(count);
    RecomputeFace(*section, face);
    return true;
}

fields::Range WallChangedRebarPresenter::SmallestPitchOnwards(double room) {
    return {bar_layer_bounds::kSmallestPitchMm, room, fields::kBothClosed};
}

bool WallChangedRebarPresenter::EditPitch(int face, int row, double pitchMm) {
    CRcBase* section = Section(true);
    if (!CanEdit(face, row, kColPitch)) return false;
    // The room is the section width in mm, whatever the unit system: a width of 100 cm gives 100 ×
    // 10 = 1000.
    const double room = section->GetWidth() * PitchFactor();
    // This first check turns away negative pitches and those wider than the section but lets 0
    // through; the second one deals with the gap between 0 and the smallest pitch.
    if (!CheckCell(pitchMm, {0.0, room, fields::kBothClosed}, "%10.1f")) return false;
    // 0 clears the layer (no bars, shown "-"); any other pitch is one the arrangement dialogs take,
    // from their smallest up: a pitch of a hair's breadth would lay bars by the 10^300.
    if (pitchMm != 0.0 && !CheckCell(pitchMm, SmallestPitchOnwards(room), "%10.1f")) return false;
    // The count stays fractional: a room of 1000 and a pitch of 300 give 3.333 real bars and,
    // after the cast below, 3 whole ones. A pitch of 0 skips the division and gives no bars.
    const double count = pitchMm > 0.0 ? room / pitchMm : 0.0;
    CRcSteelBarInfo& changed = LayerOf(*section, face, row - 1);
    changed.SetSpacing(pitchMm);
    changed.SetStandardSpacing(pitchMm);
    changed.SetRealCount(count);
    changed.SetBarCount(static_cast<int>(count));
    RecomputeFace(*section, face);
    return true;
}

void WallChangedRebarPresenter::RecomputeFace(CRcBase& section, int face) const {
    double sum = 0.0;
    for (int layer = 0; layer < section.GetLayerCount(face); ++layer) {
        CRcSteelBarInfo& bars = LayerOf(section, face, layer);
        const double count = CountsFollowPitch() ? bars.GetRealCount() : static_cast<double>(bars.GetBarCount());
        // Each layer is rounded before it is added, so the face total equals the sum of the
        // rounded layer values. In SI, 3.333 bars of area 387.1 give 1290.3, and two such layers
        // give 2580.6.
        const double area = RoundDesignValue(count * bars.GetBarArea(), AreaDecimals());
        bars.SetLayerArea(area);
        sum += area;
    }
    section.SetFaceBarArea(face, sum);
    section.CalcRebarRatio(face);
}

bool WallChangedRebarPresenter::SetActiveFace(int face) {
    // False for the face already active and for anything other than 0 or 1, which spares the
    // dialog a needless refill.
    if (face == active_ || (face != 0 && face != 1)) return false;
    active_ = face;
    // Both sections are brought up to date for the new face, since AsText and RatioText merely
    // read what RecomputeFace has stored.
    for (bool changed : {false, true}) {
        if (CRcBase* section = Section(changed)) RecomputeFace(*section, face);
    }
    return true;
}

std::string WallChangedRebarPresenter::AsText(bool changed) const {
    const CRcBase* section = Section(changed);
    // active_ is -1 until CopyIn has run; std::max makes that face 0.
    return section != nullptr ? FormatNumberTrimmed(unitSystem_ == 1 ? "%10.1f" : "%10.3f",
                                                    section->GetFaceBarArea(std::max(active_, 0)))
                              : std::string();
}

std::string WallChangedRebarPresenter::RatioText(bool changed) const {
    const CRcBase* section = Section(changed);
    return section != nullptr ? FormatNumberTrimmed("%10.3f", section->GetFaceRebarRatio(std::max(active_, 0)))
                              : std::string();
}

bool WallChangedRebarPresenter::OnNext() const {
    const CRcBase* section = Section(true);
    for (int face = 0; face < 4; ++face) {
        // The comparison is negated so that a NaN area is refused too. The first face that fails
        // shows the message and ends the loop, so it appears once.
        if (section == nullptr || !(section->GetFaceBarArea(face) > 0.001)) {
            platform::Messages().Show(kNoBarsMessage, "", platform::MessageIcon::None, platform::MessageButtons::Ok);
            return false;
        }
    }
    return true;
}

}  // namespace abutment::ui
