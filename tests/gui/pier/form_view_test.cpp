// A form's view as the forms' helpers build it: the controls show what the form's display routine
// wrote (texts, enable states, the summary grid with its red "OUT"), an embedded sheet takes its
// placeholder's place, and the program's dialog opener answers Cancel for a dialog not built yet.

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/notebook.h>
#include <wx/weakref.h>

#include "common/ui/forms/view/form_controls.h"
#include "common/ui/sheets/view/property_sheet.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "gui/gui_test_support.h"
#include "pier/model/document/velquin_doc.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "pier/ui/forms/view/form_view.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"
#include "support/globals_scope.h"

namespace {

using namespace pier::ui;

// The least a form needs: a document of its own and an opener. UpdateAllViews does nothing, so a
// control that changes after a button was refreshed by the form's view itself and not by an update
// of all views.
class Context : public FormContext {
public:
    pier::CVelquinDoc& Document() override { return doc; }
    forms::FormOpener& Opener() override { return opener; }
    void UpdateAllViews() override {}
    pier::CVelquinDoc doc;
    forms::CancellingOpener opener;
};

// The form writes to these ids and the view creates controls with the same ids; that match is the
// link between the two.
constexpr int kLabel = 1101, kEdit = 1102, kButton = 1377, kPlaceholder = 1200;

// The form holds no window. Display describes the controls by id through Out(), and the view
// carries that over to the real ones.
class GridForm : public CFormBase {
public:
    explicit GridForm(FormContext& context) : CFormBase(390, context) {}
    void Display() override {
        // The last argument decides about the padding of %10.2f: the label keeps its ten
        // characters, the edit gets the number without leading blanks.
        Out().SetNumber(kLabel, "%10.2f", 1234.5, false);
        Out().SetNumber(kEdit, "%10.2f", 1234.5, true);
        Out().Enable(kEdit, !locked);
        GridCells& grid = Out().Grid();
        grid.SetRows(2);
        grid.SetCols(2);
        grid.SetFixedRows(1);
        grid.SetGridCell(0, 1, "判定", kAlignCentre);
        // The verdict cell takes its colour from the text: OUT becomes red, while OK leaves the
        // grid's own colour.
        grid.SetVerdictCell(1, 1, verdict);
    }
    // Changes the state and writes the display again, but touches no control; the view brings the
    // result to the screen after the handler returns.
    void OnSettings() {
        verdict = "OK";
        locked = true;
        Display();
    }
    std::string verdict = "OUT";
    bool locked = false;
};

// FormFirst has to stay the first base. Bases are constructed in the order of declaration, and
// FormView receives a reference to m_form, which must already exist by then.
class GridFormView : protected platform::FormFirst<GridForm>, public FormView {
public:
    GridFormView(wxWindow* parent, FormContext& context) : FormFirst(context), FormView(parent, m_form) {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(new wxStaticText(this, kLabel, wxString()));
        sizer->Add(new wxTextCtrl(this, kEdit, wxString()));
        sizer->Add(new wxButton(this, kButton, U("設定(&S)")));
        grid = new platform::FlexGrid(this, wxID_ANY);
        sizer->Add(grid, 1, wxEXPAND);
        // An empty window that reserves the place and size, 120 by 80, which the sheet later takes
        // over.
        sizer->Add(new wxWindow(this, kPlaceholder, wxDefaultPosition, wxSize(120, 80)));
        SetSizer(sizer);
        // Ties the cells the form writes through Out().Grid() to this grid; without it the form's
        // grid output would have no control to appear in.
        SetSummaryGrid(grid);
        BindButton(kButton, [this] { m_form.OnSettings(); });
    }
    // Builds the sheet once the other controls exist. Both pages are added under the same text and
    // get their captions by index afterwards. The sheet is made a child of the view before it is
    // placed over the placeholder.
    void OnFirstDisplay() override {
        ++firstDisplays;
        sheet = new sheets::EmbeddedSheet(this);
        sheet->AddPage(new sheets::PropertyPage(*sheet, 0), "page");
        sheet->AddPage(new sheets::PropertyPage(*sheet, 1), "page");
        sheets::SetPageCaption(*sheet, 0, "橋軸方向");
        sheets::SetPageCaption(*sheet, 1, "橋軸直角方向");
        sheets::AttachSheetAsChild(*this, *sheet);
        placed = sheets::PlaceSheetOverControl(*this, *sheet, kPlaceholder);
    }
    platform::FlexGrid* grid = nullptr;
    sheets::EmbeddedSheet* sheet = nullptr;
    bool placed = false;
    int firstDisplays = 0;
};

class FormViews : public ::testing::Test {
protected:
    void SetUp() override {
        frame_ = new wxFrame(nullptr, wxID_ANY, "form", wxDefaultPosition, wxSize(500, 400));
        view_ = new GridFormView(frame_, context_);
        frame_->Show();
        guitest::PumpEvents();
    }
    // Destroy only marks a frame for deletion, and the events pumped afterwards carry it out,
    // while context_ still exists for the view that refers to it. The weak reference is null if
    // the frame has already gone.
    void TearDown() override {
        if (frame_) frame_->Destroy();
        guitest::PumpEvents();
    }
    wxString Label(int id) const { return static_cast<wxStaticText*>(view_->FindWindow(id))->GetLabelText(); }

    // Declared before the context so that it is destroyed after the document in it.
    test_support::GlobalsScope globals_;
    Context context_;
    wxWeakRef<wxFrame> frame_;
    GridFormView* view_ = nullptr;
};

TEST_F(FormViews, TheControlsShowTheDisplayAndTheGridItsRedOut) {
    view_->OnInitialUpdate();
    // 1234.50 has seven characters, so a width of ten puts three blanks before it.
    EXPECT_EQ(Label(kLabel), "   1234.50");
    EXPECT_EQ(static_cast<wxTextCtrl*>(view_->FindWindow(kEdit))->GetValue(), "1234.50");
    EXPECT_TRUE(view_->FindWindow(kEdit)->IsEnabled());
    EXPECT_EQ(view_->grid->TextMatrix(0, 1), "判定");
    EXPECT_EQ(view_->grid->CellAlign(0, 1), platform::FlexAlignment::CenterCenter);
    // In BGR order red is the lowest byte, so 255 is pure red.
    EXPECT_EQ(view_->grid->CellBackColorBgr(1, 1), 255) << "OUT is red";

    // The settings button: the handler runs, then the controls show the display again.
    wxCommandEvent click(wxEVT_BUTTON, kButton);
    // ProcessEvent runs the handler at once, so the controls can be checked straight afterwards.
    click.SetEventObject(view_->FindWindow(kButton));
    view_->FindWindow(kButton)->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(view_->grid->TextMatrix(1, 1), "OK");
    EXPECT_NE(view_->grid->CellBackColorBgr(1, 1), 255) << "OK has the grid's own colour again";
    EXPECT_FALSE(view_->FindWindow(kEdit)->IsEnabled());
}

TEST_F(FormViews, TheEmbeddedSheetIsPlacedOnceOverItsPlaceholder) {
    view_->OnInitialUpdate();
    // A repeated initial update must not build a second sheet; the counter stays at 1.
    view_->OnInitialUpdate();
    EXPECT_EQ(view_->firstDisplays, 1);
    ASSERT_NE(view_->sheet, nullptr);
    EXPECT_TRUE(view_->placed);
    EXPECT_FALSE(view_->FindWindow(kPlaceholder)->IsShown());
    EXPECT_TRUE(view_->sheet->IsShown());
    EXPECT_EQ(view_->sheet->GetParent(), view_);
    EXPECT_EQ(view_->sheet->GetBookCtrl()->GetPageText(1), U("橋軸直角方向"));
    // The sheet covers at least the width of its placeholder.
    EXPECT_GE(view_->sheet->GetSize().x, 120);
    // No control has the id 4321, so nothing is placed and the answer is false.
    EXPECT_FALSE(sheets::PlaceSheetOverControl(*view_, *view_->sheet, 4321));
}

// Writing a cell also makes it the current one. Code that goes on from the current row and column
// depends on that side effect.
TEST_F(FormViews, TheGridsSetGridCellWritesTheCellItSelects) {
    platform::FlexGrid& grid = *view_->grid;
    grid.SetRows(3);
    grid.SetCols(3);
    grid.SetGridCell(2, 1, "1234.50", platform::FlexAlignment::RightCenter);
    EXPECT_EQ(grid.CurrentRow(), 2);
    EXPECT_EQ(grid.CurrentCol(), 1);
    EXPECT_EQ(grid.TextMatrix(2, 1), "1234.50");
    EXPECT_EQ(grid.CellAlign(2, 1), platform::FlexAlignment::RightCenter);
}

TEST(DialogOpener, ADialogNotYetBuiltAnswersCancelAndARegisteredOneItsAnswer) {
    forms::WxFormOpener opener(nullptr);
    int value = 1;
    // The class has no runner: the caller gets Cancel, as if the user had backed out, and its data
    // stay as they were.
    EXPECT_EQ(forms::OpenDialog(opener, {"CNotBuiltYetDlg", 999}, value), forms::kIdCancel);
    EXPECT_EQ(value, 1);

    int seenId = 0;
    // The runner finds its data through As<int>, which gives null for a block of another type; it
    // answers Cancel then instead of misreading the memory.
    ASSERT_TRUE(forms::DialogRunners::Instance().Register("CTestDoublingDlg", [&](wxWindow*, int id, forms::DialogBlock block) {
        seenId = id;
        int* number = block.As<int>();
        if (number == nullptr) return forms::kIdCancel;
        *number *= 2;
        return forms::kIdOk;
    }));
    // A second registration under the same name is refused and the first runner stays in force,
    // which the doubling from 1 to 2 below confirms.
    EXPECT_FALSE(forms::DialogRunners::Instance().Register("CTestDoublingDlg", [](wxWindow*, int, forms::DialogBlock) { return forms::kIdOk; }));
    EXPECT_EQ(forms::OpenDialog(opener, {"CTestDoublingDlg", 123}, value), forms::kIdOk);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(seenId, 123);
    double other = 1.0;
    // Same class and id, but the block holds a double, so the runner's null check answers Cancel.
    EXPECT_EQ(forms::OpenDialog(opener, {"CTestDoublingDlg", 123}, other), forms::kIdCancel) << "a block of another type";
    // The stand-in goes, and with it the record of its refused second registration: the check that
    // every real dialog class has one runner runs in the same process.
    forms::DialogRunners::Instance().Unregister("CTestDoublingDlg");
    EXPECT_EQ(forms::DialogRunners::Instance().Find("CTestDoublingDlg"), nullptr);
    // With the runner gone the name behaves again like a dialog that was never built.
    EXPECT_EQ(forms::OpenDialog(opener, {"CTestDoublingDlg", 123}, value), forms::kIdCancel);
}

// A summary grid laid out in dialog units narrower than its columns (the footing checks' sections
// A-A to D-D in the desktop's font): once shown, the grid has room for every column whole.
class FourSectionsForm : public CFormBase {
public:
    explicit FourSectionsForm(FormContext& context) : CFormBase(390, context) {}
    void Display() override {
        GridCells& grid = Out().Grid();
        grid.SetRows(3);
        grid.SetCols(5);
        grid.SetFixedRows(1);
        grid.SetFixedCols(1);
        // Widths are in twips: 1200 + 4·1000 = 5200, about 347 pixels at 96 dpi.
        grid.SetColWidth(0, 1200);
        for (int col = 1; col < 5; ++col) grid.SetColWidth(col, 1000);
        const char* sections[] = {"A-A断面", "B-B断面", "C-C断面", "D-D断面"};
        for (int col = 1; col < 5; ++col) grid.SetGridCell(0, col, sections[col - 1], kAlignCentre);
    }
};

class FourSectionsView : protected platform::FormFirst<FourSectionsForm>, public FormView {
public:
    FourSectionsView(wxWindow* parent, FormContext& context) : FormFirst(context), FormView(parent, m_form) {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        grid = forms::MakeSummaryGrid(this, 1525, 60, 40);  // narrower than its 5200 twips
        // Added with neither proportion nor wxEXPAND, so the wide frame does not stretch the grid;
        // the missing room must come from the grid's own adjustment to its columns.
        sizer->Add(grid, 0);
        SetSizer(sizer);
        SetSummaryGrid(grid);
    }
    platform::FlexGrid* grid = nullptr;
};

TEST(FormSummaryGrid, ShowsEveryColumnWholeWhateverItsRoomInDialogUnits) {
    // Comes before the context, so the document is destroyed first.
    test_support::GlobalsScope globals;
    Context context;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "form", wxDefaultPosition, wxSize(700, 300));
    auto* view = new FourSectionsView(frame, context);
    frame->Show();
    view->OnInitialUpdate();
    guitest::PumpEvents();
    int columns = 0;
    // Sums the widths in pixels as the grid really has them, so the check holds for any font or
    // screen resolution.
    for (int col = 0; col < 5; ++col) columns += view->grid->GetColSize(col);
    // The client area is compared, not the whole window, since borders take no part in showing
    // columns.
    EXPECT_GE(view->grid->GetClientSize().x, columns) << "the last section (D-D) is cut: "
                                                      << view->grid->GetClientSize().x << " px for " << columns;
    frame->Destroy();
    guitest::PumpEvents();
}

}  // namespace
