// The check boxes' and radio buttons' marks drawn from the icon theme's kept pictures: each as the
// theme's own rule draws it.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/menu.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/renderer.h>
#include <wx/textctrl.h>

#include "gui/gui_test_support.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/theme/kept_indicators.h"

namespace {

// A check box or a radio button drawn by the toolkit's renderer at the mark's size.
wxImage DrawnMark(wxWindow& window, bool radio, int flags) {
    wxBitmap surface(24, 24, 24);
    {
        wxMemoryDC dc(surface);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        const wxRect place(4, 4, 16, 16);
        if (radio) wxRendererNative::GetDefault().DrawRadioBitmap(&window, dc, place, flags);
        else wxRendererNative::GetDefault().DrawCheckBox(&window, dc, place, flags);
    }
    return surface.ConvertToImage();
}

int MarkDifference(const wxImage& a, const wxImage& b) {
    int largest = 0;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            largest = std::max({largest, std::abs(a.GetRed(x, y) - b.GetRed(x, y)),
                                std::abs(a.GetGreen(x, y) - b.GetGreen(x, y)),
                                std::abs(a.GetBlue(x, y) - b.GetBlue(x, y))});
    return largest;
}

// The processor time of this thread drawing a checked check box and a checked radio button
// `times` times, each through a style context of its own as every new button has.
double SecondsDrawing(wxWindow& window, int times) {
    timespec start{}, end{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    for (int i = 0; i < times; ++i) {
        DrawnMark(window, false, wxCONTROL_CHECKED);
        DrawnMark(window, true, wxCONTROL_CHECKED);
    }
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    return static_cast<double>(end.tv_sec - start.tv_sec) + 1e-9 * static_cast<double>(end.tv_nsec - start.tv_nsec);
}

struct MarkCase {
    const char* name;
    bool radio;
    int flags;
};

TEST(KeptIndicators, EveryMarkLooksAsTheThemeDrawsItOnceKept) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "marks");
    frame->Show();
    guitest::PumpEvents();
    const MarkCase cases[] = {
        {"checked check box", false, wxCONTROL_CHECKED},
        {"mixed check box", false, wxCONTROL_UNDETERMINED},
        {"checked check box, disabled", false, wxCONTROL_CHECKED | wxCONTROL_DISABLED},
        {"checked check box under the pointer", false, wxCONTROL_CHECKED | wxCONTROL_CURRENT},
        {"checked radio button", true, wxCONTROL_CHECKED},
        {"checked radio button, disabled", true, wxCONTROL_CHECKED | wxCONTROL_DISABLED},
        {"mixed radio button", true, wxCONTROL_UNDETERMINED},
    };
    // The theme's own drawings first, then the kept ones.
    platform::RemoveKeptIndicators();
    std::vector<wxImage> theme;
    for (const MarkCase& mark : cases) theme.push_back(DrawnMark(*frame, mark.radio, mark.flags));
    const wxImage emptyBox = DrawnMark(*frame, false, 0), emptyRadio = DrawnMark(*frame, true, 0);
    ASSERT_TRUE(platform::InstallKeptIndicators()) << "the default theme's marks were not replaced";
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const MarkCase& mark = cases[i];
        const wxImage& empty = mark.radio ? emptyRadio : emptyBox;
        EXPECT_GT(MarkDifference(theme[i], empty), 40) << mark.name << ": the theme drew no mark to compare with";
        const wxImage kept = DrawnMark(*frame, mark.radio, mark.flags);
        EXPECT_GT(MarkDifference(kept, empty), 40) << mark.name << ": no mark drawn once kept";
        // Drawn at the mark's size rather than scaled to it: alike to the rounding of its edges.
        EXPECT_LE(MarkDifference(kept, theme[i]), 2) << mark.name << " looks other than the theme draws it";
        // Drawn again from the kept picture, the same.
        EXPECT_EQ(MarkDifference(DrawnMark(*frame, mark.radio, mark.flags), kept), 0) << mark.name;
    }
    // An empty box or radio button has no mark either way.
    EXPECT_EQ(MarkDifference(DrawnMark(*frame, false, 0), emptyBox), 0);
    EXPECT_EQ(MarkDifference(DrawnMark(*frame, true, 0), emptyRadio), 0);
    frame->Destroy();
    guitest::PumpEvents();
}

// The theme draws each mark anew from its SVG for every button; kept, a mark of a colour once
// drawn is copied (a tenth of the time or less: half is the bound).
TEST(KeptIndicators, AMarkOnceDrawnIsNotDrawnAgainFromItsSvg) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "marks");
    frame->Show();
    guitest::PumpEvents();
    platform::RemoveKeptIndicators();
    SecondsDrawing(*frame, 2);
    const double theme = SecondsDrawing(*frame, 30);
    ASSERT_TRUE(platform::InstallKeptIndicators());
    SecondsDrawing(*frame, 2);
    const double kept = SecondsDrawing(*frame, 30);
    EXPECT_LT(kept, theme / 2) << "the kept marks took " << kept * 1e3 << " ms against the theme's " << theme * 1e3
                               << " ms: each is drawn anew";
    frame->Destroy();
    guitest::PumpEvents();
}

// Under a theme of the desktop's other than the default, the theme's rules stay.
TEST(KeptIndicators, AnotherThemeKeepsItsOwnMarks) {
    platform::RemoveKeptIndicators();
    const char* before = std::getenv("GTK_THEME");
    const std::string kept = before != nullptr ? before : "";
    setenv("GTK_THEME", "HighContrast", 1);
    EXPECT_FALSE(platform::InstallKeptIndicators()) << "the default theme's marks put in another theme's place";
    if (before != nullptr) setenv("GTK_THEME", kept.c_str(), 1);
    else unsetenv("GTK_THEME");
    EXPECT_TRUE(platform::InstallKeptIndicators());
}

// The program's start leaves the marks to their first need (the main window shows none); each first
// user of a mark has the kept ones from the start of its own drawing: a dialog's check box, radio
// button or radio box as it is made (before it is laid out, when the toolkit works its style out),
// a menu as it opens, a grid's check cell as it is drawn.
struct FirstUse {
    const char* name;
    void (*use)(wxFrame& frame);
};

void MakeDialogOf(wxFrame& frame, void (*controls)(wxDialog& dialog)) {
    auto* dialog = new wxDialog(&frame, wxID_ANY, "options");
    controls(*dialog);
    dialog->Destroy();
}

TEST(KeptIndicators, AreKeptFromTheFirstMarkTheProgramMakes) {
    const FirstUse uses[] = {
        {"a dialog's check box",
         [](wxFrame& frame) {
             MakeDialogOf(frame, [](wxDialog& d) { (new wxCheckBox(&d, wxID_ANY, "kept"))->SetValue(true); });
         }},
        {"a dialog's radio button",
         [](wxFrame& frame) { MakeDialogOf(frame, [](wxDialog& d) { new wxRadioButton(&d, wxID_ANY, "one"); }); }},
        {"a dialog's radio box",
         [](wxFrame& frame) {
             MakeDialogOf(frame, [](wxDialog& d) {
                 const wxString choices[] = {"a", "b"};
                 new wxRadioBox(&d, wxID_ANY, "choice", wxDefaultPosition, wxDefaultSize, 2, choices);
             });
         }},
        {"a menu opened",
         [](wxFrame& frame) {
             wxMenu menu;
             menu.AppendCheckItem(wxID_ANY, "shown")->Check(true);
             wxMenuEvent opened(wxEVT_MENU_OPEN, wxID_ANY, &menu);
             opened.SetEventObject(&menu);
             frame.ProcessWindowEvent(opened);
         }},
        {"a grid's check cell drawn",
         [](wxFrame& frame) {
             auto* grid = new platform::FlexGrid(&frame, wxID_ANY, wxPoint(0, 0), wxSize(200, 100));
             grid->SetRows(2);
             grid->SetCols(2);
             grid->SetCellChecked(0, 0, platform::FlexGrid::kFlexChecked);
             bool drawn = false;
             grid->GetGridWindow()->Bind(wxEVT_PAINT, [&drawn](wxPaintEvent& event) {
                 event.Skip();
                 drawn = true;
             });
             grid->Refresh();
             guitest::PumpUntil([&drawn] { return drawn; }, std::chrono::seconds(5));
             guitest::PumpEvents();
             EXPECT_TRUE(drawn) << "the grid was never drawn";
             grid->Destroy();
         }},
    };
    for (const FirstUse& use : uses) {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "main");
        platform::RemoveKeptIndicators();
        platform::InstallKeptIndicatorsAtFirstNeed();
        // A window of controls without marks, as the main window is.
        new wxButton(frame, wxID_ANY, "button", wxPoint(0, 120));
        new wxTextCtrl(frame, wxID_ANY, "text", wxPoint(100, 120));
        frame->Show();
        guitest::PumpEvents();
        EXPECT_FALSE(platform::KeptIndicatorsInstalled())
            << use.name << ": the marks were kept before any was made (the icon theme loaded at the start)";
        use.use(*frame);
        EXPECT_TRUE(platform::KeptIndicatorsInstalled())
            << use.name << " took the theme's own marks, each drawn anew from its SVG";
        frame->Destroy();
        guitest::PumpEvents();
    }
    // The marks stay kept for the tests that follow, as they were.
    platform::RemoveKeptIndicators();
    EXPECT_TRUE(platform::InstallKeptIndicators());
}

}  // namespace
