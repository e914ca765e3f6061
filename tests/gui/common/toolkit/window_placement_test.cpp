// Where a dialog opens on a laptop's 1366 x 768 screen: centred on the window it came from, moved
// inside the screen when centring would put an edge beyond it, and shrunk to the screen only when it
// is larger; a dialog that grows once its values are in still opens wholly on the screen.

#include <chrono>

#include <dlfcn.h>

#include <gtest/gtest.h>
#include <wx/filedlg.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include "gui/common/user_actions.h"
#include "platform/ui/window_placement.h"

namespace {

const wxRect kLaptop(0, 0, 1366, 768);

struct PlacementCase {
    const char* what;
    wxRect owner;
    wxSize size;
    wxRect expected;  // worked out by hand: x = owner centre - width / 2, then kept on the screen
};

TEST(WindowPlacement, CentresOnItsOwnerAndKeepsEveryEdgeOnTheScreen) {
    const PlacementCase cases[] = {
        // 450 - 327 = 123, 320 - 218 = 102
        {"a small dialog on the main window", {0, 0, 900, 640}, {654, 436}, {123, 102, 654, 436}},
        // 450 - 417 = 33; 320 - 363 = -43, kept at the top
        {"a tall dialog on the main window", {0, 0, 900, 640}, {834, 727}, {33, 0, 834, 727}},
        // centred on the tall one: 33 + 417 - 327 = 123, 363 - 218 = 145
        {"a dialog on a dialog", {33, 0, 834, 727}, {654, 436}, {123, 145, 654, 436}},
        // 1150 - 200 = 950 (within 1366 - 400 = 966), 600 - 150 = 450 (within 768 - 300 = 468)
        {"an owner near the corner", {1000, 500, 300, 200}, {400, 300}, {950, 450, 400, 300}},
        // 1300 - 200 = 1100 kept at 966; 700 - 150 = 550 kept at 468
        {"an owner past the corner", {1200, 600, 200, 200}, {400, 300}, {966, 468, 400, 300}},
        // (1366 - 400) / 2 = 483, (768 - 250) / 2 = 259
        {"no owner: centred on the screen", {}, {400, 250}, {483, 259, 400, 250}},
        {"larger than the screen: the screen", {0, 0, 900, 640}, {1400, 900}, {0, 0, 1366, 768}},
    };
    for (const PlacementCase& c : cases) {
        const wxRect place = platform::PlaceOnScreen(c.owner, c.size, kLaptop);
        EXPECT_EQ(place, c.expected) << c.what << ": at +" << place.x << "+" << place.y << " " << place.width << " x "
                                     << place.height;
        EXPECT_TRUE(kLaptop.Contains(place)) << c.what << ": beyond the screen";
    }
}

// A rebar dialog's way: small as it is built, 834 x 727 once its values are in, and placed then, as the
// programs' dialog keys place every dialog once its fields are fitted (dialog_keys.cpp; the desktop
// walks of both programs check every dialog they open lies on the screen). The test places it
// itself: the programs' keys, once installed, would stay for the tests that follow in this process.
class GrowingDialog : public wxDialog {
public:
    explicit GrowingDialog(wxWindow* parent) : wxDialog(parent, wxID_ANY, "grows") {
        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(new wxButton(this, wxID_OK, "OK"), 0, wxALL, 6);
        SetSizerAndFit(column);
        Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent& event) {
            event.Skip();
            SetSize(wxSize(834, 727));
            platform::PlaceOnScreen(*this);
        });
    }
};

TEST(WindowPlacement, ADialogThatGrowsAsItOpensStillOpensOnTheScreenCentredOnItsWindow) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "main", wxPoint(0, 0), wxSize(900, 640));
    frame->Show();
    guitest::PumpEvents();
    wxRect frameRect, owner;
    {
        GrowingDialog dialog(frame);
        guitest::DialogRun run;
        run.Run(dialog, [&] {
            guitest::Settle();
            frameRect = dialog.GetScreenRect();
            owner = frame->GetScreenRect();
            dialog.EndModal(wxID_CANCEL);
        });
    }
    frame->Destroy();
    guitest::PumpEvents();
    EXPECT_TRUE(kLaptop.Contains(frameRect)) << "opened at +" << frameRect.x << "+" << frameRect.y << " "
                                             << frameRect.width << " x " << frameRect.height;
    EXPECT_EQ(frameRect.GetSize(), wxSize(834, 727));
    EXPECT_NEAR(frameRect.x + frameRect.width / 2, owner.x + owner.width / 2, 1) << "not centred on its window";
}

// The toolkit's file chooser sizes itself as it maps (1096 x 822, above and below a laptop's screen):
// opened from a 900 x 640 main window it ends within the screen, centred on that window. Its size is
// the toolkit's window's, read from the toolkit (wx does not follow it).
TEST(WindowPlacement, TheFileChooserOpensWithinTheScreenCentredOnItsWindow) {
    using GetSize = void (*)(void*, int*, int*);
    const auto getSize = reinterpret_cast<GetSize>(dlsym(RTLD_DEFAULT, "gtk_window_get_size"));
    const auto getPosition = reinterpret_cast<GetSize>(dlsym(RTLD_DEFAULT, "gtk_window_get_position"));
    ASSERT_NE(getSize, nullptr);
    ASSERT_NE(getPosition, nullptr);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "main", wxPoint(0, 0), wxSize(900, 640));
    frame->Show();
    guitest::PumpEvents();
    wxRect chooserRect;
    {
        wxFileDialog chooser(frame, "開く", wxString(), wxString(), "*.zwd", wxFD_OPEN);
        platform::SizeFileChooser(chooser, frame);
        guitest::DialogRun run;
        run.Run(chooser, [&] {
            guitest::Settle();
            guitest::PumpUntil([] { return false; }, std::chrono::milliseconds(300));
            getSize(chooser.GetHandle(), &chooserRect.width, &chooserRect.height);
            getPosition(chooser.GetHandle(), &chooserRect.x, &chooserRect.y);
            chooser.EndModal(wxID_CANCEL);
        });
    }
    frame->Destroy();
    guitest::PumpEvents();
    EXPECT_TRUE(kLaptop.Contains(chooserRect)) << "the chooser at +" << chooserRect.x << "+" << chooserRect.y << " "
                                               << chooserRect.width << " x " << chooserRect.height;
    // 900 x 600 centred on the 900 x 640 window: +0+20.
    EXPECT_EQ(chooserRect, wxRect(0, 20, 900, 600));
}

}  // namespace
