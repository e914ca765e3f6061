/*
 * Fills three level-2 grids that share one layout, with a value column for each side of each
 * direction, and handles their buttons. The period and coefficient forms pass model values to a
 * dialog in a block and store the edited block back. The check form shows the stored verdicts. Its
 * OnCalc first prepares the document's model, then lets the dialog work on a copy of the column,
 * and puts that copy in place of the column only after OK.
 */
#include "pier/ui/forms/column/f_data_column_lv2_grids.h"

#include <memory>
#include <string>

#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/model/text/text_format.h"
#include "pier/calc/checks/level2_queries.h"
#include "pier/calc/checks/preconditions.h"
#include "pier/calc/column/design_seismic_coefficients.h"
#include "pier/calc/earth/step_earth_coefficients.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/forms/column/column_blocks.h"
#include "platform/core/message_service.h"

namespace pier::ui {

namespace {

// Column of direction d and side s.
int DirectionSideColumn(int direction, int side) { return 1 + 2 * direction + side; }

// The two heading rows of the directions and sides over `valueRows` value rows, whose heading
// column holds the texts given.
void DirectionGrid(GridCells& grid, std::initializer_list<const char*> rowHeadings) {
    // Starts from an empty grid, so no rows, merges or texts of an earlier display remain.
    grid = GridCells();
    const int valueRows = static_cast<int>(rowHeadings.size());
    grid.SetRows(2 + valueRows);
    grid.SetCols(5);
    grid.SetFixedRows(2);
    grid.SetFixedCols(1);
    grid.SetColWidth(0, 1400);
    for (int col = 1; col < 5; ++col) grid.SetColWidth(col, 1100);
    // Merging joins neighbouring cells with equal text, which is why headings are written
    // repeatedly: the direction name goes into both of its side columns, and the corner text into
    // both heading rows. Limiting it to fixed cells keeps equal values, such as two "-" side by
    // side, apart.
    for (int col = 0; col < 5; ++col) grid.SetMergeCol(col, true);
    grid.SetMergeRow(0, true);
    grid.SetMergeRow(1, true);
    grid.SetMergeFixedOnly(true);
    grid.SetGridCell(0, 0, "慣性力の方向", kAlignCentre);
    grid.SetGridCell(1, 0, "慣性力の方向", kAlignCentre);
    for (int d = 0; d < 2; ++d) {
        for (int s = 0; s < 2; ++s) {
            grid.SetGridCell(0, DirectionSideColumn(d, s), GetDirectionName(d, 1), kAlignCentre);
            grid.SetGridCell(1, DirectionSideColumn(d, s), GetDirectionSideName(d, s), kAlignCentre);
        }
    }
    // Value rows start at row 2, below the two heading rows; the callers' index 2 + t relies on
    // this.
    int row = 2;
    for (const char* heading : rowHeadings) grid.SetGridCell(row++, 0, heading, kAlignCentre);
}

// The rows of the ground-motion types: two from edition index 3, else one twice as high.
void TypeRows(GridCells& grid, const char* singleHeading) {
    // This test has to agree with Level2TypeCount. If the count were 2 with a single type row, the
    // displays would write to row 3 of a grid that ends at row 2.
    if (g_CodeEdition > 2) {
        DirectionGrid(grid, {GetSeismicTypeName(0, 0), GetSeismicTypeName(1, 0)});
        grid.SetRowHeight(2, 1);
    } else {
        DirectionGrid(grid, {singleHeading});
        grid.SetRowHeight(2, 2);
    }
}

int Level2TypeCount() { return g_CodeEdition > 2 ? 2 : 1; }

// Row 2, column 1 is the first cell outside the fixed rows and column.
void SetFirstValueCell(GridCells& grid) {
    grid.SetRow(2);
    grid.SetCol(1);
}

}  // namespace

// ---- 橋の固有周期 ----

void CFDataColumnLV2TE::Display() {
    GridCells& grid = Out().Grid();
    DirectionGrid(grid, {"固有周期 Ｔ(s)"});
    const CPierColumnInfo& column = Model().GetColumnInfo();
    for (int d = 0; d < 2; ++d) {
        // The need for input is decided per direction, so both sides show a period or both show
        // "-". The "-" leaves the stored period as it is.
        const bool input = calc::NeedsLevel2SeismicInput(Model(), d) != 0;
        for (int s = 0; s < 2; ++s) {
            const double T = column.m_eqDir[static_cast<std::size_t>(d)].m_dT[static_cast<std::size_t>(s)];
            if (input)
                grid.SetGridCell(2, DirectionSideColumn(d, s), FormatNumberTrimmed("%10.4f", T), kAlignRight);
            else
                grid.SetGridCell(2, DirectionSideColumn(d, s), "-", kAlignCentre);
        }
    }
    SetFirstValueCell(grid);
}

void CFDataColumnLV2TE::OnSettings() {
    CPierColumnInfo& column = Model().GetColumnInfo();
    NaturalPeriodBlock block;
    for (int d = 0; d < 2; ++d) {
        // Periods of a direction not in use are passed along too, marked by inUse, since all four
        // are written back after OK.
        block.inUse[static_cast<std::size_t>(d)] = calc::NeedsLevel2SeismicInput(Model(), d) != 0;
        block.periods[static_cast<std::size_t>(d)] = column.m_eqDir[static_cast<std::size_t>(d)].m_dT;
    }
    ExchangeSettings(kNaturalPeriodDialog, block,
                     [this](const NaturalPeriodBlock& edited) {
                         for (std::size_t d = 0; d < 2; ++d)
                             Model().GetColumnInfo().m_eqDir[d].m_dT = edited.periods[d];
                     },
                     kClearMask, false);
}

// ---- 設計水平震度(等価水平震度) ----

bool CFDataColumnLV2KHE::EntersCoefficients(int direction) {
    const CColumnEqBasicInfo& basic = Model().GetColumnInfo().m_eqBasic;
    // Direction 0 has its own handling field; any other direction uses the perpendicular one.
    const std::int32_t handling = direction == 0 ? basic.m_nKhcInputAxis : basic.m_nKhcInputPerp;
    return handling == 1 || handling == 2;
}

void CFDataColumnLV2KHE::Display() {
    GridCells& grid = Out().Grid();
    TypeRows(grid, "等価水平震度");
    const CPierColumnInfo& column = Model().GetColumnInfo();
    for (int d = 0; d < 2; ++d) {
        const bool entered = EntersCoefficients(d);
        for (int t = 0; t < Level2TypeCount(); ++t) {
            for (int s = 0; s < 2; ++s) {
                // The table is indexed by side, then type, while the grid has types as rows.
                // Direction 1, side 0, type 1 lands in row 3, column 3.
                const double kh = column.m_eqDir[static_cast<std::size_t>(d)]
                                      .m_dKhInput[static_cast<std::size_t>(s)][static_cast<std::size_t>(t)];
                if (entered)
                    grid.SetGridCell(2 + t, DirectionSideColumn(d, s), FormatNumberTrimmed("%10.2f", kh), kAlignRight);
                else
                    grid.SetGridCell(2 + t, DirectionSideColumn(d, s), "-", kAlignCentre);
            }
        }
    }
    SetFirstValueCell(grid);
}

void CFDataColumnLV2KHE::OnSettings() {
    EquivalentKhBlock block;
    block.edition = g_CodeEdition;
    for (int d = 0; d < 2; ++d) {
        block.inUse[static_cast<std::size_t>(d)] = EntersCoefficients(d);
        // The whole table goes to the dialog and back, even before edition index 3, when the grid
        // shows type 0 alone.
        block.coefficients[static_cast<std::size_t>(d)] = Model().GetColumnInfo().m_eqDir[static_cast<std::size_t>(d)].m_dKhInput;
    }
    ExchangeSettings(kEquivalentKhDialog, block,
                     [this](const EquivalentKhBlock& edited) {
                         for (std::size_t d = 0; d < 2; ++d)
                             Model().GetColumnInfo().m_eqDir[d].m_dKhInput = edited.coefficients[d];
                     },
                     kClearMask, false);
}

// ---- 計算実行 ----

void CFDataColumnLV2Calc::Display() {
    GridCells& grid = Out().Grid();
    TypeRows(grid, "判定");
    const CPierColumnInfo& column = Model().GetColumnInfo();
    for (int d = 0; d < 2; ++d) {
        const CColumnEqDirectionInfo& direction = column.m_eqDir[static_cast<std::size_t>(d)];
        for (int t = 0; t < Level2TypeCount(); ++t) {
            for (int s = 0; s < 2; ++s) {
                const CColumnLevel2Result* result = direction.GetLevel2Result(s, t);
                // Both the flag and the pointer must confirm a result, and the verdict is read
                // only then; otherwise the cell shows "-".
                const bool present = direction.HasLevel2Result(s, t) != 0 && result != nullptr;
                grid.SetVerdictCell(2 + t, DirectionSideColumn(d, s), !present ? "-" : result->m_bOverallOk != 0 ? "OK" : "OUT");
            }
        }
    }
    SetFirstValueCell(grid);
}

void CFDataColumnLV2Calc::OnCalc() {
    // A refusal ends here, ahead of the steps that work on the document's model.
    if (!CheckPreconditions(calc::CalcType::ColumnLevel2)) return;
    CTarvoPCalc& model = Model();
    // This step and the earth pressures work on the document's model, not on the copy. They have
    // to precede CopyFrom so that the copy starts from their outcome.
    if (calc::AutoSetDesignSeismicCoefficients(model, calc::SeismicCoefficientTable::Column) == 0) {
        platform::ShowMessage(kAutoSetFailed, platform::MessageIcon::Warning);
        return;
    }
    calc::CalcStepEarthPressures(model, calc::StepPressureMember::Column, 0);
    auto block = std::make_unique<ColumnLevel2CheckBlock>();
    // Document and pier are pointers to the live objects; only the column is a copy that can be
    // discarded.
    block->document = &Document();
    block->pier = &model.GetStructPierRecord();
    CPierColumnInfo& copy = block->column;
    copy.CopyFrom(model.GetColumnInfo());
    // The level-2 ties follow the level-1 ties only once the level-1 bending check is done.
    if (copy.IsMomentDone() == 0) copy.m_eqBasic.m_bLevel2Mark = 0;
    block->tieFlag = copy.m_eqBasic.m_bLevel2Mark;
    // Fills the level-2 ties of the document's column, not of the copy, and does so before the
    // dialog opens, so Cancel does not undo it.
    if (block->tieFlag != 0) model.GetColumnInfo().CopyTiesToLevel2();
    if (forms::OpenDialog(Opener(), kColumnLevel2CheckDialog, *block) != forms::kIdOk) return;
    CPierColumnInfo& column = model.GetColumnInfo();
    column.CopyFrom(copy);
    // Runs on the column after the copy has come back, so the summary matches the new contents.
    column.RebuildCaseSummary();
    // Tests the copy's mark as it stands after the dialog, not the tieFlag set before it. The
    // assignment must follow CopyFrom, which would otherwise overwrite it.
    if (copy.m_eqBasic.m_bLevel2Mark != 0) column.m_eqBasic.m_bLevel2Confirmed = 1;
    MarkModified();
    Display();
}

}  // namespace pier::ui
