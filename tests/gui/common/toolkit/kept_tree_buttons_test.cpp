// The trees' fold buttons drawn from kept pictures: each as the toolkit draws it, over the row's colour.

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "gui/gui_test_support.h"
#include "platform/ui/theme/kept_tree_buttons.h"

namespace {

// The toolkit's renderer, counting the buttons it is asked to draw.
class CountedButtons : public wxDelegateRendererNative {
public:
    CountedButtons() : wxDelegateRendererNative(wxRendererNative::GetDefault()) {}
    void DrawTreeItemButton(wxWindow* window, wxDC& dc, const wxRect& rect, int flags) override {
        ++drawn;
        wxDelegateRendererNative::DrawTreeItemButton(window, dc, rect, flags);
    }
    int drawn = 0;
};

// A button drawn by `renderer` at `rect` on a surface of the colour of a selected row.
wxImage DrawnButton(wxRendererNative& renderer, wxWindow& window, const wxRect& rect, int flags) {
    wxBitmap surface(40, 40, 24);
    {
        wxMemoryDC dc(surface);
        dc.SetBackground(wxBrush(wxColour(53, 132, 228)));
        dc.Clear();
        renderer.DrawTreeItemButton(&window, dc, rect, flags);
    }
    return surface.ConvertToImage();
}

int LargestDifference(const wxImage& a, const wxImage& b) {
    int largest = 0;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x) {
            largest = std::max({largest, std::abs(a.GetRed(x, y) - b.GetRed(x, y)),
                                std::abs(a.GetGreen(x, y) - b.GetGreen(x, y)),
                                std::abs(a.GetBlue(x, y) - b.GetBlue(x, y))});
        }
    return largest;
}

// GTK_THEME set for a test's run, and the one before put back.
class ThemeForTest {
public:
    explicit ThemeForTest(const char* theme) {
        const char* before = std::getenv("GTK_THEME");
        had_ = before != nullptr;
        if (had_) before_ = before;
        setenv("GTK_THEME", theme, 1);
    }
    ~ThemeForTest() {
        if (had_) setenv("GTK_THEME", before_.c_str(), 1);
        else unsetenv("GTK_THEME");
    }

private:
    bool had_ = false;
    std::string before_;
};

// The buttons' places: the trees' own sizes (16, 12), odd widths that the toolkit's centring rounds
// by a half pixel, and buttons wider or taller than square.
const wxRect kPlaces[] = {wxRect(3, 5, 16, 16), wxRect(20, 11, 12, 12), wxRect(9, 9, 9, 9),
                          wxRect(12, 6, 15, 15), wxRect(4, 4, 20, 20), wxRect(10, 7, 11, 16), wxRect(6, 12, 17, 9), wxRect(2, 3, 18, 18), wxRect(5, 5, 6, 6)};
const int kStates[] = {0, wxCONTROL_EXPANDED, wxCONTROL_CURRENT, wxCONTROL_EXPANDED | wxCONTROL_CURRENT};

std::string Described(const wxRect& place, int state) {
    std::string text = std::to_string(place.width) + " x " + std::to_string(place.height) + " px button, ";
    text += (state & wxCONTROL_EXPANDED) != 0 ? "unfolded" : "folded";
    if ((state & wxCONTROL_CURRENT) != 0) text += ", under the pointer";
    return text;
}

// Each button drawn from the kept picture looks as the toolkit draws it (alike to the rounding of its
// clear edges, over a selected row's colour), at every place, the second time from the picture
// the first one kept. `toolkitAsked` is how often the toolkit is asked for one picture.
void ExpectKeptButtonsLookAsTheToolkitDraws(int toolkitAsked) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "tree");
    frame->Show();
    guitest::PumpEvents();
    CountedButtons toolkit;
    platform::KeptTreeButtons kept(toolkit);
    for (const wxRect& place : kPlaces) {
        for (int state : kStates) {
            const std::string button = Described(place, state);
            const wxImage direct = DrawnButton(toolkit, *frame, place, state);
            EXPECT_GT(LargestDifference(direct, DrawnButton(toolkit, *frame, wxRect(0, 0, 1, 1), state)), 40)
                << button << ": the toolkit drew no button to compare with";
            toolkit.drawn = 0;
            EXPECT_LE(LargestDifference(DrawnButton(kept, *frame, place, state), direct), 2)
                << button << " looks other than the toolkit draws it";
            const wxRect moved(place.x + 1, place.y + 2, place.width, place.height);
            const wxImage again = DrawnButton(kept, *frame, moved, state);
            EXPECT_EQ(toolkit.drawn, toolkitAsked) << button << ": the toolkit was asked " << toolkit.drawn
                                                   << " times for its picture";
            EXPECT_LE(LargestDifference(again, DrawnButton(toolkit, *frame, moved, state)), 2)
                << button << ", drawn again from its kept picture elsewhere, looks other than the toolkit draws it";
        }
    }
    // A state the tree does not tell apart (the selection) draws from the same picture.
    toolkit.drawn = 0;
    const wxImage selected = DrawnButton(kept, *frame, kPlaces[0], wxCONTROL_EXPANDED | wxCONTROL_SELECTED);
    EXPECT_EQ(toolkit.drawn, 0);
    EXPECT_EQ(LargestDifference(selected, DrawnButton(kept, *frame, kPlaces[0], wxCONTROL_EXPANDED)), 0);
    frame->Destroy();
    guitest::PumpEvents();
}

// Under the default theme the pictures are made from the theme's arrows kept in the program, never
// by the toolkit, whose arrows are icons of the icon theme drawn by its SVG loader: loading both
// took some 5 ms of each program's start at the tree's first paint.
TEST(KeptTreeButtons, UnderTheDefaultThemeEachLooksAsTheToolkitDrawsItWithoutTheToolkitDrawingIt) {
    ExpectKeptButtonsLookAsTheToolkitDraws(0);
}

// Under another theme only the toolkit knows the arrow: it draws each size and state once.
TEST(KeptTreeButtons, UnderAnotherThemeTheToolkitDrawsEachSizeAndStateOnce) {
    ThemeForTest theme("HighContrast");
    ExpectKeptButtonsLookAsTheToolkitDraws(1);
}

// What each program's start installs is what the trees draw through.
TEST(KeptTreeButtons, AreWhatTheTreesDrawThroughOnceInstalled) {
    platform::InstallKeptTreeButtons();
    EXPECT_NE(dynamic_cast<platform::KeptTreeButtons*>(&wxRendererNative::Get()), nullptr);
    platform::InstallKeptTreeButtons();  // a second start keeps the one in place
    EXPECT_NE(dynamic_cast<platform::KeptTreeButtons*>(&wxRendererNative::Get()), nullptr);
}

}  // namespace
