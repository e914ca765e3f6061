// The drawing surface on real toolkit devices, under Xvfb: the unit caption beside an edit field as a
// dialog shows it, the report's figure files and a figure drawn the same in the printer's and the
// structure view's mapping. Each picture is saved as a PNG (zw-drawing-pictures in the temporary
// folder) to be looked at.

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/surface/coordinates.h"
#include "common/graphics/wmf/metafile_figure.h"
#include "common/graphics/wx/window_font.h"
#include "common/graphics/wx/wx_drawing_surface.h"
#include "common/ui/markup_static.h"
#include "gui/gui_test_support.h"
#include "common/model/program_data.h"

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <array>
#include <limits>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

fs::path PictureFolder() {
    const fs::path folder = fs::temp_directory_path() / "zw-drawing-pictures";
    fs::create_directories(folder);
    return folder;
}

void Save(const wxImage& image, const char* name) {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    image.SaveFile(wxString::FromUTF8((PictureFolder() / name).string()), wxBITMAP_TYPE_PNG);
}

bool IsInk(const wxImage& image, int x, int y) {
    return image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 3 * 128;
}

// The top row with ink in the columns [from, to), or -1.
int TopInk(const wxImage& image, int from, int to) {
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = from; x < to; ++x)
            if (IsInk(image, x, y)) return y;
    return -1;
}

int InkCount(const wxImage& image) {
    int ink = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) ink += IsInk(image, x, y) ? 1 : 0;
    return ink;
}

TEST(MarkupStatic, AUnitCaptionBesideAnEditShowsItsExponentRaised) {
    auto* owned = new wxDialog(nullptr, wxID_ANY, wxString::FromUTF8("単位"));
    wxDialog& dialog = *owned;
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* edit = new wxTextCtrl(&dialog, wxID_ANY, "235.0");
    auto* unit = new CMarkupStatic(&dialog, wxID_ANY);
    unit->TakeFontOf(dialog);
    unit->SetLabel("N/@RU[mm][2]");
    row->Add(edit, 0, wxALL, 8);
    row->Add(unit, 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 8);
    dialog.SetSizerAndFit(row);
    dialog.Show();
    guitest::PumpEvents();

    EXPECT_EQ(unit->GetMarkup(), "N/@RU[mm][2]");
    EXPECT_EQ(unit->GetPlainText(), "N/mm2");
    EXPECT_GT(unit->GetTextHeight(), 2.0);  // the dialog's font, a few millimetres
    const wxSize size = unit->GetSize();
    ASSERT_GT(size.x, 20);
    ASSERT_GT(size.y, 8);

    // What the control painted: the exponent's top stands above the top of "N/mm".
    wxBitmap painted(size.x, size.y);
    {
        wxMemoryDC memory(painted);
        wxClientDC screen(unit);
        memory.Blit(0, 0, size.x, size.y, &screen, 0, 0);
    }
    const wxImage image = painted.ConvertToImage();
    Save(image, "markup_static.png");
    const int lastInkColumn = [&] {
        for (int x = image.GetWidth() - 1; x >= 0; --x)
            if (TopInk(image, x, x + 1) >= 0) return x;
        return -1;
    }();
    ASSERT_GT(lastInkColumn, 0) << "the caption painted nothing";
    const int exponentTop = TopInk(image, lastInkColumn - 2, lastInkColumn + 1);
    const int baseTop = TopInk(image, 0, image.GetWidth() / 3);
    EXPECT_LT(exponentTop, baseTop);

    // The whole dialog, for the eye.
    const wxSize whole = dialog.GetClientSize();
    wxBitmap shot(whole.x, whole.y);
    {
        wxMemoryDC memory(shot);
        wxClientDC screen(&dialog);
        memory.Blit(0, 0, whole.x, whole.y, &screen, 0, 0);
    }
    Save(shot.ConvertToImage(), "markup_static_dialog.png");

    // A new caption redraws at once, and a refused one paints the face only.
    unit->SetLabel("@FR[1]");
    EXPECT_EQ(unit->GetPlainText(), "");
    dialog.Destroy();
    guitest::PumpEvents();
}

TEST(WindowFont, AWindowsFontInMillimetres) {
    auto* dialog = new wxDialog(nullptr, wxID_ANY, "font");
    graphics::Font font;
    const double height = graphics::GetWindowFontHeight(*dialog, &font);
    // The cell height of the font on the screen, in millimetres at the screen's resolution.
    wxClientDC dc(dialog);
    dc.SetFont(dialog->GetFont());
    EXPECT_EQ(font.height, dc.GetCharHeight());
    EXPECT_NEAR(height, dc.GetCharHeight() * 25.4 / dc.GetPPI().y, 1e-9);
    EXPECT_GT(height, 2.0);
    EXPECT_LT(height, 10.0);
    EXPECT_FALSE(font.face.empty());
    dialog->Destroy();
    guitest::PumpEvents();
}

wxImage DrawOnBitmap(int width, int height, const std::function<void(graphics::WxDrawingSurface&)>& draw,
                     graphics::MapMode mode = graphics::MapMode::Text, int pixelsPerInch = 96,
                     graphics::Point origin = {}) {
    wxBitmap bitmap(width, height);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        graphics::WxDrawingSurface surface(dc, mode, pixelsPerInch);
        surface.SetDeviceOrigin(origin);
        draw(surface);
    }
    return bitmap.ConvertToImage();
}

TEST(WxDrawingSurface, TheReportsFigureFiles) {
    for (const char* name : {"FigVolumeData.wmf", "ExpLevel2Lp.wmf"}) {
        SCOPED_TRACE(name);
        graphics::CMetafileFigure figure;
        ASSERT_EQ(figure.Load(ProgramDataFolder() / "figures" / name), 1);
        const graphics::Rect box = figure.GetBoundingBox();
        // Three pixels a unit of the file (0.1 mm): the figure at about 76 dpi.
        const int width = (box.right - box.left) * 3 / 2, height = (box.bottom - box.top) * 3 / 2;
        const wxImage image = DrawOnBitmap(width + 20, height + 20, [&](graphics::WxDrawingSurface& surface) {
            EXPECT_EQ(figure.Play(surface, {10, 10, 10 + width, 10 + height}), 1);
        });
        Save(image, (std::string(name) + ".png").c_str());
        EXPECT_GT(InkCount(image), 500);
        // Nothing outside the frame.
        for (int x = 0; x < image.GetWidth(); ++x) EXPECT_FALSE(IsInk(image, x, 2)) << x;
    }
}

// A small figure of the primitives: a footing with a dimension under it, a turned text, an arc with
// its heads, a filled triangle.
void DrawSampleFigure(graphics::DrawingSurface& surface, int offsetY) {
    graphics::FigureContext& c = graphics::GetFigureContext();
    graphics::SetFigureScale(surface);
    surface.SetFont(graphics::CreateFigureFont(9.0, 0.0));
    graphics::SetFigureLineHeight(surface);
    c.originX = 0;
    c.originY = 0;
    c.offsetX = c.Mm(10);
    c.offsetY = offsetY;
    c.scale = c.Mm(10);  // 10 mm a metre
    graphics::SelectFigurePen(surface, 0, 0, {0, 0, 0});
    const int w = graphics::ToCoordinate(4.0 * c.scale), h = graphics::ToCoordinate(1.0 * c.scale);
    const std::array<graphics::Point, 4> footing{graphics::Point{0, c.Mm(10)}, {w, c.Mm(10)}, {w, c.Mm(10) + h}, {0, c.Mm(10) + h}};
    graphics::FillFigurePolygon(surface, footing, {192, 192, 192});
    int freeRoom = graphics::kFigureChainStartRoom, side = 0;
    graphics::DrawFigureDimensionValue(surface, freeRoom, side, 0, c.Mm(5), 4.0, 1, std::nullopt, 0, 3);
    graphics::DrawFigureDimensionValue(surface, freeRoom, side, w + c.Mm(5), c.Mm(10), 1.0, 0, std::nullopt, 0, 3);
    graphics::DrawFigureArc(surface, w / 2, c.Mm(10) + h + c.Mm(8), c.Mm(6), 20.0, 160.0, 3);
    graphics::DrawFigureTextInBox(surface, {0, c.Mm(40)}, {w, c.lineHeight}, "フーチング", 1);
}

TEST(WxDrawingSurface, AFigureLooksTheSameOnThePrinterAndInTheStructureView) {
    // 254 dpi: 10 pixels a millimetre in both, MM_TEXT with the figure's bottom 45 mm down the page,
    // MM_LOMETRIC with the logical origin at the bitmap's bottom-left corner.
    const int width = 700, height = 450;
    const wxImage text = DrawOnBitmap(width, height, [&](auto& surface) { DrawSampleFigure(surface, 450); },
                                      graphics::MapMode::Text, 254);
    const wxImage metric = DrawOnBitmap(width, height, [&](auto& surface) { DrawSampleFigure(surface, 0); },
                                        graphics::MapMode::LoMetric, 254, {0, height});
    Save(text, "figure_mm_text.png");
    Save(metric, "figure_mm_lometric.png");
    const int ink = InkCount(text);
    EXPECT_GT(ink, 2000);
    int differing = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) differing += IsInk(text, x, y) != IsInk(metric, x, y) ? 1 : 0;
    EXPECT_LT(differing, ink / 50) << "pixels inked in one picture and not in the other";
}

// An underlined line on a page scaled to printer pixels, as the print preview draws it (a tenth):
// the bar lies in the text's descent; the toolkit's own underline fell a line below, too thick.
TEST(WxDrawingSurface, AnUnderlineOnAScaledPageLiesJustUnderItsText) {
    wxBitmap bitmap(200, 100);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetUserScale(0.1, 0.1);
        graphics::WxDrawingSurface surface(dc, graphics::MapMode::Text, 600);
        surface.SetFont({.face = "ＭＳ ゴシック", .height = 250, .underline = true});
        surface.DrawText("橋脚", {100, 100});
    }
    const wxImage image = bitmap.ConvertToImage();
    Save(image, "scaled_underline.png");
    // The cell: rows 10 to 35.
    int lowest = -1;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 10; x < 60; ++x)
            if (IsInk(image, x, y)) lowest = y;
    EXPECT_GE(lowest, 28);
    EXPECT_LE(lowest, 37);
}

// A device point beyond what logical units can hold (0.1 mm at 96 dpi: 0.378 pixels a
// unit, so 2^31 pixels are 5.7e9 units) is held to the integers' end; a near one is 378/0.378 = 1000.
TEST(WxDrawingSurface, ADevicePointBeyondTheLogicalRangeIsHeldToIt) {
    wxBitmap bitmap(10, 10);
    wxMemoryDC dc(bitmap);
    graphics::WxDrawingSurface surface(dc, graphics::MapMode::LoMetric, 96);
    constexpr int kMax = std::numeric_limits<int>::max();
    EXPECT_EQ(surface.ToLogical({378, 0}).x, 1000);
    const graphics::Point far = surface.ToLogical({kMax, std::numeric_limits<int>::min()});
    EXPECT_EQ(far.x, kMax);
    EXPECT_EQ(far.y, kMax);  // y grows upward in 0.1 mm
}

// A figure sets one font after another on its surface (a turned dimension text, then upright again):
// each setting measures as that font does on a surface of its own.
TEST(WxDrawingSurface, FontsSetInTurnEachMeasureAsTheirOwn) {
    wxBitmap bitmap(400, 200);
    wxMemoryDC dc(bitmap);
    const graphics::Font small{.face = "ＭＳ ゴシック", .height = 28};
    const graphics::Font large{.face = "ＭＳ ゴシック", .height = 56};
    graphics::Font turned = small;
    turned.angle = 900;
    graphics::Font mincho = small;
    mincho.face = "ＭＳ 明朝";
    const auto alone = [&](const graphics::Font& font) {
        graphics::WxDrawingSurface surface(dc, graphics::MapMode::LoMetric, 96);
        surface.SetFont(font);
        return surface.GetTextExtent("橋脚 10000");
    };
    const graphics::Size smallAlone = alone(small), largeAlone = alone(large), minchoAlone = alone(mincho);
    // 2.8 mm at 96 dpi is about 11 pixels, 5.6 mm about 21: the larger font near twice as wide.
    EXPECT_NEAR(largeAlone.width, 2 * smallAlone.width, smallAlone.width / 5);

    graphics::WxDrawingSurface surface(dc, graphics::MapMode::LoMetric, 96);
    for (const graphics::Font* font : std::array<const graphics::Font*, 7>{&small, &large, &turned, &small, &mincho, &large, &small}) {
        surface.SetFont(*font);
        surface.DrawText("橋脚 10000", {100, -100});
        const graphics::Size measured = surface.GetTextExtent("橋脚 10000");
        // The turned font measures as its upright self.
        const graphics::Size expected = font == &large ? largeAlone : font == &mincho ? minchoAlone : smallAlone;
        EXPECT_EQ(measured, expected) << font->height << " " << font->angle << " " << font->face;
    }
}

}  // namespace
