// The abutment's options command without its windows, on a scripted opener: the sheet it asks for
// and the values it opens with, and what each Apply puts into the document — the option record, the
// program-wide edition and unit system at once, the modified flag, and the results it clears (every
// member and the stability, not the quantities nor the cost).

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/root/tarvo_option_info.h"
#include "abutment/ui/sheets/options/program_options_command.h"
#include "common/model/globals.h"
#include "common/ui/forms/form_opener.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <vector>

namespace abutment::ui {
namespace {

TEST(AbutmentOptionsCommand, EachApplyStoresTheValuesAndClearsTheMemberAndStabilityResults) {
    test_support::GlobalsScope globals;
    CTamsoloDoc doc;
    CTarvoACalc& model = doc.GetModel();
    model.SetCalcDone(0x1FFF, 1);
    doc.SetModifiedFlag(false);
    const ProgramOptions opened = ProgramOptionsOf(model);

    forms::ScriptedOpener opener;
    int updates = 0;
    std::vector<int> editionsAtApply;
    opener.Answer<ProgramOptionsBlock>(kProgramOptionsSheet.className, [&](ProgramOptionsBlock& block) {
        EXPECT_EQ(block.values.edition, opened.edition);
        EXPECT_EQ(block.values.unitSystem, opened.unitSystem);
        EXPECT_EQ(block.values.minRebarRule, opened.minRebarRule);
        EXPECT_FALSE(doc.IsModified()) << "opening the sheet changes nothing";
        block.values = {2, 0, 3};
        block.apply(block.values);
        editionsAtApply.push_back(g_CodeEdition);
        return forms::kIdCancel;
    });
    RunOptionsCommand(opener, doc, [&] { ++updates; });

    ASSERT_EQ(opener.AskedFor().size(), 1u);
    EXPECT_EQ(opener.AskedFor()[0].id, 123) << "the abutment's caption string";
    EXPECT_EQ(editionsAtApply, std::vector<int>{2}) << "the edition switches at the Apply, not after the sheet";
    EXPECT_EQ(g_UnitSystem, 0);
    CTarvoOptionInfo stored;
    model.GetOptionInfo(stored);
    EXPECT_EQ(stored.m_nCodeEdition, 2);
    EXPECT_EQ(stored.m_nUnitSystem, 0);
    EXPECT_EQ(stored.m_nMinRebarRule, 3);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(updates, 1);

    struct Group {
        const char* what;
        std::int32_t bit;
        bool done;
    };
    const Group groups[] = {{"parapet", 0x1, false},         {"wall", 0x4, false},
                            {"footing level 1", 0x20, false}, {"footing level 2", 0x80, false},
                            {"stability", 0x200, false},      {"quantities", 0x800, true},
                            {"cost", 0x1000, true}};
    for (const Group& group : groups)
        EXPECT_EQ(model.IsCalcDone(group.bit, 1) != 0, group.done) << group.what << " after an applied option";
}

}  // namespace
}  // namespace abutment::ui
