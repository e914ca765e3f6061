/*
 * Shows the verdicts of the column's level-1 bending and shear checks and runs those checks
 * through their dialogs. Bending comes first, since the shear check refuses to start until the
 * bending check is done. The two treat the column differently: the bending dialog edits the
 * model's column in place and a backup is copied back on Cancel, while the shear dialog gets a
 * copy that replaces the column only after OK. A finished bending run also looks for the governing
 * shear cases again if shear was already calculated, and both end by marking the document modified
 * and drawing the display again.
 */
#include "pier/ui/forms/column/f_data_column_checks.h"

#include "pier/calc/checks/pier_input_bounds.h"

#include <memory>
#include <string>

#include "common/model/forces/force_names.h"
#include "common/model/text/name_tables.h"
#include "common/model/text/text_format.h"
#include "pier/calc/checks/preconditions.h"
#include "pier/calc/column/column_heights.h"
#include "pier/calc/column/column_hollow_range.h"
#include "pier/calc/earth/step_earth_coefficients.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/forms/column/column_blocks.h"
#include "platform/core/message_service.h"

namespace pier::ui {

namespace {

std::string SectionHeightText(double h) { return FormatNumberTrimmed("%10.3f m", h); }

// The height of the column below the cap beam (Hc − h0 of the pier record), from which the bending
// lists are laid out and above which no section change stays.
double ColumnClearHeight(const CTarvoPCalc& model) { return calc::ColumnHeightOf(model.GetStructPier()); }

// The shear page of a direction: "ｹｰｽ" "計算ｹｰｽ" (慣性力, 浮力, ｹｰｽ名) "判定", one row per shear case.
void ShowShearCases(CTarvoPCalc& model, int direction, FormDisplay& page) {
    const CPierColumnInfo& column = model.GetColumnInfo();
    page = FormDisplay();
    GridCells& grid = page.Grid();
    const int n = static_cast<int>(column.GetShearCaseCount(direction));
    grid.SetCols(5);
    // Two heading rows plus at least one body row, which carries the "not calculated" text when
    // there are no cases: 0 cases give 3 rows, 4 cases give 6.
    grid.SetRows(std::max(n, 1) + 2);
    grid.SetFixedRows(2);
    grid.SetFixedCols(1);
    // Neighbouring cells with equal text are merged, which is why the headings below are written
    // repeatedly, once into each cell they span. Merging is limited to the fixed cells so that
    // equal verdicts in successive rows stay separate.
    grid.SetMergeRow(0, true);
    grid.SetMergeRow(1, true);
    grid.SetMergeCol(0, true);
    grid.SetMergeCol(4, true);
    grid.SetMergeFixedOnly(true);
    const int widths[] = {600, 650, 600, 1500, 600};
    for (int col = 0; col < 5; ++col) grid.SetColWidth(col, widths[col]);
    for (int row = 0; row < 2; ++row) {
        grid.SetGridCell(row, 0, "ｹｰｽ", kAlignCentre);
        grid.SetGridCell(row, 4, "判定", kAlignCentre);
    }
    for (int col = 1; col <= 3; ++col) grid.SetGridCell(0, col, "計算ｹｰｽ", kAlignCentre);
    grid.SetGridCell(1, 1, "慣性力", kAlignCentre);
    grid.SetGridCell(1, 2, "浮力", kAlignCentre);
    grid.SetGridCell(1, 3, "ｹｰｽ名", kAlignCentre);
    if (n == 0) {
        grid.SetGridCell(2, 1, "-", kAlignCentre);
        grid.SetGridCell(2, 2, "-", kAlignCentre);
        grid.SetGridCell(2, 3, "(未計算)", kAlignCentre);
        grid.SetGridCell(2, 4, "-", kAlignCentre);
    }
    for (int i = 0; i < n; ++i) {
        const CColumnShearCaseInfo* shearCase = column.GetShearCase(direction, i);
        // A null shear case also leaves loadCase null, so the single test below covers both
        // pointers before they are used.
        const CTarvoCalcCaseBase* loadCase =
            shearCase != nullptr ? model.GetCalcCase(direction, shearCase->m_nCaseIndex) : nullptr;
        // A case whose load case is missing ends the list there.
        if (loadCase == nullptr) break;
        const int row = i + 2;
        grid.SetGridCell(row, 0, std::to_string(i + 1), kAlignCentre);
        grid.SetGridCell(row, 1, GetInertiaDirectionMark(shearCase->m_nInertiaDirection, true), kAlignCentre);
        grid.SetGridCell(row, 2, GetConsiderName(shearCase->m_nBuoyancy, 0), kAlignCentre);
        grid.SetGridCell(row, 3, loadCase->m_strName, kAlignLeft);
        // Only a positive word counts as failed; 0 and negative values show OK.
        grid.SetVerdictCell(row, 4, shearCase->m_nShearCaseWord > 0 ? "OUT" : "OK");
    }
    grid.SetRow(2);
    grid.SetCol(1);
    // In this form the capacity figure and the result tables are not offered; the shear bars can
    // be looked at where the direction has them.
    page.Show(CFDataColumnShearCalc::kCapacityButton, false);
    page.Show(CFDataColumnShearCalc::kResultButton, false);
    // The button follows the direction of this page, so it can be enabled on one page and disabled
    // on the other.
    page.Enable(CFDataColumnShearCalc::kTieButton, column.GetTieCount(direction) > 0);
}

}  // namespace

// ---- 曲げモーメントに対する照査 ----

void CFDataColumnMomentCalc::Display() {
    const CPierColumnInfo& column = Model().GetColumnInfo();
    GridCells& grid = Out().Grid();
    grid = GridCells();
    // The argument 1 must be the same here as in the GetSection and IsSectionOk calls below, so
    // that count, heights and verdicts belong together.
    const int n = column.GetCheckSectionCount(1);
    grid.SetCols(3);
    grid.SetRows(std::max(n + 1, 2));
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    const int widths[] = {600, 2000, 600};
    const char* headings[] = {"断面", "範囲", "判定"};
    for (int col = 0; col < 3; ++col) {
        grid.SetColWidth(col, widths[col]);
        grid.SetGridCell(0, col, headings[col], kAlignCentre);
    }
    if (n == 0) {
        grid.SetGridCell(1, 1, "(未計算)", kAlignCentre);
        grid.SetGridCell(1, 2, "-", kAlignCentre);
        return;
    }
    for (int i = 0; i < n; ++i) {
        const CColumnMomentRoot* section = column.GetSection(i, 1);
        // A section ends where the next one starts. Three sections starting at 0, 4 and 7 m give
        // base to 4, 4 to 7, and 7 to the underside of the beam; the outer two limits are shown as
        // words, not heights.
        const CColumnMomentRoot* next = column.GetSection(i + 1, 1);
        const std::string from = i == 0 || section == nullptr ? std::string("柱基部") : SectionHeightText(section->GetStartHeight());
        const std::string to = i == n - 1 || next == nullptr ? std::string("梁下端位置") : SectionHeightText(next->GetStartHeight());
        grid.SetGridCell(i + 1, 0, std::to_string(i + 1), kAlignCentre);
        grid.SetGridCell(i + 1, 1, from + " ～ " + to, kAlignCentre);
        grid.SetVerdictCell(i + 1, 2, column.IsSectionOk(i, 1) != 0 ? "OK" : "OUT");
    }
}

void CFDataColumnMomentCalc::OnCalc() {
    if (!CheckPreconditions(calc::CalcType::ColumnLevel1)) return;
    CTarvoPCalc& model = Model();
    CPierColumnInfo& column = model.GetColumnInfo();
    CTarvoOptionInfo options;
    model.GetOptionInfo(options);
    // The dialog works directly on this column, so the document's rebar rule and the hollow range
    // have to be set in it before the dialog opens.
    column.m_member.m_material.m_nMinRebarStandard = options.m_nMinRebarRule;
    calc::SetColumnHollowRange(column, model.GetStructPier());
    // Read before the dialog opens, because the dialog can change the done flag; the value is
    // needed again after OK.
    const bool first = column.IsMomentDone() == 0;
    if (first) {
        if (model.CheckColumnWaterRelation() == 0) {
            platform::ShowMessage(kWaterCheckFailed, platform::MessageIcon::None);
            return;
        }
        // On a first run every list in both dimensions of the array starts from the column's clear
        // height. Later runs skip this and keep the heights the lists already have.
        for (auto& direction : column.m_momentPositions) {
            for (CColumnMrListRoot& list : direction) list.m_dValues[CColumnMrListRoot::kHeight] = ColumnClearHeight(model);
        }
        calc::CalcStepEarthPressures(model, calc::StepPressureMember::Column, 1);
    }
    // Taken after the preparation above, so Cancel undoes the work of the dialog but keeps what
    // the preparation set in the column.
    auto backup = std::make_unique<CPierColumnInfo>();
    backup->CopyFrom(column);
    ColumnMomentCheckBlock block{&Document()};
    if (forms::OpenDialog(Opener(), kColumnMomentCheckDialog, block) != forms::kIdOk) {
        // Nothing the dialog did survives.
        column.CopyFrom(*backup);
        // The case summary is built anew from the restored column, so it does not reflect the
        // cancelled work.
        column.RebuildCaseSummary();
        return;
    }
    // Uses the value from before the dialog: ties are cut back at the clear height only after the
    // first run, not on later ones.
    if (first) column.RemoveTiesFrom(ColumnClearHeight(model));
    // Shear results found earlier rest on the column as it was before this bending run, so the
    // governing cases of both directions are searched again.
    if (model.IsCalcDone(CalcBit::ColumnShear, 0) != 0) {
        WaitCursor wait(*this);
        for (int direction = 0; direction < 2; ++direction) model.FindGoverningColumnShearCases(direction, column);
    }
    MarkModified();
    Display();
}

// ---- せん断力に対する照査 ----

void CFDataColumnShearCalc::Display() {
    for (int direction = 0; direction < 2; ++direction)
        ShowShearCases(Model(), direction, m_pages[static_cast<std::size_t>(direction)]);
}

void CFDataColumnShearCalc::OnCalc() {
    CTarvoPCalc& model = Model();
    if (model.GetColumnInfo().IsMomentDone() == 0) {
        platform::ShowMessage(kNoBendingCheck, platform::MessageIcon::None);
        return;
    }
    // The shear check passes the same range gate as the bending check it follows.
    if (!calc::CheckPierInput(model, input_bounds::When::Calculating)) return;
    // From here on all work is on the block's copy. Each early return below simply drops it and
    // leaves the model's column as it was.
    auto block = std::make_unique<ColumnShearCheckBlock>();
    block->document = &Document();
    block->column.CopyFrom(model.GetColumnInfo());
    CPierColumnInfo& copy = block->column;
    // A column whose shear check is already done goes to the dialog with its existing cases;
    // otherwise the cases are built first and then searched for the governing ones, in that order.
    if (copy.IsShearDone() == 0) {
        if (copy.BuildShearCases() == 0) {
            platform::ShowMessage(kShearCheckFailed, platform::MessageIcon::None);
            return;
        }
        bool found = true;
        {
            // The inner scope ends the wait cursor before the failure message or the dialog
            // appears.
            WaitCursor wait(*this);
            // A failure in direction 0 ends the loop, so direction 1 is then not searched.
            for (int direction = 0; direction < 2 && found; ++direction)
                found = model.FindGoverningColumnShearCases(direction, copy) != 0;
        }
        if (!found) {
            platform::ShowMessage(kShearCheckFailed, platform::MessageIcon::None);
            return;
        }
    }
    if (forms::OpenDialog(Opener(), kColumnShearCheckDialog, *block) != forms::kIdOk) return;
    // copy refers into the block, which lives until the end of this method. The summary is rebuilt
    // after the copying so that it matches the new column.
    model.GetColumnInfo().CopyFrom(copy);
    model.GetColumnInfo().RebuildCaseSummary();
    MarkModified();
    Display();
}

void CFDataColumnShearCalc::OnShowTies(int direction) {
    const CPierColumnInfo& column = Model().GetColumnInfo();
    // The editable flag keeps its default of false, so the dialog only shows the bars.
    ShearBarListBlock block;
    block.columnHeight = ColumnClearHeight(Model());
    block.grade = column.m_member.m_material.m_strSteelGrade;
    // The dialog gets its own copy of each tie, owned by the block, so the column's records stay
    // untouched. Null entries are skipped, so there can be fewer ranges than the tie count.
    for (int i = 0; i < column.GetTieCount(direction); ++i) {
        if (const CRcShearConfinedArrInfo* tie = column.GetTie(direction, i)) {
            auto copy = std::make_unique<CRcShearConfinedArrInfo>();
            copy->Copy(*tie);
            block.ranges.push_back(std::move(copy));
        }
    }
    // The dialog's answer is ignored because nothing is taken back, and the copies are freed with
    // the block on return.
    forms::OpenDialog(Opener(), kShearBarDialog, block);
}

}  // namespace pier::ui
