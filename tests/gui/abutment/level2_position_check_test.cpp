// The level-2 bending check of one footing position as the engineer runs it on a saved pile
// abutment (the report's twelve-pile fixtures, start and end side, and the start side after its
// pile rows were edited: 列数 4 → 5, 再配置, OK): the document read as the program reads it, the
// level-2 footing form's 計算 button, on the toe's page the lower bars' distance typed (1.0 m in
// from the toe), then the cell clicked and 計算実行(&C)... pressed again, with the sheet's own
// windows on the screen and the program's own check runs (the bar choice answered by script).
//
// Hand values at the toe position, 1.35 m from the wall centre (the wall 1.7 m thick, its centre
// 2.85 m from the toe edge); the toe there is 1.0 m thick and flat over the 1.5 m beyond:
//   front pile row 1.85 m from the wall centre: lever 0.50 m; the saved reactions per pile
//     R 1800 kN (type I) / 2200 kN (type II), H 300 / 400 kN along the bridge axis toward the end,
//     at the collection height, the centre of the 1.5 m wall-end section: lever 0.75 m; the
//     section's sign s takes H as it points: +1 on the start-side abutment's toe (B-B, the toe
//     toward the end), −1 on the end-side one's (A-A);
//   the footing's own weight beyond: 24.5 × 1.0 × 11.0 × 1.5 = 404.25 kN at 0.75 m = 303.2 kN·m.
//   start side, 4 piles:  type I  −(4·1800·0.50 + 4·300·0.75 − 303.2) = −(3600 + 900 − 303.2) = −4196.8
//                         type II −(4·2200·0.50 + 4·400·0.75 − 303.2) = −(4400 + 1200 − 303.2) = −5296.8
//   end side, 4 piles:    type I  −(3600 − 900 − 303.2) = −2396.8;  type II −(4400 − 1200 − 303.2) = −2896.8
//   start side, 5 piles (edited): type I −(4500 + 1125 − 303.2) = −5321.8;  type II −(5500 + 1500 − 303.2) = −6696.8
// (lower-bar tension negative).

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/weakref.h>

#include "abutment/calc/positions/footing_check_roots.h"
#include "abutment/calc/stability/post_load_steps.h"
#include "abutment/calc/footing/footing_shear_recheck.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/pile/pile_arrangement.h"
#include "abutment/ui/dialogs/piles/abut_pile_layout.h"
#include "abutment/ui/dialogs/piles/pile_openers.h"
#include "abutment/ui/forms/footing/footing_check_forms.h"
#include "abutment/ui/forms/view/form_registry.h"
#include "abutment/ui/sheets/footing/view/footing_position_sheets.h"
#include "common/model/globals.h"
#include "common/pile/stability/eq_case_root.h"
#include "common/pile/stability/safety_lv2_results.h"
#include "common/rc/design/rc_arrange_chooser.h"
#include "common/rc/materials/steel_bar_table.h"
#include "common/rc/positions/check_position_root.h"
#include "common/rc/positions/rc_position.h"
#include "common/rc/positions/moment_check_position.h"
#include "common/ui/forms/view/form_view.h"
#include "gui/common/grid_actions.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "platform/core/archive.h"
#include "platform/core/document_file.h"
#include "platform/ui/flex_grid.h"
#include "support/scripted_main_bars.h"
#include "support/test_paths.h"
#include "tests/abutment/ui/forms/calc_forms_fixture.h"

namespace abutment::ui::level2_position_check_test {
namespace {

struct Seen {
    std::vector<std::string> messages;
    int calculated = 0;            // the side's root computed after the run
    std::vector<double> moments;   // the position's design moment of each level-2 case
    std::vector<int> motionTypes;  // the ground-motion type of each level-2 case
    std::string distance;          // the distance cell after the run
};

class Level2PositionCheck : public ::testing::Test {
protected:
    void SetUp() override { frame_ = new wxFrame(nullptr, wxID_ANY, "form", wxDefaultPosition, wxSize(800, 600)); }
    void TearDown() override {
        if (view_ != nullptr) view_->Destroy();
        if (frame_) frame_->Destroy();
        guitest::PumpEvents();
    }
    // The saved document read as the program reads it (its post-load calculations installed).
    bool Read(const char* name) {
        g_AbutmentProgram = 1;
        if (LoadSteelBarTable() != 1) return false;
        std::vector<std::uint8_t> bytes;
        if (platform::ReadWholeFile(test_support::FixtureFolder() / "report" / name, bytes)) return false;
        context_->doc.SetPostLoadCalculations(&postLoad_);
        context_->doc.SetFootingShearRecheck(&recheck_);
        try {
            platform::Archive ar(bytes);
            context_->doc.Serialize(ar);
        } catch (const std::exception&) {
            return false;
        }
        return context_->Model().GetFoundationType() != 0;
    }
    // The pile arrangement dialog as the engineer drives it: 列数(T) 4 → 5, 再配置 (はい), OK.
    bool FiveColumnsAndRearrange() {
        forms::ScriptedOpener opener;
        opener.Answer<CPileArrangement>("CPileArrangementDlg", [](CPileArrangement& arrangement) {
            AbutPileLayout layout(arrangement);
            layout.SetRowCount(1, 5);
            layout.CountPiles();
            layout.ResetLayout();
            return forms::kIdOk;
        });
        return EditPileArrangement(opener, context_->doc);
    }
    // Form 458 on the screen and its 計算 pressed; on the sheet's page the lower bars' 壁中心 cell
    // typed with the distance and Enter, then the cell clicked and 計算実行 pressed; OK.
    Seen CheckLowerBarsAt(int page, const std::string& distance) {
        Seen seen;
        view_ = FormRegistry::Instance().Find(CFDataFootingCalcEqMoment::kFormId)(frame_, *context_);
        // Made hidden, as the pane makes a form: whoever places the view shows it.
        view_->Show();
        frame_->SendSizeEvent();
        frame_->Show();
        view_->OnInitialUpdate();
        guitest::PumpEvents();
        context_->opener.Answer<FootingCheckSheetBlock>("CPSheetEqMoment", [&](FootingCheckSheetBlock& block) {
            return RunFootingPositionSheet(frame_, block);
        });
        constexpr int kLower = 1, kCentreColumn = 5;
        guitest::OpenerRun run;
        const bool opened = run.Run(
            [&] {
                wxWindow* button = view_->FindWindow(CFootingCheckForm::kCalculateButton);
                wxCommandEvent click(wxEVT_BUTTON, CFootingCheckForm::kCalculateButton);
                click.SetEventObject(button);
                button->GetEventHandler()->ProcessEvent(click);
            },
            [&](wxDialog& dialog) {
                auto& sheet = dynamic_cast<CFootingPositionSheet&>(dialog);
                sheet.GetBookCtrl()->SetSelection(static_cast<std::size_t>(page));
                guitest::PumpEvents();
                auto& pageView = sheet.SectionPage(page);
                platform::FlexGrid& grid = pageView.Grid();
                guitest::EditCell(grid, 2, kCentreColumn, distance);
                guitest::PressKey(WXK_RETURN);
                guitest::Settle();
                guitest::PumpEvents();
                guitest::ClickCell(grid, 2, kCentreColumn);
                guitest::PumpEvents();
                guitest::Click(*pageView.FindWindow(kPositionPage460.recalculate));
                guitest::PumpEvents();
                seen.distance = grid.TextMatrix(2, kCentreColumn);
                const CCheckPositionRoot* root = sheet.Logic().Block().pages[static_cast<std::size_t>(page)].roots[kLower].get();
                if (root != nullptr && root->GetPosition(0) != nullptr) {
                    seen.calculated = root->m_nCalculated;
                    const CRcPosition& position = *root->GetPosition(0);
                    for (std::size_t i = 0; i < position.GetResultCount(); ++i)
                        if (const auto* result = dynamic_cast<const CRcFootingYieldMomentInfo*>(
                                position.GetResult(static_cast<std::ptrdiff_t>(i), 0)))
                            seen.moments.push_back(result->GetMoment());
                }
                guitest::SaveShot(sheet, "abutment_level2_position_check");
                guitest::Click(*sheet.FindWindow(wxID_OK));
            });
        EXPECT_TRUE(opened) << "the level-2 bending sheet did not open";
        seen.messages = run.Messages();
        for (const std::string& text : context_->Messages()) seen.messages.push_back(text);
        CEqCaseRoot& cases = context_->Model().GetEqCaseRoot();
        for (int i = 0; i < cases.GetCaseCount(0); ++i)
            if (const auto* eqCase = cases.GetCase(0, i)) seen.motionTypes.push_back(eqCase->GetGroundMotionType());
        return seen;
    }

    std::unique_ptr<calc_forms_test::CalcFormsContext> context_;
    calc::StabilityPostLoad postLoad_;
    calc::FootingShearRecheckRun recheck_{calc::MakeDocumentShearRecheckSteps([](const auto&) { return 1; })};
    test_support::ScriptedMainBars bars_;
    ScopedRcArrangeChooser scopedBars_{bars_};
    wxWeakRef<wxFrame> frame_;
    forms::FormView* view_ = nullptr;
};

TEST_F(Level2PositionCheck, OnePositionOfTheToeIsCheckedWithTheMomentWorkedByHand) {
    struct Case {
        const char* name;
        const char* file;
        bool editPileRows;
        int toePage;  // the toe lies on the end side of the wall (B-B) for the start-side abutment
        double typeOne, typeTwo;
    };
    const Case cases[] = {
        {"start side", "abutment_start_piles.zwd", false, 1, -4196.8, -5296.8},
        {"end side", "abutment_end_piles.zwd", false, 0, -2396.8, -2896.8},
        {"start side, pile rows edited", "abutment_start_piles.zwd", true, 1, -5321.8, -6696.8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (view_ != nullptr) view_->Destroy();
        view_ = nullptr;
        context_ = std::make_unique<calc_forms_test::CalcFormsContext>();
        ASSERT_TRUE(Read(c.file));
        if (c.editPileRows) ASSERT_TRUE(FiveColumnsAndRearrange());
        const Seen seen = CheckLowerBarsAt(c.toePage, "1.350");
        EXPECT_EQ(seen.messages, std::vector<std::string>{}) << "the check of one position was refused";
        EXPECT_EQ(seen.distance, "1.350");
        EXPECT_EQ(seen.calculated, 1) << "the position is not computed";
        ASSERT_EQ(seen.moments.size(), seen.motionTypes.size()) << "one result per level-2 case";
        ASSERT_FALSE(seen.moments.empty());
        for (std::size_t i = 0; i < seen.moments.size(); ++i)
            EXPECT_NEAR(seen.moments[i], seen.motionTypes[i] == 0 ? c.typeOne : c.typeTwo, 0.05)
                << "case " << i << " (type " << (seen.motionTypes[i] == 0 ? "I" : "II")
                << "): the design moment at the toe position is not the piles' and the footing's worked by hand";
    }
}

}  // namespace
}  // namespace abutment::ui::level2_position_check_test
