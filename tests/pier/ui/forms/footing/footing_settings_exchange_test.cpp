// One table over every footing and foundation form that edits through a dialog or sheet: what its
// button leaves behind after OK with a change, OK without one, and Cancel (after the dialog changed
// its copy): the modified flag and the results cleared. The masks are the forms' own, with what the
// reruns of dependent shear checks clear on a document without shear lists (a rerun that finds no
// list leaves that check not done), and on piles the ground reaction, which is always done.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pier/calc/footing/footing_fixture.h"
#include "pier/ui/dialogs/structure/shape_picker_presenter.h"
#include "pier/ui/forms/footing/footing_blocks.h"
#include "pier/ui/forms/footing/footing_level2_forms.h"
#include "pier/ui/forms/footing/footing_option_forms.h"
#include "pier/ui/forms/foundation/f_data_footing_pile_react.h"
#include "pier/ui/forms/foundation/f_data_found_type.h"
#include "pier/ui/forms/foundation/foundation_blocks.h"
#include "../fake_form_context.h"

namespace pier::ui::footing_test {
namespace {

using test::FakeFormContext;
using test::Flagged;

enum class Reply { OkChanged, OkUnchanged, Cancel };

using Script = std::function<void(ScriptedOpener&, Reply)>;

template <class Block>
Script Dialog(const char* className, std::function<void(Block&)> change) {
    return [className, change](ScriptedOpener& opener, Reply reply) {
        opener.Answer<Block>(className, [reply, change](Block& block) {
            if (reply != Reply::OkUnchanged) change(block);
            return reply == Reply::Cancel ? kIdCancel : kIdOk;
        });
    };
}

template <class Form>
std::function<void(FakeFormContext&)> Settings() {
    return [](FakeFormContext& context) {
        Form form(context);
        form.OnInitialUpdate();
        form.OnSettings();
    };
}

struct Row {
    std::string form;
    std::int32_t mask;           // cleared after OK with a change
    std::int32_t unchangedMask;  // after OK without one
    std::function<void(FakeFormContext&)> prepare;
    Script script;
    std::function<void(FakeFormContext&)> press;
};

const auto kNothing = [](FakeFormContext&) {};

// A pile foundation of 12 piles; the pile-reaction form shows the level.
std::function<void(FakeFormContext&)> OnPiles(int level) {
    return [level](FakeFormContext& context) {
        pier_footing_test::ShapeSteppedFooting(context.Model());
        pier_footing_test::PlacePiles(context.Model());
        context.doc.m_nStepPressureLevel = level;
    };
}

std::vector<Row> Rows() {
    const Script reactions = Dialog<FoundReactionSheetBlock>("CLV2FoundReactDlg", [](FoundReactionSheetBlock& b) {
        b.pages[0].cases.push_back(std::make_unique<CTarvoSafetyLV2FoundResult>());
    });
    const Script reactionsH14 = Dialog<FoundReactionSheetBlock>("CLV2FoundReactH14Dlg", [](FoundReactionSheetBlock& b) {
        b.pages[1].cases.push_back(std::make_unique<CTarvoSafetyLV2FoundResult>());
    });
    const Script pileReactions = Dialog<PileReactSheetBlock>("CPileReactDlg", [](PileReactSheetBlock& b) { b.sameRow = 0; });
    constexpr std::int32_t kTypeMask = ShapePickerPresenter::kFoundationTypeClearMask;
    return {
        {"level-1 options", 0x3E0, 0x3E0, kNothing,
         Dialog<FootingOptionSheetBlock>("CPSheetFootingOption",
                                         [](FootingOptionSheetBlock& b) { b.options.Set(kFootMemberEnvironment, 1); }),
         Settings<CFDataFootingOption>()},
        {"level-2 options", 0x380, 0x380, kNothing,
         Dialog<FootingOptionLv2SheetBlock>("CPSheetFootingOptionLV2", [](FootingOptionLv2SheetBlock& b) { b.motionRule = 1; }),
         Settings<CFDataFootingLV2Option>()},
        // With "せん断照査時のﾚﾍﾞﾙ2地震時の配筋" (on by default) the level-1 shear check runs again.
        {"superstructure inertia", 0x3C0, 0x3C0, kNothing,
         Dialog<FootingInertiaSheetBlock>("CPSheetFootingEqInfo2",
                                          [](FootingInertiaSheetBlock& b) { b.pages[0].records[0].m_dWU[0] = 900.0; }),
         Settings<CFDataFootingEqInfo>()},
        {"level-2 foundation reactions", 0x380, 0x380, kNothing, reactions, Settings<CFDataFootingLV2FoundReact>()},
        {"level-2 foundation reactions (H14)", 0x380, 0x380, kNothing, reactionsH14,
         Settings<CFDataFootingLV2FoundReactH14>()},
        // Piles chosen: their ground reaction always counts as done.
        {"foundation type", kTypeMask & ~CalcBit::GroundReaction, kTypeMask, kNothing,
         Dialog<PickerValues>("CFoundationTypeDlg", [](PickerValues& p) { p.value = 1; }), Settings<CFDataFoundType>()},
        // "せん断照査時の震度法の配筋" on by default: the level-2 shear check runs again.
        {"level-1 pile reactions", 0x360, 0x360, OnPiles(0), pileReactions, Settings<CFDataFootingPileReact>()},
        {"level-2 pile reactions", 0x3C0, 0x3C0, OnPiles(1), pileReactions, Settings<CFDataFootingPileReact>()},
    };
}

TEST(FootingSettingsExchange, EveryFormMarksAndClearsOnlyOnOkAndOkWithoutAChangeStillDoes) {
    for (const Row& row : Rows()) {
        for (Reply reply : {Reply::OkChanged, Reply::OkUnchanged, Reply::Cancel}) {
            SCOPED_TRACE(row.form + ", " +
                         (reply == Reply::OkChanged ? "OK changed" : reply == Reply::OkUnchanged ? "OK unchanged" : "Cancel"));
            FakeFormContext context;
            row.prepare(context);
            context.AllDone();
            row.script(context.opener, reply);
            row.press(context);
            ASSERT_EQ(context.opener.AskedFor().size(), 1u) << "the dialog opens once";
            const bool ok = reply != Reply::Cancel;
            EXPECT_EQ(context.doc.IsModified(), ok);
            const std::int32_t mask = reply == Reply::OkChanged ? row.mask : row.unchangedMask;
            EXPECT_EQ(context.ClearedBits(), ok ? Flagged(mask) : 0);
        }
    }
}

}  // namespace
}  // namespace pier::ui::footing_test
