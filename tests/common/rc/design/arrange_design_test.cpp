// The arrangement selection: which direction and section govern, the selection dialog of the
// shape (driven here by a scripted chooser that acts as the user), what the dialogs' callbacks
// compute, and the bar centroid of a face that has no bars.

#include "../arrangement_fixture.h"
#include "common/rc/design/rc_arrange_chooser.h"
#include "common/rc/design/rc_arrange_design.h"
#include "common/rc/section/rc_circle.h"
#include "common/rc/check/rc_effective_width.h"
#include "common/rc/section/rc_rectangle.h"
#include "common/rc/section/rc_steel_bar_dan.h"
#include "common/rc/check/rc_stress_answer.h"
#include "common/rc/check/rc_yield_moment_info.h"
#include "common/rc/design/section_arrangement.h"
#include "common/rc/section/rc_koban.h"
#include "common/rc/section/rc_vtrapezoid.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using rc_test::AddCases;
using rc_test::AddLayer;
using rc_test::ArrangementTest;
using rc_test::DesignMember;
using rc_test::ShapeOnlySection;

// Plays the user of the selection dialog: records what the dialog was opened with and answers
// with `answer` (1 OK, anything else cancel) after running `act` on the design.
class ScriptedChooser : public CRcArrangeChooser {
public:
    int RunSelection(int dialogKind, CRcArrangeDesign& design) override {
        ++calls;
        kind = dialogKind;
        if (act) act(design);
        return answer;
    }

    int calls = 0;
    int kind = -1;
    int answer = 1;
    std::function<void(CRcArrangeDesign&)> act;
};

TEST(ArrangeDialogs, TheShapeChoosesTheDialogAndItsSlots) {
    struct Row {
        int kind;
        int ignoreCompression;
        int shared0, shared1;
        int dialog;
        std::array<int, 4> slots;
    };
    const Row rows[] = {
        {kRcRectangleSingle, 0, 1, 1, kArrangeDialogOneFace, {0, -1, -1, -1}},
        {kRcCircle, 0, 1, 1, kArrangeDialogOneFace, {0, -1, -1, -1}},
        {kRcHTrapezoid, 0, 1, 1, kArrangeDialogOneFace, {0, -1, -1, -1}},
        {kRcRectangleDbl, 0, 1, 1, kArrangeDialogFacePair, {0, 1, -1, -1}},
        {kRcHKoban, 0, 1, 1, kArrangeDialogOval, {0, -1, -1, -1}},
        {kRcVKoban, 0, 1, 1, kArrangeDialogOval, {0, -1, -1, -1}},
        {kRcRRectangle, 0, 1, 1, kArrangeDialogRoundedRect, {0, -1, -1, -1}},
        {kRcVTrapezoid, 0, 1, 1, kArrangeDialogFacePair, {0, 1, -1, -1}},
        {kRcVTrapezoid, 1, 1, 1, kArrangeDialogOneFace, {0, -1, -1, -1}},
        {kRcRectangle, 0, 1, 1, kArrangeDialogRect2, {0, 2, 3, -1}},
        {kRcRectangle, 0, 1, 0, kArrangeDialogRect3, {0, 2, 3, -1}},
        {kRcRRectZero, 0, 0, 1, kArrangeDialogRect3, {0, 1, 2, -1}},
        {kRcRRectZero, 0, 0, 0, kArrangeDialogRect4, {0, 1, 2, 3}},
    };
    for (const Row& row : rows) {
        ShapeOnlySection section(row.kind);
        CRcMember member;
        member.m_nIgnoreCompressionBars = row.ignoreCompression;
        CRcArrangeDesign design;
        design.m_pMember = &member;
        design.m_calc.m_pSection = &section;
        design.m_calc.m_nFacePairShared = {row.shared0, row.shared1};
        const auto where = ::testing::Message() << "kind " << row.kind << " shared " << row.shared0 << row.shared1;
        EXPECT_EQ(design.GetDialogKind(), row.dialog) << where;
        for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(design.GetRebarGroupIndex(slot), row.slots[slot]) << where;
        EXPECT_EQ(design.GetRebarGroupIndex(4), -1);
    }
}

TEST(ArrangeDialogs, SimpleModeIsTheLeverArmFormula) {
    CRcArrangeDesign design;
    EXPECT_EQ(design.IsSimpleMode(), 0);
    design.m_calc.m_nLeverArm = 1;
    EXPECT_EQ(design.IsSimpleMode(), 1);
    design.m_calc.m_nMode = 2;
    EXPECT_EQ(design.IsSimpleMode(), 0);
}

// Square 1000 × 1000 slab strips (SI, σsa = 180, σca = 10) in section records.
class ArrangeDesign : public ArrangementTest {
protected:
    void SetUp() override {
        ArrangementTest::SetUp();
        for (auto& record : records) record.SetSection(std::make_unique<CRcRectangleSingle>(1000.0, 1000.0, 0.0, 0.0));
        design.m_pMember = &member;
        design.m_pSections = {&records[0], &records[1]};
        for (int direction = 0; direction < 2; ++direction) {
            for (int list = 0; list < 2; ++list) {
                design.m_calc.m_caseLists[CRcSectionCalc::CaseListSlot(direction, list)] = &cases[direction][list];
            }
        }
    }
    CRcBase& Section(int i) { return *records[i].GetSection(); }
    int Select() {
        cancelled = -1;
        return design.SelectArrangement(&cancelled);
    }
    // What the dialog does on OK: writes the chosen candidate's bars into the chosen section (here
    // one layer of D25 at 100 and a second layer that the user emptied).
    static void WriteBars(CRcArrangeDesign& d) {
        const int direction = d.m_nGoverningDirection;
        CRcBase& section = *d.m_pSections[d.m_nChosenSection[direction]]->GetSection();
        AddLayer(section, 0, 100.0, 2026.8);
        AddLayer(section, 0, 200.0, 0.0);
    }

    CRcMember member = DesignMember(180.0, 10.0);
    std::array<CRcBentStArrInfo, 2> records;
    std::array<std::array<CForceListRoot, 2>, 2> cases;  // by direction and section
    CRcArrangeDesign design;
    ScriptedChooser chooser;
    ScopedRcArrangeChooser scopedChooser{chooser};
    int cancelled = -1;
};

TEST_F(ArrangeDesign, TheUserConfirmsAnArrangementInTheOneFaceDialog) {
    AddCases(cases[0][0], {120.0, 300.0});
    CRcNeedAsTable shown;
    chooser.act = [&](CRcArrangeDesign& d) {
        EXPECT_EQ(d.m_nGoverningDirection, 0);
        EXPECT_EQ(d.m_nChosenSection[0], 0);
        EXPECT_EQ(d.m_nGroupCount, 9);
        EXPECT_EQ(d.m_nCandidateCount, 13);
        shown.Copy(d.m_calc.m_needAsTables[0]);
        WriteBars(d);
    };
    EXPECT_EQ(Select(), 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(chooser.calls, 1);
    EXPECT_EQ(chooser.kind, kArrangeDialogOneFace);
    // The dialog saw the candidates of the governing case: 2003.58 mm² at d = 900 (hand value of
    // the required-rebar tables), D25 in four bars.
    EXPECT_NEAR(shown.GetRequiredArea(0, 6), 2003.58, 0.5);
    EXPECT_EQ(shown.GetEntry(0, 6)->m_nBarCount, 4);
    // The emptied layer is gone.
    EXPECT_EQ(Section(0).GetLayerCount(0), 1);
    EXPECT_DOUBLE_EQ(Section(0).GetBarLayer(0, 0)->GetLayerArea(), 2026.8);
}

TEST_F(ArrangeDesign, CancellingLeavesTheSectionsAlone) {
    AddCases(cases[0][0], {300.0});
    chooser.answer = 2;  // the dialog's cancel
    EXPECT_EQ(Select(), 0);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(Section(0).GetLayerCount(0), 0);

    SetRcArrangeChooser(nullptr);  // no dialog to show: as cancelled
    EXPECT_EQ(Select(), 0);
    EXPECT_EQ(cancelled, 1);
    SetRcArrangeChooser(&chooser);
}

// The requirement tables work on the sections before any dialog opens (the effective width's
// section takes its width from the depth of each bar group) and the dialogs edit them in place; a
// design that ends without a confirmed arrangement puts every designed record back as it was before
// the design (the same bytes in the document, the same section objects), whatever shape the section
// has; a confirmed one keeps the edits.
TEST_F(ArrangeDesign, AnEndButOkPutsBackEverySectionAsItWasBeforeTheDesign) {
    struct Row {
        const char* shape;
        std::function<std::unique_ptr<CRcBase>()> make;
    };
    const Row rows[] = {
        {"rectangle", [] { return std::make_unique<CRcRectangleSingle>(1000.0, 1000.0, 0.0, 0.0); }},
        {"double rectangle", [] { return std::make_unique<CRcRectangleDbl>(1000.0, 1000.0, 0.0, 0.0); }},
        {"circle", [] { return std::make_unique<CRcCircle>(500.0, 0.0); }},
        {"rounded rectangle", [] { return std::make_unique<CRcRRectangle>(1200.0, 900.0, 150.0, 0.0, 0.0, 0.0); }},
        {"vertical trapezoid",
         [] { return std::make_unique<CRcVTrapezoid>(200.0, 600.0, 200.0, 1200.0, 1000.0, 800.0, 0); }},
    };
    AddCases(cases[0][0], {300.0});
    AddCases(cases[0][1], {450.0});
    design.m_nSectionSelection = 0;
    CRcEffectiveWidthInfo width;  // the column 500 wide and the depth each side
    width.m_nWidthMode = 3;
    width.m_dColumnWidth = 500.0;
    width.m_dEdgeDistance1 = width.m_dEdgeDistance2 = 9000.0;
    for (const bool effectiveWidth : {false, true}) {
        design.m_pEffectiveWidth = effectiveWidth ? &width : nullptr;
        for (const Row& row : rows) {
            const auto where = ::testing::Message() << row.shape << (effectiveWidth ? " with" : " without")
                                                    << " an effective width";
            for (auto& record : records) {
                record.SetSection(row.make());
                AddLayer(*record.GetSection(), 0, 90.0, 1520.1, "D22");
                record.m_nPitchInput = 0;
            }
            const CRcBase* addresses[] = {records[0].GetSection(), records[1].GetSection()};
            const std::vector<std::uint8_t> before[] = {test_support::StoreRecord(records[0]),
                                                        test_support::StoreRecord(records[1])};
            // As the dialog finds the records, then the user lays other bars, turns to pitch input,
            // widens the section... and cancels.
            std::vector<std::uint8_t> found;
            chooser.act = [&found](CRcArrangeDesign& d) {
                found = test_support::StoreRecord(*d.m_pSections[0]);
                for (CRcBentStArrInfo* record : d.m_pSections) {
                    CRcBase& section = *record->GetSection();
                    section.SetLayerCount(0, 2);
                    section.GetBarLayer(0, 0)->SetCover(150.0);
                    section.GetBarLayer(0, 1)->SetBarName("D32");
                    section.SetFaceBarCentroid(0, 175.0);
                    section.SetWidth(1400.0);
                    record->m_nPitchInput = 1;
                }
            };
            for (const int answer : {2, 0}) {
                chooser.answer = answer;
                EXPECT_EQ(Select(), 0) << where;
                EXPECT_EQ(cancelled, 1);
                for (int j = 0; j < 2; ++j) {
                    EXPECT_EQ(records[j].GetSection(), addresses[j]) << where << ": the section object stays";
                    EXPECT_EQ(test_support::StoreRecord(records[j]), before[j]) << where << " record " << j;
                    EXPECT_EQ(records[j].m_nPitchInput, 0);
                }
            }
            if (effectiveWidth) EXPECT_NE(found, before[0]) << where << ": the tables set the width before the dialog";
            chooser.answer = 1;
            EXPECT_EQ(Select(), 1) << where;
            EXPECT_EQ(records[1].m_nPitchInput, 1) << where << ": a confirmed design keeps the edits";
            EXPECT_NE(test_support::StoreRecord(records[1]), before[1]) << where;
        }
    }
}

// A design that fails once the tables are built (no bar can meet the requirement) leaves the
// section as it was too.
TEST_F(ArrangeDesign, AFailureAfterTheTablesPutsBackTheSection) {
    CRcEffectiveWidthInfo width;
    width.m_nWidthMode = 3;
    width.m_dColumnWidth = 500.0;
    width.m_dEdgeDistance1 = width.m_dEdgeDistance2 = 9000.0;
    design.m_pEffectiveWidth = &width;
    AddLayer(Section(0), 0, 90.0, 1520.1, "D22");
    const std::vector<std::uint8_t> before = test_support::StoreRecord(records[0]);
    AddCases(cases[0][0], {1.0e6});  // far beyond any bar: nothing can be offered
    EXPECT_EQ(Select(), 0);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(chooser.calls, 0);
    ASSERT_FALSE(messages.Shown().empty());
    EXPECT_EQ(messages.Shown().back().text, CRcArrangeDesign::kNoArrangement);
    EXPECT_EQ(test_support::StoreRecord(records[0]), before);
}

TEST_F(ArrangeDesign, NoLoadCaseIsAFailureWithItsMessage) {
    EXPECT_EQ(Select(), 0);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(chooser.calls, 0);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "荷重ｹｰｽが設定されていません");
}

// A section with bars on four faces is designed in both directions whatever direction is asked
// for, so each direction needs its load cases: cases along one direction alone are refused with the
// message before any dialog. A section of two faces is designed in the direction asked for alone.
TEST_F(ArrangeDesign, FourFacesNeedLoadCasesInBothDirections) {
    struct Row {
        bool fourFaces;
        int directionSelection;
        int result;
        const char* message;
    };
    const Row rows[] = {
        {true, 1, 0, CRcArrangeDesign::kNoLoadCases},
        {true, 0, 0, CRcArrangeDesign::kNoLoadCases},
        {false, 1, 1, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << (row.fourFaces ? "four faces" : "two faces") << ", direction selection "
                                        << row.directionSelection);
        messages.Clear();
        chooser.calls = 0;
        for (auto& record : records) {
            if (row.fourFaces)
                record.SetSection(std::make_unique<CRcRectangle>(1000.0, 1000.0, 0.0, 0.0));
            else
                record.SetSection(std::make_unique<CRcRectangleSingle>(1000.0, 1000.0, 0.0, 0.0));
        }
        design.m_nDirectionSelection = row.directionSelection;
        cases[0][0].RemoveAll();
        AddCases(cases[0][0], {300.0});  // along direction 0 only
        EXPECT_EQ(Select(), row.result);
        if (row.message != nullptr) {
            EXPECT_EQ(cancelled, 0) << "a refusal is no cancellation";
            EXPECT_EQ(chooser.calls, 0) << "no dialog opens without the other direction's cases";
            ASSERT_EQ(messages.Shown().size(), 1u);
            EXPECT_EQ(messages.Shown()[0].text, row.message);
        } else {
            EXPECT_EQ(chooser.calls, 1) << "the direction asked for is designed with its cases";
        }
    }
}

TEST_F(ArrangeDesign, MissingMemberOrSectionsFailWithoutADialog) {
    AddCases(cases[0][0], {300.0});
    design.m_nSectionSelection = 0;
    design.m_pSections[1] = nullptr;  // both sections asked for, the second not given
    EXPECT_EQ(Select(), 0);
    EXPECT_EQ(cancelled, 0);
    design.m_pSections[1] = &records[1];
    design.m_pMember = nullptr;
    EXPECT_EQ(Select(), 0);
    EXPECT_EQ(chooser.calls, 0);
    EXPECT_EQ(design.SelectArrangement(nullptr), 0);
}

TEST_F(ArrangeDesign, TheLargerSectionIsChosenAndTheOtherTakesItsBars) {
    AddCases(cases[0][0], {300.0});
    AddCases(cases[0][1], {450.0});
    design.m_nSectionSelection = 0;
    chooser.act = [](CRcArrangeDesign& d) {
        EXPECT_EQ(d.m_nChosenSection[0], 1);
        EXPECT_EQ(d.m_calc.m_nCaseListIndex, 1);
        WriteBars(d);
    };
    EXPECT_EQ(Select(), 1);
    EXPECT_EQ(Section(1).GetLayerCount(0), 1);
    ASSERT_EQ(Section(0).GetLayerCount(0), 1);
    EXPECT_DOUBLE_EQ(Section(0).GetBarLayer(0, 0)->GetLayerArea(), 2026.8);
}

TEST_F(ArrangeDesign, TheGoverningDirectionIsTheOneWithTheLargestRequirement) {
    // Direction 0: 500 and 300 kN·m; direction 1: 400, then 450 in its second section, which
    // replaces its first but stays below direction 0.
    AddCases(cases[0][0], {500.0});
    AddCases(cases[0][1], {300.0});
    AddCases(cases[1][0], {400.0}, 1);
    AddCases(cases[1][1], {450.0}, 1);
    design.m_nDirectionSelection = 0;
    design.m_nSectionSelection = 0;
    double shownArea = 0.0;
    chooser.act = [&](CRcArrangeDesign& d) {
        shownArea = d.m_calc.GetDirectionMaxArea();
        WriteBars(d);
    };
    EXPECT_EQ(Select(), 1);
    EXPECT_EQ(design.m_nGoverningDirection, 0);
    EXPECT_EQ(design.m_nChosenSection[0], 0);
    EXPECT_EQ(design.m_nChosenSection[1], 1);
    EXPECT_EQ(design.m_calc.m_nDirection, 0);
    // Both directions' tables are there: direction 1 in table 2 from its 450 kN·m section.
    const CRcNeedAsTableSet& tables = design.m_calc.m_needAsTables;
    EXPECT_GT(tables[0].GetRequiredArea(0, 0), tables[2].GetRequiredArea(0, 0));
    EXPECT_GT(design.m_calc.m_needAsTables[2].GetRequiredArea(0, 0), 0.0);
    EXPECT_DOUBLE_EQ(shownArea, design.m_calc.m_needAsTables[0].GetRequiredArea(0, 0));
}

TEST_F(ArrangeDesign, DirectionOneAloneShowsItsOwnTables) {
    AddCases(cases[1][0], {300.0}, 1);
    design.m_nDirectionSelection = 2;
    chooser.act = [](CRcArrangeDesign& d) {
        EXPECT_EQ(d.m_nGoverningDirection, 1);
        EXPECT_EQ(d.m_nGroupCount, 9);
        EXPECT_EQ(d.m_nCandidateCount, 13);
        EXPECT_NEAR(d.m_calc.m_needAsTables[2].GetRequiredArea(0, 0), 2003.58, 0.5);
        EXPECT_EQ(d.m_calc.m_needAsTables[0].GetGroupCount(), 0);
    };
    chooser.answer = 0;
    EXPECT_EQ(Select(), 0);
    EXPECT_EQ(chooser.calls, 1);
}

TEST_F(ArrangeDesign, AFourFaceSectionIsDesignedInBothDirections) {
    records[0].SetSection(std::make_unique<ShapeOnlySection>(kRcRectangle));
    AddCases(cases[0][0], {300.0});
    AddCases(cases[1][0], {200.0}, 1);
    design.m_nDirectionSelection = 1;  // direction 0 asked for
    chooser.act = [](CRcArrangeDesign& d) {
        for (int table : {0, 2}) EXPECT_EQ(d.m_calc.m_needAsTables[table].GetGroupCount(), 9) << table;
    };
    EXPECT_EQ(Select(), 1);
    EXPECT_EQ(chooser.kind, kArrangeDialogRect2);  // both face pairs shared
    EXPECT_EQ(design.m_nChosenSection[1], 0);
}

TEST_F(ArrangeDesign, ARoundSectionCollectsBothDirectionsIntoItsOneFace) {
    auto circle = std::make_unique<CRcCircle>(1000.0, 0.0);
    circle->SetLayerCount(0, 1);
    circle->SetLayerCover(0, 100.0);
    circle->SetLayerBarCount(0, 40);
    circle->SetLayerBarArea(0, 506.7);
    records[0].SetSection(std::move(circle));
    design.m_calc.m_pSection = &Section(0);
    AddCases(cases[0][0], {100.0, 300.0});
    ASSERT_EQ(design.UpdateRequiredAreas(), 1);
    const double direction0 = Section(0).GetRequiredRebarArea(0);
    EXPECT_EQ(Section(0).GetRequiredRebarCase(0), 1);

    AddCases(cases[1][0], {500.0}, 1);
    ASSERT_EQ(design.UpdateRequiredAreas(), 1);
    // The 500 kN·m case of direction 1 (its case 0) governs the one bar circle.
    EXPECT_GT(Section(0).GetRequiredRebarArea(0), direction0);
    EXPECT_EQ(Section(0).GetRequiredRebarCase(0), 0);
    EXPECT_EQ(design.m_calc.m_needAsTables[0].m_nGoverningCase, 0);
    EXPECT_DOUBLE_EQ(design.m_calc.m_needAsTables[0].m_dMaxMoment, 500.0);
    EXPECT_EQ(design.m_nGoverningCases[0][1], design.m_nGoverningCases[0][0]);
    EXPECT_EQ(design.m_nGoverningCases[1][0], 0);
}

// The callbacks of the decision dialogs on a doubly reinforced section holding its bars.
class ArrangeCallbacks : public ArrangeDesign {
protected:
    void SetUp() override {
        ArrangeDesign::SetUp();
        auto pair = std::make_unique<CRcRectangleDbl>(1000.0, 1000.0, 0.0, 0.0);
        AddLayer(*pair, 0, 100.0, 2003.58);
        AddLayer(*pair, 1, 100.0, 1500.0);
        records[0].SetSection(std::move(pair));
        design.m_nChosenSection = {0, 0};
        design.m_nGoverningDirection = 0;
        design.m_calc.m_pSection = &Section(0);
    }
};

TEST_F(ArrangeCallbacks, RequiredAreasFollowTheCasesOfEachFace) {
    AddCases(cases[0][0], {120.0, 300.0, -200.0, -50.0});
    ASSERT_EQ(design.UpdateRequiredAreas(), 1);
    // Face 0: the 300 kN·m case, 2003.58 mm² (hand value at d = 900).
    EXPECT_NEAR(Section(0).GetRequiredRebarArea(0), 2003.58, 0.5);
    EXPECT_EQ(Section(0).GetRequiredRebarCase(0), 1);
    EXPECT_EQ(Section(0).GetRequiredRebarCase(1), 2);
    EXPECT_GT(Section(0).GetRequiredRebarArea(1), 0.0);
    EXPECT_LT(Section(0).GetRequiredRebarArea(1), Section(0).GetRequiredRebarArea(0));
    EXPECT_EQ(design.m_nGoverningCases[0][0], 1);
    EXPECT_EQ(design.m_nGoverningCases[0][1], 2);
    EXPECT_EQ(design.m_calc.m_needAsTables[1].m_nMaxMomentCase, 2);
    EXPECT_DOUBLE_EQ(design.m_calc.m_needAsTables[1].m_dMaxMoment, 200.0);
}

TEST_F(ArrangeCallbacks, AFaceWithoutCasesHasNoGoverningCase) {
    AddCases(cases[0][0], {300.0});
    ASSERT_EQ(design.UpdateRequiredAreas(), 1);
    EXPECT_EQ(Section(0).GetRequiredRebarCase(1), -1);
    EXPECT_DOUBLE_EQ(Section(0).GetRequiredRebarArea(1), 0.0);
    EXPECT_EQ(design.m_nGoverningCases[0][1], -1);

    CRcStressAnswerInfo answer;
    ASSERT_EQ(design.CalcGoverningStresses(1, &answer, -1, -1), 1);
    EXPECT_DOUBLE_EQ(answer.m_dSigmaS, 0.0);
    EXPECT_DOUBLE_EQ(answer.m_dSigmaC, 0.0);
    EXPECT_DOUBLE_EQ(answer.m_dSigmaSa, 180.0);  // the allowables of case 0 all the same
    EXPECT_DOUBLE_EQ(answer.m_dSigmaCa, 10.0);
}

TEST_F(ArrangeCallbacks, StressesOfTheGoverningCaseWithTheBarsAsTheyAre) {
    AddCases(cases[0][0], {300.0});
    member.m_nIgnoreCompressionBars = 1;  // singly reinforced, as the hand calculation
    ASSERT_EQ(design.UpdateRequiredAreas(), 1);
    CRcStressAnswerInfo answer;
    ASSERT_EQ(design.CalcGoverningStresses(0, &answer, -1, -1), 1);
    // As = 2003.58 mm² at d = 900 under 300 kN·m: σs = 180.00, σc = 3.53 N/mm².
    EXPECT_NEAR(answer.m_dSigmaS, 180.0, 0.05);
    EXPECT_NEAR(answer.m_dSigmaC, 3.53, 0.01);
    EXPECT_DOUBLE_EQ(answer.m_dSigmaSa, 180.0);
    EXPECT_DOUBLE_EQ(design.m_calc.m_dSigmaSa, 180.0);
    EXPECT_EQ(design.CalcGoverningStresses(0, nullptr, -1, -1), 0);
    EXPECT_EQ(design.CalcGoverningStresses(0, &answer, 0, 2), 0);  // no third section record
}

TEST_F(ArrangeCallbacks, BalancedRebarTakesTheFaceCaseMomentAsMagnitude) {
    AddCases(cases[0][0], {-250.0});
    ASSERT_EQ(design.UpdateRequiredAreas(), 1);
    CRcFootingYieldMomentInfo record;
    ASSERT_EQ(design.CalcFaceBalancedRebar(1, &record, -1), 1);
    EXPECT_DOUBLE_EQ(record.GetMoment(), 250.0);
    EXPECT_GT(record.m_dBalancedAs, 0.0);
    ASSERT_EQ(design.CalcFaceBalancedRebar(0, &record, -1), 1);  // face 0 has no case
    EXPECT_DOUBLE_EQ(record.GetMoment(), 0.0);
}

// The bar centroid of face 0 and the effective width that follows it (column 500, d each side).
class FaceCentroid : public ArrangeDesign {
protected:
    void SetUp() override {
        ArrangeDesign::SetUp();
        width.m_nWidthMode = 3;
        width.m_dColumnWidth = 500.0;
        width.m_dEdgeDistance1 = width.m_dEdgeDistance2 = 9000.0;
        design.m_pEffectiveWidth = &width;
        Section(0).SetFaceBarCentroid(0, 120.0);
        Section(0).SetWidth(3000.0);
    }
    void Layer(double cover, const char* bar, double barArea, int count, double pitch) {
        AddLayer(Section(0), 0, cover, barArea * count, bar);
        CRcSteelBarInfo* layer = Section(0).GetBarLayer(0, Section(0).GetLayerCount(0) - 1);
        layer->SetBarArea(barArea);
        layer->SetBarCount(count);
        layer->SetSpacing(pitch);
    }

    CRcEffectiveWidthInfo width;
};

TEST_F(FaceCentroid, BarCountsWeighTheLayers) {
    Layer(100.0, "D25", 506.7, 4, 250.0);
    Layer(200.0, "D25", 506.7, 2, 500.0);
    design.UpdateFaceCentroidAndWidth(&records[0]);
    // (4·100 + 2·200)/6 = 133.33; width 500 + 2·(1000 − 133.33) = 2233.33.
    EXPECT_NEAR(Section(0).GetFaceBarCentroid(0), 133.333333, 1e-6);
    EXPECT_NEAR(Section(0).GetWidth(), 2233.333333, 1e-6);
}

TEST_F(FaceCentroid, PitchInputWeighsAreaPerPitch) {
    records[0].m_nPitchInput = 1;
    Layer(100.0, "D25", 506.7, 0, 125.0);
    Layer(200.0, "D13", 126.7, 0, 250.0);
    design.UpdateFaceCentroidAndWidth(&records[0]);
    // w = 506.7/125 = 4.0536 and 126.7/250 = 0.5068: (405.36 + 101.36)/4.5604 = 111.113.
    EXPECT_NEAR(Section(0).GetFaceBarCentroid(0), 506.72 / 4.5604, 1e-9);
}

TEST_F(FaceCentroid, AFaceWithoutBarsKeepsItsCentroidAndWidth) {
    design.UpdateFaceCentroidAndWidth(&records[0]);  // no layer at all
    EXPECT_DOUBLE_EQ(Section(0).GetFaceBarCentroid(0), 120.0);
    EXPECT_DOUBLE_EQ(Section(0).GetWidth(), 3000.0);
    Layer(100.0, "D25", 506.7, 0, 0.0);  // a layer without bars, by count and by pitch
    design.UpdateFaceCentroidAndWidth(&records[0]);
    records[0].m_nPitchInput = 1;
    design.UpdateFaceCentroidAndWidth(&records[0]);
    EXPECT_DOUBLE_EQ(Section(0).GetFaceBarCentroid(0), 120.0);
    EXPECT_DOUBLE_EQ(Section(0).GetWidth(), 3000.0);
    design.UpdateFaceCentroidAndWidth(nullptr);
}

TEST_F(FaceCentroid, NothingChangesWithoutAWidthRecord) {
    Layer(100.0, "D25", 506.7, 4, 250.0);
    design.m_pEffectiveWidth = nullptr;
    design.UpdateFaceCentroidAndWidth(&records[0]);
    EXPECT_DOUBLE_EQ(Section(0).GetFaceBarCentroid(0), 120.0);
    EXPECT_EQ(design.UpdateLayoutValue(0, -1), 0);
}

TEST_F(FaceCentroid, LayoutValueFollowsTheFaceDepth) {
    ASSERT_EQ(design.UpdateLayoutValue(0, -1), 1);
    // d = 1000 − 120 = 880: 500 + 2·880.
    EXPECT_DOUBLE_EQ(Section(0).GetWidth(), 2260.0);
}

}  // namespace
