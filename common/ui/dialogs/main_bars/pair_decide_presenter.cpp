/*
 * Lays the two candidates chosen in the selection into faces 0 and 1 of the section and lets the
 * user edit their layers in two grids. Open fills both faces; after that each grid edit goes
 * through ValidateEdit, which writes straight into the section's layers, sums the face again and
 * reports the change to the protocol. The section itself holds the values, and CellText reads them
 * back for the grids. The pitch or count mode is kept on the section record, so both faces share
 * it, while active_ tells which face the dimension text and the figure refer to.
 */
#include "common/ui/dialogs/main_bars/pair_decide_presenter.h"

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
#include "common/ui/dialogs/main_bars/rebar_decide_presenter.h"
#include "common/ui/dialogs/main_bars/section_figures.h"
#include "common/ui/fields/field_text.h"

#include <algorithm>

namespace mainbars {

namespace {

using editgrid::kCentre;
using editgrid::kRight;

// The order is shared by the headings, the widths and CellText, and CanEdit tests the span from
// kPairDoCol to kPairStandardCol, so a column put between those two becomes editable.
enum PairColumn : int { kPlaceCol = 0, kPairLayerCol, kPairDoCol, kPairBarCol, kPairCountCol, kPairPitchCol,
                        kPairStandardCol, kPairAreaCol, kPairColumns };

}  // namespace

PairDecidePresenter::PairDecidePresenter() { fields_.SetCaption(kRangeCaption); }

// Call this before the other methods. Without a section the layer counts stay 0 and nothing is
// filled. The closing Sums(0) also covers a first face whose chosen cell had no candidate, since
// FillFace leaves such a face unsummed.
void PairDecidePresenter::Open(CRcArrangeDesign* design, const std::array<ChosenCell, 2>& chosen, int unitSystem) {
    protocol_.Open(design);
    formats_ = UnitFormats::Of(unitSystem);
    layers_ = {};
    messageShown_ = false;
    if (Section() == nullptr) return;
    for (int face = 0; face < 2; ++face) {
        active_ = face;
        FillFace(face, chosen[static_cast<std::size_t>(face)]);
    }
    active_ = 0;
    Sums(0);
}

// Needs an open section. A cell without a candidate leaves the section's face as it was and its
// entry in layers_ at 0.
void PairDecidePresenter::FillFace(int face, const ChosenCell& chosen) {
    CRcBase& section = *Section();
    CRcArrangeDesign& design = *protocol_.Design();
    const CRcNeedAsTable& table = *FaceTable(design, face);
    const CRcNeedAsRecord* candidate = table.GetEntry(chosen.group, chosen.bar);
    if (candidate == nullptr) return;
    const int layers = std::max(table.GetGroupHalfKey(chosen.group), 0);
    layers_[static_cast<std::size_t>(face)] = layers;
    section.SetLayerCount(face, layers);
    // The centroid is measured from the face and the effective depth from the opposite edge: a
    // height of 100 and a depth of 90 give 10.
    section.SetFaceBarCentroid(face, section.GetHeight() - candidate->m_dEffectiveDepth);
    section.SetRequiredRebarArea(face, candidate->m_needAs.m_dAsRequired);
    // Set before Sums below, which reads the mode back through PitchInput().
    protocol_.Record()->m_nPitchInput = design.m_nPitchPriority;
    CSteelBar bar;
    SteelBarTableGetBar(GradeOf(design), candidate->m_nBarIndex, bar);
    FaceLayers(section, face, formats_.widthFactor, formats_.areaDecimals)
        .Fill(*candidate, table.GetGroupKey(chosen.group), layers, table.IsGroupKeyOdd(chosen.group) != 0, bar,
              RealCounts(design));
    Sums(face);
}

// Sums the layers in the current input mode and then has the section recalculate the ratio; called
// after each change to a count, pitch, cover or bar.
void PairDecidePresenter::Sums(int face) {
    CRcBase* section = Section();
    if (section == nullptr) return;
    FaceLayers(*section, face, formats_.widthFactor, formats_.areaDecimals).Sum(PitchInput(), 0.0);
    section->CalcRebarRatio(face);
}

bool PairDecidePresenter::PitchInput() const {
    const CRcBentStArrInfo* record = protocol_.Record();
    return record != nullptr && record->m_nPitchInput != 0;
}

// The button names the mode a press leads to, not the one in force.
const char* PairDecidePresenter::ModeCaption() const {
    return PitchInput() ? RebarDecidePresenter::kToCountInput : RebarDecidePresenter::kToPitchInput;
}

// The flag is turned first because the conversion and Sums both read it. Both faces are converted,
// as they share the record's flag; converting one alone would leave the other's layers in the old
// mode.
void PairDecidePresenter::ToggleMode() {
    CRcBentStArrInfo* record = protocol_.Record();
    if (record == nullptr) return;
    record->m_nPitchInput = record->m_nPitchInput != 0 ? 0 : 1;
    for (int face = 0; face < 2; ++face) {
        FaceLayers layers(*Section(), face, formats_.widthFactor, formats_.areaDecimals);
        if (PitchInput()) layers.ToPitchInput();
        else layers.ToCountInput();
        Sums(face);
    }
    protocol_.Changed();
}

// Grid rows start at 1 below the heading and layers at 0, so row 2 reads layer 1. Rows past the
// face's layer count stay blank even if the section holds a layer there. In pitch mode the count
// is a real number with one decimal, otherwise a whole one.
std::string PairDecidePresenter::CellText(int face, int row, int col) const {
    const CRcBase* section = Section();
    const CRcSteelBarInfo* layer = section != nullptr ? section->GetBarLayer(face, row - 1) : nullptr;
    if (layer == nullptr || row > LayerCount(face)) return std::string();
    switch (col) {
    case kPlaceCol: return FaceName(*protocol_.Design(), face);
    case kPairLayerCol: return std::to_string(row) + "段";
    case kPairDoCol: return FormatNumberTrimmed(formats_.length, layer->GetCover());
    case kPairBarCol: return layer->GetBarName();
    case kPairCountCol:
        return PitchInput() ? FormatNumberTrimmed("%10.1f", layer->GetRealCount()) : std::to_string(layer->GetBarCount());
    case kPairPitchCol: return FormatNumberTrimmed(kPitchFormat, layer->GetSpacing());
    case kPairStandardCol: return FormatNumberTrimmed(kPitchFormat, layer->GetStandardSpacing());
    case kPairAreaCol: return FormatNumberTrimmed(formats_.area, layer->GetLayerArea());
    default: return std::string();
    }
}

editgrid::StyledLayout PairDecidePresenter::BuildLayout(int face) const {
    editgrid::StyledLayout layout;
    const int layers = LayerCount(face);
    // At least three body rows are shown: one layer gives 4 rows with the heading, five layers
    // give 6.
    layout.rows = std::max(layers, 3) + 1;
    layout.cols = kPairColumns;
    layout.fixedRows = 1;
    layout.fixedCols = 2;
    layout.colWidths = {450, 500, 800, 700, 800, 900, 900, 1000};
    const std::string headings[kPairColumns] = {"位置", "段数", "do(" + formats_.lengthUnit + ")", "鉄筋径", "本数",
                                                "ﾋﾟｯﾁ(mm)", "標準ﾋﾟｯﾁ", "As(" + formats_.areaUnit + ")"};
    for (int col = 0; col < kPairColumns; ++col) layout.cells.push_back({0, col, headings[col], kCentre});
    layout.mergeCols = {kPlaceCol};
    for (int row = 1; row < layout.rows; ++row) {
        layout.SetBack(row, kPairAreaCol, editgrid::kCyan);
        // Cyan marks the columns that are calculated. Of count and pitch it is the one CanEdit
        // refuses in the current mode, so the two must change together.
        layout.SetBack(row, PitchInput() ? kPairCountCol : kPairPitchCol, editgrid::kCyan);
    }
    for (int row = 1; row <= layers; ++row) {
        for (int col = 0; col < kPairColumns; ++col) {
            const bool centred = col == kPlaceCol || col == kPairLayerCol || col == kPairBarCol;
            layout.cells.push_back({row, col, CellText(face, row, col), centred ? kCentre : kRight});
        }
    }
    if (protocol_.Design() != nullptr) layout.dropDowns[kPairBarCol] = GradeBars(*protocol_.Design());
    layout.currentRow = 1;
    layout.currentCol = kPairDoCol;
    return layout;
}

bool PairDecidePresenter::CanEdit(int face, int row, int col) const {
    if (row < 1 || row > LayerCount(face) || col < kPairDoCol || col > kPairStandardCol) return false;
    if (col == kPairCountCol && PitchInput()) return false;
    if (col == kPairPitchCol && !PitchInput()) return false;
    return true;
}

// Refusals set edit.cancel; accepted values are stored at once. The old text is taken before
// anything is stored, as it serves both to restore the cell and to detect an unchanged entry.
void PairDecidePresenter::ValidateEdit(int face, editgrid::Edit& edit) {
    CRcBase* section = Section();
    CRcSteelBarInfo* layer = section != nullptr ? section->GetBarLayer(face, edit.row - 1) : nullptr;
    if (layer == nullptr || !CanEdit(face, edit.row, edit.col)) {
        edit.cancel = true;
        return;
    }
    FaceLayers layers(*section, face, formats_.widthFactor, formats_.areaDecimals);
    const int i = edit.row - 1;
    const std::string old = CellText(face, edit.row, edit.col);
    const double width = layers.CountingWidthMm(i);
    auto check = [&](double value, const fields::Range& range, const char* format) {
        if (fields_.CheckRange(value, range, format, kRangeCaption)) return true;
        // Remembered so that OnGridFocus can ignore the next focus command.
        messageShown_ = true;
        edit.cancel = true;
        edit.text = old;
        return false;
    };
    switch (edit.col) {
    case kPairDoCol: {
        const double value = fields::ReadNumberText(edit.text);
        // The cover may be 0 but must stay below half the height: with a height of 100, 49.9
        // passes and 50 is refused.
        if (!check(value, {0.0, section->GetHeight() * 0.5, fields::kLowerClosed | fields::kUpperOpen}, formats_.length))
            break;
        layer->SetCover(value);
        section->UpdateLayerSpacing(face, i);
        Sums(face);
        break;
    }
    case kPairBarCol: {
        if (edit.text == old) break;
        CSteelBar bar;
        if (!FindGradeBar(*protocol_.Design(), edit.text, bar)) {
            edit.cancel = true;  // a bar the table cannot give refuses the edit, without a message
            edit.text = old;
            return;
        }
        // Name and area are both taken from the table's bar, so the layer's area belongs to the
        // bar it names.
        layer->SetBarName(bar.m_strName);
        layer->SetBarArea(bar.m_dArea);
        Sums(face);
        break;
    }
    case kPairCountCol: {
        const int value = fields::ReadIntegerText(edit.text);
        if (!check(value, {0.0, static_cast<double>(kMaxCount), fields::kBothClosed | fields::kIntegerBounds}, "%d"))
            break;
        if (value == fields::ReadIntegerText(old)) break;
        layers.SetCount(i, value);
        Sums(face);
        break;
    }
    case kPairPitchCol: {
        const double value = fields::ReadNumberText(edit.text);
        if (!check(value, {0.0, width, fields::kLowerOpen | fields::kUpperClosed}, kPitchFormat)) break;
        // Compared with the number as displayed, so retyping a rounded text keeps the finer stored
        // pitch: 123.46 shows as 123.5, and entering 123.5 changes nothing.
        if (value == fields::ReadNumberText(old)) break;
        layers.SetPitch(i, value);
        Sums(face);
        break;
    }
    case kPairStandardCol: {
        const double value = fields::ReadNumberText(edit.text);
        if (check(value, {bar_layer_bounds::kSmallestPitchMm, width, fields::kBothClosed}, kPitchFormat)) {
            layer->SetStandardSpacing(value);
            edit.text = CellText(face, edit.row, edit.col);
        }
        return;  // names the arrangement only: the check stands
    }
    default: return;
    }
    // The cell shows the stored value in its own format, not the typed characters. A count change
    // can therefore be read back exactly as the layer holds it.
    if (!edit.cancel) edit.text = CellText(face, edit.row, edit.col);
    protocol_.Changed();
}

// Returns true only when the other face became active. The first focus command after a range
// message is swallowed, whichever grid sent it, so active_ does not move because of the message;
// the flag is cleared and the next command counts again.
bool PairDecidePresenter::OnGridFocus(int face) {
    if (messageShown_) {
        messageShown_ = false;
        return false;
    }
    if (face == active_) return false;
    active_ = face;
    Sums(face);
    return true;
}

bool PairDecidePresenter::Check(CheckResultViewer& viewer) {
    const CRcArrangeDesign* design = protocol_.Design();
    if (design == nullptr) return false;
    // Face numbers and names are parallel lists; a face named "下" is reported as "下側鉄筋".
    return protocol_.CheckFaces(viewer, {0, 1}, {FaceName(*design, 0) + "側鉄筋", FaceName(*design, 1) + "側鉄筋"});
}




// Gives text for two shape kinds only and an empty string for others. The effective depth is that
// of the active face, so the text has to be fetched again after OnGridFocus returns true. The last
// line has no CR LF.
std::string PairDecidePresenter::SectionText() const {
    const CRcBase* section = Section();
    if (section == nullptr) return std::string();
    const int kind = section->GetShapeKind();
    if (kind != kRcRectangleDbl && kind != kRcVTrapezoid) return std::string();
    std::string text = "部材幅 B =" + formats_.Dimension(section->GetMemberWidth()) + "\r\n" + "部材高 H =" +
                       formats_.Dimension(section->GetHeight()) + "\r\n";
    if (section->IsHollow() != 0) {
        text += "中空幅 Bo =" + formats_.Dimension(section->GetHollowWidth()) + "\r\n" + "中空高 Ho =" +
                formats_.Dimension(section->GetHollowHeight()) + "\r\n";
    }
    return text + "有効高 d =" + formats_.Dimension(section->GetEffectiveDepth(std::max(active_, 0)));
}

// Returns 0.0 with nothing drawn when there is no section.
double PairDecidePresenter::DrawFigure(graphics::DrawingSurface& surface, int width, int height) const {
    const CRcBase* section = Section();
    return section != nullptr ? DrawTwoFaceSection(surface, width, height, *section, active_) : 0.0;
}

}  // namespace mainbars
