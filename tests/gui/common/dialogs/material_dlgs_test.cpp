// The material dialogs on the screen: the concrete allowables set from σck, τc disabled and empty
// before edition 3, the rebar grades of the steel-bar table, the section constants with their
// exponent formats, the unit captions, the range messages and Cancel without a question.

#include "common/rc/steel_bar_table_scope.h"
#include "common/ui/dialogs/materials/view/material_dlgs.h"
#include "common/ui/markup_static.h"
#include "gui/common/user_actions.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <wx/choice.h>
#include <wx/textctrl.h>

namespace {

class MaterialDialogs : public ::testing::Test {
protected:
    // The members are constructed before this body runs, so "globals" already exists when the
    // edition is changed. Tests that need an earlier edition pass it to CopyIn.
    MaterialDialogs() { g_CodeEdition = 4; }
    void TearDown() override {
        // Destroy on a top-level window only marks it for deletion, and the window goes when
        // events are next processed. That is why the pump comes after it.
        if (dialog != nullptr) dialog->Destroy();
        guitest::PumpEvents();
    }
    // The cast is unchecked and the pointer is dereferenced at once, so "dialog" must be set and
    // the id must be that of a text field in it.
    wxTextCtrl& Edit(int id) { return *static_cast<wxTextCtrl*>(dialog->FindWindow(id)); }
    std::string Text(int id) { return Edit(id).GetValue().utf8_string(); }
    wxWindow& Window(int id) { return *dialog->FindWindow(id); }
    static CRcMaterial Material(std::int32_t unitSystem) {
        const test_support::GlobalsScope keep;
        // The unit system is set before Reset so that the defaults are made under it, and the
        // local scope keeps the change from reaching the caller. The grade is written after Reset,
        // which could otherwise replace it.
        g_UnitSystem = unitSystem;
        CRcMaterial material;
        material.Reset();
        material.m_strSteelGrade = "SD295";
        return material;
    }

    test_support::GlobalsScope globals;
    // The dialogs are created with new and belong to the toolkit, so the fixture holds a plain
    // pointer and ends them through Destroy, never delete.
    wxDialog* dialog = nullptr;
    guitest::DialogRun run;
};

TEST_F(MaterialDialogs, ConcreteAllowablesComeFromTheDesignStrengthInGravitationalUnits) {
    g_UnitSystem = 0;
    auto* concrete = new CConcreteAllowDlg(nullptr);
    dialog = concrete;
    CRcMaterial material = Material(0);
    material.m_concreteAllow.Clear();
    concrete->Presenter().CopyIn(material, 0, 4);
    const ConcreteAllowIds& ids = kPierConcreteAllowIds;
    std::vector<std::string> before, after;
    wxString unit;
    const int result = run.Run(*concrete, [&] {
        unit = static_cast<CMarkupStatic&>(Window(ids.unitCaption)).GetPlainText();
        before.push_back(Text(ids.designStrength));
        before.push_back(Text(ids.kinds[3]));
        ASSERT_TRUE(guitest::FocusOn(Edit(ids.kinds[0])));
        guitest::TypeInto(Edit(ids.kinds[0]), "10000");
        // The value is checked when its field is left, so the click into the next field brings the
        // message. 10000 is the upper end named in that message and is itself refused.
        guitest::Click(Edit(ids.kinds[1]));
        guitest::PumpUntil([&] { return !run.Messages().empty(); });
        guitest::PumpEvents();
        // The rule replaces the refused value with every other.
        guitest::Click(Window(ids.autoSet));
        for (const int id : ids.kinds) after.push_back(Text(id));
        guitest::SaveShot(*concrete, "concrete_allow_400_gravitational");
        guitest::Click(Window(wxID_OK));
    });
    EXPECT_EQ(unit, wxString::FromUTF8("(単位：kgf/cm2)"));
    EXPECT_EQ(before, (std::vector<std::string>{"240.0", "0.0"}));
    // The order is that of ids.kinds, so the fourth value is τc, which goes from 0.0 to 3.5. The
    // first, 80.0, has taken the place of the refused 10000.
    EXPECT_EQ(after, (std::vector<std::string>{"80.0", "65.0", "2.3", "3.5", "17.0", "9.0", "8.0", "16.0"}));
    EXPECT_EQ(result, wxID_OK);
    ASSERT_GE(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0], "0.0 から 10000.0 の範囲で入力してください");
    EXPECT_EQ(concrete->Presenter().Result().m_concreteAllow.GetAllowableStress(1), 65.0);
}

TEST_F(MaterialDialogs, BeforeEditionThreeTauCIsDisabledAndStaysEmpty) {
    g_UnitSystem = 1;
    auto* concrete = new CConcreteAllowDlg(nullptr);
    dialog = concrete;
    // The edition reaches the dialog as the last argument. The global stays at 4 from the fixture,
    // so the disabled τc shows that the dialog follows the argument.
    concrete->Presenter().CopyIn(Material(1), 1, 2);
    const ConcreteAllowIds& ids = kPierConcreteAllowIds;
    std::vector<std::string> tauC;
    bool enabled = true;
    const int result = run.Run(*concrete, [&] {
        tauC.push_back(Text(ids.kinds[3]));
        // One flag covers the field and its label: it is false only if both are disabled. It
        // starts as true, so a script that never ran fails the test.
        enabled = Edit(ids.kinds[3]).IsEnabled() || Window(ids.tauCLabel).IsEnabled();
        EXPECT_EQ(Text(ids.designStrength), "24.00");
        guitest::SaveShot(*concrete, "concrete_allow_400_edition2");
        // Setting the values automatically fills the allowables from the rule, and τc must stay
        // empty even then; hence the second reading.
        guitest::Click(Window(ids.autoSet));
        tauC.push_back(Text(ids.kinds[3]));
        // Cancel asks nothing, even after changes.
        guitest::Click(Window(wxID_CANCEL));
    });
    EXPECT_EQ(tauC, (std::vector<std::string>{"", ""}));
    EXPECT_FALSE(enabled);
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_TRUE(run.Messages().empty());
}

// The user picks a grade in the list (the toolkit's choice event).
void PickGrade(wxChoice& list, int index) {
    list.SetSelection(index);
    // SetSelection changes the list without sending an event, so the choice event is built and
    // sent by hand. Without it the dialog would show the new grade but never react to it.
    wxCommandEvent choice(wxEVT_CHOICE, list.GetId());
    choice.SetInt(index);
    choice.SetEventObject(&list);
    list.ProcessWindowEvent(choice);
    guitest::Settle();
}

// In both programs' dialog (pier 448, abutment 369): a grade picked over allowables still unset shows
// its six allowables at once (SD490: 180 160 290 290 290 490 N/mm², the table's line); a value the
// engineer typed then stays through the next pick (SD390), until "自動設定(&A)" takes the grade's.
TEST_F(MaterialDialogs, APickedGradeShowsItsAllowablesAndTypedOnesStayUntilAutoSet) {
    g_UnitSystem = 1;
    rc_test::SteelBarTableScope table({});
    // The grades and their allowables come from this table, so it has to be loaded before the
    // first dialog is created.
    ASSERT_EQ(LoadSteelBarTable(), 1);
    for (const SteelBarAllowIds* ids : {&kPierSteelBarAllowIds, &kAbutmentSteelBarAllowIds}) {
        SCOPED_TRACE("dialog " + std::to_string(ids->templateId));
        auto* steel = new CSteelBarAllowDlg(nullptr, *ids);
        dialog = steel;
        CRcMaterial material = Material(1);
        material.m_rebarAllow = CSteelBarAllowInfo();  // a new member's: nothing set
        steel->Presenter().CopyIn(material, 1);
        std::vector<std::string> grades, opened, picked, keptTyped;
        std::string afterAuto;
        const auto texts = [&] {
            std::vector<std::string> shown;
            for (const int id : ids->kinds) shown.push_back(Text(id));
            return shown;
        };
        const int result = run.Run(*steel, [&] {
            auto& list = static_cast<wxChoice&>(Window(ids->grade));
            for (unsigned i = 0; i < list.GetCount(); ++i) grades.push_back(list.GetString(i).utf8_string());
            EXPECT_EQ(list.GetStringSelection(), "SD295");
            opened = texts();
            guitest::SaveShot(*steel, "steel_bar_allow_" + std::to_string(ids->templateId));
            // The index follows the order of the list compared below, SD345, SD295, SD390, SD490,
            // SR235, so 3 is SD490 and 2 is SD390.
            PickGrade(list, 3);  // SD490
            picked = texts();
            guitest::SaveShot(*steel, "steel_bar_allow_" + std::to_string(ids->templateId) + "_picked");
            ASSERT_TRUE(guitest::FocusOn(Edit(ids->kinds[5])));
            guitest::TypeInto(Edit(ids->kinds[5]), "480");
            // Moving the focus makes the dialog take over the typed 480. Only after that does it
            // count as the engineer's own value when the next grade is picked.
            ASSERT_TRUE(guitest::FocusOn(Edit(ids->kinds[0])));  // the field is left
            guitest::PumpEvents();
            PickGrade(list, 2);  // SD390
            keptTyped = texts();
            guitest::Click(Window(ids->autoSet));
            afterAuto = Text(ids->kinds[5]);
            guitest::Click(Window(wxID_OK));
        });
        EXPECT_EQ(grades, (std::vector<std::string>{"SD345", "SD295", "SD390", "SD490", "SR235"}));
        EXPECT_EQ(opened, std::vector<std::string>(6, "0.00"));
        EXPECT_EQ(picked, (std::vector<std::string>{"180.00", "160.00", "290.00", "290.00", "290.00", "490.00"}))
            << "the allowables of the grade picked";
        // Five values are still those of SD490 although SD390 is selected: one typed value
        // protects the whole set, not just its own field.
        EXPECT_EQ(keptTyped, (std::vector<std::string>{"180.00", "160.00", "290.00", "290.00", "290.00", "480.00"}))
            << "the engineer's own yield point and the values with it are kept through another pick";
        EXPECT_EQ(afterAuto, "390.00");
        EXPECT_EQ(result, wxID_OK);
        EXPECT_EQ(steel->Presenter().Result().m_strSteelGrade, "SD390");
        EXPECT_EQ(steel->Presenter().Result().m_rebarAllow.GetValue(2), 230.0);
        // Leaving the loop here keeps "dialog" set, so TearDown destroys it. On the normal path
        // the pointer is cleared after Destroy, so that TearDown does not destroy the same dialog
        // twice.
        if (::testing::Test::HasFailure()) break;
        dialog->Destroy();
        dialog = nullptr;
        guitest::PumpEvents();
    }
}

TEST_F(MaterialDialogs, SectionConstantsShowExponentsOfThreeDigitsAndRefuseTheUpperBound) {
    g_UnitSystem = 1;
    auto* constants = new CSectionConstantDlg(nullptr);
    dialog = constants;
    CRcMaterial material = Material(1);
    // The ratio starts at 10.0, different from the 15.00 that the automatic setting gives, so the
    // final value cannot be one left over from the start.
    material.m_dModularRatio = 10.0;
    constants->Presenter().CopyIn(material, 1, 4);
    const SectionConstantIds& ids = kPierSectionConstantIds;
    std::vector<std::string> shown;
    wxString unit;
    const int result = run.Run(*constants, [&] {
        unit = static_cast<CMarkupStatic&>(Window(ids.steelModulusUnit)).GetPlainText();
        guitest::SaveShot(*constants, "section_constant_401");
        ASSERT_TRUE(guitest::FocusOn(Edit(ids.modularRatio)));
        guitest::TypeInto(Edit(ids.modularRatio), "100000");
        guitest::Click(Window(wxID_OK));
        guitest::PumpUntil([&] { return !run.Messages().empty(); });
        guitest::PumpEvents();
        // 99999.99 is the largest value with two decimals below the refused bound. It is accepted
        // without a second message, which the count of exactly one message confirms, and the
        // automatic setting then replaces it.
        guitest::TypeInto(Edit(ids.modularRatio), "99999.99");
        guitest::Click(Window(ids.autoSet));
        for (const int id : {ids.modularRatio, ids.concreteModulus, ids.steelModulus, ids.ultimateStrain})
            shown.push_back(Text(id));
        guitest::Click(Window(wxID_OK));
    });
    EXPECT_EQ(unit, "N/mm2");
    EXPECT_EQ(result, wxID_OK);
    ASSERT_EQ(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0], "0.00 から 100000.00 の範囲で入力してください");
    // The exponent has three digits, 2.50e+004, where standard C formatting with %e gives
    // 2.50e+04. The text is only the display: the result below still holds the plain number
    // 200000.
    EXPECT_EQ(shown, (std::vector<std::string>{"15.00", "2.50e+004", "2.00e+005", "0.0035"}));
    EXPECT_EQ(constants->Presenter().Result().m_dSteelModulus, 200000.0);
}

}  // namespace
