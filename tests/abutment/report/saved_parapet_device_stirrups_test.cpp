// The fall-prevention device's stirrups (落橋防止構造によるせん断耐力の照査) on the saved start-side
// abutment with the device installed, its shear check run as the parapet's shear dialog runs it: the
// back face's stirrup question answered "配筋しない", then the device's own question, which offers
// stirrups for the area the device's force leaves over the concrete's share.
//
// Worked by hand (SI, the newest edition; the device's section B 2000 mm, d 400 mm, As 2865 mm²,
// σsy 345, σck 24 with the concrete's shear strength τc 0.35 N/mm², HF 800 kN; the back face
// without diagonal bars: θ 90°):
//   pt = 2865/(2000·400)·100 = 0.358 %  → Cpt = 1 + (0.358 − 0.3) = 1.058;  Ce = 1.4 − (0.4 − 0.3)·4/7 = 1.342857
//   Sc = τc·B·d·Ce·Cpt = 0.35·2000·400·1.342857·1.058 = 397 815 N → 397.8 kN
//   required Aw/s = (HF − Sc)·1.15/(σsy·d) = 402 200·1.15/(345·400) = 3.35167 mm²/mm
//   at s 125 mm: 3.35167·125 = 418.96 mm² → 3 × D16 (198.6) = 595.8 mm² (2 give 397.2)
//   Ss = Aw·d·σsy/(s·1.15) = 595.8·400·345/(125·1.15) = 571 968 N → 572.0 kN
//   Ps = Sc + Ss = 969.8 kN ≥ HF 800: the device's shear capacity holds (without stirrups 397.8 < 800).

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/parapet/parapet_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/dialogs/parapet/parapet_check_runs.h"
#include "common/model/globals.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/check/rc_shear_rebar_data.h"
#include "common/rc/design/rc_shear_arrange_design.h"
#include "common/rc/materials/steel_bar_table.h"
#include "common/rc/positions/rc_object_list.h"
#include "common/ui/dialogs/shear/shear_stirrup_presenter.h"
#include "common/ui/dialogs/shear/stirrup_select_presenter.h"
#include "fixtures/saved/saved_abutments.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace saved_parapet_device_stirrups_test {
namespace {

// The parapet's stirrup questions: the face's answered "配筋しない"; the device's answered by taking
// the offered stirrups at s 125 mm with D16, when any are offered.
class StirrupAnswers : public forms::FormOpener {
public:
    int DoModal(const forms::DialogKey& dialog, forms::DialogBlock block) override {
        if (std::string(dialog.className) != abutment::ui::kParapetStirrupRequirement.className) return forms::kIdCancel;
        auto* stirrups = block.As<abutment::ui::ParapetStirrupBlock>();
        if (stirrups == nullptr) return forms::kIdCancel;
        if (stirrups->inputs.title != "落橋防止構造によるせん断耐力の照査") return forms::kIdOk;
        ++deviceQuestions;
        deviceRequired = stirrups->inputs.requiredPerLength;
        if (stirrups->data == nullptr || stirrups->member == nullptr || stirrups->arrangement == nullptr)
            return forms::kIdOk;  // only "配筋しない" could go on
        CRcShearArrangeDesign design;
        design.m_pMember = stirrups->member;
        design.m_data = *stirrups->data;
        design.m_data.m_pArrangement = stirrups->arrangement;
        CRcChoiceList candidates;
        if (design.PrepareCandidates(candidates) == 0) return forms::kIdOk;
        offered = true;
        int spacing = -1, bar = -1;
        for (int s = 0; s < design.m_nSpacingCount; ++s)
            if (std::fabs(design.m_dSpacings[static_cast<std::size_t>(s)] - 125.0) < 1e-9) spacing = s;
        CSteelBar steel;
        for (int i = 0; SteelBarTableGetBar(stirrups->member->m_material.m_strSteelGrade, i, steel) != 0; ++i)
            if (steel.m_strName == "D16") bar = i;
        if (spacing < 0 || bar < 0) return forms::kIdOk;
        const auto* candidate = dynamic_cast<const CRcShearCandidate*>(candidates.GetAt2(spacing, bar));
        if (candidate == nullptr) return forms::kIdOk;
        bars = candidate->m_nBars;
        if (design.ApplyCandidate(candidates, spacing, bar) == 0) return forms::kIdOk;
        stirrups->arranged = true;
        return forms::kIdOk;
    }
    int deviceQuestions = 0;
    double deviceRequired = 0.0;
    bool offered = false;
    int bars = 0;
};

TEST(SavedParapetDevice, TheDevicesStirrupsAreOfferedAndGiveItsShearCapacity) {
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    abutment::CTamsoloDoc doc;
    ASSERT_TRUE(saved_abutments::Open(saved_abutments::Fixture::StartDirect, doc));
    ASSERT_EQ(g_CodeEdition, 4);
    abutment::CParapetInfo parapet;
    parapet.CopyFrom(doc.GetModel().GetParapetInfo());  // the shear dialog's copy
    parapet.m_nDevice = 1;
    parapet.m_nPunchingForceMode = 1;
    parapet.m_device.m_dHF = 800.0;
    parapet.m_device.m_dB = 2000.0;
    parapet.m_device.m_dD = 400.0;
    parapet.m_device.m_dAs = 2865.0;
    parapet.m_device.m_dSigmaSy = 345.0;
    parapet.m_device.m_nMomentOk = 1;
    ASSERT_EQ(parapet.HasDevice(), 1);

    StirrupAnswers answers;
    abutment::ui::ParapetCheckDialogLogic logic(doc, parapet, answers, true);
    ASSERT_TRUE(logic.Line(1).runEnabled);
    ASSERT_TRUE(logic.Run(1)) << (messages.Shown().empty() ? std::string() : messages.Shown().back().text);
    ASSERT_EQ(answers.deviceQuestions, 1);
    EXPECT_NEAR(answers.deviceRequired, 3.35167, 5e-6);
    EXPECT_NEAR(parapet.m_device.m_dSc, 397.8, 1e-9);
    ASSERT_TRUE(answers.offered) << "the device's question offers no stirrups: only 配筋しない";
    EXPECT_EQ(answers.bars, 3);
    EXPECT_EQ(parapet.m_deviceShearBars.m_strBarName, "D16");
    EXPECT_NEAR(parapet.m_deviceShearBars.m_dSpacing, 125.0, 1e-9);
    EXPECT_NEAR(parapet.m_deviceShearBars.m_dAw, 595.8, 0.05);
    EXPECT_EQ(parapet.m_device.m_nBarsArranged, 1);
    EXPECT_NEAR(parapet.m_device.m_dSs, 572.0, 0.051) << "the arranged stirrups' share of the shear capacity";
    EXPECT_NEAR(parapet.m_device.m_dPs, 969.8, 0.051);
    EXPECT_EQ(parapet.m_device.m_nCapacityOk, 1);
}

}  // namespace
}  // namespace saved_parapet_device_stirrups_test
