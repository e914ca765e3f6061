// The footing's material forms show the footing member's material (the forms of the members do the
// rest, tests/pier/ui/forms/materials), τc only from edition index 3, and their dialog's OK reaches
// the footing member and no other.

#include <gtest/gtest.h>

#include "common/model/globals.h"
#include "pier/ui/forms/footing/footing_material_forms.h"
#include "pier/ui/forms/materials/material_blocks.h"
#include "../fake_form_context.h"

namespace pier::ui::footing_test {
namespace {

using test::FakeFormContext;

TEST(FootingMaterialForms, ShowTheFootingMembersMaterial) {
    for (int edition : {2, 4}) {
        SCOPED_TRACE(edition);
        FakeFormContext context;
        g_UnitSystem = 1;
        g_CodeEdition = edition;
        CRcMaterial& footing = context.Model().GetFootingMemberRecord().m_material;
        footing.m_dDesignStrength = 27.0;
        footing.m_concreteAllow.SetAllowableStress(3, 0.36);
        context.Model().GetColumnInfo().m_member.m_material.m_dDesignStrength = 40.0;
        CFDataFootingConcrete form(context);
        form.OnInitialUpdate();
        EXPECT_EQ(form.FormId(), 387);
        EXPECT_EQ(form.Shown().Text(CMaterialForm::kDesignStrength), "     27.00");
        EXPECT_EQ(form.Shown().Text(CMaterialForm::kTauC), edition >= 3 ? "      0.36" : "");
        EXPECT_EQ(form.Shown().IsEnabled(CMaterialForm::kTauCLabel), edition >= 3);
    }
}

TEST(FootingMaterialForms, OkReachesTheFootingMemberOnly) {
    FakeFormContext context;
    const double column = context.Model().GetColumnInfo().m_member.m_material.m_dSteelModulus;
    context.opener.Answer<MaterialBlock>("CSectionConstantDlg", [](MaterialBlock& b) {
        b.material.m_dSteelModulus = 190000.0;
        return forms::kIdOk;
    });
    CFDataFootingMaterial form(context);
    form.OnInitialUpdate();
    form.OnSettings();
    EXPECT_EQ(context.opener.AskedFor().at(0).id, 401);
    EXPECT_DOUBLE_EQ(context.Model().GetFootingMember().m_material.m_dSteelModulus, 190000.0);
    EXPECT_DOUBLE_EQ(context.Model().GetColumnInfo().m_member.m_material.m_dSteelModulus, column);
    // "%10.2e" with a three-digit exponent: nine characters in a field of ten.
    EXPECT_EQ(form.Shown().Text(CMaterialForm::kSteelModulus), " 1.90e+005");
}

}  // namespace
}  // namespace pier::ui::footing_test
