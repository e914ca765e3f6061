// What the main-bar selection and decision pages decide, without their windows: the candidate grid of
// a face, the chosen candidate laid into the section's face layer by layer (worked by hand), the
// edits of cover, bar and count with their ranges, the notices to the host, OK with an edit still
// open, and the whole chain run by a scripted chooser inside a real arrangement design.

#include "common/rc/arrangement_fixture.h"
#include "common/rc/check/rc_need_as_table.h"
#include "common/rc/design/rc_arrange_chooser.h"
#include "common/rc/design/rc_arrange_design.h"
#include "common/rc/design/section_arrangement.h"
#include "common/rc/section/rc_general_rectangle.h"
#include "common/rc/section/rc_rectangle.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "common/ui/sheets/rebar/steel_arrange_pages.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using rc_test::ArrangementTest;
using rc_test::DesignMember;

// Bar indexes of SD345: D6, D10, D13, D16, D19 (4), D22 (5), D25 (6), D29 (7), ...
constexpr int kD19 = 4;

std::unique_ptr<CRcNeedAsRecord> Candidate(int bar, int count, double pitch) {
    auto record = std::make_unique<CRcNeedAsRecord>();
    record->m_nBarIndex = bar;
    record->m_nBarCount = count;
    record->m_dNeededBars = count - 0.25;
    record->m_dPitch = pitch;
    record->m_dFirstCover = 100.0;
    record->m_dLayerPitch = 80.0;
    record->m_dEffectiveDepth = 880.0;
    record->m_needAs.m_dAsRequired = 3000.0;
    return record;
}

// A four-face rectangle 1000 high and 800 wide (mm) whose upper face has three layer options (keys
// 2, 3, 4) of four bars (D19 to D29): bar b of key k has 10 + b bars at pitch 100 + 10·k + b.
class SteelArrangePages : public ArrangementTest {
protected:
    void SetUp() override {
        ArrangementTest::SetUp();
        design.m_pMember = &member;
        design.m_calc.m_pSection = &section;
        design.m_nGroupCount = 3;
        design.m_nCandidateCount = 4;
        CRcNeedAsTable& table = design.m_calc.m_needAsTables[0];
        for (int key = 2; key <= 4; ++key) {
            table.AddGroup(key);
            for (int b = 0; b < 4; ++b) table.AddRecord(key, Candidate(kD19 + b, 10 + b, 100.0 + 10 * key + b));
        }
    }
    // The candidate of key 3 and D25 with `count` bars, chosen on the decision page of face 0.
    SteelDecidePageLogic& Decide(int count) {
        design.m_calc.m_needAsTables[0].GetEntry(1, 2)->m_nBarCount = count;
        decide.m_pDesign = &design;
        decide.m_nFace = 0;
        decide.m_nPageIndex = 0;
        decide.m_nChosenGroup = 1;
        decide.m_nChosenBar = 2;
        decide.m_strTabCaption = "上側";
        decide.SetNotify([this](int page, bool changed) { notices.push_back({page, changed}); });
        EXPECT_TRUE(decide.Initialize(1));
        return decide;
    }
    const CRcSteelBarInfo& Layer(int k) { return *section.GetBarLayer(0, k); }

    CRcMember member = DesignMember();
    CRcRectangle section{1000.0, 800.0, 0.0, 0.0};
    CRcArrangeDesign design;
    SteelDecidePageLogic decide;
    std::vector<std::pair<int, bool>> notices;
};

TEST_F(SteelArrangePages, ThreeLayerOptionsOfFourBarsMakeASixBySixGrid) {
    SteelSelectPageLogic select;
    select.m_pDesign = &design;
    select.m_nFace = 0;
    select.m_nDisplayMode = 1;
    const editgrid::StyledLayout pitch = select.BuildLayout();
    EXPECT_EQ(pitch.rows, 6);
    EXPECT_EQ(pitch.cols, 6);
    EXPECT_EQ(pitch.Text(0, 0), "鉄筋径");
    const char* headings[] = {"1段", "1.5段", "2段", "2.5段", "3段"};
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(pitch.Text(0, c), headings[c - 1]);
    const char* bars[] = {"D19", "D22", "D25", "D29"};
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(pitch.Text(r, 0), bars[r - 1]);
    EXPECT_EQ(pitch.Text(5, 0), "");
    // Key 3 (the second column) of D22 (the second row): pitch 100 + 30 + 1.
    EXPECT_EQ(pitch.Text(2, 2), "131.0");
    EXPECT_EQ(pitch.AlignOf(2, 2), editgrid::kRight);
    EXPECT_EQ(pitch.Text(4, 3), "143.0");
    EXPECT_EQ(pitch.Text(1, 4), "") << "no fourth option";
    EXPECT_EQ(pitch.colWidths[0], 700);
    EXPECT_EQ(pitch.colWidths[1], 900);

    select.m_nDisplayMode = 0;
    EXPECT_EQ(select.BuildLayout().Text(2, 2), "11.00");
    member.m_nBarGroupSetting = 1;  // the real counts
    EXPECT_EQ(select.BuildLayout().Text(2, 2), "10.75");
}

TEST_F(SteelArrangePages, TheSelectionPageTellsItsHostOnlyWhileReady) {
    SteelSelectPageLogic select;
    select.m_pDesign = &design;
    select.m_nPageIndex = 1;
    std::vector<int> told;
    select.SetNotify([&](int page, bool changed) {
        EXPECT_FALSE(changed);
        told.push_back(page);
    });
    select.SetReady(false);
    select.SetCurrentCell(3, 2);
    EXPECT_TRUE(told.empty());
    select.SetReady(true);
    select.SetCurrentCell(3, 2);
    select.OnSetActive();
    EXPECT_EQ(told, (std::vector<int>{1, 1}));
    EXPECT_EQ(select.GetSelectedRow(), 2);
    EXPECT_EQ(select.GetSelectedCol(), 1);
}

TEST_F(SteelArrangePages, KeyThreeSplitsTheBarsIntoALayerAndAHalfLayer) {
    // 12 bars, key 3: a layer takes 12·2/3 = 8, the half layer 4.
    Decide(12);
    ASSERT_EQ(section.GetLayerCount(0), 2);
    EXPECT_EQ(Layer(0).GetBarCount(), 8);
    EXPECT_EQ(Layer(1).GetBarCount(), 4);
    EXPECT_EQ(Layer(0).GetBarName(), "D25");
    // Covers: 100, then 100 + 80.
    EXPECT_DOUBLE_EQ(Layer(0).GetCover(), 100.0);
    EXPECT_DOUBLE_EQ(Layer(1).GetCover(), 180.0);
    // As of a layer: 8 × 506.7 mm² (D25).
    EXPECT_NEAR(Layer(0).GetLayerArea(), 4053.6, 1e-6);
    EXPECT_DOUBLE_EQ(section.GetRequiredRebarArea(0), 3000.0);
    const editgrid::StyledLayout grid = decide.BuildLayout();
    EXPECT_EQ(grid.rows, 4) << "room for three layers at least";
    EXPECT_EQ(grid.cols, 6);
    EXPECT_EQ(grid.Text(0, 1), "do(mm)");
    EXPECT_EQ(grid.Text(0, 5), "As(mm2)");
    EXPECT_EQ(grid.Text(1, 0), "1段");
    EXPECT_EQ(grid.Text(2, 3), "4");
    EXPECT_EQ(grid.Text(1, 5), "4053.6");
    // The pitch over the 800 mm width: 800 / 8.
    EXPECT_EQ(grid.Text(1, 4), "100.0");
    EXPECT_EQ(grid.BackOf(3, 4), editgrid::kCyan);
    EXPECT_EQ(grid.dropDowns.at(2).front().second, "D6");
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back(), std::make_pair(0, false));
}

TEST_F(SteelArrangePages, TenBarsWithKeyThreeAreLaidAsSixAndThree) {
    // 10·2/3 = 6.67 and its half 3.33: whole bars are laid (the page shows the resulting As).
    Decide(10);
    EXPECT_EQ(Layer(0).GetBarCount(), 6);
    EXPECT_EQ(Layer(1).GetBarCount(), 3);
    EXPECT_NEAR(Layer(0).GetRealCount(), 20.0 / 3.0, 1e-9);
}

TEST_F(SteelArrangePages, CoverCountAndBarAreCheckedAndTakenIntoTheFace) {
    Decide(12);
    EXPECT_FALSE(decide.CanEdit(3, 1)) << "no third layer";
    EXPECT_FALSE(decide.CanEdit(1, 4));
    EXPECT_TRUE(decide.CanEdit(2, 3));

    // do up to half the 1000 mm height, exclusive.
    editgrid::Edit half{1, 1, "500", false};
    decide.ValidateEdit(half);
    EXPECT_TRUE(half.cancel);
    EXPECT_EQ(half.text, "100.0");
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "0.0以上500.0より小 の範囲で入力してください");
    EXPECT_EQ(messages.Shown()[0].caption, "配筋の設定");
    editgrid::Edit below{1, 1, "499.9", false};
    decide.ValidateEdit(below);
    EXPECT_FALSE(below.cancel);
    EXPECT_DOUBLE_EQ(Layer(0).GetCover(), 499.9);
    EXPECT_EQ(notices.back(), std::make_pair(0, true)) << "the change is told, then forgotten";

    editgrid::Edit tooMany{2, 3, "30001", false};
    decide.ValidateEdit(tooMany);
    EXPECT_TRUE(tooMany.cancel);
    EXPECT_EQ(messages.Shown().back().text, "0以上30000以下 の範囲で入力してください");
    editgrid::Edit count{2, 3, "5", false};
    decide.ValidateEdit(count);
    EXPECT_EQ(Layer(1).GetBarCount(), 5);
    EXPECT_NEAR(Layer(1).GetLayerArea(), 5 * 506.7, 1e-6);

    editgrid::Edit bar{2, 2, "D29", false};
    decide.ValidateEdit(bar);
    EXPECT_EQ(Layer(1).GetBarName(), "D29");
    EXPECT_NEAR(Layer(1).GetLayerArea(), 5 * 642.4, 1e-6);
    editgrid::Edit unknown{2, 2, "D99", false};
    decide.ValidateEdit(unknown);
    EXPECT_EQ(Layer(1).GetBarName(), "D29") << "a bar the table does not know changes nothing";
}

TEST_F(SteelArrangePages, OkWithAnEditStillOpenNamesTheFace) {
    Decide(12);
    fields::EditSheet sheet;
    SteelDecidePageLogic other;
    sheet.AddPage(other);
    sheet.AddPage(decide);
    decide.SetEditOpen(true);
    EXPECT_FALSE(sheet.OnOk());
    EXPECT_EQ(sheet.FailedPage(), 1);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "上側 の配筋の変更が未確定です");
    EXPECT_EQ(messages.Shown()[0].caption, "断面変化後の配筋");
    editgrid::Edit commit{1, 3, "8", false};
    decide.ValidateEdit(commit);
    EXPECT_FALSE(decide.IsEditOpen());
    EXPECT_TRUE(sheet.OnOk());
}

TEST_F(SteelArrangePages, WithoutACandidateTheDecisionGridStaysEmpty) {
    decide.m_pDesign = &design;
    decide.m_nChosenGroup = 5;
    decide.m_nChosenBar = 0;
    EXPECT_FALSE(decide.Initialize(1));
    EXPECT_EQ(decide.LayerCount(), 0);
    const editgrid::StyledLayout grid = decide.BuildLayout();
    EXPECT_EQ(grid.rows, 4);
    EXPECT_EQ(grid.Text(1, 0), "");
    EXPECT_EQ(section.GetLayerCount(0), 0);
}

// The chooser as the selection and decision dialogs use the pages: the candidates of the real
// tables, the cell of key 3 and D25 chosen, the decision page laying it into the chosen section.
class ScriptedChooser : public CRcArrangeChooser {
public:
    int RunSelection(int, CRcArrangeDesign& design) override {
        SteelSelectPageLogic select;
        select.m_pDesign = &design;
        select.m_nFace = design.GetRebarGroupIndex(0);
        layout = select.BuildLayout();
        select.SetCurrentCell(7, 2);  // D25, 1.5 layers
        SteelDecidePageLogic decide;
        decide.m_pDesign = &design;
        decide.m_nFace = select.m_nFace;
        decide.m_nChosenBar = select.GetSelectedRow();
        decide.m_nChosenGroup = select.GetSelectedCol();
        if (!decide.Initialize(1)) return 2;
        chosen = *design.m_calc.m_needAsTables[0].GetEntry(1, 6);
        return 1;
    }
    editgrid::StyledLayout layout;
    CRcNeedAsRecord chosen;
};

class RealDesign : public ArrangementTest {};

TEST_F(RealDesign, TheChosenCandidateEndsUpInTheSection) {
    CRcMember member = DesignMember(180.0, 10.0);
    std::array<CRcBentStArrInfo, 2> records;
    for (auto& record : records) record.SetSection(std::make_unique<CRcRectangleSingle>(1000.0, 1000.0, 0.0, 0.0));
    std::array<std::array<CForceListRoot, 2>, 2> cases;
    rc_test::AddCases(cases[0][0], {120.0, 300.0});
    CRcArrangeDesign design;
    design.m_pMember = &member;
    design.m_pSections = {&records[0], &records[1]};
    for (int direction = 0; direction < 2; ++direction) {
        for (int list = 0; list < 2; ++list) {
            design.m_calc.m_caseLists[CRcSectionCalc::CaseListSlot(direction, list)] = &cases[direction][list];
        }
    }
    ScriptedChooser chooser;
    ScopedRcArrangeChooser scoped(chooser);
    int cancelled = -1;
    ASSERT_EQ(design.SelectArrangement(&cancelled), 1);
    // Nine layer options of the grade's 13 bars.
    EXPECT_EQ(chooser.layout.rows, 14);
    EXPECT_EQ(chooser.layout.cols, 10);
    EXPECT_EQ(chooser.layout.Text(7, 0), "D25");
    EXPECT_EQ(chooser.layout.Text(0, 9), "5段");
    // Key 3: two layers, 2/3 of the candidate's bars and half of that, truncated.
    const CRcBase& section = *records[0].GetSection();
    ASSERT_EQ(section.GetLayerCount(0), 2);
    const int bars = chooser.chosen.m_nBarCount;
    EXPECT_EQ(const_cast<CRcBase&>(section).GetBarLayer(0, 0)->GetBarCount(), static_cast<int>(bars * 2.0 / 3.0));
    EXPECT_EQ(const_cast<CRcBase&>(section).GetBarLayer(0, 1)->GetBarCount(), static_cast<int>(bars / 3.0));
    EXPECT_EQ(const_cast<CRcBase&>(section).GetBarLayer(0, 0)->GetBarName(), "D25");
}

}  // namespace
