#pragma once
// The small abutment's parapet (HP 1.2, BP 0.4) as the bending form sets it up, with the main-bar
// chain answered by a script: the parapet checks run on it through the dialogs' logic as the
// program runs them, in the headless tests and in the GUI tests that show their results.

#include "abutment/calc/support/small_abutments.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/dialogs/parapet/parapet_check_runs.h"
#include "abutment/ui/forms/calc_forms_fixture.h"
#include "common/model/globals.h"
#include "common/rc/materials/concrete_allow_info.h"
#include "common/rc/rc_section_fixture.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_steel_bar_info.h"

#include <gtest/gtest.h>

namespace abutment::ui {

// The small abutment's parapet (HP 1.2, BP 0.4), set up as the bending form sets it up.
struct SmallParapetRun {
    SmallParapetRun(int edition, bool device, bool slab = false) {
        ::abutment::test::ConfigureSmallAbutment(context.Model(), {});
        ::abutment::test::ConfigureSmallParapet(context.Model(), slab);
        g_UnitSystem = 1;
        g_CodeEdition = edition;
        CParapetInfo& p = Parapet();
        p.m_nDevice = device ? 1 : 0;
        p.m_dHP = context.Model().GetStructWallRecord().m_dHP;
        p.m_dBP = context.Model().GetStructWallRecord().m_dBP;
        // The member as the material dialogs leave it: σck 24, n 15, σca 8, σsa 180.
        p.m_member.Copy(rc_test::SectionMember(0));
        CRcMaterial& m = p.m_member.m_material;
        m.m_strSteelGrade = "SD345";
        m.m_dConcreteModulus = 25000.0;
        m.m_concreteAllow.SetAllowableStress(kConcreteBendingCompression, 8.0);
        m.m_concreteAllow.SetAllowableStress(kConcreteAxialCompression, 6.5);
        m.m_concreteAllow.SetAllowableStress(kConcreteShearTauC, 0.35);
        m.m_rebarAllow.SetValue(kSteelAllowGeneral, 180.0);
        m.m_rebarAllow.SetValue(kSteelAllowCompression, 180.0);
        for (int kind = 0; kind < 6; ++kind)
            if (m.m_rebarAllow.GetValue(kind) <= 0.0) m.m_rebarAllow.SetValue(kind, 180.0);
        for (int kind = 0; kind < 9; ++kind)
            if (m.m_concreteAllow.GetAllowableStress(kind) <= 0.0) m.m_concreteAllow.SetAllowableStress(kind, 1.0);
        context.Model().ClearCalcDone(0x3);
    }
    CParapetInfo& Parapet() { return context.Model().GetParapetInfo(); }
    // The chain's answer: one layer of D19 at 100 mm, 5 a metre.
    void AnswerBars(int answer) {
        context.opener.Answer<ParapetRebarSelectBlock>("CRcArrangeDesign", [answer](ParapetRebarSelectBlock& b) {
            EXPECT_EQ(b.title, "胸壁背面側鉄筋");
            CRcBase* s = b.bars->GetSection();
            s->SetLayerCount(0, 1);
            CRcSteelBarInfo& layer = *s->GetBarLayer(0, 0);
            layer.SetCover(100.0);
            layer.SetBarName("D19");
            layer.SetBarArea(286.5);
            layer.SetBarCount(5);
            layer.SetLayerArea(5 * 286.5);
            s->SetFaceBarArea(0, 5 * 286.5);
            s->SetFaceBarCentroid(0, 100.0);
            return answer;
        });
    }
    calc_forms_test::CalcFormsContext context;
};

}  // namespace abutment::ui
