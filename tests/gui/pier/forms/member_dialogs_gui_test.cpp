// The cap-beam and column forms open the program's own dialogs through the dialog opener: each
// settings button brings up the dialog of its caption on the form's block (a block of another type
// would answer Cancel without showing anything). The user cancels each; nothing changes. The
// sheets that other parts of the program build are not registered yet and answer Cancel unseen.

#include <wx/dialog.h>

#include "common/model/globals.h"
#include "form_window.h"
#include "gui/common/opener_run.h"
#include "gui/gui_test_support.h"
#include "pier/ui/forms/beam/f_data_beam_dead_sig_sa.h"
#include "pier/ui/forms/column/f_data_column_checks.h"
#include "pier/ui/forms/column/f_data_column_heights.h"
#include "pier/ui/forms/column/f_data_column_lv2_area.h"
#include "pier/ui/forms/column/f_data_column_lv2_grids.h"
#include "pier/ui/forms/column/f_data_column_option.h"
#include "pier/ui/forms/materials/material_forms.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/tarvo_pcalc.h"
#include "platform/ui/wx_text.h"

namespace formtest {
namespace {

using namespace pier::ui;

struct DialogCase {
    int form, button;
    const char* caption;
};

void ExpectDialogs(FormWindow& window, std::initializer_list<DialogCase> cases,
                   const std::function<pier::CVelquinDoc&()>& doc, const std::function<void(int)>& show,
                   const std::function<void(int)>& click) {
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.caption);
        show(c.form);
        doc().SetModifiedFlag(false);
        wxString shown;
        {
            guitest::ModalDialogScript script;
            script.Then([&shown](wxDialog& dialog) {
                shown = dialog.GetTitle();
                return wxID_CANCEL;
            });
            click(c.button);
            EXPECT_EQ(script.Shown(), 1);
        }
        EXPECT_EQ(shown, U(c.caption));
        EXPECT_FALSE(doc().IsModified());
    }
    (void)window;
}

class MemberDialogs : public FormWindow {
protected:
    void Expect(std::initializer_list<DialogCase> cases) {
        frame_->SetFormOpener(nullptr);  // the program's dialogs
        ExpectDialogs(
            *this, cases, [this]() -> pier::CVelquinDoc& { return Doc(); }, [this](int form) { Show(form); },
            [this](int button) { Click(button); });
    }
};

TEST_F(MemberDialogs, TheCapBeamsMaterialFormsOpenTheMaterialDialogs) {
    Expect({{CFDataBeamConcrete::kFormId, CMaterialForm::kSettingsButton, "ｺﾝｸﾘｰﾄの許容応力度"},
            {CFDataBeamSteelBar::kFormId, CMaterialForm::kSettingsButton, "鉄筋の許容応力度"},
            {CFDataBeamMaterial::kFormId, CMaterialForm::kSettingsButton, "断面定数"},
            {CFDataBeamDeadSigSa::kFormId, CFDataBeamDeadSigSa::kSettingsButton, "死荷重時の鉄筋許容応力度"},
            {CFDataColumnConcrete::kFormId, CMaterialForm::kSettingsButton, "ｺﾝｸﾘｰﾄの許容応力度"}});
}

TEST_F(MemberDialogs, TheColumnsFormsOpenTheirDialogs) {
    g_CodeEdition = 4;
    Model().GetColumnInfo().m_segment.m_nSectionFactorInput = 1;
    Model().GetColumnInfo().m_eqBasic.m_nKhcInputAxis = 1;
    Expect({{CFDataColumnOption::kFormId, CFDataColumnOption::kDetailButton, "断面補正係数"},
            {CFDataColumnSuperloadPosition::kFormId, CFDataColumnSuperloadPosition::kSettingsButton,
             "上部構造の慣性力作用位置"},
            {CFDataColumnCalcRange::kFormId, CFDataColumnCalcRange::kSettingsButton, "柱の計算範囲の設定"},
            {CFDataColumnLV2AreaGraund::kFormId, CFDataColumnLV2AreaForm::kSettingsButton, "重要度/地域区分/地盤種別"},
            {CFDataColumnLV2TE::kFormId, CFDataColumnLV2TE::kSettingsButton, "橋の固有周期"},
            // The dialog comes up as "等価水平震度" and takes the edition's caption as it fills.
            {CFDataColumnLV2KHE::kFormId, CFDataColumnLV2KHE::kSettingsButton, "等価水平震度"}});
}

// The shear form's page shows the direction's shear bars in the read-only list.
TEST_F(MemberDialogs, TheShearPageShowsTheShearBarsReadOnly) {
    auto tie = std::make_unique<CRcShearConfinedArrInfo>();
    tie->m_strTieBarName = "D13";
    Model().GetColumnInfo().InsertTie(0, std::move(tie), -1);
    frame_->SetFormOpener(nullptr);
    Show(CFDataColumnShearCalc::kFormId);
    Doc().SetModifiedFlag(false);
    guitest::OpenerRun run;
    wxString title;
    EXPECT_TRUE(run.Run([this] { Click(CFDataColumnShearCalc::kTieButton); },
                        [&](wxDialog& dialog) {
                            title = dialog.GetTitle();
                            dialog.EndModal(wxID_OK);
                        }));
    EXPECT_EQ(title, U("せん断鉄筋の表示"));
    EXPECT_EQ(Model().GetColumnInfo().GetTieCount(0), 1);
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(MemberDialogs, TheOlderClassFormOpensItsDialog) {
    g_CodeEdition = 2;
    Expect({{CFDataColumnLV2AreaGraundOld::kFormId, CFDataColumnLV2AreaForm::kSettingsButton, "重要度/地域区分/地盤種別"}});
}

}  // namespace
}  // namespace formtest
