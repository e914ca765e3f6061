// The decision protocol and the whole chain without windows: a real arrangement design whose
// chooser plays the user through the presenters (select a candidate, decide, check, OK or cancel),
// so that the checks run on the design's own required areas and stresses.

#include "common/rc/section/rc_rectangle.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "common/rc/design/rc_arrange_chooser.h"
#include "common/ui/dialogs/main_bars/pair_decide_presenter.h"
#include "common/ui/dialogs/main_bars/pair_select_presenter.h"
#include "common/ui/dialogs/main_bars/rebar_decide_presenter.h"
#include "common/ui/dialogs/main_bars/rebar_select_presenter.h"
#include "main_bar_fixture.h"

#include <gtest/gtest.h>

namespace {

using mainbars_test::RecordingViewer;

class FunctionChooser : public CRcArrangeChooser {
public:
    int RunSelection(int kind, CRcArrangeDesign& design) override { return run(kind, design); }
    std::function<int(int, CRcArrangeDesign&)> run;
};

// Sections of 1000 × 1000 (SI, σsa 180, σca 10) in two records, with the cases of each.
class DecisionChain : public rc_test::ArrangementTest {
protected:
    void SetUp() override {
        rc_test::ArrangementTest::SetUp();
        design.m_pMember = &member;
        design.m_pSections = {&records[0], &records[1]};
        design.m_strTexts = {"上", "下", "", ""};
        for (int direction = 0; direction < 2; ++direction)
            for (int list = 0; list < 2; ++list)
                design.m_calc.m_caseLists[CRcSectionCalc::CaseListSlot(direction, list)] = &cases[direction][list];
    }
    template <class Section>
    void Sections() {
        for (auto& record : records) record.SetSection(std::make_unique<Section>(1000.0, 1000.0, 0.0, 0.0));
    }
    int Select() {
        cancelled = -1;
        return design.SelectArrangement(&cancelled);
    }

    CRcMember member = rc_test::DesignMember(180.0, 10.0);
    std::array<CRcBentStArrInfo, 2> records;
    std::array<std::array<CForceListRoot, 2>, 2> cases;
    CRcArrangeDesign design;
    FunctionChooser chooser;
    ScopedRcArrangeChooser scoped{chooser};
    RecordingViewer viewer;
    int cancelled = -1;
};

TEST_F(DecisionChain, OkOnlyAfterACheckAndBothRecordsHoldTheLayout) {
    Sections<CRcRectangleSingle>();
    rc_test::AddCases(cases[0][0], {120.0, 300.0});
    rc_test::AddCases(cases[0][1], {200.0});
    design.m_nSectionSelection = 0;
    chooser.run = [&](int kind, CRcArrangeDesign& d) {
        EXPECT_EQ(mainbars::SelectionDialogOf(kind), 415);
        mainbars::RebarSelectPresenter select;
        select.Open(&d, 1);
        EXPECT_TRUE(select.SelectCell(7, 2));  // D25, 1.5段
        mainbars::RebarDecidePresenter decide;
        decide.Open(&d, select.ChosenBar(), select.ChosenGroup(), 1);
        mainbars::DecisionProtocol& protocol = decide.Protocol();
        EXPECT_FALSE(protocol.OkEnabled());
        EXPECT_TRUE(protocol.BackFlag());
        EXPECT_TRUE(decide.Check(viewer));
        EXPECT_TRUE(protocol.OkEnabled());
        EXPECT_EQ(viewer.stresses.size(), 1u);
        editgrid::Edit edit{1, 1, "120", false};
        decide.ValidateEdit(edit);
        EXPECT_FALSE(protocol.OkEnabled()) << "the next edit disables OK again";
        EXPECT_TRUE(decide.Check(viewer));
        protocol.Accept();
        EXPECT_FALSE(protocol.BackFlag());
        return 1;
    };
    ASSERT_EQ(Select(), 1);
    ASSERT_EQ(viewer.stresses.size(), 2u);
    // The 300 kN·m case governs the bars (the case of the largest required area).
    const StressResultValues& shown = viewer.stresses.back();
    EXPECT_EQ(shown.m_nGoverningCase, 1);
    EXPECT_GT(shown.m_dSigmaS, 0.0);
    EXPECT_DOUBLE_EQ(shown.m_dSigmaSa, 180.0);
    EXPECT_EQ(shown.m_nRebarSufficient, 1);
    // The chosen record (the first, 300 > 200) and the other both hold the layers.
    for (auto& record : records) {
        const CRcBase& section = *record.GetSection();
        ASSERT_EQ(section.GetLayerCount(0), 2);
        EXPECT_DOUBLE_EQ(section.GetBarLayer(0, 0)->GetCover(), 120.0);
        EXPECT_EQ(section.GetBarLayer(0, 0)->GetBarName(), "D25");
    }
}

TEST_F(DecisionChain, TheDesignCanAskForTheYieldMoment) {
    Sections<CRcRectangleSingle>();
    rc_test::AddCases(cases[0][0], {300.0});
    design.m_nStressCheck = 0;
    chooser.run = [&](int, CRcArrangeDesign& d) {
        mainbars::RebarDecidePresenter decide;
        decide.Open(&d, 6, 0, 1);
        EXPECT_TRUE(decide.Check(viewer));
        return 1;
    };
    ASSERT_EQ(Select(), 1);
    EXPECT_TRUE(viewer.stresses.empty());
    ASSERT_EQ(viewer.yields.size(), 1u);
    EXPECT_EQ(viewer.yields[0].m_nGoverningCase, 0);
    EXPECT_NEAR(viewer.yields[0].m_dMd, 300.0, 1e-9);
    EXPECT_GT(viewer.yields[0].m_dMy, 0.0);
}

TEST_F(DecisionChain, WithoutBarsTheCheckSaysSoAndBackAndCancelFollowTheBackFlag) {
    Sections<CRcRectangleSingle>();
    rc_test::AddCases(cases[0][0], {300.0});
    chooser.run = [&](int, CRcArrangeDesign& d) {
        mainbars::RebarDecidePresenter decide;
        decide.Open(&d, 6, 0, 1);
        editgrid::Edit edit{1, 3, "0", false};
        decide.ValidateEdit(edit);
        EXPECT_FALSE(decide.Check(viewer));
        EXPECT_FALSE(decide.Protocol().OkEnabled());
        // Cancel asks while the back flag stands: No keeps the dialog, Yes ends it.
        messages.Script(platform::MessageAnswer::No);
        EXPECT_FALSE(decide.Protocol().QueryCancel());
        messages.Script(platform::MessageAnswer::Yes);
        EXPECT_TRUE(decide.Protocol().QueryCancel());
        // "選択に戻る(&B)": no question.
        decide.Protocol().Back();
        const std::size_t asked = messages.Shown().size();
        EXPECT_TRUE(decide.Protocol().QueryCancel());
        EXPECT_EQ(messages.Shown().size(), asked);
        return 2;
    };
    EXPECT_EQ(Select(), 0);
    EXPECT_EQ(cancelled, 1);
    ASSERT_EQ(messages.Shown().size(), 3u);
    EXPECT_EQ(messages.Shown()[0].text, "鉄筋が設定されていません");
    EXPECT_EQ(messages.Shown()[1].text, "中止してもよろしいですか");
    EXPECT_EQ(messages.Shown()[1].icon, platform::MessageIcon::Question);
    EXPECT_EQ(messages.Shown()[1].buttons, platform::MessageButtons::YesNo);
    EXPECT_TRUE(viewer.stresses.empty());
    EXPECT_EQ(records[0].GetSection()->GetLayerCount(0), 0) << "the cancelled layers are put back";
}

TEST_F(DecisionChain, TheTwoFaceCheckShowsAStressPagePerFace) {
    Sections<CRcRectangleDbl>();
    rc_test::AddCases(cases[0][0], {300.0, -200.0});
    design.m_nSignFilter = 0;
    chooser.run = [&](int kind, CRcArrangeDesign& d) {
        EXPECT_EQ(mainbars::SelectionDialogOf(kind), 720);
        mainbars::PairSelectPresenter select;
        select.Open(&d, 1);
        select.OnCellChanged(0, 7, 1);  // D25 above, D22 below
        select.OnCellChanged(1, 6, 1);
        mainbars::PairDecidePresenter decide;
        decide.Open(&d, {select.Chosen(0), select.Chosen(1)}, 1);
        EXPECT_TRUE(decide.Check(viewer));
        EXPECT_TRUE(decide.Protocol().OkEnabled());
        return 1;
    };
    ASSERT_EQ(Select(), 1);
    ASSERT_EQ(viewer.sheets.size(), 1u);
    const auto& pages = viewer.sheets[0];
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].caption, "上側鉄筋");
    EXPECT_EQ(pages[1].caption, "下側鉄筋");
    EXPECT_EQ(pages[0].values.m_nGoverningCase, 0) << "M > 0 puts the upper bars in tension";
    EXPECT_EQ(pages[1].values.m_nGoverningCase, 1);
    EXPECT_GT(pages[0].values.m_dSigmaS, 0.0);
    EXPECT_EQ(records[0].GetSection()->GetBarLayer(1, 0)->GetBarName(), "D22");
}

}  // namespace

namespace {

// Bars closer than their own diameter cannot be laid. On 1000 × 1000 (counting width 1000 mm), a
// requirement that would take D6 at a fraction of a millimetre finds no arrangement: nothing is
// offered. By hand: 1,000,000 kN·m with σsa 180 N/mm² and a lever arm under 1 m needs more than
// 1e12 / (180 × 1000) ≈ 5.6e6 mm² of steel; the largest bar (D51, 2027 mm²) in five layers would
// need about 2,700 bars per layer, a pitch of 0.37 mm, below every bar's diameter.
TEST_F(DecisionChain, ARequirementNoBarsCanMeetOffersNothing) {
    Sections<CRcRectangleSingle>();
    rc_test::AddCases(cases[0][0], {1.0e6});
    bool offered = false;
    chooser.run = [&](int, CRcArrangeDesign&) {
        offered = true;
        return 2;
    };
    EXPECT_EQ(Select(), 0);
    EXPECT_EQ(cancelled, 0);
    EXPECT_FALSE(offered);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, CRcArrangeDesign::kNoArrangement);
}

// The check of the current arrangement refuses bars typed closer than their diameter: 1000 D25
// bars over 1000 mm is a pitch of 1.0 mm, below its 25.4 mm; 40 bars (25.0 mm) are still too close,
// 30 bars (33.3 mm) can be laid.
TEST_F(DecisionChain, TheCheckRefusesBarsCloserThanTheirDiameter) {
    Sections<CRcRectangleSingle>();
    rc_test::AddCases(cases[0][0], {300.0});
    chooser.run = [&](int, CRcArrangeDesign& d) {
        mainbars::RebarDecidePresenter decide;
        decide.Open(&d, 6, 0, 1);
        EXPECT_EQ(d.m_pSections[0]->GetSection()->GetBarLayer(0, 0)->GetBarName(), "D25");
        editgrid::Edit edit{1, 3, "1000", false};
        decide.ValidateEdit(edit);
        EXPECT_FALSE(decide.Check(viewer));
        EXPECT_FALSE(decide.Protocol().OkEnabled());
        edit = {1, 3, "40", false};
        decide.ValidateEdit(edit);
        EXPECT_FALSE(decide.Check(viewer));
        edit = {1, 3, "30", false};
        decide.ValidateEdit(edit);
        EXPECT_TRUE(decide.Check(viewer));
        return 1;
    };
    EXPECT_EQ(Select(), 1);
    ASSERT_EQ(messages.Shown().size(), 2u);
    EXPECT_EQ(messages.Shown()[0].text, "1段目のﾋﾟｯﾁ 1.0mm は鉄筋径 D25 より小さく配筋できません");
    EXPECT_EQ(messages.Shown()[1].text, "1段目のﾋﾟｯﾁ 25.0mm は鉄筋径 D25 より小さく配筋できません");
    EXPECT_EQ(viewer.stresses.size(), 1u);
}

}  // namespace
