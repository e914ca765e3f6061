// The wall's resisting-moment window (797 "竪壁の抵抗ﾓｰﾒﾝﾄ") on the screen, opened through the
// program's opener on a wall whose base has been checked: it paints the wall-base bending figure,
// laid out again at every size: the bar lines of both faces (red) from the wall base to the bridge
// seat and the back face's resisting moment, read from what the toolkit draws.

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/wall/wall_info.h"
#include "abutment/ui/dialogs/wall/wall_moment_run.h"
#include "common/model/globals.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_steel_bar_dan.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "common/ui/figure_frame/view/figure_window_dlg.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "gui/abutment/checked_wall_base.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <vector>

namespace wall_moment_figure_window_gui_test {
namespace {

// The columns of the image in which red pixels run over at least `share` of its height.
std::vector<int> RedColumns(const wxImage& image, double share) {
    std::vector<int> columns;
    for (int x = 0; x < image.GetWidth(); ++x) {
        int red = 0;
        for (int y = 0; y < image.GetHeight(); ++y)
            if (image.GetRed(x, y) > 200 && image.GetGreen(x, y) < 60 && image.GetBlue(x, y) < 60) ++red;
        if (red >= share * image.GetHeight()) columns.push_back(x);
    }
    return columns;
}

// Runs of neighbouring columns: their count.
int Runs(const std::vector<int>& columns) {
    int runs = 0;
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (i == 0 || columns[i] != columns[i - 1] + 1) ++runs;
    return runs;
}

class WallMomentFigureWindow : public ::testing::Test {
protected:
    WallMomentFigureWindow() {
        g_AbutmentProgram = 1;
        g_UnitSystem = 1;
        g_CodeEdition = 2;
        guitest::CheckedWallBase checked(doc.GetModel());
        // The bars as the bar dialog leaves them: 10 D25 @ 100 on the back face, 5 D19 @ 200 on the front.
        CRcBase* section = Wall().GetMomentRoot(0)->GetBentBarArrangement()->GetSection();
        CRcSteelBarInfo* back = section->GetBarLayer(0, 0);
        back->SetBarCount(10);
        back->SetSpacing(100.0);
        CRcSteelBarDan* front = section->GetBarLayout(1);
        front->SetLayerCount(1);
        front->GetLayer(0)->SetCover(100.0);
        front->GetLayer(0)->SetLayerArea(1432.5);
        front->GetLayer(0)->SetBarName("D19");
        front->GetLayer(0)->SetBarCount(5);
        front->GetLayer(0)->SetSpacing(200.0);
    }
    abutment::CAbutTWallInfo& Wall() { return doc.GetModel().GetWallInfo(); }

    test_support::GlobalsScope globals;
    abutment::CTamsoloDoc doc;
    forms::WxFormOpener opener{nullptr};
    guitest::OpenerRun run;
};

TEST_F(WallMomentFigureWindow, PaintsTheBendingFigureAtEverySize) {
    ASSERT_GT(Wall().m_bending[1].m_dMaxResisting, 0.0) << "the fixture computes the resisting moments";
    abutment::ui::WallDiagramBlock block{&Wall()};
    wxString caption;
    std::vector<int> opened, grown;
    int openedWidth = 0, grownWidth = 0;
    ASSERT_TRUE(run.Run([&] { forms::OpenDialog(opener, abutment::ui::kWallResistMomentDialog, block); },
                        [&](wxDialog& dialog) {
                            caption = dialog.GetTitle();
                            auto& window = dynamic_cast<figureframe::FigureWindowDlg&>(dialog);
                            guitest::PumpEvents();
                            const wxImage first = guitest::DrawWindow(window.Frame());
                            opened = RedColumns(first, 0.5);
                            openedWidth = first.GetWidth();
                            guitest::SaveShot(dialog, "abutment_wall_moment_figure_797");
                            dialog.SetSize(window.LeastSize() + wxSize(300, 160));
                            guitest::PumpEvents();
                            window.Frame().Refresh();
                            window.Frame().Update();
                            guitest::PumpEvents();
                            const wxImage second = guitest::DrawWindow(window.Frame());
                            grown = RedColumns(second, 0.5);
                            grownWidth = second.GetWidth();
                            guitest::SaveShot(dialog, "abutment_wall_moment_figure_797_grown");
                            dialog.EndModal(wxID_CANCEL);
                        }));
    EXPECT_EQ(caption, wxString::FromUTF8("竪壁の抵抗ﾓｰﾒﾝﾄ"));
    ASSERT_GT(openedWidth, 0) << "the toolkit drew the frame";
    // Three red lines over the wall's height: the front bar line in the left third of the frame, the
    // back face's resisting moment (442.2 kN·m all the way up: a vertical line) right of the axis and
    // the back bar line in the right third.
    ASSERT_EQ(Runs(opened), 3);
    EXPECT_LT(opened.front(), openedWidth / 3);
    EXPECT_GT(opened.back(), 2 * openedWidth / 3);
    // Laid out again for the larger frame: the back bar line moves right with it.
    ASSERT_EQ(Runs(grown), 3) << grownWidth << " wide, red columns " << grown.size();
    EXPECT_GT(grownWidth, openedWidth);
    EXPECT_GT(grown.back(), opened.back());
}

}  // namespace
}  // namespace wall_moment_figure_window_gui_test
