#pragma once
// What the reinforcement page of a bridge seat decides ("補強鉄筋(初期値)", CPPageShoeSeatSteel,
// template 2233): up to five groups of bars, each with its distance hi and its area As, given by bar
// size and count (0) or as an area (1), and their sum ΣAs.
//  - "入力数(&N)" (1271, with its spin 1272): 0 to 5 groups (" から ", "%d"); a count that passes
//    shows that many rows, the others "-" in every column.
//  - Grid 1525: "No.", "hi(mm)", "鉄筋径", "本数", "As(mm2)". hi is checked 0 (closed) to 1000000
//    (open); a bar size is picked from the grade's list (As = bar area × count); a count 0 to 30000
//    (closed, "%d"); an area by hand 1 to 1000000 (closed). Refusals in the words of the cell checks
//    ("以上", "より大", "以下", "より小"), caption "配筋の設定". The cells that the method does not
//    use are cyan and refuse editing.
//  - In the per-seat sheet the method can be switched: back to "本数を入力" restores the seat
//    data's initial groups; "断面積を入力" keeps the values. The initial-value sheet hides it.
//  - Without a steel grade the bar list cannot be made: its message, an empty list.
//
// Opener contract: CopyIn(...) before the page opens; after OK Method(), Count(), Steel().

#include "common/ui/dialogs/grid/styled_layout.h"
#include "common/ui/fields/edit_sheet.h"
#include "common/ui/fields/field_editor.h"
#include "pier/model/seat/shoe_seat_info.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pier {

class CPierShoeSeatInfo;

class SeatSteelPagePresenter : public fields::PageLogic {
public:
    static constexpr int kTemplateId = 2233;
    enum ControlId : int {
        kPicture = 1149, kMethodGroup = 2171, kByCount = 2172, kByArea = 2173, kCountLabel = 1270, kCount = 1271,
        kSpin = 1272, kSum = 1273, kSumUnit = 1274, kGrid = 1525,
    };
    enum Column : int { kColNo = 0, kColH = 1, kColBar = 2, kColBars = 3, kColAs = 4 };
    static constexpr int kMaxGroups = kSeatSteelGroups;
    static constexpr const char* kCaption = "補強鉄筋(初期値)";
    static constexpr const char* kCellCaption = "配筋の設定";
    static constexpr const char* kNoGrade =
        "鉄筋種別が設定されていませんので\n鉄筋径ﾘｽﾄを作成できません\n梁部の鉄筋種別を設定してください";
    static constexpr const char* kPictureName = "seat_steel_588.bmp";

    SeatSteelPagePresenter();
    SeatSteelPagePresenter(const SeatSteelPagePresenter&) = delete;
    SeatSteelPagePresenter& operator=(const SeatSteelPagePresenter&) = delete;

    fields::FieldEditor& Fields() override { return fields_; }
    bool OnQueryCancel() override { return true; }

    // initialMode: the initial-value sheet (by bar size and count only). seatData: the source of the
    // initial groups when the method goes back to 0 (per-seat sheet; may be null).
    void CopyIn(bool initialMode, const CPierShoeSeatInfo* seatData, const std::string& steelGrade, int method,
                int count, const ShoeSeatSteelGroups& steel, int unitSystem);
    // The page opens: the grid's lists (the grade's message when it has none) and the count.
    void Open();

    bool InitialMode() const { return initialMode_; }
    int Method() const { return method_; }
    int Count() const { return count_; }
    const ShoeSeatSteelGroups& Steel() const { return steel_; }
    double Sum() const { return SumSteelArea(steel_, count_); }
    std::string SumText() const;
    // The markup of ΣAs's unit.
    std::string SumUnit() const;

    // The spin set the count (its buddy shows it).
    void SetCountFromSpin(int count);
    // "本数を入力" / "断面積を入力".
    void OnByCount();
    void OnByArea();
    // Told when the rows are to be shown again (the count or the method changed).
    void SetOnRowsChanged(std::function<void()> changed) { rowsChanged_ = std::move(changed); }

    // ---- the grid ----
    editgrid::StyledLayout BuildLayout() const;
    bool CanEdit(int row, int col) const;
    void ValidateEdit(editgrid::Edit& edit, const fields::FocusPlace& focus);

private:
    void SetUpBarList();
    std::string CellText(int row, int col) const;
    void RowsChanged();

    bool initialMode_ = true;
    const CPierShoeSeatInfo* seatData_ = nullptr;
    std::string grade_;
    std::int32_t method_ = 0;
    std::int32_t count_ = 0;
    ShoeSeatSteelGroups steel_;
    int unitSystem_ = 1;
    std::string hFormat_ = "%10.1f";
    std::string asFormat_ = "%10.1f";
    std::vector<editgrid::DropDownItem> bars_;
    fields::FieldEditor fields_;
    std::function<void()> rowsChanged_;
};

}  // namespace pier
