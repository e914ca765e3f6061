// The wall's bending check run without a window: the wall base designed anew (its governing cases
// into the faces' bending lists, every section change dropped), a section change through 799 and
// 333/800/801 with the way back to the bars, every failure leaving the stored sections as they were,
// a failed resisting moment keeping the stored section, and Cancel asking only after a run. The
// engines are stand-ins; the dialogs are answered by a scripted opener.

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/loads/calc_case_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/wall/wall_info.h"
#include "abutment/ui/dialogs/wall/wall_moment_run.h"
#include "common/model/forces/force_list.h"
#include "common/rc/design/section_arrangement.h"
#include "common/rc/rc_section_fixture.h"
#include "common/rc/section/rc_rectangle.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace wall_moment_run_test {

using abutment::CAbutTWallInfo;
using abutment::CWallChangeInfo;
using abutment::CWallMomentRoot;
using abutment::ui::WallChangedRebarBlock;
using abutment::ui::WallChangePositionBlock;
using abutment::ui::WallMomentDialogLogic;
using abutment::ui::WallMomentRuns;

// A base section 1000 thick per metre with two layers of 5 D25 on each face.
std::unique_ptr<CRcRectangleDbl> BaseBars() {
    // Each pass gives its face one layer, at index 0, which is the layer AnswerBars later reduces.
    // The area 2533.5 covers the whole layer: 2533.5 / 5 = 506.7 for one bar.
    auto section = std::make_unique<CRcRectangleDbl>(1000.0, 1000.0, 0.0, 0.0);
    for (int face = 0; face < 2; ++face) {
        rc_test::AddLayer(*section, face, 100.0, 2533.5, "D25");
        section->GetBarLayer(face, 0)->SetBarCount(5);
    }
    return section;
}

// Fixture that swaps the engines for lambdas in runs and the dialogs for a scripted opener. A
// lambda counts its call first and then obeys its field in answers, so zeroing one field makes
// exactly that step fail while the count still shows that it was reached. What the logic stores is
// read back through Wall(), and what it says through the recorder.
class WallMomentRun : public ::testing::Test {
protected:
    WallMomentRun() : scoped_(recorder) {
        g_UnitSystem = 1;
        // Index 2 is the last edition that still accepts section changes; from 3 on they are
        // refused, so a higher value here would stop the tests that calculate one.
        g_CodeEdition = 2;
        auto loadCase = std::make_unique<abutment::CTarvoCalcCaseInfo>();
        loadCase->m_strName = "常時";
        Model().GetCalcCases().AddCalcCase(0, std::move(loadCase));
        abutment::CTarvoStructWall structure;
        Model().GetStructWall(structure);
        // The tests derive their expected numbers from these metres: a design height of 1200 mm
        // from 1.2 m, and a seat height of 6.0 − 1.2 = 4.8 m for the position dialog.
        structure.m_dBW = 1.2;
        structure.m_dHw = 6.0;
        structure.m_dHP = 1.2;
        Model().SetStructWall(structure);
        Wall().m_member = rc_test::SectionMember();
        Wall().m_member.m_material.m_strSteelGrade = "SD345";

        // Stand-in engines: two cases at the base (the second seismic, inertia 2, with water), bars
        // chosen with face 0 governed by case 1 and face 1 by case 0.
        runs.baseForces = [this](abutment::CTarvoACalc&, CWallMomentRoot& root, CForceListRoot& forces) {
            ++calls.base;
            if (answers.base == 0) return 0;
            for (int i = 0; i < 2; ++i) {
                auto force = std::make_unique<CForceList>();
                force->m_nCaseIndex = 0;
                force->m_nInertiaDirection = i == 0 ? 0 : 2;
                force->m_nBuoyancy = i;
                forces.AddForceList(std::move(force));
                // One result goes in for each force list, so both stay parallel and a governing
                // index of 1 means the second entry of either.
                root.AddResult(root.CreateResult());
            }
            return 1;
        };
        runs.selectBars = [this](abutment::CTarvoACalc&, CRcBentStArrInfo& bars, const CForceListRoot&,
                                 std::array<int, 2>& governing, int& cancelled) {
            ++calls.select;
            // Noted before the cancel check and before the bars are replaced, so the test sees the
            // section as the logic prepared it, not the 1000 by 1000 one put in below.
            selectedHeight = bars.GetSection()->GetHeight();
            selectedWidth = bars.GetSection()->GetWidth();
            // A refused selection reports itself as cancelled as well as returning 0. That is why
            // the failure table expects no message for it, unlike the other engines that return 0.
            cancelled = answers.select == 0 ? 1 : 0;
            if (answers.select == 0) return 0;
            bars.SetSection(BaseBars());
            // Indexed by face, valued by case: face 0 gets case 1 (inertia 2, buoyancy 1) and face
            // 1 gets case 0 (inertia 0, buoyancy 0). The crossed order exposes a mix-up of the two
            // indices.
            governing = {1, 0};
            return 1;
        };
        runs.anyloadPositions = [this](abutment::CTarvoACalc&, abutment::CWallMrListRoot&) {
            ++calls.anyload;
            return answers.anyload;
        };
        runs.sectionChange = [this](abutment::CTarvoACalc&, int p, CWallMomentRoot& root) {
            ++calls.change;
            if (answers.change == 0) return 0;
            CWallChangeInfo& change = *root.GetChangeInfo();
            change.m_nWords[0] = p;
            // The second word selects the governing face, so the heights are taken from
            // m_faces[1], filled in below.
            change.m_nWords[1] = 1;
            // With -1 the kind stays as the logic set it by comparing the bars before and after;
            // other values override it, so a test can force a dialog without building matching
            // bars.
            if (governingKind >= 0) change.m_faces[1].changeType = governingKind;
            change.m_faces[1].word = 1;
            // The rest stays at -1.0, so a value read from the wrong slot shows up as a negative
            // height. The ones set agree with each other: 2.1 + 0.858 = 2.958.
            change.m_faces[1].values.fill(-1.0);
            change.m_faces[1].values[CWallChangeInfo::kHoPrime] = 2.1;
            change.m_faces[1].values[CWallChangeInfo::kLapLength] = 0.858;
            change.m_faces[1].values[CWallChangeInfo::kHalfSigmaSa] = 2.6;
            change.m_faces[1].values[CWallChangeInfo::kHx] = 2.958;
            change.m_dDecidedAnchorage = 2.958;
            return 1;
        };
        runs.changeStress = [this](abutment::CTarvoACalc&, CWallMomentRoot&) {
            ++calls.stress;
            return answers.stress;
        };
        runs.changeForces = [this](abutment::CTarvoACalc&, CWallMomentRoot& root, CForceListRoot& forces,
                                   CForceListRoot&) {
            ++calls.forces;
            if (answers.forces == 0) return 0;
            forces.AddForceList(std::make_unique<CForceList>());
            root.AddResult(root.CreateResult());
            return 1;
        };
        runs.resistMoments = [this](abutment::CTarvoACalc&) {
            ++calls.resist;
            return answers.resist;
        };
    }

    abutment::CTarvoACalc& Model() { return doc.GetModel(); }
    CAbutTWallInfo& Wall() { return Model().GetWallInfo(); }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& shown : recorder.Shown()) texts.push_back(shown.text);
        return texts;
    }
    // The wall base with bars, face 1 governed by case 0, and `changes` section changes above it.
    void StoreSections(int changes) {
        // Section 0 is the wall base and the changes follow from index 1. The logic's grid rows
        // count from 1, so section i sits in row i + 1.
        auto base = CAbutTWallInfo::CreateSectionRoot(0);
        base->GetBentBarArrangement()->SetSection(BaseBars());
        ASSERT_EQ(Wall().SetSection(std::move(base), 0), 1);
        for (int i = 1; i <= changes; ++i) {
            auto change = CAbutTWallInfo::CreateSectionRoot(1);
            change->GetBentBarArrangement()->SetSection(BaseBars());
            // The first value is the height at which a section starts, read back by GetHeight:
            // change 1 starts at 1.0 m and change 2 at 2.0 m. Distinct heights let a test tell an
            // untouched section from a replaced one.
            change->GetBentBarArrangement()->m_dValues[0] = 1.0 * i;
            ASSERT_EQ(Wall().SetSection(std::move(change), i), 1);
        }
        Wall().m_bending[1].m_nGoverningCase = 0;
        Wall().m_nBendingDone = 1;
    }
    // 799 answered with the first layer of the back face's bars (layout 0) reduced to `count`.
    void AnswerBars(int count) {
        opener.Answer<WallChangedRebarBlock>("CChangedSectionRebar799Dlg", [count](WallChangedRebarBlock& block) {
            // BaseBars puts five bars in this layer, so a count other than 5 is what makes the
            // section count as changed. Answers given for the same dialog are used in the order
            // they were added.
            block.after->GetSection()->GetBarLayer(0, 0)->SetBarCount(count);
            return forms::kIdOk;
        });
    }
    void AnswerPosition(const std::string& dialog, int answer, bool back = false) {
        opener.Answer<WallChangePositionBlock>(dialog, [this, answer, back](WallChangePositionBlock& block) {
            // The block is copied before back is set, so positions keeps what the logic handed to
            // the dialog and not the reply.
            positions.push_back(block);
            block.back = back;
            return answer;
        });
    }
    std::vector<std::string> Asked() const {
        std::vector<std::string> names;
        for (const auto& asked : opener.AskedFor()) names.push_back(asked.className);
        return names;
    }

    struct Calls {
        int base = 0, select = 0, anyload = 0, change = 0, stress = 0, forces = 0, resist = 0;
    } calls;
    // 1 lets a step succeed and 0 makes it fail; the defaults describe a run in which all engines
    // succeed.
    struct Answers {
        int base = 1, select = 1, anyload = 1, change = 1, stress = 1, forces = 1, resist = 1;
    } answers;
    int governingKind = -1;  // the kind the position calculation leaves on the governing face; -1 as compared
    double selectedHeight = 0.0, selectedWidth = 0.0;
    std::vector<WallChangePositionBlock> positions;

    // Comes first so that it is built before the constructor body changes the unit system and
    // edition, and is destroyed after the other members.
    test_support::GlobalsScope globals;
    platform::RecordingMessageService recorder;
    abutment::CTamsoloDoc doc;
    forms::ScriptedOpener opener;
    WallMomentRuns runs;

private:
    platform::ScopedMessageService scoped_;
};

TEST_F(WallMomentRun, WallBaseTakesTheGoverningCasesAndDropsEverySectionChange) {
    StoreSections(2);
    // Starts without a governing case, so the 1 expected below can only have been written by this
    // run.
    Wall().m_bending[0].m_nGoverningCase = -1;
    WallMomentDialogLogic logic(doc, opener, runs);
    ASSERT_TRUE(logic.Calculate(1));

    // The section under design: the wall's thickness 1.2 m in mm by one metre.
    EXPECT_DOUBLE_EQ(selectedHeight, 1200.0);
    EXPECT_DOUBLE_EQ(selectedWidth, 1000.0);
    // Three sections were stored, the base and two changes. Designing the base anew leaves just
    // the base, at height 0.
    ASSERT_EQ(Wall().GetSectionCount(), 1u);
    EXPECT_DOUBLE_EQ(Wall().GetMomentRoot(0)->GetHeight(), 0.0);
    // Face 0 by case 1 (seismic sense 2, with water), face 1 by case 0; each with its load heights.
    const auto& front = Wall().m_bending[0];
    const auto& back = Wall().m_bending[1];
    EXPECT_EQ(front.m_nGoverningCase, 1);
    EXPECT_EQ(front.m_nInertiaDirection, 2);
    EXPECT_EQ(front.m_nBuoyancy, 1);
    EXPECT_EQ(back.m_nGoverningCase, 0);
    EXPECT_EQ(back.m_nInertiaDirection, 0);
    EXPECT_EQ(calls.anyload, 2);
    EXPECT_EQ(calls.resist, 1);
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(logic.Calculated());
    // The section is on the grid; the row after it is the next to calculate.
    const forms::GridCells grid = logic.Grid();
    EXPECT_EQ(grid.Text(1, 1), "壁基部 ～ 橋座位置");
    EXPECT_EQ(grid.Text(2, 1), "(未計算)");
}

TEST_F(WallMomentRun, EveryFailureBeforeStoringLeavesTheSectionsAsTheyWere) {
    struct Row {
        const char* name;
        int row;
        Answers answers;
        bool barsOk;  // 799 answered with changed bars
        const char* message;
    };
    Answers base;
    // Copies of the all-succeed set, with one engine switched off in each below, so a row's
    // failure has a single cause.
    Answers noForces = base, noBars = base, noLoads = base, noPosition = base, noStress = base, noChangeForces = base;
    noForces.base = 0;
    noBars.select = 0;
    noLoads.anyload = 0;
    noPosition.change = 0;
    noStress.stress = 0;
    noChangeForces.forces = 0;
    const Row rows[] = {
        {"base forces", 1, noForces, false, WallMomentDialogLogic::kForcesFailed},
        {"bar selection cancelled", 1, noBars, false, nullptr},
        {"load heights", 1, noLoads, false, WallMomentDialogLogic::kAnyloadFailed},
        {"799 cancelled", 3, base, false, nullptr},
        {"change position", 3, noPosition, true, WallMomentDialogLogic::kPositionFailed},
        {"333 cancelled", 3, base, true, nullptr},
        {"change stresses", 3, noStress, true, WallMomentDialogLogic::kStressFailed},
        {"change forces", 3, noChangeForces, true, WallMomentDialogLogic::kForcesFailed},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        recorder.Clear();
        // Resets the bending state left by the previous row before the three sections are stored
        // again.
        Wall().SetBendingDone(0);
        StoreSections(2);
        // A marker that StoreSections does not write. If a failing run had already touched the
        // back face's bending list, the 7 would be gone.
        Wall().m_bending[1].m_nCaseNumber = 7;
        answers = row.answers;
        forms::ScriptedOpener fresh;
        // Replaces the member's content, so answers and requests left from the previous row cannot
        // reach this one. The helpers keep adding to the same object.
        opener = fresh;
        // In the row named for a cancelled 799 no answer is scripted, and the unanswered dialog
        // counts as a cancel.
        if (row.barsOk) AnswerBars(3);
        const bool cancelPosition = std::string(row.name) == "333 cancelled";
        AnswerPosition("CSectionChangePosition333Dlg", cancelPosition ? forms::kIdCancel : forms::kIdOk);
        WallMomentDialogLogic logic(doc, opener, runs);
        EXPECT_FALSE(logic.Calculate(row.row));
        EXPECT_EQ(Wall().GetSectionCount(), 3u);
        EXPECT_DOUBLE_EQ(Wall().GetMomentRoot(2)->GetHeight(), 2.0);
        EXPECT_EQ(Wall().m_bending[1].m_nCaseNumber, 7);
        EXPECT_FALSE(logic.Calculated());
        // Nothing was calculated, so closing is allowed without a question. The messages are
        // compared after this call, which also proves that it asked nothing.
        EXPECT_TRUE(logic.QueryCancel());
        if (row.message != nullptr) EXPECT_EQ(Messages(), std::vector<std::string>{row.message});
        else EXPECT_TRUE(Messages().empty());
    }
}

TEST_F(WallMomentRun, SectionChangeGoesBackToTheBarsUntilTheyChangeAndThePositionIsDecided) {
    StoreSections(1);
    // 799 unchanged first ("鉄筋が断面変化していません", 799 again), then five bars down to three;
    // 333 first goes back to the bars, then confirms.
    opener.AnswerOk<WallChangedRebarBlock>("CChangedSectionRebar799Dlg");
    // Four bars differ from five, so this answer gets past the unchanged check and reaches the
    // position dialog, which sends the run back to 799.
    AnswerBars(4);
    AnswerPosition("CSectionChangePosition333Dlg", forms::kIdCancel, true);
    AnswerBars(3);
    AnswerPosition("CSectionChangePosition333Dlg", forms::kIdOk);
    Wall().m_nChangeHandling = 0;
    Wall().m_member.m_dLapLength = 30.0;
    WallMomentDialogLogic logic(doc, opener, runs);
    ASSERT_TRUE(logic.Calculate(3));

    // The sequence is: unchanged bars bring 799 up again, four bars lead to 333, its way back
    // leads to 799, and three bars lead to 333 once more, where OK ends the loop.
    EXPECT_EQ(Asked(), (std::vector<std::string>{"CChangedSectionRebar799Dlg", "CChangedSectionRebar799Dlg",
                                                 "CSectionChangePosition333Dlg", "CChangedSectionRebar799Dlg",
                                                 "CSectionChangePosition333Dlg"}));
    EXPECT_EQ(Messages(), std::vector<std::string>{WallMomentDialogLogic::kBarsUnchanged});
    // The dialog got the section below's start (1.0 m) and the seat 6.0 − 1.2 = 4.8 m.
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_DOUBLE_EQ(positions[1].input.previousCutoff, 1.0);
    EXPECT_DOUBLE_EQ(positions[1].input.seatHeight, 4.8);
    EXPECT_DOUBLE_EQ(positions[1].input.lapFactor, 30.0);
    ASSERT_EQ(Wall().GetSectionCount(), 3u);
    const CWallMomentRoot& stored = *Wall().GetMomentRoot(2);
    // The back face's bars were cut: anchorage (kind 1) on the back face, nothing on the front.
    CWallChangeInfo& change = *const_cast<CWallMomentRoot&>(stored).GetChangeInfo();
    EXPECT_EQ(change.m_faces[1].changeType, 1);
    EXPECT_EQ(change.m_faces[0].changeType, 0);
    // Start, required, 1/2σsa, decided and lap from the governing face's record.
    const auto& v = stored.GetArrangement().m_dValues;
    // The decided height equals the computed one, 2.958, so going back from it gives the same
    // start: 2.958 − (2.958 − 2.1) = 2.1. The case where the two differ is covered by the
    // WallChangeHeights test.
    EXPECT_DOUBLE_EQ(v[0], 2.1);
    EXPECT_DOUBLE_EQ(v[1], 2.1);
    EXPECT_DOUBLE_EQ(v[2], 2.6);
    EXPECT_DOUBLE_EQ(v[3], 2.958);
    EXPECT_DOUBLE_EQ(v[4], 0.858);
    // Once each although the position dialog opened twice: stresses and forces are run after the
    // position is confirmed, not on the way back to the bars.
    EXPECT_EQ(calls.stress, 1);
    EXPECT_EQ(calls.forces, 1);
}

TEST_F(WallMomentRun, PositionDialogByChangeKindAndMethod) {
    struct Row {
        int kind;
        int method;
        const char* dialog;
    };
    // Kinds 1 and 3 follow the method, 0 opening 333 and 1 opening 800, while kind 2 opens 801
    // whichever method is set.
    const Row rows[] = {
        {1, 0, "CSectionChangePosition333Dlg"},
        {3, 0, "CSectionChangePosition333Dlg"},
        {1, 1, "CSectionChangePosition800Dlg"},
        {3, 1, "CSectionChangePosition800Dlg"},
        {2, 0, "CSectionChangePosition801Dlg"},
        {2, 1, "CSectionChangePosition801Dlg"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.kind) + "/" + std::to_string(row.method));
        Wall().SetBendingDone(0);
        StoreSections(0);
        forms::ScriptedOpener fresh;
        opener = fresh;
        positions.clear();
        governingKind = row.kind;
        Wall().m_member.m_nSectionChangeMethod = row.method;
        AnswerBars(2);
        AnswerPosition(row.dialog, forms::kIdOk);
        WallMomentDialogLogic logic(doc, opener, runs);
        EXPECT_TRUE(logic.Calculate(2));
        // The answer is registered under the expected name, so one recorded block proves that this
        // very dialog opened.
        ASSERT_EQ(positions.size(), 1u);
        EXPECT_EQ(Wall().GetSectionCount(), 2u);
    }
    // Any other kind stops without a dialog.
    Wall().SetBendingDone(0);
    StoreSections(0);
    forms::ScriptedOpener fresh;
    opener = fresh;
    // Kind 0 has no position dialog. The changed bars are accepted first, then the run ends
    // without storing, leaving the base alone.
    governingKind = 0;
    AnswerBars(2);
    WallMomentDialogLogic logic(doc, opener, runs);
    EXPECT_FALSE(logic.Calculate(2));
    EXPECT_EQ(Wall().GetSectionCount(), 1u);
}

TEST_F(WallMomentRun, FailedResistingMomentKeepsTheStoredSectionAndCancelAsks) {
    StoreSections(0);
    answers.resist = 0;
    WallMomentDialogLogic logic(doc, opener, runs);
    EXPECT_TRUE(logic.QueryCancel());  // nothing calculated: closes at once
    EXPECT_TRUE(recorder.Shown().empty());
    // The resisting moment is worked out after the section is stored, so its failure is reported
    // but the calculation still counts as done.
    ASSERT_TRUE(logic.Calculate(1));
    EXPECT_EQ(Messages(), std::vector<std::string>{WallMomentDialogLogic::kResistFailed});
    EXPECT_EQ(Wall().GetSectionCount(), 1u);
    recorder.Clear();
    // After a run, cancelling asks first; answering No makes QueryCancel return false, which keeps
    // the dialog open.
    recorder.Script(platform::MessageAnswer::No);
    EXPECT_FALSE(logic.QueryCancel());
    EXPECT_EQ(Messages(), std::vector<std::string>{WallMomentDialogLogic::kCancelQuestion});
}

TEST_F(WallMomentRun, ChangesAreRefusedFromEditionIndexThreeAndAfterNine) {
    struct Row {
        int edition;
        int changes;
        int row;
        const char* message;  // null: nothing at all
    };
    // With one change two sections fill rows 1 and 2, so row 3 is the next free one and only the
    // edition forbids it, while row 4 skips a row. With nine changes ten sections fill rows 1 to
    // 10, and row 11 would be a tenth change.
    const Row rows[] = {
        {3, 1, 3, "適用道示が平成8年12月以降では断面変化できません"},
        {2, 9, 11, "これ以上断面変化できません"},
        {2, 1, 4, nullptr},  // beyond the row after the last section
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.row);
        recorder.Clear();
        g_CodeEdition = row.edition;
        Wall().SetBendingDone(0);
        StoreSections(row.changes);
        forms::ScriptedOpener fresh;
        opener = fresh;
        WallMomentDialogLogic logic(doc, opener, runs);
        EXPECT_FALSE(logic.Calculate(row.row));
        // The refusal comes before the bars are asked for, so the user does not fill in 799 for
        // nothing.
        EXPECT_TRUE(opener.AskedFor().empty());
        EXPECT_EQ(Wall().GetSectionCount(), static_cast<std::size_t>(row.changes + 1));
        if (row.message != nullptr) EXPECT_EQ(Messages(), std::vector<std::string>{row.message});
        else EXPECT_TRUE(Messages().empty());
    }
}

TEST(WallChangeHeights, StartFromTheRequiredHeightOrBackFromTheDecidedAnchorage) {
    // Governing face 0: ho' 2.100 (word 1) or ho'' 1.900 (word 0); computed hx 2.958, decided 3.200.
    // Mode 1 starts as far below the decided position as the computed one lies above the required
    // height: 3.200 − (2.958 − 2.100) = 2.342, and with ho'' 3.200 − (2.958 − 1.900) = 2.142.
    struct Row {
        int word;
        int mode;
        double start;
        double required;
    };
    const Row rows[] = {{1, 0, 2.1, 2.1}, {0, 0, 1.9, 1.9}, {1, 1, 2.342, 2.1}, {0, 1, 2.142, 1.9}};
    for (const Row& row : rows) {
        CWallChangeInfo change;
        change.m_nWords[1] = 0;
        auto& face = change.m_faces[0];
        face.word = row.word;
        face.values[CWallChangeInfo::kHoPrime] = 2.1;
        face.values[CWallChangeInfo::kHoSecond] = 1.9;
        face.values[CWallChangeInfo::kHalfSigmaSa] = 2.6;
        face.values[CWallChangeInfo::kLapLength] = 0.858;
        face.values[CWallChangeInfo::kHx] = 2.958;
        change.m_dDecidedAnchorage = 3.2;
        const abutment::ui::WallChangeHeights h = abutment::ui::WallChangeHeightsOf(change, row.mode);
        // Compared with a tolerance because mode 1 reaches the start by subtraction: 3.2 − 0.858 =
        // 2.342. The other four heights do not depend on the mode.
        EXPECT_NEAR(h.start, row.start, 1e-12);
        EXPECT_DOUBLE_EQ(h.required, row.required);
        EXPECT_DOUBLE_EQ(h.halfStress, 2.6);
        EXPECT_DOUBLE_EQ(h.decided, 3.2);
        EXPECT_DOUBLE_EQ(h.lap, 0.858);
    }
}

}  // namespace wall_moment_run_test
