// What the material dialogs decide, without their windows: the concrete allowable stresses from the
// design strength, the rebar grades of the steel-bar table, the section constants, their formats,
// ranges and messages.

#include "common/rc/steel_bar_table_scope.h"
#include "common/ui/dialogs/materials/concrete_allow_presenter.h"
#include "common/ui/dialogs/materials/section_constant_presenter.h"
#include "common/ui/dialogs/materials/steel_bar_allow_presenter.h"
#include "common/ui/fields/fake_field_host.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using fields_test::FakeFieldHost;

class MaterialPresenters : public ::testing::Test {
protected:
    MaterialPresenters() : scope(messages) {}
    std::string LastText() const { return messages.Shown().empty() ? std::string() : messages.Shown().back().text; }

    // A material of σck 24 N/mm² (240 kgf/cm²) whose allowables are all 1, so that what the rule
    // sets shows.
    static CRcMaterial Material(std::int32_t unitSystem) {
        const test_support::GlobalsScope keep;
        g_UnitSystem = unitSystem;
        CRcMaterial material;
        material.Reset();
        for (int kind = 0; kind < CConcreteAllowInfo::kValueCount; ++kind) material.m_concreteAllow.SetAllowableStress(kind, 1.0);
        for (int kind = 0; kind < CSteelBarAllowInfo::kKindCount; ++kind) material.m_rebarAllow.SetValue(kind, 1.0);
        return material;
    }

    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope;
};

std::vector<std::string> ShownKinds(const ConcreteAllowPresenter& dialog, FakeFieldHost& host) {
    std::vector<std::string> texts;
    for (const int id : dialog.Ids().kinds) texts.push_back(host.texts[id]);
    return texts;
}

// The rule of the design standard for σck = 240 kgf/cm² (d = 240), member kind 0, edition index 4,
// worked by hand: σca = 240/3 = 80; σcaN = 80 − 15 = 65; τa1 = (240 − 210)/300 + 2.2 = 2.3;
// τc = (240 − 240)/150 + 3.5 = 3.5; τa2 = (240 − 210)/30 + 16 = 17; τa3 = (240 − 210)/60 + 8.5 = 9.0;
// bond (240 ≤ d < 400) round (240 − 240)/60 + 8 = 8, deformed (240 − 240)/30 + 16 = 16. In SI each
// is a tenth (N/mm²).
TEST_F(MaterialPresenters, AutoSetFillsTheConcreteAllowablesByTheRuleInBothUnitSystems) {
    struct Case {
        std::int32_t unitSystem;
        const char* strength;
        std::vector<std::string> shown;
        std::vector<double> values;  // kinds 0, 1, 2, 3, 5, 6, 7, 8
    };
    const Case cases[] = {
        {1, "24.00", {"8.00", "6.50", "0.23", "0.35", "1.70", "0.90", "0.80", "1.60"},
         {8.0, 6.5, 0.23, 0.35, 1.7, 0.9, 0.8, 1.6}},
        {0, "240.0", {"80.0", "65.0", "2.3", "3.5", "17.0", "9.0", "8.0", "16.0"},
         {80.0, 65.0, 2.3, 3.5, 17.0, 9.0, 8.0, 16.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unitSystem);
        g_UnitSystem = c.unitSystem;
        ConcreteAllowPresenter dialog;
        FakeFieldHost host(dialog.Fields());
        dialog.CopyIn(Material(c.unitSystem), c.unitSystem, 4);
        dialog.Fields().Open();
        dialog.UpdateTauC();
        EXPECT_EQ(host.texts[dialog.Ids().designStrength], c.strength);
        EXPECT_EQ(ShownKinds(dialog, host), std::vector<std::string>(8, c.unitSystem ? "1.00" : "1.0"));
        dialog.AutoSet();
        EXPECT_EQ(ShownKinds(dialog, host), c.shown);
        const CRcMaterial& result = dialog.Result();
        for (std::size_t i = 0; i < 8; ++i)
            EXPECT_NEAR(result.m_concreteAllow.GetAllowableStress(ConcreteAllowPresenter::kShownKinds[i]), c.values[i], 1e-9)
                << "kind " << ConcreteAllowPresenter::kShownKinds[i];
    }
}

TEST_F(MaterialPresenters, BeforeEditionThreeTauCIsEmptyYetComputedAndStored) {
    ConcreteAllowPresenter dialog;
    FakeFieldHost host(dialog.Fields());
    dialog.CopyIn(Material(1), 1, 2);
    dialog.Fields().Open();
    dialog.UpdateTauC();
    const int tauC = dialog.IdOfKind(3);
    EXPECT_FALSE(dialog.TauCEnabled());
    EXPECT_EQ(host.texts[tauC], "");
    dialog.AutoSet();
    EXPECT_EQ(host.texts[tauC], "");
    // τc = (240 − 240)/150 + 3.5 = 3.5 kgf/cm², 0.35 N/mm²; τa1 by the older line:
    // (240 − 210)·0.01 + 3.6 = 3.9 kgf/cm², 0.39 N/mm².
    EXPECT_NEAR(dialog.Result().m_concreteAllow.GetAllowableStress(3), 0.35, 1e-9);
    EXPECT_EQ(host.texts[dialog.IdOfKind(2)], "0.39");
}

TEST_F(MaterialPresenters, TheDesignStrengthAloneChangesNoAllowableAndEveryBoundIsOpen) {
    for (const std::int32_t unitSystem : {1, 0}) {
        SCOPED_TRACE(unitSystem);
        messages.Clear();
        ConcreteAllowPresenter dialog;
        FakeFieldHost host(dialog.Fields());
        dialog.CopyIn(Material(unitSystem), unitSystem, 4);
        dialog.Fields().Open();
        const int strength = dialog.Ids().designStrength;
        host.Type(strength, "30");
        EXPECT_TRUE(host.LeaveTo(strength, dialog.Ids().kinds[0]));
        EXPECT_EQ(dialog.Result().m_dDesignStrength, 30.0);
        EXPECT_EQ(dialog.Result().m_concreteAllow.GetAllowableStress(0), 1.0);

        for (const int id : {strength, dialog.Ids().kinds[0], dialog.Ids().kinds[7]}) {
            for (const char* refused : {"0", "10000"}) {
                host.Type(id, refused);
                EXPECT_FALSE(host.LeaveTo(id, dialog.Ids().autoSet)) << id << " " << refused;
            }
            host.Type(id, "9999.9");
            EXPECT_TRUE(host.LeaveTo(id, dialog.Ids().autoSet));
        }
        EXPECT_EQ(LastText(), unitSystem ? "0.00 から 10000.00 の範囲で入力してください"
                                         : "0.0 から 10000.0 の範囲で入力してください");
        EXPECT_EQ(messages.Shown().size(), 6u);
        // No question on Cancel.
        EXPECT_TRUE(dialog.Fields().OnCancel());
        EXPECT_EQ(messages.Shown().size(), 6u);
    }
}

// The pier program's STEELBAR.TBL in its folder under the data folder: SD345, SD295, SD390, SD490,
// SR235.
TEST_F(MaterialPresenters, TheGradeListIsTheTablesAndAnUnknownGradeBecomesTheFirst) {
    rc_test::SteelBarTableScope table({});
    ASSERT_EQ(LoadSteelBarTable(), 1);
    CRcMaterial material = Material(1);
    material.m_strSteelGrade = "SD999";
    SteelBarAllowPresenter dialog;
    FakeFieldHost host(dialog.Fields());
    dialog.CopyIn(material, 1);
    dialog.Fields().Open();
    dialog.FillGrades();
    EXPECT_EQ(dialog.Grades(), (std::vector<std::string>{"SD345", "SD295", "SD390", "SD490", "SR235"}));
    EXPECT_EQ(dialog.SelectedGrade(), 0);
    EXPECT_EQ(dialog.Result().m_strSteelGrade, "SD345");

    // Another grade keeps the six values until "自動設定(&A)".
    dialog.SelectGrade(2);
    EXPECT_EQ(dialog.Result().m_strSteelGrade, "SD390");
    EXPECT_EQ(dialog.Result().m_rebarAllow.GetValue(5), 1.0);
    dialog.AutoSet();
    const double sd390[] = {180, 160, 230, 230, 230, 390};  // the table's N/mm² line of SD390
    for (int kind = 0; kind < 6; ++kind) EXPECT_EQ(dialog.Result().m_rebarAllow.GetValue(kind), sd390[kind]) << kind;
    EXPECT_EQ(host.texts[dialog.Ids().kinds[5]], "390.00");

    // A known grade is selected as it is; the gravitational values come from the table's first line.
    g_UnitSystem = 0;
    material.m_strSteelGrade = "SR235";
    SteelBarAllowPresenter older;
    FakeFieldHost olderHost(older.Fields());
    older.CopyIn(material, 0);
    older.Fields().Open();
    older.FillGrades();
    EXPECT_EQ(older.SelectedGrade(), 4);
    older.AutoSet();
    EXPECT_EQ(olderHost.texts[older.Ids().kinds[0]], "1400.0");
    EXPECT_EQ(olderHost.texts[older.Ids().kinds[5]], "2400.0");
}

// A grade picked in the list brings its six allowables from the steel-bar table (the lines of
// STEELBAR.TBL: SD345 180 160 200 200 200 345 N/mm², SD390 180 160 230 230 230 390 N/mm², SR235
// 1400 1400 1400 1400 1400 2400 kgf/cm²), as "自動設定(&A)" would, while the values shown are unset
// (0) or the table's values of the grade shown before; allowables the engineer set himself (typed
// here, or stored in the document) stay.
TEST_F(MaterialPresenters, APickedGradeBringsItsAllowablesUnlessTheEngineerSetHisOwn) {
    rc_test::SteelBarTableScope table({});
    ASSERT_EQ(LoadSteelBarTable(), 1);
    struct Case {
        const char* what;
        std::int32_t unitSystem;
        const char* grade;                // the material's grade as the dialog opens
        std::array<double, 6> stored;     // its allowables
        const char* typed;                // typed into the first allowable before the pick, or null
        int picked;
        std::array<double, 6> expected;   // the allowables after the pick
        const char* shownYield;           // the yield point's field after the pick
    };
    const std::array<double, 6> none{};
    const std::array<double, 6> sd345{180, 160, 200, 200, 200, 345};
    const std::array<double, 6> sd390{180, 160, 230, 230, 230, 390};
    const Case cases[] = {
        {"a new member, nothing set: SD345 picked", 1, "", none, nullptr, 0, sd345, "345.00"},
        {"SD345's own values: SD390 picked", 1, "SD345", sd345, nullptr, 2, sd390, "390.00"},
        {"unset values in gravitational units: SR235 picked", 0, "", none, nullptr, 4,
         {1400, 1400, 1400, 1400, 1400, 2400}, "2400.0"},
        {"the engineer typed 185 over SD345's 180: SD390 picked, his values stay", 1, "SD345", sd345, "185", 2,
         {185, 160, 200, 200, 200, 345}, "345.00"},
        {"values of his own stored: SD390 picked, they stay", 1, "SD345", {170, 150, 190, 190, 190, 340}, nullptr, 2,
         {170, 150, 190, 190, 190, 340}, "340.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_UnitSystem = c.unitSystem;
        CRcMaterial material = Material(c.unitSystem);
        material.m_strSteelGrade = c.grade;
        for (int kind = 0; kind < 6; ++kind) material.m_rebarAllow.SetValue(kind, c.stored[static_cast<std::size_t>(kind)]);
        SteelBarAllowPresenter dialog;
        FakeFieldHost host(dialog.Fields());
        dialog.CopyIn(material, c.unitSystem);
        dialog.Fields().Open();
        dialog.FillGrades();
        if (c.typed != nullptr) {
            host.Type(dialog.Ids().kinds[0], c.typed);
            ASSERT_TRUE(host.LeaveTo(dialog.Ids().kinds[0], dialog.Ids().grade));
        }
        dialog.SelectGrade(c.picked);
        EXPECT_EQ(dialog.Result().m_strSteelGrade, dialog.Grades()[static_cast<std::size_t>(c.picked)]);
        for (int kind = 0; kind < 6; ++kind)
            EXPECT_EQ(dialog.Result().m_rebarAllow.GetValue(kind), c.expected[static_cast<std::size_t>(kind)])
                << "rebar allowable of kind " << kind << " after the grade was picked";
        EXPECT_EQ(host.texts[dialog.Ids().kinds[5]], c.shownYield) << "the yield point's field";
    }
}

// A new document's material has no grade and no rebar allowables: the list selects nothing (not the
// table's first grade above allowables of 0.00), OK keeps the grade unset, and picking one sets it.
TEST_F(MaterialPresenters, AMaterialWithoutAGradeShowsNoGradeUntilOneIsPicked) {
    rc_test::SteelBarTableScope table({});
    ASSERT_EQ(LoadSteelBarTable(), 1);
    CRcMaterial material = Material(1);
    material.m_strSteelGrade.clear();
    SteelBarAllowPresenter dialog;
    FakeFieldHost host(dialog.Fields());
    dialog.CopyIn(material, 1);
    dialog.Fields().Open();
    dialog.FillGrades();
    EXPECT_EQ(dialog.Grades().size(), 5u);
    EXPECT_EQ(dialog.SelectedGrade(), -1) << "an unset grade is shown as the table's first";
    EXPECT_EQ(dialog.Result().m_strSteelGrade, "") << "opening the dialog set a grade nobody chose";
    dialog.SelectGrade(1);
    EXPECT_EQ(dialog.Result().m_strSteelGrade, "SD295");
}

// Mended: a table without grades used to select entry 0 of the empty list and hand back an empty
// grade name. The list stays empty, the name and the values stay.
TEST_F(MaterialPresenters, ATableWithoutGradesKeepsTheGradeName) {
    rc_test::SteelBarTableScope table(rc_test::FixtureFolder("missing"));
    CRcMaterial material = Material(1);
    material.m_strSteelGrade = "SD345";
    SteelBarAllowPresenter dialog;
    FakeFieldHost host(dialog.Fields());
    dialog.CopyIn(material, 1);
    dialog.Fields().Open();
    dialog.FillGrades();
    EXPECT_TRUE(dialog.Grades().empty());
    EXPECT_EQ(dialog.SelectedGrade(), -1);
    dialog.SelectGrade(0);
    dialog.AutoSet();
    EXPECT_EQ(dialog.Result().m_strSteelGrade, "SD345");
    EXPECT_EQ(dialog.Result().m_rebarAllow.GetValue(0), 1.0);
    EXPECT_EQ(LastText(), CSteelBarTable::kNotReady);
}

// For σck 24 N/mm² at edition index 4: Ec = 25000 N/mm² (the standard's table), Es = 200000 N/mm²,
// n = 15 and εcu = 0.0035.
TEST_F(MaterialPresenters, SectionConstantsAutoSetAndTheirOwnFormatsAndRanges) {
    CRcMaterial material = Material(1);
    material.m_dConcreteModulus = 1.0;
    material.m_dSteelModulus = 1.0;
    material.m_dModularRatio = 1.0;
    material.m_dUltimateStrain = 1.0;
    SectionConstantPresenter dialog;
    FakeFieldHost host(dialog.Fields());
    dialog.CopyIn(material, 1, 4);
    dialog.Fields().Open();
    const SectionConstantIds& ids = dialog.Ids();
    dialog.AutoSet();
    EXPECT_EQ(host.texts[ids.concreteModulus], "2.50e+004");
    EXPECT_EQ(host.texts[ids.steelModulus], "2.00e+005");
    EXPECT_EQ(host.texts[ids.modularRatio], "15.00");
    EXPECT_EQ(host.texts[ids.ultimateStrain], "0.0035");
    EXPECT_EQ(dialog.Result().m_dConcreteModulus, 25000.0);

    struct Case {
        int id;
        const char* typed;
        bool passes;
    };
    const Case cases[] = {{ids.modularRatio, "100000", false}, {ids.modularRatio, "99999.99", true},
                          {ids.concreteModulus, "0", false},   {ids.concreteModulus, "1e20", false},
                          {ids.concreteModulus, "30000", true}, {ids.ultimateStrain, "100", false},
                          {ids.ultimateStrain, "0.003", true}};
    std::vector<std::string> refusals;
    for (const Case& c : cases) {
        const std::size_t before = messages.Shown().size();
        host.Type(c.id, c.typed);
        EXPECT_EQ(host.LeaveTo(c.id, ids.autoSet), c.passes) << c.typed;
        if (messages.Shown().size() > before) refusals.push_back(LastText());
    }
    EXPECT_EQ(refusals, (std::vector<std::string>{"0.00 から 100000.00 の範囲で入力してください",
                                                  "0.00e+000 から 1.00e+020 の範囲で入力してください",
                                                  "0.00e+000 から 1.00e+020 の範囲で入力してください",
                                                  "0.0000 から 100.0000 の範囲で入力してください"}));
    EXPECT_EQ(host.texts[ids.modularRatio], "99999.99");
    EXPECT_EQ(host.texts[ids.concreteModulus], "3.00e+004");
    EXPECT_EQ(dialog.Result().m_dModularRatio, 99999.99);
    EXPECT_EQ(dialog.Result().m_dUltimateStrain, 0.003);
}

}  // namespace
