// The splash window at start-up: the program's picture and version for two seconds, closed early
// by a key or mouse press that goes no further, one at a time, and none with --no-splash.

#include <chrono>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/weakref.h>

#include "gui/gui_test_support.h"
#include "pier/ui/frame/view/splash_window.h"

namespace {

using pier::ui::CSplashWindow;

class SplashWindow : public ::testing::Test {
protected:
    void SetUp() override {
        owner_ = new wxFrame(nullptr, wxID_ANY, "owner", wxDefaultPosition, wxSize(300, 200));
        owner_->Show();
        CSplashWindow::EnableSplash(true);
    }
    void TearDown() override {
        CSplashWindow::HideSplashScreen();
        CSplashWindow::EnableSplash(false);
        if (owner_) owner_->Destroy();
        guitest::PumpEvents();
    }
    wxWeakRef<wxFrame> owner_;
};

TEST_F(SplashWindow, ShowsThePictureAndTheVersionAndClosesAfterTwoSeconds) {
    const auto start = std::chrono::steady_clock::now();
    CSplashWindow::ShowSplashScreen(owner_);
    CSplashWindow* splash = CSplashWindow::Current();
    ASSERT_NE(splash, nullptr);
    // No events are pumped until the checks are done: the splash closes itself after two seconds,
    // which a busy machine can take to pump them, and the pointer would then be left dangling.
    EXPECT_TRUE(splash->IsShown());
    EXPECT_EQ(splash->GetClientSize(), wxSize(560, 300));
    EXPECT_EQ(splash->VersionText(), "Version 4.11");

    // The picture with the version in blue at (380, 125).
    wxBitmap painted(560, 300);
    {
        wxMemoryDC dc(painted);
        splash->Draw(dc);
    }
    const wxImage image = painted.ConvertToImage();
    int blue = 0;
    for (int y = 125; y < 160; ++y)
        for (int x = 380; x < 540; ++x)
            if (image.GetRed(x, y) < 80 && image.GetGreen(x, y) < 80 && image.GetBlue(x, y) > 200) ++blue;
    EXPECT_GT(blue, 100) << "the version text is drawn in blue";

    wxWeakRef<wxWindow> gone = splash;
    EXPECT_TRUE(guitest::PumpUntil([&] { return !gone; }, std::chrono::milliseconds(4000)));
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_GE(elapsed, std::chrono::milliseconds(1900));
    EXPECT_EQ(CSplashWindow::Current(), nullptr);
}

TEST_F(SplashWindow, AKeyPressClosesItAndGoesNoFurther) {
    CSplashWindow::ShowSplashScreen(owner_);
    ASSERT_NE(CSplashWindow::Current(), nullptr);
    bool reached = false;
    owner_->Bind(wxEVT_KEY_DOWN, [&](wxKeyEvent&) { reached = true; });
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = 'A';
    key.SetEventObject(owner_);
    owner_->GetEventHandler()->ProcessEvent(key);
    EXPECT_FALSE(reached) << "the press that closes the splash is swallowed";
    EXPECT_EQ(CSplashWindow::Current(), nullptr);
    // Once the splash is gone, keys pass.
    owner_->GetEventHandler()->ProcessEvent(key);
    EXPECT_TRUE(reached);
}

TEST_F(SplashWindow, AMousePressClosesItToo) {
    CSplashWindow::ShowSplashScreen(owner_);
    ASSERT_NE(CSplashWindow::Current(), nullptr);
    wxMouseEvent move(wxEVT_MOTION);
    owner_->GetEventHandler()->ProcessEvent(move);
    EXPECT_NE(CSplashWindow::Current(), nullptr) << "moving the mouse does not close it";
    wxMouseEvent press(wxEVT_RIGHT_DOWN);
    EXPECT_TRUE(owner_->GetEventHandler()->ProcessEvent(press));
    EXPECT_EQ(CSplashWindow::Current(), nullptr);
}

TEST_F(SplashWindow, ASecondShowCreatesNothing) {
    CSplashWindow::ShowSplashScreen(owner_);
    CSplashWindow* first = CSplashWindow::Current();
    ASSERT_NE(first, nullptr);
    const size_t windows = wxTopLevelWindows.size();
    CSplashWindow::ShowSplashScreen(owner_);
    EXPECT_EQ(CSplashWindow::Current(), first);
    EXPECT_EQ(wxTopLevelWindows.size(), windows);
}

TEST_F(SplashWindow, TheCommandLineSwitchDisablesItAndEveryEventPasses) {
    wxArrayString args;
    args.push_back("velquin");
    args.push_back("pier.zwd");
    EXPECT_TRUE(CSplashWindow::ShowSplashFromCommandLine(args));
    EXPECT_EQ(args.size(), 2u);
    args.Insert("--no-splash", 1);
    EXPECT_FALSE(CSplashWindow::ShowSplashFromCommandLine(args));
    // The switch leaves the command line, whose first argument names the document again.
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(args[1], "pier.zwd");

    CSplashWindow::EnableSplash(false);
    CSplashWindow::ShowSplashScreen(owner_);
    EXPECT_EQ(CSplashWindow::Current(), nullptr);
    wxKeyEvent key(wxEVT_KEY_DOWN);
    EXPECT_FALSE(CSplashWindow::PreTranslateAppEvent(key));
}

}  // namespace
