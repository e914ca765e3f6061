// The pier program's main window as a user meets it: its toolbar, status bar and three panes; every
// input item of the tree showing its form; the two tabs; the forms following the document after an
// update; the result tree's images; and the division of the right-hand column on resizing.

#include <clocale>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>
#include <wx/grid.h>
#include <wx/notebook.h>
#include <wx/splitter.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/treectrl.h>
#include <wx/weakref.h>

#include "common/model/globals.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "gui/pier/printer_scope.h"
#include "pier/app/velquin_document.h"
#include "pier/app/velquin_program.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/footing/footing_option.h"
#include "pier/model/loads/calc_case_info.h"
#include "pier/model/seismic/eq_case_root.h"
#include "pier/model/structure/tarvo_volume.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/structure/tarvo_body_option.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/forms/column/f_data_column_option.h"
#include "pier/ui/forms/conditions/f_data_unit_weight.h"
#include "pier/ui/forms/f_data_nothing.h"
#include "pier/ui/forms/foundation/f_data_footing_pile_react.h"
#include "pier/ui/forms/loads/f_data_assign_anyload.h"
#include "pier/ui/forms/loads/f_data_calc_case.h"
#include "pier/ui/forms/quantities/f_data_volume_calc.h"
#include "pier/ui/forms/footing/footing_option_forms.h"
#include "pier/ui/forms/materials/material_forms.h"
#include "pier/ui/forms/stability/f_data_safe_calc.h"
#include "pier/ui/forms/stability/f_data_safe_option.h"
#include "pier/ui/forms/structure/dimension_forms.h"
#include "pier/ui/forms/view/form_registry.h"
#include "pier/ui/forms/view/form_view.h"
#include "pier/ui/frame/commands.h"
#include "pier/ui/frame/input_dispatch.h"
#include "pier/ui/frame/row_ratio.h"
#include "pier/ui/frame/view/body_struct_view.h"
#include "pier/ui/frame/view/main_frame_view.h"
#include "pier/ui/frame/view/splash_window.h"
#include "pier/ui/frame/tree_items.h"
#include "pier/ui/frame/view/tab_frame_view.h"
#include "pier/ui/sheets/sheet_commands.h"
#include "platform/core/archive.h"
#include "platform/core/message_service.h"
#include "platform/ui/theme/classic_scroll_bars.h"
#include "platform/ui/wx_text.h"
#include "support/globals_scope.h"

namespace {

namespace fs = std::filesystem;
using pier::CMainFrame;
using pier::ui::CMainTabFrame;

// A pier document on a pile foundation (or a direct one), written by the program's own code, with
// the changes given made before it is written.
fs::path WritePierDocument(const fs::path& folder, int foundationType,
                           const std::function<void(pier::CVelquinDoc&)>& change = {}) {
    test_support::GlobalsScope keep;
    pier::CVelquinDoc doc;
    doc.GetModel().SetFoundationType(foundationType);
    if (change) change(doc);
    platform::Archive ar;
    doc.Serialize(ar);
    const fs::path file = folder / (foundationType != 0 ? "pile pier.zwd" : change ? "changed pier.zwd" : "direct pier.zwd");
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(ar.Bytes().data()), static_cast<std::streamsize>(ar.Bytes().size()));
    return file;
}

class MainWindowPanes : public ::testing::Test {
protected:
    void SetUp() override {
        std::setlocale(LC_NUMERIC, "C.UTF-8");
        char pattern[] = "/tmp/zw-main-window-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        if (Doc() != nullptr) Doc()->SetModifiedFlag(false);
        // The documents opened here leave the user's recent-file list as it was.
        while (frame_ && frame_->DocManager().GetHistoryFilesCount() > 0) frame_->DocManager().RemoveFileFromHistory(0);
        if (frame_) frame_->Close(true);
        guitest::PumpEvents();
        fs::remove_all(folder_);
    }

    void Start(const fs::path& document = {}) {
        wxArrayString args;
        args.push_back("velquin");
        if (!document.empty()) args.push_back(U(document.string()));
        frame_ = pier::StartProgram(args);
        ASSERT_TRUE(frame_);
        guitest::PumpEvents();
    }

    pier::CVelquinDoc* Doc() const { return frame_ ? frame_->PierDocument() : nullptr; }
    CMainTabFrame& Tabs() const { return *frame_->TabFrame(); }

    // The user clicks an item of the input tree (the tab first, when it is not the selected one).
    void SelectInput(int item) {
        if (Tabs().Tabs()->GetSelection() != 0) Tabs().Tabs()->SetSelection(0);
        Tabs().InputTree()->SelectItem(Tabs().InputItem(item));
        guitest::PumpEvents();
    }
    void SelectResult(int item) {
        if (Tabs().Tabs()->GetSelection() != 1) Tabs().Tabs()->SetSelection(1);
        Tabs().ResultTree()->SelectItem(Tabs().ResultItem(item));
        guitest::PumpEvents();
    }
    // What the document's own UpdateAllViews does after a change of the model.
    void UpdateViews() {
        frame_->DocManager().GetCurrentDocument()->UpdateAllViews();
        guitest::PumpEvents();
    }
    wxString FormText(int controlId) const {
        auto* text = dynamic_cast<wxStaticText*>(frame_->CurrentForm()->FindWindow(controlId));
        return text != nullptr ? text->GetLabelText() : wxString("(none)");
    }

    fs::path folder_;
    wxWeakRef<CMainFrame> frame_;
};

TEST_F(MainWindowPanes, TheWindowOpensWithItsToolbarStatusBarAndThreePanes) {
    Start();
    EXPECT_EQ(pier::ui::CSplashWindow::Current(), nullptr) << "only the program's start-up enables the splash";

    wxToolBar* toolbar = frame_->GetToolBar();
    ASSERT_NE(toolbar, nullptr);
    // Every button shows on the toolbar, none in its overflow menu.
    EXPECT_GE(frame_->GetClientSize().x, toolbar->GetBestSize().x);
    EXPECT_EQ(toolbar->GetToolBitmapSize(), wxSize(16, 15));
    const auto places = pier::ui::ToolbarButtons();
    ASSERT_EQ(toolbar->GetToolsCount(), places.size());
    int buttons = 0;
    for (size_t i = 0; i < places.size(); ++i) {
        const wxToolBarToolBase* tool = toolbar->GetToolByPos(static_cast<int>(i));
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(tool->IsSeparator(), places[i].command == 0) << i;
        if (tool->IsSeparator()) continue;
        ++buttons;
        EXPECT_EQ(tool->GetId(), pier::ToolkitCommand(places[i].command)) << i;
        EXPECT_EQ(tool->GetShortHelp(), U(places[i].toolTip)) << i;
        EXPECT_EQ(tool->GetLongHelp(), U(places[i].prompt)) << i;
        EXPECT_TRUE(tool->GetNormalBitmap().IsOk());
    }
    EXPECT_EQ(buttons, 17);
    EXPECT_EQ(toolbar->GetToolByPos(0)->GetId(), wxID_NEW);
    EXPECT_EQ(toolbar->GetToolByPos(20)->GetId(), wxID_ABOUT);
    EXPECT_EQ(toolbar->GetToolByPos(11)->GetShortHelp(), U("梁の照査結果"));

    // The message pane and the kana, caps, num and scroll lock indicators.
    ASSERT_NE(frame_->GetStatusBar(), nullptr);
    EXPECT_EQ(frame_->GetStatusBar()->GetFieldsCount(), 5);

    // The tab frame on the left; the structure overview over the form pane on the right.
    wxSplitterWindow* outer = frame_->OuterSplitter();
    wxSplitterWindow* inner = frame_->InnerSplitter();
    EXPECT_EQ(outer->GetSplitMode(), wxSPLIT_VERTICAL);
    EXPECT_EQ(outer->GetWindow1(), frame_->TabFrame());
    EXPECT_EQ(outer->GetWindow2(), inner);
    EXPECT_EQ(inner->GetSplitMode(), wxSPLIT_HORIZONTAL);
    EXPECT_EQ(inner->GetWindow1(), frame_->StructurePane());
    EXPECT_EQ(inner->GetWindow2(), frame_->CurrentForm());
    EXPECT_GE(outer->GetSashPosition(), 200);
    EXPECT_DOUBLE_EQ(frame_->RowRatio(), 1.0);

    // Nothing is selected yet: the empty form.
    ASSERT_NE(frame_->CurrentForm(), nullptr);
    EXPECT_EQ(frame_->CurrentForm()->FormId(), 158);
    EXPECT_EQ(Tabs().SelectedInputItem(), -1);
    EXPECT_EQ(Tabs().Tabs()->GetPageText(0), U("ﾃﾞｰﾀ入力/実行"));
    EXPECT_EQ(Tabs().Tabs()->GetPageText(1), U("計算結果"));
    EXPECT_EQ(Tabs().InputTree()->GetItemText(Tabs().InputItem(53)), U("曲げーメントに対する照査"));
    EXPECT_EQ(Tabs().InputTree()->GetItemParent(Tabs().InputItem(53)), Tabs().InputItem(49));
    EXPECT_EQ(Tabs().InputTree()->GetItemImage(Tabs().InputItem(9)), pier::ui::kImageCalc);
    EXPECT_EQ(Tabs().ResultTree()->GetItemImage(Tabs().ResultItem(0)), pier::ui::kImageResults);
    EXPECT_EQ(Tabs().ResultTree()->GetItemImage(Tabs().ResultItem(2)), pier::ui::kImageGroup);
    EXPECT_EQ(Tabs().ResultTree()->GetItemImage(Tabs().ResultItem(60)), pier::ui::kImageNoResults);
    EXPECT_EQ(Tabs().InputTree()->GetImageList()->GetImageCount(), 5);
}

TEST_F(MainWindowPanes, EveryInputItemOfAPileFoundationShowsItsForm) {
    Start(WritePierDocument(folder_, 1));
    // The document has no piles yet, which the pile-reaction form says when it opens.
    platform::RecordingMessageService boxes;
    platform::ScopedMessageService recordBoxes(boxes);
    ASSERT_NE(Doc(), nullptr);
    ASSERT_EQ(Doc()->GetModel().GetFoundationType(), 1);
    for (int item = 0; item < pier::ui::kInputItemCount; ++item) {
        SCOPED_TRACE(item);
        const int before = frame_->CurrentFormId();
        const pier::ui::InputDispatch expected = pier::ui::DispatchInputItem(
            item, pier::ui::ReadDispatchState(Doc()->GetModel()), Doc()->FormMemory());
        SelectInput(item);
        EXPECT_EQ(Tabs().SelectedInputItem(), item);
        EXPECT_EQ(frame_->CurrentFormId(), expected.swap ? expected.formId : before);
        const int shown = frame_->CurrentForm()->FormId();
        if (frame_->CurrentFormId() == pier::ui::kNothingFormId) {
            EXPECT_EQ(shown, pier::ui::kNothingFormId);
            EXPECT_EQ(FormText(pier::ui::CFDataNothing::kMessageControl), U("※入力項目はありません"));
        } else if (!pier::ui::FormRegistry::Instance().HasView(frame_->CurrentFormId())) {
            EXPECT_EQ(shown, pier::ui::kDummyFormId) << "a form without its view yet shows the empty form";
        }
        EXPECT_EQ(Doc()->GetOutputMode(), pier::CVelquinDoc::kOutputNormal);
    }
    // The stability items of a pile foundation say that they do not apply.
    SelectInput(83);
    EXPECT_EQ(frame_->CurrentFormId(), pier::ui::kNothingFormId);
    SelectInput(65);
    EXPECT_EQ(frame_->CurrentFormId(), 695);
    EXPECT_EQ(Doc()->m_nStepPressureLevel, 0);
    for (const auto& box : boxes.Shown()) EXPECT_EQ(box.text, "杭が設定されていません");
}

TEST_F(MainWindowPanes, TheTabsSwitchBetweenInputFormsAndResultPreviews) {
    Start(WritePierDocument(folder_, 0));
    SelectInput(10);
    EXPECT_EQ(frame_->CurrentFormId(), 150);
    wxWeakRef<pier::ui::FormView> titleForm = frame_->CurrentForm();

    // The result tab with nothing selected: the empty form, in result display mode.
    Tabs().Tabs()->SetSelection(1);
    guitest::PumpEvents();
    EXPECT_EQ(frame_->CurrentFormId(), pier::ui::kDummyFormId);
    EXPECT_EQ(Doc()->GetOutputMode(), pier::CVelquinDoc::kOutputResultPane);

    SelectResult(0);
    EXPECT_EQ(frame_->CurrentFormId(), pier::ui::kDisplayViewFormId);
    EXPECT_EQ(Tabs().Navigation().CurrentResultItem(), 0);

    // Back on the input tab the title's form is created anew.
    Tabs().Tabs()->SetSelection(0);
    guitest::PumpEvents();
    EXPECT_EQ(frame_->CurrentFormId(), 150);
    EXPECT_FALSE(titleForm) << "the form of before is gone";
    EXPECT_EQ(Doc()->GetOutputMode(), pier::CVelquinDoc::kOutputNormal);
    EXPECT_EQ(Tabs().Navigation().CurrentResultItem(), -1);
}

// The window opens without the result tree, which its tab makes when first chosen: filled, with the
// images the document's updates gave its items before it was there.
TEST_F(MainWindowPanes, TheResultTabMakesItsTreeWhenFirstChosen) {
    Start(WritePierDocument(folder_, 0));
    Doc()->GetModel().SetCalcDone(pier::CalcBit::StabilityAll, 1);
    UpdateViews();
    wxWindow* page = Tabs().Tabs()->GetPage(1);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->FindWindow(CMainTabFrame::kResultTree), nullptr) << "the window opened with the result tree made";

    Tabs().Tabs()->SetSelection(1);
    guitest::PumpEvents();
    auto* tree = dynamic_cast<wxTreeCtrl*>(page->FindWindow(CMainTabFrame::kResultTree));
    ASSERT_NE(tree, nullptr) << "the result tab shows no tree";
    EXPECT_EQ(tree, Tabs().ResultTree());
    EXPECT_TRUE(tree->IsShownOnScreen());
    EXPECT_EQ(tree->GetSize(), page->GetClientSize()) << "the tree does not fill its tab";
    EXPECT_EQ(tree->GetCount(), pier::ui::ResultItems().size());
    EXPECT_EQ(tree->GetImageList(), Tabs().InputTree()->GetImageList());
    EXPECT_EQ(tree->GetItemText(Tabs().ResultItem(60)), U(pier::ui::ResultItems()[60].label));
    EXPECT_EQ(tree->GetItemImage(Tabs().ResultItem(60)), pier::ui::kImageResults)
        << "an image given before the tree was made is lost";
    EXPECT_EQ(tree->GetItemImage(Tabs().ResultItem(12)), pier::ui::kImageNoResults);

    // The tree's clicks reach the tab frame.
    tree->SelectItem(Tabs().ResultItem(60));
    guitest::PumpEvents();
    EXPECT_EQ(Tabs().Navigation().CurrentResultItem(), 60);
    EXPECT_EQ(frame_->CurrentFormId(), pier::ui::kDisplayViewFormId);
}

TEST_F(MainWindowPanes, AnUpdateOfTheDocumentReDispatchesTheItemAndRefreshesTheResultImages) {
    Start(WritePierDocument(folder_, 0));
    SelectInput(83);
    EXPECT_EQ(frame_->CurrentFormId(), 378);

    // The foundation becomes piles: at the next update the stability calculation does not apply.
    Doc()->GetModel().SetFoundationType(1);
    UpdateViews();
    EXPECT_EQ(frame_->CurrentFormId(), pier::ui::kNothingFormId);
    Doc()->GetModel().SetFoundationType(0);
    UpdateViews();
    EXPECT_EQ(frame_->CurrentFormId(), 378);

    // The stability of the direct foundation is calculated: 3-1, 3-5, 3-7 and 9-1 to 9-4 have
    // results; the pier has no surcharge soil, buoyancy, step earth pressure or arbitrary load, whose
    // sections 3-2, 3-3, 3-4 and 3-6 stay without.
    Doc()->GetModel().SetCalcDone(pier::CalcBit::StabilityAll, 1);
    UpdateViews();
    for (int item : {11, 15, 17, 59, 60, 61, 62})
        EXPECT_EQ(Tabs().ResultTree()->GetItemImage(Tabs().ResultItem(item)), pier::ui::kImageResults) << item;
    for (int item : {12, 13, 14, 16})
        EXPECT_EQ(Tabs().ResultTree()->GetItemImage(Tabs().ResultItem(item)), pier::ui::kImageNoResults) << item;
    EXPECT_EQ(Tabs().ResultTree()->GetItemImage(Tabs().ResultItem(18)), pier::ui::kImageNoResults);

    // A section's preview is open when the soil changes: the images go back and the preview is
    // created anew.
    SelectResult(60);
    wxWeakRef<pier::ui::FormView> preview = frame_->CurrentForm();
    Doc()->GetModel().ClearCalcDone(3168);
    UpdateViews();
    EXPECT_EQ(Tabs().ResultTree()->GetItemImage(Tabs().ResultItem(60)), pier::ui::kImageNoResults);
    EXPECT_EQ(frame_->CurrentFormId(), pier::ui::kDisplayViewFormId);
    EXPECT_FALSE(preview) << "the preview of before is gone";
    EXPECT_EQ(Tabs().Navigation().CurrentResultItem(), 60);
}

// The re-dispatch after every update of the document also runs in the swap's own initial update: a
// click on one of the items it covers made that item's form twice, the first thrown away unseen.
TEST_F(MainWindowPanes, EachClickMakesItsFormOnce) {
    Start(WritePierDocument(folder_, 0));
    platform::RecordingMessageService boxes;
    platform::ScopedMessageService recordBoxes(boxes);
    int redispatchedSwaps = 0;
    // A form kept between clicks that an earlier item of the walk made is shown again, not made.
    std::set<int> keptForms;
    for (int item = 0; item < pier::ui::kInputItemCount; ++item) {
        const pier::ui::InputDispatch expected = pier::ui::DispatchInputItem(
            item, pier::ui::ReadDispatchState(Doc()->GetModel()), Doc()->FormMemory());
        const long before = frame_->FormsMade();
        SelectInput(item);
        const bool made = expected.swap && keptForms.count(expected.formId) == 0;
        EXPECT_EQ(frame_->FormsMade() - before, made ? 1 : 0)
            << "item " << item << (pier::ui::IsRedispatchedItem(item) ? " (re-dispatched after updates)" : "")
            << ": forms made by one click";
        if (expected.swap && pier::ui::IsRedispatchedItem(item)) ++redispatchedSwaps;
        if (frame_->CurrentForm() != nullptr && frame_->CurrentForm()->KeptBetweenClicks())
            keptForms.insert(frame_->CurrentFormId());
    }
    EXPECT_GE(redispatchedSwaps, 10) << "the walk covers the items that are dispatched again";

    // An update of the document still makes the form of such an item anew, once (概算工費, a form
    // made at every click; a kept one such as 計算実行 is shown again instead).
    SelectInput(9);
    ASSERT_EQ(frame_->CurrentFormId(), 436);
    ASSERT_FALSE(frame_->CurrentForm()->KeptBetweenClicks());
    ASSERT_TRUE(pier::ui::IsRedispatchedItem(9));
    wxWeakRef<pier::ui::FormView> before = frame_->CurrentForm();
    const long made = frame_->FormsMade();
    UpdateViews();
    EXPECT_EQ(frame_->FormsMade() - made, 1) << "an update re-dispatches the item and makes its form once";
    EXPECT_FALSE(before) << "the form of before the update is gone";
    EXPECT_EQ(frame_->CurrentFormId(), 436);
}

// The column's options (item 44, form 667, some eighty controls) are made once per document: the
// form is kept hidden while other items show theirs, and a later click shows it again with what the
// document holds then, whether it changed while the form was away or was changed back.
TEST_F(MainWindowPanes, AKeptFormShowsTheDocumentAsItIsAtEveryClick) {
    using Options = pier::ui::CFDataColumnOption;
    constexpr int kOptionsItem = 44, kTitleItem = 10;
    Start(WritePierDocument(folder_, 0));
    const auto shown = [this](int controlId) -> wxString {
        wxWindow* control = frame_->CurrentForm()->FindWindow(controlId);
        if (auto* edit = dynamic_cast<wxTextCtrl*>(control)) return edit->GetValue();
        if (auto* label = dynamic_cast<wxStaticText*>(control)) return label->GetLabelText();
        return "(none)";
    };
    const auto enabled = [this](int controlId) {
        wxWindow* control = frame_->CurrentForm()->FindWindow(controlId);
        return control != nullptr && control->IsEnabled();
    };
    pier::CPierColumnInfo& column = Doc()->GetModel().GetColumnInfo();
    column.m_member.m_dLapLength = 35.0;
    column.m_nColumnShape = 0;
    SelectInput(kOptionsItem);
    ASSERT_EQ(frame_->CurrentFormId(), Options::kFormId);
    wxWeakRef<pier::ui::FormView> options = frame_->CurrentForm();
    EXPECT_EQ(shown(Options::kLapLength), "35.0");
    EXPECT_TRUE(enabled(Options::kSymmetricAxis)) << "a rectangular column chooses its symmetric bars";

    // Changed while another item's form shows: the lap length and the column's shape.
    SelectInput(kTitleItem);
    ASSERT_TRUE(options) << "the options' form is kept while the title's shows";
    EXPECT_FALSE(options->IsShown());
    EXPECT_EQ(frame_->InnerSplitter()->GetWindow2(), frame_->CurrentForm());
    column.m_member.m_dLapLength = 40.0;
    column.m_nColumnShape = 1;
    UpdateViews();
    long made = frame_->FormsMade();
    SelectInput(kOptionsItem);
    EXPECT_EQ(frame_->FormsMade(), made) << "the kept form is shown again, not made anew";
    EXPECT_EQ(frame_->CurrentForm(), options.get());
    EXPECT_TRUE(options->IsShown());
    EXPECT_EQ(frame_->InnerSplitter()->GetWindow2(), options.get());
    EXPECT_EQ(shown(Options::kLapLength), "40.0") << "the kept form shows the lap length of before the change";
    EXPECT_FALSE(enabled(Options::kSymmetricAxis)) << "a circular column has no symmetric bars to choose";
    EXPECT_EQ(shown(Options::kSymmetricAxis), U(Options::kStars));

    // Changed back while away (the document keeps no undo of its own: the change is taken back).
    SelectInput(kTitleItem);
    column.m_member.m_dLapLength = 35.0;
    column.m_nColumnShape = 0;
    UpdateViews();
    SelectInput(kOptionsItem);
    EXPECT_EQ(frame_->CurrentForm(), options.get());
    EXPECT_EQ(shown(Options::kLapLength), "35.0");
    EXPECT_TRUE(enabled(Options::kSymmetricAxis));

    // Another document: the forms of the first go with it, and the options show the second's.
    const fs::path second = WritePierDocument(
        folder_, 0, [](pier::CVelquinDoc& doc) { doc.GetModel().GetColumnInfo().m_member.m_dLapLength = 45.0; });
    SelectInput(kTitleItem);
    ASSERT_TRUE(options);
    Doc()->SetModifiedFlag(false);
    ASSERT_NE(frame_->DocManager().CreateDocument(U(second.string()), wxDOC_SILENT), nullptr);
    guitest::PumpEvents();
    EXPECT_FALSE(options) << "the kept form of the closed document is freed";
    made = frame_->FormsMade();
    SelectInput(kOptionsItem);
    EXPECT_EQ(frame_->FormsMade(), made + 1) << "the second document's options are a form of their own";
    EXPECT_EQ(shown(Options::kLapLength), "45.0");
}

// The footing's dimensions, the stability options, the cap beam's concrete, the footing's options,
// the unit weights, the stability calculation's summary, the assigned arbitrary loads and the
// quantities are kept between clicks as well: each shows, at a later click, what the document holds
// then, its enable states and its grids' rows included, not what it showed when it was made.
TEST_F(MainWindowPanes, KeptFormsShowTheirValuesAndEnableStatesAsTheDocumentHasThem) {
    struct Case {
        const char* what;
        int formId;
        int controlId;
        std::function<void(pier::CTarvoPCalc&)> change;
        const char* before;
        bool enabledBefore;
        const char* after;
        bool enabledAfter;
        // A grid's cell: row and column.
        int row = -1, col = -1;
    };
    const std::string stars(29, '*');
    const Case cases[] = {
        {"the footing's width across the step LF (form 326)", pier::ui::CFDataBodyStructFooting::kFormId, 1636,
         [](pier::CTarvoPCalc& model) {
             CTarvoFootingShape shape;
             model.GetFootingShape(shape);
             shape.m_dWidth = 7.25;
             model.SetFootingShape(shape);
         },
         nullptr, true, "7.250", true},
        {"the bearing capacity's correction factor γ (form 329), on a slope by the H21 manual only",
         pier::ui::CFDataSafeOption::kFormId, pier::ui::CFDataSafeOption::kGamma,
         [](pier::CTarvoPCalc& model) {
             model.GetSafetyDirectInfo().m_nSlopeCapacityMethod = pier::ui::CFDataSafeOption::kGammaMethod;
             model.GetSafetyDirectInfo().m_dGamma = 1.5;
         },
         stars.c_str(), false, "1.5", true},
        {"the cap beam's design strength σck (form 659)", pier::ui::CFDataBeamConcrete::kFormId,
         pier::ui::CMaterialForm::kDesignStrength,
         [](pier::CTarvoPCalc& model) { model.GetBeamInfo().m_member.m_material.m_dDesignStrength = 27.0; }, nullptr,
         true, "27.00", true},
        {"the footing's member state among its level-1 options (form 386)", pier::ui::CFDataFootingOption::kFormId, 1851,
         [](pier::CTarvoPCalc& model) {
             pier::CFootingOption options;
             model.GetFootingOption(options);
             options.Set(pier::kFootMemberEnvironment, 1);
             model.SetFootingOption(options);
         },
         "気中部材", true, "水中部材", true},
        {"the column's concrete unit weight on the first of three pages (form 215)",
         pier::ui::CFDataUnitWeight::kFormId, pier::ui::CFDataUnitWeight::kColumn,
         [](pier::CTarvoPCalc& model) {
             CUnitWeight weights = model.GetUnitWeight();
             weights.m_dColumnConcrete = 25.3;
             model.SetUnitWeight(weights);
         },
         "24.5", true, "25.3", true},
        {"the ultimate bearing check's label on the stability calculation's summary (form 378)",
         pier::ui::CFDataSafeCalc::kFormId, pier::ui::SafeResultPage::kBearingLabel,
         [](pier::CTarvoPCalc& model) { model.GetSafetyDirectInfo().m_bBearingCapacityCheck = 0; },
         "極限支持力に対する照査", true, "極限支持力に対する照査", false},
        {"the first load case of the bridge axis beside its assigned loads (form 263)",
         pier::ui::CFDataAssignAnyload::kFormId, pier::ui::CFDataAssignAnyload::kCaseGrid,
         [](pier::CTarvoPCalc& model) {
             auto added = std::make_unique<pier::CTarvoCalcCaseInfo>();
             added->m_strName = "常時";
             model.AddCalcCase(0, std::move(added));
         },
         "(no cell)", true, "常時", true, 1, 1},
        {"the second load case of the bridge axis (form 260)", pier::ui::CFDataCalcCase::kFormId,
         pier::ui::CFDataCalcCase::kCaseGrid,
         [](pier::CTarvoPCalc& model) {
             auto added = std::make_unique<pier::CTarvoCalcCaseInfo>();
             added->m_strName = "地震時";
             model.AddCalcCase(0, std::move(added));
         },
         "(no cell)", true, "地震時", true, 3, 1},
        {"the first concrete quantity (form 433)", pier::ui::CFDataVolumeCalc::kFormId, pier::ui::CFDataVolumeCalc::kGrid,
         [](pier::CTarvoPCalc& model) {
             model.GetVolume().m_dQuantity[pier::CTarvoVolume::kConcrete][0] = 12.3;
             model.SetCalcDone(pier::CalcBit::Volume, 1);
         },
         "-", true, "12.3", true, 2, 2},
    };
    Start(WritePierDocument(folder_, 0, [](pier::CVelquinDoc& doc) {
        doc.GetModel().GetSafetyDirectInfo().m_nSlopeCapacityMethod = 0;
        doc.GetModel().RemoveAllCalcCases();
    }));
    const auto shown = [this](const Case& c) -> wxString {
        wxWindow* control = frame_->CurrentForm()->FindWindow(c.controlId);
        if (auto* edit = dynamic_cast<wxTextCtrl*>(control)) return edit->GetValue().Strip(wxString::both);
        if (auto* label = dynamic_cast<wxStaticText*>(control)) return label->GetLabelText().Strip(wxString::both);
        if (auto* grid = dynamic_cast<wxGrid*>(control)) {
            if (c.row >= grid->GetNumberRows() || c.col >= grid->GetNumberCols()) return "(no cell)";
            return grid->GetCellValue(c.row, c.col).Strip(wxString::both);
        }
        return "(none)";
    };
    const auto enabled = [this](int controlId) {
        wxWindow* control = frame_->CurrentForm()->FindWindow(controlId);
        return control != nullptr && control->IsEnabled();
    };
    const auto itemOf = [this](int formId) {
        for (int item = 0; item < pier::ui::kInputItemCount; ++item)
            if (pier::ui::DispatchInputItem(item, pier::ui::ReadDispatchState(Doc()->GetModel()), Doc()->FormMemory())
                    .formId == formId)
                return item;
        return -1;
    };
    constexpr int kTitleItem = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int item = itemOf(c.formId);
        ASSERT_GE(item, 0) << "an input item shows the form";
        SelectInput(item);
        ASSERT_EQ(frame_->CurrentFormId(), c.formId);
        wxWeakRef<pier::ui::FormView> form = frame_->CurrentForm();
        if (c.before != nullptr) EXPECT_EQ(shown(c), U(c.before));
        EXPECT_EQ(enabled(c.controlId), c.enabledBefore) << "the enable state at the first click";

        SelectInput(kTitleItem);
        ASSERT_TRUE(form) << "the form is kept while the title's shows";
        c.change(Doc()->GetModel());
        UpdateViews();
        const long made = frame_->FormsMade();
        SelectInput(item);
        EXPECT_EQ(frame_->FormsMade(), made) << "the kept form is shown again, not made anew";
        EXPECT_EQ(frame_->CurrentForm(), form.get());
        EXPECT_EQ(shown(c), U(c.after)) << "the kept form shows the value the document holds now";
        EXPECT_EQ(enabled(c.controlId), c.enabledAfter) << "the kept form takes the enable state of now";
    }
}

// The pile reactions of level 1 (item 65) and of level 2 (item 75) share a form id: the pane keeps
// a form per level. Each item shows its own form again, never the other level's, with its level's
// settings as the document holds them at the click.
TEST_F(MainWindowPanes, ThePileReactionsKeepAFormPerLevelThatShowsTheDocumentAsItIsNow) {
    using React = pier::ui::CFDataFootingPileReact;
    constexpr int kLevel1Item = 65, kLevel2Item = 75, kTitleItem = 10;
    const auto setLevel1 = [](pier::CTarvoPCalc& model, int headForces) {
        pier::CFootingOption options;
        model.GetFootingOption(options);
        options.Set(pier::kFootPileHeadForces, headForces);
        model.SetFootingOption(options);
    };
    Start(WritePierDocument(folder_, 1, [&setLevel1](pier::CVelquinDoc& doc) {
        setLevel1(doc.GetModel(), 1);
        doc.GetModel().GetEqCaseRoot().m_nPileHeadForces = 1;
    }));
    // The document has no piles: each click on a pile-reaction item says so.
    platform::RecordingMessageService boxes;
    platform::ScopedMessageService recordBoxes(boxes);
    const auto headForces = [this]() -> wxString {
        wxWindow* control = frame_->CurrentForm()->FindWindow(React::kPileHeadForces);
        if (auto* edit = dynamic_cast<wxTextCtrl*>(control)) return edit->GetValue().Strip(wxString::both);
        if (auto* label = dynamic_cast<wxStaticText*>(control)) return label->GetLabelText().Strip(wxString::both);
        return "(none)";
    };
    SelectInput(kLevel1Item);
    ASSERT_EQ(frame_->CurrentFormId(), React::kFormId);
    wxWeakRef<pier::ui::FormView> level1 = frame_->CurrentForm();
    EXPECT_EQ(headForces(), U("全ての作用力を使用する"));
    SelectInput(kLevel2Item);
    ASSERT_EQ(frame_->CurrentFormId(), React::kFormId);
    wxWeakRef<pier::ui::FormView> level2 = frame_->CurrentForm();
    EXPECT_NE(level2.get(), level1.get()) << "level 2 has a form of its own";
    ASSERT_TRUE(level1) << "the level-1 form is kept while level 2 shows";
    EXPECT_EQ(headForces(), U("全ての作用力を使用する"));

    // Changed while another item's form shows: the level-1 setting, then the level-2 one.
    SelectInput(kTitleItem);
    setLevel1(Doc()->GetModel(), 0);
    UpdateViews();
    // A click on a pile-reaction item makes no form.
    const auto selectMakingNone = [this](int item) {
        const long made = frame_->FormsMade();
        SelectInput(item);
        EXPECT_EQ(frame_->FormsMade(), made) << "item " << item << ": the kept form is shown again, not made anew";
    };
    selectMakingNone(kLevel1Item);
    EXPECT_EQ(frame_->CurrentForm(), level1.get()) << "item 65 shows the kept level-1 form";
    EXPECT_EQ(headForces(), U("鉛直反力のみ")) << "the kept form shows the level-1 setting the document holds now";
    SelectInput(kTitleItem);
    Doc()->GetModel().GetEqCaseRoot().m_nPileHeadForces = 0;
    UpdateViews();
    setLevel1(Doc()->GetModel(), 1);
    selectMakingNone(kLevel2Item);
    EXPECT_EQ(frame_->CurrentForm(), level2.get()) << "item 75 shows the kept level-2 form";
    EXPECT_EQ(headForces(), U("鉛直反力のみ")) << "the kept form shows the level-2 setting the document holds now";
    selectMakingNone(kLevel1Item);
    EXPECT_EQ(frame_->CurrentForm(), level1.get()) << "straight from level 2 to level 1: the level-1 form";
    EXPECT_EQ(headForces(), U("全ての作用力を使用する"));
    EXPECT_FALSE(boxes.Shown().empty()) << "each click says the document has no piles";
    for (const auto& box : boxes.Shown()) EXPECT_EQ(box.text, "杭が設定されていません");
}

// A form swapped in changes nothing the structure overview shows: a click leaves its drawing as it
// is, and an update of the document draws it anew.
TEST_F(MainWindowPanes, AClickLeavesTheOverviewAsItIsAndAnUpdateDrawsItAnew) {
    Start(WritePierDocument(folder_, 0));
    pier::ui::CBodyStructView& overview = *frame_->StructureView();
    // Every paint the pane has pending, done now.
    const auto paint = [&overview] {
        overview.Update();
        guitest::PumpEvents();
    };
    SelectInput(10);
    paint();
    const long drawn = overview.FiguresDrawn();
    ASSERT_GT(drawn, 0) << "the overview is drawn once the document is shown";
    for (int item : {28, 73, 83, 29, 10}) {
        SelectInput(item);
        paint();
    }
    EXPECT_EQ(overview.FiguresDrawn(), drawn) << "a click drew the structure overview again";
    UpdateViews();
    paint();
    EXPECT_GT(overview.FiguresDrawn(), drawn) << "an update of the document leaves the overview stale";
}

TEST_F(MainWindowPanes, TheStructureDimensionFormStaysWhileItsShapeHolds) {
    Start(WritePierDocument(folder_, 0));
    SelectInput(28);
    EXPECT_EQ(frame_->CurrentFormId(), 325);
    wxWeakRef<pier::ui::FormView> solid = frame_->CurrentForm();
    UpdateViews();
    EXPECT_TRUE(solid) << "re-dispatched with its shape unchanged: the same form";
    EXPECT_EQ(frame_->CurrentForm(), solid.get());

    pier::CTarvoBodyOption body;
    Doc()->GetModel().GetBodyOption(body);
    body.m_bHollow = 1;
    Doc()->GetModel().SetBodyOption(body);
    UpdateViews();
    EXPECT_EQ(frame_->CurrentFormId(), 455);
}

// A stability form in the pattern of the program's forms whose button changes the foundation and
// updates the views, as a settings handler does.
constexpr int kCalcButton = 1834;
std::function<void()> g_afterUpdate;
int g_swapFlagAtFirstDisplay = -1;

class UpdatingForm : public pier::ui::CFormBase {
public:
    explicit UpdatingForm(pier::ui::FormContext& context) : CFormBase(378, context) {}
    void Display() override {
        if (IsFirstDisplay()) g_swapFlagAtFirstDisplay = Document().m_nStructViewCreating;
        Out().SetText(1000, "displayed " + std::to_string(++displays));
    }
    void OnButton() {
        Model().SetFoundationType(1);
        Context().UpdateAllViews();
        if (g_afterUpdate) g_afterUpdate();
        Display();  // the form is still there after its own update of the views
    }
    int displays = 0;
};

class UpdatingFormView : protected platform::FormFirst<UpdatingForm>, public pier::ui::FormView {
public:
    UpdatingFormView(wxWindow* parent, pier::ui::FormContext& context) : FormFirst(context), FormView(parent, m_form) {
        new wxStaticText(this, 1000, wxString());
        new wxButton(this, kCalcButton, U("計算実行"));
        BindButton(kCalcButton, [this] { m_form.OnButton(); });
    }
};

TEST_F(MainWindowPanes, AFormIsReplacedOnlyAfterItsHandlerThatUpdatedTheViewsHasReturned) {
    auto factory = [](wxWindow* parent, pier::ui::FormContext& context) -> pier::ui::FormView* {
        return new UpdatingFormView(parent, context);
    };
    pier::ui::FormFactory previous = pier::ui::FormRegistry::Instance().Override(378, factory);
    Start(WritePierDocument(folder_, 0));
    SelectInput(83);
    ASSERT_EQ(frame_->CurrentFormId(), 378);
    EXPECT_EQ(g_swapFlagAtFirstDisplay, 1) << "the document's swap flag is 1 during the initial update";
    wxWeakRef<pier::ui::FormView> form = frame_->CurrentForm();
    bool stillThere = false;
    g_afterUpdate = [&] { stillThere = frame_->CurrentForm() == form.get(); };

    wxWindow* button = form->FindWindow(kCalcButton);
    ASSERT_NE(button, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, kCalcButton);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
    EXPECT_TRUE(stillThere) << "the form survives its own update of the views";
    ASSERT_TRUE(form);
    EXPECT_EQ(FormText(1000), U("displayed 2"));

    // Once the handler has returned, the item's new form replaces it.
    EXPECT_TRUE(guitest::PumpUntil([&] { return frame_->CurrentFormId() == pier::ui::kNothingFormId; }));
    EXPECT_FALSE(form);
    EXPECT_EQ(Doc()->m_nStructViewCreating, 0) << "the swap flag is back to 0 after the swap";

    g_afterUpdate = nullptr;
    pier::ui::FormRegistry::Instance().Override(378, previous);
}

// The input tree's, the form pane's and a form grid's scroll bars stand beside their content, as
// they always did: the toolkit's overlay bars repainted the whole tree and the form under them at
// every frame of their fade after a step (ten times the step's own work). Dragged down to its least
// height (the bar at the bottom) with a form taller than the pane, the pane keeps no room for its
// bars, and the toolkit has nothing to say about it (the test's guard fails on any word of it).
TEST_F(MainWindowPanes, TheTreeTheFormAndItsGridsScrollWithBarsBesideThem) {
    Start(WritePierDocument(folder_, 0));
    frame_->SetSize(800, 600);
    ASSERT_TRUE(guitest::AwaitLayout(*frame_->InnerSplitter()));  // the window's handlers of the size have run
    SelectInput(19);  // the superstructure reactions: a form with a grid
    const auto overlaid = [](const wxWindow& window) { return !platform::HasClassicScrollBars(window); };
    EXPECT_FALSE(overlaid(*Tabs().InputTree())) << "the input tree";
    EXPECT_FALSE(overlaid(*Tabs().ResultTree())) << "the result tree";
    EXPECT_FALSE(overlaid(*frame_->CurrentForm())) << "the form pane";
    std::function<wxGrid*(wxWindow&)> gridIn = [&](wxWindow& window) -> wxGrid* {
        if (auto* grid = dynamic_cast<wxGrid*>(&window)) return grid;
        for (wxWindow* child : window.GetChildren())
            if (wxGrid* grid = gridIn(*child)) return grid;
        return nullptr;
    };
    wxGrid* grid = gridIn(*frame_->CurrentForm());
    ASSERT_NE(grid, nullptr) << "the superstructure reactions' grid";
    EXPECT_FALSE(overlaid(*grid)) << "the form's grid";

    SelectInput(55);  // the column's level-2 options: a form taller than the pane
    wxSplitterWindow* inner = frame_->InnerSplitter();
    inner->SetSashPosition(inner->GetClientSize().y - inner->GetSashSize() - 1);
    guitest::PumpEvents();
    EXPECT_LE(frame_->CurrentForm()->GetSize().y, 2);
}

// Stepping down the input tree past its bottom edge scrolls it by half its height, the selected row
// then in the middle, rather than a row at a time: GTK paints a scrolled tree anew whole, so a walk
// down the tree repaints it once in half a page of steps. A row in view does not move the tree.
TEST_F(MainWindowPanes, TheInputTreeScrollsByHalfItsHeightAsTheSelectionStepsPastItsEdge) {
    Start(WritePierDocument(folder_, 0));
    frame_->SetSize(800, 420);
    ASSERT_TRUE(guitest::AwaitLayout(*frame_->InnerSplitter()));  // the window's handlers of the size have run
    guitest::PumpEvents();
    wxTreeCtrl& tree = *Tabs().InputTree();
    tree.ExpandAll();
    guitest::PumpEvents();
    std::vector<wxTreeItemId> rows;
    std::function<void(const wxTreeItemId&)> unfold = [&](const wxTreeItemId& item) {
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = tree.GetFirstChild(item, cookie); child.IsOk(); child = tree.GetNextChild(item, cookie)) {
            rows.push_back(child);
            if (tree.IsExpanded(child)) unfold(child);
        }
    };
    unfold(tree.GetRootItem());
    // The first row's form shown and the window at its new size, the panes have their sizes.
    tree.SelectItem(rows.front());
    guitest::PumpUntil([&] { return tree.GetClientSize().y < 320; });
    guitest::PumpEvents();
    wxRect first;
    ASSERT_TRUE(tree.GetBoundingRect(rows.front(), first));
    const int height = tree.GetClientSize().y;
    const int shown = height / first.height;
    ASSERT_GE(shown, 8) << "a tree of a few rows";
    ASSERT_GT(static_cast<int>(rows.size()), 3 * shown) << "a tree three times its height";

    int scrolls = 0, start = 0, x = 0;
    tree.GetViewStart(&x, &start);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        tree.SelectItem(rows[i]);
        guitest::PumpEvents();
        ASSERT_EQ(tree.GetClientSize().y, height);
        wxRect row;
        ASSERT_TRUE(tree.GetBoundingRect(rows[i], row));
        EXPECT_GE(row.GetTop(), 0) << "row " << i << " in view";
        EXPECT_LE(row.GetBottom(), height) << "row " << i << " in view";
        int now = 0;
        tree.GetViewStart(&x, &now);
        if (now == start) continue;
        ++scrolls;
        start = now;
        // Unless the tree's last row has come into view: the tree scrolls no further than that.
        wxRect last;
        if (tree.GetBoundingRect(rows.back(), last) && last.GetBottom() < height) continue;
        EXPECT_NEAR(row.GetTop() + row.height / 2, height / 2, row.height) << "row " << i << " in the middle";
    }
    // A row at a time, the walk would scroll the tree once for each row below the first page.
    const int belowFirstPage = static_cast<int>(rows.size()) - shown;
    EXPECT_LE(scrolls, belowFirstPage / (shown / 2 - 1) + 1) << "of " << rows.size() << " rows, " << shown << " in view";
    EXPECT_GE(scrolls, 1);
    guitest::SaveShot(*frame_, "input_tree_scrolled");
}

TEST_F(MainWindowPanes, TheRightColumnKeepsItsDivisionWhenTheWindowIsResized) {
    Start();
    // Each new size is laid out, and the window's handlers of it have run, before the bar moves: as
    // for a user, who drags the bar long after the window has taken its size.
    wxSplitterWindow* inner = frame_->InnerSplitter();
    frame_->SetSize(600, 420);
    ASSERT_TRUE(guitest::AwaitLayout(*inner));
    auto total = [&] { return inner->GetClientSize().y - inner->GetSashSize(); };
    auto release = [&] {
        wxMouseEvent up(wxEVT_LEFT_UP);
        up.SetEventObject(inner);
        inner->GetEventHandler()->ProcessEvent(up);
        guitest::PumpEvents();
    };

    // The bar at a third of the column, released: the form pane keeps two thirds.
    inner->SetSashPosition(total() / 3);
    guitest::PumpEvents();
    release();
    const double third = frame_->RowRatio();
    EXPECT_NEAR(third, 2.0, 0.05);
    frame_->SetSize(600, 700);
    ASSERT_TRUE(guitest::AwaitLayout(*inner));
    ASSERT_TRUE(guitest::PumpUntil([&] { return inner->GetSashPosition() > 150; }));
    EXPECT_EQ(inner->GetSashPosition(), pier::ui::KeepRowRatio(total(), third));

    // A click on the bar without moving it stores the ratio of the heights as they are.
    const int upper = inner->GetSashPosition();
    release();
    EXPECT_DOUBLE_EQ(frame_->RowRatio(), pier::ui::StoreRowRatio(upper, total() - upper));

    // The structure overview collapsed (the bar dragged to the top, where the splitter keeps its
    // smallest pane) stays collapsed however the window grows.
    inner->SetSashPosition(1);
    guitest::PumpEvents();
    release();
    EXPECT_EQ(frame_->RowRatio(), pier::ui::kCollapsedRowRatio);
    frame_->SetSize(600, 900);
    ASSERT_TRUE(guitest::AwaitLayout(*inner));
    guitest::PumpUntil([&] { return total() > 600; });
    guitest::PumpEvents();
    EXPECT_LE(inner->GetSashPosition(), 1);
}

// The options and page-setup commands open their sheets through the window's opener: an Apply of
// the options reaches the document at once, an OK of the page format replaces the document's.
TEST_F(MainWindowPanes, TheOptionsAndPageSetupCommandsOpenTheirSheets) {
    test_support::GlobalsScope keep;
    Start();
    const guitest::PrinterScope noPrinter(std::nullopt);
    ASSERT_NE(Doc(), nullptr);
    forms::ScriptedOpener opener;
    frame_->SetFormOpener(&opener);
    opener.Answer<pier::ui::ProgramOptionsBlock>("CProSheetOption", [](pier::ui::ProgramOptionsBlock& block) {
        block.values.unitSystem = 0;
        block.apply(block.values);
        return forms::kIdCancel;
    });
    opener.Answer<pier::ui::PageFormatBlock>("CPSheetPageFormat", [](pier::ui::PageFormatBlock& block) {
        EXPECT_EQ(block.paper.width, 10000.0) << "no printer's paper";
        block.format.m_dLeftMargin = 25.0;
        return forms::kIdOk;
    });
    for (const int command : {pier::ui::kCmdOptions, pier::ui::kCmdPageFormat}) {
        wxCommandEvent menu(wxEVT_MENU, pier::ToolkitCommand(command));
        frame_->GetEventHandler()->ProcessEvent(menu);
    }
    ASSERT_EQ(opener.AskedFor().size(), 2u);
    EXPECT_EQ(g_UnitSystem, 0);
    EXPECT_EQ(Doc()->GetModel().GetPrintForm().m_dLeftMargin, 25.0);
    EXPECT_TRUE(Doc()->IsModified());
    frame_->SetFormOpener(nullptr);
}

}  // namespace
