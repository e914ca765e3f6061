#pragma once
// A wall whose base has been checked in bending, for the GUI tests of the wall's windows: the
// design wall of the small abutments with one bridge-axis case, the back face governed by
// H = 400 kN at 7 m (M = 100 (6 − z) per metre), the base 1000 × 1000 per metre with 3000 mm² of D25
// at 100 (Mr = 442.2 kN·m all the way up), the resisting moments computed and the bending done. The
// forces and the earth pressure kept at the base stay with it for the shear check.

#include "abutment/calc/support/small_abutments.h"
#include "abutment/calc/wall/wall_design_forces.h"
#include "abutment/calc/wall/wall_section_change.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/wall/wall_info.h"
#include "common/model/forces/force_list.h"
#include "common/rc/section/rc_rectangle.h"
#include "common/rc/section/rc_steel_bar_dan.h"
#include "common/rc/section/rc_steel_bar_info.h"

#include <memory>
#include <vector>

namespace guitest {

struct CheckedWallBase {
    abutment::calc::WallForceTerms terms;
    std::vector<abutment::calc::WallBaseEarthPressure> kept;

    explicit CheckedWallBase(abutment::CTarvoACalc& model) {
        using abutment::CAbutTWallInfo;
        abutment::test::SetWallDesignWall(model);
        abutment::test::AddBridgeAxisCase(model, 0, 1.0);
        terms.superstructure = [](int, int, double level, CForceList& out) {
            out.m_dH = 400.0;
            out.m_dMy = 400.0 * (7.0 - level);
            return 1;
        };
        CAbutTWallInfo& wall = model.GetWallInfo();
        wall.m_member.m_material.m_dModularRatio = 15.0;
        wall.SetSection(CAbutTWallInfo::CreateSectionRoot(0), 0);
        CForceListRoot lists;
        abutment::calc::CalcWallSectionForces(model, terms, wall.GetMomentRoot(0), lists, 0.0, 1, kept);
        auto section = std::make_unique<CRcRectangleDbl>(1000.0, 1000.0, 0.0, 0.0);
        CRcSteelBarDan* layout = section->GetBarLayout(0);
        layout->SetLayerCount(1);
        layout->GetLayer(0)->SetCover(100.0);
        layout->GetLayer(0)->SetLayerArea(3000.0);
        layout->GetLayer(0)->SetBarName("D25");
        wall.GetMomentRoot(0)->GetBentBarArrangement()->SetSection(std::move(section));
        wall.m_bending[0].m_nGoverningCase = -1;
        wall.m_bending[0].m_dCheckedHeight = 4.8;
        auto& back = wall.m_bending[1];
        back.m_nGoverningCase = 0;
        back.m_dCheckedHeight = 4.8;
        back.m_dAllowables = {10.0, 180.0, 180.0};
        abutment::calc::CalcWallResistMoments(model, terms, kept);
        wall.m_nBendingDone = 1;
    }
};

}  // namespace guitest
