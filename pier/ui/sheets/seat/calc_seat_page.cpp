/*
 * Decides what one bearing line's seat page shows and does, working on seat data that it points to
 * but does not own. The grid queries and the actions find their seat through SeatOfRow, so header
 * rows, blank rows and missing data all come back as null and are handled in one way. CopyIn has
 * to run first, and the runners and callbacks are tested before use, so an unset one is skipped.
 * Edits and additions go through EditShoeSeat, which works on a copy and writes back only after
 * the sheet is confirmed and the position accepted. Changes then set the changed flag and reach
 * the view through the two callbacks.
 */
#include "pier/ui/sheets/seat/calc_seat_page.h"

#include "common/ui/fields/field_text.h"
#include "pier/calc/seat/seat_edge_distances.h"
#include "pier/model/seat/pier_shoe_seat_info.h"
#include "pier/model/seat/seat_names.h"
#include "pier/ui/sheets/seat/seat_info_sheets.h"
#include "platform/core/message_service.h"

#include <algorithm>
#include <memory>

namespace pier {

void CalcSeatPagePresenter::CopyIn(int line, bool editMode, const CTarvoStructPier* pier, CPierShoeSeatInfo* data,
                                   int unitSystem) {
    // Any nonzero line becomes 1, so line_ can be used as a line index everywhere else. The
    // runners and callbacks are left as they were set.
    line_ = line != 0 ? 1 : 0;
    editMode_ = editMode;
    pier_ = pier;
    data_ = data;
    unitSystem_ = unitSystem;
    changed_ = false;
    currentRow_ = 1;
}

bool CalcSeatPagePresenter::AddShown() const { return editMode_ && data_ != nullptr && data_->m_nPositionRule != 0; }

// Looks only at the two rules and the line, not at the mode; AddShown is what brings in the mode.
bool CalcSeatPagePresenter::AddAllowed() const {
    if (data_ == nullptr || data_->m_nPositionRule == 0) return false;
    return !(data_->m_nLineRule == 0 && line_ == 1);
}

int CalcSeatPagePresenter::SeatCount() const {
    return data_ != nullptr ? static_cast<int>(data_->GetSeatCount(line_)) : 0;
}

// Grid rows count from 1 below the header while seats count from 0: row 1 is seat 0, and with
// three seats row 4 gives null.
CShoeSeatInfo* CalcSeatPagePresenter::SeatOfRow(int row) const {
    if (data_ == nullptr || row < 1 || row > SeatCount()) return nullptr;
    return data_->GetShoeSeat(line_, row - 1);
}

bool CalcSeatPagePresenter::EditEnabled() const {
    const CShoeSeatInfo* seat = SeatOfRow(currentRow_);
    if (seat == nullptr) return false;
    return editMode_ || seat->m_bComputed != 0;
}

bool CalcSeatPagePresenter::DeleteEnabled() const { return editMode_ && SeatOfRow(currentRow_) != nullptr; }

editgrid::StyledLayout CalcSeatPagePresenter::BuildLayout() const {
    editgrid::StyledLayout layout;
    const int n = SeatCount();
    layout.cols = 8;
    // One header row plus at least five body rows: three seats give 6 rows with rows 4 and 5
    // blank, seven seats give 8.
    layout.rows = std::max(n, kMinBodyRows) + 1;
    layout.fixedRows = 1;
    layout.fixedCols = 1;
    layout.colWidths = {500, 1000, 800, 800, 900, 600, 600, 600};
    const char* heads[8] = {"No.", "名称", "Ｘ(m)", "Ｙ(m)", "支承ﾀｲﾌﾟ", "計算", "印刷", "判定"};
    for (int c = 0; c < 8; ++c) layout.cells.push_back({0, c, heads[c], editgrid::kCentre});
    for (int row = 1; row < layout.rows; ++row) {
        const CShoeSeatInfo* seat = SeatOfRow(row);
        if (seat == nullptr) {
            for (int c = 0; c < 8; ++c) layout.cells.push_back({row, c, "", editgrid::kCentre});
            for (int c = 1; c < 8; ++c) layout.SetBack(row, c, editgrid::kWhite);
            continue;
        }
        const long back = seat->m_bGeometry != 0 ? editgrid::kWhite : kRed;
        layout.cells.push_back({row, kColNo, std::to_string(row), editgrid::kCentre});
        layout.cells.push_back({row, kColName, seat->m_strName, editgrid::kLeft});
        layout.cells.push_back({row, kColX, fields::NumberText("%10.3f", seat->m_dX), editgrid::kRight});
        layout.cells.push_back({row, kColY, fields::NumberText("%10.3f", seat->m_dY), editgrid::kRight});
        layout.cells.push_back({row, kColType, GetShoeSeatTypeName(seat->m_nShoeType), editgrid::kCentre});
        layout.cells.push_back({row, kColCalc, "", editgrid::kCentre});
        layout.cells.push_back({row, kColPrint, "", editgrid::kCentre});
        std::string verdict = "未";
        // Exclusion from the calculation comes first, so a seat that still carries a result shows
        // "-" once its calculation box is cleared.
        if (seat->m_bCalc == 0) verdict = "-";
        else if (seat->m_bComputed != 0) verdict = seat->m_bPass != 0 ? "OK" : "OUT";
        layout.cells.push_back({row, kColVerdict, verdict, editgrid::kCentre});
        for (int c = 1; c <= kColPrint; ++c) layout.SetBack(row, c, back);
        layout.SetBack(row, kColVerdict, verdict == "OUT" ? kRed : back);
    }
    // The selection may lie beyond the rows, for instance after a deletion, so the layout gets a
    // clamped value; currentRow_ itself is not altered.
    layout.currentRow = std::clamp(currentRow_, 1, layout.rows - 1);
    layout.currentCol = kColX;
    return layout;
}

int CalcSeatPagePresenter::CheckStateOf(int row, int col) const {
    const CShoeSeatInfo* seat = SeatOfRow(row);
    if (seat == nullptr) return kNoBox;
    if (col == kColCalc) {
        if (!editMode_) return kGreyed;
        return seat->m_bCalc != 0 ? kChecked : kUnchecked;
    }
    if (col == kColPrint) return seat->m_bPrint != 0 ? kChecked : kUnchecked;
    return kNoBox;
}

// Has to agree with CheckStateOf: a box reported there as greyed must not be editable here.
bool CalcSeatPagePresenter::CanEdit(int row, int col) const {
    if (SeatOfRow(row) == nullptr) return false;
    return col == kColPrint || (col == kColCalc && editMode_);
}

void CalcSeatPagePresenter::AfterEdit(int row, int col, bool checked) {
    CShoeSeatInfo* seat = SeatOfRow(row);
    if (seat == nullptr) return;
    if (col == kColCalc) seat->m_bCalc = checked ? 1 : 0;
    if (col == kColPrint) seat->m_bPrint = checked ? 1 : 0;
    changed_ = true;
    RowsChanged();
}

void CalcSeatPagePresenter::SeatsChanged() {
    if (seatsChanged_) seatsChanged_();
}

void CalcSeatPagePresenter::RowsChanged() {
    if (rowsChanged_) rowsChanged_();
}

// The sheet presenter lives outside the loop, so a rejected position reopens with the user's
// entries. Cancelling at any round leaves the caller's seat untouched, because only the working
// copy has been written.
int CalcSeatPagePresenter::EditShoeSeat(CShoeSeatInfo& seat, bool sideFromY) {
    if (data_ == nullptr || !seatSheet_) return 0;
    CShoeSeatInfo working = seat;
    SeatDataSheetPresenter sheet;
    sheet.CopyIn(working, *data_, unitSystem_);
    for (;;) {
        if (!seatSheet_(sheet)) return 0;
        sheet.StoreInto(working);
        // Set again on every round, before the check, since the user may have changed Y: 0.0 gives
        // side 1, 0.5 gives side 0.
        if (sideFromY) working.m_bSideFlag = working.m_dY <= 0.0 ? 1 : 0;
        // Without a pier there is nothing to check against and the entry is accepted as it is.
        if (pier_ == nullptr || calc::CalcSeatEdgeDistances(*pier_, working, 1) != 0) break;
        // The message has been shown; the sheet opens again with the values as the user left them.
    }
    seat.CopyFrom(working);
    changed_ = true;
    SeatsChanged();
    return 1;
}

void CalcSeatPagePresenter::OnEdit() {
    CShoeSeatInfo* seat = SeatOfRow(currentRow_);
    if (seat == nullptr) return;
    if (!editMode_) {
        if (seat->m_bComputed != 0 && result_) result_(*data_, *seat);
        return;
    }
    if (EditShoeSeat(*seat) != 1) return;
    // The clone is taken before the removal, and the old pointer is not used after it. Inserting
    // the clone, rather than changing the seat in place, lets InsertSeat choose its position
    // again.
    std::unique_ptr<CShoeSeatInfo> copy = seat->Clone();
    copy->m_bComputed = 0;
    data_->RemoveSeat(line_, currentRow_ - 1);
    data_->InsertSeat(line_, std::move(copy));
    RowsChanged();
}

void CalcSeatPagePresenter::OnAdd() {
    if (!AddAllowed()) return;
    auto seat = std::make_unique<CShoeSeatInfo>();
    data_->InitSeat(*seat);
    bool undecided = false;
    if (data_->GetLineCount() == 2) {
        seat->m_bSideFlag = line_ == 0 ? 1 : 0;
    } else if (SeatCount() > 0) {
        seat->m_bSideFlag = data_->GetShoeSeat(line_, 0)->m_bSideFlag;
    } else {
        // No other seat gives the side here, so EditShoeSeat is asked to derive it from the
        // entered Y.
        undecided = true;
    }
    // On cancel the new seat is still owned here and is simply destroyed; the line's data have not
    // been touched.
    if (EditShoeSeat(*seat, undecided) != 1) return;
    data_->InsertSeat(line_, std::move(seat));
    RowsChanged();
}

void CalcSeatPagePresenter::OnDelete() {
    if (!editMode_ || SeatOfRow(currentRow_) == nullptr) return;
    if (platform::Messages().Show(kDeleteQuestion, kSheetCaption, platform::MessageIcon::Question,
                                  platform::MessageButtons::YesNo) != platform::MessageAnswer::Yes) {
        return;
    }
    data_->RemoveSeat(line_, currentRow_ - 1);
    changed_ = true;
    RowsChanged();
    SeatsChanged();
}

void CalcSeatPagePresenter::OnDoubleClick() {
    const CShoeSeatInfo* seat = SeatOfRow(currentRow_);
    if (!editMode_) {
        if (seat != nullptr) OnEdit();
        return;
    }
    // In edit mode a double click on a blank row adds a seat, if the rules allow it.
    if (seat != nullptr) OnEdit();
    else if (AddAllowed()) OnAdd();
}

}  // namespace pier
