// The cap beam's sheets opened from their forms in the main window, the program's own windows: the
// options, the bearing positions and reactions, the level-2 data and the load cases, each driven as
// a user drives it and checked in the model after OK or Cancel.

#include "../forms/form_window.h"
#include "beam_sheet_fixture.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>

#include "common/model/globals.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "pier/model/calc_status_bits.h"
#include "pier/ui/forms/beam/f_data_beam_option.h"
#include "pier/ui/sheets/beam/view/beam_option_sheet_view.h"

namespace formtest {
namespace {

using namespace pier::ui;

TEST_F(BeamSheetsFromForms, TheOptionsLevel2RangeFollowsItsCheckAndOkClearsTheCapBeamResults) {
    g_CodeEdition = 4;
    Show(CFDataBeamOption::kFormId);
    bool rangeBefore = true, rangeAfter = false;
    ASSERT_TRUE(run.Run([&] { Click(CFDataBeamOption::kSettingsButton); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<pier::CPSheetBeamOption&>(dialog);
        sheet.ActivatePage(3);
        guitest::Settle();
        wxWindow& page = sheet.Page(3);
        rangeBefore = page.FindWindow(pier::BeamOptionSheetPresenter::kTypeTwo)->IsEnabled();
        guitest::Click(*page.FindWindow(pier::BeamOptionSheetPresenter::kLevel2));
        rangeAfter = page.FindWindow(pier::BeamOptionSheetPresenter::kTypeTwo)->IsEnabled();
        guitest::Click(*page.FindWindow(pier::BeamOptionSheetPresenter::kTypeTwo));
        sheet.ActivatePage(2);
        guitest::Settle();
        EXPECT_FALSE(sheet.Page(2).FindWindow(pier::BeamOptionSheetPresenter::kDeepBeam)->IsEnabled());
        guitest::SaveShot(dialog, "114_beam_options");
        guitest::Click(*dialog.FindWindow(wxID_OK));
    }));
    EXPECT_FALSE(rangeBefore);
    EXPECT_TRUE(rangeAfter);
    const pier::CPierBeamInfo& beam = Model().GetBeamInfo();
    EXPECT_EQ(beam.m_bLevel2, 1);
    EXPECT_EQ(beam.m_nLevel2Scope, 2);
    EXPECT_EQ(Model().IsCalcDone(pier::CalcBit::Beam, 0), 0);
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(BeamSheetsFromForms, CancellingTheOptionsLeavesTheBeamAsItWas) {
    g_CodeEdition = 4;
    Show(CFDataBeamOption::kFormId);
    ASSERT_TRUE(run.Run([&] { Click(CFDataBeamOption::kSettingsButton); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<pier::CPSheetBeamOption&>(dialog);
        guitest::Click(*sheet.Page(0).FindWindow(pier::BeamOptionSheetPresenter::kDoubleRebar));
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
    }));
    EXPECT_EQ(Model().GetBeamInfo().m_nVerticalRebar, 0);
    EXPECT_FALSE(Doc().IsModified());
}

}  // namespace
}  // namespace formtest
