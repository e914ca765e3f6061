// The abutment's pile arrangement opener on a scripted dialog: the base-width guard, OK (even
// unchanged) taking the copy back, rebuilding the pile drawing and clearing only the footing checks,
// and Cancel changing nothing.

#include "abutment/ui/dialogs/piles/pile_openers.h"

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/pile/pile_arrangement.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "platform/core/message_service.h"

#include "support/abutment_result_bits.h"

#include <gtest/gtest.h>

#include <limits>

namespace abutment::ui {
namespace {

// Counts the pile drawing's rebuilds; the other post-load steps are not the opener's business.
class CountingPostLoad : public PostLoadCalculations {
public:
    void RebuildSafetyCaseFlags(CTarvoACalc&) override { ++others; }
    void RefreshSafetyResultForces(CTarvoACalc&) override { ++others; }
    void BuildPileDrawElements(CTarvoACalc&) override { ++drawings; }
    void UpdateEarthPressCoefficients(CTarvoACalc&, int) override { ++others; }
    // SetUp does not reset either counter, so a test that calls SetUp a second time sees the
    // running total: after two OKs drawings is 2.
    int drawings = 0;
    int others = 0;
};

class PileArrangementOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The model is given the address of the fixture's counter, so TearDown has to take it
        // back.
        Model().SetPostLoadCalculations(&postLoad);
        Model().GetPileArrangement().SetAxisLength(0, 6.0);
        Model().GetPileArrangement().SetAxisLength(1, 9.0);
        Model().GetPileArrangement().m_strTitle = "場所打ち杭";
        // The whole set of result bits starts as valid, so a bit the opener clears, or wrongly
        // leaves, shows up in ValidBits. The modified flag is reset last, so that nothing done by
        // this setup can pass for a change made by the opener.
        Model().SetCalcDone(test_support::kAbutmentResultBits, 1);
        document.SetModifiedFlag(false);
    }
    // Members are destroyed in reverse order, so postLoad goes before document. Clearing the
    // pointer here keeps the model from holding the address of a destroyed object.
    void TearDown() override { Model().SetPostLoadCalculations(nullptr); }
    CTarvoACalc& Model() { return document.GetModel(); }
    std::int32_t ValidBits() { return test_support::ValidAbutmentResults(Model()); }

    CTamsoloDoc document;
    CountingPostLoad postLoad;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope{messages};
};

TEST_F(PileArrangementOpenerTest, NoBaseWidthInEitherDirectionWarnsAndOpensNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        // One direction is bad at a time, so a guard that looks at a single axis fails. NaN
        // compares false with everything: a test written as width <= 0 would let it through, while
        // !(width > 0) stops it.
        double along, across;
    } cases[] = {{0.0, 9.0}, {6.0, 0.0}, {-1.0, 9.0}, {6.0, nan}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.along << " x " << c.across);
        messages.Clear();
        Model().GetPileArrangement().SetAxisLength(0, c.along);
        Model().GetPileArrangement().SetAxisLength(1, c.across);
        forms::ScriptedOpener opener;
        // An OK is kept ready although no dialog may open. If the guard let a case through, the
        // opener would run to its end, and the request, the drawing count and the modified flag
        // would show it.
        opener.AnswerOk<CPileArrangement>("CPileArrangementDlg");
        EXPECT_FALSE(EditPileArrangement(opener, document));
        EXPECT_TRUE(opener.AskedFor().empty());
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].text, "ﾌｰﾁﾝｸﾞ底面幅が設定されていません");
        EXPECT_EQ(messages.Shown()[0].icon, platform::MessageIcon::Warning);
        EXPECT_EQ(postLoad.drawings, 0);
        EXPECT_FALSE(document.IsModified());
        EXPECT_EQ(ValidBits(), test_support::kAbutmentResultBits);
    }
}

TEST_F(PileArrangementOpenerTest, OkTakesTheCopyBackRebuildsTheDrawingAndClearsTheFootingChecks) {
    forms::ScriptedOpener opener;
    opener.Answer<CPileArrangement>("CPileArrangementDlg", [](CPileArrangement& arrangement) {
        arrangement.m_strTitle = "鋼管杭";
        arrangement.m_dDiameter = 1.25;
        return forms::kIdOk;
    });
    // The answers are used in the order they were queued: the editing one serves the first call,
    // this plain OK the second call further down.
    opener.AnswerOk<CPileArrangement>("CPileArrangementDlg");

    ASSERT_TRUE(EditPileArrangement(opener, document));
    EXPECT_EQ(opener.AskedFor()[0].id, 697);
    EXPECT_EQ(Model().GetPileArrangement().m_strTitle, "鋼管杭");
    EXPECT_DOUBLE_EQ(Model().GetPileArrangement().m_dDiameter, 1.25);
    EXPECT_EQ(postLoad.drawings, 1);
    EXPECT_EQ(postLoad.others, 0);
    EXPECT_TRUE(document.IsModified());
    // 0x20, 0x40, 0x80, 0x100 cleared; the stability (0x200, 0x400) and the rest stay.
    EXPECT_EQ(ValidBits(), test_support::kAbutmentResultBits & ~0x1E0);
    EXPECT_TRUE(messages.Shown().empty());

    // OK on the unchanged arrangement (the fixture's again) does all of it again.
    SetUp();
    // The repeated SetUp has put back the title, the valid bits and a cleared modified flag, so
    // the second OK has something to change again. It does not touch the diameter, which stays at
    // 1.25.
    ASSERT_TRUE(EditPileArrangement(opener, document));
    EXPECT_EQ(Model().GetPileArrangement().m_strTitle, "場所打ち杭");
    EXPECT_EQ(postLoad.drawings, 2);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(ValidBits(), test_support::kAbutmentResultBits & ~0x1E0);
}

TEST_F(PileArrangementOpenerTest, CancelChangesNothing) {
    forms::ScriptedOpener opener;
    // The title is changed before the dialog is cancelled. The model still showing the old title
    // proves that the dialog worked on a copy and that the copy was dropped.
    opener.Answer<CPileArrangement>("CPileArrangementDlg", [](CPileArrangement& arrangement) {
        arrangement.m_strTitle = "鋼管杭";
        return forms::kIdCancel;
    });
    EXPECT_FALSE(EditPileArrangement(opener, document));
    EXPECT_EQ(opener.AskedFor().size(), 1u);
    EXPECT_EQ(Model().GetPileArrangement().m_strTitle, "場所打ち杭");
    EXPECT_EQ(postLoad.drawings, 0);
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(ValidBits(), test_support::kAbutmentResultBits);
}

}  // namespace
}  // namespace abutment::ui
