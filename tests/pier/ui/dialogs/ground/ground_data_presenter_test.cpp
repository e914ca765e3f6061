// What the four ground-data dialogs decide, without their windows: the closed bounds and their
// messages, the stress format of the unit system, Ｃo of 377 while C* and B* are fixed, the λ mode
// of 638, the initial values and what goes back into the form's block.

#include "common/ui/fields/fake_field_host.h"
#include "pier/ui/dialogs/ground/ground_data_presenter.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

namespace {

using fields_test::FakeFieldHost;
using pier::ui::GroundDataBlock;
using Ground = pier::ui::GroundDataPresenter;

// The recorder is declared before the scope, so it is constructed before the scope takes a
// reference to it and is destroyed after the scope has ended. Swapping the two members would break
// that order.
class GroundData : public ::testing::Test {
protected:
    GroundData() : scope(messages) {}
    // Gives an empty string when nothing was shown, so back() is never called on an empty list.
    std::string LastText() const { return messages.Shown().empty() ? std::string() : messages.Shown().back().text; }
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope;
};

// A dialog as it opens: the block copied in, shown, the input state set.
struct OpenGround {
    // The host is built from the presenter's own fields, so ground must stay declared before host.
    // The block goes in before Open, and the texts the tests read from host are those present once
    // the constructor has finished.
    OpenGround(Ground::Variant variant, const GroundDataBlock& block, std::int32_t units)
        : ground(variant), host(ground.Fields()) {
        ground.CopyIn(block, units);
        ground.Fields().Open();
        ground.UpdateInputState();
    }
    // Types a text and moves the focus on, as a user would with Tab. φ leaves to C and the other
    // fields leave to φ, so the target is never the field just typed into. The result is false
    // when the field refuses the text and keeps the focus.
    bool Enter(int id, const char* text) {
        host.Type(id, text);
        return host.LeaveTo(id, Ground::kPhiId == id ? Ground::kCId : Ground::kPhiId);
    }
    Ground ground;
    FakeFieldHost host;
};

// A new dialog is opened for each case, so a refused text cannot affect the next one. The message
// recorder belongs to the fixture and is shared by all cases.
TEST_F(GroundData, EveryBoundIsClosedAndTheMessageUsesTheFieldsFormat) {
    struct Case {
        int id;
        const char* typed;
        bool passes;
        const char* message;
    };
    // The bound itself must pass and the next value the format can show must not: 85 is taken and
    // 85.01 refused, 0 is the lower limit of tan φB and -0.001 refused. The message writes its
    // bounds with the field's decimals, two for φ, three for tan φB and one for a stress in SI.
    const Case cases[] = {
        {Ground::kPhiId, "85", true, ""},
        {Ground::kPhiId, "0", true, ""},
        {Ground::kPhiId, "85.01", false, "0.00 から 85.00 の範囲で入力してください"},
        {Ground::kTanPhiBId, "100", true, ""},
        {Ground::kTanPhiBId, "-0.001", false, "0.000 から 100.000 の範囲で入力してください"},
        {Ground::kCId, "10000", true, ""},
        {Ground::kCBId, "10000.1", false, "0.0 から 10000.0 の範囲で入力してください"},
    };
    for (const Case& c : cases) {
        OpenGround open(Ground::Variant::Plain367, GroundDataBlock{}, 1);
        // Messages of earlier cases are still in the recorder, so a passing case compares the
        // count with this one instead of expecting an empty list.
        const std::size_t before = messages.Shown().size();
        EXPECT_EQ(open.Enter(c.id, c.typed), c.passes) << c.typed;
        if (!c.passes) {
            EXPECT_EQ(LastText(), c.message) << c.typed;
            // The focus goes back into the refused field, and OK refuses too.
            EXPECT_EQ(open.host.focusedFields.back(), c.id);
            EXPECT_FALSE(open.ground.Fields().OnOk());
        } else {
            EXPECT_EQ(messages.Shown().size(), before) << c.typed;
        }
    }
}

// Only the number of decimals depends on the unit system. The stress limits stay 0 and 10000 in
// both, so the two messages differ just in their format. The texts 30.00 and 0.600 come from the
// values a new block starts with.
TEST_F(GroundData, StressesShowOneDecimalInSiAndTwoInGravitationalUnits) {
    GroundDataBlock block;
    block.c = 12.0;
    block.cB = 3.0;
    OpenGround si(Ground::Variant::Plain367, block, 1);
    EXPECT_EQ(si.host.texts[Ground::kCId], "12.0");
    EXPECT_EQ(si.host.texts[Ground::kCBId], "3.0");
    EXPECT_EQ(si.host.texts[Ground::kPhiId], "30.00");
    EXPECT_EQ(si.host.texts[Ground::kTanPhiBId], "0.600");
    EXPECT_FALSE(si.Enter(Ground::kCId, "-1"));
    EXPECT_EQ(LastText(), "0.0 から 10000.0 の範囲で入力してください");

    OpenGround old(Ground::Variant::Plain367, block, 0);
    EXPECT_EQ(old.host.texts[Ground::kCId], "12.00");
    EXPECT_FALSE(old.Enter(Ground::kCBId, "20000"));
    EXPECT_EQ(LastText(), "0.00 から 10000.00 の範囲で入力してください");

    // A stored value with more decimals than the format's shows them all.
    block.c = 12.345;
    // Rounding 12.345 to the SI format would show 12.3, and the stored digits would be lost to the
    // user.
    OpenGround stored(Ground::Variant::Plain367, block, 1);
    EXPECT_EQ(stored.host.texts[Ground::kCId], "12.345");
}

// With coEditable 0 the value behind Ｃo and the text of its edit part ways: the edit is blank
// although the block holds 4.5. The test follows the value through the reset and OK to show that a
// blank edit is not read back as an empty or zero cohesion.
TEST_F(GroundData, A377WithFixedReferenceValuesLeavesCoBlankYetResetsIt) {
    GroundDataBlock block;
    block.coEditable = 0;
    block.co = 4.5;
    block.lambda = -0.5;
    block.bo = 2.0;
    OpenGround open(Ground::Variant::Reference377, block, 1);
    EXPECT_FALSE(open.ground.CoEnabled());
    EXPECT_EQ(open.host.texts[Ground::kCoId], "");
    EXPECT_EQ(open.host.texts[Ground::kLambdaId], "-0.500");
    open.ground.ResetToInitialValues();
    // λ, μ, Ｂo shown again; Ｃo reset (10 in SI) but its edit stays blank.
    EXPECT_EQ(open.host.texts[Ground::kLambdaId], "-0.300");
    EXPECT_EQ(open.host.texts[Ground::kMuId], "-0.300");
    EXPECT_EQ(open.host.texts[Ground::kBoId], "1.000");
    EXPECT_EQ(open.host.texts[Ground::kCoId], "");
    // The blank edit cannot show the reset, so the value is asked from the presenter itself.
    EXPECT_EQ(open.ground.Co(), 10.0);
    ASSERT_TRUE(open.ground.Fields().OnOk());
    GroundDataBlock back;
    // 7.0 and 8.0 are marker values: if StoreInto wrote these two members for this variant, the
    // markers would be gone.
    back.nu = 7.0;
    back.qo = 8.0;
    open.ground.StoreInto(back);
    EXPECT_EQ(back.co, 10.0);
    EXPECT_EQ(back.lambda, -0.3);
    EXPECT_EQ(back.bo, 1.0);
    // 377 has no υ and no ｑo: the block's stay.
    EXPECT_EQ(back.nu, 7.0);
    EXPECT_EQ(back.qo, 8.0);

    // In gravitational units the reference cohesion is 1.0.
    OpenGround old(Ground::Variant::Reference377, block, 0);
    // The block still holds 4.5, so 1.0 can only come from the reset.
    old.ground.ResetToInitialValues();
    EXPECT_EQ(old.ground.Co(), 1.0);
}

// The three exponents get different values, so one stored in another's place would be noticed. The
// fields show a fixed text in this mode, while the values behind them wait for a return to entry
// mode.
TEST_F(GroundData, A638InMinusOneThirdModeKeepsTheExponentsThroughOk) {
    GroundDataBlock block;
    block.sizeEffectEntered = 0;
    block.lambda = -0.25;
    block.nu = -0.2;
    block.mu = -0.1;
    OpenGround open(Ground::Variant::SizeEffect638, block, 1);
    for (int id : {Ground::kLambdaId, Ground::kNuId, Ground::kMuId}) EXPECT_EQ(open.host.texts[id], "-1/3") << id;
    EXPECT_FALSE(open.ground.ExponentsEditable());
    // OK has to pass with "-1/3" in the fields, which is not a decimal number, and must not
    // replace the stored exponents with anything read from that text.
    ASSERT_TRUE(open.ground.Fields().OnOk());
    GroundDataBlock back;
    open.ground.StoreInto(back);
    EXPECT_EQ(back.sizeEffectEntered, 0);
    EXPECT_EQ(back.lambda, -0.25);
    EXPECT_EQ(back.nu, -0.2);
    EXPECT_EQ(back.mu, -0.1);

    // "入力する" shows the stored values; the initial values leave them and the mode alone.
    open.ground.SelectSizeMode(1);
    EXPECT_EQ(open.host.texts[Ground::kLambdaId], "-0.250");
    EXPECT_EQ(open.host.texts[Ground::kMuId], "-0.100");
    // -100 is the closed lower bound and is taken; 100.001 lies one step of the three-decimal
    // format above the upper bound and is refused.
    EXPECT_TRUE(open.Enter(Ground::kNuId, "-100"));
    EXPECT_FALSE(open.Enter(Ground::kMuId, "100.001"));
    EXPECT_EQ(LastText(), "-100.000 から 100.000 の範囲で入力してください");
    // The refused 100.001 is typed over without leaving the field. OK must therefore take up the
    // pending text itself, and the reset in between must not overwrite it: -0.4 is what reaches
    // the block.
    open.host.Type(Ground::kMuId, "-0.4");
    open.ground.ResetToInitialValues();
    EXPECT_EQ(open.host.texts[Ground::kCoId], "10.0");
    EXPECT_EQ(open.host.texts[Ground::kQoId], "10.0");
    EXPECT_EQ(open.host.texts[Ground::kBoId], "1.000");
    ASSERT_TRUE(open.ground.Fields().OnOk());
    open.ground.StoreInto(back);
    EXPECT_EQ(back.sizeEffectEntered, 1);
    EXPECT_EQ(back.nu, -100.0);
    EXPECT_EQ(back.mu, -0.4);
    EXPECT_EQ(back.lambda, -0.25);
}

// A refused text left in a field would make OK fail. Switching the mode replaces it with "-1/3",
// so OK passes, and λ is -0.3 and not the -200 that was typed.
TEST_F(GroundData, AnExponentRefusedInEntryModeDoesNotSurviveTheSwitchToMinusOneThird) {
    GroundDataBlock block;
    block.sizeEffectEntered = 1;
    OpenGround open(Ground::Variant::SizeEffect638, block, 0);
    EXPECT_FALSE(open.Enter(Ground::kLambdaId, "-200"));
    open.ground.SelectSizeMode(0);
    EXPECT_EQ(open.host.texts[Ground::kLambdaId], "-1/3");
    ASSERT_TRUE(open.ground.Fields().OnOk());
    EXPECT_EQ(open.ground.Lambda(), -0.3);
}

TEST_F(GroundData, ThePlainDialogsGiveBackOnlyTheFourSoilConstants) {
    GroundDataBlock block;
    OpenGround open(Ground::Variant::Slope373, block, 1);
    EXPECT_FALSE(open.ground.HasInitialButton());
    EXPECT_TRUE(open.ground.SheetHasSlope());
    // The vectors are compared element by element, so the order of the ids counts as well as their
    // presence.
    EXPECT_EQ(open.ground.FieldIds(), (std::vector<int>{Ground::kPhiId, Ground::kCId, Ground::kTanPhiBId, Ground::kCBId}));
    EXPECT_TRUE(open.Enter(Ground::kPhiId, "35"));
    GroundDataBlock back;
    // The block to be filled may hold values of other dialogs. The 9.0 markers show that storing
    // here leaves λ and Ｃo alone.
    back.lambda = 9.0;
    back.co = 9.0;
    open.ground.StoreInto(back);
    EXPECT_EQ(back.phi, 35.0);
    EXPECT_EQ(back.lambda, 9.0);
    EXPECT_EQ(back.co, 9.0);
}

// The slope sheet and the initial-value button are independent of each other: the four templates
// cover all four combinations. The picture does not follow from the variant's slope alone either,
// as 373 and 377 both have a slope but use 379 and 382.
TEST(GroundDataVariants, EachTemplateHasItsSheetAndPicture) {
    struct Case {
        int templateId;
        bool slope;
        int bitmap;
        bool initialButton;
    };
    for (const Case c : {Case{367, false, 383, false}, Case{373, true, 379, false}, Case{377, true, 382, true},
                         Case{638, false, 383, true}}) {
        const Ground ground(Ground::VariantOf(c.templateId));
        EXPECT_EQ(ground.TemplateId(), c.templateId);
        EXPECT_EQ(ground.SheetHasSlope(), c.slope) << c.templateId;
        EXPECT_EQ(ground.BitmapId(), c.bitmap) << c.templateId;
        EXPECT_EQ(ground.HasInitialButton(), c.initialButton) << c.templateId;
    }
}

}  // namespace
