// The material forms of the cap beam and the column without a window: the stress values in the
// unit system's format, right-aligned (not trimmed), τc only from edition index 3, the section
// constants in their own formats with an exponent of three digits, the unit captions in the caption
// markup, and the exchange of the member's material with the dialog.

#include <gtest/gtest.h>

#include "common/model/globals.h"
#include "pier/ui/forms/materials/material_blocks.h"
#include "pier/ui/forms/materials/material_forms.h"
#include "../fake_form_context.h"

namespace pier::ui::test {
namespace {

using F = CMaterialForm;

// Checks what the material forms show and what they exchange with their dialog. GiveValues loads a
// member's material with stresses that differ by kind, so a control wired to the wrong kind shows
// a visibly wrong number. Each test sets the global unit system, and the edition where it matters,
// before it creates the form, because both steer what is displayed. The beam and the column hold
// separate materials, and an edit through one must not reach the other.
void GiveValues(CRcMaterial& m) {
    m.m_dDesignStrength = 24.0;
    for (int kind = 0; kind < CConcreteAllowInfo::kValueCount; ++kind) m.m_concreteAllow.SetAllowableStress(kind, 0.5 + kind);
    m.m_strSteelGrade = "SD345";
    for (int kind = 0; kind < 6; ++kind) m.m_rebarAllow.SetValue(kind, 100.0 + 10.0 * kind);
    m.m_dModularRatio = 15.0;
    m.m_dConcreteModulus = 25000.0;
    m.m_dSteelModulus = 200000.0;
    m.m_dUltimateStrain = 0.0035;
}

// Editions 2 and 3 lie on either side of the limit for τc, which is kind 3 and so 0.5 + 3 = 3.5.
// Below the limit the text is empty and the label disabled. The stored 24.0 is not converted
// between unit systems; only the decimals change, two in system 1 and one in system 0.
TEST(MaterialForms, ConcreteStressesRightAlignedAndTauCFromEditionThree) {
    const struct {
        int unitSystem, edition;
        const char* strength;
        const char* tauC;
        const char* unit;
    } cases[] = {
        {1, 4, "     24.00", "      3.50", "(単位：N/@RU[mm][2])"},
        {1, 2, "     24.00", "", "(単位：N/@RU[mm][2])"},
        {0, 3, "      24.0", "       3.5", "(単位：kgf/@RU[cm][2])"},
    };
    for (const auto& c : cases) {
        // Combines both settings into one number for the failure message: 41, 21 and 30 for the
        // three cases.
        SCOPED_TRACE(c.edition * 10 + c.unitSystem);
        FakeFormContext context;
        g_UnitSystem = c.unitSystem;
        g_CodeEdition = c.edition;
        GiveValues(context.Model().GetBeamInfo().m_member.m_material);
        CFDataBeamConcrete form(context);
        form.OnInitialUpdate();
        const FormDisplay& shown = form.Shown();
        EXPECT_EQ(shown.Text(F::kDesignStrength), c.strength);
        EXPECT_EQ(shown.Text(F::kTauC), c.tauC);
        EXPECT_EQ(shown.IsEnabled(F::kTauCLabel), c.edition >= 3);
        EXPECT_EQ(shown.Text(F::kUnitCaption), c.unit);
        // Kind 4 is shown nowhere: τa2 is kind 5 (5.5), the deformed-bar bond kind 8 (8.5).
        EXPECT_EQ(shown.Text(1883), c.unitSystem == 1 ? "      5.50" : "       5.5");
        EXPECT_EQ(shown.Text(1891), c.unitSystem == 1 ? "      8.50" : "       8.5");
    }
}

// The six stresses run from 100 to 150 in steps of 10, so each control must show the value of its
// own kind.
TEST(MaterialForms, RebarGradeAndAllowableStressesByKind) {
    FakeFormContext context;
    g_UnitSystem = 1;
    GiveValues(context.Model().GetColumnInfo().m_member.m_material);
    CFDataColumnSteelBar form(context);
    form.OnInitialUpdate();
    EXPECT_EQ(form.Shown().Text(F::kGrade), "SD345");
    const char* expected[] = {"    100.00", "    110.00", "    120.00", "    130.00", "    140.00", "    150.00"};
    for (int kind = 0; kind < 6; ++kind) EXPECT_EQ(form.Shown().Text(F::kSteelKinds[kind]), expected[kind]);
}

// The ratio is 8 characters wide, the others 10. The exponent needs care: standard formatting
// would give 2.50e+04 with two digits, while the form must show 2.50e+004.
TEST(MaterialForms, SectionConstantsInTheirOwnFormats) {
    FakeFormContext context;
    g_UnitSystem = 1;
    GiveValues(context.Model().GetColumnInfo().m_member.m_material);
    CFDataColumnMaterial form(context);
    form.OnInitialUpdate();
    const FormDisplay& shown = form.Shown();
    EXPECT_EQ(shown.Text(F::kModularRatio), "   15.00");
    EXPECT_EQ(shown.Text(F::kConcreteModulus), " 2.50e+004");
    EXPECT_EQ(shown.Text(F::kSteelModulus), " 2.00e+005");
    EXPECT_EQ(shown.Text(F::kUltimateStrain), "    0.0035");
    EXPECT_EQ(shown.Text(F::kConcreteModulusUnit), "N/@RU[mm][2]");
    EXPECT_EQ(shown.Text(F::kSteelModulusUnit), "N/@RU[mm][2]");
}

TEST(MaterialForms, TheDialogGetsTheMembersMaterialAndTheProgramsSettings) {
    FakeFormContext context;
    g_UnitSystem = 0;
    g_CodeEdition = 2;
    GiveValues(context.Model().GetColumnInfo().m_member.m_material);
    MaterialBlock given;
    // The block is copied before the strength is changed, so the later checks see what the dialog
    // received, not what it returned.
    context.opener.Answer<MaterialBlock>("CConcreteAllowDlg", [&given](MaterialBlock& b) {
        given = b;
        b.material.m_dDesignStrength = 30.0;
        return forms::kIdOk;
    });
    CFDataColumnConcrete form(context);
    form.OnInitialUpdate();
    form.OnSettings();
    EXPECT_EQ(given.material.m_strSteelGrade, "SD345");
    EXPECT_EQ(given.unitSystem, 0);
    EXPECT_EQ(given.edition, 2);
    EXPECT_EQ(context.Model().GetColumnInfo().m_member.m_material.m_dDesignStrength, 30.0);
    // GiveValues was not called for the beam here, so 24.0 is the strength its material starts
    // with in a new model.
    EXPECT_EQ(context.Model().GetBeamInfo().m_member.m_material.m_dDesignStrength, 24.0) << "the beam's untouched";
    // The page must be redrawn after OK, with one decimal since unit system 0 is set.
    EXPECT_EQ(form.Shown().Text(F::kDesignStrength), "      30.0");
}

}  // namespace
}  // namespace pier::ui::test
