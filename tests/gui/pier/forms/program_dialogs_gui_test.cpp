// The forms open the program's own dialogs through the dialog opener: each settings button brings
// up the dialog of its caption on the form's block (a block of another type would answer Cancel
// without showing anything). The user cancels each; nothing changes.

#include <wx/dialog.h>

#include "form_window.h"
#include "gui/gui_test_support.h"
#include "pier/ui/forms/conditions/f_data_hsc.h"
#include "pier/ui/forms/conditions/f_data_soil.h"
#include "pier/ui/forms/conditions/f_data_title.h"
#include "pier/ui/forms/conditions/f_data_unit_weight.h"
#include "pier/ui/forms/conditions/f_data_water_level.h"
#include "pier/ui/forms/structure/dimension_forms.h"
#include "pier/ui/forms/structure/shape_forms.h"
#include "platform/ui/wx_text.h"

namespace formtest {
namespace {

using namespace pier::ui;

TEST_F(FormWindow, TheSettingsButtonsOpenTheProgramsOwnDialogs) {
    frame_->SetFormOpener(nullptr);  // the program's dialogs
    const struct {
        int form, button;
        const char* caption;
    } cases[] = {{CFDataTitle::kFormId, CFDataTitle::kSettingsButton, "表題の設定"},
                 {CFDataUnitWeight::kFormId, CFDataUnitWeight::kSettingsButton, "単位重量の設定"},
                 {CFDataHSC::kFormId, CFDataHSC::kSettingsButton, "水平震度の設定"},
                 {CFDataSoil::kFormId, CFDataSoil::kSettingsButton, "上載土の設定"},
                 {CFDataWaterLevel::kFormId, CFDataWaterLevel::kSettingsButton, "水位の設定"},
                 {CFDataBodyDirect::kFormId, CFDataBodyDirect::kSettingsButton, "段差の方向"},
                 {CFDataBfBeamForm::kFormId, CFDataBfBeamForm::kSettingsButton, "梁天端の形状"},
                 {CFDataBfColumnForm::kFormId, CFDataBfColumnForm::kSettingsButton, "柱の形状"},
                 {CFDataTarvoForm::kFormId, CFDataTarvoForm::kSettingsButton, "段差の形状"},
                 {CFDataBodyStructPos::kFormId, CFDataBodyStructPos::kSettingsButton, "柱中心位置の設定"},
                 {CFDataBodyStructColumn::kFormId, CFDataBodyStructColumn::kSettingsButton, "梁・柱部の構造寸法の設定"},
                 {CFDataBodyStructFooting::kFormId, CFDataBodyStructFooting::kSettingsButton,
                  "フーチング部の構造寸法の設定"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        Show(c.form);
        Doc().SetModifiedFlag(false);
        wxString shown;
        {
            guitest::ModalDialogScript script;
            script.Then([&shown](wxDialog& dialog) {
                shown = dialog.GetTitle();
                return wxID_CANCEL;
            });
            Click(c.button);
            EXPECT_EQ(script.Shown(), 1);
        }
        EXPECT_EQ(shown, U(c.caption));
        EXPECT_FALSE(Doc().IsModified());
    }
}

}  // namespace
}  // namespace formtest
