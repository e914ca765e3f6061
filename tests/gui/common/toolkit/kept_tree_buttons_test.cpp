// The trees' fold buttons drawn from kept pictures: each as the toolkit draws it, over the row's colour.

#include <cstdlib>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "gui/gui_test_support.h"
#include "platform/ui/kept_tree_buttons.h"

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

TEST(KeptTreeButtons, EachSizeAndStateIsDrawnOnceAndLooksAsTheToolkitDrawsIt) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "tree");
    frame->Show();
    guitest::PumpEvents();
    CountedButtons toolkit;
    platform::KeptTreeButtons kept(toolkit);
    const int states[] = {0, wxCONTROL_EXPANDED, wxCONTROL_CURRENT, wxCONTROL_EXPANDED | wxCONTROL_CURRENT};
    const wxRect places[] = {wxRect(3, 5, 16, 16), wxRect(20, 11, 12, 12)};
    int expected = 0;
    for (const wxRect& place : places) {
        for (int state : states) {
            ++expected;
            const wxImage direct = DrawnButton(toolkit, *frame, place, state);
            toolkit.drawn = 0;
            // Drawn twice: the second from the picture kept by the first, at another place.
            DrawnButton(kept, *frame, place, state);
            const wxRect moved(place.x + 1, place.y + 2, place.width, place.height);
            const wxImage keptImage = DrawnButton(kept, *frame, moved, state);
            EXPECT_EQ(toolkit.drawn, 1) << "state " << state << ", " << place.width << " px";
            const wxImage shifted = DrawnButton(toolkit, *frame, moved, state);
            EXPECT_GT(LargestDifference(direct, DrawnButton(toolkit, *frame, wxRect(0, 0, 1, 1), state)), 40)
                << "the toolkit drew no button to compare with";
            // Alike to the rounding of its clear edges, over the row's colour.
            EXPECT_LE(LargestDifference(keptImage, shifted), 2) << "state " << state << ", " << place.width << " px";
        }
    }
    // A state the tree does not tell apart (the selection) draws from the same picture.
    toolkit.drawn = 0;
    DrawnButton(kept, *frame, places[0], wxCONTROL_EXPANDED | wxCONTROL_SELECTED);
    EXPECT_EQ(toolkit.drawn, 0);
    frame->Destroy();
    guitest::PumpEvents();
}

// What each program's start installs is what the trees draw through.
TEST(KeptTreeButtons, AreWhatTheTreesDrawThroughOnceInstalled) {
    platform::InstallKeptTreeButtons();
    EXPECT_NE(dynamic_cast<platform::KeptTreeButtons*>(&wxRendererNative::Get()), nullptr);
    platform::InstallKeptTreeButtons();  // a second start keeps the one in place
    EXPECT_NE(dynamic_cast<platform::KeptTreeButtons*>(&wxRendererNative::Get()), nullptr);
}

}  // namespace
