/*
 * Fills and edits the grids in which a main-bar arrangement is picked and then adjusted for one
 * face of a section. The selection page only reads the face's candidate table and reports the
 * current cell. The decision page's Initialize must run first: it writes the chosen candidate into
 * the section and sets the layer count on which the grid, the editing and the sums depend. From
 * then on the section itself holds the values; the cells are formatted from it, and committed
 * edits go straight into it. Changes end in RefreshAreas, which renews the areas and notifies the
 * host.
 */
#include "common/ui/sheets/rebar/steel_arrange_pages.h"

#include "common/model/text/text_format.h"
#include "common/model/text/unit_label.h"
#include "common/rc/check/rc_need_as_table.h"
#include "common/rc/design/rc_arrange_design.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/materials/steel_bar_table.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "common/ui/fields/field_text.h"
#include "platform/core/message_service.h"

#include <algorithm>
#include <cstdio>

namespace {

using editgrid::kCentre;
using editgrid::kRight;

const std::string& GradeOf(const CRcArrangeDesign& design) {
    // A reference is returned, so the fallback has to outlive the call; a temporary string would
    // dangle.
    static const std::string none;
    return design.m_pMember != nullptr ? design.m_pMember->m_material.m_strSteelGrade : none;
}

// The heading of layer option g: "1段", "1.5段", "2段", ...
std::string GroupHeading(int g) {
    char text[32];
    // Even options are whole layers and odd ones half steps: g = 4 gives 4 / 2 + 1 = 3段, g = 3
    // gives 3 × 0.5 + 1 = 2.5段.
    if (g % 2 == 0) std::snprintf(text, sizeof text, "%d段", g / 2 + 1);
    else std::snprintf(text, sizeof text, "%2.1f段", g * 0.5 + 1.0);
    return text;
}

constexpr int kUnitLength = 4;
constexpr int kUnitArea = 5;
constexpr long kDerived = editgrid::kCyan;

}  // namespace

// ---- selection page ----

const CRcNeedAsTable* SteelSelectPageLogic::Table() const {
    // A null answer stands for no design or a face outside 0 to 3; BuildLayout then returns the
    // headings alone.
    if (m_pDesign == nullptr || m_nFace < 0 || m_nFace > 3) return nullptr;
    return &m_pDesign->m_calc.m_needAsTables[static_cast<std::size_t>(m_nFace)];
}

editgrid::StyledLayout SteelSelectPageLogic::BuildLayout() const {
    const int groups = m_pDesign != nullptr ? std::max(m_pDesign->m_nGroupCount, 0) : 0;
    const int bars = m_pDesign != nullptr ? std::max(m_pDesign->m_nCandidateCount, 0) : 0;
    editgrid::StyledLayout layout;
    // The grid never shrinks below five bars by five groups: 8 bars and 3 groups give 9 rows and 6
    // columns, the spare columns carrying a heading but no values.
    layout.rows = std::max(bars, 5) + 1;
    layout.cols = std::max(groups, 5) + 1;
    layout.fixedRows = 1;
    layout.fixedCols = 1;
    layout.colWidths.assign(static_cast<std::size_t>(layout.cols), 900);
    layout.colWidths[0] = 700;
    layout.cells.push_back({0, 0, "鉄筋径", kCentre});
    for (int g = 0; g < layout.cols - 1; ++g) layout.cells.push_back({0, g + 1, GroupHeading(g), kCentre});

    const CRcNeedAsTable* table = Table();
    // Past this return m_pDesign is known to be set, since Table answers null without it; the code
    // below relies on that.
    if (table == nullptr) return layout;
    // The bar names down the side, up to the first the table cannot give.
    int named = 0;
    for (int b = 0; b < bars; ++b) {
        const CRcNeedAsRecord* entry = table->GetEntry(0, b);
        CSteelBar bar;
        // Names are taken from group 0, and the first gap ends the list. The value loop stops at
        // the same count, so no value appears in a row without a bar name.
        if (entry == nullptr || SteelBarTableGetBar(GradeOf(*m_pDesign), entry->m_nBarIndex, bar) == 0) break;
        layout.cells.push_back({b + 1, 0, bar.m_strName, kCentre});
        ++named;
    }
    const bool realCount = m_pDesign->m_pMember != nullptr && m_pDesign->m_pMember->m_nBarGroupSetting != 0;
    for (int g = 0; g < groups; ++g) {
        for (int b = 0; b < named; ++b) {
            const CRcNeedAsRecord* entry = table->GetEntry(g, b);
            // A group may lack a candidate for some bar; its cell stays blank and the later bars
            // are still shown.
            if (entry == nullptr) continue;
            const std::string text =
                m_nDisplayMode == 1 ? FormatNumberTrimmed("%10.1f", entry->m_dPitch)
                                    : FormatNumberTrimmed("%10.2f", realCount ? entry->m_dNeededBars
                                                                              : static_cast<double>(entry->m_nBarCount));
            layout.cells.push_back({b + 1, g + 1, text, kRight});
        }
    }
    return layout;
}

void SteelSelectPageLogic::SetCurrentCell(int row, int col) {
    // The cell is remembered even while the page is not ready; only the notice to the host is held
    // back.
    row_ = row;
    col_ = col;
    if (ready_ && notify_) notify_(m_nPageIndex, false);
}

void SteelSelectPageLogic::OnSetActive() {
    if (ready_ && notify_) notify_(m_nPageIndex, false);
}

// ---- decision page ----

CRcBase* SteelDecidePageLogic::Section() const {
    // A section given by the host takes precedence over the design's own, for reading as well as
    // for writing.
    if (m_pSection != nullptr) return m_pSection;
    return m_pDesign != nullptr ? m_pDesign->m_calc.m_pSection : nullptr;
}

const CRcNeedAsRecord* SteelDecidePageLogic::ChosenEntry() const {
    if (m_pDesign == nullptr || m_nFace < 0 || m_nFace > 3) return nullptr;
    return m_pDesign->m_calc.m_needAsTables[static_cast<std::size_t>(m_nFace)].GetEntry(m_nChosenGroup, m_nChosenBar);
}

double SteelDecidePageLogic::FaceDepth() const {
    const CRcBase* section = Section();
    if (section == nullptr) return 0.0;
    // Across the face: the height for the upper and lower bars, the width for the side bars.
    return m_nFace <= 1 ? section->GetShapeHeight() : section->GetShapeWidth();
}

bool SteelDecidePageLogic::Initialize(int unitSystem) {
    // The unit system and formats are stored before the checks that can fail, because BuildLayout
    // uses them for the headings even when no candidate was found.
    unitSystem_ = unitSystem;
    doFormat_ = unitSystem == 1 ? "%10.1f" : "%10.2f";
    areaFormat_ = unitSystem == 1 ? "%10.1f" : "%10.3f";
    // Cleared first, so that a failed call leaves no editable rows from an earlier candidate.
    layers_ = 0;
    const CRcNeedAsRecord* entry = ChosenEntry();
    CRcBase* section = Section();
    if (entry == nullptr || section == nullptr) return false;
    const CRcNeedAsTable& table = m_pDesign->m_calc.m_needAsTables[static_cast<std::size_t>(m_nFace)];
    const int key = table.GetGroupKey(m_nChosenGroup);
    const int n = table.GetGroupHalfKey(m_nChosenGroup);
    const bool odd = table.IsGroupKeyOdd(m_nChosenGroup) != 0;
    // key divides the bar count below and n is the number of layers, so neither may be zero or
    // negative.
    if (key <= 0 || n <= 0) return false;
    CSteelBar bar;
    SteelBarTableGetBar(GradeOf(*m_pDesign), entry->m_nBarIndex, bar);

    // The layer count is set before the loop asks the section for layers 0 to n - 1.
    section->SetLayerCount(m_nFace, n);
    // The face's bars lie as far from its edge as the candidate's effective depth leaves.
    section->SetFaceBarCentroid(m_nFace, FaceDepth() - entry->m_dEffectiveDepth);
    section->SetRequiredRebarArea(m_nFace, entry->m_needAs.m_dAsRequired);
    for (int k = 1; k <= n; ++k) {
        CRcSteelBarInfo* layer = section->GetBarLayer(m_nFace, k - 1);
        if (layer == nullptr) break;
        // Two bar sets to a layer: a layer holds 2/key of the bars, the half layer of an odd key half
        // of that. Whole bars are laid; the real count is kept beside.
        double count = entry->m_nBarCount * 2.0 / key;
        // With 20 bars, key 3 and n 2, each full layer gets 20 × 2 / 3 = 13.33 and the last one
        // 6.67; they are laid as 13 and 6 bars, with the fractions kept as the real counts.
        if (odd && k == n) count /= 2.0;
        layer->SetBarName(bar.m_strName);
        layer->SetBarArea(bar.m_dArea);
        layer->SetBarCount(static_cast<int>(count));
        layer->SetRealCount(count);
        // A first cover of 100 and a layer pitch of 80 put layer 3 at 100 + 2 × 80 = 260.
        layer->SetCover(entry->m_dFirstCover + (k - 1) * entry->m_dLayerPitch);
        // The spacing is renewed last, once the layer's bar, count and cover are in place.
        section->UpdateLayerSpacing(m_nFace, k - 1);
    }
    // Must precede RefreshAreas, which leaves the section untouched while layers_ is 0.
    layers_ = n;
    RefreshAreas();
    return true;
}

std::string SteelDecidePageLogic::CellText(int row, int col) const {
    const CRcBase* section = Section();
    // Grid row 1 is layer 0, as row 0 holds the headings. The const_cast is there to call
    // GetBarLayer; the layer is only read here.
    const CRcSteelBarInfo* layer = section != nullptr ? const_cast<CRcBase*>(section)->GetBarLayer(m_nFace, row - 1) : nullptr;
    if (layer == nullptr) return std::string();
    switch (col) {
        case 0: return std::to_string(row) + "段";
        case 1: return FormatNumberTrimmed(doFormat_, layer->GetCover());
        case 2: return layer->GetBarName();
        case 3: return std::to_string(layer->GetBarCount());
        case 4: return FormatNumberTrimmed("%10.1f", layer->GetSpacing());
        case 5: return FormatNumberTrimmed(areaFormat_, layer->GetLayerArea());
        default: return std::string();
    }
}

editgrid::StyledLayout SteelDecidePageLogic::BuildLayout() const {
    CUnitLabel units(unitSystem_, 1);
    editgrid::StyledLayout layout;
    // Short arrangements are padded: one layer still gives 4 rows, of which only row 1 has text
    // and can be edited.
    layout.rows = std::max(layers_, 3) + 1;
    layout.cols = 6;
    layout.fixedRows = 1;
    layout.fixedCols = 1;
    layout.colWidths = {500, 800, 700, 800, 900, 1000};
    const std::string headings[] = {"段数", "do(" + units.GetPlainText(kUnitLength) + ")", "鉄筋径", "本数", "ﾋﾟｯﾁ(mm)",
                                    "As(" + units.GetPlainText(kUnitArea) + ")"};
    for (int col = 0; col < 6; ++col) layout.cells.push_back({0, col, headings[col], kCentre});
    for (int row = 1; row < layout.rows; ++row) {
        for (int col = 4; col <= 5; ++col) layout.SetBack(row, col, kDerived);
    }
    for (int row = 1; row <= layers_; ++row) {
        for (int col = 0; col < 6; ++col) {
            layout.cells.push_back({row, col, CellText(row, col), col == 0 || col == 2 ? kCentre : kRight});
        }
    }
    // The bars of the member's grade, in the table's order.
    if (m_pDesign != nullptr) {
        auto& items = layout.dropDowns[2];
        CSteelBar bar;
        // The table has no count to ask for; index 0 upwards is read until it answers 0. The item
        // number is thus the bar's table index, the same one FindBarIndex returns.
        for (int i = 0; SteelBarTableGetBar(GradeOf(*m_pDesign), i, bar) != 0; ++i) items.emplace_back(i, bar.m_strName);
    }
    return layout;
}

bool SteelDecidePageLogic::CanEdit(int row, int col) const { return row >= 1 && row <= layers_ && col >= 1 && col <= 3; }

// Writes one committed cell into its layer. A number out of range cancels the edit, restores the
// old text and returns at once, leaving the section as it was. The other paths leave the switch
// and reach RefreshAreas, after which the cell is formatted anew from the stored value.
void SteelDecidePageLogic::ValidateEdit(editgrid::Edit& edit) {
    // The commit ends the open edit whether or not the value is accepted, so OnApply no longer
    // stops for it.
    editOpen_ = false;
    CRcBase* section = Section();
    CRcSteelBarInfo* layer = section != nullptr ? section->GetBarLayer(m_nFace, edit.row - 1) : nullptr;
    if (layer == nullptr || !CanEdit(edit.row, edit.col)) {
        edit.cancel = true;
        return;
    }
    const std::string old = CellText(edit.row, edit.col);
    const int index = edit.row - 1;
    switch (edit.col) {
        case 1: {
            const double value = fields::ReadNumberText(edit.text);
            // The cover must stay in the face's half of the section: with a depth of 1000, 0 is
            // accepted and 500 is not.
            const fields::Range range{0.0, FaceDepth() / 2.0, fields::kLowerClosed | fields::kUpperOpen};
            if (!fields_.CheckRange(value, range, doFormat_, kBoxCaption)) {
                edit.cancel = true;
                edit.text = old;
                return;
            }
            layer->SetCover(value);
            section->UpdateLayerSpacing(m_nFace, index);
            changed_ = true;
            break;
        }
        case 2: {
            if (edit.text == old) break;
            CSteelBar bar;
            const int item = FindBarIndex(edit.text);
            if (item < 0 || SteelBarTableGetBar(GradeOf(*m_pDesign), item, bar) == 0) {
                // An unknown name does not cancel the edit; the old name returns to the cell and
                // changed_ stays as it was.
                edit.text = old;
                break;
            }
            layer->SetBarName(bar.m_strName);
            // Name and area are set together, because RefreshAreas computes the layer's area from
            // the stored bar area and not from the name.
            layer->SetBarArea(bar.m_dArea);
            changed_ = true;
            break;
        }
        case 3: {
            const double value = fields::ReadNumberText(edit.text);
            const fields::Range range{0.0, static_cast<double>(kMaxBarCount), fields::kBothClosed | fields::kIntegerBounds};
            if (!fields_.CheckRange(value, range, "%d", kBoxCaption)) {
                edit.cancel = true;
                edit.text = old;
                return;
            }
            const int count = fields::TruncateToInt(value);
            // Entering the present count again is no change, so the spacing is not renewed and
            // changed_ is not set.
            if (count == layer->GetBarCount()) break;
            layer->SetBarCount(count);
            section->UpdateLayerSpacing(m_nFace, index);
            layer->SetLayerArea(layer->GetBarArea() * count);
            changed_ = true;
            break;
        }
        default: break;
    }
    RefreshAreas();
    // The text is read back from the layer, so the cell shows the value in its display format
    // rather than as typed.
    edit.text = CellText(edit.row, edit.col);
}

int SteelDecidePageLogic::FindBarIndex(const std::string& name) const {
    CSteelBar bar;
    for (int i = 0; m_pDesign != nullptr && SteelBarTableGetBar(GradeOf(*m_pDesign), i, bar) != 0; ++i) {
        if (bar.m_strName == name) return i;
    }
    return -1;
}

void SteelDecidePageLogic::RefreshAreas() {
    CRcBase* section = Section();
    // Before a successful Initialize there is nothing to sum, but the host is still notified
    // below.
    if (section != nullptr && layers_ > 0) {
        for (int k = 0; k < section->GetLayerCount(m_nFace); ++k) {
            CRcSteelBarInfo* layer = section->GetBarLayer(m_nFace, k);
            // The areas of the layers come before the face's sums: 10 bars of 387.1 give 3871.
            if (layer != nullptr) layer->SetLayerArea(layer->GetBarArea() * layer->GetBarCount());
        }
        // The side faces are summed with the section turned; faces 1 and 3 with the moment's sign
        // turned.
        section->SetDirection(m_nFace >= 2 ? 1 : 0);
        section->RefreshRebarArea(m_nFace);
        // layers_ above 0 means Initialize reached its candidate through m_pDesign, so the pointer
        // was set then; the host has to keep it set while the page is in use.
        if (m_pDesign->m_pMember != nullptr) {
            section->CalcRebarSums(*m_pDesign->m_pMember, m_nFace == 0 || m_nFace == 2 ? 1.0 : -1.0);
        }
    }
    if (notify_) notify_(m_nPageIndex, changed_);
    // Cleared only after the notice has carried it, so a change is reported once and a later
    // refresh without an edit reports false.
    changed_ = false;
}

bool SteelDecidePageLogic::OnApply() {
    // An uncommitted text is not yet in the section, so accepting now would lose it; false refuses
    // the apply after the warning has named the face's tab.
    if (editOpen_) {
        char text[256];
        std::snprintf(text, sizeof text, "%s の配筋の変更が未確定です", m_strTabCaption.c_str());
        platform::Messages().Show(text, kOpenEditCaption, platform::MessageIcon::Warning, platform::MessageButtons::Ok);
        return false;
    }
    return PageLogic::OnApply();
}
