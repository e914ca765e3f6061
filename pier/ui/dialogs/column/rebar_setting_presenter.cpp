/*
 * Edits the reinforcement layers of a circular, oval or rounded rectangular section in a grid with
 * one row per layer. EditSection clones the section and hands a presenter over the clone to the
 * runner. Columns() defines the grid's columns, and Grid() and CanEdit both follow it.
 * ValidateEdit writes an accepted cell straight into the clone, then refreshes the layer's
 * spacing, its area and the face total. OnOk tests that total, so whatever changes bars or the
 * layer count must bring it up to date.
 */
#include "pier/ui/dialogs/column/rebar_setting_presenter.h"

#include "common/model/globals.h"
#include "common/rc/materials/steel_bar_table.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_circle.h"
#include "common/rc/section/rc_koban_bar_layout.h"
#include "common/rc/section/rc_steel_bar_dan.h"
#include "common/ui/fields/field_text.h"
#include "platform/core/message_service.h"

#include <algorithm>

namespace pier {

using rebardetail::CountText;

namespace {

// Highest count accepted in the integer columns, itself included.
constexpr int kMaxDivisions = 30000;
constexpr const char* kPitchFormat = "%10.1f";
constexpr const char* kPitch = "ﾋﾟｯﾁ(mm)";
constexpr const char* kDivisions = "分割";
constexpr int kColCover = 1;
constexpr int kColBar = 2;
constexpr int kColFirstCount = 3;

}  // namespace

// Both koban shapes share Kind::Oval, so code that must know which straight part exists has to
// look at shapeKind_ as well. Any other shape returns false and leaves kind as it was.
bool RebarSettingPresenter::KindOf(int shapeKind, Kind& kind) {
    switch (shapeKind) {
    case kRcCircle: kind = Kind::Circle; return true;
    case kRcHKoban:
    case kRcVKoban: kind = Kind::Oval; return true;
    case kRcRRectangle: kind = Kind::Rounded; return true;
    default: return false;
    }
}

// The caller's section is replaced only when the runner returns true; an unsupported shape, a
// failed clone, an empty runner or a cancelled run leaves it untouched. On success the old object
// is destroyed, so raw pointers taken to it earlier no longer hold.
bool RebarSettingPresenter::EditSection(std::unique_ptr<CRcBase>& section, const std::string& steelGrade,
                                        const Runner& run) {
    Kind kind{};
    if (section == nullptr || !KindOf(section->GetShapeKind(), kind)) return false;
    std::unique_ptr<CRcBase> copy = section->Clone();
    if (copy == nullptr) return false;
    RebarSettingPresenter dialog(kind);
    dialog.CopyIn(*copy, steelGrade);
    if (!run || !run(dialog)) return false;
    section = std::move(copy);
    return true;
}

RebarSettingPresenter::RebarSettingPresenter(Kind kind) : kind_(kind), formats_(rebardetail::RebarFormats::Of(g_UnitSystem)) {}

void RebarSettingPresenter::CopyIn(CRcBase& section, const std::string& steelGrade) {
    // Only the address is kept: edits act on the caller's object, which must outlive the
    // presenter's use of it.
    section_ = &section;
    grade_ = steelGrade;
    shapeKind_ = section.GetShapeKind();
    layerCount_ = std::clamp(section.GetLayerCount(0), 0, kMaxBarLayers);
    // Read again here, so a unit system changed since construction is followed.
    formats_ = rebardetail::RebarFormats::Of(g_UnitSystem);
    barSizes_ = rebardetail::BarSizeItems(steelGrade);
    Fields().SetModified(false);
}

int RebarSettingPresenter::TemplateId() const {
    switch (kind_) {
    case Kind::Circle: return 805;
    case Kind::Oval: return 804;
    case Kind::Rounded: return 381;
    }
    return 805;
}

// ---- columns ----

std::vector<RebarSettingPresenter::ColumnSpec> RebarSettingPresenter::Columns() const {
    // The last value of each entry marks a derived column, which is computed, cannot be edited and
    // is coloured by Grid(). The order matters, because other methods address columns by number: 0
    // to 2 are common, 3 is the first count, and the area comes last. That makes 6 columns for a
    // circle, 8 for an oval and 10 for a rounded rectangle.
    std::vector<ColumnSpec> columns = {
        {500, nullptr, "段数", true}, {800, nullptr, "do(%s)", false}, {700, nullptr, "鉄筋径", false}};
    auto part = [&](const char* group, bool pitchOnly = false) {
        if (!pitchOnly) columns.push_back({800, group, kDivisions, false});
        columns.push_back({900, group, kPitch, true});
    };
    switch (kind_) {
    case Kind::Circle:
        columns.push_back({800, nullptr, "本数", false});
        columns.push_back({900, nullptr, kPitch, true});
        break;
    case Kind::Oval:
        part("Ｒ部(半円分)");
        part("直線部(片側分)");
        break;
    case Kind::Rounded:
        part("Ｒ部(90度分)");
        part("水平部(片側分)");
        part("鉛直部(片側分)");
        break;
    }
    columns.push_back({1000, nullptr, "As(%s)", true});
    return columns;
}

std::string RebarSettingPresenter::HeaderText(const char* header) const {
    const std::string text = header;
    if (text == "do(%s)") return "do(" + formats_.lengthUnit + ")";
    if (text == "As(%s)") return "As(" + formats_.areaUnit + ")";
    return text;
}

CRcSteelBarInfo* RebarSettingPresenter::Layer(int layer) const {
    return section_ != nullptr ? section_->GetBarLayer(0, layer) : nullptr;
}

// Null when the layer does not exist or is not of the koban type, as for a circle's plain layers.
CRcSteelBarKobanInfo* RebarSettingPresenter::Ring(int layer) const {
    return dynamic_cast<CRcSteelBarKobanInfo*>(Layer(layer));
}

// Finds the count behind an editable integer column. Column 3 is the circle's bar count or the
// arc's divisions. Column 5 is the oval's only straight part, horizontal for kRcHKoban and
// vertical for kRcVKoban, or the horizontal part of a rounded rectangle, whose vertical part is
// column 7.
int RebarSettingPresenter::IntegerOf(int layer, int col) const {
    if (kind_ == Kind::Circle) return Layer(layer) != nullptr ? Layer(layer)->GetBarCount() : 0;
    const CRcSteelBarKobanInfo* ring = Ring(layer);
    if (ring == nullptr) return 0;
    if (col == kColFirstCount) return ring->m_nSpacesPerArc;
    if (kind_ == Kind::Oval) return shapeKind_ == kRcHKoban ? ring->m_nHorizontalBars : ring->m_nVerticalBars;
    return col == 5 ? ring->m_nHorizontalBars : ring->m_nVerticalBars;
}

// The choice of member must match IntegerOf, since ValidateEdit compares the typed value with that
// method's result before storing it here.
void RebarSettingPresenter::SetInteger(int layer, int col, int value) {
    if (kind_ == Kind::Circle) {
        if (CRcSteelBarInfo* circle = Layer(layer)) circle->SetBarCount(value);
        return;
    }
    CRcSteelBarKobanInfo* ring = Ring(layer);
    if (ring == nullptr) return;
    if (col == kColFirstCount) {
        ring->m_nSpacesPerArc = value;
        // The bar number over all arcs follows the divisions: 3 divisions give 12 for the four
        // corners of a rounded rectangle and 6 for the two arcs of an oval.
        ring->m_nArcBars = (shapeKind_ == kRcRRectangle ? 4 : 2) * value;
    } else if ((kind_ == Kind::Oval && shapeKind_ == kRcHKoban) || (kind_ == Kind::Rounded && col == 5)) {
        ring->m_nHorizontalBars = value;
    } else {
        ring->m_nVerticalBars = value;
    }
}

fields::Range RebarSettingPresenter::IntegerRange(int col) const {
    // Only the first count has a higher minimum, 4 bars for a circle and 2 divisions for an oval's
    // arc. Straight parts, and the corners of a rounded rectangle, may be 0, meaning undivided.
    double lower = 0.0;
    if (col == kColFirstCount && kind_ == Kind::Circle) lower = 4.0;
    if (col == kColFirstCount && kind_ == Kind::Oval) lower = 2.0;
    return {lower, static_cast<double>(kMaxDivisions), fields::kBothClosed | fields::kIntegerBounds};
}

// ValidateEdit uses this as an open upper limit, so a cover equal to it is refused. Without a
// section the limit is 0, and 0 ≤ cover < 0 admits nothing.
double RebarSettingPresenter::CoverLimit() const {
    if (section_ == nullptr) return 0.0;
    if (kind_ == Kind::Rounded) return std::min(section_->GetShapeWidth(), section_->GetShapeHeight());
    return section_->GetRadius();
}

// ---- grid ----

void RebarSettingPresenter::FillLayerRow(editgrid::StyledLayout& grid, int layer) const {
    const int row = FixedRows() + layer;
    const int cols = static_cast<int>(Columns().size());
    // Rows beyond the layers in use stay blank, even where the section still holds a layer object
    // for them.
    const CRcSteelBarInfo* bars = layer < layerCount_ ? Layer(layer) : nullptr;
    if (bars == nullptr) {
        for (int col = 0; col < cols; ++col) grid.cells.push_back({row, col, "", editgrid::kRight});
        return;
    }
    grid.cells.push_back({row, 0, CountText(layer + 1), editgrid::kCentre});
    grid.cells.push_back({row, kColCover, formats_.Length(bars->GetCover()), editgrid::kRight});
    grid.cells.push_back({row, kColBar, bars->GetBarName(), editgrid::kCentre});
    auto add = [&](int col, const std::string& text) { grid.cells.push_back({row, col, text, editgrid::kRight}); };
    if (kind_ == Kind::Circle) {
        add(3, CountText(bars->GetBarCount()));
        add(4, fields::NumberText(kPitchFormat, bars->GetSpacing()));
    } else {
        // Layers of oval and rounded sections must be of the koban type here; a circle never
        // reaches this branch.
        const CRcSteelBarKobanInfo& ring = *Ring(layer);
        add(3, CountText(ring.m_nSpacesPerArc));
        add(4, fields::NumberText(kPitchFormat, ring.m_dArcSpacing));
        // An oval shows its one straight part in columns 5 and 6. A rounded rectangle shows the
        // horizontal part there and the vertical one in columns 7 and 8.
        const bool horizontal = kind_ == Kind::Rounded || shapeKind_ == kRcHKoban;
        add(5, CountText(horizontal ? ring.m_nHorizontalBars : ring.m_nVerticalBars));
        add(6, fields::NumberText(kPitchFormat, horizontal ? ring.m_dHorizontalSpacing : ring.m_dVerticalSpacing));
        if (kind_ == Kind::Rounded) {
            add(7, CountText(ring.m_nVerticalBars));
            add(8, fields::NumberText(kPitchFormat, ring.m_dVerticalSpacing));
        }
    }
    add(cols - 1, formats_.Area(bars->GetLayerArea()));
}

editgrid::StyledLayout RebarSettingPresenter::Grid() const {
    editgrid::StyledLayout grid;
    const std::vector<ColumnSpec> columns = Columns();
    const int fixed = FixedRows();
    // At least three layer rows are drawn. With one layer in use, two blank rows follow, which
    // CanEdit refuses because it tests layerCount_.
    grid.rows = fixed + std::max(layerCount_, 3);
    grid.cols = static_cast<int>(columns.size());
    grid.fixedRows = fixed;
    grid.fixedCols = 1;
    for (int col = 0; col < grid.cols; ++col) {
        const ColumnSpec& setup = columns[static_cast<std::size_t>(col)];
        grid.colWidths.push_back(setup.width);
        const std::string header = HeaderText(setup.header);
        if (fixed == 1) {
            grid.cells.push_back({0, col, header, editgrid::kCentre});
        } else {
            // A single column's heading stands in both heading rows, a group's name over its columns.
            grid.cells.push_back({0, col, setup.group != nullptr ? setup.group : header, editgrid::kCentre});
            grid.cells.push_back({1, col, header, editgrid::kCentre});
        }
        // Column 0 is derived too, but it is the fixed column and gets no colour.
        if (col >= 1 && setup.derived) {
            for (int row = fixed; row < grid.rows; ++row) grid.SetBack(row, col, editgrid::kCyan);
        }
    }
    if (fixed == 2) {
        grid.mergeRows = {0, 1};
        for (int col = 0; col < grid.cols; ++col) grid.mergeCols.push_back(col);
        grid.mergeHeadingsOnly = true;
    }
    grid.dropDowns[kColBar] = barSizes_;
    for (int layer = 0; layer < grid.rows - fixed; ++layer) FillLayerRow(grid, layer);
    return grid;
}

bool RebarSettingPresenter::CanEdit(int row, int col) const {
    const int layer = row - FixedRows();
    if (layer < 0 || layer >= layerCount_ || col < 1) return false;
    const std::vector<ColumnSpec> columns = Columns();
    return col < static_cast<int>(columns.size()) && !columns[static_cast<std::size_t>(col)].derived;
}

// An accepted change runs through to the recalculation at the end. A refused, skipped or unchanged
// entry returns before it, leaving the section and the modified flag alone.
void RebarSettingPresenter::ValidateEdit(editgrid::Edit& edit, const fields::FocusPlace& focus) {
    const int layer = edit.row - FixedRows();
    // Taken before anything is stored, so it can be put back when the entry is not accepted.
    const std::string shown = Grid().Text(edit.row, edit.col);
    if (edit.col == kColCover) {
        double cover = 0.0;
        const fields::Range range{0.0, CoverLimit(), fields::kLowerClosed | fields::kUpperOpen};
        if (!TakeValue(edit, focus, range, formats_.length.c_str(), kCaption, shown, true, cover)) return;
        edit.text = formats_.Length(cover);
        // The comparison is with the displayed number, not the stored one. If the format shows one
        // decimal, a stored 50.04 reads 50.0, and confirming 50.0 keeps 50.04 instead of
        // overwriting it with the rounded figure.
        if (cover == fields::ReadNumberText(shown)) return;
        Layer(layer)->SetCover(cover);
    } else {
        if (!CanEdit(edit.row, edit.col) || editgrid::FocusSkipsCheck(focus)) {
            edit.text = shown;
            return;
        }
        if (edit.col == kColBar) {
            CSteelBar bar;
            if (!rebardetail::TakeChosenBar(grade_, barSizes_, shown, edit, bar)) return;
            // Area and name must change together: the layer area is computed from the one, while
            // the grid shows the other.
            Layer(layer)->SetBarArea(bar.m_dArea);
            Layer(layer)->SetBarName(edit.text);
        } else {
            const int value = fields::ReadIntegerText(edit.text);
            if (!Fields().CheckRange(value, IntegerRange(edit.col), "%10.0f", kCaption)) {
                // A value out of range keeps the edit from completing and puts the previous count
                // back in the cell.
                edit.cancel = true;
                edit.text = shown;
                return;
            }
            edit.text = CountText(value);
            if (value == IntegerOf(layer, edit.col)) return;
            SetInteger(layer, edit.col, value);
        }
    }
    // The grid reads pitch and area from the layer rather than computing them, so both must be
    // renewed after a change of cover, bar or count.
    section_->UpdateLayerSpacing(layer);
    RecalcLayerArea(layer);
    Fields().SetModified(true);
}

// ---- areas ----

void RebarSettingPresenter::RecalcLayerArea(int layer) {
    // Layer area is bar area times bars, with ring sections summed by part. For an oval of kind
    // kRcHKoban with 10 arc divisions and 5 straight ones, each side has 6 bars and each arc 9,
    // giving 2 × 6 + 2 × 9 = 30 bar areas. A rounded rectangle with 3 corner divisions, 4
    // horizontal and 0 vertical gives 2 × (5 + 1) + 4 × 2 = 20.
    CRcSteelBarInfo* bars = Layer(layer);
    if (bars == nullptr) return;
    const double a = bars->GetBarArea();
    if (kind_ == Kind::Circle) {
        bars->SetLayerArea(a * bars->GetBarCount());
    } else {
        CRcSteelBarKobanInfo& ring = *Ring(layer);
        int horizontalBars = 0;
        int verticalBars = 0;
        if (kind_ == Kind::Oval) {
            // A straight part carries its divisions + 1 bars once it is divided at all.
            if (ring.m_nHorizontalBars >= 1 && shapeKind_ != kRcVKoban) horizontalBars = ring.m_nHorizontalBars + 1;
            if (ring.m_nVerticalBars >= 1 && shapeKind_ != kRcHKoban) verticalBars = ring.m_nVerticalBars + 1;
        } else {
            // Rounded rectangle: also an undivided straight part carries a bar at each end once the
            // corners are divided.
            if (ring.m_nSpacesPerArc > 0 || ring.m_nHorizontalBars > 0) horizontalBars = ring.m_nHorizontalBars + 1;
            if (ring.m_nSpacesPerArc > 0 || ring.m_nVerticalBars > 0) verticalBars = ring.m_nVerticalBars + 1;
        }
        ring.m_dOneHorizontalArea = a * horizontalBars;
        ring.m_dOneVerticalArea = a * verticalBars;
        // An arc of n divisions has n - 1 bars between its ends; the end bars belong to the
        // straight parts. The lower bound of 0 keeps an undivided arc from counting as -1 bar.
        ring.m_dOneArcArea = a * std::max(ring.m_nSpacesPerArc - 1, 0);
        ring.m_dAllArcsArea = (shapeKind_ == kRcRRectangle ? 4.0 : 2.0) * ring.m_dOneArcArea;
        ring.SetLayerArea(2.0 * (ring.m_dOneVerticalArea + ring.m_dOneHorizontalArea) + ring.m_dAllArcsArea);
    }
    SumTotalArea();
}

void RebarSettingPresenter::SumTotalArea() {
    double total = 0.0;
    // Only layers in use are added, so layerCount_ must be current before this is called.
    for (int layer = 0; layer < layerCount_; ++layer) {
        if (const CRcSteelBarInfo* bars = Layer(layer)) total += bars->GetLayerArea();
    }
    section_->SetFaceBarArea(0, total);
}

void RebarSettingPresenter::SetLayerCount(int count) {
    if (section_ == nullptr) return;
    // A count outside 0 to kMaxBarLayers is brought to the nearer limit, and the section receives
    // that limited value.
    layerCount_ = std::clamp(count, 0, kMaxBarLayers);
    section_->SetLayerCount(0, layerCount_);
    Fields().SetModified(true);
    // The total follows the layers in use (the count alone would leave the total of the layers
    // before it, and OK would accept a section whose bars are all in layers no longer used).
    SumTotalArea();
}

// ---- OK and Cancel ----

bool RebarSettingPresenter::OnOk() {
    // Having layers is not enough: if their bar counts are all 0 the total is 0 and the dialog
    // stays open with the message. The null test must come first, as the total is read from the
    // section.
    if (section_ != nullptr && layerCount_ > 0 && section_->GetFaceBarArea(0) > 0.0) return true;
    platform::Messages().Show(kNoRebar, platform::DefaultCaption(), platform::MessageIcon::None,
                              platform::MessageButtons::Ok);
    return false;
}

bool RebarSettingPresenter::IsChanged() const { return const_cast<RebarSettingPresenter*>(this)->Fields().IsModified(); }

// Asks when changed; closes at once otherwise.
bool RebarSettingPresenter::OnCancel() { return Fields().OnCancel(); }

}  // namespace pier
