// The force chapters in the abutment's report preview (form 437): chapter 2 "底版中心作用力" (result
// items 10 to 19) and the wall chapter "竪壁の設計" (items 24 to 27; the chapters' own items 2 and 4
// are folders of the result tree and show the pages of their first items), on documents built
// by the report tests' fixtures (the stability run and the wall's calculations as their forms run
// them), the main window then told as a form tells it, and the user choosing each item in the
// result tree. What the pane draws is read from the toolkit's drawing of the page area
// (guitest::DrawWindow) and, for the texts, from the pane's page driver on the recording surface.

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/notebook.h>
#include <wx/treectrl.h>
#include <wx/weakref.h>

#include "abutment/app/main_frame.h"
#include "abutment/app/tamsolo_program.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/report/fixtures/forces_fixtures.h"
#include "abutment/report/fixtures/load_force_fixtures.h"
#include "abutment/report/fixtures/wall_fixtures.h"
#include "abutment/ui/frame/view/report_pane.h"
#include "abutment/ui/frame/view/tab_frame_view.h"
#include "common/graphics/surface/recording_surface.h"
#include "common/model/globals.h"
#include "gui/common/user_actions.h"
#include "platform/core/message_service.h"
#include "gui/abutment/support/report_pane_window.h"
#include "gui/gui_test_support.h"

namespace force_chapters_pane_test {
namespace {

using abutment::CMainFrame;
using abutment::ui::CDisplayViewFormView;
using report_print::DisplayPageInfo;

class ForceChaptersPane : public abutment_pane_test::ReportPaneWindow {
protected:
    // The main window told of the new results, as a calculation form tells it.
    void Told() {
        frame_->Document().SetModifiedFlag(false);
        frame_->UpdateAllViews();
        guitest::PumpEvents();
    }
    // The stability forces run as the user runs them: the input item "計算実行" of 安定計算 (form 345)
    // and its button, which marks chapter 2's items calculated.
    void RunStability() {
        Told();
        Tabs().Tabs()->SetSelection(0);
        guitest::PumpEvents();
        Tabs().InputTree()->SelectItem(Tabs().InputItem(76));
        guitest::PumpEvents();
        wxWindow* button = frame_->CurrentForm() != nullptr ? frame_->CurrentForm()->FindWindow(1528) : nullptr;
        ASSERT_NE(button, nullptr) << "the stability form shows its button";
        guitest::Click(*button);
        guitest::PumpEvents();
        ASSERT_NE(frame_->Document().GetModel().IsCalcDone(0x200, 0), 0) << "the stability forces ran";
        frame_->Document().SetModifiedFlag(false);
    }
    struct ItemCase {
        int item;
        const char* heading;  // what the item's pages show
    };
    // Each item has pages that show its heading, and its first page is inked in the body as the
    // toolkit draws it.
    void ExpectItems(const std::vector<ItemCase>& cases, const std::string& shot) {
        for (const ItemCase& c : cases) {
            SCOPED_TRACE(c.item);
            CDisplayViewFormView* view = ChooseResultItem(c.item);
            ASSERT_NE(view, nullptr) << "the item shows the report preview";
            const DisplayPageInfo info = view->Preview().PageInfo();
            if (info.hasPages != 1 || info.pageCount < 1) {
                ADD_FAILURE() << "no pages";
                continue;
            }
            EXPECT_TRUE(Has(TextsOfPage(info, 1), "PAGE 1"));
            EXPECT_TRUE(Has(TextsOfItem(info), c.heading)) << c.heading;
            const wxImage painted = Painted(*view);
            ASSERT_TRUE(painted.IsOk());
            EXPECT_GT(BodyInk(painted, info), 200) << "the body of page 1 is drawn";
            if (c.item == cases.front().item) guitest::SaveShot(*frame_, shot);
        }
        EXPECT_FALSE(frame_->Document().IsModified()) << "showing pages changes nothing";
    }

};

// Chapter 2 of a direct abutment with surcharge soil, water, earth pressures, reactions and
// arbitrary loads after the stability run: every item shows its section.
TEST_F(ForceChaptersPane, ChapterTwoShowsEachSectionUnderItsItem) {
    abutment_forces_fixtures::ForcesOptions options;
    options.moreInput = abutment_load_force_fixtures::Loads();
    ASSERT_TRUE(abutment_forces_fixtures::BuildForces(frame_->Document(), options));
    Told();
    RunStability();
    ExpectItems({{10, "躯体自重による作用力"},
                 {11, "裏込め土による作用力"},
                 {12, "上載土による作用力"},
                 {13, "橋台背面過載荷重による作用力"},
                 {14, "浮力による作用力"},
                 {17, "上部工反力による作用力"},
                 {18, "任意荷重による作用力"},
                 {19, "作用力の集計"}},
                "force_chapters_pane_item10");

    // The summary under item 19 is numbered two above the reactions (the arbitrary loads between
    // them), as in print.
    const auto headingOf = [&](int item, const std::string& title) {
        CDisplayViewFormView* shown = ChooseResultItem(item);
        if (shown == nullptr) return std::string();
        for (const std::string& t : TextsOfItem(shown->Preview().PageInfo()))
            if (t.find(title) != std::string::npos) return t;
        return std::string();
    };
    const std::string reactions = headingOf(17, "上部工反力による作用力");
    const std::string summary = headingOf(19, "作用力の集計");
    // "3-n ." before the title: the section number n.
    const auto sectionOf = [](const std::string& heading) {
        const std::size_t dash = heading.find('-');
        return dash == std::string::npos ? -1 : std::atoi(heading.c_str() + dash + 1);
    };
    ASSERT_EQ(reactions.rfind("3-", 0), 0u) << reactions;
    ASSERT_EQ(summary.rfind("3-", 0), 0u) << summary;
    EXPECT_EQ(sectionOf(summary), sectionOf(reactions) + 2) << reactions << " / " << summary;
}

// The chapters' folders of the result tree, chosen as the user chooses them, show the pages of their
// first item (a folder is never marked available itself): item 2 those of 10 (the body weight), item 4
// those of 24 (the wall's design conditions); never an empty pane.
TEST_F(ForceChaptersPane, TheChaptersFoldersShowThePagesOfTheirFirstItems) {
    abutment_forces_fixtures::ForcesOptions options;
    ASSERT_TRUE(abutment_forces_fixtures::BuildForces(frame_->Document(), options));
    RunStability();
    ExpectItems({{2, "躯体自重による作用力"}}, "force_chapters_pane_folder2");
    abutment_wall_fixtures::WallOptions wall;
    std::string why;
    {
        platform::RecordingMessageService messages;
        platform::ScopedMessageService installed{messages};
        ASSERT_TRUE(abutment_wall_fixtures::BuildWall(frame_->Document(), wall, &why)) << why;
    }
    Told();
    ExpectItems({{4, "設計条件"}}, "force_chapters_pane_folder4");
}

// Items 15 and 16 (the earth pressures behind the abutment and behind the step) show pages when the
// model has their cases, and never fail.
TEST_F(ForceChaptersPane, ChapterTwoEarthPressureItemsShowPages) {
    abutment_forces_fixtures::ForcesOptions options;
    ASSERT_TRUE(abutment_forces_fixtures::BuildForces(frame_->Document(), options));
    RunStability();
    for (int item : {15, 16}) {
        SCOPED_TRACE(item);
        CDisplayViewFormView* view = ChooseResultItem(item);
        ASSERT_NE(view, nullptr);
        const DisplayPageInfo& info = view->Preview().PageInfo();
        ASSERT_EQ(info.hasPages, 1);
        EXPECT_TRUE(Has(TextsOfPage(info, 1), "PAGE 1"));
    }
}

// The wall chapter of a wall with the overload on its parapet top and arbitrary loads, its shear
// checked: item 24 the design conditions, 25 the wall-base forces with the overload's note
// and figure and the loads at the wall base, 26 the bending check, 27 the shear check.
TEST_F(ForceChaptersPane, TheWallChapterShowsItsFourSectionsWithTheWallBaseForces) {
    abutment_wall_fixtures::WallOptions options;
    options.parapetOverload = true;
    options.anyloads = true;
    std::string why;
    {
        // The wall dialog's runs report what they could not do by message; the fixture goes on.
        platform::RecordingMessageService messages;
        platform::ScopedMessageService installed{messages};
        ASSERT_TRUE(abutment_wall_fixtures::BuildWall(frame_->Document(), options, &why)) << why;
    }
    Told();
    ExpectItems({{24, "設計条件"},
                 {25, "竪壁基部の作用力"},
                 {26, "曲げモーメントに対する照査"},
                 {27, "せん断力に対する照査"}},
                "force_chapters_pane_item24");

    CDisplayViewFormView* view = ChooseResultItem(25);
    ASSERT_NE(view, nullptr);
    const DisplayPageInfo info = view->Preview().PageInfo();
    const std::vector<std::string> forces = TextsOfItem(info);
    EXPECT_TRUE(Has(forces, "5-2"));
    EXPECT_TRUE(Has(forces, "橋台背面過載荷重による作用力"));
    EXPECT_TRUE(Has(forces, "※モーメントは竪壁前面側が引張となる方向を＋とする。"));
    EXPECT_TRUE(Has(forces, "任意荷重による作用力"));
    EXPECT_TRUE(Has(forces, "■各荷重の竪壁中心、竪壁基部位置の作用力"));
    EXPECT_TRUE(Has(forces, "作用力の集計"));
    // The overload's page draws its figure: the wall's outline and the load's arrows are lines.
    for (int page = 1; page <= info.pageCount; ++page) {
        int lines = 0;
        const std::vector<std::string> texts = TextsOfPage(info, page, &lines);
        if (!Has(texts, "※モーメントは竪壁前面側が引張となる方向を＋とする。")) continue;
        EXPECT_GT(lines, 10) << "the overload figure on page " << page;
        // Scrolled to that page, the toolkit draws it.
        const int factor = view->Preview().Scroll().factor;
        view->ScrollTo(0, (info.columnTop + (page - 1) * info.pageHeight) / factor);
        const wxImage painted = Painted(*view);
        ASSERT_TRUE(painted.IsOk());
        guitest::SaveShot(*frame_, "force_chapters_pane_item25_overload");
    }
}

}  // namespace
}  // namespace force_chapters_pane_test
