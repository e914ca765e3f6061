// The footing and foundation forms in the main window, on the report's fixture documents (direct and
// pile foundation): the check forms with their sheets answered by the test and the grid a user
// then sees, the option summaries, the level-2 data forms and the pile-reaction form with stand-ins
// of the sheets they embed (built by other parts of the program), and the foundation-type form with
// its picture.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/notebook.h>
#include <wx/splitter.h>
#include <wx/textctrl.h>

#include "common/model/globals.h"
#include "common/ui/sheets/view/property_sheet.h"
#include "form_window.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/model/calc_status_bits.h"
#include "pier/ui/dialogs/structure/shape_picker_presenter.h"
#include "pier/ui/forms/footing/footing_blocks.h"
#include "pier/ui/forms/footing/footing_material_forms.h"
#include "pier/ui/forms/footing/view/footing_check_views.h"
#include "pier/ui/forms/footing/view/footing_level2_views.h"
#include "pier/ui/forms/footing/view/footing_option_views.h"
#include "common/ui/option_sheets/stability/view/pile_react_sheet.h"
#include "pier/ui/forms/foundation/foundation_blocks.h"
#include "pier/ui/forms/foundation/view/foundation_views.h"
#include "pier/ui/forms/view/embedded_sheets.h"
#include "pier/ui/forms/view/form_controls.h"
#include "pier/ui/sheets/inertia/view/inertia_sheets.h"
#include "pier/ui/sheets/stability/pile_react_pages.h"
#include "pier/ui/forms/footing/footing_form_fixture.h"
#include "platform/core/message_service.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

namespace formtest {
namespace {

using namespace pier::ui;
using footing_form_test::kDirectFixture;
using footing_form_test::kPileFixture;

// A stand-in of a sheet that another part of the program embeds in these forms: one page per page
// of the block, each a grid of what the page was given; the pages are refilled on every refresh.
template <class Block>
class StandInSheet : public DisplaySheet, public EmbeddedSheetView {
public:
    using LineMaker = std::function<std::vector<std::string>(const Block&, std::size_t page)>;
    StandInSheet(wxWindow& form, Block& block, LineMaker lines) : DisplaySheet(&form), m_block(block), m_lines(std::move(lines)) {
        for (const auto& page : block.pages) {
            wxPanel* panel = NewPage(page.caption);
            auto* grid = new platform::FlexGrid(panel, 1525);
            grid->SetCols(1);
            grid->SetColWidthTwips(0, 4200);
            auto* sizer = new wxBoxSizer(wxVERTICAL);
            sizer->Add(grid, 1, wxEXPAND | wxALL, 4);
            panel->SetSizer(sizer);
            m_grids.push_back(grid);
        }
    }
    void RefreshPages() override {
        ++refreshes;
        for (std::size_t i = 0; i < m_grids.size(); ++i) {
            const std::vector<std::string> lines = m_lines(m_block, i);
            m_grids[i]->SetRows(static_cast<int>(lines.size()));
            for (std::size_t row = 0; row < lines.size(); ++row) m_grids[i]->SetTextMatrix(static_cast<int>(row), 0, lines[row]);
        }
    }
    std::string Line(std::size_t page, int row) const { return m_grids[page]->TextMatrix(row, 0); }
    int LineCount() const { return m_grids[0]->Rows(); }
    int refreshes = 0;

private:
    Block& m_block;
    LineMaker m_lines;
    std::vector<platform::FlexGrid*> m_grids;
};

// Registers the stand-in under the sheet's class name while it lives.
template <class Block>
class StandIn {
public:
    StandIn(const char* className, typename StandInSheet<Block>::LineMaker lines)
        : m_scope(className, [this, lines](wxWindow& form, int placeholder, forms::DialogBlock block) -> EmbeddedSheetView* {
              auto* pages = block.As<Block>();
              if (pages == nullptr) return nullptr;
              sheet = new StandInSheet<Block>(form, *pages, lines);
              sheet->PlaceIn(form, placeholder);
              return sheet;
          }) {}
    StandInSheet<Block>* sheet = nullptr;

private:
    ScopedEmbeddedSheet m_scope;
};

class FootingFormWindow : public FormWindow {
protected:
    // The fixture read into the window's document, and the views told.
    void Open(const char* fixture) {
        ASSERT_TRUE(footing_form_test::OpenFixture(fixture, Doc()));
        Doc().SetModifiedFlag(false);
        UpdateViews();
    }
    platform::FlexGrid& GridOf(int gridId) {
        auto* grid = dynamic_cast<platform::FlexGrid*>(Control(gridId));
        if (grid == nullptr) throw std::runtime_error("no grid");
        return *grid;
    }
};

// The first position of the list computed, passing or failing, as a page's check leaves it.
void Compute(CCheckPositionRoot& root, bool ok) {
    if (root.GetPositionCount(0) == 0) {
        std::unique_ptr<CRcPosition> position = root.CreatePosition();
        position->m_dDistance = 1.5;
        root.InsertPosition(std::move(position), -1);
    }
    root.GetPosition(0)->SetEnabled(1, 0);
    root.GetPosition(0)->m_nPositionOk = ok ? 1 : 0;
    root.SetEnabled(1);
}

TEST_F(FootingFormWindow, TheLevel1BendingCheckOnADirectFoundation) {
    Open(kDirectFixture);
    Show(CFDataFootingCalcMoment::kFormId);
    platform::FlexGrid& grid = GridOf(CFootingCheckForm::kGrid);
    ASSERT_EQ(grid.Rows(), 5);
    ASSERT_EQ(grid.Cols(), 6);
    EXPECT_EQ(grid.TextMatrix(0, 2), U("A-A断面").utf8_string());
    EXPECT_EQ(grid.TextMatrix(2, 1), U("ｱｳﾄ数").utf8_string());
    EXPECT_EQ(grid.TextMatrix(1, 2), "-");
    opener_.Answer<CheckPositionSheetBlock>("CPSheetMomentPos", [](CheckPositionSheetBlock& b) {
        EXPECT_EQ(b.pages[0].caseNames.size(), 3u);
        Compute(*b.pages[0].roots[1], false);
        Compute(*b.pages[2].roots[0], true);
        return forms::kIdOk;
    });
    Click(CFootingCheckForm::kCalculateButton);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_NE(Model().IsCalcDone(pier::CalcBit::FootingMoment1, 0), 0);
    EXPECT_EQ(grid.TextMatrix(3, 2), "1");
    EXPECT_EQ(grid.TextMatrix(4, 2), "1");
    EXPECT_EQ(grid.GetCellBackgroundColour(4, 2), *wxRED);
    EXPECT_EQ(grid.GetCellTextColour(4, 2), wxColour(1, 1, 1));
    EXPECT_EQ(grid.TextMatrix(2, 4), "0");
    EXPECT_NE(grid.GetCellBackgroundColour(2, 4), *wxRED);
    EXPECT_EQ(grid.TextMatrix(1, 3), "-");
    Picture("390_footing_bending_level1");
}

TEST_F(FootingFormWindow, TheLevel1ShearCheckOnAPileFoundation) {
    Open(kPileFixture);
    Show(CFDataFootingCalcShear::kFormId);
    opener_.Answer<CheckPositionSheetBlock>("CPSheetMomentPos", [](CheckPositionSheetBlock& b) {
        EXPECT_EQ(b.mode, 1);
        EXPECT_EQ(b.pages[1].pileFoundation, 1);
        EXPECT_GT(b.pages[1].pileElements.GetElementCount(), 0u);
        Compute(*b.pages[1].roots[1], false);
        Compute(*b.pages[3].roots[1], false);
        return forms::kIdOk;
    });
    Click(CFootingCheckForm::kCalculateButton);
    platform::FlexGrid& grid = GridOf(CFootingCheckForm::kGrid);
    EXPECT_EQ(grid.TextMatrix(4, 3), "1");
    EXPECT_EQ(grid.GetCellBackgroundColour(4, 3), *wxRED);
    EXPECT_EQ(grid.TextMatrix(4, 5), "1");
    EXPECT_NE(Model().IsCalcDone(pier::CalcBit::FootingShear1, 0), 0);
    Picture("391_footing_shear_level1");
}

TEST_F(FootingFormWindow, TheLevel2FormsAndTheSlabForm) {
    Open(kPileFixture);
    Show(CFDataFootingCalcEqMoment::kFormId);
    opener_.Answer<CheckPositionSheetBlock>("CPSheetEqMoment", [](CheckPositionSheetBlock& b) {
        Compute(*b.pages[0].roots[1], true);
        Compute(*b.pages[1].roots[1], false);
        return forms::kIdOk;
    });
    Click(CFootingCheckForm::kCalculateButton);
    platform::FlexGrid& grid = GridOf(CFootingCheckForm::kGrid);
    ASSERT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(2, 1), "OK");
    EXPECT_EQ(grid.TextMatrix(2, 2), "OUT");
    EXPECT_EQ(grid.GetCellBackgroundColour(2, 2), *wxRED);
    Picture("458_footing_bending_level2");
    Show(CFDataFootingCalcEqShear::kFormId);
    Picture("459_footing_shear_level2");
    Show(CFDataFootingSlabCalc::kFormId);
    EXPECT_EQ(GridOf(CFDataFootingSlabCalc::kGrid).TextMatrix(1, 0), U("判定").utf8_string());
    Picture("692_footing_slab");
}

TEST_F(FootingFormWindow, TheOptionSummaries) {
    Open(kPileFixture);
    Show(CFDataFootingOption::kFormId);
    EXPECT_EQ(Text(1764), wxString(32, '*'));
    EXPECT_FALSE(Control(1764)->IsEnabled());
    EXPECT_FALSE(Control(2105)->IsEnabled());
    EXPECT_EQ(Text(1851), U("気中部材"));
    Picture("386_footing_options");
    Show(pier::ui::CFDataFootingLV2Option::kFormId);
    EXPECT_EQ(Text(1211), U("はりとしての照査を参照する"));
    EXPECT_EQ(Text(1783), wxString(32, '*'));
    EXPECT_FALSE(Control(1239)->IsEnabled());
    opener_.Answer<FootingOptionLv2SheetBlock>("CPSheetFootingOptionLV2", [](FootingOptionLv2SheetBlock& b) {
        b.soilRule = 2;
        return forms::kIdOk;
    });
    Click(CFDataFootingLV2Option::kSettingsButton);
    EXPECT_EQ(Text(1769), U("低減する"));
    Picture("128_footing_options_level2");
}

TEST_F(FootingFormWindow, TheFootingMaterialForms) {
    Open(kDirectFixture);
    Show(CFDataFootingConcrete::kFormId);
    EXPECT_EQ(Text(CMaterialForm::kDesignStrength), "24.00");
    Picture("387_footing_concrete");
    Show(CFDataFootingSteelBar::kFormId);
    EXPECT_EQ(Text(CMaterialForm::kGrade), "SD345");
    Show(CFDataFootingMaterial::kFormId);
    EXPECT_TRUE(Control(CMaterialForm::kSteelModulus)->IsShown());
}

// The edit `id` of a page.
wxTextCtrl& Edit(wxWindow& page, int id) {
    auto* edit = dynamic_cast<wxTextCtrl*>(page.FindWindow(id));
    if (edit == nullptr) throw std::runtime_error("no edit " + std::to_string(id));
    return *edit;
}

// The value of control `id` on an inner tab of a direction page of the inertia sheet.
wxString InertiaValue(pier::CPSheetFootingEQInfoF2& sheet, int direction, int tab, int id) {
    auto* edit = dynamic_cast<wxTextCtrl*>(sheet.DirectionPage(direction).TypeSheet().TypePage(tab).FindWindow(id));
    return edit != nullptr ? edit->GetValue().Strip(wxString::both) : wxString("(none)");
}

TEST_F(FootingFormWindow, TheInertiaFormShowsItsEmbeddedPages) {
    Open(kDirectFixture);
    auto& view = ShowAs<CFDataFootingEqInfoView>(CFDataFootingEqInfo::kFormId);
    ASSERT_NE(view.Sheet(), nullptr);
    pier::CPSheetFootingEQInfoF2& sheet = *view.Sheet();
    EXPECT_EQ(sheet.GetBookCtrl()->GetPageText(1), U("橋軸直角方向"));
    EXPECT_EQ(sheet.DirectionPage(1).TypeSheet().GetBookCtrl()->GetPageText(1), U("ﾀｲﾌﾟⅠ(右側)"));
    // khcG of the second side, type I: 0.5.
    EXPECT_EQ(InertiaValue(sheet, 1, 1, 1400), "0.50");
    EXPECT_EQ(InertiaValue(sheet, 1, 1, 1401), "5000.0");
    opener_.Answer<FootingInertiaSheetBlock>("CPSheetFootingEqInfo2", [](FootingInertiaSheetBlock& b) {
        EXPECT_FALSE(b.pages[0].caseNames.empty());
        b.pages[1].records[1].m_dWU[0] = 4200.0;
        return forms::kIdOk;
    });
    Click(CFDataFootingEqInfo::kSettingsButton);
    EXPECT_DOUBLE_EQ(Model().GetLevel2SuperWeight(1, 1).m_dWU[0], 4200.0);
    EXPECT_EQ(InertiaValue(sheet, 1, 1, 1401), "4200.0");
    guitest::PumpEvents();
    Picture("456_footing_inertia");
}

// The editable inertia sheet opened by the form's "設定(&S)" on the direct foundation's document
// makes only the tab in front (the first direction's type I of the first side); every other tab is
// made as the engineer brings it to the front. Each such tab shows the document's values, has the
// labels' letters and the fields' sizes of the first one (the tabs are alike), leaves the sheet at
// its size, and an edit typed there reaches the document on OK.
TEST_F(FootingFormWindow, TheInertiaSheetMakesEachTabAsItComesToTheFrontAndStoresAnEditThere) {
    using P = pier::EqInfoKhPagePresenter;
    Open(kDirectFixture);
    // WU = 1000 (along) / 2000 (across) + 100 per side + 10 per type + 0.5; khcG = 0.11 to 0.88,
    // one per direction, side and type, as the tab order (type I of both sides, then type II) runs.
    const auto weight = [](int d, int side, int type) { return 1000.0 * (d + 1) + 100.0 * side + 10.0 * type + 0.5; };
    const auto khcG = [](int d, int side, int type) { return 0.11 * (1 + 4 * d + 2 * type + side); };
    for (int d = 0; d < 2; ++d)
        for (int side = 0; side < 2; ++side)
            for (int type = 0; type < 2; ++type) {
                pier::CEqLV2SuperStructWeightInfo& record = Model().GetLevel2SuperWeight(d, side);
                record.m_dWU[static_cast<std::size_t>(type)] = weight(d, side, type);
                record.m_dKhcG[static_cast<std::size_t>(type)] = khcG(d, side, type);
            }
    // Tab by tab: direction, tab, the WU and khcG shown (worked out from the values above).
    const struct {
        int direction, tab;
        const char *weight, *khcG;
    } tabs[] = {{0, 0, "1000.5", "0.11"}, {0, 1, "1100.5", "0.22"}, {0, 2, "1010.5", "0.33"}, {0, 3, "1110.5", "0.44"},
                {1, 0, "2000.5", "0.55"}, {1, 1, "2100.5", "0.66"}, {1, 2, "2010.5", "0.77"}, {1, 3, "2110.5", "0.88"}};
    Show(CFDataFootingEqInfo::kFormId);
    frame_->SetFormOpener(nullptr);
    guitest::OpenerRun run;
    ASSERT_TRUE(run.Run([&] { Click(CFDataFootingEqInfo::kSettingsButton); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<pier::CPSheetFootingEqInfo2&>(dialog);
        const wxSize opened = sheet.GetSize();
        pier::CInertiaTypeSheet& firstTypes = sheet.DirectionPage(0).TypeSheet();
        ASSERT_TRUE(firstTypes.PageAt(0).HasControls());
        for (int tab = 1; tab < 4; ++tab) EXPECT_FALSE(firstTypes.PageAt(tab).HasControls()) << "tab " << tab << " was made as the sheet opened";
        EXPECT_FALSE(sheet.DirectionPage(1).HasTypeSheet()) << "the second direction's types were made as the sheet opened";
        // What the first tab shows, made as the sheet opened.
        const int labelIds[] = {P::kWeightLabel, P::kMomentLabel, P::kHeightLabel, P::kKhcFLabel, P::kKhcGLabel};
        const int fieldIds[] = {P::kWeight, P::kMoment, P::kHeight, P::kKhcF, P::kKhcG};
        const auto rectOf = [](wxWindow& w) {
            const wxRect r = w.GetRect();
            return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" + std::to_string(r.height);
        };
        std::vector<std::string> labels, fields;
        for (const int id : labelIds) labels.push_back(firstTypes.PageAt(0).FindWindow(id)->GetLabel().utf8_string());
        for (const int id : fieldIds) fields.push_back(rectOf(*firstTypes.PageAt(0).FindWindow(id)));
        ASSERT_NE(labels[0].find("(&"), std::string::npos) << "the first tab's labels have no letters: " << labels[0];
        for (const auto& t : tabs) {
            SCOPED_TRACE("direction " + std::to_string(t.direction) + ", tab " + std::to_string(t.tab));
            sheet.GetBookCtrl()->SetSelection(static_cast<std::size_t>(t.direction));
            guitest::PumpEvents();
            pier::CInertiaHostPage& direction = sheet.DirectionPage(t.direction);
            ASSERT_TRUE(direction.HasTypeSheet()) << "the direction came to the front without its types";
            pier::CInertiaTypeSheet& types = direction.TypeSheet();
            types.GetBookCtrl()->SetSelection(static_cast<std::size_t>(t.tab));
            guitest::PumpEvents();
            pier::CPPageEqInfoKH& page = types.PageAt(t.tab);
            ASSERT_TRUE(page.HasControls()) << "the tab came to the front without its fields";
            EXPECT_EQ(Edit(page, P::kWeight).GetValue().Strip(wxString::both), t.weight);
            EXPECT_EQ(Edit(page, P::kKhcG).GetValue().Strip(wxString::both), t.khcG);
            EXPECT_TRUE(Edit(page, P::kWeight).IsEditable());
            for (std::size_t i = 0; i < labels.size(); ++i) {
                EXPECT_EQ(page.FindWindow(labelIds[i])->GetLabel().utf8_string(), labels[i]) << "a tab made later has other letters";
                EXPECT_EQ(rectOf(*page.FindWindow(fieldIds[i])), fields[i]) << "a tab made later lays its field " << i << " out elsewhere";
            }
            EXPECT_EQ(sheet.GetSize(), opened) << "the sheet changed its size for a tab made later";
        }
        // Type II of the second side across the bridge axis, in front: WU typed and OK at once.
        pier::CPPageEqInfoKH& last = sheet.DirectionPage(1).TypeSheet().PageAt(3);
        ASSERT_TRUE(guitest::FocusOn(Edit(last, P::kWeight)));
        guitest::TypeInto(Edit(last, P::kWeight), "4321.5");
        guitest::Click(*sheet.FindWindow(wxID_OK));
    }));
    frame_->SetFormOpener(&opener_);
    EXPECT_DOUBLE_EQ(Model().GetLevel2SuperWeight(1, 1).m_dWU[1], 4321.5) << "the edit on a tab made later was lost";
    EXPECT_DOUBLE_EQ(Model().GetLevel2SuperWeight(1, 0).m_dWU[1], 2010.5);
    EXPECT_DOUBLE_EQ(Model().GetLevel2SuperWeight(0, 1).m_dKhcG[0], 0.22);
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(FootingFormWindow, TheFoundationReactionFormTakesTheDialogsCases) {
    StandIn<FoundReactionSheetBlock> standIn("CPSheetLV2FoundReactH14", [](const FoundReactionSheetBlock& b, std::size_t page) {
        std::vector<std::string> lines;
        for (const auto& c : b.pages[page].cases)
            lines.push_back("慣性力 " + std::to_string(c->GetInertiaDirection()) + "  浮力 " + std::to_string(c->GetBuoyancy()));
        return lines;
    });
    Open(kDirectFixture);
    pier::CFootingOption options;
    Model().GetFootingOption(options);
    options.Set(pier::kFootFoundationReaction, 1);
    Model().SetFootingOption(options);
    Show(CFDataFootingLV2FoundReactH14::kFormId);
    ASSERT_NE(standIn.sheet, nullptr);
    const int before = standIn.sheet->LineCount();
    EXPECT_EQ(before, Model().GetEqCaseRoot().GetCaseCount(0));
    opener_.Answer<FoundReactionSheetBlock>("CLV2FoundReactH14Dlg", [](FoundReactionSheetBlock& b) {
        b.pages[0].cases.pop_back();
        return forms::kIdOk;
    });
    Click(CFootingFoundReactForm::kSettingsButton);
    EXPECT_EQ(standIn.sheet->LineCount(), before - 1);
    EXPECT_EQ(Model().GetEqCaseRoot().GetCaseCount(0), before - 1);
    Picture("793_footing_foundation_reactions");
}

TEST_F(FootingFormWindow, ThePileReactionsOfBothLevels) {
    Open(kPileFixture);
    auto& view = ShowAs<CFDataFootingPileReactView>(CFDataFootingPileReact::kFormId);
    ASSERT_NE(view.Sheet(), nullptr);
    CPSheetPileReact& sheet = *view.Sheet();
    EXPECT_EQ(sheet.GetBookCtrl()->GetPageText(0), U("橋軸方向"));
    EXPECT_EQ(sheet.GetBookCtrl()->GetPageText(1), U("橋軸直角方向"));
    EXPECT_EQ(Text(CFDataFootingPileReact::kSameRow), U("異なる杭反力とする"));
    // The level-1 rows: the stability results of the load cases, only to look at.
    EXPECT_EQ(sheet.ReactPage(0).Button().GetLabel(), U("表示(&D)..."));
    platform::FlexGrid& grid = sheet.ReactPage(0).Grid();
    EXPECT_EQ(grid.Rows(), 1 + Model().GetSafetyResultCount(0));
    EXPECT_EQ(grid.TextMatrix(0, 3), U("荷重ケース名").utf8_string());
    EXPECT_EQ(grid.TextMatrix(1, 3), U("常時").utf8_string());
    EXPECT_FALSE(Control(CFDataFootingPileReact::kSheetFrame)->IsShown()) << "the sheet covers the frame";
    Picture("695_pile_reactions_first");
    opener_.Answer<PileReactDialogBlock>("CPileReactDlg", [](PileReactDialogBlock& b) {
        PileReactSheetPresenter pages;
        b.fillPages(pages);
        EXPECT_EQ(pages.Page(0).EditMode(), 1);
        b.sameRow = 1;
        return forms::kIdOk;
    });
    Click(CFDataFootingPileReact::kSettingsButton);
    EXPECT_EQ(Text(CFDataFootingPileReact::kSameRow), U("同じ杭反力とする"));
    EXPECT_EQ(sheet.ReactPage(0).Button().GetLabel(), U("表示(&D)..."));
    EXPECT_TRUE(Doc().IsModified());
    guitest::PumpEvents();
    Picture("695_pile_reactions");
}

// The pile-reaction form makes its perpendicular page's button and grid as that tab first comes to the
// front: the page then lists that direction's load cases, laid out as the first page is.
TEST_F(FootingFormWindow, ThePerpendicularPileReactionsAreMadeWhenTheirTabComesToTheFront) {
    Open(kPileFixture);
    auto& view = ShowAs<CFDataFootingPileReactView>(CFDataFootingPileReact::kFormId);
    ASSERT_NE(view.Sheet(), nullptr);
    CPSheetPileReact& sheet = *view.Sheet();
    ASSERT_GT(Model().GetSafetyResultCount(1), 0);
    EXPECT_FALSE(sheet.ReactPage(1).HasControls()) << "the perpendicular page waits for its tab";
    sheet.GetBookCtrl()->SetSelection(1);
    for (int frame = 0; frame < 5; ++frame) guitest::Settle();
    ASSERT_TRUE(sheet.ReactPage(1).HasControls()) << "the page has its grid once its tab is in front";
    platform::FlexGrid& first = sheet.ReactPage(0).Grid();
    platform::FlexGrid& second = sheet.ReactPage(1).Grid();
    EXPECT_EQ(second.Rows(), 1 + Model().GetSafetyResultCount(1)) << "a row for each perpendicular case";
    EXPECT_EQ(second.TextMatrix(0, 3), U("荷重ケース名").utf8_string());
    EXPECT_EQ(second.TextMatrix(1, 3), U("常時(直角)").utf8_string()) << "the first perpendicular case";
    EXPECT_EQ(sheet.ReactPage(1).Button().GetLabel(), U("表示(&D)..."));
    EXPECT_EQ(second.GetPosition(), first.GetPosition()) << "laid out as the first page";
    EXPECT_EQ(second.GetSize(), first.GetSize()) << "laid out as the first page";
    Picture("695_pile_reactions_perpendicular");
}

// The pile-reaction form is kept between clicks: at a later click (its initial update run again, as
// the pane runs it) its pages show the load cases the document holds then.
TEST_F(FootingFormWindow, AKeptPileReactionFormShowsTheCasesOfNow) {
    Open(kPileFixture);
    auto& view = ShowAs<CFDataFootingPileReactView>(CFDataFootingPileReact::kFormId);
    ASSERT_TRUE(view.KeptBetweenClicks());
    ASSERT_NE(view.Sheet(), nullptr);
    platform::FlexGrid& grid = view.Sheet()->ReactPage(0).Grid();
    ASSERT_EQ(grid.TextMatrix(1, 3), U("常時").utf8_string());
    ASSERT_GT(Model().GetCalcCaseCount(0), 0u);
    Model().GetCalcCase(0, 0)->m_strName = "常時(改)";
    view.OnInitialUpdate();
    EXPECT_EQ(grid.TextMatrix(1, 3), U("常時(改)").utf8_string())
        << "the kept form's level-1 page shows the load case's name the document holds now";
}

// The pile-reaction sheet grows and shrinks with its pane as the template's frame does: shown first
// in a high pane, then with the sash dragged down, the sheet fills every pane higher than the form's
// least size and nothing scrolls; only a pane lower than that scrolls, the sheet at its least height.
TEST_F(FootingFormWindow, ThePileReactionSheetFillsItsPaneAndOnlyALowerPaneThanItsLeastScrolls) {
    Open(kPileFixture);
    frame_->SetSize(wxSize(1000, 1000));
    wxSplitterWindow& rows = *frame_->InnerSplitter();
    const auto formPaneOf = [&rows](int height) {
        rows.SetSashPosition(rows.GetClientSize().y - rows.GetSashSize() - height, true);
        guitest::PumpEvents();
    };
    guitest::PumpEvents();
    formPaneOf(rows.GetClientSize().y * 3 / 4);
    auto& view = ShowAs<CFDataFootingPileReactView>(CFDataFootingPileReact::kFormId);
    ASSERT_NE(view.Sheet(), nullptr);
    wxWindow& sheet = *view.Sheet();
    guitest::PumpEvents();
    const int least = view.ContentLeastSize().y;
    ASSERT_GT(view.GetClientSize().y, least + 100) << "the form is first shown in a pane well higher than it needs";

    for (const int room : {100, 30}) {
        SCOPED_TRACE(room);
        formPaneOf(least + room);
        const int pane = view.GetClientSize().y;
        ASSERT_GT(pane, least);
        // The scroll bars have nowhere to go.
        EXPECT_LE(view.GetScrollRange(wxVERTICAL), view.GetScrollThumb(wxVERTICAL));
        EXPECT_LE(view.GetScrollRange(wxHORIZONTAL), view.GetScrollThumb(wxHORIZONTAL));
        EXPECT_EQ(view.GetVirtualSize().y, pane) << "nothing to scroll over";
        // The sheet takes the whole room the pane leaves beyond the form's least size.
        EXPECT_EQ(sheet.GetSize().y, sheet.GetMinSize().y + pane - least);
    }

    formPaneOf(least - 60);
    EXPECT_GT(view.GetScrollRange(wxVERTICAL), view.GetScrollThumb(wxVERTICAL));
    EXPECT_EQ(view.GetVirtualSize().y, least);
    EXPECT_EQ(sheet.GetSize().y, sheet.GetMinSize().y) << "the sheet is not squeezed below its least";
}

TEST_F(FootingFormWindow, WithoutPilesThePileReactionFormSaysSo) {
    platform::RecordingMessageService boxes;
    platform::ScopedMessageService scope(boxes);
    Model().SetFoundationType(1);
    UpdateViews();
    Show(CFDataFootingPileReact::kFormId);
    // Once per form; the main window's swap creates a re-dispatched item's form twice (the tab
    // frame's initial update dispatches the item again), and each says it.
    ASSERT_FALSE(boxes.Shown().empty());
    for (const auto& box : boxes.Shown()) EXPECT_EQ(box.text, "杭が設定されていません");

}

TEST_F(FootingFormWindow, TheFoundationTypeFormShowsItsPicture) {
    Show(CFDataFoundType::kFormId);
    auto* picture = dynamic_cast<ShapePicture*>(Control(CFDataFoundType::kPicture));
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->HasPicture());
    EXPECT_EQ(picture->Picture().GetSize(), wxSize(130, 120));
    EXPECT_EQ(Text(CFDataFoundType::kTypeText), U("直接基礎"));
    Picture("652_foundation_type_direct");
    opener_.Answer<PickerValues>("CFoundationTypeDlg", [](PickerValues& p) {
        p.value = 1;
        return forms::kIdOk;
    });
    Click(CFDataFoundType::kSettingsButton);
    picture = dynamic_cast<ShapePicture*>(Control(CFDataFoundType::kPicture));
    EXPECT_EQ(picture->GetLabel(), "pier_shape_295.bmp");
    EXPECT_EQ(Text(CFDataFoundType::kTypeText), U("杭基礎"));
    EXPECT_EQ(Model().GetFoundationType(), 1);
    EXPECT_TRUE(Doc().IsModified());
    Picture("652_foundation_type_piles");
}

}  // namespace
}  // namespace formtest
