/*
 * Turns a chosen candidate into the bar layers of the section's face 0 and lets a grid edit them.
 * Open fills the layers and BuildLayout reads them back through CellText, so the section itself
 * holds the layer values. For do, bar, count and pitch, ValidateEdit writes an accepted value to
 * the layer, refreshes what depends on it and ends with Totals. The input mode lives in the record
 * and decides whether count or pitch is the typed column. Open must come first, since the other
 * methods work on the section and record it obtains.
 */
#include "common/ui/dialogs/main_bars/rebar_decide_presenter.h"

#include "common/model/text/text_format.h"
#include "common/rc/check/rc_need_as_table.h"
#include "common/rc/design/rc_arrange_design.h"
#include "common/rc/design/section_arrangement.h"
#include "common/rc/materials/steel_bar_table.h"
#include "common/rc/section/bar_layer_bounds.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "common/ui/dialogs/main_bars/candidate_grid.h"
#include "common/ui/dialogs/main_bars/face_layers.h"
#include "common/ui/dialogs/main_bars/section_figures.h"
#include "common/ui/fields/field_text.h"

#include <algorithm>

namespace mainbars {

namespace {

using editgrid::kCentre;
using editgrid::kRight;

constexpr int kFace = 0;

// The order is relied on: CanEdit takes kDoCol to kStandardCol as one range, and BuildLayout lists
// its seven headings and widths in the same sequence.
enum Column : int { kLayerCol = 0, kDoCol, kBarCol, kCountCol, kPitchCol, kStandardCol, kAreaCol, kColumns };

}  // namespace

RebarDecidePresenter::RebarDecidePresenter() { fields_.SetCaption(kRangeCaption); }

void RebarDecidePresenter::Open(CRcArrangeDesign* design, int bar, int group, int unitSystem) {
    protocol_.Open(design);
    formats_ = UnitFormats::Of(unitSystem);
    layers_ = 0;
    CRcBase* section = Section();
    CRcBentStArrInfo* record = protocol_.Record();
    if (section == nullptr) return;
    // Governing direction 1 reads the candidates from face 2, any other value from face 0; the
    // layers go to face 0 of the section either way.
    const int shown = design->m_nGoverningDirection == 1 ? 2 : 0;
    const CRcNeedAsTable& table = *FaceTable(*design, shown);
    layers_ = std::max(table.GetGroupHalfKey(group), 0);
    const bool half = table.IsGroupKeyOdd(group) != 0;
    section->SetLayerCount(kFace, layers_);
    const CRcNeedAsRecord* candidate = table.GetEntry(group, bar);
    if (candidate != nullptr) {
        // Depth less the candidate's effective depth gives the bar centroid: with H = 1000 and d =
        // 900 it is 100.
        section->SetFaceBarCentroid(kFace, section->GetHeight() - candidate->m_dEffectiveDepth);
        design->UpdateLayoutValue(kFace, -1);
        section->SetRequiredRebarArea(kFace, candidate->m_needAs.m_dAsRequired);
        // Circles are forced to count input. The mode has to be stored before Totals runs below,
        // because PitchInput reads it from the record and passes it to the sum.
        record->m_nPitchInput = section->GetShapeKind() == kRcCircle ? 0 : design->m_nPitchPriority;
        CSteelBar chosen;
        SteelBarTableGetBar(GradeOf(*design), candidate->m_nBarIndex, chosen);
        FaceLayers(*section, kFace, formats_.widthFactor)
            .Fill(*candidate, table.GetGroupKey(group), layers_, half, chosen, RealCounts(*design));
    }
    Totals();
}

bool RebarDecidePresenter::PitchInput() const {
    const CRcBentStArrInfo* record = protocol_.Record();
    return record != nullptr && record->m_nPitchInput != 0;
}

// Tests a range of shape kinds, so it depends on the ovals lying between kRcCircle and
// kRcRRectangle in the enum. Without a section it answers as for a rectangle, false.
bool RebarDecidePresenter::NoStandardPitch() const {
    const CRcBase* section = Section();
    const int kind = section != nullptr ? section->GetShapeKind() : kRcRectangleSingle;
    return kind >= kRcCircle && kind <= kRcRRectangle;
}

void RebarDecidePresenter::Totals() {
    CRcBase* section = Section();
    if (section == nullptr) return;
    FaceLayers(*section, kFace, formats_.widthFactor).Sum(PitchInput(), section->GetCoverOffset());
    protocol_.Design()->UpdateLayoutValue(kFace, -1);
    section->CalcRebarRatio(kFace);
}

// Needs a section, which it uses without a test. Converts the layers to the input mode the record
// now holds, then totals them, as the count used may have changed.
void RebarDecidePresenter::Normalise() {
    CRcBase* section = Section();
    FaceLayers layers(*section, kFace, formats_.widthFactor);
    if (PitchInput()) layers.ToPitchInput();
    else layers.ToCountInput();
    Totals();
}

void RebarDecidePresenter::ToggleMode() {
    CRcBentStArrInfo* record = protocol_.Record();
    if (record == nullptr || NoStandardPitch()) return;
    // The flag is flipped first because Normalise picks the conversion from it; flipped
    // afterwards, the layers would be converted for the old mode.
    record->m_nPitchInput = record->m_nPitchInput != 0 ? 0 : 1;
    Normalise();
    protocol_.Changed();
}

// Grid row 1 is layer 0. Rows past layers_ read as empty even if the section returns a layer
// there. ValidateEdit also uses this text as the old value, so its comparisons work on the
// formatted number.
std::string RebarDecidePresenter::CellText(int row, int col) const {
    const CRcBase* section = Section();
    const CRcSteelBarInfo* layer = section != nullptr ? section->GetBarLayer(kFace, row - 1) : nullptr;
    if (layer == nullptr || row > layers_) return std::string();
    switch (col) {
    case kLayerCol: return std::to_string(row) + "段";
    case kDoCol: return FormatNumberTrimmed(formats_.length, layer->GetCover());
    case kBarCol: return layer->GetBarName();
    case kCountCol:
        return PitchInput() ? FormatNumberTrimmed("%10.1f", layer->GetRealCount()) : std::to_string(layer->GetBarCount());
    case kPitchCol: return FormatNumberTrimmed(kPitchFormat, layer->GetSpacing());
    case kStandardCol: return FormatNumberTrimmed(kPitchFormat, layer->GetStandardSpacing());
    case kAreaCol: return FormatNumberTrimmed(formats_.area, layer->GetLayerArea());
    default: return std::string();
    }
}

editgrid::StyledLayout RebarDecidePresenter::BuildLayout() const {
    editgrid::StyledLayout layout;
    // One heading row plus at least three layer rows: one layer gives 4 rows, five layers give 6.
    layout.rows = std::max(3, layers_) + 1;
    layout.cols = kColumns;
    layout.fixedRows = 1;
    layout.fixedCols = 1;
    layout.colWidths = {500, 800, 700, 800, 900, 900, 1000};
    const std::string headings[kColumns] = {"段数", "do(" + formats_.lengthUnit + ")", "鉄筋径", "本数", "ﾋﾟｯﾁ(mm)",
                                            "標準ﾋﾟｯﾁ", "As(" + formats_.areaUnit + ")"};
    for (int col = 0; col < kColumns; ++col) layout.cells.push_back({0, col, headings[col], kCentre});
    const bool pitch = PitchInput();
    // Colours go down to the last row, blank ones included, while the loop after this fills cells
    // for real layers only. The cyan columns are ones CanEdit refuses, so both must change
    // together.
    for (int row = 1; row < layout.rows; ++row) {
        layout.SetBack(row, kAreaCol, editgrid::kCyan);
        layout.SetBack(row, pitch ? kCountCol : kPitchCol, editgrid::kCyan);
        if (NoStandardPitch()) layout.SetBack(row, kStandardCol, editgrid::kCyan);
    }
    for (int row = 1; row <= layers_; ++row) {
        for (int col = 0; col < kColumns; ++col)
            layout.cells.push_back({row, col, CellText(row, col), col == kLayerCol || col == kBarCol ? kCentre : kRight});
    }
    if (protocol_.Design() != nullptr) layout.dropDowns[kBarCol] = GradeBars(*protocol_.Design());
    layout.currentRow = 1;
    layout.currentCol = 1;
    return layout;
}

bool RebarDecidePresenter::CanEdit(int row, int col) const {
    if (row < 1 || row > layers_ || col < kDoCol || col > kStandardCol) return false;
    if (col == kStandardCol && NoStandardPitch()) return false;
    if (col == kCountCol && PitchInput()) return false;
    if (col == kPitchCol && !PitchInput()) return false;
    return true;
}

void RebarDecidePresenter::Refused(editgrid::Edit& edit, const std::string& old) {
    edit.cancel = true;
    edit.text = old;
}

// A case that ends in break reaches the last lines, where Changed is called, even for a refused or
// unchanged value; one that returns skips that call. An accepted text is replaced by the stored
// value as formatted.
void RebarDecidePresenter::ValidateEdit(editgrid::Edit& edit) {
    CRcBase* section = Section();
    CRcSteelBarInfo* layer = section != nullptr ? section->GetBarLayer(kFace, edit.row - 1) : nullptr;
    if (layer == nullptr || !CanEdit(edit.row, edit.col)) {
        edit.cancel = true;
        return;
    }
    CRcArrangeDesign& design = *protocol_.Design();
    CRcBentStArrInfo* record = protocol_.Record();
    FaceLayers layers(*section, kFace, formats_.widthFactor);
    const int i = edit.row - 1;
    const std::string old = CellText(edit.row, edit.col);
    const double width = layers.CountingWidthMm(i);
    switch (edit.col) {
    case kDoCol: {
        const double value = fields::ReadNumberText(edit.text);
        // The upper bound is open: with H = 1000, 499 is accepted and 500 is refused, while 0 is
        // allowed.
        if (!fields_.CheckRange(value, {0.0, section->GetHeight() * 0.5, fields::kLowerClosed | fields::kUpperOpen},
                                formats_.length, kRangeCaption)) {
            Refused(edit, old);
            break;
        }
        layer->SetCover(value);
        design.UpdateFaceCentroidAndWidth(record);
        section->UpdateLayerSpacing(kFace, i);
        Totals();
        break;
    }
    case kBarCol: {
        if (edit.text == old) break;
        CSteelBar bar;
        if (!FindGradeBar(design, edit.text, bar)) {
            edit.text = old;
            return;  // a bar the table cannot give changes nothing, not even the check
        }
        layer->SetBarName(bar.m_strName);
        layer->SetBarArea(bar.m_dArea);
        design.UpdateFaceCentroidAndWidth(record);
        Totals();
        break;
    }
    case kCountCol: {
        const int value = fields::ReadIntegerText(edit.text);
        if (!fields_.CheckRange(value, {0.0, static_cast<double>(kMaxCount), fields::kBothClosed | fields::kIntegerBounds},
                                "%d", kRangeCaption)) {
            Refused(edit, old);
            break;
        }
        // Retyping the shown count leaves the layer as it is, instead of passing the same number
        // through SetCount.
        if (value == fields::ReadIntegerText(old)) break;
        layers.SetCount(i, value);
        design.UpdateFaceCentroidAndWidth(record);
        Totals();
        break;
    }
    case kStandardCol: {
        // The standard pitch only names the arrangement ("20本@125.0mm"): the check stands.
        const double value = fields::ReadNumberText(edit.text);
        if (!fields_.CheckRange(value, {bar_layer_bounds::kSmallestPitchMm, width, fields::kBothClosed}, kPitchFormat, kRangeCaption)) {
            Refused(edit, old);
            return;
        }
        layer->SetStandardSpacing(value);
        edit.text = CellText(edit.row, edit.col);
        return;
    }
    case kPitchCol: {
        const double value = fields::ReadNumberText(edit.text);
        if (!fields_.CheckRange(value, {bar_layer_bounds::kSmallestPitchMm, width, fields::kBothClosed}, kPitchFormat, kRangeCaption)) {
            Refused(edit, old);
            break;
        }
        // The comparison is with the formatted pitch. If that shows one decimal, a stored 133.333
        // appears as 133.3, and entering 133.3 again keeps the finer value.
        if (value == fields::ReadNumberText(old)) break;
        layer->SetSpacing(value);
        design.UpdateFaceCentroidAndWidth(record);
        // Recounts every layer, not just the edited one, after the face's width has been renewed;
        // Totals must follow, as it sums with the new counts.
        for (int k = 0; k < layers.Count(); ++k) layers.RecountFromPitch(k);
        Totals();
        break;
    }
    default: break;
    }
    if (!edit.cancel) edit.text = CellText(edit.row, edit.col);
    protocol_.Changed();
}

bool RebarDecidePresenter::Check(CheckResultViewer& viewer) {
    CRcBase* section = Section();
    if (section == nullptr) return false;
    CRcArrangeDesign& design = *protocol_.Design();
    // For a circle a negative governing direction is raised to 0; other shapes are checked in
    // direction 0.
    const int direction = section->GetShapeKind() == kRcCircle ? std::max(design.m_nGoverningDirection, 0) : 0;
    // Handed to CheckOneFace as a step to run; the layers are converted again only when
    // UpdateLayoutValue returns a nonzero value.
    return protocol_.CheckOneFace(viewer, direction, true, [this, &design] {
        if (design.UpdateLayoutValue(kFace, -1) != 0) Normalise();
    });
}




std::string RebarDecidePresenter::DimensionText() const {
    const CRcBase* section = Section();
    if (section == nullptr) return std::string();
    const bool hollow = section->IsHollow() != 0;
    std::string text;
    switch (section->GetShapeKind()) {
    case kRcRectangleSingle:
    case kRcVTrapezoid:
    case kRcHTrapezoid:
        text = "部材幅 B =" + formats_.Dimension(section->GetMemberWidth()) + "\r\n" + "部材高 H =" +
               formats_.Dimension(section->GetHeight()) + "\r\n";
        if (hollow) {
            text += "中空幅 Bo =" + formats_.Dimension(section->GetHollowWidth()) + "\r\n" + "中空高 Ho =" +
                    formats_.Dimension(section->GetHollowHeight()) + "\r\n";
        }
        return text + "有効高 d =" + formats_.Dimension(section->GetEffectiveDepth(kFace));
    case kRcCircle:
        text = "半径 R =" + formats_.Dimension(section->GetWidth() / 2.0) + "\r\n";
        if (hollow) text += "中空半径 Ro =" + formats_.Dimension(section->GetHollowRadius()) + "\r\n";
        // GetWidth is the diameter here and d includes one radius, which is taken off: width 2000
        // and d 1850 give R 1000 and Rs 850.
        return text + "鉄筋半径 Rs =" + formats_.Dimension(section->GetEffectiveDepth(kFace) - section->GetWidth() / 2.0);
    default: return std::string();
    }
}

double RebarDecidePresenter::DrawFigure(graphics::DrawingSurface& surface, int width, int height) const {
    const CRcBase* section = Section();
    if (section == nullptr) return 0.0;
    return DrawOneFaceSection(surface, width, height, *section, protocol_.Design()->m_nSignFilter);
}

}  // namespace mainbars
