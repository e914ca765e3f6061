/*
 * Builds the grids of the wall's shear cases and hoop ranges, and carries out the adding, editing
 * and deleting of ranges on a wall copy. A range stores just its start; its end is the start of
 * the next range or the top of the wall, so a change of an end is written into the following
 * range. Add and edit prepare limits for the hoop dialog and touch the wall after its OK. Every
 * completed change then goes through AfterChange, which renews or clears the shear result, marks
 * the page modified and tells the listener.
 */
#include "abutment/ui/sheets/wall/wall_shear_pages.h"

#include "abutment/calc/checks/abutment_wall_design_bounds.h"
#include "abutment/model/loads/calc_case_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/wall/wall_info.h"
#include "common/model/text/name_tables.h"
#include "common/model/text/text_format.h"
#include "common/model/text/unit_label.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/ui/fields/field_editor.h"
#include "platform/core/message_service.h"

#include <algorithm>
#include <memory>

namespace abutment::ui {

namespace {

constexpr int kLeastShearRows = 5;

std::string HeightText(double metres) { return FormatNumberTrimmed("%10.3f", metres) + " m"; }

// The inertia direction of a case in its long form: none, to the left, to the right.
const char* InertiaName(int direction) { return CommonOptionText2(direction <= 0 ? 0 : direction + 1); }

}  // namespace

// Two header rows stand above the data, so case i is in row i + 2. Three cases give max(3, 5) + 2
// = 7 rows, eight cases give 10.
forms::GridCells BuildWallShearCaseGrid(const CAbutTWallInfo& wall, const CTarvoACalc& model) {
    forms::GridCells grid;
    const int n = static_cast<int>(wall.GetShearCaseCount());
    grid.SetCols(5);
    grid.SetRows(std::max(n, kLeastShearRows) + 2);
    grid.SetFixedRows(2);
    grid.SetFixedCols(1);
    for (int row : {0, 1}) grid.SetMergeRow(row, true);
    for (int col : {0, 4}) grid.SetMergeCol(col, true);
    // The buoyancy column takes "考慮しない" whole in the desktop's font (600 twips cut it to "慮しな"),
    // the inertia column its heading "慣性力".
    const int widths[] = {600, 750, 1200, 1500, 600};
    for (int c = 0; c < 5; ++c) grid.SetColWidth(c, widths[c]);
    // The heading is written into all three cells because row 0 is a merging row; the loop below
    // does the same downward for the merging columns 0 and 4.
    for (int c = 1; c <= 3; ++c) grid.SetGridCell(0, c, "計算ｹｰｽ", forms::kAlignCentre);
    for (int r : {0, 1}) {
        grid.SetGridCell(r, 0, "ｹｰｽ", forms::kAlignCentre);
        grid.SetGridCell(r, 4, "判定", forms::kAlignCentre);
    }
    grid.SetGridCell(1, 1, "慣性力", forms::kAlignCentre);
    grid.SetGridCell(1, 2, "浮力", forms::kAlignCentre);
    grid.SetGridCell(1, 3, "ｹｰｽ名", forms::kAlignCentre);
    if (n == 0) {
        for (int c : {1, 2, 4}) grid.SetGridCell(2, c, "-", forms::kAlignCentre);
        grid.SetGridCell(2, 3, "(未計算)", forms::kAlignCentre);
        return grid;
    }
    for (int i = 0; i < n; ++i) {
        const CWallShearCaseInfo* shearCase = wall.GetShearCase(i);
        const CTarvoCalcCaseInfo* loadCase =
            shearCase != nullptr ? model.GetCalcCases().GetCalcCase(0, shearCase->m_nCaseNumber) : nullptr;
        // A case whose load case cannot be found ends the table: the rows from here on stay empty,
        // also for later cases.
        if (loadCase == nullptr) break;
        const int row = i + 2;
        grid.SetGridCell(row, 0, std::to_string(i + 1), forms::kAlignCentre);
        // The text index skips 1: direction 1 takes text 2, direction 2 takes text 3, and zero or
        // less takes text 0.
        grid.SetGridCell(row, 1, InertiaName(shearCase->m_nInertiaDirection), forms::kAlignCentre);
        grid.SetGridCell(row, 2, GetConsiderName(shearCase->m_nBuoyancy != 0 ? 1 : 0, 1), forms::kAlignCentre);
        grid.SetGridCell(row, 3, loadCase->m_strName, forms::kAlignLeft);
        grid.SetVerdictCell(row, 4, shearCase->m_nWord3 > 0 ? "OUT" : "OK");
    }
    return grid;
}

// With five ranges the editable grid has max(6, 5) + 1 = 7 rows and the read-only one 6, header
// included.
forms::GridCells BuildWallHoopGrid(const CAbutTWallInfo& wall, double topHeight, bool editable, int unitSystem) {
    forms::GridCells grid;
    const int n = static_cast<int>(wall.GetShearBarRangeCount());
    grid.SetCols(5);
    grid.SetRows(std::max(editable ? n + 1 : n, kLeastShearRows) + 1);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    CUnitLabel units(unitSystem);
    const std::string headers[] = {"No.", "配筋範囲", "鉄筋径", "本数", "間隔" + units.GetText(4, '(')};
    const int widths[] = {400, 1700, 650, 600, 900};
    for (int c = 0; c < 5; ++c) {
        grid.SetColWidth(c, widths[c]);
        grid.SetGridCell(0, c, headers[c], forms::kAlignCentre);
    }
    static_cast<void>(topHeight);
    for (int i = 0; i < n; ++i) {
        const CRcShearStArrInfo* range = wall.GetShearBarRange(i);
        if (range == nullptr) break;
        const CRcShearStArrInfo* next = i + 1 < n ? wall.GetShearBarRange(i + 1) : nullptr;
        const int row = i + 1;
        grid.SetGridCell(row, 0, std::to_string(i + 1), forms::kAlignCentre);
        // The first range is labelled as the wall base whatever start it stores. Starts of 0 and
        // 2.5 m give one row from the base to 2.5 m and one from 2.5 m to the seat.
        const std::string from = i == 0 ? "壁基部" : HeightText(range->m_dStoredValue);
        const std::string to = next != nullptr ? HeightText(next->m_dStoredValue) : "橋座";
        grid.SetGridCell(row, 1, from + "～" + to, forms::kAlignCentre);
        grid.SetGridCell(row, 2, range->m_strBarName, forms::kAlignCentre);
        grid.SetGridCell(row, 3, std::to_string(range->m_nSets), forms::kAlignRight);
        grid.SetGridCell(row, 4, FormatNumberTrimmed(unitSystem == 1 ? "%10.1f" : "%10.2f", range->m_dSpacing),
                         forms::kAlignRight);
    }
    return grid;
}

// ---- the editing hoop page ----

WallShearStirrupPage::WallShearStirrupPage(CAbutTWallInfo& wall, std::string grade, double topHeight, int unitSystem)
    : wall_(wall), grade_(std::move(grade)), top_(topHeight), unitSystem_(unitSystem) {}

int WallShearStirrupPage::RangeCount() const { return static_cast<int>(wall_.GetShearBarRangeCount()); }

double WallShearStirrupPage::StartOf(int index) const {
    const CRcShearStArrInfo* range = wall_.GetShearBarRange(index);
    return range != nullptr ? range->m_dStoredValue : 0.0;
}

// With two ranges, rows 1 to 3 can add and rows 1 and 2 can edit; row 3 is the empty row that
// appends.
bool WallShearStirrupPage::AddEnabled(int row) const { return row >= 1 && row - 1 <= RangeCount(); }

bool WallShearStirrupPage::EditEnabled(int row) const { return row >= 1 && row - 1 < RangeCount(); }

void WallShearStirrupPage::OnDoubleClick(int row) {
    if (EditEnabled(row))
        OnEdit(row);
    else
        OnAdd(row);
}

// Adding on a row with a range inserts before it (mode 2); on the first empty row it appends (mode
// 1). A cancelled dialog leaves the wall untouched, since the new record is still owned here.
void WallShearStirrupPage::OnAdd(int row) {
    const int k = row - 1;
    const int n = RangeCount();
    if (k < 0 || k > n || !runHoop_) return;
    auto record = std::make_unique<CRcShearStArrInfo>();
    if (n > 0) {
        // The new range starts out as a copy of the one below it, or of the first range when it
        // goes in front, so the dialog opens with its bar data.
        const CRcShearStArrInfo* model = wall_.GetShearBarRange(k == 0 ? 0 : k - 1);
        if (model == nullptr) return;
        record->Copy(*model);
    }
    WallHoopPresenter::Setup setup;
    setup.mode = k < n ? 2 : 1;
    setup.grade = grade_;
    setup.startReadOnly = k == 0;
    setup.endReadOnly = k >= n;
    // The limits are the starts of the neighbours that stay in place, which keeps the ranges in
    // order. With starts 0, 2, 4 and a top of 6, inserting at k = 1 allows 0 to 4, and at k = 2
    // allows 2 to 6.
    setup.lower = k > 1 ? StartOf(k - 1) : 0.0;
    setup.upper = k < n - 1 ? StartOf(k + 1) : top_;
    setup.end = setup.upper;
    setup.unitSystem = unitSystem_;
    // Replaces the start copied from the neighbouring range.
    record->m_dStoredValue = setup.lower;
    if (!runHoop_(setup, *record)) return;
    wall_.InsertShearBarRange(std::move(record), k);
    // The range that stood at k is now at k + 1 and has to begin where the new one ends, or the
    // two would overlap or leave a gap.
    if (setup.mode == 2) {
        if (CRcShearStArrInfo* following = wall_.GetShearBarRange(k + 1)) following->m_dStoredValue = setup.end;
    }
    AfterChange();
}

void WallShearStirrupPage::OnEdit(int row) {
    const int k = row - 1;
    const int n = RangeCount();
    const CRcShearStArrInfo* range = wall_.GetShearBarRange(k);
    if (k < 0 || k >= n || range == nullptr || !runHoop_) return;
    // The dialog works on a copy, so Cancel changes nothing in the wall.
    CRcShearStArrInfo record;
    record.Copy(*range);
    WallHoopPresenter::Setup setup;
    setup.mode = 0;
    setup.grade = grade_;
    setup.startReadOnly = k == 0;
    setup.endReadOnly = k == n - 1;
    // Both ends can move here, so the limits reach one range further on either side. With starts
    // 0, 2, 4 and a top of 6, editing k = 0 gives an end of 2 and an upper limit of 4; k = 1 gives
    // an end of 4 and limits of 0 and 6.
    setup.lower = k > 1 ? StartOf(k - 1) : 0.0;
    setup.upper = k < n - 2 ? StartOf(k + 2) : top_;
    setup.end = k == n - 1 ? setup.upper : StartOf(k + 1);
    setup.unitSystem = unitSystem_;
    if (k == 0) record.m_dStoredValue = 0.0;
    if (!runHoop_(setup, record)) return;
    wall_.GetShearBarRange(k)->Copy(record);
    // The chosen end is kept as the next range's start. The range below needs no update, as its
    // end is read from this range's start.
    if (k < n - 1) wall_.GetShearBarRange(k + 1)->m_dStoredValue = setup.end;
    AfterChange();
}

void WallShearStirrupPage::OnDelete(int row) {
    const int k = row - 1;
    if (k < 0 || k >= RangeCount()) {
        platform::ShowMessage(kDeleteRefused, platform::MessageIcon::Warning);
        return;
    }
    if (platform::ShowMessage(kDeleteQuestion, platform::MessageIcon::Question, platform::MessageButtons::YesNo) !=
        platform::MessageAnswer::Yes)
        return;
    // Ends are not stored, so the range below grows over the gap: deleting the middle one of
    // starts 0, 2, 4 leaves the first running from 0 to 4.
    wall_.DeleteShearBarRange(k);
    AfterChange();
}

// Has to follow each change of the ranges, since the shear result in the copy still belongs to the
// old hoops until then.
void WallShearStirrupPage::AfterChange() {
    if (!calc::WallHoopsWithinDialogs(wall_)) {
        // A range read beyond its dialog is still there: nothing is checked on it.
        wall_.SetShearDone(0);
    } else if (runShear_ && runShear_(wall_) == 0) {
        // Results of a failed check are never kept: the copy reads as not calculated.
        platform::ShowMessage(kRerunFailed, platform::MessageIcon::None);
        wall_.SetShearDone(0);
    }
    // Set even when the check failed, because the ranges themselves have changed, and before the
    // callback, so that a listener already sees the page as modified. It is not reset here, so
    // undoing a change by hand still brings up the question on Cancel.
    modified_ = true;
    if (onChanged_) onChanged_();
}

// ---- the dialog ----

bool WallShearDialogLogic::CapacityEnabled() const { return copy_.IsShearDone() != 0; }

// Any answer other than Yes keeps the dialog open.
bool WallShearDialogLogic::OnCancel(const WallShearStirrupPage& hoops) const {
    if (!hoops.IsModified()) return true;
    return platform::ShowMessage(fields::kDiscardChangesQuestion, platform::MessageIcon::Question,
                                 platform::MessageButtons::YesNo) == platform::MessageAnswer::Yes;
}

}  // namespace abutment::ui
