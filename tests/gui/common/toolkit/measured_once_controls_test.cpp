// Controls whose sizes are asked of the toolkit once and kept: a form's label, its read-only field,
// the blank cell of a row without a unit, a sheet's tab control and a unit caption take the sizes
// and look that the plain wx control, measured anew each time, would give them.

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

#include <dlfcn.h>

#include "common/ui/forms/view/form_controls.h"
#include "common/ui/markup_static.h"
#include "common/ui/sheets/view/option_page_controls.h"
#include "common/ui/sheets/view/tab_book.h"
#include "gui/gui_test_support.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/one_line_label.h"
#include "platform/ui/wx_text.h"

namespace {

// Whether GTK breaks the label's lines where it is narrower than its text.
bool BreaksLines(const wxStaticText& label) {
    using GetWrap = int (*)(void* label);
    static const auto getWrap = reinterpret_cast<GetWrap>(dlsym(RTLD_DEFAULT, "gtk_label_get_line_wrap"));
    return getWrap != nullptr && getWrap(label.GetHandle()) != 0;
}

struct Shown {
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "measure");
    wxPanel* panel = new wxPanel(frame);
    Shown() {
        frame->SetClientSize(800, 600);
        frame->Show();
        guitest::PumpEvents();
    }
    ~Shown() { frame->Destroy(); }
};

TEST(MeasuredOnceControls, AFormsLabelTakesTheSizeOfAWxLabelAndBreaksItsLinesOnlyWhenNarrowerThanItsText) {
    Shown shown;
    const char* texts[] = {"地盤と基礎底面の摩擦係数 tanφB", "基礎底面の粘着力 ＣB", "", "ｹｰｽ番号", "二行の\nラベル", "&Alt キー"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        auto* plain = new wxStaticText(shown.panel, wxID_ANY, U(text));
        auto* label = new platform::OneLineLabel(shown.panel, wxID_ANY, U(text));
        EXPECT_EQ(label->GetBestSize(), plain->GetBestSize()) << "a form's label is measured as a wx label";
        EXPECT_EQ(label->GetSize(), plain->GetSize()) << "a form's label takes the size of a wx label";
        EXPECT_FALSE(BreaksLines(*label)) << "a label as wide as its text has its lines left whole";
        // A new text: the label fits it as a wx label does.
        plain->SetLabel(U("上載土への根入れ深さ ｈ1"));
        label->SetLabel(U("上載土への根入れ深さ ｈ1"));
        EXPECT_EQ(label->GetSize(), plain->GetSize()) << "a form's label fits a new text as a wx label";
        // Laid out narrower than its text, it breaks its lines as a wx label does, also after it
        // has been measured again.
        label->SetSize(label->GetBestSize().x / 2, -1);
        EXPECT_TRUE(BreaksLines(*label)) << "a label narrower than its text breaks its lines";
        label->InvalidateBestSize();
        EXPECT_EQ(label->GetBestSize(), plain->GetBestSize());
        EXPECT_TRUE(BreaksLines(*label)) << "measuring a narrow label leaves its lines breaking";
        label->SetSize(label->GetBestSize());
        EXPECT_FALSE(BreaksLines(*label)) << "widened to its text, the label leaves its lines whole";
    }
}

TEST(MeasuredOnceControls, AFormsFieldTakesTheSizeOfAWxFieldInEachFontAndAlignment) {
    Shown shown;
    auto* larger = new wxPanel(shown.panel);
    wxFont font = shown.panel->GetFont();
    font.SetPointSize(font.GetPointSize() * 2);
    larger->SetFont(font);
    for (wxWindow* parent : {static_cast<wxWindow*>(shown.panel), static_cast<wxWindow*>(larger)}) {
        for (const bool right : {true, false}) {
            SCOPED_TRACE(std::string(parent == larger ? "larger font" : "panel's font") + (right ? ", right" : ", left"));
            // The plain wx field, measured by the toolkit, at the template's width.
            auto* plain = new wxTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                         wxTE_READONLY | (right ? wxTE_RIGHT : wxTE_LEFT));
            plain->SetMinSize(wxSize(platform::DialogSizeToPixels(*parent, 60, 0).x, -1));
            // The first of a kind is measured, the next ones take what it was given.
            for (int made = 0; made < 3; ++made) {
                wxTextCtrl* field = forms::MakeField(parent, wxID_ANY, 60, right);
                EXPECT_EQ(field->GetEffectiveMinSize(), plain->GetEffectiveMinSize())
                    << "field " << made << " asks the room of a wx field";
                EXPECT_EQ(field->GetSize(), plain->GetSize()) << "field " << made << " takes the size of a wx field";
                EXPECT_EQ(field->GetWindowStyleFlag() & (wxTE_READONLY | wxTE_RIGHT),
                          plain->GetWindowStyleFlag() & (wxTE_READONLY | wxTE_RIGHT));
            }
        }
    }
}

TEST(MeasuredOnceControls, ABlankCellIsTheRoomOfAnEmptyLabel) {
    Shown shown;
    auto* blank = new wxFlexGridSizer(1);
    forms::AddBlankLabel(shown.panel, blank);
    auto* label = new wxFlexGridSizer(1);
    label->Add(new wxStaticText(shown.panel, wxID_ANY, wxString()));
    EXPECT_EQ(blank->CalcMin(), label->CalcMin()) << "the blank cell takes the room of an empty label";
    delete blank;
    delete label;
}

TEST(MeasuredOnceControls, ASheetsTabControlAddsTheFrameTheToolkitReckons) {
    Shown shown;
    auto* book = new sheets::TabBook(shown.panel);
    // Room for its tabs, the larger font's too: a notebook laid out narrower than its tabs makes
    // the toolkit complain.
    book->SetSize(780, 560);
    book->AddPage(new wxPanel(book), U("橋軸方向"));
    book->AddPage(new wxPanel(book), U("橋軸直角方向"));
    const wxSize pages[] = {{0, 0}, {200, 100}, {537, 311}, {1, 1000}};
    for (const wxSize& page : pages)
        EXPECT_EQ(book->CalcSizeFromPage(page), book->wxNotebook::CalcSizeFromPage(page)) << page.x << " x " << page.y;
    // Another row of captions, another font: measured anew.
    book->SetPageText(1, U("ﾀｲﾌﾟⅡの地震動に対する照査"));
    EXPECT_EQ(book->CalcSizeFromPage(wxSize(200, 100)), book->wxNotebook::CalcSizeFromPage(wxSize(200, 100)));
    wxFont larger = book->GetFont();
    larger.SetPointSize(larger.GetPointSize() * 2);
    book->SetFont(larger);
    EXPECT_EQ(book->CalcSizeFromPage(wxSize(200, 100)), book->wxNotebook::CalcSizeFromPage(wxSize(200, 100)));
}

TEST(MeasuredOnceControls, AUnitCaptionTakesTheSizeOfItsMarkupInItsFont) {
    Shown shown;
    auto* first = new CMarkupStatic(shown.panel, wxID_ANY);
    first->TakeFontOf(*shown.panel);
    first->SetLabel("kN/@RU[m][2]");
    auto* second = new CMarkupStatic(shown.panel, wxID_ANY);
    second->TakeFontOf(*shown.panel);
    second->SetLabel("kN/@RU[m][2]");
    EXPECT_EQ(second->GetSize(), first->GetSize()) << "captions of the same unit take the same size";
    second->SetLabel("kN/@RU[m][3]");
    const wxSize cubic = second->GetSize();
    second->SetLabel("kN");
    EXPECT_LT(second->GetSize().x, cubic.x) << "a shorter unit gives a narrower caption";
    second->SetTextHeight(first->GetTextHeight() * 2);
    EXPECT_GT(second->GetSize().y, first->GetSize().y) << "a taller font gives a taller caption";
}

// A titled frame of an option page keeps the room its title takes: it is the room a wx frame of the
// same title and font takes, before and after the window is on the screen, and after the title or
// the font changes.
TEST(MeasuredOnceControls, AGroupsFrameKeepsTheBordersOfAWxFrameOfItsTitleAndFont) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "measure");
    auto* panel = new wxPanel(frame);
    struct Pair {
        wxStaticBox* plain;
        wxStaticBox* kept;
    };
    std::vector<Pair> pairs;
    auto* column = new wxBoxSizer(wxVERTICAL);
    for (const char* title : {"断面計算の基準方向", "", "σbtの取扱"}) {
        wxStaticBoxSizer* group = sheets::option_controls::GroupBox(wxVERTICAL, panel, U(title));
        column->Add(group);
        pairs.push_back({new wxStaticBox(panel, wxID_ANY, U(title)), group->GetStaticBox()});
    }
    panel->SetSizer(column);
    const auto borders = [](const wxStaticBox& box) {
        int top = -1, other = -1;
        box.GetBordersForSizer(&top, &other);
        return wxSize(other, top);
    };
    const auto expectSame = [&](const char* when) {
        for (const Pair& pair : pairs) {
            SCOPED_TRACE(std::string(when) + ", title " + pair.plain->GetLabel().utf8_string());
            EXPECT_EQ(borders(*pair.kept), borders(*pair.plain)) << "a group's frame takes other room than a wx frame";
        }
    };
    expectSame("before the window is shown");
    frame->SetClientSize(600, 400);
    frame->Show();
    guitest::PumpEvents();
    expectSame("on the screen");
    // A font twice the size.
    for (const Pair& pair : pairs) {
        wxFont font = pair.plain->GetFont();
        font.SetPointSize(font.GetPointSize() * 2);
        pair.plain->SetFont(font);
        pair.kept->SetFont(font);
    }
    guitest::PumpEvents();
    expectSame("in a larger font");
    // A title where there was none: a frame without a title takes other room at its top.
    ASSERT_NE(borders(*pairs[1].plain), borders(*pairs[0].plain)) << "the toolkit gives an untitled frame the room of a titled one";
    pairs[1].plain->SetLabel(U("部材の状態"));
    pairs[1].kept->SetLabel(U("部材の状態"));
    expectSame("with a new title");
    frame->Destroy();
}

}  // namespace
