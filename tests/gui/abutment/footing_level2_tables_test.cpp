// The level-2 table of a footing check position as the abutment's user reaches it: the level-2
// shear form runs its sheet, the user picks a computed position of A-A and presses "詳細表示", and
// the program's own opener (the registrations tamsolo links) shows "せん断力に対する照査" (704) on
// the abutment's grid 1376, one column per level-2 case of the bridge axis.

#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/forms/footing/footing_check_forms.h"
#include "abutment/ui/sheets/footing/view/footing_position_sheets.h"
#include "common/pile/stability/eq_case_root.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/check/rc_yield_moment_info.h"
#include "common/rc/positions/moment_check_position.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "common/ui/results/view/footing_level2_table_dlgs.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "platform/ui/flex_grid.h"
#include "tests/abutment/calc/support/small_abutments.h"
#include "tests/abutment/ui/forms/calc_forms_fixture.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <memory>
#include <string>

namespace {

using abutment::CTarvoACalc;
using abutment::ui::FootingCheckSheetBlock;

class AbutmentLevel2TableOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        g_UnitSystem = 1;
        abutment::test::ConfigureSmallAbutment(context.Model(), {});
        context.Model().SetFoundationType(1);
        // A pile foundation's checks take its pile layout (杭径/杭配置).
        abutment::test::SetTwoByTwoPiles(context.Model().GetPileArrangement());
        context.Model().SetCalcDone(CTarvoACalc::kGroundReaction, 1);
        // Four level-2 cases along the bridge axis: inertia towards either side, ground motions I/II.
        for (int k = 0; k < 4; ++k) {
            auto eqCase = std::make_unique<CTarvoSafetyLV2FoundResult>();
            eqCase->m_nInertiaDirection = k / 2;
            eqCase->m_nGroundMotion = k % 2;
            context.Model().GetEqCaseRoot().AddTail(0, std::move(eqCase));
        }
        frame = new wxFrame(nullptr, wxID_ANY, "host");
    }
    void TearDown() override {
        frame->Destroy();
        guitest::PumpEvents();
    }

    abutment::ui::calc_forms_test::CalcFormsContext context;
    wxFrame* frame = nullptr;
};

// A computed position of A-A's upper list with one shear result per case. Case 2 passes although
// it needs more stirrups than it has (Awn 1300 > Aw 1200); case 3 needs more (Awn 1500) and fails;
// case 4 fails with stirrups enough (Awn 900): each of the two colours has a case of its own.
void AddComputedPosition(CCheckPositionRoot& root) {
    root.DeleteAllPositions();
    root.m_dFaceOffset = 0.75;
    root.m_dOverhang = 2.0;
    auto position = root.CreatePosition();
    position->m_dDistance = 1.0;
    position->m_dReference = 0.25;
    for (int k = 0; k < 4; ++k) {
        auto s = std::make_unique<CRcBeamShearResult>();
        s->SetShear(1500.0 + 100.0 * k);
        s->m_nCalculated = 1;
        s->m_nJudgement = k < 2 ? 1 : 0;
        s->m_dB = 6000.0;
        s->m_dD = 1350.0;
        s->m_dCapacityTotal = 2500.0;
        s->m_dAw = 1200.0;
        s->m_dAwn = k == 1 ? 1300.0 : k == 2 ? 1500.0 : 900.0;
        position->AddResult(std::move(s));
    }
    position->SetEnabled(1, 0);
    root.InsertPosition(std::move(position), -1);
}

TEST_F(AbutmentLevel2TableOnScreen, TheDetailButtonOfALevel2ShearPositionShowsItsTable) {
    forms::WxFormOpener program(frame);
    const abutment::ui::FootingPositionRuns noRuns{};
    context.opener.Answer<FootingCheckSheetBlock>("CPSheetEqShearPos", [&](FootingCheckSheetBlock& block) {
        return abutment::ui::RunFootingPositionSheet(frame, block, &program, noRuns);
    });
    const auto ok = [](CTarvoACalc&) { return 1; };
    const abutment::ui::FootingCheckRuns runs{ok, ok, ok, ok};
    abutment::ui::CFDataFootingCalcEqShear form(context, &runs);

    std::string title, close, firstShear, thirdVerdict, heading;
    int gridId = 0, columns = 0;
    // The cells' backs (0xBBGGRR) of Ps (row 13), Aw (14), Awn (15) and the verdict (16), per case.
    long backs[4][4] = {};
    guitest::OpenerRun run;
    ASSERT_TRUE(run.Run([&] { form.OnCalculate(); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<abutment::ui::CFootingPositionSheet&>(dialog);
        AddComputedPosition(*sheet.Logic().Block().pages[0].roots[0]);
        auto& page = sheet.SectionPage(0);
        page.ShowState();
        page.PageLogic().SetCurrentCell(2, 2);
        page.ShowState();
        wxWindow* detail = page.FindWindow(page.Controls().detail);
        ASSERT_NE(detail, nullptr);
        guitest::OpenerRun tableRun;
        EXPECT_TRUE(tableRun.Run([&] { guitest::Click(*detail); }, [&](wxDialog& shown) {
            auto& table = dynamic_cast<results::CShearCapacityTableDlg&>(shown);
            title = table.GetTitle().utf8_string();
            close = table.FindWindow(wxID_OK)->GetLabel().utf8_string();
            gridId = table.Grid().GetId();
            columns = table.Grid().Cols();
            heading = table.Grid().TextMatrix(2, 3);
            firstShear = table.Grid().TextMatrix(3, 3);
            thirdVerdict = table.Grid().TextMatrix(16, 5);
            for (int k = 0; k < 4; ++k)
                for (int row = 13; row <= 16; ++row) backs[k][row - 13] = table.Grid().CellBackColorBgr(row, 3 + k);
            guitest::SaveShot(table, "abutment_footing_table_704");
            guitest::Click(*table.FindWindow(wxID_OK));
        }));
        guitest::Click(*sheet.FindWindow(wxID_CANCEL));
    }));
    EXPECT_EQ(title, "せん断力に対する照査");
    EXPECT_EQ(close, "閉じる");
    EXPECT_EQ(gridId, 1376);
    EXPECT_EQ(columns, 3 + 4);
    EXPECT_EQ(heading, "Ⅰ･低減無");  // piles: the ground-motion type with the soil-constant reduction
    EXPECT_EQ(firstShear, "1500.0");    // Sd of case 1, SI "%10.1f"
    EXPECT_EQ(thirdVerdict, "OUT");     // case 3: Awn 1500 > Aw 1200

    // The pier's table, shown unchanged: a failed check colours the capacity Ps red, stirrups short of
    // the need colour the provided Aw red, Awn is never coloured; the verdict OK on cyan, OUT on red.
    constexpr long red = 0x0000FF, cyan = 0xFFFF00;
    struct Backs {
        const char* what;
        bool psRed, awRed;
        long verdict;
    };
    const Backs expected[] = {
        {"case 1: passes, stirrups enough", false, false, cyan},
        {"case 2: passes, Awn > Aw", false, true, cyan},
        {"case 3: fails, Awn > Aw", true, true, red},
        {"case 4: fails, stirrups enough", true, false, red},
    };
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(expected[k].what);
        EXPECT_EQ(backs[k][0] == red, expected[k].psRed);
        EXPECT_EQ(backs[k][1] == red, expected[k].awRed);
        EXPECT_NE(backs[k][2], red);
        EXPECT_EQ(backs[k][3], expected[k].verdict);
    }
}

// 705 as the level-2 bending pages ask the program for it (footing_position_host.cpp): the
// registered runner shows the bending table on the abutment's grid, one column per case.
TEST_F(AbutmentLevel2TableOnScreen, TheProgramShowsTheLevel2BendingTableOnItsOwnGrid) {
    CRcEqMomentPosition position;
    for (int k = 0; k < 4; ++k) {
        auto m = std::make_unique<CRcFootingYieldMomentInfo>();
        m->SetMoment(-4000.0 - 100.0 * k);
        m->m_nCalculated = 1;
        m->m_nJudgement = m->m_nMomentOk = m->m_nRatioOk = k != 3 ? 1 : 0;
        m->m_nStressState = 0;
        m->m_dMy = 5200.0;
        m->m_dX = 310.0;
        m->m_dAs = 12000.0;
        position.AddResult(std::move(m));
    }
    abutment::ui::FootingLevel2TableBlock block;
    block.position = &position;
    block.foundationType = 1;
    block.cases = &context.Model().GetEqCaseRoot();
    forms::WxFormOpener program(frame);
    std::string title, moment, verdict;
    int gridId = 0;
    int answer = -1;
    guitest::OpenerRun run;
    ASSERT_TRUE(run.Run(
        [&] {
            answer = forms::OpenDialog(program, {abutment::ui::kMomentCheckTableDialog,
                                                 abutment::ui::kMomentCheckTableTemplate}, block);
        },
        [&](wxDialog& shown) {
            auto& table = dynamic_cast<results::CMomentCheckTableDlg&>(shown);
            title = table.GetTitle().utf8_string();
            gridId = table.Grid().GetId();
            moment = table.Grid().TextMatrix(3, 4);
            verdict = table.Grid().TextMatrix(11, 6);
            guitest::SaveShot(table, "abutment_footing_table_705");
            guitest::Click(*table.FindWindow(wxID_OK));
        }));
    EXPECT_EQ(answer, forms::kIdOk);
    EXPECT_EQ(abutment::ui::kMomentCheckTableTemplate, 705);
    EXPECT_EQ(title, "曲げﾓｰﾒﾝﾄに対する照査");
    EXPECT_EQ(gridId, 1376);
    EXPECT_EQ(moment, "-4100.0");  // M of case 2, SI "%10.1f"
    EXPECT_EQ(verdict, "OUT");     // case 4 fails its moment and ratio checks
}

}  // namespace
