// The footing's result sheets as the main window's commands 32806 and 32807 open them, on the small
// abutment whose footing checks were run as the menus run them: the level-1 sheet's bending and
// shear pages with A-A .. D-D each, the level-2 sheet's two pages with A-A and B-B and no slab page,
// the distance a page shows worked by hand, and Cancel after a page's edit leaving the document.

#include "abutment/app/main_frame.h"
#include "abutment/app/tamsolo_document.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/sheets/footing/view/footing_position_sheets.h"
#include "abutment/ui/sheets/footing/view/footing_result_sheets.h"
#include "gui/abutment/support/running_tamsolo.h"
#include "gui/common/grid_actions.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "platform/core/archive.h"
#include "platform/ui/flex_grid.h"
#include "tests/abutment/calc/support/small_abutments.h"
#include "tests/abutment/ui/sheets/footing/footing_results_fixture.h"

#include <gtest/gtest.h>
#include <wx/notebook.h>

#include <string>
#include <vector>

namespace {

using abutment::CTarvoACalc;

// The form context of the check forms on the program's own document.
class WindowFormContext : public abutment::ui::FormContext {
public:
    explicit WindowFormContext(abutment::CTamsoloDoc& doc) : m_doc(doc) {}
    abutment::CTamsoloDoc& Document() override { return m_doc; }
    forms::FormOpener& Opener() override { return opener; }
    void UpdateAllViews() override {}
    forms::ScriptedOpener opener;

private:
    abutment::CTamsoloDoc& m_doc;
};

std::vector<std::uint8_t> SavedBytes(abutment::CTamsoloDoc& document) {
    platform::Archive ar;
    document.Serialize(ar);
    return ar.Bytes();
}

class FootingResultSheetsOnScreen : public abutment_gui_test::RunningTamsolo {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(RunningTamsolo::SetUp());
        auto* document = dynamic_cast<abutment::TamsoloDocument*>(frame_->DocManager().GetCurrentDocument());
        ASSERT_NE(document, nullptr);
        doc = &document->Abutment();
        abutment::test::ConfigureSmallAbutment(doc->GetModel(), {});
        WindowFormContext context(*doc);
        abutment::ui::footing_results_test::RunFootingChecksAsTheMenusDo(context, context.opener);
        doc->SetModifiedFlag(false);
    }
    abutment::CTamsoloDoc* doc = nullptr;
};

// The small abutment's wall is BW 1.2 thick along the bridge axis: the standard bending position of
// A-A at the wall face lies 1.2 / 2 = 0.600 from the wall centre and 0.000 from the face.
TEST_F(FootingResultSheetsOnScreen, TheLevel1CommandShowsBothKindsForFourSectionsAndCancelKeepsTheDocument) {
    ASSERT_TRUE(frame_->IsCommandEnabled(abutment::kCmdFootingLevel1Results));
    const std::vector<std::uint8_t> before = SavedBytes(*doc);
    std::string title, tabs[2], lastSection[2], centre, face, printAfterEdit;
    int sections[2] = {0, 0};
    bool placeholderHidden = false;
    guitest::OpenerRun run;
    ASSERT_TRUE(run.Run([&] { frame_->RunCommand(abutment::kCmdFootingLevel1Results); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<abutment::ui::CPSheetDispFootingResult&>(dialog);
        guitest::Settle();
        title = sheet.GetTitle().utf8_string();
        for (int kind = 0; kind < 2; ++kind) {
            sheet.GetBookCtrl()->SetSelection(static_cast<std::size_t>(kind));
            guitest::Settle();
            tabs[kind] = sheet.GetBookCtrl()->GetPageText(static_cast<std::size_t>(kind)).utf8_string();
            abutment::ui::CFootingPositionDisplay* hosted = sheet.Hosted(kind);
            ASSERT_NE(hosted, nullptr);
            sections[kind] = static_cast<int>(hosted->GetBookCtrl()->GetPageCount());
            lastSection[kind] = hosted->GetBookCtrl()->GetPageText(3).utf8_string();
        }
        sheet.GetBookCtrl()->SetSelection(0);
        guitest::Settle();
        placeholderHidden = !sheet.HostPage(0).FindWindow(1529)->IsShown();
        abutment::ui::CFootingPositionDisplay* bending = sheet.Hosted(0);
        bending->GetBookCtrl()->SetSelection(0);
        guitest::Settle();
        platform::FlexGrid& grid = bending->SectionPage(0).Grid();
        centre = grid.TextMatrix(2, 2);
        face = grid.TextMatrix(2, 3);
        guitest::SaveShot(dialog, "abutment_footing_result_32806");
        // The user lowers the first upper position's print level from "詳細", then cancels.
        guitest::EditCell(grid, 2, 1, "概略");
        guitest::PressKey(WXK_RETURN);
        guitest::Settle();
        printAfterEdit = grid.TextMatrix(2, 1);
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
    }));
    EXPECT_EQ(title, "ﾌｰﾁﾝｸﾞの照査結果(ﾚﾍﾞﾙ1地震)");
    EXPECT_EQ(tabs[0], "曲げﾓｰﾒﾝﾄに対する照査");
    EXPECT_EQ(tabs[1], "せん断力に対する照査");
    EXPECT_EQ(sections[0], 4);
    EXPECT_EQ(sections[1], 4);
    EXPECT_EQ(lastSection[0], "D-D断面");
    EXPECT_EQ(lastSection[1], "D-D断面");
    EXPECT_TRUE(placeholderHidden);
    EXPECT_EQ(centre, "0.600");
    EXPECT_EQ(face, "0.000");
    EXPECT_EQ(printAfterEdit, "概略") << "the page took the user's print level";
    EXPECT_EQ(SavedBytes(*doc), before);
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(FootingResultSheetsOnScreen, TheLevel2CommandShowsTwoPagesOfTwoSectionsAndOkMarksTheDocument) {
    ASSERT_TRUE(frame_->IsCommandEnabled(abutment::kCmdFootingLevel2Results));
    std::string title, tab1, centre;
    int tabs = 0, sections[2] = {0, 0};
    guitest::OpenerRun run;
    ASSERT_TRUE(run.Run([&] { frame_->RunCommand(abutment::kCmdFootingLevel2Results); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<abutment::ui::CPSheetDispFootingLV2Result&>(dialog);
        guitest::Settle();
        title = sheet.GetTitle().utf8_string();
        tabs = static_cast<int>(sheet.GetBookCtrl()->GetPageCount());
        tab1 = sheet.GetBookCtrl()->GetPageText(1).utf8_string();
        for (int kind = 1; kind >= 0; --kind) {
            sheet.GetBookCtrl()->SetSelection(static_cast<std::size_t>(kind));
            guitest::Settle();
            ASSERT_NE(sheet.Hosted(kind), nullptr);
            sections[kind] = static_cast<int>(sheet.Hosted(kind)->GetBookCtrl()->GetPageCount());
        }
        centre = sheet.Hosted(0)->SectionPage(0).Grid().TextMatrix(2, 2);
        guitest::SaveShot(dialog, "abutment_footing_result_32807");
        guitest::Click(*dialog.FindWindow(wxID_OK));
    }));
    EXPECT_EQ(title, "ﾌｰﾁﾝｸﾞの照査結果(ﾚﾍﾞﾙ2地震)");
    EXPECT_EQ(tabs, 2) << "no slab page";
    EXPECT_EQ(tab1, "せん断力に対する照査");
    EXPECT_EQ(sections[0], 2);
    EXPECT_EQ(sections[1], 2);
    EXPECT_EQ(centre, "0.600");
    EXPECT_TRUE(doc->IsModified());
    EXPECT_NE(doc->GetModel().IsCalcDone(CTarvoACalc::kFootingEqBending, 0), 0);
}

}  // namespace
