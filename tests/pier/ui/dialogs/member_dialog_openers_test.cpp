// What the pier's member forms do around the column's grid dialogs and the material dialogs, played
// by a stand-in opener (the forms are built elsewhere): copy the model's values in, let the user
// edit, and on OK store them, mark the document modified and clear the results of the dialog's
// mask, while the results outside it stay valid; on Cancel nothing changes.

#include "common/model/globals.h"
#include "common/ui/dialogs/materials/concrete_allow_presenter.h"
#include "common/ui/dialogs/materials/material_fields.h"
#include "common/ui/dialogs/materials/section_constant_presenter.h"
#include "pier/calc/checks/level2_queries.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/ui/dialogs/beam/dead_load_steel_allow_presenter.h"
#include "pier/ui/dialogs/column/equivalent_kh_presenter.h"
#include "pier/ui/dialogs/column/inertia_position_presenter.h"
#include "pier/ui/dialogs/column/natural_period_presenter.h"
#include "pier/ui/dialogs/column/section_correction_presenter.h"
#include "support/globals_scope.h"
#include "support/result_bits.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr std::int32_t kAllResultBits = test_support::kEveryResultBit;
const fields::FocusPlace kFocusInGrid{fields::FocusPlace::Control, 1525};

class MemberDialogOpeners : public ::testing::Test {
protected:
    MemberDialogOpeners() {
        g_CodeEdition = 4;
        g_UnitSystem = 1;
        Model().SetCalcDone(kAllResultBits, 1);
    }
    pier::CTarvoPCalc& Model() { return doc.GetModel(); }
    pier::CPierColumnInfo& Column() { return Model().GetColumnInfo(); }

    // The stand-in's steps after the dialog ended: on OK store, mark, clear; on Cancel nothing.
    void Finish(bool ok, std::int32_t mask, const std::function<void()>& store) {
        if (!ok) return;
        store();
        doc.SetModified();
        Model().ClearCalcDone(mask);
    }
    void ExpectCleared(std::int32_t mask) { test_support::ExpectOnlyCleared(Model(), mask); }
    static void Type(editgrid::GridLogic& logic, int row, int col, const char* text) {
        editgrid::Edit edit{row, col, text, false};
        logic.ValidateEdit(edit, kFocusInGrid);
        ASSERT_FALSE(edit.cancel) << text;
    }

    test_support::GlobalsScope globals;
    pier::CVelquinDoc doc;
};

TEST_F(MemberDialogOpeners, NaturalPeriodsGoBackPerDirectionAndClearTheLevel2Results) {
    Column().m_eqDir[0].m_dT = {0.4, 0.45};
    Column().m_eqDir[1].m_dT = {0.5, 0.55};
    pier::NaturalPeriodPresenter dialog;
    std::array<bool, 2> input{};
    for (int d = 0; d < 2; ++d) input[d] = pier::calc::NeedsLevel2SeismicInput(Model(), d) != 0;
    ASSERT_TRUE(input[0]);
    dialog.CopyIn(input, {Column().m_eqDir[0].m_dT, Column().m_eqDir[1].m_dT});
    Type(dialog, 2, 2, "0.62");
    Finish(true, dialog.kPierClearMask, [&] {
        for (int d = 0; d < 2; ++d) Column().m_eqDir[d].m_dT = dialog.Result()[d];
    });
    EXPECT_EQ(Column().m_eqDir[0].m_dT[1], 0.62);
    EXPECT_EQ(Column().m_eqDir[1].m_dT[0], 0.5);
    EXPECT_TRUE(doc.IsModified());
    ExpectCleared(0x10);
}

TEST_F(MemberDialogOpeners, InertiaForceHeightsClearTheColumnsLevel1Bending) {
    pier::InertiaPositionPresenter dialog;
    dialog.CopyIn(Column().m_dExtraHeight);
    Type(dialog, 1, 2, "2.5");
    Finish(true, dialog.kPierClearMask, [&] { Column().m_dExtraHeight = dialog.Result(); });
    EXPECT_EQ(Column().m_dExtraHeight[1], 2.5);
    ExpectCleared(0x4);
}

TEST_F(MemberDialogOpeners, EquivalentCoefficientsOfADirectionOutOfUseStillGoBack) {
    Column().m_eqBasic.m_nKhcInputAxis = 1;   // entered
    Column().m_eqBasic.m_nKhcInputPerp = 0;   // computed: not in use here
    Column().m_eqDir[1].m_dKhInput = {{{0.3, 0.6}, {0.35, 0.65}}};
    pier::EquivalentKhPresenter dialog;
    auto inUse = [](std::int32_t handling) { return handling == 1 || handling == 2; };
    dialog.CopyIn(g_CodeEdition,
                  {inUse(Column().m_eqBasic.m_nKhcInputAxis), inUse(Column().m_eqBasic.m_nKhcInputPerp)},
                  {Column().m_eqDir[0].m_dKhInput, Column().m_eqDir[1].m_dKhInput});
    Type(dialog, 3, 1, "1.75");
    Finish(true, dialog.kPierClearMask, [&] {
        for (int d = 0; d < 2; ++d) Column().m_eqDir[d].m_dKhInput = dialog.Result()[d];
    });
    EXPECT_EQ(Column().m_eqDir[0].m_dKhInput[0][1], 1.75);
    EXPECT_EQ(Column().m_eqDir[1].m_dKhInput[1][1], 0.65);
    ExpectCleared(0x10);
}

// The option page hands the factors to dialog 785 and keeps them only on OK; the column option form
// opens it for display and takes nothing back.
TEST_F(MemberDialogOpeners, SectionCorrectionFactorsGoOnlyIntoTheOptionPagesCopy) {
    const CRcSegmentBase& segment = Column().m_segment;
    pier::SectionCorrectionPresenter::Factors pageCopy{segment.m_dAlpha[0], segment.m_dAlpha[1], segment.m_dBeta[0],
                                                       segment.m_dBeta[1]};
    for (const bool ok : {false, true}) {
        pier::SectionCorrectionPresenter dialog;
        dialog.CopyIn(pageCopy);
        Type(dialog, 2, 2, "0.8");
        if (ok) pageCopy = dialog.Result();
    }
    EXPECT_EQ(pageCopy.betaHollow, 0.8);
    EXPECT_EQ(pageCopy.alphaSolid, 0.2);
    EXPECT_EQ(segment.m_dBeta[1], 0.4);  // the model waits for the option sheet's OK
    EXPECT_FALSE(doc.IsModified());
    ExpectCleared(0);
}

// Each member's material: the concrete and section-constant dialogs on a copy of its material,
// OK stores and clears the member's results; the column's include its level-1 shear results.
TEST_F(MemberDialogOpeners, MaterialsGoBackToTheirMemberAndClearItsResults) {
    struct Member {
        const char* name;
        std::function<CRcMaterial&()> material;
        std::int32_t mask;
        std::int32_t cleared;
    };
    const Member members[] = {
        {"cap beam", [&]() -> CRcMaterial& { return Model().GetBeamInfo().m_member.m_material; },
         materials::kPierBeamClearMask, 0x3},
        {"column", [&]() -> CRcMaterial& { return Column().m_member.m_material; }, materials::kPierColumnClearMask,
         0x4 | 0x8 | 0x10},
        {"footing", [&]() -> CRcMaterial& { return Model().GetFootingMemberRecord().m_material; },
         materials::kPierFootingClearMask, 0x20 | 0x40 | 0x80 | 0x100 | 0x200},
    };
    for (const Member& m : members) {
        SCOPED_TRACE(m.name);
        Model().SetCalcDone(kAllResultBits, 1);
        const double strength = m.material().m_dDesignStrength;
        for (const bool ok : {false, true}) {
            ConcreteAllowPresenter concrete;
            concrete.CopyIn(m.material(), g_UnitSystem, g_CodeEdition);
            fields::FieldEditor& editor = concrete.Fields();
            editor.Open();
            concrete.AutoSet();
            const CRcMaterial& edited = concrete.Result();
            Finish(ok, m.mask, [&] { m.material().Copy(edited); });
            if (!ok) ExpectCleared(0);
        }
        EXPECT_EQ(m.material().m_dDesignStrength, strength);
        EXPECT_NEAR(m.material().m_concreteAllow.GetAllowableStress(0), 8.0, 1e-9);
        ExpectCleared(m.cleared);
    }

    SectionConstantPresenter constants;
    Column().m_member.m_material.m_dModularRatio = 10.0;
    constants.CopyIn(Column().m_member.m_material, g_UnitSystem, g_CodeEdition);
    constants.AutoSet();
    Finish(true, materials::kPierColumnClearMask, [&] { Column().m_member.m_material.Copy(constants.Result()); });
    EXPECT_EQ(Column().m_member.m_material.m_dModularRatio, 15.0);
}

TEST_F(MemberDialogOpeners, TheDeadLoadRebarStressOfTheCapBeamClearsItsResults) {
    pier::DeadLoadSteelAllowPresenter dialog;
    dialog.CopyIn(Model().GetBeamInfo().m_dDeadSigmaSa);
    dialog.SetDefault();
    Finish(true, dialog.kPierClearMask, [&] { Model().GetBeamInfo().m_dDeadSigmaSa = dialog.Result(); });
    EXPECT_EQ(Model().GetBeamInfo().m_dDeadSigmaSa, 120.0);
    ExpectCleared(0x3);
    g_UnitSystem = 0;
    pier::DeadLoadSteelAllowPresenter older;
    older.SetDefault();
    EXPECT_EQ(older.Result(), 1200.0);
}

}  // namespace
