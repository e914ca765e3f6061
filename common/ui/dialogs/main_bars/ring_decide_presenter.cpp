/*
 * Turns the chosen candidate of a required-area table into rings of bars on the protocol's
 * section, shows them in a grid and writes the grid's edits back. Open has to run first: it opens
 * the protocol and sets the unit formats and the layer count that the grid's rows, texts and
 * editable range rest on. The ring records of the section are the only store of the bar data, so
 * CellText reads them afresh while Open and ValidateEdit write to them. After a write the layer's
 * spacing is updated first and Totals then renews the figures of the whole face.
 */
#include "common/ui/dialogs/main_bars/ring_decide_presenter.h"

#include "common/model/text/text_format.h"
#include "common/rc/check/rc_need_as_table.h"
#include "common/rc/design/rc_arrange_design.h"
#include "common/rc/design/section_arrangement.h"
#include "common/rc/materials/steel_bar_table.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_koban_bar_layout.h"
#include "common/ui/dialogs/main_bars/candidate_grid.h"
#include "common/ui/dialogs/main_bars/section_figures.h"
#include "common/ui/fields/field_text.h"

#include <algorithm>
#include <cstdio>

namespace mainbars {

namespace {

using editgrid::kCentre;
using editgrid::kRight;

// Rings are kept on face 0 of the section, so the layer, centroid and area calls here pass this
// index.
constexpr int kRingFace = 0;
// Grid row r shows ring r - 2; the conversions between rows and layers below rest on this offset.
constexpr int kHeadingRows = 2;
// The area column is missing here because its index depends on the kind: 7 for an oval, whose grid
// stops at kStraightPitchCol, and 9 for a rounded rectangle.
enum RingColumn : int { kRingLayerCol = 0, kRingDoCol, kRingBarCol, kArcCol, kArcPitchCol, kStraightCol, kStraightPitchCol,
                    kVerticalCol, kVerticalPitchCol };

std::string RingInteger(int value) {
    char text[32];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

}  // namespace

RingDecidePresenter::RingDecidePresenter(Kind kind) : kind_(kind) { fields_.SetCaption(kRangeCaption); }

// Null without a section and also when the layer is not a koban ring, since the cast then fails;
// callers test the result before they use it.
CRcSteelBarKobanInfo* RingDecidePresenter::Ring(int i) const {
    CRcBase* section = Section();
    return section != nullptr ? dynamic_cast<CRcSteelBarKobanInfo*>(section->GetBarLayer(kRingFace, i)) : nullptr;
}

// An oval dialog on a section of another shape counts as horizontal, and a rounded rectangle gives
// false.
bool RingDecidePresenter::VerticalOval() const {
    const CRcBase* section = Section();
    return kind_ == Kind::Oval && section != nullptr && section->GetShapeKind() == kRcVKoban;
}

void RingDecidePresenter::Open(CRcArrangeDesign* design, int bar, int group, int unitSystem) {
    protocol_.Open(design);
    formats_ = UnitFormats::Of(unitSystem);
    // Reset before the section is fetched, so that the early return leaves a grid without layers.
    layers_ = 0;
    CRcBase* section = Section();
    if (section == nullptr) return;
    const CRcNeedAsTable& table = *FaceTable(*design, design->m_nGoverningDirection == 1 ? 2 : 0);
    // A negative key counts as no layers.
    layers_ = std::max(table.GetGroupHalfKey(group), 0);
    const bool half = table.IsGroupKeyOdd(group) != 0;
    // Set before the loop below, which fetches each ring by its index.
    section->SetLayerCount(kRingFace, layers_);
    const CRcNeedAsRecord* candidate = table.GetEntry(group, bar);
    if (candidate != nullptr) {
        // The side along the bending less d leaves the bars' distance from the edge: a height of
        // 10000 with d = 9000 gives 1000.
        const double depth = candidate->m_nCaseDirection != 0 ? section->GetShapeWidth() : section->GetShapeHeight();
        section->SetFaceBarCentroid(kRingFace, depth - candidate->m_dEffectiveDepth);
        section->SetRequiredRebarArea(kRingFace, candidate->m_needAs.m_dAsRequired);
        protocol_.Record()->m_nPitchInput = design->m_nPitchPriority;
        // Looked up once, because each ring of the candidate gets the same bar.
        CSteelBar chosen;
        SteelBarTableGetBar(GradeOf(*design), candidate->m_nBarIndex, chosen);
        // The candidate's counts: arcs in all, the horizontal and the vertical straight parts.
        const int horizontal = candidate->m_nSetCount;
        const int vertical = candidate->m_nWidthBars;
        for (int i = 0; i < layers_; ++i) {
            CRcSteelBarKobanInfo* ring = Ring(i);
            if (ring == nullptr) break;
            const bool halved = half && i == layers_ - 1;
            const int split = halved ? 2 : 1;
            ring->SetBarName(chosen.m_strName);
            ring->SetBarArea(chosen.m_dArea);
            // With a first cover of 1000 and a layer pitch of 800, ring 2 lies at 1000 + 2 * 800 =
            // 2600.
            ring->SetCover(candidate->m_dFirstCover + i * candidate->m_dLayerPitch);
            // Integer division drops the remainder: 50 arc divisions on a rounded rectangle give
            // 50 / 4 = 12 per quarter, or 50 / 8 = 6 in a halved layer.
            ring->m_nSpacesPerArc = candidate->m_nArcBars / (ArcCount() * split);
            // Rebuilt from the share per arc, so the total stays a multiple of the arc count: 12 *
            // 4 = 48, not 50.
            ring->m_nArcBars = ring->m_nSpacesPerArc * ArcCount();
            const bool rounded = kind_ == Kind::Rounded;
            // An oval has only one pair of straight sides; the count of the other pair is set to 0
            // here or on the next line.
            ring->m_nHorizontalBars = rounded || !VerticalOval() ? horizontal / split : 0;
            ring->m_nVerticalBars = rounded || VerticalOval() ? vertical / split : 0;
            // The pitches are derived from the ring's divisions and cover, so this has to follow
            // the writes above.
            section->UpdateLayerSpacing(kRingFace, i);
        }
    }
    // Runs without a candidate too, when no ring has been written.
    Totals();
}

// To be run after a ring has changed and its spacing is updated. The sums need the member and are
// left out when the design has none; the area and the ratio are renewed either way.
void RingDecidePresenter::Totals() {
    CRcBase* section = Section();
    if (section == nullptr) return;
    section->RefreshRebarArea(kRingFace);
    if (protocol_.Design()->m_pMember != nullptr) section->CalcRebarSums(*protocol_.Design()->m_pMember, 0.0);
    section->CalcRebarRatio(kRingFace);
}

std::string RingDecidePresenter::CellText(int row, int col) const {
    const CRcSteelBarKobanInfo* ring = Ring(row - kHeadingRows);
    // Rows past layers_ stay empty even if the section returns a ring for them.
    if (ring == nullptr || row - kHeadingRows >= layers_) return std::string();
    const double mm = formats_.widthFactor;
    const bool vertical = VerticalOval();
    // Must come before the switch: an oval's area column has index 7, the same value as
    // kVerticalCol.
    if (col == AreaColumn()) return FormatNumberTrimmed(formats_.area, ring->GetLayerArea());
    switch (col) {
    case kRingLayerCol: return RingInteger(row - kHeadingRows + 1) + "段";
    case kRingDoCol: return FormatNumber(formats_.length, ring->GetCover());
    case kRingBarCol: return ring->GetBarName();
    case kArcCol: return RingInteger(ring->m_nSpacesPerArc);
    case kArcPitchCol: return FormatNumber(kPitchFormat, ring->m_dArcSpacing * mm);
    // An oval's single straight column shows the pair of sides it has; for a rounded rectangle
    // vertical is false, so this is the horizontal part.
    case kStraightCol: return RingInteger(vertical ? ring->m_nVerticalBars : ring->m_nHorizontalBars);
    case kStraightPitchCol:
        return FormatNumber(kPitchFormat, (vertical ? ring->m_dVerticalSpacing : ring->m_dHorizontalSpacing) * mm);
    case kVerticalCol: return RingInteger(ring->m_nVerticalBars);
    case kVerticalPitchCol: return FormatNumber(kPitchFormat, ring->m_dVerticalSpacing * mm);
    default: return std::string();
    }
}

editgrid::StyledLayout RingDecidePresenter::BuildLayout() const {
    const bool oval = kind_ == Kind::Oval;
    editgrid::StyledLayout layout;
    // At least three body rows are laid out: one layer gives 3 + 2 = 5 rows, two of them blank,
    // and five layers give 7.
    layout.rows = std::max(3, layers_) + kHeadingRows;
    layout.cols = Columns();
    layout.fixedRows = kHeadingRows;
    layout.fixedCols = 1;
    // One width per column, 8 or 10, to be kept in step with Columns().
    layout.colWidths = oval ? std::vector<int>{500, 800, 700, 800, 900, 800, 900, 1000}
                            : std::vector<int>{500, 800, 700, 800, 900, 800, 900, 800, 900, 1000};
    const std::string length = "do(" + formats_.lengthUnit + ")";
    const std::string area = "As(" + formats_.areaUnit + ")";
    // Each pair is the upper and the lower heading of a column. Equal neighbouring texts get
    // merged, so a pair of equal texts spans both rows and two columns with the same first text
    // share one heading.
    std::vector<std::pair<std::string, std::string>> headings{{"段数", "段数"},
                                                              {length, length},
                                                              {"鉄筋径", "鉄筋径"},
                                                              {oval ? "Ｒ部(半円分)" : "Ｒ部(90度分)", "分割"},
                                                              {oval ? "Ｒ部(半円分)" : "Ｒ部(90度分)", "ﾋﾟｯﾁ(mm)"},
                                                              {oval ? "直線部(片側分)" : "水平部(片側分)", "分割"},
                                                              {oval ? "直線部(片側分)" : "水平部(片側分)", "ﾋﾟｯﾁ(mm)"}};
    if (!oval) {
        headings.push_back({"鉛直部(片側分)", "分割"});
        headings.push_back({"鉛直部(片側分)", "ﾋﾟｯﾁ(mm)"});
    }
    // The area comes last, as AreaColumn() expects, and brings the list to 8 or 10 entries; the
    // loop below indexes it by column, so it must not be shorter than Columns().
    headings.push_back({area, area});
    for (int col = 0; col < layout.cols; ++col) {
        layout.cells.push_back({0, col, headings[static_cast<std::size_t>(col)].first, kCentre});
        layout.cells.push_back({1, col, headings[static_cast<std::size_t>(col)].second, kCentre});
        layout.mergeCols.push_back(col);
    }
    layout.mergeRows = {0, 1};
    layout.mergeHeadingsOnly = true;
    std::vector<int> derived{kArcPitchCol, kStraightPitchCol, AreaColumn()};
    // Index 8 lies outside an oval's 8 columns, hence the test.
    if (!oval) derived.push_back(kVerticalPitchCol);
    for (int row = kHeadingRows; row < layout.rows; ++row) {
        for (const int col : derived) layout.SetBack(row, col, editgrid::kCyan);
    }
    for (int row = kHeadingRows; row < kHeadingRows + layers_; ++row) {
        for (int col = 0; col < layout.cols; ++col)
            layout.cells.push_back({row, col, CellText(row, col), col == kRingLayerCol || col == kRingBarCol ? kCentre : kRight});
    }
    if (protocol_.Design() != nullptr) layout.dropDowns[kRingBarCol] = GradeBars(*protocol_.Design());
    layout.currentRow = kHeadingRows;
    layout.currentCol = 1;
    return layout;
}

// Blank rows below the last layer are refused. The vertical divisions are tied to the rounded kind
// because the same index is an oval's area column.
bool RingDecidePresenter::CanEdit(int row, int col) const {
    if (row < kHeadingRows || row >= layers_ + kHeadingRows) return false;
    return col == kRingDoCol || col == kRingBarCol || col == kArcCol || col == kStraightCol ||
           (kind_ == Kind::Rounded && col == kVerticalCol);
}

// Applies the edit of one cell to its ring or refuses it. An accepted cell gets its text back from
// the stored value, a refused one its old text, and both report a change to the protocol. A cell
// that cannot be edited is cancelled before that, without a report.
void RingDecidePresenter::ValidateEdit(editgrid::Edit& edit) {
    CRcBase* section = Section();
    CRcSteelBarKobanInfo* ring = Ring(edit.row - kHeadingRows);
    if (section == nullptr || ring == nullptr || !CanEdit(edit.row, edit.col)) {
        edit.cancel = true;
        return;
    }
    const int i = edit.row - kHeadingRows;
    // Taken before any write, since a refusal restores it and the bar column compares against it.
    const std::string old = CellText(edit.row, edit.col);
    const fields::Range divisions{kind_ == Kind::Oval && edit.col == kArcCol ? 2.0 : 0.0,
                                  static_cast<double>(kMaxDivisions), fields::kBothClosed | fields::kIntegerBounds};
    bool accepted = true;
    switch (edit.col) {
    case kRingDoCol: {
        const double value = fields::ReadNumberText(edit.text);
        // The upper bound is open: with a radius of 5000 a cover of 4999 passes and 5000 does not,
        // so an oval's ring keeps a radius above zero.
        const double upper = kind_ == Kind::Oval ? section->GetRadius()
                                                 : std::min(section->GetShapeWidth(), section->GetShapeHeight());
        accepted = fields_.CheckRange(value, {0.0, upper, fields::kLowerClosed | fields::kUpperOpen}, formats_.length,
                                      kRangeCaption);
        if (accepted) ring->SetCover(value);
        break;
    }
    case kRingBarCol: {
        CSteelBar bar;
        // An unchanged or unknown name writes nothing but still counts as accepted, so the cell is
        // refilled with the ring's own bar name.
        if (edit.text != old && FindGradeBar(*protocol_.Design(), edit.text, bar)) {
            ring->SetBarName(bar.m_strName);
            ring->SetBarArea(bar.m_dArea);
        }
        break;
    }
    default: {
        const int value = fields::ReadIntegerText(edit.text);
        accepted = fields_.CheckRange(value, divisions, "%d", kRangeCaption);
        if (!accepted) break;
        if (edit.col == kArcCol) {
            ring->m_nSpacesPerArc = value;
            // The share per arc and the total have to change together: 6 per quarter make 24 on a
            // rounded rectangle.
            ring->m_nArcBars = value * ArcCount();
        } else if (edit.col == kVerticalCol || (edit.col == kStraightCol && VerticalOval())) {
            ring->m_nVerticalBars = value;
        } else {
            ring->m_nHorizontalBars = value;
        }
        break;
    }
    }
    if (accepted) {
        // The order matters: spacing, then the face's totals, then the cell's text read back from
        // the ring.
        section->UpdateLayerSpacing(kRingFace, i);
        Totals();
        edit.text = CellText(edit.row, edit.col);
    } else {
        edit.cancel = true;
        edit.text = old;
    }
    protocol_.Changed();
}

bool RingDecidePresenter::Check(CheckResultViewer& viewer) {
    const CRcArrangeDesign* design = protocol_.Design();
    if (design == nullptr) return false;
    // A negative governing direction is checked as direction 0.
    return protocol_.CheckOneFace(viewer, std::max(design->m_nGoverningDirection, 0), false);
}




std::string RingDecidePresenter::DimensionText() const {
    const CRcBase* section = Section();
    if (section == nullptr) return std::string();
    const int kind = section->GetShapeKind();
    // Only the oval kind tests the shape; the rounded kind writes the dimensions of whatever
    // section it has.
    if (kind_ == Kind::Oval && kind != kRcHKoban && kind != kRcVKoban) return std::string();
    std::string text = "部材幅 B =" + formats_.Dimension(section->GetShapeWidth()) + "\r\n" + "部材高 H =" +
                       formats_.Dimension(section->GetShapeHeight()) + "\r\n" + "半径 R =" +
                       formats_.Dimension(section->GetRadius());
    if (section->IsHollow() != 0) {
        text += "\r\n中空幅 Bo =" + formats_.Dimension(section->GetShapeHollowWidth()) + "\r\n中空高 Ho =" +
                formats_.Dimension(section->GetShapeHollowHeight()) + "\r\n中空半径 Ro =" +
                formats_.Dimension(section->GetHollowRadius());
    }
    return text;
}

double RingDecidePresenter::DrawFigure(graphics::DrawingSurface& surface, int width, int height) const {
    const CRcBase* section = Section();
    // Without a section not even the frame is drawn; 0.0 is also what DrawRingSection returns when
    // it finds no scale.
    return section != nullptr ? DrawRingSection(surface, width, height, *section) : 0.0;
}

}  // namespace mainbars
