// The embedded stability sheets in the windows that host them. The ground-data dialogs (367, 373,
// 377, 638) and the pile-reaction dialog 264 belong to another part of the program: here stand-ins
// answer for them through the opener seam, each embedding the sheet over its placeholder as those
// dialogs do, and reaching the sheet's pages through the pier's helpers. The reaction dialogs 697 and
// 698 answer from the test's script. The stability summary is shown in a window of its own.

#include <map>

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/ui/option_sheets/stability/view/pile_react_sheet.h"
#include "common/ui/option_sheets/stability/view/safe_ground_sheet.h"
#include "common/ui/results/stability/view/safe_result_sheets.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "form_window.h"
#include "stability_shots.h"
#include "gui/common/grid_actions.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "pier/calc/footing/level2_cases.h"
#include "pier/model/stability/safety_lv2_results.h"
#include "pier/ui/forms/stability/f_data_safe_graund.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "pier/ui/sheets/stability/ground_pages.h"
#include "pier/ui/sheets/stability/pile_react_pages.h"
#include "platform/core/archive.h"
#include "platform/core/document_file.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"
#include "support/result_bits.h"
#include "support/test_paths.h"

namespace formtest {
namespace {

using namespace pier::ui;
// Opens embedded sheets as a user would and compares the shown text with the model before and
// after. A form's button reaches StandInOpener, which notes the class name, then runs a registered
// function on the caller's block or passes the request to the real opener. That function fills a
// sheet's presenter from the block, shows it in an EmbeddingStandIn and stores back only after the
// pages accept OK. OpenerRun takes the step that opens the dialog and the step that acts inside
// it, so values are gathered in locals there and compared after the dialog has closed.
// SummaryWindow feeds its sheets directly and needs neither document nor opener.
constexpr int kPlaceholder = 1836;

// A dialog that embeds a sheet over its placeholder and asks the sheet's pages on OK and Cancel.
class EmbeddingStandIn : public wxDialog {
public:
    EmbeddingStandIn(wxWindow* parent, const char* caption) : wxDialog(parent, wxID_ANY, U(caption)) {
        auto* main = new wxBoxSizer(wxVERTICAL);
        auto* placeholder = new wxWindow(this, kPlaceholder, wxDefaultPosition, wxSize(420, 240));
        main->Add(placeholder, 1, wxEXPAND | wxALL, 8);
        auto* buttons = new wxBoxSizer(wxHORIZONTAL);
        buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxRIGHT, 8);
        buttons->Add(new wxButton(this, wxID_CANCEL, U("キャンセル")));
        main->Add(buttons, 0, wxALIGN_CENTRE | wxBOTTOM, 8);
        SetSizerAndFit(main);
        // ApplyPages comes first: when a page refuses its value the dialog stays open and onOk is
        // not reached, so nothing invalid is stored. The handler does not skip the event, which
        // keeps wxDialog's own OK handling from closing the dialog regardless. Embed must have run
        // before either button is clicked.
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            if (m_sheet->ApplyPages(true)) {
                if (onOk) onOk();
                EndModal(wxID_OK);
            }
        }, wxID_OK);
        // Cancel also asks the sheet, which can keep the dialog open by returning false. It does
        // not call onOk, so the caller's data stays as it was.
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            if (m_sheet->CancelPages()) EndModal(wxID_CANCEL);
        }, wxID_CANCEL);
    }
    // The sheet, made by the caller with this dialog as its parent and filled.
    void Embed(sheets::EmbeddedSheet& sheet) {
        // Remembered first, because both button handlers and Embedded work through this pointer.
        m_sheet = &sheet;
        // One page for each direction, the page index being the direction index passed to
        // GetDirectionName.
        for (int d = 0; d < 2; ++d) sheets::SetPageCaption(sheet, d, GetDirectionName(d, 1));
        sheets::AttachSheetAsChild(*this, sheet);
        // The sheet takes the placeholder's rectangle, so it must already be attached to this
        // dialog; Fit then sizes the dialog around the result.
        sheets::PlaceSheetOverControl(*this, sheet, kPlaceholder);
        Fit();
    }
    // Runs between the pages' acceptance and EndModal, while the sheet still exists and its
    // presenter can be read. Left empty, OK just closes the dialog.
    std::function<void()> onOk;
    // Gives null when the sheet is of another class or Embed has not run, so a test asserts on the
    // result before using it; this also proves which kind of sheet was opened.
    template <class Sheet>
    Sheet* Embedded() const {
        return dynamic_cast<Sheet*>(m_sheet);
    }

private:
    // Not owned here: the sheet is created with this dialog as its wx parent and is destroyed
    // along with it.
    sheets::EmbeddedSheet* m_sheet = nullptr;
};

// The program's opener, with stand-ins for the dialogs named.
class StandInOpener : public forms::FormOpener {
public:
    // The real opener gets the same parent, so a forwarded dialog belongs to the same window as
    // one answered here.
    explicit StandInOpener(wxWindow* parent) : m_real(parent), m_parent(parent) {}
    // The name is noted before the lookup, so forwarded requests are listed as well. The
    // registered function's result goes back to the caller unchanged and must therefore be a forms
    // id, not a wx id.
    int DoModal(const forms::DialogKey& dialog, forms::DialogBlock block) override {
        asked.push_back(dialog.className);
        const auto found = standIns.find(dialog.className);
        if (found != standIns.end()) return found->second(m_parent, block);
        return m_real.DoModal(dialog, block);
    }
    // Keyed by the class name in the DialogKey. Assigning to a name again replaces its function; a
    // name without an entry goes to the real opener.
    std::map<std::string, std::function<int(wxWindow*, forms::DialogBlock)>> standIns;
    // Requests in the order they came, duplicates kept, so comparing the whole list also shows
    // that nothing further was opened.
    std::vector<std::string> asked;

private:
    forms::WxFormOpener m_real;
    wxWindow* m_parent;
};

// The ground-data dialogs: the first sheet (367, 638) or the second (373, 377) on the block.
int RunGroundStandIn(wxWindow* parent, forms::DialogBlock block, bool slope) {
    // The block is the form's own data, reached by type. If it is not a GroundDataBlock the answer
    // is Cancel, and the form sees the same result as after a user's cancel.
    GroundDataBlock* ground = block.As<GroundDataBlock>();
    if (ground == nullptr) return forms::kIdCancel;
    EmbeddingStandIn dialog(parent, "地盤ﾃﾞｰﾀ");
    // The cast gives both branches one common pointer type; pointers to the two unrelated derived
    // classes alone would not compile in a conditional expression.
    CPSheetSafeGraundBase* sheet = slope ? static_cast<CPSheetSafeGraundBase*>(new CPSheetSafeGraund2(&dialog))
                                         : new CPSheetSafeGraund(&dialog);
    CopyGroundPagesIn(sheet->Presenter(), *ground);
    // Capturing by reference holds here because ShowModal returns before the locals go out of
    // scope. This is the one place where the block is written.
    dialog.onOk = [&] { StoreGroundPages(sheet->Presenter(), *ground); };
    dialog.Embed(*sheet);
    // Forms expect forms ids, so the wx result is translated; whatever is not wxID_OK counts as a
    // cancel.
    return dialog.ShowModal() == wxID_OK ? forms::kIdOk : forms::kIdCancel;
}

// Every test gets a fresh StandInOpener with the four ground dialogs already registered. A test
// that needs further dialogs adds them to standIns before the step that opens them.
class EmbeddedStabilitySheets : public FormWindow {
protected:
    // The base goes first, since the opener takes frame_ as the parent of its dialogs.
    void SetUp() override {
        FormWindow::SetUp();
        opener = std::make_unique<StandInOpener>(frame_.get());
        for (const char* name : {"CGroundDataDlg", "CGroundData638Dlg"})
            opener->standIns[name] = [](wxWindow* p, forms::DialogBlock b) { return RunGroundStandIn(p, b, false); };
        for (const char* name : {"CGroundData373Dlg", "CGroundData377Dlg"})
            opener->standIns[name] = [](wxWindow* p, forms::DialogBlock b) { return RunGroundStandIn(p, b, true); };
        frame_->SetFormOpener(opener.get());
    }
    // The frame holds a plain pointer to the opener, so it is detached before the base takes the
    // window down and before the fixture's members are destroyed.
    void TearDown() override {
        if (frame_) frame_->SetFormOpener(nullptr);
        FormWindow::TearDown();
    }
    // Reads a report fixture into the open document. The fatal assertion leaves just this
    // function, so after a failed read the calling test still goes on.
    void Load(const char* name) {
        std::vector<std::uint8_t> bytes;
        ASSERT_FALSE(platform::ReadWholeFile(test_support::FixtureFolder() / "report" / name, bytes).has_value());
        platform::Archive ar(bytes);
        Doc().Serialize(ar);
        // With all result bits set and the modified flag off, whatever is cleared or set later
        // comes from the tested action. The views are refreshed last so that they show this state.
        Model().SetCalcDone(test_support::kEveryResultBit, 1);
        Doc().SetModifiedFlag(false);
        UpdateViews();
    }
    // The id must belong to a text control on that page, as the cast is not checked. A control
    // that may be absent, such as the slope angle, is looked up with FindWindow instead.
    static wxTextCtrl& Edit(wxWindow& page, int id) { return *dynamic_cast<wxTextCtrl*>(page.FindWindow(id)); }

    // Owned by the fixture; the frame and the pile requests borrow it through get().
    std::unique_ptr<StandInOpener> opener;
    guitest::OpenerRun run;
};

// One value is edited on the first page and another merely shown on the second. The edit must
// reach slopes[0], while the shown height must come back exactly equal to the number read
// beforehand.
TEST_F(EmbeddedStabilitySheets, TheDepthsEditedInTheGroundDialogGoBackAndClearTheStabilityResults) {
    Load("direct_gravity_ed2.zwd");  // edition index 2, both methods 0: the form 335 and its dialog 367
    Model().GetSafetyDirectInfo().m_nLevelCapacityMethod = 0;
    Model().GetSafetyDirectInfo().m_nSlopeCapacityMethod = 0;
    const double h1 = Model().GetSafetyDirectInfo().m_slopes[1].m_dH1;
    Show(CFDataSafeGraund::kFormId);
    wxString shownH1;
    bool withoutSlope = false;
    // This function runs while the dialog is modal. An ASSERT in it ends the function and not the
    // test, which is why Run's own result is asserted too.
    ASSERT_TRUE(run.Run([&] { Click(CFDataSafeGraund::kSettingsButton); }, [&](wxDialog& dialog) {
        auto* sheet = dynamic_cast<EmbeddingStandIn&>(dialog).Embedded<CPSheetSafeGraund>();
        ASSERT_NE(sheet, nullptr);
        // Without the slope fields the lookup must give null. The answer is kept in a local
        // because the page no longer exists once the dialog has closed.
        withoutSlope = sheet->GroundPage(0).FindWindow(SafeGroundPagePresenter::kBetaId) == nullptr;
        shownH1 = Edit(sheet->GroundPage(1), SafeGroundPagePresenter::kH1Id).GetValue();
        StabilityShot(dialog, "stability_ground_data");
        wxTextCtrl& h2 = Edit(sheet->GroundPage(0), SafeGroundPagePresenter::kH2Id);
        ASSERT_TRUE(guitest::FocusOn(h2));
        guitest::TypeInto(h2, "10000");
        guitest::Click(*dialog.FindWindow(wxID_OK));
    }));
    EXPECT_EQ(opener->asked, (std::vector<std::string>{"CGroundDataDlg"}));
    EXPECT_TRUE(withoutSlope);
    EXPECT_EQ(shownH1, wxString::Format("%.3f", h1));
    EXPECT_TRUE(run.Messages().empty());
    EXPECT_EQ(Model().GetSafetyDirectInfo().m_slopes[0].m_dH2, 10000.0);
    EXPECT_EQ(Model().GetSafetyDirectInfo().m_slopes[1].m_dH1, h1);
    EXPECT_TRUE(Doc().IsModified());
    // Load had set every bit, so the check covers both sides: the bits in the mask are gone and
    // the others are still there.
    test_support::ExpectOnlyCleared(Model(), 0xC00);
}

// Either direction may be the stepped one in the loaded document, so pages and records are
// addressed through step and other instead of fixed numbers.
TEST_F(EmbeddedStabilitySheets, TheSlopeAngleOfTheStepDirectionIsCheckedAndTheOtherLeftAlone) {
    Load("direct_si_ed4.zwd");
    CTarvoSafetyDirectInfo& direct = Model().GetSafetyDirectInfo();
    direct.m_nSlopeCapacityMethod = 1;
    direct.m_nSlopePosition = 0;
    // A recognisable angle on index 1. When that is the other direction, its field must look empty
    // while the stored 7.5 survives OK.
    direct.m_slopes[1].m_dBeta = 7.5;
    const int step = Model().GetStepDirection();
    // Directions are numbered 0 and 1: step 0 gives 1, step 1 gives 0.
    const int other = 1 - step;
    Doc().SetModifiedFlag(false);
    Show(CFDataSafeGraund2::kFormId);
    bool otherOff = false;
    // A text that no field shows, so the later comparison with an empty string fails if the dialog
    // step never ran.
    wxString otherBeta = "(not read)";
    ASSERT_TRUE(run.Run([&] { Click(CFDataSafeGraund2::kSettingsButton); }, [&](wxDialog& dialog) {
        auto* sheet = dynamic_cast<EmbeddingStandIn&>(dialog).Embedded<CPSheetSafeGraund2>();
        ASSERT_NE(sheet, nullptr);
        wxTextCtrl& otherEdit = Edit(sheet->GroundPage(other), SafeGroundPagePresenter::kBetaId);
        otherOff = !otherEdit.IsEnabled() && !sheet->GroundPage(other).FindWindow(SafeGroundPagePresenter::kBetaLabelId)->IsEnabled();
        otherBeta = otherEdit.GetValue();
        // The page is brought to the front and events are pumped, since a field on a hidden page
        // cannot take the focus for typing.
        sheet->ActivatePage(step);
        guitest::PumpEvents();
        StabilityShot(dialog, "stability_ground_slope");
        wxTextCtrl& beta = Edit(sheet->GroundPage(step), SafeGroundPagePresenter::kBetaId);
        ASSERT_TRUE(guitest::FocusOn(beta));
        // Just beyond the bound: 85.01 is refused with a message, while 85, typed afterwards, is
        // accepted, so the upper limit itself belongs to the range.
        guitest::TypeInto(beta, "85.01");
        guitest::Click(*dialog.FindWindow(wxID_OK));
        // Waits until the refusal has been recorded; typing earlier could meet the message box
        // instead of the dialog that is still open.
        guitest::PumpUntil([&] { return !run.Messages().empty(); });
        ASSERT_TRUE(guitest::FocusOn(beta));
        guitest::TypeInto(beta, "85");
        guitest::Click(*dialog.FindWindow(wxID_OK));
    }));
    EXPECT_EQ(opener->asked, (std::vector<std::string>{"CGroundData373Dlg"}));
    EXPECT_TRUE(otherOff);
    EXPECT_EQ(otherBeta, "");
    ASSERT_GE(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0], "0.00 から 85.00 の範囲で入力してください");
    EXPECT_EQ(direct.m_slopes[static_cast<std::size_t>(step)].m_dBeta, 85.0);
    EXPECT_EQ(direct.m_slopes[static_cast<std::size_t>(other)].m_dBeta, other == 1 ? 7.5 : direct.m_slopes[0].m_dBeta);
    test_support::ExpectOnlyCleared(Model(), 0xC00);
}

// Cancel must go through CancelPages and not ApplyPages: the typed -1 is neither checked, which
// would show in Messages, nor stored. The mask 0 means that no result bit may be cleared.
TEST_F(EmbeddedStabilitySheets, CancellingTheGroundDialogChangesNothing) {
    Load("direct_si_ed4.zwd");
    const double h2 = Model().GetSafetyDirectInfo().m_slopes[0].m_dH2;
    Show(CFDataSafeGraund4::kFormId);
    ASSERT_TRUE(run.Run([&] { Click(CFDataSafeGraund4::kSettingsButton); }, [&](wxDialog& dialog) {
        auto* sheet = dynamic_cast<EmbeddingStandIn&>(dialog).Embedded<CPSheetSafeGraund>();
        ASSERT_NE(sheet, nullptr);
        wxTextCtrl& edit = Edit(sheet->GroundPage(0), SafeGroundPagePresenter::kH2Id);
        ASSERT_TRUE(guitest::FocusOn(edit));
        guitest::TypeInto(edit, "-1");
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
    }));
    EXPECT_TRUE(run.Messages().empty());
    EXPECT_EQ(Model().GetSafetyDirectInfo().m_slopes[0].m_dH2, h2);
    EXPECT_FALSE(Doc().IsModified());
    test_support::ExpectOnlyCleared(Model(), 0);
}

// The footing pile-reaction form is not built yet: the test opens dialog 264 through the seam as that
// form will, on the level-1 results of a pile foundation.
struct PileReactionRequest {
    // Borrowed pointers: the model and the opener are used without a check, so both must be set
    // and must outlive the OpenDialog call.
    pier::CTarvoPCalc* model = nullptr;
    std::int32_t level2 = 0;
    forms::FormOpener* opener = nullptr;
};

// Works like RunGroundStandIn, except that the block carries a request pointing at the model. The
// presenter is filled from that model, and StorePileReactPages writes back only from onOk.
int RunPileReactStandIn(wxWindow* parent, forms::DialogBlock block) {
    PileReactionRequest* request = block.As<PileReactionRequest>();
    if (request == nullptr) return forms::kIdCancel;
    EmbeddingStandIn dialog(parent, "杭反力の設定");
    auto* sheet = new CPSheetPileReact(&dialog);
    FillPileReactPages(sheet->Presenter(), *request->model, request->level2, 1);
    // Row dialogs are asked through the same opener, so their requests also land in asked and can
    // be answered from standIns.
    sheet->SetRowDialog(PileReactRowDialogs(*request->opener));
    dialog.onOk = [&] { StorePileReactPages(sheet->Presenter(), *request->model); };
    dialog.Embed(*sheet);
    return dialog.ShowModal() == wxID_OK ? forms::kIdOk : forms::kIdCancel;
}

// Follows one edit through three levels: the row dialog changes its block, the sheet takes the
// change over, and OK on the outer dialog stores it in the model.
TEST_F(EmbeddedStabilitySheets, APileReactionEditedThroughItsRowDialogReachesTheModel) {
    Load("pile_si_ed4.zwd");
    ASSERT_EQ(Model().GetFoundationType(), 1);
    // The edit goes to the second result, grid row 2 and index 1, so two results are the least
    // that will do.
    ASSERT_GE(Model().GetSafetyResultCount(0), 2);
    opener->standIns["CPileReactDlg"] = RunPileReactStandIn;
    PileReactionRequest request{&Model(), 0, opener.get()};
    // Decides which row dialog the sheet will ask for: nonzero for CPileReact697Dlg, zero for
    // CPileReact698Dlg. The final check depends on the same value.
    const std::int32_t sameRow = pier::calc::ReactionsByPileRow(Model(), 1);
    PileReactRowBlock seen;
    opener->standIns[sameRow != 0 ? "CPileReact697Dlg" : "CPileReact698Dlg"] = [&](wxWindow*, forms::DialogBlock b) {
        PileReactRowBlock* row = b.As<PileReactRowBlock>();
        if (row == nullptr) return forms::kIdCancel;
        // Kept outside so that edit mode, direction and title can be checked after the run; the
        // row block is only at hand during this call.
        seen = *row;
        CPileReactInfo react;
        // Read, change, write back: starting from the existing record keeps its other fields.
        row->reacts.GetReact(0, 0, react);
        react.m_dR = 1234.5;
        row->reacts.SetReact(0, 0, react);
        return forms::kIdOk;
    };
    wxString button, caseName;
    int rows = 0;
    ASSERT_TRUE(run.Run([&] { forms::OpenDialog(*opener, kPileReactDialog, request); }, [&](wxDialog& dialog) {
        auto* sheet = dynamic_cast<EmbeddingStandIn&>(dialog).Embedded<CPSheetPileReact>();
        ASSERT_NE(sheet, nullptr);
        CPPagePileReact& page = sheet->ReactPage(0);
        button = page.Button().GetLabel();
        platform::FlexGrid& grid = page.Grid();
        rows = grid.Rows();
        // Row 0 holds the headings, so row 2 shows the result with index 1.
        caseName = U(grid.TextMatrix(2, 3));
        StabilityShot(dialog, "stability_pile_reactions");
        // Selects the row before the button is pressed, as the button works on the current row;
        // that makes result 1 the edited one.
        guitest::ClickCell(grid, 2, 1);
        guitest::Click(page.Button());
        guitest::Click(*dialog.FindWindow(wxID_OK));
    }));
    EXPECT_EQ(button, U("設定(&S)..."));
    EXPECT_EQ(rows, Model().GetSafetyResultCount(0) + 1);
    const auto* second = Model().FindSafetyResult(0, 1);
    ASSERT_NE(second, nullptr);
    // The name is found through the result's own case index and not its place in the list, since
    // the two need not agree.
    EXPECT_EQ(caseName, U(Model().GetCalcCase(0, second->GetCaseIndex())->m_strName));
    EXPECT_EQ(seen.editMode, 1);
    EXPECT_EQ(seen.direction, 0);
    EXPECT_NE(seen.title.find("[慣性力:"), std::string::npos);
    CPileReactInfo react;
    // The cast serves a read: GetReact fills react and must return 1 here.
    ASSERT_EQ(const_cast<pier::CTarvoSafetyBase*>(second)->GetPileReactRoot()->GetReact(0, 0, react), 1);
    EXPECT_EQ(react.m_dR, 1234.5);
    if (sameRow != 0) {
        // Every pile of the row takes the first one's reaction.
        CPileReactInfo last;
        auto* root = const_cast<pier::CTarvoSafetyBase*>(second)->GetPileReactRoot();
        ASSERT_EQ(root->GetReact(0, root->GetReactCount(0) - 1, last), 1);
        EXPECT_EQ(last.m_dR, 1234.5);
    }
}

// The refusal has to come from the sheet itself, before any row dialog is requested.
TEST_F(EmbeddedStabilitySheets, AnEmptyPileReactionPageRefusesItsButton) {
    Load("pile_si_ed4.zwd");
    // Cuts direction 1 down to no results and leaves direction 0 as loaded, so the other page
    // still has rows.
    Model().TruncateSafetyResults(1, 0);
    opener->standIns["CPileReactDlg"] = RunPileReactStandIn;
    PileReactionRequest request{&Model(), 0, opener.get()};
    // No grid has -1 rows, so a dialog step that did not run cannot pass the check.
    int rows = -1;
    ASSERT_TRUE(run.Run([&] { forms::OpenDialog(*opener, kPileReactDialog, request); }, [&](wxDialog& dialog) {
        auto* sheet = dynamic_cast<EmbeddingStandIn&>(dialog).Embedded<CPSheetPileReact>();
        ASSERT_NE(sheet, nullptr);
        sheet->ActivatePage(1);
        guitest::PumpEvents();
        rows = sheet->ReactPage(1).Grid().Rows();
        guitest::Click(sheet->ReactPage(1).Button());
        guitest::PumpUntil([&] { return !run.Messages().empty(); });
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
    }));
    // The heading row remains: 0 results + 1 = 1.
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(run.Messages(), (std::vector<std::string>{"計算ｹｰｽが不正です"}));
    // Both names are counted, because which of them would be asked depends on the model.
    EXPECT_EQ(std::count(opener->asked.begin(), opener->asked.end(), "CPileReact697Dlg") +
                  std::count(opener->asked.begin(), opener->asked.end(), "CPileReact698Dlg"),
              0);
}

// The summary below the calculation button and a ground sheet as a form shows it, in a window of
// their own.
class SummaryWindow : public ::testing::Test {
protected:
    // The sizer is fitted and the frame shown before the sheets are placed, so the placeholders
    // already have their final rectangles when the sheets take them over.
    SummaryWindow() {
        frame = new wxFrame(nullptr, wxID_ANY, "summary");
        auto* main = new wxBoxSizer(wxHORIZONTAL);
        // The calculation form's placeholder: 176 × 144 dialog units.
        main->Add(new wxWindow(frame, kPlaceholder, wxDefaultPosition, frame->ConvertDialogToPixels(wxSize(176, 144))), 0,
                  wxALL, 6);
        // The id 1837 keeps the second placeholder distinct, as PlaceSheetOverControl finds its
        // target by id.
        main->Add(new wxWindow(frame, kPlaceholder + 1, wxDefaultPosition, wxSize(300, 250)), 0, wxALL, 6);
        frame->SetSizerAndFit(main);
        frame->Show();
        summary = new CFPSheetSafeResult(frame);
        sheets::AttachSheetAsChild(*frame, *summary);
        sheets::PlaceSheetOverControl(*frame, *summary, kPlaceholder);
        ground = new CPSheetSafeGraund2(frame);
        std::array<CTarvoSafetySlopeBase, 2> records;
        records[0].m_dH1 = 1.25;
        records[0].m_dBeta = 30.0;
        records[1].m_dBeta = 12.0;
        // Direction 0 has its slope switched on and shows 30.00; direction 1 has it off and stays
        // empty although its record holds 12.0. The last argument makes the fields read-only.
        ground->Presenter().CopyIn(records, {1, 0}, false);
        sheets::AttachSheetAsChild(*frame, *ground);
        sheets::PlaceSheetOverControl(*frame, *ground, kPlaceholder + 1);
        guitest::PumpEvents();
    }
    // wx puts off deleting a destroyed frame until events are processed, so pumping here finishes
    // it before the next test. Both sheets go with the frame as its children.
    ~SummaryWindow() override {
        frame->Destroy();
        guitest::PumpEvents();
    }
    static wxString Value(wxWindow& page, int id) { return dynamic_cast<wxTextCtrl*>(page.FindWindow(id))->GetValue(); }

    wxFrame* frame = nullptr;
    CFPSheetSafeResult* summary = nullptr;
    CPSheetSafeGraund2* ground = nullptr;
};

TEST_F(SummaryWindow, TheCountsShowOnlyWithValidResultsAndTheSwitchedOffLinesStayEmpty) {
    std::array<SafeResultSummaryPresenter::Inputs, 2> inputs;
    for (auto& page : inputs) {
        // The counts are filled in all the same, so the empty fields checked first can only come
        // from this flag.
        page.calculated = 0;
        page.ultimateBearing = 1;
        page.caseCount = 5;
        // The five entries belong to the ids 1843 to 1847 in order: failed[1] = 1 appears in 1844
        // and failed[3] = 2 in 1846. Id 1848 holds the case count.
        page.failed = {0, 1, 0, 2, 0};
    }
    inputs[0].stepFace = 1;
    summary->ShowResults(inputs);
    for (int d = 0; d < 2; ++d)
        for (int id : {1848, 1843, 1844, 1845, 1846, 1847}) EXPECT_EQ(Value(summary->SummaryPage(d), id), "") << id;

    for (auto& page : inputs) page.calculated = 1;
    inputs[1].failed[4] = 3;  // the stepped face is off on this tab: never shown
    // A negative count leaves its field empty; a zero is shown as "0", as 1847 on the first tab
    // proves.
    inputs[1].failed[1] = -1;
    summary->ShowResults(inputs);
    EXPECT_EQ(Value(summary->SummaryPage(0), 1848), "5");
    EXPECT_EQ(Value(summary->SummaryPage(0), 1844), "1");
    EXPECT_EQ(Value(summary->SummaryPage(0), 1846), "2");
    EXPECT_EQ(Value(summary->SummaryPage(0), 1847), "0");
    EXPECT_TRUE(summary->SummaryPage(0).FindWindow(1847)->IsEnabled());
    EXPECT_EQ(Value(summary->SummaryPage(1), 1847), "");
    EXPECT_EQ(Value(summary->SummaryPage(1), 1844), "");
    EXPECT_FALSE(summary->SummaryPage(1).FindWindow(1847)->IsEnabled());
    EXPECT_FALSE(summary->SummaryPage(1).FindWindow(SafeResultSummaryPresenter::kStepFaceLabelId)->IsEnabled());
    EXPECT_EQ(summary->GetBookCtrl()->GetPageText(1), U("橋軸直角方向"));
    StabilityShot(*frame, "stability_summary");
}

// A form shows the ground data read-only: the values can be selected, not changed.
TEST_F(SummaryWindow, AReadOnlyGroundSheetShowsItsValuesWithoutTakingTyping) {
    auto& edit = *dynamic_cast<wxTextCtrl*>(ground->GroundPage(0).FindWindow(SafeGroundPagePresenter::kH1Id));
    EXPECT_EQ(edit.GetValue(), "1.250");
    EXPECT_FALSE(edit.IsEditable());
    EXPECT_EQ(Value(ground->GroundPage(0), SafeGroundPagePresenter::kBetaId), "30.00");
    EXPECT_EQ(Value(ground->GroundPage(1), SafeGroundPagePresenter::kBetaId), "");
    // Read-only is not disabled: the field still takes the focus, so the key really arrives and is
    // ignored. The presenter is checked as well, in case only the text stayed the same.
    ASSERT_TRUE(guitest::FocusOn(edit));
    guitest::TypeKeys("9");
    EXPECT_EQ(edit.GetValue(), "1.250");
    EXPECT_EQ(ground->Presenter().Page(0).H1(), 1.25);
}

}  // namespace
}  // namespace formtest
