#pragma once
// What a page of the bridge-seat check decides ("支承ﾗｲﾝ-1", CPPageCalcShoeSeat, template 2235), one
// page per bearing line of CPSheetCalcShoeSeat ("橋座の照査"), embedded by the seat check dialog over
// its own copy of the seat data.
//  - Grid 1525: "No.", "名称", "Ｘ(m)", "Ｙ(m)", "支承ﾀｲﾌﾟ", "計算", "印刷", "判定"; at least five body
//    rows. A seat whose position failed its check is red; "判定" is "-" for a seat left out of the
//    calculation, "未" before it was checked, "OK", or "OUT" on red.
//  - Edit mode: "修正(&E)..." (or a double click) runs the seat data sheet on the seat and checks its
//    position against the beam; a seat outside shows the check's message and the sheet opens again
//    with the values left. The edited seat moves to its place in X (before a seat of equal X) and
//    loses its result. "追加(&A)..." adds a seat from the initial values; "削除(&D)" asks first
//    ("削除してもよろしいですか", "橋座の照査"). Both are hidden when the seats stand at the
//    superstructure's bearings; adding is refused on line 2 of a single bearing line.
//  - Display mode: "表示(&D)..." (or a double click) shows a checked seat's result; the calculation
//    boxes are greyed and fixed, the print boxes still toggle.
// Every change sets Changed(), which the dialog reads before it is cancelled.
//
// The side of the seat's governing edge: on two bearing lines line 1 is side 1 and line 2 side 0;
// a single line takes it from its first seat; the first seat of a single line decides it from Y
// (side 1 for Y ≤ 0), before each position check, so that its edge distances belong to that side.

#include "common/ui/dialogs/grid/styled_layout.h"
#include "pier/model/seat/shoe_seat_info.h"

#include <functional>
#include <string>

namespace pier {

class CPierShoeSeatInfo;
class CTarvoStructPier;
class SeatDataSheetPresenter;

class CalcSeatPagePresenter {
public:
    static constexpr int kTemplateId = 2235;
    enum ControlId : int { kGrid = 1525, kEdit = 1154, kAdd = 1153, kDelete = 1961 };
    enum Column : int { kColNo, kColName, kColX, kColY, kColType, kColCalc, kColPrint, kColVerdict };
    enum CheckState : int { kNoBox = 0, kChecked = 1, kUnchecked = 2, kGreyed = 3 };
    static constexpr const char* kSheetCaption = "橋座の照査";
    static constexpr const char* kEditCaption = "修正(&E)...";
    static constexpr const char* kShowCaption = "表示(&D)...";
    static constexpr const char* kAddCaption = "追加(&A)...";
    static constexpr const char* kDeleteCaption = "削除(&D)";
    static constexpr const char* kDeleteQuestion = "削除してもよろしいですか";
    static constexpr int kMinBodyRows = 5;
    static constexpr long kRed = 0x0000FF;

    // Runs the seat data sheet over the presenter; true on OK.
    using SeatSheetRunner = std::function<bool(SeatDataSheetPresenter&)>;
    // Shows a checked seat's result.
    using ResultRunner = std::function<void(const CPierShoeSeatInfo&, const CShoeSeatInfo&)>;

    // Before the page opens: its line (0, 1), the mode, the pier's structure (the position check)
    // and the dialog's copy of the seat data.
    void CopyIn(int line, bool editMode, const CTarvoStructPier* pier, CPierShoeSeatInfo* data, int unitSystem);
    void SetSeatSheetRunner(SeatSheetRunner runner) { seatSheet_ = std::move(runner); }
    void SetResultRunner(ResultRunner runner) { result_ = std::move(runner); }
    // Told after the seats changed (the dialog repaints its drawing of them).
    void SetOnSeatsChanged(std::function<void()> changed) { seatsChanged_ = std::move(changed); }
    // Told when the rows are to be shown again.
    void SetOnRowsChanged(std::function<void()> changed) { rowsChanged_ = std::move(changed); }

    int Line() const { return line_; }
    bool EditMode() const { return editMode_; }
    bool Changed() const { return changed_; }
    void SetChanged(bool changed) { changed_ = changed; }

    // ---- buttons ----
    std::string EditCaption() const { return editMode_ ? kEditCaption : kShowCaption; }
    bool AddShown() const;
    bool DeleteShown() const { return AddShown(); }
    bool AddAllowed() const;
    bool EditEnabled() const;
    bool DeleteEnabled() const;

    // ---- the grid ----
    int SeatCount() const;
    editgrid::StyledLayout BuildLayout() const;
    int CheckStateOf(int row, int col) const;
    int CurrentRow() const { return currentRow_; }
    void SetCurrentRow(int row) { currentRow_ = row; }
    bool CanEdit(int row, int col) const;
    // A box of row, col now shows `checked`.
    void AfterEdit(int row, int col, bool checked);

    // ---- actions ----
    void OnEdit();
    void OnAdd();
    void OnDelete();
    void OnDoubleClick();
    // 1 when the user confirmed the sheet and the position passed (the seat is updated), 0 when the
    // sheet was cancelled (the seat unchanged). sideFromY: the seat's edge side is still to be
    // decided from its Y.
    int EditShoeSeat(CShoeSeatInfo& seat, bool sideFromY = false);

private:
    CShoeSeatInfo* SeatOfRow(int row) const;
    void SeatsChanged();
    void RowsChanged();

    int line_ = 0;
    bool editMode_ = true;
    const CTarvoStructPier* pier_ = nullptr;
    CPierShoeSeatInfo* data_ = nullptr;
    int unitSystem_ = 1;
    bool changed_ = false;
    int currentRow_ = 1;
    SeatSheetRunner seatSheet_;
    ResultRunner result_;
    std::function<void()> seatsChanged_;
    std::function<void()> rowsChanged_;
};

}  // namespace pier
