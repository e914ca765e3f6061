// The abutment's quantity (421) and cost (423) result dialogs as the main window's commands 32793
// and 32794 open them, on the small abutment whose quantities the quantity form's button ran: the
// grid the user sees, a quantity and the total worked by hand, no cell cutting its text (in the
// Japanese desktop's wider font too), OK closing the dialog and leaving the document as it was.

#include "abutment/app/main_frame.h"
#include "abutment/app/tamsolo_document.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/forms/quantities/quantity_forms.h"
#include "abutment/ui/results/view/result_grid_dlgs.h"
#include "gui/abutment/support/running_tamsolo.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "platform/ui/flex_grid.h"
#include "tests/abutment/calc/support/small_abutments.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using abutment::CTarvoVolume;

// The quantity form's context on the program's own document.
class VolumeResultsFormContext : public abutment::ui::FormContext {
public:
    explicit VolumeResultsFormContext(abutment::CTamsoloDoc& doc) : m_doc(doc) {}
    abutment::CTamsoloDoc& Document() override { return m_doc; }
    forms::FormOpener& Opener() override { return opener; }
    void UpdateAllViews() override {}
    forms::ScriptedOpener opener;

private:
    abutment::CTamsoloDoc& m_doc;
};

class AbutmentResultGridDialogs : public abutment_gui_test::RunningTamsolo {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(RunningTamsolo::SetUp());
        auto* document = dynamic_cast<abutment::TamsoloDocument*>(frame_->DocManager().GetCurrentDocument());
        ASSERT_NE(document, nullptr);
        doc = &document->Abutment();
        abutment::test::ConfigureSmallAbutment(doc->GetModel(), {});
        // The quantity data of the calculation tests and the unit prices, then the form's button.
        CTarvoVolume& v = doc->GetModel().GetVolume();
        v.m_dValues[CTarvoVolume::kSlopeAngleValue] = std::atan(0.1) * 180.0 / std::numbers::pi;
        v.m_dValues[CTarvoVolume::kExcavationDepthValue] = 2.0;
        v.m_dValues[CTarvoVolume::kExcavationMarginValue] = 0.5;
        v.m_dValues[CTarvoVolume::kExcavationSlopeValue] = 0.5;
        v.m_dValues[CTarvoVolume::kWallRebarRateValue] = 0.1;
        v.m_dValues[CTarvoVolume::kFootingRebarRateValue] = 0.05;
        v.m_dUnitPrice[CTarvoVolume::kConcreteWallItem] = 20000.0;
        v.m_dUnitPrice[CTarvoVolume::kConcreteFootingItem] = 18000.0;
        v.m_dUnitPrice[CTarvoVolume::kFormworkItem] = 5000.0;
        v.m_dUnitPrice[CTarvoVolume::kRebarWallItem] = 100000.0;
        v.m_dUnitPrice[CTarvoVolume::kRebarFootingItem] = 100000.0;
        v.m_dUnitPrice[CTarvoVolume::kExcavationItem] = 2000.0;
        VolumeResultsFormContext context(*doc);
        abutment::ui::CFDataVolumeCalc form(context);
        form.OnInitialUpdate();
        form.OnCalculate();
        doc->SetModifiedFlag(false);
    }
    struct Shown {
        std::string title;
        std::vector<std::vector<std::string>> texts;
        std::vector<std::string> cut;
        int rows = 0, cols = 0, cursorRow = -1, cursorCol = -1;
    };
    // Runs the command and reads its dialog's grid as the user sees it; OK closes it.
    Shown ShowResultsOf(int command, const std::string& shot) {
        Shown shown;
        guitest::OpenerRun run;
        const bool opened = run.Run([&] { frame_->RunCommand(command); }, [&](wxDialog& dialog) {
            guitest::Settle();
            shown.title = dialog.GetTitle().utf8_string();
            auto* grid = dynamic_cast<platform::FlexGrid*>(dialog.FindWindow(abutment::ui::kResultGridId));
            if (grid == nullptr) return;
            shown.rows = grid->GetNumberRows();
            shown.cols = grid->GetNumberCols();
            for (int row = 0; row < shown.rows; ++row) {
                shown.texts.emplace_back();
                for (int col = 0; col < shown.cols; ++col) shown.texts.back().push_back(grid->TextMatrix(row, col));
            }
            shown.cursorRow = grid->GetGridCursorRow();
            shown.cursorCol = grid->GetGridCursorCol();
            shown.cut = guitest::CutCells(*grid, shot, guitest::CellsToRead::Every);
            guitest::SaveShot(dialog, shot);
            guitest::Click(*dialog.FindWindow(wxID_OK));
        });
        EXPECT_TRUE(opened);
        return shown;
    }

    abutment::CTamsoloDoc* doc = nullptr;
};

// Wall concrete 6.15 m² × LW 4 = 24.6 m3; the formwork of the wall 59.2 and the footing 33.4
// together, 92.6 m2.
TEST_F(AbutmentResultGridDialogs, TheQuantityCommandShowsTheQuantitiesWorkedByHand) {
    ASSERT_TRUE(frame_->IsCommandEnabled(abutment::kCmdQuantityResults));
    const Shown shown = ShowResultsOf(abutment::kCmdQuantityResults, "abutment_quantity_results_421");
    EXPECT_EQ(shown.title, "数量計算結果");
    ASSERT_EQ(shown.rows, 8);
    ASSERT_EQ(shown.cols, 4);
    EXPECT_EQ(shown.texts[0][2], "数　量");
    EXPECT_EQ(shown.texts[2][0], "ｺﾝｸﾘｰﾄ");
    EXPECT_EQ(shown.texts[2][1], "竪壁部");
    EXPECT_EQ(shown.texts[2][2], "24.6");
    EXPECT_EQ(shown.texts[4][2], "92.6");
    EXPECT_EQ(shown.texts[5][3], "tf");
    EXPECT_TRUE(shown.cut.empty()) << ::testing::PrintToString(shown.cut);
    EXPECT_FALSE(doc->IsModified());
}

// Costs in thousand yen, each rounded on its own: 492 + 898 + (296 + 167) + 250 + 250 + 281 = 2634.
TEST_F(AbutmentResultGridDialogs, TheCostCommandShowsTheStoredTotalOnTheFirstUnitPrice) {
    ASSERT_TRUE(frame_->IsCommandEnabled(abutment::kCmdCostResults));
    const Shown shown = ShowResultsOf(abutment::kCmdCostResults, "abutment_cost_results_423");
    EXPECT_EQ(shown.title, "概算工費計算結果");
    ASSERT_EQ(shown.rows, 9);
    ASSERT_EQ(shown.cols, 7);
    EXPECT_EQ(shown.texts[0][6], "工費(千円)");
    EXPECT_EQ(shown.texts[3][6], "898");
    EXPECT_EQ(shown.texts[7][5], "円/m3");
    EXPECT_EQ(shown.texts[8][0], "合　計");
    EXPECT_EQ(shown.texts[8][6], "2634");
    EXPECT_EQ(shown.cursorRow, 2);
    EXPECT_EQ(shown.cursorCol, 4);
    EXPECT_TRUE(shown.cut.empty()) << ::testing::PrintToString(shown.cut);
    EXPECT_FALSE(doc->IsModified());
}

}  // namespace
