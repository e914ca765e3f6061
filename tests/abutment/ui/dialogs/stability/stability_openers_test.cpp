// The openers of the abutment's ground-data dialogs and of its allowable-values sheet, on a scripted
// dialog: what each takes back on OK, which results it clears, and that Cancel changes nothing.

#include "abutment/ui/dialogs/stability/stability_openers.h"

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/root/tarvo_body_option.h"
#include "common/model/stability/safety_direct_info.h"

#include "support/abutment_result_bits.h"

#include <gtest/gtest.h>

#include <string>

namespace abutment::ui {
namespace {

// A document whose every result is valid.
class StabilityOpenerTest : public ::testing::Test {
protected:
    // Tests also call this by hand to make the results valid again between two rounds. It leaves
    // the record alone, so values stored in the first round are still there in the second.
    void SetUp() override {
        document.GetModel().SetCalcDone(test_support::kAbutmentResultBits, 1);
        document.SetModifiedFlag(false);
    }
    // A reference to the live record. A test that needs the earlier values takes a copy before it
    // runs the opener.
    const CTarvoSafetyDirectInfo& Record() const { return document.GetModel().GetSafetyDirectRecord(); }
    std::int32_t ValidBits() const { return test_support::ValidAbutmentResults(document.GetModel()); }

    CTamsoloDoc document;
};

// Every value that one of the dialogs edits, and one none of them does (the allowable qa, the
// stability options).
int EditEverything(CTarvoSafetyDirectInfo& record) {
    // Values of several dialogs are mixed on purpose: each opener must pick out its own and drop
    // the others, and the tests check both halves.
    record.m_dPhi = 35.0;
    record.m_slopes[1].m_dH1 = 2.5;
    record.m_slopes[0].m_dBeta = 85.0;
    record.m_dLambda = -0.5;
    record.m_dCo = 250.0;
    record.m_dNu = -0.7;
    record.m_dQo = 44.0;
    record.SetSizeExponentsEntered(1);
    record.m_ordinaryAllow.m_dQa = 777.0;
    record.m_nBaseShape = 0;
    // Returned so that the function can serve directly as an answer; callers that cancel or go on
    // editing ignore it.
    return forms::kIdOk;
}

// The same on the block of the ground-data dialogs (the allowable qa and the stability options are
// not theirs: the block does not carry them).
int EditEverything(ground_dialogs::GroundDataBlock& block) {
    // The numbers match those of the record version, so one set of expected values fits both.
    block.phi = 35.0;
    block.directions[1].h1 = 2.5;
    block.directions[0].beta = 85.0;
    block.lambda = -0.5;
    block.co = 250.0;
    block.nu = -0.7;
    block.qo = 44.0;
    block.sizeEffectEntered = 1;
    return forms::kIdOk;
}

// The answer changes the whole block whichever dialog is open, so it is the opener that has to
// hold back what the template does not show. For 334 the block returns with λ -0.5 and the record
// must keep its old λ; for 344 and 638 it takes the -0.5.
TEST_F(StabilityOpenerTest, GroundDataOkTakesBackItsOwnValuesAndClearsItsResults) {
    const struct {
        int templateId;
        const char* className;
        bool reference;   // λ, μ, Ｃo, Ｂo
        bool sizeEffect;  // υ, ｑo and the exponent switch
        // Bits that must be gone after OK: 0x600 is bits 9 and 10, and 0x7E0 is bits 5 to 10,
        // which includes them.
        std::int32_t cleared;
    } cases[] = {
        {334, "CGroundDataDlg", false, false, 0x600},
        {340, "CGroundData373Dlg", false, false, 0x600},
        {344, "CGroundData377Dlg", true, false, 0x600},
        {638, "CGroundData638Dlg", true, true, 0x7E0},
    };
    // Must be a copy, since the record it is compared with changes in each round.
    const CTarvoSafetyDirectInfo before = Record();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.templateId);
        // This and the next line undo the round before. Without them the row of 340 would find φ
        // already at 35.0 and pass even if its opener stored nothing.
        SetUp();
        document.GetModel().SetSafetyDirectInfo(before);
        forms::ScriptedOpener opener;
        opener.Answer<ground_dialogs::GroundDataBlock>(
            c.className, [](ground_dialogs::GroundDataBlock& block) { return EditEverything(block); });
        ASSERT_TRUE(EditGroundData(opener, document, c.templateId));
        // Stops the test before the element below is read from an empty list.
        ASSERT_EQ(opener.AskedFor().size(), 1u);
        EXPECT_EQ(opener.AskedFor()[0].id, c.templateId);

        EXPECT_DOUBLE_EQ(Record().m_dPhi, 35.0);
        EXPECT_DOUBLE_EQ(Record().m_slopes[1].m_dH1, 2.5);
        EXPECT_DOUBLE_EQ(Record().m_slopes[0].m_dBeta, 85.0);
        EXPECT_DOUBLE_EQ(Record().m_dLambda, c.reference ? -0.5 : before.m_dLambda);
        EXPECT_DOUBLE_EQ(Record().m_dCo, c.reference ? 250.0 : before.m_dCo);
        EXPECT_DOUBLE_EQ(Record().m_dNu, c.sizeEffect ? -0.7 : before.m_dNu);
        EXPECT_DOUBLE_EQ(Record().m_dQo, c.sizeEffect ? 44.0 : before.m_dQo);
        // Goes through the accessors here as in the edits; a dialog without the switch must leave
        // the old state although the block came back with 1.
        EXPECT_EQ(Record().GetSizeExponentsEntered(), c.sizeEffect ? 1 : before.GetSizeExponentsEntered());
        EXPECT_DOUBLE_EQ(Record().m_ordinaryAllow.m_dQa, before.m_ordinaryAllow.m_dQa);
        EXPECT_EQ(Record().m_nBaseShape, before.m_nBaseShape);

        EXPECT_TRUE(document.IsModified());
        // Compared as a whole mask, so clearing too much fails just as clearing too little does.
        EXPECT_EQ(ValidBits(), test_support::kAbutmentResultBits & ~c.cleared);
    }
}

// This sheet's block is the whole record, so the answer can also change φ and the base shape. The
// opener must take the allowable values and leave those two.
TEST_F(StabilityOpenerTest, SafeAllowOkTakesBackTheTenValuesEvenUnchangedAndClearsTheStability) {
    forms::ScriptedOpener opener;
    opener.Answer<CTarvoSafetyDirectInfo>("CPSheetSafeAllow", [](CTarvoSafetyDirectInfo& record) {
        EditEverything(record);
        record.m_seismicAllow.m_dFc = 4.5;  // a value of a page switched off goes back as it is
        return forms::kIdOk;
    });
    // Answers the second opening below with a plain OK and no edit.
    opener.AnswerOk<CTarvoSafetyDirectInfo>("CPSheetSafeAllow");
    const CTarvoSafetyDirectInfo before = Record();

    ASSERT_TRUE(EditSafeAllow(opener, document));
    EXPECT_EQ(opener.AskedFor()[0].id, 142);
    EXPECT_DOUBLE_EQ(Record().m_ordinaryAllow.m_dQa, 777.0);
    EXPECT_DOUBLE_EQ(Record().m_seismicAllow.m_dFc, 4.5);
    EXPECT_DOUBLE_EQ(Record().m_dPhi, before.m_dPhi);
    EXPECT_EQ(Record().m_nBaseShape, before.m_nBaseShape);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(ValidBits(), test_support::kAbutmentResultBits & ~0x600);

    // Unchanged, OK still clears.
    SetUp();
    ASSERT_TRUE(EditSafeAllow(opener, document));
    // Still the value of the first round, because SetUp does not reset the record.
    EXPECT_DOUBLE_EQ(Record().m_ordinaryAllow.m_dQa, 777.0);
    EXPECT_EQ(ValidBits(), test_support::kAbutmentResultBits & ~0x600);
}

// Every option int the sheet edits, in the record's order.
using OptionMember = std::int32_t CTarvoSafetyDirectInfo::*;
// 22 members: the eight radio groups, the eleven check boxes and the three method lists of the
// sheet. The test numbers them by their place here, so an option added to the sheet belongs in
// this list, and one placed before the last shifts the expected number at the end of the test.
const OptionMember kSheetOptions[] = {
    &CTarvoSafetyDirectInfo::m_nSlopePosition,        &CTarvoSafetyDirectInfo::m_nBaseShape,
    &CTarvoSafetyDirectInfo::m_nLevelCapacityMethod,  &CTarvoSafetyDirectInfo::m_nSlopeCapacityMethod,
    &CTarvoSafetyDirectInfo::m_nLevelOnSlopeMethod,   &CTarvoSafetyDirectInfo::m_nBearingFactorInput,
    &CTarvoSafetyDirectInfo::m_nSlopeFactorGraph,     &CTarvoSafetyDirectInfo::m_nStepBackSlope,
    &CTarvoSafetyDirectInfo::m_nSizeEffectFixed,      &CTarvoSafetyDirectInfo::m_nSlidingBaseWidth,
    &CTarvoSafetyDirectInfo::m_nLiveLoadRule,         &CTarvoSafetyDirectInfo::m_bSlopeAngleCorrection,
    &CTarvoSafetyDirectInfo::m_bEmbedmentIncrease,    &CTarvoSafetyDirectInfo::m_bDeadLoadBuoyancy,
    &CTarvoSafetyDirectInfo::m_bCrossEccentricity,    &CTarvoSafetyDirectInfo::m_bStepReactionCorrection,
    &CTarvoSafetyDirectInfo::m_bStepSurfaceCheck,     &CTarvoSafetyDirectInfo::m_bDeadLoadOverload,
    &CTarvoSafetyDirectInfo::m_nOption21,             &CTarvoSafetyDirectInfo::m_bRecalcEarthPressure,
    &CTarvoSafetyDirectInfo::m_bBearingCapacityCheck, &CTarvoSafetyDirectInfo::m_nFactorGraph,
};

// Gives each option its own number and hands back changes that are not the sheet's as well, namely
// φ, the allowable qa, the exponent switch and the step position, which the document must not take
// over.
TEST_F(StabilityOpenerTest, SafeOptionOkTakesBackEveryOptionOfTheSheetAndClearsFootingAndStability) {
    CTarvoBodyOption body;
    document.GetModel().GetBodyOption(body);
    body.m_nStepPosition = 3;
    document.GetModel().SetBodyOption(body);
    // Run again because the body option has just been changed; the modified flag and the cleared
    // bits seen later must come from the opener.
    SetUp();
    const CTarvoSafetyDirectInfo before = Record();

    // Starts at a value that no step position has here, so an answer that was not called cannot
    // pass for the expected 3.
    std::int32_t stepShown = -1;
    forms::ScriptedOpener opener;
    opener.Answer<SafeOptionSheetBlock>("CPSheetSafeOption", [&](SafeOptionSheetBlock& block) {
        stepShown = block.stepPosition;
        // Has to precede the loop: it sets m_nBaseShape to 0, and the loop then gives that member
        // its own number, 41.
        EditEverything(block.options);  // values of the other dialogs, which stay
        std::int32_t value = 40;
        // The numbers run from 40 to 61 without a repeat, so two members swapped in the copying
        // would show. Most are no real choice of their option, and the opener is expected to store
        // them as they come.
        for (OptionMember member : kSheetOptions) block.options.*member = value++;
        // The block carries the step position for display. Writing 0 here must not reach the
        // document, which is checked below to hold 3 still.
        block.stepPosition = 0;
        return forms::kIdOk;
    });
    opener.AnswerOk<SafeOptionSheetBlock>("CPSheetSafeOption");

    ASSERT_TRUE(EditSafeOption(opener, document));
    EXPECT_EQ(opener.AskedFor()[0].id, 141);
    EXPECT_EQ(stepShown, 3);
    std::int32_t expected = 40;
    for (OptionMember member : kSheetOptions) EXPECT_EQ(Record().*member, expected++);
    EXPECT_EQ(Record().GetSizeExponentsEntered(), before.GetSizeExponentsEntered());
    EXPECT_DOUBLE_EQ(Record().m_dPhi, before.m_dPhi);
    EXPECT_DOUBLE_EQ(Record().m_ordinaryAllow.m_dQa, before.m_ordinaryAllow.m_dQa);
    EXPECT_EQ(document.GetModel().GetBodyOptionRecord().m_nStepPosition, 3);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(ValidBits(), test_support::kAbutmentResultBits & ~0x7E0);

    // Unchanged, OK still clears.
    SetUp();
    ASSERT_TRUE(EditSafeOption(opener, document));
    // m_nFactorGraph is the last of the 22, at index 21, and so holds 61 from the first round.
    EXPECT_EQ(Record().m_nFactorGraph, 40 + 21);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(ValidBits(), test_support::kAbutmentResultBits & ~0x7E0);
}

// The answers edit first and cancel afterwards, so the test fails if an opener lets the dialog
// work on the document's own record.
TEST_F(StabilityOpenerTest, CancelOrAnUnknownTemplateChangesNothing) {
    const CTarvoSafetyDirectInfo before = Record();
    // Shared by the allowable-values sheet, which gets the record itself, and the option sheet,
    // which passes the options inside its block.
    const auto editThenCancel = [](CTarvoSafetyDirectInfo& record) {
        EditEverything(record);
        return forms::kIdCancel;
    };
    forms::ScriptedOpener opener;
    for (const char* name : {"CGroundDataDlg", "CGroundData373Dlg", "CGroundData377Dlg", "CGroundData638Dlg"})
        opener.Answer<ground_dialogs::GroundDataBlock>(name, [](ground_dialogs::GroundDataBlock& block) {
            EditEverything(block);
            return forms::kIdCancel;
        });
    opener.Answer<CTarvoSafetyDirectInfo>("CPSheetSafeAllow", editThenCancel);

    opener.Answer<SafeOptionSheetBlock>("CPSheetSafeOption", [&](SafeOptionSheetBlock& block) {
        return editThenCancel(block.options);
    });

    for (int templateId : {334, 340, 344, 638}) EXPECT_FALSE(EditGroundData(opener, document, templateId));
    EXPECT_FALSE(EditSafeAllow(opener, document));
    EXPECT_FALSE(EditSafeOption(opener, document));
    // The pier's template number is not one of the abutment's dialogs.
    EXPECT_FALSE(EditGroundData(opener, document, 367));
    // Four ground-data dialogs and two sheets. The call with 367 adds none, so an unknown template
    // is turned away before any dialog is asked for.
    EXPECT_EQ(opener.AskedFor().size(), 6u);

    EXPECT_DOUBLE_EQ(Record().m_dPhi, before.m_dPhi);
    EXPECT_DOUBLE_EQ(Record().m_slopes[1].m_dH1, before.m_slopes[1].m_dH1);
    EXPECT_DOUBLE_EQ(Record().m_dNu, before.m_dNu);
    EXPECT_DOUBLE_EQ(Record().m_ordinaryAllow.m_dQa, before.m_ordinaryAllow.m_dQa);
    EXPECT_EQ(Record().m_nBaseShape, before.m_nBaseShape);
    EXPECT_FALSE(document.IsModified());
    // The untouched mask shows that no result is cleared ahead of the answer.
    EXPECT_EQ(ValidBits(), test_support::kAbutmentResultBits);
}

}  // namespace
}  // namespace abutment::ui
