/*
 * Presents and edits the bar layers of a column section, with one page for each face or symmetric
 * pair of faces. All pages of a sheet work on the same section: an accepted edit goes straight
 * into the layer, then the section's totals are recalculated for that face, and the text methods
 * only read the stored results. Setup must run before a page is used, as it supplies the section,
 * the face and the member whose steel grade selects the bars. A flag for uncommitted typing blocks
 * applying the page.
 */
#include "pier/ui/sheets/column/change_arrange_presenter.h"

#include "common/model/globals.h"
#include "common/model/text/text_format.h"
#include "common/rc/design/section_arrangement.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/materials/steel_bar_table.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "common/report/text/report_text.h"
#include "common/ui/fields/field_text.h"
#include "platform/core/message_service.h"

#include <algorithm>
#include <cstdlib>

namespace pier {

namespace {

// These indexes tie the drawn columns to the edit rules, so Layout, CanEdit and ValidateEdit have
// to agree on them.
constexpr int kBarCol = 2, kCountCol = 3;

// A missing member gives an empty grade instead of a null dereference.
std::string GradeOf(const CRcMember* member) { return member != nullptr ? member->m_material.m_strSteelGrade : std::string(); }

}  // namespace

// A symmetric pair is represented by its first face, 0 or 2. Page index and face number can
// therefore differ: with only the axis symmetric, page 1 holds face 2 and page 2 holds face 3.
std::vector<ChangeArrangeTab> ChangeArrangeTabs(bool symmetricAxis, bool symmetricPerp) {
    std::vector<ChangeArrangeTab> tabs;
    if (symmetricAxis)
        tabs.push_back({"起・終点側", 0});
    else
        tabs.insert(tabs.end(), {{"終点側", 0}, {"起点側", 1}});
    if (symmetricPerp)
        tabs.push_back({"左・右側", 2});
    else
        tabs.insert(tabs.end(), {{"左側", 2}, {"右側", 3}});
    return tabs;
}

// The member and section are kept as plain pointers and not owned, so both must outlive the page.
// Calling it again discards any pending edit mark.
void ChangeArrangePage::Setup(int pageIndex, bool readOnly, int face, const CRcMember* member,
                              CRcBentStArrInfo* section, const std::string& tabCaption) {
    pageIndex_ = pageIndex;
    readOnly_ = readOnly;
    face_ = face;
    member_ = member;
    section_ = section;
    tabCaption_ = tabCaption;
    editPending_ = false;
    // Totals are calculated at once so the first display has values. This updates the section even
    // for a read-only page.
    RefreshTotals();
}

CRcBase* ChangeArrangePage::Section() const { return section_ != nullptr ? section_->GetSection() : nullptr; }

int ChangeArrangePage::LayerCount() const {
    const CRcBase* section = Section();
    return section != nullptr ? section->GetLayerCount(face_) : 0;
}

// The table is read from index 0 until the lookup returns 0, so the position in the result is also
// the drop-down's item number.
std::vector<std::string> ChangeArrangePage::Bars() const {
    std::vector<std::string> bars;
    CSteelBar bar;
    for (int i = 0; SteelBarTableGetBar(GradeOf(member_), i, bar) != 0; ++i) bars.push_back(bar.m_strName);
    return bars;
}

editgrid::StyledLayout ChangeArrangePage::Layout() const {
    editgrid::StyledLayout grid;
    const int layers = LayerCount();
    // One heading row plus the layers, but never fewer than four rows: 0 or 2 layers give 4 rows,
    // 5 layers give 6.
    grid.rows = std::max(layers + 1, 4);
    grid.cols = 4;
    grid.fixedRows = 1;
    grid.fixedCols = 1;
    grid.colWidths = {500, 800, 700, 600};
    const std::string length = g_UnitSystem == 1 ? "mm" : "cm";
    // The empty second heading is a placeholder; the loop replaces it with the text that carries
    // the length unit.
    const char* headings[] = {"段数", "", "鉄筋径", "本数"};
    for (int col = 0; col < 4; ++col)
        grid.cells.push_back({0, col, col == 1 ? "do(" + length + ")" : headings[col], editgrid::kCentre});
    for (int row = 1; row < grid.rows; ++row) {
        grid.SetBack(row, 1, editgrid::kCyan);
        if (readOnly_) {
            grid.SetBack(row, kBarCol, editgrid::kCyan);
            grid.SetBack(row, kCountCol, editgrid::kCyan);
        }
    }
    if (!readOnly_) {
        const std::vector<std::string> bars = Bars();
        std::vector<editgrid::DropDownItem> items;
        for (std::size_t i = 0; i < bars.size(); ++i) items.emplace_back(static_cast<int>(i), bars[i]);
        grid.dropDowns[kBarCol] = items;
    }
    const CRcBase* section = Section();
    const char* distance = g_UnitSystem == 1 ? "%10.1f" : "%10.2f";
    for (int k = 0; section != nullptr && k < layers; ++k) {
        // The cast is needed because this const method calls GetBarLayer through a non-const
        // section; the layer is only read.
        const CRcSteelBarInfo* layer = const_cast<CRcBase*>(section)->GetBarLayer(face_, k);
        // A null layer ends the filling, and the remaining rows stay blank.
        if (layer == nullptr) break;
        const int row = k + 1;
        grid.cells.push_back({row, 0, std::to_string(row) + "段", editgrid::kCentre});
        grid.cells.push_back({row, 1, FormatNumberTrimmed(distance, layer->GetCover()), editgrid::kRight});
        grid.cells.push_back({row, kBarCol, layer->GetBarName(), editgrid::kCentre});
        grid.cells.push_back({row, kCountCol, std::to_string(layer->GetBarCount()), editgrid::kRight});
    }
    grid.currentRow = 1;
    grid.currentCol = 1;
    return grid;
}

// Filler rows are refused through LayerCount: with two layers row 3 is drawn, but only rows 1 and
// 2 can be edited.
bool ChangeArrangePage::CanEdit(int row, int col) const {
    return !readOnly_ && row >= 1 && row <= LayerCount() && (col == kBarCol || col == kCountCol);
}

// Grid row r edits layer r - 1. The bar column needs an exact name from the grade's table, while
// the count column goes through the numeric range check. Both keep the layer's area equal to count
// times bar area, then refresh the totals.
void ChangeArrangePage::ValidateEdit(editgrid::Edit& edit, const fields::FocusPlace& focus) {
    CRcBase* section = Section();
    CRcSteelBarInfo* layer = section != nullptr && CanEdit(edit.row, edit.col) ? section->GetBarLayer(face_, edit.row - 1) : nullptr;
    if (layer == nullptr) return;
    if (edit.col == kBarCol) {
        if (edit.text != layer->GetBarName()) {
            CSteelBar bar;
            bool found = false;
            for (int i = 0; SteelBarTableGetBar(GradeOf(member_), i, bar) != 0; ++i) {
                if (bar.m_strName == edit.text) {
                    found = true;
                    break;
                }
            }
            if (!found) {
                // An unknown name is not stored; the cell goes back to the layer's current bar.
                edit.text = layer->GetBarName();
            } else {
                layer->SetBarName(bar.m_strName);
                layer->SetBarArea(bar.m_dArea);
                // The layer area is a stored product and must follow either factor: 12 bars of
                // area 3.0 give 36.0.
                layer->SetLayerArea(layer->GetBarCount() * bar.m_dArea);
                RefreshTotals();
            }
        }
    } else {
        const std::string old = std::to_string(layer->GetBarCount());
        double value = 0.0;
        // Both ends are allowed, so 0 and 30000 pass. A refused value returns before the layer is
        // touched.
        if (!TakeValue(edit, focus, {0.0, kMaxCount, fields::kBothClosed | fields::kIntegerBounds}, "%.0f", kCountCaption,
                       old, true, value))
            return;
        const int count = fields::TruncateToInt(value);
        if (count != layer->GetBarCount()) {
            layer->SetBarCount(count);
            layer->SetLayerArea(count * layer->GetBarArea());
            // The spacing depends on the number of bars, so it is updated after the new count is
            // stored and before the totals are taken.
            section->UpdateLayerSpacing(face_, edit.row - 1);
            RefreshTotals();
        }
        // The cell is rewritten from the integer even if the count did not change, so it shows a
        // plain number.
        edit.text = std::to_string(count);
    }
    editPending_ = false;
}

// Faces 0 and 1 use direction 0, faces 2 and 3 direction 1; the sign is +1.0 for faces 0 and 2 and
// -1.0 for 1 and 3. Face 3 thus gives direction 1 and -1.0. The direction stays set on the shared
// section, so it reflects whichever page refreshed last.
void ChangeArrangePage::RefreshTotals() {
    CRcBase* section = Section();
    if (section == nullptr || member_ == nullptr) return;
    section->SetDirection(face_ >= 2 ? 1 : 0);
    section->RefreshRebarArea(face_);
    section->CalcRebarSums(*member_, face_ == 0 || face_ == 2 ? 1.0 : -1.0);
}

std::string ChangeArrangePage::AsText() const {
    const CRcBase* section = Section();
    return FormatNumberTrimmed(g_UnitSystem == 1 ? "%10.1f" : "%10.3f", section != nullptr ? section->GetFaceBarArea(face_) : 0.0);
}

std::string ChangeArrangePage::RatioText() const {
    const CRcBase* section = Section();
    return FormatNumberTrimmed("%10.3f", section != nullptr ? section->GetFaceRebarRatio(face_) : 0.0);
}

// The check comes before the base class is called, so nothing is applied while typed text is still
// uncommitted.
bool ChangeArrangePage::OnApply() {
    if (editPending_) {
        platform::Messages().Show(report::FormatText(kOpenEdit, tabCaption_.c_str()), kOpenEditCaption,
                                  platform::MessageIcon::Warning, platform::MessageButtons::Ok);
        return false;
    }
    return PageLogic::OnApply();
}

ChangeArrangeSheetPresenter::ChangeArrangeSheetPresenter(bool symmetricAxis, bool symmetricPerp, bool readOnly,
                                                         const CRcMember* member, CRcBentStArrInfo* section)
    : tabs_(ChangeArrangeTabs(symmetricAxis, symmetricPerp)) {
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        // Pages live on the heap because sheet_ is given a reference to each one. Moving the
        // unique_ptr into pages_, or growing that vector, leaves the page's address unchanged.
        auto page = std::make_unique<ChangeArrangePage>();
        page->Setup(static_cast<int>(i), readOnly, tabs_[i].face, member, section, tabs_[i].caption);
        sheet_.AddPage(*page);
        pages_.push_back(std::move(page));
    }
}

}  // namespace pier
