/*
 * Turns a section into the texts and grids that the read-only displays of its main bars show.
 * CopyIn stores the section pointer, the unit formats and the count flag, and the const getters
 * work from those three. The shape kind picks a template number, which in turn decides between the
 * round and the ring layer grid, how the face values are written and whether there is a dimension
 * text. Without a section the value rows and the dimension text are blank and the layer grid holds
 * its headings only.
 */
#include "common/ui/dialogs/main_bar_display/main_bar_arrange_presenter.h"

#include "common/model/text/text_format.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_koban_bar_layout.h"
#include "common/rc/section/rc_steel_bar_info.h"

#include <algorithm>
#include <cstdio>

namespace mainbars {

namespace {

using editgrid::kCentre;
using editgrid::kRight;


// Layers are shown counted from 1, so callers pass the index plus one.
std::string DisplayLayerName(int layer) { return std::to_string(layer) + "段"; }

}  // namespace

// An empty result marks a kind without a display of its own; TemplateId puts 737 in its place.
std::optional<int> MainBarArrangeTemplateOf(int shapeKind) {
    switch (shapeKind) {
    case kRcCircle: return 737;
    case kRcHKoban:
    case kRcVKoban: return 758;
    case kRcRRectangle: return 760;
    case kRcRectangle:
    case kRcRRectZero: return 764;
    default: return std::nullopt;
    }
}

void MainBarArrangePresenter::CopyIn(const CRcBase* section, int unitSystem, bool realCount) {
    // Only the pointer is kept: the section has to outlive the use of this presenter, and a getter
    // shows the values the section has when it is called.
    section_ = section;
    formats_ = mainbars::UnitFormats::Of(unitSystem);
    realCount_ = realCount;
}

int MainBarArrangePresenter::TemplateId() const {
    // The bending pages show their rectangles in 737.
    if (section_ == nullptr) return 737;
    return MainBarArrangeTemplateOf(section_->GetShapeKind()).value_or(737);
}

std::string MainBarArrangePresenter::Length(double v) const { return FormatNumberTrimmed(formats_.length, v); }

MainBarArrangePresenter::ValueRow MainBarArrangePresenter::HeightRow() const {
    const bool circle = section_ != nullptr && section_->GetShapeKind() == kRcCircle;
    return {circle ? "部材直径" : "部材高", circle ? "Ｄ" : "Ｈ", section_ != nullptr ? Length(section_->GetHeight()) : ""};
}

MainBarArrangePresenter::ValueRow MainBarArrangePresenter::WidthRow() const {
    if (section_ == nullptr) return {"部材幅", "Ｂ", "", true};
    if (section_->GetShapeKind() != kRcCircle) return {"部材幅", "Ｂ", Length(section_->GetWidth()), true};
    // The hollow radius is doubled to be a diameter like the one in the height row: a radius of
    // 300 is shown as 600.
    if (section_->IsHollow() != 0) return {"中空部直径", "Ｄo", Length(2.0 * section_->GetHollowRadius()), true};
    return {"部材幅", "Ｂ", "", false};  // a solid circle has no width
}

MainBarArrangePresenter::ValueRow MainBarArrangePresenter::DepthRow() const {
    if (section_ == nullptr) return {"有効高", "ｄ", ""};
    // For a circle of height 1200 with an effective depth of 1100 the value is 1100 - 600 = 500.
    if (section_->GetShapeKind() == kRcCircle) {
        // The radius of the bar circle: the effective depth less half the diameter.
        return {"鉄筋半径", "Ｒs", Length(section_->GetEffectiveDepth(0) - 0.5 * section_->GetHeight())};
    }
    return {"有効高", "ｄ", Length(section_->GetEffectiveDepth(0))};
}

mainbars::FaceTexts MainBarArrangePresenter::FaceValues(int face) const {
    return mainbars::FaceTextsOf(section_, face, formats_, TemplateId() == 737);
}

editgrid::StyledLayout MainBarArrangePresenter::LayerGrid() const {
    const int id = TemplateId();
    // 758 and 760 list arc and straight parts separately and need the grid with two heading rows;
    // 737 takes the plain one.
    return id == 758 || id == 760 ? RingLayerGrid() : RoundLayerGrid();
}

editgrid::StyledLayout MainBarArrangePresenter::RoundLayerGrid() const {
    const int layers = section_ != nullptr ? section_->GetLayerCount(0) : 0;
    editgrid::StyledLayout grid;
    // One heading row and at least kMinLayerRows layer rows: 1 layer gives 3 + 1 = 4 rows, 5
    // layers give 6. Spare rows get no cells and stay blank.
    grid.rows = std::max(layers, kMinLayerRows) + 1;
    grid.cols = 7;
    grid.fixedRows = 1;
    grid.fixedCols = 1;
    grid.colWidths = {500, 800, 700, 800, 900, 900, 1000};
    const std::string headings[] = {"段数", "do(" + formats_.lengthUnit + ")", "鉄筋径", "本数", "ﾋﾟｯﾁ(mm)", "標準ﾋﾟｯﾁ",
                                    "As(" + formats_.areaUnit + ")"};
    for (int col = 0; col < 7; ++col) grid.cells.push_back({0, col, headings[col], kCentre});
    for (int i = 0; i < layers; ++i) {
        const CRcSteelBarInfo* layer = section_->GetBarLayer(0, i);
        // A missing layer ends the list; the rows counted for it and those after it stay blank.
        if (layer == nullptr) break;
        const int row = i + 1;
        grid.cells.push_back({row, 0, DisplayLayerName(row), kCentre});
        grid.cells.push_back({row, 1, FormatNumber(formats_.length, layer->GetCover()), kRight});
        grid.cells.push_back({row, 2, layer->GetBarName(), kCentre});
        // The flag picks another figure, not just another format: GetRealCount with one decimal in
        // place of the whole number from GetBarCount.
        grid.cells.push_back({row, 3, realCount_ ? FormatNumber("%10.1f", layer->GetRealCount()) : std::to_string(layer->GetBarCount()),
                              kRight});
        grid.cells.push_back({row, 4, FormatNumber(mainbars::kPitchFormat, layer->GetSpacing()), kRight});
        grid.cells.push_back({row, 5, FormatNumber(mainbars::kPitchFormat, layer->GetStandardSpacing()), kRight});
        grid.cells.push_back({row, 6, FormatNumber(formats_.area, layer->GetLayerArea()), kRight});
    }
    return grid;
}

editgrid::StyledLayout MainBarArrangePresenter::RingLayerGrid() const {
    const bool rounded = TemplateId() == 760;
    const int layers = section_ != nullptr ? section_->GetLayerCount(0) : 0;
    editgrid::StyledLayout grid;
    // Two heading rows here, so 1 layer gives 3 + 2 = 5 rows and layer i stands in row i + 2.
    grid.rows = std::max(layers, kMinLayerRows) + 2;
    // The rounded rectangle has a further pair of columns because its horizontal and vertical
    // sides are listed apart. As takes the last column, 9 or 7, so it is addressed through
    // grid.cols.
    grid.cols = rounded ? 10 : 8;
    grid.fixedRows = 2;
    grid.fixedCols = 1;
    grid.colWidths = rounded ? std::vector<int>{500, 800, 700, 800, 900, 800, 900, 800, 900, 1000}
                             : std::vector<int>{500, 800, 700, 800, 900, 800, 900, 1000};
    grid.mergeHeadingsOnly = true;
    // A heading spans cells by repeating its text: `both` writes it in rows 0 and 1 of a column,
    // `pair` in two neighbouring columns of row 0. Equal neighbours then merge, and
    // mergeHeadingsOnly keeps equal values of neighbouring layers apart. Texts meant to join must
    // therefore be identical.
    grid.mergeRows = {0, 1};
    for (int col = 0; col < grid.cols; ++col) grid.mergeCols.push_back(col);
    auto both = [&grid](int col, const std::string& text) {
        grid.cells.push_back({0, col, text, kCentre});
        grid.cells.push_back({1, col, text, kCentre});
    };
    auto pair = [&grid](int col, const std::string& heading) {
        grid.cells.push_back({0, col, heading, kCentre});
        grid.cells.push_back({0, col + 1, heading, kCentre});
        grid.cells.push_back({1, col, "分割", kCentre});
        grid.cells.push_back({1, col + 1, "ﾋﾟｯﾁ(mm)", kCentre});
    };
    both(0, "段数");
    both(1, "do(" + formats_.lengthUnit + ")");
    both(2, "鉄筋径");
    pair(3, rounded ? "Ｒ部(90度分)" : "Ｒ部(半円分)");
    pair(5, rounded ? "水平部(片側分)" : "直線部(片側分)");
    if (rounded) pair(7, "鉛直部(片側分)");
    both(grid.cols - 1, "As(" + formats_.areaUnit + ")");

    const bool vertical = section_ != nullptr && section_->GetShapeKind() == kRcVKoban;
    // Brings the spacings, read straight from the ring's fields, to the millimetres named in the
    // pitch headings.
    const double mm = formats_.widthFactor;
    for (int i = 0; i < layers; ++i) {
        // The part counts and spacings belong to CRcSteelBarKobanInfo. The cast gives null for a
        // missing layer and for one of another class, and either ends the list.
        const auto* ring = dynamic_cast<const CRcSteelBarKobanInfo*>(section_->GetBarLayer(0, i));
        if (ring == nullptr) break;
        const int row = i + 2;
        grid.cells.push_back({row, 0, DisplayLayerName(i + 1), kCentre});
        grid.cells.push_back({row, 1, FormatNumber(formats_.length, ring->GetCover()), kRight});
        grid.cells.push_back({row, 2, ring->GetBarName(), kCentre});
        grid.cells.push_back({row, 3, std::to_string(ring->m_nSpacesPerArc), kRight});
        grid.cells.push_back({row, 4, FormatNumber(mainbars::kPitchFormat, ring->m_dArcSpacing * mm), kRight});
        // An oval lists the straight parts along its long axis; the rounded rectangle both.
        const bool firstVertical = !rounded && vertical;
        // A vertical oval puts its vertical bars in columns 5 and 6, a horizontal one its
        // horizontal bars. For the rounded rectangle firstVertical is false, so 5 and 6 are
        // horizontal and 7 and 8 below are vertical.
        grid.cells.push_back({row, 5, std::to_string(firstVertical ? ring->m_nVerticalBars : ring->m_nHorizontalBars), kRight});
        grid.cells.push_back({row, 6,
                              FormatNumber(mainbars::kPitchFormat,
                                           (firstVertical ? ring->m_dVerticalSpacing : ring->m_dHorizontalSpacing) * mm),
                              kRight});
        if (rounded) {
            grid.cells.push_back({row, 7, std::to_string(ring->m_nVerticalBars), kRight});
            grid.cells.push_back({row, 8, FormatNumber(mainbars::kPitchFormat, ring->m_dVerticalSpacing * mm), kRight});
        }
        grid.cells.push_back({row, grid.cols - 1, FormatNumberTrimmed(formats_.area, ring->GetLayerArea()), kRight});
    }
    return grid;
}

std::string MainBarArrangePresenter::DimensionText() const {
    if (section_ == nullptr) return std::string();
    const int kind = section_->GetShapeKind();
    const int id = TemplateId();
    if (id == 737) return std::string();
    const bool rounded = id != 764 || kind == kRcRRectZero;  // the ovals and rounded shapes have radii
    auto line = [this](const char* label, double value) { return label + formats_.Dimension(value) + "\r\n"; };
    // The lines keep a fixed order: a hollow shape with radii gives six, H, B, R, Ho, Bo and Ro,
    // while a solid plain rectangle gives just H and B.
    std::string text = line("部材高 H =", section_->GetShapeHeight()) + line("部材幅 B =", section_->GetShapeWidth());
    if (rounded) text += line("半径 R =", section_->GetRadius());
    if (section_->IsHollow() != 0) {
        text += line("中空高 Ho =", section_->GetShapeHollowHeight()) + line("中空幅 Bo =", section_->GetShapeHollowWidth());
        if (rounded) text += line("中空半径 Ro =", section_->GetHollowRadius());
    }
    return text;
}

// Answers from the section's flag alone, without looking at the template.
bool MainBarArrangePresenter::DetailEnabled() const {
    return section_ != nullptr && section_->GetUseLevel2Layouts() != 0;
}

}  // namespace mainbars
