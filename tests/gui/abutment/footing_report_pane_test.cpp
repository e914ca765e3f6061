// The footing chapter at level 1 in the abutment's report preview (form 437): result item 31
// (bending, A-A断面) and 35 (shear, A-A断面) on documents whose footing positions were checked as
// the position sheet checks them (the report tests' footing fixture), the check lists then marked
// done as the sheet marks them and the main window told as a form tells it; the user chooses each
// item in the result tree. Items 29 and 30 are folders of the tree and show the pages of 31 and 35.

#include <algorithm>
#include <clocale>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/notebook.h>
#include <wx/treectrl.h>
#include <wx/weakref.h>

#include "abutment/app/main_frame.h"
#include "abutment/app/tamsolo_program.h"
#include "abutment/calc/footing/footing_check_runs.h"
#include "abutment/calc/positions/footing_check_roots.h"
#include "abutment/model/footing/footing_option.h"
#include "common/model/forces/force_kind.h"
#include "common/rc/positions/rc_position.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/report/fixtures/footing_fixtures.h"
#include "abutment/ui/frame/view/report_pane.h"
#include "abutment/ui/frame/view/tab_frame_view.h"
#include "common/graphics/surface/recording_surface.h"
#include "common/model/globals.h"
#include "common/rc/steel_bar_table_scope.h"
#include "gui/abutment/support/report_pane_window.h"
#include "gui/gui_test_support.h"

namespace footing_report_pane_test {
namespace {

using abutment::CMainFrame;
using abutment::ui::CDisplayViewFormView;
using report_print::DisplayPageInfo;

class FootingReportPane : public abutment_pane_test::ReportPaneWindow {
protected:
    // The fixture's checks as the position sheet leaves them: the lists' done marks, then the main
    // window told of the new results as the form tells it.
    void BuildChecked(const abutment_footing_fixtures::FootingFixture& fixture) {
        ASSERT_TRUE(abutment_footing_fixtures::BuildFootingChapter(frame_->Document(), fixture));
        BuildCheckedDone();
    }
    void BuildCheckedDone() {
        abutment::CTarvoACalc& model = frame_->Document().GetModel();
        // The pile fixture's piles are placed without a diameter; the pane refuses the footing's
        // results held on piles of none ("杭径が設定されていません"): D 1.0 m, as the pile dialog takes it.
        if (model.GetFoundationType() != 0 && !(model.GetPileArrangement().m_dDiameter > 0.0))
            model.GetPileArrangement().m_dDiameter = 1.0;
        abutment::calc::UpdateMomentDoneFlag(model, 0, 0);
        abutment::calc::UpdateShearDoneFlag(model, 0, 0, 1);
        frame_->Document().SetModifiedFlag(false);
        frame_->UpdateAllViews();
        guitest::PumpEvents();
    }
    struct ItemCase {
        int item;
        std::vector<std::string> texts;  // what the item's pages show
        std::vector<std::string> absent; // what they do not
    };
    void ExpectItems(const std::vector<ItemCase>& cases, const std::string& shot) {
        for (const ItemCase& c : cases) {
            SCOPED_TRACE(c.item);
            CDisplayViewFormView* view = ChooseResultItem(c.item);
            ASSERT_NE(view, nullptr) << "the item shows the report preview";
            const DisplayPageInfo info = view->Preview().PageInfo();
            ASSERT_EQ(info.hasPages, 1);
            ASSERT_GE(info.pageCount, 1);
            const std::vector<std::string> texts = TextsOfItem(info);
            for (const std::string& t : c.texts) EXPECT_TRUE(Has(texts, t)) << t;
            for (const std::string& t : c.absent) EXPECT_FALSE(Has(texts, t)) << t;
            EXPECT_GT(BodyInk(Painted(*view), info), 200) << "the body of page 1 is drawn";
            guitest::SaveShot(*frame_, shot + std::to_string(c.item));
        }
        EXPECT_FALSE(frame_->Document().IsModified()) << "showing pages changes nothing";
    }

};

// A direct foundation: item 31 the bending check of A-A (upper bars) with its forces, item 35 the
// shear check of A-A; each shows only its own kind.
TEST_F(FootingReportPane, DirectFoundationBendingAndShearOfAA) {
    rc_test::SteelBarTableScope steelBars{{}};
    abutment_footing_fixtures::FootingFixture fixture;
    BuildChecked(fixture);
    ExpectItems({{31, {"曲げモーメントに対する照査", "A-A断面", "上側鉄筋", "躯体自重による作用力"},
                  {"せん断力に対する照査"}},
                 {35, {"せん断力に対する照査", "A-A断面", "上側鉄筋"}, {"曲げモーメントに対する照査"}}},
                 "footing_report_pane_direct_item");
}

// A pile foundation with pile-head forces: the shear item lists the pile reactions as its check
// took them.
TEST_F(FootingReportPane, PileFoundationShowsThePileReactions) {
    rc_test::SteelBarTableScope steelBars{{}};
    abutment_footing_fixtures::FootingFixture fixture;
    fixture.piles = true;
    BuildChecked(fixture);
    ExpectItems({{31, {"曲げモーメントに対する照査", "A-A断面", "杭反力による作用力"}, {}},
                 {35, {"せん断力に対する照査", "A-A断面", "杭反力による作用力"}, {}}},
                "footing_report_pane_pile_item");
}


// Pile-head forces under "全ての作用力を使用する" with the shear taking "鉛直力による作用力のみ": the
// bending item lists the horizontal reactions and head moments its check took, the shear item
// (checked again after the option changed, as the form's run checks it) the vertical reactions only.
TEST_F(FootingReportPane, TheShearItemListsThePileReactionsItsCheckTook) {
    rc_test::SteelBarTableScope steelBars{{}};
    abutment_footing_fixtures::FootingFixture fixture;
    fixture.piles = true;
    fixture.pileHeadForces = true;
    ASSERT_TRUE(abutment_footing_fixtures::BuildFootingChapter(frame_->Document(), fixture));
    abutment::CTarvoACalc& model = frame_->Document().GetModel();
    model.GetFootingOptionRecord().Set(abutment::kFootLevel1ShearForces, 1);
    CRcPosition* shear = abutment::calc::GetFootingCheckPosition(model, 1, 0, 0, 0, 1);
    ASSERT_NE(shear, nullptr);
    ASSERT_EQ(abutment::calc::CalcFootingShearCheck(model, 0, 0, 0, *shear, 1), 1);
    const CForceTableElement* piles = shear->GetResult(0, 0)->FindElement(ForceKind::PileReaction);
    ASSERT_NE(piles, nullptr);
    BuildCheckedDone();
    ExpectItems({{31, {"杭反力による作用力", "水平杭反力", "杭頭モーメント"}, {}},
                 {35, {"杭反力による作用力"}, {"水平杭反力", "杭頭モーメント"}}},
                "footing_report_pane_head_forces_item");
}

}  // namespace
}  // namespace footing_report_pane_test
