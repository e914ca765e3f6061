/*
 * Puts the model into the state the cap-beam sheet tests start from, on top of what the base SetUp
 * prepares. The bearing line is stored before the cases are synchronised with it, so both cases
 * know two bearings. The done mark and the cleared modified flag come last, so that a test can see
 * whether a sheet changed either.
 */
#include "beam_sheet_fixture.h"

#include <memory>

#include "common/model/globals.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/loads/beam_calc_case_info.h"
#include "pier/model/loads/shoe_load_position.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/frame/view/main_frame_view.h"

namespace formtest {

void BeamSheetsFromForms::SetUp() {
    FormWindow::SetUp();
    frame_->SetFormOpener(nullptr);  // the program's dialogs
    g_UnitSystem = 1;
    pier::CPierBeamInfo& beam = Model().GetBeamInfo();
    auto vertical = std::make_unique<pier::CBeamCalcCaseInfo>();
    vertical->m_strName = "死荷重";
    beam.AddCalcCase(std::move(vertical), 0);
    auto horizontal = std::make_unique<pier::CBeamCalcCaseInfo>();
    horizontal->m_strName = "地震時";
    horizontal->m_inertiaDirection = CaseInertiaDirection::Left;
    beam.AddCalcCase(std::move(horizontal), 1);
    pier::CPierShoeLoadPositionArr line;
    line.SetCount(2);
    for (int i = 0; i < 2; ++i) {
        pier::CShoeLoadPosition p;
        p.m_dX = i == 0 ? -2.5 : 2.5;
        // The distance from the bearing before: 2.5 - (-2.5) = 5.0, and 0.0 for the first.
        p.m_dSpacing = i == 0 ? 0.0 : 5.0;
        line.SetPosition(i, p);
    }
    Model().SetShoeLoadPositions(line, 0);
    Model().SyncBeamShoeLoadCounts();
    Model().SetCalcDone(pier::CalcBit::Beam, 1);
    Doc().SetModifiedFlag(false);
}

}  // namespace formtest
