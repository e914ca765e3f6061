// The abutment program's main window: the cases both programs' windows pass (main_window_cases.h),
// the document-argument cases (document_argument_cases.h), and a document saved and opened again.

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/cmndata.h>
#include <wx/filedlg.h>
#include <wx/grid.h>
#include <wx/weakref.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <filesystem>
#include <fstream>
#include <optional>

#include "abutment/app/main_frame.h"
#include "support/test_paths.h"
#include "common/report/pdf/report_pdf.h"
#include "abutment/ui/frame/view/report_printing.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/soil/earth_press_info.h"
#include "abutment/ui/sheets/options/page_format_command.h"
#include "abutment/ui/sheets/options/program_options_command.h"
#include "abutment/app/tamsolo_document.h"
#include "abutment/model/loads/calc_case_info.h"
#include "abutment/ui/dialogs/loads_parapet/abutment_cost_grid.h"
#include "abutment/ui/forms/conditions/condition_forms.h"
#include "abutment/ui/forms/footing/footing_setting_forms.h"
#include "abutment/ui/forms/foundation/ground_forms.h"
#include "abutment/ui/forms/loads/anyload_forms.h"
#include "abutment/ui/forms/quantities/quantity_forms.h"
#include "abutment/ui/forms/stability/stability_forms.h"
#include "abutment/ui/forms/view/form_registry.h"
#include "abutment/ui/frame/input_dispatch.h"
#include "abutment/ui/frame/tree_items.h"
#include "abutment/ui/frame/view/abut_struct_view.h"
#include "abutment/ui/frame/view/tab_frame_view.h"
#include "abutment/ui/sheets/parapet/parapet_result_pages.h"
#include "common/ui/forms/form_opener.h"
#include "common/ui/forms/view/form_view.h"
#include "common/ui/report_print/view/report_print_run.h"
#include "platform/ui/documents/recent_files.h"
#include <wx/notebook.h>
#include "abutment/app/tamsolo_program.h"
#include "abutment/model/document/version2_document_bytes.h"
#include "common/model/globals.h"
#include "common/ui/about/view/version_info_dlg.h"
#include "gui/common/user_actions.h"
#include "gui/document_argument_cases.h"
#include "gui/gui_test_support.h"
#include "gui/main_window_cases.h"
#include "platform/core/archive.h"
#include "platform/core/message_service.h"
#include "platform/ui/wx_text.h"
#include "support/globals_scope.h"
#include "platform/ui/documents/sdi_frame.h"

namespace guitest {
namespace {

const Program kTamsolo{"tamsolo",
                       [](const wxArrayString& args) { return abutment::StartProgram(args); },
                       "Tamsolo for Windows Ver.4",
                       "Tamsolo for Windows Ver.4",
                       wxCLASSINFO(abutment::TamsoloDocument),
                       {"ﾌｧｲﾙ(&F)", "表示(&V)", "ｵﾌﾟｼｮﾝ(&O)", "ﾍﾙﾌﾟ(&H)"},
                       {{wxID_NEW, "新規作成(&N)\tCtrl+N", true},
                        {wxID_OPEN, "開く(&O)...\tCtrl+O", true},
                        {wxID_SAVE, "上書き保存(&S)\tCtrl+S", true},
                        {wxID_SAVEAS, "名前を付けて保存(&A)...", true},
                        {abutment::TamsoloToolkitId(abutment::kCmdPrintOrder), "印刷項目/印刷順の設定(&I)...", true},
                        {abutment::TamsoloToolkitId(abutment::kCmdPageFormat), "ﾍﾟｰｼﾞの設定(&U)...", true},
                        {wxID_PRINT_SETUP, "ﾌﾟﾘﾝﾀの設定(&R)...", true},
                        {wxID_PREVIEW, "印刷ﾌﾟﾚﾋﾞｭｰ(&V)", true},
                        {wxID_PRINT, "印刷(&P)...\tCtrl+P", true},
                        // The recent-file list's place, greyed while the list is empty.
                        {platform::kRecentFilesPlaceholderId, "最近使ったﾌｧｲﾙ", false},
                        {platform::kExitCommandId, "終了(&X)", true}}};

INSTANTIATE_TEST_SUITE_P(Abutment, MainWindow, ::testing::Values(kTamsolo), ProgramName);

class TamsoloWindow : public MainWindow {
protected:
    abutment::TamsoloDocument* Abutment() { return dynamic_cast<abutment::TamsoloDocument*>(Document()); }

    // The user picks the path in the next file dialog and presses its button.
    void PickNext(guitest::ModalDialogScript& dialogs, const std::filesystem::path& file) {
        dialogs.Then([file](wxDialog& dialog) {
            auto* chooser = dynamic_cast<wxFileDialog*>(&dialog);
            if (chooser == nullptr) return wxID_CANCEL;
            guitest::PickInFileDialog(*chooser, wxString::FromUTF8(file.string()));
            return wxID_NONE;
        });
    }
};

// An edited document saved under a new name, a new document, then the saved one opened: it comes
// back with its title, its options and the globals they set, unmodified, under its file's name.
TEST_P(TamsoloWindow, SaveAsWritesTheDocumentAndOpenReadsItBack) {
    const std::filesystem::path file = guitest::OwnTempFolder() / "橋台 save-test.zwd";
    std::filesystem::remove(file);
    test_support::GlobalsScope keepGlobals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService useRecorder(messages);
    guitest::ModalDialogScript dialogs;

    ASSERT_NE(Abutment(), nullptr);
    abutment::CTamsoloDoc& edited = Abutment()->Abutment();
    edited.GetHeader().SetText("○○橋 A1橋台");
    abutment::CTarvoOptionInfo options;
    options.m_nCodeEdition = 2;
    options.m_nUnitSystem = 0;
    edited.GetModel().SetOptionInfo(options);
    Abutment()->Modify(true);
    PickNext(dialogs, file);
    ASSERT_TRUE(Choose(wxID_SAVEAS));
    guitest::PumpEvents();
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_FALSE(Document()->IsModified());
    // The file begins with the abutment header of version 4.06.
    std::ifstream in(file, std::ios::binary);
    char head[40] = {};
    in.read(head, sizeof head);
    EXPECT_STREQ(head, "FT_ZWTARVOABUT");
    EXPECT_EQ(head[24], 4);
    EXPECT_EQ(head[28], 6);

    ASSERT_TRUE(Choose(wxID_NEW));
    guitest::PumpEvents();
    EXPECT_EQ(g_CodeEdition, 4);
    PickNext(dialogs, file);
    ASSERT_TRUE(Choose(wxID_OPEN));
    guitest::PumpEvents();
    EXPECT_EQ(dialogs.Shown(), 2);
    EXPECT_TRUE(messages.Shown().empty());
    ASSERT_NE(Abutment(), nullptr);
    EXPECT_EQ(Abutment()->Abutment().GetHeader().GetText(), "○○橋 A1橋台");
    EXPECT_EQ(Abutment()->Abutment().GetModel().GetOptionRecord().m_nCodeEdition, 2);
    EXPECT_EQ(g_CodeEdition, 2);
    EXPECT_EQ(g_UnitSystem, 0);
    EXPECT_FALSE(Document()->IsModified());
    EXPECT_EQ(frame_->GetTitle(), wxString::FromUTF8("橋台 save-test.zwd - Tamsolo for Windows Ver.4"));
    std::filesystem::remove(file);
}

// A document of an older program (before 3.00) opened with File > Open: converted as it is read, its
// stability forces recomputed and its footing-shear re-check flag set, yet it opens unmodified with
// its file's name in the title, as the pier's older documents do (only a re-check whose changed
// cases the user has had re-run marks a document; none of these lists a case to re-run).
TEST_P(TamsoloWindow, AnOlderDocumentOpensConvertedButUnmodified) {
    const struct {
        const char* name;
        std::int32_t version;
        std::array<std::int32_t, 6> states;  // direct stability .. cost
        std::array<std::int32_t, 2> oldCounts;
    } cases[] = {
        {"1.50, nothing computed", 150, {0, 0, 0, 0, 0, 0}, {0, 0}},
        {"2.06, stability computed and recomputed", 206, {1, 0, 0, 0, 0, 0}, {1, 1}},
        {"2.50, stability and footing computed", 250, {1, 0, 1, 1, 0, 0}, {1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path file = guitest::OwnTempFolder() / "橋台 older-version.zwd";
        abutment_document_test::Version2Document older;
        older.version = c.version;
        older.states = c.states;
        older.oldCounts = c.oldCounts;
        {
            const std::vector<std::uint8_t> bytes = older.Document();
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
        test_support::GlobalsScope keepGlobals;
        platform::RecordingMessageService messages;
        platform::ScopedMessageService useRecorder(messages);
        guitest::ModalDialogScript dialogs;
        ASSERT_TRUE(Choose(wxID_NEW));
        guitest::PumpEvents();
        PickNext(dialogs, file);
        ASSERT_TRUE(Choose(wxID_OPEN));
        guitest::PumpEvents();
        EXPECT_EQ(dialogs.Shown(), 1) << "the file dialog only";
        ASSERT_NE(Abutment(), nullptr);
        const abutment::CTarvoACalc& model = Abutment()->Abutment().GetModel();
        EXPECT_EQ(model.GetFileVersion(), c.version);
        EXPECT_EQ(model.GetShearRecheckFlag(), 1);
        EXPECT_FALSE(Document()->IsModified());
        EXPECT_EQ(frame_->GetTitle(), wxString::FromUTF8("橋台 older-version.zwd - Tamsolo for Windows Ver.4"));
        std::filesystem::remove(file);
    }
}

// Help > About: "ﾊﾞｰｼﾞｮﾝ情報" with the version compiled into the program, black, its top-left corner at
// (350, 50) over the abutment's own picture of 460 x 206 pixels, which fills the box from its corner.
TEST_P(TamsoloWindow, TheAboutBoxShowsTheVersionOverItsPicture) {
    guitest::ModalDialogScript dialogs;
    wxString caption, version;
    wxPoint place;
    wxSize pictureSize;
    bool pictureDrawn = false;
    // The box of the dark pixels drawn where the picture is pale, near the version text's place.
    wxRect text;
    int okBelowPicture = 0;
    dialogs.Then([&](wxDialog& dialog) {
        auto* about = dynamic_cast<aboutbox::CVersionInfoDlg*>(&dialog);
        if (about == nullptr) return wxID_CANCEL;
        caption = about->GetTitle();
        version = about->GetVersionText();
        place = about->GetVersionPlace();
        pictureSize = about->GetPicture().GetSize();
        wxTheApp->CallAfter([&, about] {
            guitest::PumpEvents();
            guitest::SaveShot(*about, "tamsolo_about_box");
            if (wxWindow* ok = about->FindWindow(wxID_OK)) okBelowPicture = ok->GetRect().y;
            about->EndModal(wxID_OK);
        });
        wxBitmap shown(about->GetClientSize());
        {
            wxMemoryDC dc(shown);
            about->Draw(dc);
        }
        const wxImage image = shown.ConvertToImage();
        const wxImage picture = about->GetPicture().ConvertToImage();
        if (!picture.IsOk() || picture.GetWidth() < 460 || picture.GetHeight() < 206) return wxID_NONE;
        pictureDrawn = true;
        for (const wxPoint at : {wxPoint(0, 0), wxPoint(100, 190), wxPoint(320, 150), wxPoint(459, 205)}) {
            pictureDrawn = pictureDrawn && image.GetRed(at.x, at.y) == picture.GetRed(at.x, at.y) &&
                           image.GetGreen(at.x, at.y) == picture.GetGreen(at.x, at.y) &&
                           image.GetBlue(at.x, at.y) == picture.GetBlue(at.x, at.y);
        }
        const auto dark = [](const wxImage& from, int x, int y) {
            return from.GetRed(x, y) < 60 && from.GetGreen(x, y) < 60 && from.GetBlue(x, y) < 60;
        };
        for (int y = 30; y < 80; ++y) {
            for (int x = 320; x < 460; ++x) {
                if (dark(image, x, y) && !dark(picture, x, y)) text.Union(wxRect(x, y, 1, 1));
            }
        }
        return wxID_NONE;
    });
    ASSERT_TRUE(Choose(wxID_ABOUT));
    EXPECT_EQ(dialogs.Shown(), 1);
    EXPECT_EQ(caption, U("ﾊﾞｰｼﾞｮﾝ情報"));
    EXPECT_EQ(version, "Version 4.06");
    EXPECT_EQ(place, wxPoint(350, 50));
    EXPECT_EQ(pictureSize, wxSize(460, 206));
    EXPECT_TRUE(pictureDrawn);
    // The text's ink begins just right of and below its corner (the face's side bearing and
    // internal leading) and is no higher than its 15 units.
    ASSERT_FALSE(text.IsEmpty()) << "no black text over the picture";
    EXPECT_GE(text.x, 350);
    EXPECT_LE(text.x, 353);
    EXPECT_GE(text.y, 50);
    EXPECT_LE(text.y, 55);
    EXPECT_LE(text.GetBottom(), 50 + 15);
    EXPECT_GE(okBelowPicture, 206) << "the OK button under the picture, not over it";
}

// Every input item walked in the tree shows the form its dispatch names (the empty form 142 where
// no view has registered yet); the result tab shows the empty form until an item is chosen, and its
// first item the report preview 437. The main window is looked at in a screenshot.
TEST_P(TamsoloWindow, EveryInputItemShowsItsDispatchedFormAndTheTabsSwitch) {
    auto* frame = dynamic_cast<abutment::CMainFrame*>(frame_.get());
    ASSERT_NE(frame, nullptr);
    forms::CancellingOpener opener;
    frame->SetFormOpener(&opener);
    abutment::ui::CMainTabFrame& tabs = *frame->TabFrame();
    ASSERT_TRUE(tabs.TreesBuilt());
    ASSERT_EQ(tabs.InputTree()->GetCount(), static_cast<unsigned>(abutment::ui::kInputItemCount));
    ASSERT_EQ(tabs.ResultTree()->GetCount(), static_cast<unsigned>(abutment::ui::kResultItemCount));
    abutment::CTamsoloDoc& doc = Abutment()->Abutment();
    for (int item = 0; item < abutment::ui::kInputItemCount; ++item) {
        const abutment::ui::InputDispatch expected = abutment::ui::DispatchInputItem(
            item, abutment::ui::ReadDispatchState(doc.GetModel()), tabs.Navigation().Cache());
        const int before = frame->CurrentFormId();
        const long made = frame->FormsMade();
        tabs.InputTree()->SelectItem(tabs.InputItem(item));
        guitest::PumpEvents();
        ASSERT_NE(frame->CurrentForm(), nullptr) << item;
        EXPECT_EQ(frame->CurrentFormId(), expected.swap ? expected.formId : before) << "input item " << item;
        // The re-dispatch in the swap's own update asks for the form just made: one form per click.
        EXPECT_EQ(frame->FormsMade() - made, expected.swap ? 1 : 0) << "forms made by a click on input item " << item;
        const int shown = frame->CurrentForm()->FormId();
        if (abutment::ui::FormRegistry::Instance().HasView(frame->CurrentFormId()))
            EXPECT_EQ(shown, frame->CurrentFormId()) << item;
        else
            EXPECT_EQ(shown, abutment::ui::kTamsoloDummyFormId) << item;
    }
    tabs.InputTree()->SelectItem(tabs.InputItem(0));
    guitest::PumpEvents();
    guitest::SaveShot(*frame, "tamsolo_main_window");

    tabs.Tabs()->SetSelection(1);
    guitest::PumpEvents();
    EXPECT_EQ(frame->CurrentFormId(), abutment::ui::kTamsoloDummyFormId) << "no result item chosen yet";
    tabs.ResultTree()->SelectItem(tabs.ResultItem(0));
    guitest::PumpEvents();
    EXPECT_EQ(frame->CurrentFormId(), abutment::ui::kTamsoloPreviewFormId);
    tabs.Tabs()->SetSelection(0);
    guitest::PumpEvents();
    EXPECT_EQ(frame->CurrentFormId(), abutment::ui::DispatchInputItem(0, abutment::ui::ReadDispatchState(doc.GetModel()),
                                                                      tabs.Navigation().Cache()).formId);
    frame->SetFormOpener(nullptr);
}

// The parapet's earth pressure (item 33, form 584), the footing's level-2 options (item 65, form
// 128, on piles), the unit weights (item 12, form 180), the stability calculation's summary (item
// 76, form 345, on a direct foundation), the assigned arbitrary loads (item 27, form 240), the pile
// arrangement (item 57, form 488), the pile reactions of either level (items 58 and 69, form 695,
// one form per level), the level-2 footing data (item 66, form 702) and the quantities (item 78,
// form 416) are made once per document: each is kept hidden while another item shows its form, and a
// later click shows it again with what the document holds then, not what it showed when made.
TEST_P(TamsoloWindow, KeptFormsShowTheDocumentAsItIsAtEveryClick) {
    auto* frame = dynamic_cast<abutment::CMainFrame*>(frame_.get());
    ASSERT_NE(frame, nullptr);
    forms::CancellingOpener opener;
    frame->SetFormOpener(&opener);
    abutment::ui::CMainTabFrame& tabs = *frame->TabFrame();
    abutment::CTamsoloDoc& doc = Abutment()->Abutment();
    abutment::CTarvoACalc& model = doc.GetModel();
    model.SetFoundationType(1);
    CEarthPressInfo& ep = model.GetParapetInfo().m_earthPressure;
    ep.m_dPhi = 30.0;
    model.GetEqCaseRoot().m_nSideRule = 0;
    std::array<double, abutment::CTarvoACalc::kUnitWeightCount> weights{};
    model.GetUnitWeights(weights);
    weights[0] = 23.5;
    model.SetUnitWeights(weights);
    model.GetCalcCases().ClearCalcCases();
    model.GetPileArrangement().m_strTitle.clear();
    model.GetFootingOptionRecord().Set(abutment::kFootPileHeadForces, 1);
    model.GetEqCaseRoot().m_nPileHeadForces = 1;
    model.GetHorizontEnduranceInfo().m_data[0].m_nCaseIndex = -1;
    model.ClearCalcDone(abutment::ui::kQuantitiesDoneMask);
    // The pile reactions' forms say the document has no piles at each click.
    platform::RecordingMessageService boxes;
    platform::ScopedMessageService recordBoxes(boxes);
    const auto select = [&](int item) {
        tabs.InputTree()->SelectItem(tabs.InputItem(item));
        guitest::PumpEvents();
    };
    struct Case {
        const char* what;
        int item, formId, controlId;
        const char* before;
        std::function<void()> change;
        const char* after;
        int foundationType = 1;  // piles
        // A grid's cell: row and column.
        int row = -1, col = -1;
    };
    const auto shown = [frame](const Case& c) -> wxString {
        wxWindow* control = frame->CurrentForm()->FindWindow(c.controlId);
        if (auto* edit = dynamic_cast<wxTextCtrl*>(control)) return edit->GetValue().Strip(wxString::both);
        if (auto* label = dynamic_cast<wxStaticText*>(control)) return label->GetLabelText().Strip(wxString::both);
        if (auto* grid = dynamic_cast<wxGrid*>(control)) {
            if (c.row >= grid->GetNumberRows() || c.col >= grid->GetNumberCols()) return "(no cell)";
            return grid->GetCellValue(c.row, c.col).Strip(wxString::both);
        }
        return "(none)";
    };
    const auto addCase = [&model](const char* name) {
        auto added = std::make_unique<abutment::CTarvoCalcCaseInfo>();
        added->m_strName = name;
        model.GetCalcCases().AddCalcCase(0, std::move(added));
    };
    const Case cases[] = {
        {"the parapet's backfill φ (form 584)", 33, 584, 1517, "30.00", [&ep] { ep.m_dPhi = 33.5; }, "33.50"},
        {"the level-2 inertia directions (form 128)", 65, 128, 1685, "両方向を考慮する",
         [&model] { model.GetEqCaseRoot().m_nSideRule = 1; }, "左(起点)方向のみ"},
        {"the wall's concrete unit weight on the first of three pages (form 180)", 12,
         abutment::ui::CFDataUnitWeight::kFormId, abutment::ui::CFDataUnitWeight::kWallConcrete, "23.5",
         [&model] {
             std::array<double, abutment::CTarvoACalc::kUnitWeightCount> changed{};
             model.GetUnitWeights(changed);
             changed[0] = 24.1;
             model.SetUnitWeights(changed);
         },
         "24.1"},
        {"the stability calculation's case count on the bridge axis (form 345, direct foundation)", 76,
         abutment::ui::CFDataSafeCalc::kFormId, kAbutmentSafeResultSummary.caseCountId, "",
         [&model] {
             CTarvoSafetyBasicInfo summary;
             model.GetSafetyBasicInfo(summary, 0);
             summary.m_nResultCount = 6;
             model.SetSafetyBasicInfo(summary, 0);
             model.SetCalcDone(0x200, 1);
         },
         "6", 0},
        {"the first load case's name on the bridge axis's tab (form 240)", 27, abutment::ui::CFDataAssignAnyload::kFormId,
         abutment::ui::CFDataAssignAnyload::kCaseGrid, "", [&addCase] { addCase("常時"); }, "常時", 1, 1, 1},
        {"a load case taken away leaves its row empty (form 240)", 27, abutment::ui::CFDataAssignAnyload::kFormId,
         abutment::ui::CFDataAssignAnyload::kCaseGrid, "常時", [&model] { model.GetCalcCases().ClearCalcCases(); }, "",
         1, 1, 1},
        {"the pile arrangement's name (form 488)", 57, abutment::ui::CFDataSafetyPileArrangement::kFormId,
         abutment::ui::CFDataSafetyPileArrangement::kTitle, "", [&model] { model.GetPileArrangement().m_strTitle = "A1杭"; },
         "A1杭"},
        {"the level-1 pile head forces (form 695, item 58)", 58, abutment::ui::CFDataFootingPileReact::kFormId,
         abutment::ui::CFDataFootingPileReact::kPileHeadForces, "全ての作用力を使用する",
         [&model] { model.GetFootingOptionRecord().Set(abutment::kFootPileHeadForces, 0); }, "鉛直反力のみ"},
        {"the level-2 pile head forces on a form of its own (form 695, item 69)", 69,
         abutment::ui::CFDataFootingPileReact::kFormId, abutment::ui::CFDataFootingPileReact::kPileHeadForces,
         "全ての作用力を使用する", [&model] { model.GetEqCaseRoot().m_nPileHeadForces = 0; }, "鉛直反力のみ"},
        {"the case of the dead arbitrary load at level 2 (form 702)", 66, abutment::ui::CFDataFootingEqInfo::kFormId,
         abutment::ui::CFDataFootingEqInfo::kCaseNumber, "",
         [&model] { model.GetHorizontEnduranceInfo().m_data[0].m_nCaseIndex = 2; }, "3"},
        {"the first concrete quantity (form 416)", 78, abutment::ui::CFDataVolumeCalc::kFormId,
         abutment::ui::CFDataVolumeCalc::kGrid, "-",
         [&model] {
             auto& concrete = model.GetVolume().m_dQuantity[abutment::CTarvoVolume::kConcreteRow];
             concrete[abutment::CTarvoVolume::kWallPart] = 12.3;
             concrete[abutment::CTarvoVolume::kFootingPart] = 12.3;
             model.SetCalcDone(abutment::ui::kQuantitiesDoneMask, 1);
         },
         "12.3", 1, 2, 2},
    };
    std::map<int, wxWeakRef<forms::FormView>> formOfItem;
    constexpr int kTitleItem = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model.SetFoundationType(c.foundationType);
        select(c.item);
        ASSERT_EQ(frame->CurrentFormId(), c.formId);
        wxWeakRef<forms::FormView> form = frame->CurrentForm();
        formOfItem[c.item] = form;
        EXPECT_EQ(shown(c), wxString::FromUTF8(c.before));
        select(kTitleItem);
        ASSERT_TRUE(form) << "the form is kept while another item's shows";
        EXPECT_FALSE(form->IsShown());
        c.change();
        Abutment()->UpdateAllViews();
        guitest::PumpEvents();
        const long made = frame->FormsMade();
        select(c.item);
        EXPECT_EQ(frame->FormsMade(), made) << "the kept form is shown again, not made anew";
        EXPECT_EQ(frame->CurrentForm(), form.get());
        EXPECT_EQ(shown(c), wxString::FromUTF8(c.after)) << "the kept form shows the value the document holds now";
    }
    // The pile reactions keep a form per level: each item shows its own again.
    const long made = frame->FormsMade();
    for (int item : {58, 69, 58}) {
        select(item);
        EXPECT_EQ(frame->CurrentForm(), formOfItem[item].get()) << "item " << item << " shows the form of its level";
    }
    EXPECT_NE(formOfItem[58].get(), formOfItem[69].get());
    EXPECT_EQ(frame->FormsMade(), made);
    frame->SetFormOpener(nullptr);
}

// A new document has no results: every result command is disabled; the zoom commands work whatever
// form is shown, ×3/2 and ×2/3 of the overview's extent.
TEST_P(TamsoloWindow, ResultCommandsWaitForTheirResultsAndTheZoomScalesTheOverview) {
    auto* frame = dynamic_cast<abutment::CMainFrame*>(frame_.get());
    ASSERT_NE(frame, nullptr);
    for (int command : {abutment::kCmdParapetResults, abutment::kCmdWallResults, abutment::kCmdFootingLevel1Results,
                        abutment::kCmdFootingLevel2Results, abutment::kCmdStabilityResults,
                        abutment::kCmdQuantityResults, abutment::kCmdCostResults})
        EXPECT_FALSE(frame->IsCommandEnabled(command)) << command;
    // The first drawing has applied the new document's own request.
    frame->StructureView()->Refresh();
    frame->StructureView()->Update();
    guitest::PumpEvents();
    ASSERT_EQ(Abutment()->Abutment().m_nStructView[0], 0);
    const int start = frame->StructureView()->Extent().width;
    ASSERT_GT(start, 0);
    ASSERT_TRUE(frame->RunCommand(abutment::kCmdZoomIn));
    guitest::PumpEvents();
    EXPECT_EQ(frame->StructureView()->Extent().width, start * 3 / 2);
    ASSERT_TRUE(frame->RunCommand(abutment::kCmdZoomOut));
    guitest::PumpEvents();
    EXPECT_EQ(frame->StructureView()->Extent().width, start * 3 / 2 / 3 * 2);
    EXPECT_EQ(Abutment()->Abutment().m_nStructView[0], 0) << "the request is cleared once drawn";
}

// The options sheet changes the edition: the option record and the globals take it, the document is
// modified, every result but quantities (0x800) and cost (0x1000) is cleared, and the enabled result
// commands follow. Cancelled without an Apply, nothing changes.
TEST_P(TamsoloWindow, OptionsStoreTheEditionAndClearAllResultsButQuantitiesAndCost) {
    auto* frame = dynamic_cast<abutment::CMainFrame*>(frame_.get());
    ASSERT_NE(frame, nullptr);
    test_support::GlobalsScope keepGlobals;
    forms::ScriptedOpener opener;
    frame->SetFormOpener(&opener);
    abutment::CTamsoloDoc& doc = Abutment()->Abutment();
    doc.GetModel().SetCalcDone(0x1FFF, 1);
    doc.SetModifiedFlag(false);
    EXPECT_TRUE(frame->IsCommandEnabled(abutment::kCmdParapetResults));

    using abutment::ui::ProgramOptionsBlock;
    opener.Answer<ProgramOptionsBlock>("CProSheetOption", [](ProgramOptionsBlock&) { return forms::kIdCancel; });
    ASSERT_TRUE(frame->RunCommand(abutment::kCmdOptions));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_NE(doc.GetModel().IsCalcDone(0x1, 0), 0) << "a cancelled sheet clears nothing";

    opener.Answer<ProgramOptionsBlock>("CProSheetOption", [](ProgramOptionsBlock& sheet) {
        sheet.values.edition = 2;
        sheet.values.unitSystem = 0;
        sheet.apply(sheet.values);  // the sheet's Apply
        return forms::kIdOk;
    });
    ASSERT_TRUE(frame->RunCommand(abutment::kCmdOptions));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetModel().GetOptionRecord().m_nCodeEdition, 2);
    EXPECT_EQ(g_CodeEdition, 2);
    EXPECT_EQ(g_UnitSystem, 0);
    for (const auto& [mask, done] : std::initializer_list<std::pair<int, bool>>{
             {0x1, false}, {0x4, false}, {0x200, false}, {0x800, true}, {0x1000, true}})
        EXPECT_EQ(doc.GetModel().IsCalcDone(mask, 0) != 0, done) << std::hex << mask;
    EXPECT_FALSE(frame->IsCommandEnabled(abutment::kCmdParapetResults));
    EXPECT_TRUE(frame->IsCommandEnabled(abutment::kCmdQuantityResults));
    EXPECT_TRUE(frame->IsCommandEnabled(abutment::kCmdCostResults));
    EXPECT_EQ(opener.AskedFor().size(), 2u);
    frame->SetFormOpener(nullptr);
    doc.SetModifiedFlag(false);
}

// "ﾍﾟｰｼﾞの設定(&U)..." (32792) reads the page set-up as the report prints on it: A3 landscape at 300
// dpi gives the sheet 420 × 297 mm with no unprintable edge (the toolkit prints the whole sheet), and
// the report's header line measured at 300 dpi: an 11 pt body font is 110 x 300 / 720 = 45.83 dots →
// 45 / 11.811 = 3.810 mm + 0.1 → 3.9 (at 600 dpi it would be 91 dots, 3.852 + 0.1 → 4.0; the 20 pt
// line pitch, which plays no part, would give 7.1).
TEST_P(TamsoloWindow, ThePageSetupCommandReadsThePaperAndResolutionOfThePageSetUp) {
    auto* frame = dynamic_cast<abutment::CMainFrame*>(frame_.get());
    ASSERT_NE(frame, nullptr);
    wxPrintData& printData = report_print::ReportPrintData();
    const wxPrintData kept = printData;
    printData.SetPaperId(wxPAPER_A3);
    printData.SetOrientation(wxLANDSCAPE);
    printData.SetQuality(300);
    forms::ScriptedOpener opener;
    frame->SetFormOpener(&opener);
    abutment::CTamsoloDoc& doc = Abutment()->Abutment();
    doc.GetModel().GetPrintForm().m_bodyFont.m_nSize = 110;
    doc.GetModel().GetPrintForm().m_dLinePitch = 20.0;
    doc.SetModifiedFlag(false);
    std::optional<abutment::ui::PageFormatBlock> seen;
    opener.Answer<abutment::ui::PageFormatBlock>("CPSheetPrintPageFormat", [&](abutment::ui::PageFormatBlock& block) {
        seen = block;
        return forms::kIdCancel;
    });
    ASSERT_TRUE(frame->RunCommand(abutment::kCmdPageFormat));
    frame->SetFormOpener(nullptr);
    printData = kept;
    ASSERT_TRUE(seen);
    const PaperMetrics& paper = seen->paper;
    EXPECT_DOUBLE_EQ(paper.width, 420.0);
    EXPECT_DOUBLE_EQ(paper.height, 297.0);
    for (const double edge : {paper.top, paper.bottom, paper.left, paper.right}) EXPECT_DOUBLE_EQ(edge, 0.0);
    EXPECT_NEAR(seen->lines.lineHeight, 3.9, 1e-9);
    EXPECT_DOUBLE_EQ(seen->lines.baseTop, 0.0);
    EXPECT_DOUBLE_EQ(seen->lines.baseBottom, 0.0);
    EXPECT_FALSE(doc.IsModified()) << "Cancel changes nothing";
}

// "胸壁の照査結果(&P)..." (32804) waits for the parapet's bending result (0x1) and hands its sheet a
// copy of the parapet with the wall's HP, BP and BS; the sheet writes nothing back.
TEST_P(TamsoloWindow, TheParapetResultCommandShowsACopyOfTheParapet) {
    auto* frame = dynamic_cast<abutment::CMainFrame*>(frame_.get());
    ASSERT_NE(frame, nullptr);
    forms::ScriptedOpener opener;
    frame->SetFormOpener(&opener);
    abutment::CTamsoloDoc& doc = Abutment()->Abutment();
    abutment::CTarvoACalc& model = doc.GetModel();
    model.ClearCalcDone(0x1FFF);
    model.SetCalcDone(0x2, 1);
    EXPECT_FALSE(frame->IsCommandEnabled(abutment::kCmdParapetResults)) << "the shear bit alone";
    model.SetCalcDone(0x1, 1);
    ASSERT_TRUE(frame->IsCommandEnabled(abutment::kCmdParapetResults));
    abutment::CTarvoStructWall wall;
    wall.Copy(model.GetStructWallRecord());
    wall.m_dHP = 1.25;
    wall.m_dBP = 0.4;
    model.SetStructWall(wall);
    model.GetParapetInfo().m_nApproachSlab = 1;
    doc.SetModifiedFlag(false);
    double hp = 0.0, bp = 0.0;
    const abutment::CParapetInfo* shown = nullptr;
    opener.Answer<abutment::ui::ParapetDisplayBlock>("CPSheetDispParapet", [&](abutment::ui::ParapetDisplayBlock& block) {
        hp = block.hp;
        bp = block.bp;
        shown = block.parapet.get();
        if (shown != nullptr) EXPECT_EQ(shown->m_nApproachSlab, 1);
        block.parapet->m_nApproachSlab = 0;  // whatever the sheet does to its copy
        return forms::kIdOk;
    });
    ASSERT_TRUE(frame->RunCommand(abutment::kCmdParapetResults));
    EXPECT_EQ(hp, 1.25);
    EXPECT_EQ(bp, 0.4);
    EXPECT_NE(shown, &model.GetParapetInfo());
    EXPECT_EQ(model.GetParapetInfo().m_nApproachSlab, 1);
    EXPECT_FALSE(doc.IsModified());
    frame->SetFormOpener(nullptr);
    model.ClearCalcDone(0x1FFF);
}

INSTANTIATE_TEST_SUITE_P(Abutment, TamsoloWindow, ::testing::Values(kTamsolo), ProgramName);

// A new abutment document as the program saves it.
std::vector<std::uint8_t> NewAbutmentDocument() {
    test_support::GlobalsScope keep;
    g_AbutmentProgram = 1;  // the records in the abutment program's layouts
    abutment::CTamsoloDoc document;
    document.OnNewDocument();
    platform::Archive ar;
    document.Serialize(ar);
    return ar.Bytes();
}

// The report of a document opened as on the command line, written as the PDF export writes it.
bool ExportAbutmentReport(const std::filesystem::path& document, const std::filesystem::path& pdf) {
    wxArrayString args;
    args.push_back("tamsolo");
    args.push_back(wxString::FromUTF8(document.string()));
    wxWeakRef<abutment::CMainFrame> frame = abutment::StartProgram(args);
    if (!frame) return false;
    guitest::PumpEvents();
    bool written = false;
    if (frame->AbutmentDocument() != nullptr) {
        abutment::AbutmentReportDriver driver(frame->Document());
        driver.Run().SetDocumentNames(abutment::ui::ReportNamesOf(frame->Document()));
        written = report::WriteReportPdf(driver.Run(), pdf, {210.0, 297.0, 600, 0.0}).written;
    }
    frame->Close(true);
    guitest::PumpUntil([&] { return !frame; });
    return written;
}

INSTANTIATE_TEST_SUITE_P(Abutment, DocumentArgument,
                         ::testing::Values(DocumentProgram{"tamsolo", " - Tamsolo for Windows Ver.4", NewAbutmentDocument,
                                                           test_support::FixtureFolder() / "report" / "abutment_start_direct.zwd",
                                                           ExportAbutmentReport}),
                         DocumentProgramName);

}  // namespace
}  // namespace guitest
