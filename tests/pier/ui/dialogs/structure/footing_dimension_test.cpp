// The footing dimension and column position dialogs without a display: the crossing test of the
// section worked by hand, the totals and explanation lines, LF's excluded lower bound, each accepted
// value stored into the footing block with the pier's total height, the soil's stretches and the pile
// drawings, and the openers' Cancel and OK.

#include "pier/model/structure/tarvo_body_option.h"
#include "pier/ui/dialogs/structure/column_center_presenter.h"
#include "pier/ui/dialogs/structure/footing_dimension_presenter.h"
#include "pier/ui/dialogs/structure/structure_sessions.h"
#include "structure_test_support.h"

namespace {

using fields_test::FakeFieldHost;
using pier::ui::CheckSegmentCrossing;
using pier::ui::FootingDimensionPresenter;
using pier::ui::LineHeightAt;
using pier::ui::SectionSegment;
using F = FootingDimensionPresenter;
namespace SP = pier::StepProfile;

TEST(FootingSection, LineHeightAtFollowsTheSegmentsLine) {
    struct Case {
        const char* what;
        SectionSegment s;
        double x, height;
    };
    const Case cases[] = {
        // (1, 0) to (2, 1.5): slope 1.5, at x = 1.5 the height is 0.75; beyond the ends the line goes on.
        {"slope inside", {1, 0, 2, 1.5}, 1.5, 0.75},
        {"slope beyond", {1, 0, 2, 1.5}, 3.0, 3.0},
        {"level", {0, 1, 2, 1}, 5.0, 1.0},
        {"vertical: its end height", {2, 1, 2, 4}, 2.0, 4.0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(LineHeightAt(c.s, c.x), c.height) << c.what;
}

TEST(FootingSection, ASlopeCrossesATopSegmentOnlyWhenTheirLinesChangeSides) {
    struct Case {
        const char* what;
        SectionSegment slope, top;
        bool crosses;
    };
    const Case cases[] = {
        // SB1 (1, 0)-(2, 1.5) against BA1 (0, 1)-(2, 1): xa = 1, xb = 2; at 2: 1.5 − 1 = 0.5, at 1:
        // 0 − 1 = −1; the product −0.5 < 0.
        {"SB1 through BA1", {1, 0, 2, 1.5}, {0, 1, 2, 1}, true},
        // The same slope against SA1 (2, 1)-(3, 2): xa = xb = 2, (1.5 − 1)² > 0.
        {"SB1 meets SA1 only at x = 2", {1, 0, 2, 1.5}, {2, 1, 3, 2}, false},
        // Touching: (0, 0)-(2, 1) ends on the level (2, 1)-(4, 1): at xa = xb = 2 the product is 0.
        {"touching at one point", {0, 0, 2, 1}, {2, 1, 4, 1}, false},
        // Touching from below within the span: (0, 0)-(1, 1) under (0, 1)-(3, 1): at 1 the difference is 0.
        {"reaching the level at its end", {0, 0, 1, 1}, {0, 1, 3, 1}, false},
        {"boxes apart in x", {5, 0, 6, 1}, {0, 0.5, 2, 0.5}, false},
        {"boxes apart in y", {0, 0, 1, 0.4}, {0, 0.5, 2, 0.5}, false},
        {"a slope without length", {1, 0, 1, 0}, {0, 0, 2, 0}, false},
        {"a top without length", {0, 0, 2, 2}, {1, 1, 1, 1}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckSegmentCrossing(c.slope, c.top), c.crosses) << c.what;
}

class FootingDimensions : public structure_test::StructureDialogTest {
protected:
    FootingDimensionPresenter& Open(int stepCount) {
        pier::CTarvoBodyOption options;
        Model().GetBodyOption(options);
        options.m_nStepCount = stepCount;
        Model().SetBodyOption(options);
        session = std::make_unique<pier::ui::FootingDimensionSession>(Model());
        dialog = std::make_unique<FootingDimensionPresenter>(session->IsTwoSteps());
        host = std::make_unique<FakeFieldHost>(dialog->Fields());
        session->Prepare(*dialog, Target());
        dialog->Fields().Open();
        return *dialog;
    }
    bool Enter(int id, const std::string& text) {
        host->Type(id, text);
        return host->LeaveTo(id, id == F::kIdLF ? F::kIdHA1 : F::kIdLF);
    }

    std::unique_ptr<pier::ui::FootingDimensionSession> session;
    std::unique_ptr<FootingDimensionPresenter> dialog;
    std::unique_ptr<FakeFieldHost> host;
};

TEST_F(FootingDimensions, TheTotalsShowInTheReadOnlyFields) {
    FootingDimensionPresenter& p = Open(0);
    for (const auto& [id, text] : {std::pair<int, const char*>{F::kIdBA1, "2"}, {F::kIdSA1, "1"},
                                   {F::kIdBA2, "3"}, {F::kIdHA1, "1.5"}, {F::kIdHA2, "0.5"}})
        ASSERT_TRUE(Enter(id, text));
    // 全幅 = BA1 + SA1 + BA2 = 2 + 1 + 3 = 6, 全高 = HA1 + HA2 = 1.5 + 0.5 = 2.
    EXPECT_EQ(p.TotalLengthText(), "6.000");
    EXPECT_EQ(p.TotalHeightText(), "2.000");
}

TEST_F(FootingDimensions, ThePartsExampleGivesExactlyOneCrossingLine) {
    FootingDimensionPresenter& p = Open(0);
    for (const auto& [id, text] :
         {std::pair<int, const char*>{F::kIdBA1, "2"}, {F::kIdSA1, "1"}, {F::kIdBA2, "3"}, {F::kIdHA1, "1"},
          {F::kIdHA2, "1"}, {F::kIdSB1, "1"}, {F::kIdBB1, "4"}, {F::kIdHB1, "1.5"}, {F::kIdLF, "10"}})
        ASSERT_TRUE(Enter(id, text));
    // 全幅 6, Wb = 5: SB1 runs from (1, 0) to (2, 1.5) and crosses BA1 at height 1 (see above).
    EXPECT_EQ(p.ExplanationText(), "SB1とBA1が交差します。");
}

TEST(FootingExplanation, EveryApplicableLineInTheTablesOrder) {
    pier::ui::FootingSectionValues v;
    EXPECT_EQ(pier::ui::FootingExplanationLines(v), (std::vector<std::string>{
                                                        "ﾌｰﾁﾝｸﾞ幅が設定されていません。",
                                                        "ﾌｰﾁﾝｸﾞ高が設定されていません。",
                                                        "段差直角方向ﾌｰﾁﾝｸﾞ幅が設定されていません。",
                                                        "下面部の幅(SB1+BB1)が全幅以上となっています。",
                                                    }));
    // Wb equal to 全幅 gives the width line; zero rises with lengths give theirs.
    v.ba1 = 4;
    v.ba2 = 2;  // 全幅 6 while HA2 = 0
    v.ha1 = 1;
    v.lf = 5;
    v.bb1 = 6;  // Wb = 6 = 全幅 while HB1 = 0
    EXPECT_EQ(pier::ui::FootingExplanationLines(v), (std::vector<std::string>{
                                                        "下面部の幅(SB1+BB1)が全幅以上となっています。",
                                                        "上面部の高さ(HA2)が０の場合は,SA1,BA2も０にしてください。",
                                                        "下面部の高さ(HB1)が０の場合は,SB1,BB1も０にしてください。",
                                                    }));
    // Two steps: the second step's lines and names.
    pier::ui::FootingSectionValues w;
    w.twoSteps = true;
    w.ba1 = 2;
    w.ba2 = 2;
    w.ha1 = 1;
    w.ha2 = 1;
    w.lf = 5;
    w.ba3 = 1;  // HA3 = 0 with BA3 set
    w.hb1 = 1;
    w.hb2 = 2;  // Hb = 3 > 全高 2
    w.bb2 = 0.5;
    EXPECT_EQ(pier::ui::FootingExplanationLines(w), (std::vector<std::string>{
                                                        "下面部の高さ(HB1+HB2)が全高より大きくなっています。",
                                                        "上面部の高さ(HA3)が０の場合は,SA2,BA3も０にしてください。",
                                                    }));
}

TEST(FootingExplanation, TwoStepsTestTheSlopesOfSB1ThenSB2) {
    pier::ui::FootingSectionValues w;
    w.twoSteps = true;
    // Top: BA1 (0, 1)-(1, 1), SA1 to (2, 2), BA2 to (3, 2), SA2 to (4, 3), BA3 to (5, 3): 全幅 5, 全高 3.
    w.ha1 = w.ha2 = w.ha3 = 1;
    w.ba1 = w.sa1 = w.ba2 = w.sa2 = w.ba3 = 1;
    w.lf = 1;
    // Underside: Wb = 1 + 1 + 1.5 + 1 = 4.5, so SB1 runs (0.5, 0)-(1.5, 1.75), SB2 (2.5, 1.75)-(4, 3.25).
    w.sb1 = 1;
    w.hb1 = 1.75;
    w.bb1 = 1;
    w.sb2 = 1.5;
    w.hb2 = 1.5;
    w.bb2 = 1;
    // By hand: SB1 against BA1 over [0.5, 1]: −1 then −0.125, no change; against SA1 over [1, 1.5]:
    // −0.125 then +0.25, a crossing. SB2 against BA2 over [2.5, 3]: −0.25 then +0.25, a crossing;
    // against SA2 over [3, 4]: +0.25 both. Hb = 3.25 > 全高 3.
    EXPECT_EQ(pier::ui::FootingExplanationLines(w),
              (std::vector<std::string>{"SB1とSA1が交差します。", "SB2とBA2が交差します。",
                                        "下面部の高さ(HB1+HB2)が全高より大きくなっています。"}));
}

TEST_F(FootingDimensions, LfMayNotBeZeroAndTheMessageSaysTheBoundIsExcluded) {
    Open(0);
    const pier::CTarvoFootingShape before = Model().GetFootingShapeRecord();
    EXPECT_FALSE(Enter(F::kIdLF, "0"));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "0.000(含まず) から 1000.000 の範囲で入力してください");
    EXPECT_EQ(Model().GetFootingShapeRecord().m_dWidth, before.m_dWidth);
    EXPECT_EQ(redraws, 0);
    ASSERT_TRUE(Enter(F::kIdLF, "1000"));
    EXPECT_EQ(Model().GetFootingShapeRecord().m_dWidth, 1000.0);
    EXPECT_FALSE(Enter(F::kIdHA1, "-1"));
    EXPECT_EQ(Messages()[1], "0.000 から 1000.000 の範囲で入力してください");
}

TEST_F(FootingDimensions, EachAcceptedValueStoresTheBlockTheTotalHeightTheSoilAndThePiles) {
    Open(0);
    GiveSoilStretches();
    // A stale pile drawing: the rebuild empties it for a direct foundation.
    Model().GetPileDrawElementRoot(0).AddElement(std::make_unique<pier::CPileDrawElementStraight>());
    ASSERT_TRUE(Enter(F::kIdHA1, "1.2"));
    const pier::CTarvoFootingShape& shape = Model().GetFootingShapeRecord();
    EXPECT_EQ(shape.m_dTop[SP::H1], 1.2);
    // By hand: T = HA1 + HA2 = 1.2 + 0.5 = 1.7; the pier's top = H + T = 8 + 1.7 = 9.7.
    EXPECT_DOUBLE_EQ(shape.m_dThickness, 1.7);
    EXPECT_DOUBLE_EQ(Pier().m_dTotalHeight, 9.7);
    EXPECT_EQ(Model().HasSoilPositions(), 0);
    EXPECT_EQ(Model().GetPileDrawElementRoot(0).GetElementCount(), 0u);
    EXPECT_EQ(redraws, 1);
}

TEST_F(FootingDimensions, OneStepWritesTheSecondStepsSlotsBackAsTheModelHoldsThem) {
    FootingDimensionPresenter p(false);
    pier::CTarvoFootingShape model;
    model.m_dTop = {1, 2, 3, 4, 5, 6, 7, 8};
    model.m_dBottom = {11, 12, 13, 14, 15, 16, 17, 18};
    p.CopyIn(model);
    pier::CTarvoFootingShape edited = model;
    edited.m_dTop = {9, 9, 9, 9, 9, 9, 9, 9};
    edited.m_dBottom = {9, 9, 9, 9, 9, 9, 9, 9};
    edited.m_dWidth = 2;
    const pier::CTarvoFootingShape merged = p.MergeInto(edited);
    // The dialog's slots (top 0, 1, 3, 4, 6, bottom 0, 3, 6) from the dialog, the rest as handed in.
    EXPECT_EQ(merged.m_dTop, (pier::StepProfileValues{1, 2, 9, 4, 5, 9, 7, 9}));
    EXPECT_EQ(merged.m_dBottom, (pier::StepProfileValues{11, 9, 9, 14, 9, 9, 17, 9}));
    EXPECT_EQ(merged.m_dWidth, 1.0);  // the dialog's LF
    EXPECT_EQ(merged.m_dThickness, 1 + 2);
    EXPECT_EQ(merged.m_dLength, 4 + 7 + 5);

    FootingDimensionPresenter q(true);
    q.CopyIn(model);
    const pier::CTarvoFootingShape both = q.MergeInto(edited);
    // Two steps: every top slot, and the underside but slots 2 and 5.
    EXPECT_EQ(both.m_dTop, model.m_dTop);
    EXPECT_EQ(both.m_dBottom, (pier::StepProfileValues{11, 12, 9, 14, 15, 9, 17, 18}));
}

TEST_F(FootingDimensions, CancelStoresTheOldBlockAndTheOldTotalHeight) {
    Open(0);
    GiveSoilStretches();
    const pier::CTarvoFootingShape before = Model().GetFootingShapeRecord();
    const std::vector<std::uint8_t> pierBefore = PierBytes();
    ASSERT_TRUE(Enter(F::kIdHA1, "2"));
    ASSERT_TRUE(Enter(F::kIdBA2, "6"));
    Model().BuildSoilPositions();
    session->Cancel([this] { ++redraws; });
    const pier::CTarvoFootingShape& after = Model().GetFootingShapeRecord();
    EXPECT_EQ(after.m_dTop, before.m_dTop);
    EXPECT_EQ(after.m_dBottom, before.m_dBottom);
    EXPECT_EQ(after.m_dThickness, before.m_dThickness);
    EXPECT_EQ(after.m_dLength, before.m_dLength);
    // The pier's top and the column height come back with the footing.
    EXPECT_EQ(PierBytes(), pierBefore);
    EXPECT_EQ(Model().HasSoilPositions(), 0);
    EXPECT_EQ(redraws, 3);
}

TEST_F(FootingDimensions, TwoStepsEditTheSecondStep) {
    FootingDimensionPresenter& p = Open(1);
    EXPECT_EQ(p.TemplateId(), 345);
    ASSERT_TRUE(Enter(F::kIdHA3, "0.5"));
    ASSERT_TRUE(Enter(F::kIdBA3, "1"));
    // The small pier: 全高 1.0 + 0.5 + 0.5 = 2, 全幅 2 + 1 + 5 + 0 + 1 = 9.
    EXPECT_EQ(p.TotalHeightText(), "2.000");
    EXPECT_EQ(p.TotalLengthText(), "9.000");
    EXPECT_EQ(Model().GetFootingShapeRecord().m_dTop[SP::H3], 0.5);
    EXPECT_DOUBLE_EQ(Model().GetFootingShapeRecord().m_dLength, 9.0);
}

// ---- column position ----

class ColumnCenter : public structure_test::StructureDialogTest {};

TEST_F(ColumnCenter, OffsetsTakeMinus1000To1000AndGoIntoTheModelAtOnce) {
    pier::ui::ColumnCenterSession session(Model());
    pier::ui::ColumnCenterPresenter p;
    FakeFieldHost fake(p.Fields());
    session.Prepare(p, Target());
    p.Fields().Open();
    GiveSoilStretches();
    using C = pier::ui::ColumnCenterPresenter;

    fake.Type(C::kIdX, "-1000.5");
    EXPECT_FALSE(fake.LeaveTo(C::kIdX, C::kIdY));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "-1000.000 から 1000.000 の範囲で入力してください");
    EXPECT_EQ(Model().GetColumnOffsets()[0], 0.0);
    fake.Type(C::kIdX, "-1000");
    EXPECT_TRUE(fake.LeaveTo(C::kIdX, C::kIdY));
    EXPECT_EQ(Model().GetColumnOffsets()[0], -1000.0);
    fake.Type(C::kIdX, "0.5");
    EXPECT_TRUE(fake.LeaveTo(C::kIdX, C::kIdY));
    fake.Type(C::kIdY, "1.25");
    EXPECT_TRUE(fake.LeaveTo(C::kIdY, C::kIdX));
    EXPECT_EQ(Model().GetColumnOffsets(), (std::array<double, 2>{0.5, 1.25}));
    // The footing data followed: the column centre moved 0.5 along the step, to x = 4.5, still on
    // the upper level 1.5.
    EXPECT_DOUBLE_EQ(Model().GetColumnCentreOffset(0), 4.5);
    EXPECT_EQ(Model().HasSoilPositions(), 0);
    EXPECT_EQ(redraws, 3);

    // Cancel: the old offsets back.
    session.Cancel([this] { ++redraws; });
    EXPECT_EQ(Model().GetColumnOffsets(), (std::array<double, 2>{0.0, 0.0}));
    EXPECT_EQ(redraws, 4);
}

TEST_F(ColumnCenter, OkKeepsTheBeamAndSeatResultsAndClearsTheRest) {
    pier::ui::ColumnCenterSession session(Model());
    pier::ui::ColumnCenterPresenter p;
    session.Prepare(p, Target());
    EXPECT_EQ(p.PictureId(), 162);
    doc.SetModified();
    Model().ClearCalcDone(pier::ui::ColumnCenterSession::kClearMask);
    EXPECT_NE(Model().IsCalcDone(0x1, 1), 0);
    EXPECT_NE(Model().IsCalcDone(0x2, 1), 0);
    for (std::int32_t bit = 0x4; bit <= 0x4000; bit <<= 1) {
        if (bit != 0x1000) {
            EXPECT_EQ(Model().IsCalcDone(bit, 1), 0) << std::hex << bit;
        }
    }
}

}  // namespace
