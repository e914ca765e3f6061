// The abutment's figures on the screen and its splash window. The overview of two small abutments
// (two steps on piles, one step direct) painted in a window as the overview pane will paint it
// (0.1 mm, y upward from the bottom-left corner, the view's 2.8 mm font); the reaction figure in a
// report-sized box; each kept as a picture (guitest::SaveShot, in $ZW_SHOTS) to be looked at. The
// splash: "Version 4.06" in red at (50, 80) over bitmap 111, closed by a key or a mouse button, none
// without its picture or with --no-splash.

#include "abutment/app/splash_window.h"
#include "abutment/calc/sketch/pile_draw_build.h"
#include "abutment/calc/support/small_abutments.h"
#include "abutment/figures/loads/anyload_figure.h"
#include "abutment/figures/loads/earth_intensity_figure.h"
#include "abutment/figures/loads/overload_figure.h"
#include "abutment/figures/members/member_section_figure.h"
#include "abutment/figures/members/wall_structure_figure.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "abutment/figures/loads/earth_pressure_diagram.h"
#include "abutment/figures/loads/reaction_figure.h"
#include "abutment/calc/earth/earth_press_selection.h"
#include "common/model/loads/anyload_info.h"
#include "common/model/soil/earth_press_info.h"
#include "abutment/figures/structure/structure_figure.h"
#include "common/graphics/wx/wx_drawing_surface.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/weakref.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace {

using abutment::CTarvoACalc;

// Logical units of the LoMetric map mode, 0.1 mm each, so 28 is 2.8 mm. The page branch of
// PaintFigure uses 11 instead, since its units are pixels.
constexpr int kOverviewFontHeight = 28;

// Paints through the drawing surface: the overview pane's way, in 0.1 mm with y upward from the
// bottom-left corner; or a report page's, in pixels with y downward, into a box 10 pixels in.
void PaintFigure(wxDC& dc, wxSize client, bool page,
                 const std::function<void(graphics::WxDrawingSurface&, graphics::Rect)>& draw) {
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    // The map mode decides what all later coordinates mean. At 96 pixels an inch one pixel is 254
    // / 96, about 2.65 LoMetric units, so a window 900 pixels wide gives a box about 2381 units
    // wide; in Text mode a unit is one pixel.
    graphics::WxDrawingSurface surface(dc, page ? graphics::MapMode::Text : graphics::MapMode::LoMetric, 96);
    graphics::Font font;
    font.face = "ＭＳ ゴシック";
    font.height = page ? 11 : kOverviewFontHeight;
    font.weight = 400;
    surface.SetFont(font);
    if (page) {
        // Here top is less than bottom: a 436 x 152 client gives the box {10, 10, 426, 142}.
        draw(surface, {10, 10, client.x - 10, client.y - 10});
        return;
    }
    // The origin has to move to the bottom edge before ToLogical is asked for the top-right
    // corner, because that conversion depends on it. With the origin there, device row 0 becomes a
    // positive y.
    surface.SetDeviceOrigin({0, client.y});
    const graphics::Point topRight = surface.ToLogical({client.x, 0});
    // The box has top above bottom in value, with bottom 0, so a figure's height is top - bottom
    // here, but bottom - top in the page branch. Callers that work out a size must follow the mode
    // they chose.
    draw(surface, {0, topRight.y, topRight.x, 0});
}

// A window that paints a figure, and the same figure in a bitmap for the checks.
class FigureWindow {
public:
    // Showing the frame and pumping events can run the paint handler before the constructor
    // returns. Whatever the draw function captures by reference must therefore be ready beforehand
    // and outlive this object, which is why the tests finish their model before they create the
    // window.
    FigureWindow(const std::string& title, wxSize size, bool page,
                 std::function<void(graphics::WxDrawingSurface&, graphics::Rect)> draw)
        : draw_(std::move(draw)), size_(size), page_(page) {
        frame_ = new wxFrame(nullptr, wxID_ANY, wxString::FromUTF8(title), wxDefaultPosition, wxDefaultSize);
        // The panel is a child of the frame, which deletes it, so no pointer to it is kept.
        auto* panel = new wxPanel(frame_, wxID_ANY, wxDefaultPosition, size);
        frame_->SetClientSize(size);
        // The handler holds this, so the object must stay in place as long as its frame can still
        // paint.
        panel->Bind(wxEVT_PAINT, [this, panel](wxPaintEvent&) {
            wxPaintDC dc(panel);
            PaintFigure(dc, panel->GetClientSize(), page_, draw_);
        });
        frame_->Show();
        guitest::PumpEvents();
    }
    // Destroy on a top-level window only queues the deletion. Pumping events lets it happen while
    // draw_ and the other members still exist for a late paint. The weak reference is empty if the
    // frame has already gone, and then nothing is destroyed twice.
    ~FigureWindow() {
        if (frame_) frame_->Destroy();
        guitest::PumpEvents();
    }
    wxFrame& Frame() { return *frame_; }
    // Calls the draw function again on an off-screen 24-bit bitmap, so the pixel checks don't
    // depend on whether the window was covered or has painted yet. Side effects of the draw
    // function, such as setting drawn, happen again with each call.
    wxImage Render() const {
        wxBitmap bitmap(size_.x, size_.y, 24);
        {
            // The inner block ends the memory DC's life, which releases the bitmap, before the
            // bitmap is converted to an image.
            wxMemoryDC dc(bitmap);
            PaintFigure(dc, size_, page_, draw_);
        }
        return bitmap.ConvertToImage();
    }

private:
    std::function<void(graphics::WxDrawingSurface&, graphics::Rect)> draw_;
    wxSize size_;
    bool page_;
    wxWeakRef<wxFrame> frame_;
};

int CountPixels(const wxImage& image, const std::function<bool(unsigned char, unsigned char, unsigned char)>& is) {
    int n = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (is(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y))) ++n;
    return n;
}

// Compares the sum of the channels with 300, so strong single colours count as dark too: pure red
// or pure blue sums to 255 and passes, while yellow sums to 510 and white to 765 and both fail.
bool IsDark(unsigned char r, unsigned char g, unsigned char b) { return r + g + b < 3 * 100; }

TEST(AbutmentFiguresOnScreen, TheOverviewOfTwoAbutmentsInAWindow) {
    test_support::GlobalsScope globals;
    struct Case {
        const char* shot;
        abutment::test::SmallAbutmentOptions options;
        bool piles;
    };
    const Case cases[] = {{"tamsolo_overview_two_steps_piles", {2, 1, false, 1}, true},
                          {"tamsolo_overview_one_step_direct", {1, 0, true, 0}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        auto model = abutment::test::MakeSmallAbutment(c.options);
        if (c.piles) {
            model->SetFoundationType(1);
            abutment::test::SetSmallPileRows(*model);
            // The pile elements are built after the foundation type and the rows are set, and
            // before the window exists, since its first paint already reads the model.
            ASSERT_EQ(abutment::calc::BuildPileDrawElements(*model, 1.0), 1);
        }
        CWaterLevelInfo water;
        water.m_nBuoyancy = 1;
        water.m_dHw = 2.0;
        model->SetWaterLevel(water, 0);
        // Starts at a value the check rejects, so a draw function that was never called cannot
        // pass for a success.
        int drawn = -1;
        // y runs upward in this mode, so the height is top - bottom; 900 x 600 pixels come to
        // about 2381 x 1588 units.
        FigureWindow window(c.shot, wxSize(900, 600), false, [&](graphics::WxDrawingSurface& surface, graphics::Rect box) {
            drawn = abutment::figures::DrawStructureOverview(surface, box, *model, {box.right, box.top - box.bottom});
        });
        // Rendering comes before the check of drawn, so the result is there even if the window
        // itself has not painted yet.
        const wxImage image = window.Render();
        EXPECT_EQ(drawn, 1);
        // The thresholds are low floors, 2000 of 540000 pixels here, and not exact counts, which
        // leaves room for differences in fonts and smoothing.
        EXPECT_GT(CountPixels(image, IsDark), 2000) << "outlines, dimensions and their texts";
        EXPECT_GT(CountPixels(image, [](auto r, auto g, auto b) { return b > 200 && r < 80 && g < 80; }), 20)
            << "the water level in blue";
        guitest::SaveShot(window.Frame(), c.shot);
    }
}

TEST(AbutmentFiguresOnScreen, AnOverviewTooNarrowShowsItsFailureText) {
    test_support::GlobalsScope globals;
    auto model = abutment::test::MakeSmallAbutment({1, 0, false, 0});
    // 100 pixels are only about 265 units, or 26 mm, across. The result of the draw call is not
    // looked at; the test relies on the red pixels alone.
    FigureWindow window("tamsolo_overview_failure", wxSize(100, 300), false, [&](graphics::WxDrawingSurface& surface, graphics::Rect box) {
        abutment::figures::DrawStructureOverview(surface, box, *model, {box.right, box.top - box.bottom});
    });
    const wxImage image = window.Render();
    EXPECT_GT(CountPixels(image, [](auto r, auto g, auto b) { return r > 200 && g < 60 && b < 60; }), 50)
        << "the text's red background";
    guitest::SaveShot(window.Frame(), "tamsolo_overview_failure");
}

// The figures of the members in boxes of their report sections (96 pixels an inch: about 3.8 a mm):
// the intensity with its acting width (110 × 35 mm), the overload (120 × 45), the wall (120 × 70) of
// both wall shapes, and the wall's section with both faces (140 × 50).
TEST(AbutmentFiguresOnScreen, TheMemberFiguresInReportBoxes) {
    test_support::GlobalsScope globals;
    auto constant = abutment::test::MakeSmallAbutment({1, 0, false, 0});
    auto varying = abutment::test::MakeSmallAbutment({1, 0, true, 0});
    for (auto* model : {constant.get(), varying.get()}) {
        // The whole record is read, two fields are changed and it is written back, so the other
        // wall values stay as the model made them.
        abutment::CTarvoStructWall wall;
        model->GetStructWall(wall);
        wall.m_dHw = 6.0;
        // Derived from the record's own widths, so the difference agrees with m_dBS, m_dBP and
        // m_dBW whichever wall shape the model has.
        wall.m_dThicknessDifference = wall.m_dBS + wall.m_dBP - wall.m_dBW;
        model->SetStructWall(wall);
    }
    std::unique_ptr<CRcBase> section = CreateRcSection(kRcRectangleDbl);
    section->SetWidth(1000.0);
    section->SetHeight(800.0);
    for (const int face : {0, 1}) {
        // The layer count is set before the layers are fetched by index. Both faces get the same
        // bars, and the centroid of 150 is the mean of the covers 100 and 200.
        section->SetLayerCount(face, 2);
        section->GetBarLayer(face, 0)->SetCover(100.0);
        section->GetBarLayer(face, 1)->SetCover(200.0);
        section->SetFaceBarCentroid(face, 150.0);
    }
    // Each size is the report section in pixels plus the 10-pixel margin on both sides: 110 mm x
    // 96 / 25.4 is about 416, and 20 more gives 436; 35 mm gives 132 + 20 = 152. A new case needs
    // the same addition, or its figure is drawn in a smaller box than its report section.
    struct Case {
        const char* shot;
        wxSize size;
        std::function<void(graphics::WxDrawingSurface&, graphics::Rect&)> draw;
    };
    const Case cases[] = {
        {"tamsolo_intensity_width", wxSize(436, 152),
         [](graphics::WxDrawingSurface& s, graphics::Rect& box) {
             abutment::figures::DrawEarthPressureIntensityFigure(s, box, 1, {{4.0, 12.0, 20.5, 31.0}, {1.0, 1.5, 1.0}, 1.2},
                                                                 2, {true, 4.0, 3.5});
         }},
        {"tamsolo_overload", wxSize(474, 190),
         [&](graphics::WxDrawingSurface& s, graphics::Rect& box) { abutment::figures::DrawOverloadFigure(*constant, s, box); }},
        {"tamsolo_wall_constant", wxSize(474, 285),
         [&](graphics::WxDrawingSurface& s, graphics::Rect& box) {
             abutment::figures::DrawWallStructureFigure(*constant, s, box);
         }},
        {"tamsolo_wall_varying", wxSize(474, 285),
         [&](graphics::WxDrawingSurface& s, graphics::Rect& box) {
             abutment::figures::DrawWallStructureFigure(*varying, s, box);
         }},
        {"tamsolo_wall_section", wxSize(549, 209),
         [&](graphics::WxDrawingSurface& s, graphics::Rect& box) {
             // The figure gets a plain pointer; section keeps ownership and is declared before the
             // cases, so it outlives every window that draws it.
             abutment::figures::DrawMemberSectionFigure(s, box, section.get(), 1, false, true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        // The draw functions of the cases take the box by reference and may change it. The
        // lambda's box is its own copy, so the next paint starts from the full box again.
        FigureWindow window(c.shot, c.size, true, [&](graphics::WxDrawingSurface& surface, graphics::Rect box) {
            c.draw(surface, box);
        });
        EXPECT_GT(CountPixels(window.Render(), IsDark), 200);
        guitest::SaveShot(window.Frame(), c.shot);
    }
}

TEST(AbutmentFiguresOnScreen, TheReactionFiguresInAReportBox) {
    test_support::GlobalsScope globals;
    auto model = abutment::test::MakeSmallAbutment({1, 0, false, 1});
    for (const int direction : {0, 1}) {
        const std::string shot = "tamsolo_reaction_figure_" + std::to_string(direction);
        // The lambda refers to the loop's direction and the window is destroyed at the end of each
        // pass, so no paint can see another pass's value.
        FigureWindow window(shot, wxSize(400, 260), true, [&](graphics::WxDrawingSurface& surface, graphics::Rect box) {
            abutment::figures::DrawSuperstructureReactionFigure(*model, surface, box, direction);
        });
        EXPECT_GT(CountPixels(window.Render(), IsDark), 300);
        guitest::SaveShot(window.Frame(), shot);
    }
}

TEST(AbutmentFiguresOnScreen, TheEarthPressureDiagramsInAReportBox) {
    test_support::GlobalsScope globals;
    auto model = abutment::test::MakeSmallAbutment({1, 1, false, 0});
    // The call returns a reference, so the assignments below change the model's record directly
    // and no setter follows. The second and third arguments match the member and abutmentBack of
    // the cases further down: 3 and 1 here, 1 and 1 for the wall, 3 and 0 for the step.
    CEarthPressInfo& whole = abutment::calc::GetEarthPressInfo(*model, 3, 1, 0);
    whole.m_nInputMethod = 0;
    whole.m_dH = 5.5;
    whole.m_dC = 10.0;
    whole.m_dAlpha = 10.0;
    CEarthPressInfo& wall = abutment::calc::GetEarthPressInfo(*model, 1, 1, 0);
    // This record uses the other input method, with values entered in m_input, where the two
    // records with method 0 are given m_dH.
    wall.m_nInputMethod = 1;
    wall.m_input[0].m_dY = {2.0, 1.5};
    wall.m_input[1].m_dY = {2.5, 0.0};
    CEarthPressInfo& step = abutment::calc::GetEarthPressInfo(*model, 3, 0, 0);
    step.m_nInputMethod = 0;
    step.m_dH = 1.0;
    step.m_blocks[0].m_dValue2 = 0.5;
    struct Case {
        const char* shot;
        int member, force, abutmentBack;
    };
    for (const Case& c : {Case{"tamsolo_earth_pressure_whole", 3, 0, 1}, Case{"tamsolo_earth_pressure_whole_force", 3, 1, 1},
                          Case{"tamsolo_earth_pressure_wall_entered", 1, 0, 1},
                          Case{"tamsolo_earth_pressure_step_back", 3, 1, 0}}) {
        FigureWindow window(c.shot, wxSize(500, 380), true, [&](graphics::WxDrawingSurface& surface, graphics::Rect box) {
            // In page mode y runs downward, so the height is bottom - top: 500 x 380 pixels give a
            // size of 480 x 360.
            const graphics::Size size{box.right - box.left, box.bottom - box.top};
            // The order here is abutmentBack and then force, the reverse of the fields in Case.
            // All are plain ints, so a swap would compile without a word.
            abutment::figures::DrawEarthPressureDiagram(*model, surface, c.member, 0, box, size, c.abutmentBack, c.force);
        });
        const wxImage image = window.Render();
        // Yellow is demanded only of member 3. For member 1 the limit is -1, which any count
        // exceeds, so that case is judged by its dark pixels alone.
        EXPECT_GT(CountPixels(image, [](auto r, auto g, auto b) { return r > 200 && g > 200 && b < 60; }),
                  c.member == 3 ? 200 : -1)
            << c.shot << ": the yellow pressure triangle";
        EXPECT_GT(CountPixels(image, IsDark), 300) << c.shot;
        guitest::SaveShot(window.Frame(), c.shot);
    }
}

TEST(AbutmentFiguresOnScreen, TheArbitraryLoadsInAReportBox) {
    test_support::GlobalsScope globals;
    auto model = abutment::test::MakeSmallAbutment({1, 1, false, 0});
    const struct {
        int form;
        std::array<double, 6> values;
    } loads[] = {{0, {100, 0, 0, 1.5, 2.0, 0}}, {2, {30, 0, 0, -1.0, 0.0, 0}}, {3, {0, 10, 20, -2.5, 1.0, 0}},
                 {5, {0, 10, 20, 2.0, 6.0, 0}}};
    for (const auto& l : loads) {
        CAnyloadInfo load;
        load.m_nLoadForm = l.form;
        load.m_dValues = l.values;
        // Loads are added in the order of the table, so index 0 to 3 in the loop below picks forms
        // 0, 2, 3 and 5. A load added to the table needs the loop's bound of 4 raised as well.
        model->AddAnyload(load);
    }
    for (int index = 0; index < 4; ++index) {
        const std::string shot = "tamsolo_anyload_" + std::to_string(index);
        int drawn = -1;
        FigureWindow window(shot, wxSize(360, 260), true, [&](graphics::WxDrawingSurface& surface, graphics::Rect box) {
            drawn = abutment::figures::DrawAnyloadFigure(*model, surface, box, 0, index);
        });
        EXPECT_GT(CountPixels(window.Render(), IsDark), 300) << shot;
        EXPECT_EQ(drawn, 1) << shot;
        guitest::SaveShot(window.Frame(), shot);
    }
}

// The splash is reached through static calls, so its state outlasts a single test; SetUp switches
// it on and TearDown closes it and switches it off again. The globals member is constructed before
// SetUp changes g_AbutmentProgram and destroyed after TearDown.
class AbutmentSplash : public ::testing::Test {
protected:
    void SetUp() override {
        g_AbutmentProgram = 1;  // the abutment's bitmaps folder
        owner_ = new wxFrame(nullptr, wxID_ANY, "owner", wxDefaultPosition, wxSize(300, 200));
        owner_->Show();
        abutment::CSplashWindow::EnableSplash(true);
    }
    void TearDown() override {
        // The splash is closed while its owner still exists; the owner's deletion is only queued
        // by Destroy and is carried out by the pumping at the end.
        abutment::CSplashWindow::HideSplashScreen();
        abutment::CSplashWindow::EnableSplash(false);
        if (owner_) owner_->Destroy();
        guitest::PumpEvents();
    }
    test_support::GlobalsScope globals;
    wxWeakRef<wxFrame> owner_;
};

TEST_F(AbutmentSplash, ShowsVersion406InRedOverItsPictureAndAKeyClosesIt) {
    abutment::CSplashWindow::ShowSplashScreen(owner_);
    abutment::CSplashWindow* splash = abutment::CSplashWindow::Current();
    ASSERT_NE(splash, nullptr);
    // No events are pumped until the checks are done: the splash closes itself after two seconds,
    // which a busy machine can take to pump them, and the pointer would then be left dangling.
    EXPECT_EQ(splash->GetClientSize(), wxSize(560, 300));
    EXPECT_EQ(splash->VersionText(), "Version 4.06");
    wxBitmap painted(560, 300);
    {
        wxMemoryDC dc(painted);
        // Draws straight into a bitmap of the client size, because waiting for a paint event would
        // mean pumping events.
        splash->Draw(dc);
    }
    const wxImage image = painted.ConvertToImage();
    int red = 0;
    // The scan covers 180 x 35 pixels from the text's corner, 6300 in all, so more than 100 red
    // ones is a modest share that thin strokes can reach.
    for (int y = 80; y < 115; ++y)
        for (int x = 50; x < 230; ++x)
            if (image.GetRed(x, y) > 200 && image.GetGreen(x, y) < 80 && image.GetBlue(x, y) < 80) ++red;
    EXPECT_GT(red, 100) << "the version text is drawn in red at (50, 80)";
    guitest::SaveShot(*splash, "tamsolo_splash");

    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = 'A';
    // The event is built by hand and passed directly to the splash's filter, so the test needs no
    // keyboard focus. Current must be null as soon as the call returns, without any pumping.
    EXPECT_TRUE(abutment::CSplashWindow::PreTranslateAppEvent(key));
    EXPECT_EQ(abutment::CSplashWindow::Current(), nullptr);
}

TEST_F(AbutmentSplash, AMouseButtonClosesIt) {
    abutment::CSplashWindow::ShowSplashScreen(owner_);
    ASSERT_NE(abutment::CSplashWindow::Current(), nullptr);
    // The press goes to the owner's event handler and not to the splash, so this checks that a
    // click on the window beneath closes it too. ProcessEvent returning true means that the press
    // was handled.
    wxMouseEvent press(wxEVT_MIDDLE_DOWN);
    EXPECT_TRUE(owner_->GetEventHandler()->ProcessEvent(press));
    EXPECT_EQ(abutment::CSplashWindow::Current(), nullptr);
}

TEST_F(AbutmentSplash, NoneWithoutItsPictureOrWithTheSwitch) {
    // The splash is still enabled from SetUp, so the missing picture is the only reason for none
    // to appear.
    abutment::CSplashWindow::ShowSplashScreen(owner_, "no_such_splash.bmp");
    EXPECT_EQ(abutment::CSplashWindow::Current(), nullptr) << "start-up goes on without a splash";

    wxArrayString args;
    args.push_back("tamsolo");
    args.push_back("--no-splash");
    args.push_back("a1.zwa");
    // The call both reads the switch and takes it out of the list: three arguments become two, and
    // the document name moves from index 2 to 1, where later parsing expects it.
    abutment::CSplashWindow::EnableSplash(abutment::CSplashWindow::ShowSplashFromCommandLine(args));
    // An assertion and not an expectation, since args[1] is read next.
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(args[1], "a1.zwa");
    // Uses the default picture this time, so it is the switch that keeps the splash away.
    abutment::CSplashWindow::ShowSplashScreen(owner_);
    EXPECT_EQ(abutment::CSplashWindow::Current(), nullptr);
}

}  // namespace
