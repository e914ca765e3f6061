// One table over every footing and foundation form that edits through a dialog or sheet: what its
// button leaves behind after OK with a change, OK without one, and Cancel (after the dialog changed
// its copy): the modified flag and the results cleared. The masks are the forms' own, with what the
// reruns of dependent shear checks clear on a document without shear lists (a rerun that finds no
// list leaves that check not done). The foundation type has a table of its own: on piles the
// ground reaction always counts as done.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pier/calc/footing/footing_fixture.h"
#include "pier/ui/dialogs/structure/shape_picker_presenter.h"
#include "pier/ui/forms/footing/footing_blocks.h"
#include "pier/ui/forms/footing/footing_level2_forms.h"
#include "pier/ui/forms/footing/footing_material_forms.h"
#include "pier/ui/forms/footing/footing_option_forms.h"
#include "pier/ui/forms/foundation/f_data_footing_pile_react.h"
#include "pier/ui/forms/foundation/f_data_found_type.h"
#include "pier/ui/forms/foundation/foundation_blocks.h"
#include "pier/ui/forms/materials/material_blocks.h"
#include "../exchange_script.h"

namespace pier::ui::footing_test {
namespace {

using test::Answers;
using test::ExchangeRow;
using test::ExpectExchanges;
using test::FakeFormContext;
using test::Flagged;
using test::Reply;

template <class Form>
std::function<void(FakeFormContext&)> Settings() {
    return test::Press<Form>([](Form& form) { form.OnSettings(); });
}

const auto kNothing = [](FakeFormContext&) {};

// A pile foundation of 12 piles; the pile-reaction form shows the level.
std::function<void(FakeFormContext&)> OnPiles(int level) {
    return [level](FakeFormContext& context) {
        pier_footing_test::ShapeSteppedFooting(context.Model());
        pier_footing_test::PlacePiles(context.Model());
        context.doc.m_nStepPressureLevel = level;
    };
}

TEST(FootingSettingsExchange, EveryFormMarksAndClearsOnlyOnOkAndOkWithoutAChangeStillDoes) {
    const auto material = Answers<MaterialBlock>;
    const auto pileReactions = Answers<PileReactDialogBlock>("CPileReactDlg", [](PileReactDialogBlock& b) { b.sameRow = 0; });
    ExpectExchanges({
        {"level-1 options", 0x3E0, kNothing,
         Answers<FootingOptionSheetBlock>("CPSheetFootingOption",
                                          [](FootingOptionSheetBlock& b) { b.options.Set(kFootMemberEnvironment, 1); }),
         Settings<CFDataFootingOption>()},
        {"footing concrete", 0x3E0, kNothing,
         material("CConcreteAllowDlg", [](MaterialBlock& b) { b.material.m_dDesignStrength = 30.0; }),
         Settings<CFDataFootingConcrete>()},
        {"footing rebar", 0x3E0, kNothing,
         material("CSteelBarAllowDlg", [](MaterialBlock& b) { b.material.m_strSteelGrade = "SD390"; }),
         Settings<CFDataFootingSteelBar>()},
        {"footing section constants", 0x3E0, kNothing,
         material("CSectionConstantDlg", [](MaterialBlock& b) { b.material.m_dModularRatio = 10.0; }),
         Settings<CFDataFootingMaterial>()},
        {"level-2 options", 0x380, kNothing,
         Answers<FootingOptionLv2SheetBlock>("CPSheetFootingOptionLV2", [](FootingOptionLv2SheetBlock& b) { b.motionRule = 1; }),
         Settings<CFDataFootingLV2Option>()},
        // With "せん断照査時のﾚﾍﾞﾙ2地震時の配筋" (on by default) the level-1 shear check runs again.
        {"superstructure inertia", 0x3C0, kNothing,
         Answers<FootingInertiaSheetBlock>("CPSheetFootingEqInfo2",
                                           [](FootingInertiaSheetBlock& b) { b.pages[0].records[0].m_dWU[0] = 900.0; }),
         Settings<CFDataFootingEqInfo>()},
        {"level-2 foundation reactions", 0x380, kNothing,
         Answers<FoundReactionSheetBlock>("CLV2FoundReactDlg",
                                          [](FoundReactionSheetBlock& b) {
                                              b.pages[0].cases.push_back(std::make_unique<CTarvoSafetyLV2FoundResult>());
                                          }),
         Settings<CFDataFootingLV2FoundReact>()},
        {"level-2 foundation reactions (H14)", 0x380, kNothing,
         Answers<FoundReactionSheetBlock>("CLV2FoundReactH14Dlg",
                                          [](FoundReactionSheetBlock& b) {
                                              b.pages[1].cases.push_back(std::make_unique<CTarvoSafetyLV2FoundResult>());
                                          }),
         Settings<CFDataFootingLV2FoundReactH14>()},
        // "せん断照査時の震度法の配筋" on by default: the level-2 shear check runs again.
        {"level-1 pile reactions", 0x360, OnPiles(0), pileReactions, Settings<CFDataFootingPileReact>()},
        {"level-2 pile reactions", 0x3C0, OnPiles(1), pileReactions, Settings<CFDataFootingPileReact>()},
    });
}

// A direct foundation: piles chosen leave the ground reaction done (a pile foundation's always is),
// the direct foundation chosen again clears it with the rest.
TEST(FootingSettingsExchange, TheFoundationTypeClearsItsMaskWhateverIsChosen) {
    constexpr std::int32_t kMask = ShapePickerPresenter::kFoundationTypeClearMask;
    const struct {
        Reply reply;
        std::int32_t cleared;
    } cases[] = {{Reply::OkChanged, kMask & ~CalcBit::GroundReaction}, {Reply::OkUnchanged, kMask}, {Reply::Cancel, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(test::ReplyName(c.reply));
        FakeFormContext context;
        context.AllDone();
        Answers<PickerValues>("CFoundationTypeDlg", [](PickerValues& p) { p.value = 1; })(context.opener, c.reply);
        Settings<CFDataFoundType>()(context);
        EXPECT_EQ(context.doc.IsModified(), c.reply != Reply::Cancel);
        EXPECT_EQ(context.ClearedBits(), Flagged(c.cleared));
    }
}

}  // namespace
}  // namespace pier::ui::footing_test
