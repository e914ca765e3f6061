/*
 * Edits the groups of reinforcing bars of a seat, either by bar size and count or directly by
 * area. CopyIn loads the groups, Open builds the bar list and opens the count field, and the grid
 * then asks BuildLayout for its contents and ValidateEdit to store a cell. method_ and count_
 * steer it all: they decide which cells can be edited and how many groups are shown and summed.
 * Changes to either are announced through RowsChanged.
 */
#include "pier/ui/sheets/seat/seat_steel_page.h"

#include "common/model/text/unit_label.h"
#include "common/rc/materials/steel_bar_table.h"
#include "common/ui/fields/field_text.h"
#include "pier/model/seat/pier_shoe_seat_info.h"
#include "platform/core/message_service.h"

#include <algorithm>
#include <cstdio>

namespace pier {

namespace seat_steel {

// Upper limit of both hi and an area typed by hand; hi must stay below it, while the area may
// equal it.
constexpr double kLimit = 1000000.0;
constexpr int kMaxBarCount = 30000;

std::string IntText(int value) { return std::to_string(value); }

}  // namespace seat_steel

using seat_steel::IntText;

SeatSteelPagePresenter::SeatSteelPagePresenter() {
    fields_.AddField({kCount, {0.0, static_cast<double>(kMaxGroups), fields::kBothClosed | fields::kIntegerBounds},
                      fields::RangeFamily::B, "%.0f"},
                     count_);
    // A count typed into the field reaches the grid through this callback; the spin calls
    // RowsChanged by itself.
    fields_.SetOnAccepted([this](int id) {
        if (id == kCount) RowsChanged();
    });
}

void SeatSteelPagePresenter::CopyIn(bool initialMode, const CPierShoeSeatInfo* seatData, const std::string& steelGrade,
                                    int method, int count, const ShoeSeatSteelGroups& steel, int unitSystem) {
    initialMode_ = initialMode;
    // Just the pointer is kept, and OnByCount reads through it later, so the seat data must still
    // exist then.
    seatData_ = seatData;
    grade_ = steelGrade;
    method_ = initialMode ? 0 : (method == 1 ? 1 : 0);
    // count_ is used as a bound when steel_ is indexed, so it must stay within 0 to kMaxGroups; a
    // stored -1 becomes 0.
    count_ = std::clamp(count, 0, kMaxGroups);
    steel_ = steel;
    unitSystem_ = unitSystem;
    hFormat_ = unitSystem != 0 ? "%10.1f" : "%10.2f";
    asFormat_ = unitSystem != 0 ? "%10.1f" : "%10.3f";
}

void SeatSteelPagePresenter::Open() {
    SetUpBarList();
    fields_.Open();
}

void SeatSteelPagePresenter::SetUpBarList() {
    bars_.clear();
    // Areas typed by hand need no bar sizes, so the list stays empty and a missing grade raises no
    // message.
    if (method_ == 1) return;
    if (grade_.empty()) {
        platform::ShowMessage(kNoGrade, platform::MessageIcon::None);
        return;
    }
    CSteelBar bar;
    // The table is read from index 0 until it returns 0. The index is kept with the name because
    // ValidateEdit uses it to fetch the bar's area.
    for (int i = 0; SteelBarTableGetBar(grade_, i, bar) != 0; ++i) bars_.emplace_back(i, bar.m_strName);
}

void SeatSteelPagePresenter::RowsChanged() {
    if (rowsChanged_) rowsChanged_();
}

std::string SeatSteelPagePresenter::SumText() const { return fields::NumberText(asFormat_, Sum()); }

std::string SeatSteelPagePresenter::SumUnit() const { return CUnitLabel(unitSystem_).GetText(5); }

void SeatSteelPagePresenter::SetCountFromSpin(int count) {
    // The count is stored before the field text and the rows are renewed, since both are made from
    // count_.
    count_ = std::clamp(count, 0, kMaxGroups);
    fields_.WriteText(kCount, IntText(count_));
    RowsChanged();
}

void SeatSteelPagePresenter::OnByCount() {
    // Choosing the method already in force must change nothing; otherwise the initial groups would
    // overwrite the edited ones.
    if (method_ == 0) return;
    method_ = 0;
    if (seatData_ != nullptr) {
        count_ = std::clamp<std::int32_t>(seatData_->m_nSteel, 0, kMaxGroups);
        // The first count_ groups are replaced and later ones stay as they are. Without seat data
        // the page keeps its own groups and count.
        for (int i = 0; i < count_; ++i) steel_[static_cast<std::size_t>(i)] = seatData_->m_steel[static_cast<std::size_t>(i)];
    }
    // Must follow the change of method_, because SetUpBarList leaves the list empty while method_
    // is 1.
    SetUpBarList();
    fields_.WriteText(kCount, IntText(count_));
    RowsChanged();
}

void SeatSteelPagePresenter::OnByArea() {
    method_ = 1;
    SetUpBarList();
    RowsChanged();
}

std::string SeatSteelPagePresenter::CellText(int row, int col) const {
    // Grid rows start at 1 and groups at 0, so row 1 shows steel_[0]. With count_ 2, rows 3 and up
    // show "-" in each column, the number included.
    if (row < 1 || row > count_) return "-";
    const CShoeSeatSteel& s = steel_[static_cast<std::size_t>(row - 1)];
    switch (col) {
        case kColNo: return IntText(row);
        case kColH: return fields::NumberText(hFormat_, s.m_dH);
        case kColBar: return method_ == 1 ? "-" : s.m_strBar;
        case kColBars: return method_ == 1 ? "-" : IntText(s.m_nBars);
        default: return fields::NumberText(asFormat_, s.m_dAs);
    }
}

editgrid::StyledLayout SeatSteelPagePresenter::BuildLayout() const {
    editgrid::StyledLayout layout;
    layout.cols = 5;
    // The grid has a row for each possible group plus the heading, whatever the count, so a change
    // of count alters texts and not the size.
    layout.rows = kMaxGroups + 1;
    layout.fixedRows = 1;
    layout.fixedCols = 1;
    layout.colWidths = {500, 800, 700, 800, 1000};
    CUnitLabel unit(unitSystem_, 1);
    const std::string heads[5] = {"No.", "hi(" + unit.GetPlainText(4) + ")", "鉄筋径", "本数",
                                  "As(" + unit.GetPlainText(5) + ")"};
    for (int c = 0; c < 5; ++c) layout.cells.push_back({0, c, heads[c], editgrid::kCentre});
    for (int row = 1; row <= kMaxGroups; ++row) {
        const bool used = row <= count_;
        for (int c = 0; c < 5; ++c) {
            int align = editgrid::kCentre;
            // Numbers are aligned right; the row number, the bar name and each "-" stay centred.
            if (used && (c == kColH || c == kColAs || (c == kColBars && method_ == 0))) align = editgrid::kRight;
            layout.cells.push_back({row, c, CellText(row, c), align});
        }
        // The cells the method does not edit are cyan.
        for (int c = 2; c < 5; ++c) {
            // The colour depends on the method alone, so rows beyond count_ are coloured the same
            // way although CanEdit refuses them.
            const bool byHand = method_ == 1 ? c == kColAs : c != kColAs;
            layout.SetBack(row, c, byHand ? editgrid::kWhite : editgrid::kCyan);
        }
    }
    if (method_ == 0) layout.dropDowns[kColBar] = bars_;
    layout.currentRow = 1;
    layout.currentCol = 1;
    return layout;
}

bool SeatSteelPagePresenter::CanEdit(int row, int col) const {
    if (row < 1 || row > count_ || col < 1 || col > 4) return false;
    if (method_ == 1) return col != kColBar && col != kColBars;
    return col != kColAs;
}

void SeatSteelPagePresenter::ValidateEdit(editgrid::Edit& edit, const fields::FocusPlace& focus) {
    if (!CanEdit(edit.row, edit.col)) return;
    const std::string shown = CellText(edit.row, edit.col);
    // When the focus place calls for no check, the typed text is dropped and the old value returns
    // without a range check.
    if (editgrid::FocusSkipsCheck(focus)) {
        edit.text = shown;
        return;
    }
    CShoeSeatSteel& s = steel_[static_cast<std::size_t>(edit.row - 1)];
    const auto refuse = [&] {
        edit.cancel = true;
        edit.text = shown;
    };
    switch (edit.col) {
        case kColH: {
            const double v = fields::ReadNumberText(edit.text);
            const fields::Range range{0.0, seat_steel::kLimit, fields::kLowerClosed | fields::kUpperOpen};
            if (!fields_.CheckRange(v, range, hFormat_, kCellCaption)) return refuse();
            s.m_dH = v;
            break;
        }
        case kColBar: {
            if (edit.text == shown) return;
            const auto item = std::find_if(bars_.begin(), bars_.end(), [&](const auto& b) { return b.second == edit.text; });
            CSteelBar bar;
            // A text that is not in the list, or whose bar the table no longer yields, puts the
            // old name back and leaves the group untouched.
            if (item == bars_.end() || SteelBarTableGetBar(grade_, item->first, bar) == 0) {
                edit.text = shown;
                return;
            }
            s.m_dBarArea = bar.m_dArea;
            s.m_strBar = edit.text;
            // The area follows the new bar at once: a bar area of 200 with 8 bars gives 1600.
            s.m_dAs = s.m_dBarArea * s.m_nBars;
            break;
        }
        case kColBars: {
            const double v = fields::ReadNumberText(edit.text);
            const fields::Range range{0.0, static_cast<double>(seat_steel::kMaxBarCount), fields::kBothClosed | fields::kIntegerBounds};
            if (!fields_.CheckRange(v, range, "%d", kCellCaption)) return refuse();
            const int n = static_cast<int>(v);
            // As is recomputed just for a different count, so confirming the same number keeps the
            // stored As even if it is not the exact product.
            if (n != s.m_nBars) {
                s.m_nBars = n;
                s.m_dAs = s.m_dBarArea * n;
            }
            break;
        }
        // Just the As column arrives here, because CanEdit has already refused column 0. The lower
        // limit is closed, so 1 passes and 0 is refused.
        default: {
            const double v = fields::ReadNumberText(edit.text);
            const fields::Range range{1.0, seat_steel::kLimit, fields::kBothClosed};
            if (!fields_.CheckRange(v, range, asFormat_, kCellCaption)) return refuse();
            s.m_dAs = v;
            break;
        }
    }
    // Reached by accepted values alone. The cell is then rewritten from the stored value: a hi
    // typed as 12.34 is kept in full but shown with one decimal under "%10.1f".
    fields_.SetModified();
    edit.text = CellText(edit.row, edit.col);
}

}  // namespace pier
