// The report's load figures drawn through the toolkit's device at the report's size (300 pixels to
// the inch, the page's MM_TEXT), each in the box the report gives it, framed: the earth pressure of
// the step (footing and column), the superstructure reactions, arbitrary loads of every form, and
// earth-pressure intensities. Each page is saved as a PNG (zw-load-figures in the temporary folder)
// to be looked at; the checks count the colours each figure must show.

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/wx/wx_drawing_surface.h"
#include "common/model/loads/anyload_info.h"
#include "common/model/soil/earth_press_info.h"
#include "gui/gui_test_support.h"
#include "pier/figures/loads/anyload_figure.h"
#include "pier/figures/loads/earth_intensity_figure.h"
#include "pier/figures/loads/step_earth_figure.h"
#include "pier/figures/loads/superload_figure.h"
#include "pier/figures/structure/structure_fixtures.h"
#include "pier/model/loads/superload_method.h"
#include "pier/model/tarvo_pcalc.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <cmath>
#include <filesystem>
#include <functional>

namespace load_figures_gui {

namespace fs = std::filesystem;

constexpr int kReportPixelsPerInch = 300;

fs::path LoadPictureFolder() {
    const fs::path folder = fs::temp_directory_path() / "zw-load-figures";
    fs::create_directories(folder);
    return folder;
}

int ReportPixels(double mm) { return static_cast<int>(std::lround(mm * kReportPixelsPerInch / 25.4)); }

// A white page width × height mm with the boxes drawn on it by `draw`, saved under the name.
wxImage DrawLoadPage(double widthMm, double heightMm, const char* name,
                 const std::function<void(graphics::WxDrawingSurface&)>& draw) {
    wxBitmap bitmap(ReportPixels(widthMm), ReportPixels(heightMm));
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        graphics::WxDrawingSurface surface(dc, graphics::MapMode::Text, kReportPixelsPerInch);
        graphics::SetFigureScale(surface);
        surface.SetFont(graphics::CreateFigureFont(8.0, 0.0));
        surface.SetPen(graphics::Pen{});
        draw(surface);
    }
    wxImage image = bitmap.ConvertToImage();
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    image.SaveFile(wxString::FromUTF8((LoadPictureFolder() / name).string()), wxBITMAP_TYPE_PNG);
    return image;
}

// The box at (x, y) mm of w × h mm in page pixels, framed in light grey.
graphics::Rect FramedBox(graphics::DrawingSurface& surface, double x, double y, double w, double h) {
    const graphics::Rect box{ReportPixels(x), ReportPixels(y), ReportPixels(x + w), ReportPixels(y + h)};
    const graphics::Pen pen = surface.GetPen();
    surface.SetPen(graphics::Pen{{200, 200, 200}});
    surface.DrawLine({box.left, box.top}, {box.right, box.top});
    surface.DrawLine({box.right, box.top}, {box.right, box.bottom});
    surface.DrawLine({box.right, box.bottom}, {box.left, box.bottom});
    surface.DrawLine({box.left, box.bottom}, {box.left, box.top});
    surface.SetPen(pen);
    return box;
}

int CountExactColour(const wxImage& image, unsigned char r, unsigned char g, unsigned char b) {
    int n = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            n += image.GetRed(x, y) == r && image.GetGreen(x, y) == g && image.GetBlue(x, y) == b ? 1 : 0;
    return n;
}

int CountDarkInk(const wxImage& image) {
    int n = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            n += image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 3 * 100 ? 1 : 0;
    return n;
}

class LoadFigures : public ::testing::Test {
protected:
    void SetUp() override { structure_figure_test::BuildPierA(model); }
    test_support::GlobalsScope globals;
    pier::CTarvoPCalc model;
};

TEST_F(LoadFigures, TheEarthPressureOfTheStep) {
    CEarthPressInfo& footing = *model.GetStepEarthPressRecord(0);
    CEarthPressInfo& column = model.GetColumnInfo().m_earthPress;
    column.m_nInputMethod = 0;
    column.m_dH = 5.0;
    column.m_dAlpha = 15.0;
    const wxImage image = DrawLoadPage(250, 170, "step_earth_pressure.png", [&](graphics::WxDrawingSurface& surface) {
        // Entered pressures, then the soil behind the step with a sloping ground and the filter's X.
        footing.m_nInputMethod = 1;
        footing.m_input[0].m_dY = {1.2, 0.0};
        footing.m_input[1].m_dY = {0.9, 0.6};
        graphics::Rect a = FramedBox(surface, 5, 5, 120, 75);
        EXPECT_EQ(pier::figures::DrawStepEarthPressureFigure(model, surface, 3, 1, a, {ReportPixels(120), ReportPixels(75)}, 0), 1);
        footing.m_nInputMethod = 0;
        footing.m_dH = 3.0;
        footing.m_blocks[0].m_dValue2 = 0.5;
        footing.m_dAlpha = 10.0;
        graphics::Rect b = FramedBox(surface, 130, 5, 115, 75);
        EXPECT_EQ(pier::figures::DrawStepEarthPressureFigure(model, surface, 3, 1, b, {ReportPixels(115), ReportPixels(75)}, 1), 1);
        graphics::Rect c = FramedBox(surface, 5, 85, 80, 80);
        EXPECT_EQ(pier::figures::DrawStepEarthPressureFigure(model, surface, pier::figures::kStepFigureColumn, 1, c,
                                                             {ReportPixels(80), ReportPixels(80)}, 0), 1);
    });
    // The pressure triangles of the soil (footing and column), yellow.
    EXPECT_GT(CountExactColour(image, 255, 255, 0), 2000);
    EXPECT_GT(CountDarkInk(image), 5000);
}

TEST_F(LoadFigures, TheSuperstructureReactions) {
    const wxImage image = DrawLoadPage(200, 50, "superload.png", [&](graphics::WxDrawingSurface& surface) {
        for (int direction = 0; direction < 2; ++direction) {
            graphics::Rect a = FramedBox(surface, 5 + 95 * direction, 5, 45, 40);
            pier::figures::DrawSuperloadFigure(model, surface, a, direction);
        }
        pier::CSuperloadMethod method;
        method.m_nInputMethod = pier::SuperloadInput::PerBearing;
        model.SetSuperloadMethod(method, 0);
        model.SetSuperloadMethod(method, 1);
        for (int direction = 0; direction < 2; ++direction) {
            graphics::Rect a = FramedBox(surface, 52 + 95 * direction, 5, 45, 40);
            pier::figures::DrawSuperloadFigure(model, surface, a, direction);
        }
    });
    EXPECT_GT(CountDarkInk(image), 3000);
}

TEST_F(LoadFigures, ArbitraryLoadsOfEveryForm) {
    struct Load {
        int form;
        std::array<double, 6> values;
        int direction;
    };
    const Load loads[] = {
        {0, {100, 0, 0, -1.0, 2.0, 0}, 0},      // vertical, left of the centre
        {1, {50, 0, 0, 0, 6.0, 0}, 0},          // horizontal
        {2, {30, 0, 0, 0.5, 9.0, 0}, 1},        // moment, across the bridge axis
        {3, {0, 10, 20, -2.5, 4.0, 0}, 0},      // horizontal distribution cut at the underside
        {4, {0, 20, 10, 3.0, 8.0, 0.6}, 0},     // vertical distribution in the column
        {5, {0, 10, 15, -1.0, 2.0, 0}, 0},      // on the footing across the centre
        {5, {0, -10, -5, 0.5, 3.0, 0}, 1},      // negative on the footing
        {0, {100, 0, 0, 0.0, -2.5, 0}, 0},      // below the underside
    };
    for (const Load& l : loads) {
        CAnyloadInfo load;
        load.m_nLoadForm = l.form;
        load.m_dValues = l.values;
        model.AddAnyload(load);
    }
    const wxImage image = DrawLoadPage(125, 145, "anyload.png", [&](graphics::WxDrawingSurface& surface) {
        for (int i = 0; i < 8; ++i) {
            graphics::Rect box = FramedBox(surface, 5 + 60 * (i % 2), 5 + 35 * (i / 2), 55, 30);
            pier::figures::DrawAnyloadFigure(model, surface, box, loads[i].direction, i);
        }
    });
    EXPECT_GT(CountExactColour(image, 255, 255, 0), 1000);
    EXPECT_GT(CountDarkInk(image), 5000);
}

TEST_F(LoadFigures, EarthPressureIntensities) {
    const wxImage image = DrawLoadPage(125, 85, "earth_intensity.png", [&](graphics::WxDrawingSurface& surface) {
        graphics::Rect a = FramedBox(surface, 8, 3, 110, 35);
        pier::figures::DrawEarthPressureFigure(surface, a, 1, {{0.0, 10.5, 21.3, 34.8}, {1.0, 1.2, 0.8}, 1.5}, 0);
        graphics::Rect b = FramedBox(surface, 8, 45, 110, 35);
        pier::figures::DrawEarthPressureFigure(surface, b, 0, {{-1.2, 0.0, 2.5, 4.1}, {0.8, 0.1, 1.5}, 0.0}, 2);
    });
    EXPECT_GT(CountExactColour(image, 192, 192, 192), 5000);
    EXPECT_GT(CountExactColour(image, 0, 0, 255), 20);  // the water mark
}

}  // namespace load_figures_gui
