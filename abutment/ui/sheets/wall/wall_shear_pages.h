#pragma once
// The wall's shear check pages (caption 153 "せん断力に対する照査"):
//  - the result page (630 "照査結果"): one row per shear case of the wall base (inertia force, buoyancy,
//    the load case's name, "OK" or "OUT" on red), at least five rows; "(未計算)" without cases;
//  - the hoop page (631 read-only, 632 editable "帯鉄筋"): the ranges from "壁基部" to "橋座" with
//    their bar, count and spacing; the editable page keeps one empty row below the last range, adds
//    ("追加"), edits ("修正") and deletes ("削除") ranges through the hoop dialog (796) and re-runs the
//    shear check of its wall copy after every change.
// A failed re-run is told ("せん断力に対する照査に失敗しました") and leaves the copy's shear result
// cleared (0x8), so that the results read as not calculated and OK cannot take stale ones back.
// While a range holds a value beyond the hoop dialog's range (a document read so), no check runs: the
// copy's shear result is cleared the same way until every range lies within.

#include "abutment/ui/dialogs/wall/wall_hoop_presenter.h"
#include "common/ui/forms/grid_cells.h"

#include <functional>
#include <string>

class CRcShearStArrInfo;

namespace abutment {
class CAbutTWallInfo;
class CTarvoACalc;
}  // namespace abutment

namespace abutment::ui {

// The result grid of the shear cases (630 and 634 share it; 634 has seven rows at least, the same).
forms::GridCells BuildWallShearCaseGrid(const CAbutTWallInfo& wall, const CTarvoACalc& model);
// The hoop grid: editable adds one empty row below the last range (at least five data rows).
forms::GridCells BuildWallHoopGrid(const CAbutTWallInfo& wall, double topHeight, bool editable, int unitSystem);

class WallShearStirrupPage {
public:
    static constexpr const char* kDeleteRefused = "この位置は削除できません";
    static constexpr const char* kDeleteQuestion = "削除してもよろしいですか";
    static constexpr const char* kRerunFailed = "せん断力に対する照査に失敗しました";
    enum ControlId : int { kIdGrid = 1376, kIdAdd = 1153, kIdEdit = 1154, kIdDelete = 1631 };

    // The hoop dialog (796): true on OK, the record and the end set by the dialog.
    using HoopRunner = std::function<bool(WallHoopPresenter::Setup& setup, CRcShearStArrInfo& record)>;
    // The shear check of the wall copy (UpdateWallShearRecords); 1 on success.
    using ShearRun = std::function<int(CAbutTWallInfo& wall)>;

    WallShearStirrupPage(CAbutTWallInfo& wall, std::string grade, double topHeight, int unitSystem);
    void SetHoopRunner(HoopRunner runner) { runHoop_ = std::move(runner); }
    void SetShearRun(ShearRun run) { runShear_ = std::move(run); }
    // Told after every change (the sheet refills the result page: message 1028).
    void SetOnChanged(std::function<void()> changed) { onChanged_ = std::move(changed); }

    forms::GridCells Grid() const { return BuildWallHoopGrid(wall_, top_, true, unitSystem_); }
    // Buttons by the current grid row (1-based data rows).
    bool AddEnabled(int row) const;
    bool EditEnabled(int row) const;
    bool DeleteEnabled(int row) const { return EditEnabled(row); }
    // A double click: edits a row with a range, else adds.
    void OnDoubleClick(int row);
    void OnAdd(int row);
    void OnEdit(int row);
    void OnDelete(int row);
    bool IsModified() const { return modified_; }

private:
    int RangeCount() const;
    double StartOf(int index) const;
    void AfterChange();

    CAbutTWallInfo& wall_;
    std::string grade_;
    double top_;
    int unitSystem_;
    bool modified_ = false;
    HoopRunner runHoop_;
    ShearRun runShear_;
    std::function<void()> onChanged_;
};

// "せん断力に対する照査" (793): the wall shear check on a copy of the wall data, with the result and
// hoop pages above. "せん断耐力図..." (1651) only while the copy's shear check is done; Cancel asks
// "変更を無効にしてよろしいですか" only after a hoop change.
class WallShearDialogLogic {
public:
    static constexpr int kTemplateId = 793;
    static constexpr const char* kCaption = "せん断力に対する照査";
    enum ControlId : int { kIdSheet = 1529, kIdCapacity = 1651 };
    explicit WallShearDialogLogic(CAbutTWallInfo& copy) : copy_(copy) {}
    bool CapacityEnabled() const;
    // True when Cancel may close: no hoop change, or the question answered Yes.
    bool OnCancel(const WallShearStirrupPage& hoops) const;

private:
    CAbutTWallInfo& copy_;
};

}  // namespace abutment::ui
