/*
 * Serves the bending and the shear check form with one class, where m_shear selects the stored
 * values, the gate and the sheet. Display turns stored flags and results into the summary grid.
 * OnCalc passes the gates, opens the sheet on a copy of the beam data and, after OK, stores the
 * copy and redraws.
 */
#include "pier/ui/forms/beam/f_data_beam_checks.h"

#include "pier/calc/checks/pier_input_bounds.h"

#include "pier/calc/checks/preconditions.h"
#include "pier/model/beam/beam_names.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/forms/beam/beam_blocks.h"
#include "platform/core/message_service.h"

namespace pier::ui {

void CFDataBeamCheckForm::Display() {
    const CPierBeamInfo& beam = Model().GetBeamInfo();
    GridCells& grid = Out().Grid();
    grid = GridCells();
    grid.SetCols(3);
    grid.SetRows(3);
    grid.SetFixedCols(1);
    grid.SetFixedRows(1);
    grid.SetMergeRow(0, true);
    grid.SetMergeCol(0, true);
    grid.SetMergeFixedOnly(true);
    for (int col = 0; col < 3; ++col) grid.SetColWidth(col, 850);
    grid.SetGridCell(0, 0, "計算位置", kAlignCentre);
    for (int side = 0; side < 2; ++side) grid.SetGridCell(0, side + 1, GetBeamOptionName(side), kAlignCentre);
    for (int kind = 0; kind < 2; ++kind) grid.SetGridCell(kind + 1, 0, GetBeamLoadDirectionName(kind), kAlignCentre);
    for (int kind = 0; kind < 2; ++kind) {
        for (int side = 0; side < 2; ++side) {
            // Existence is tested before the result, so a value stored for a check that does not
            // exist shows as neither "OK" nor "OUT".
            const bool exists = (m_shear ? beam.GetShearCheckFlag(side, kind) : beam.GetCheckFlag(side, kind)) != 0;
            const bool passes = (m_shear ? beam.GetShearSideValue(side, kind) : beam.GetMomentSideValue(side, kind)) != 0;
            grid.SetVerdictCell(kind + 1, side + 1, !exists ? "-" : passes ? "OK" : "OUT");
        }
    }
}

void CFDataBeamCheckForm::OnCalc() {
    // Taken before the sheet opens, because the code after OK needs the state at entry to tell a
    // first bending check from a repeated one.
    const bool bendingDone = Model().IsCalcDone(CalcBit::BeamMoment, 0) != 0;
    if (m_shear && !bendingDone) {
        platform::ShowMessage(CFDataBeamShearCalc::kNoBendingCheck, platform::MessageIcon::None);
        return;
    }
    // Bending and shear pass the same range gate, whether results are stored or not.
    if (m_shear ? !calc::CheckPierInput(Model(), input_bounds::When::Calculating)
                : !CheckPreconditions(calc::CalcType::CapBeam))
        return;
    BeamCheckSheetBlock block{&Document(), Model().GetBeamInfo()};
    if (forms::OpenDialog(Opener(), m_shear ? kBeamShearCheckSheet : kBeamMomentCheckSheet, block) != forms::kIdOk) return;
    Model().GetBeamInfo().CopyFrom(block.beam);
    // This comes after CopyFrom so that the positions are prepared on the accepted data. A return
    // of 0 only brings up the message; the results stay stored and the document is still marked
    // modified.
    if (!m_shear && !bendingDone && Model().SetBeamShearPositions() == 0)
        platform::ShowMessage(CFDataBeamMomentCalc::kShearPositionsFailed, platform::MessageIcon::None);
    MarkModified();
    Display();
}

}  // namespace pier::ui
