// The PDF surface: a 600-dpi printer's page on A4, Japanese text in the IPA faces.

#include "common/graphics/pdf/pdf_surface.h"
#include "pdf_tools.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string_view>

namespace {

std::filesystem::path OutputFolder() {
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "zw_pdf_surface";
    std::filesystem::create_directories(folder);
    return folder;
}

graphics::Font FontOf(const char* face, int tenthsOfPoint) {
    graphics::Font font;
    font.face = face;
    font.size = tenthsOfPoint;
    return font;
}

TEST(PdfSurface, MeasuresTextsAtTheCellHeightOfTheFont) {
    graphics::PdfSurface surface((OutputFolder() / "measure.pdf").string());
    ASSERT_TRUE(surface.IsOpen());
    EXPECT_EQ(surface.GetMapMode(), graphics::MapMode::Text);
    EXPECT_EQ(surface.GetPixelsPerInch(), 600);
    surface.SetFont(FontOf("ＭＳ ゴシック", 120));  // 12 points: 100 units at 600 dpi
    const graphics::Size one = surface.GetTextExtent("あ");
    EXPECT_EQ(one.height, 100);
    // A full-width character of the fixed-pitch Gothic face is nearly a cell high, a half-width one
    // half of that.
    EXPECT_GT(one.width, 70);
    EXPECT_LT(one.width, 110);
    EXPECT_NEAR(surface.GetTextExtent("ab").width, one.width, 2);
    EXPECT_NEAR(surface.GetTextExtent("あいう").width, 3 * one.width, 3);
    const auto metrics = surface.GetFontMetrics();
    ASSERT_TRUE(metrics);
    EXPECT_EQ(metrics->height, 100);
    EXPECT_GT(metrics->ascent, 50);
    EXPECT_EQ(metrics->ascent + metrics->descent, 100);
    EXPECT_TRUE(surface.Close());
}

// A text measured again answers from what the surface remembers: the answer must belong to the
// font in force, the map mode in force, and match what a fresh surface measures.
TEST(PdfSurface, ATextMeasuredAgainKeepsToTheFontAndModeInForce) {
    const auto measure = [](graphics::PdfSurface& surface, const graphics::Font& font, std::string_view text) {
        surface.SetFont(font);
        return surface.GetTextExtent(text);
    };
    const graphics::Font gothic12 = FontOf("ＭＳ ゴシック", 120);
    const graphics::Font gothic24 = FontOf("ＭＳ ゴシック", 240);
    const graphics::Font mincho12 = FontOf("ＭＳ 明朝", 120);
    graphics::PdfSurface fresh((OutputFolder() / "measure_fresh.pdf").string());
    const graphics::Size small = measure(fresh, gothic12, "ΣV = 1004.5 kN");
    graphics::PdfSurface fresh2((OutputFolder() / "measure_fresh2.pdf").string());
    const graphics::Size large = measure(fresh2, gothic24, "ΣV = 1004.5 kN");
    graphics::PdfSurface fresh3((OutputFolder() / "measure_fresh3.pdf").string());
    const graphics::Size mincho = measure(fresh3, mincho12, "ΣV = 1004.5 kN");

    graphics::PdfSurface surface((OutputFolder() / "measure_again.pdf").string());
    ASSERT_TRUE(surface.IsOpen());
    EXPECT_EQ(measure(surface, gothic12, "ΣV = 1004.5 kN"), small);
    // Twice the size: near twice as wide (fixed pitch), the cell twice as high.
    EXPECT_EQ(measure(surface, gothic24, "ΣV = 1004.5 kN"), large);
    EXPECT_NEAR(large.width, 2 * small.width, 2);
    EXPECT_EQ(large.height, 2 * small.height);
    EXPECT_EQ(measure(surface, mincho12, "ΣV = 1004.5 kN"), mincho);
    EXPECT_EQ(measure(surface, gothic12, "ΣV = 1004.5 kN"), small);
    EXPECT_NE(measure(surface, gothic12, "ΣV = 1004.5 kN (合計)").width, small.width);
    // The same text drawn between two measures does not change them.
    surface.BeginPage();
    surface.DrawText("ΣV = 1004.5 kN", {100, 100});
    EXPECT_EQ(measure(surface, gothic24, "ΣV = 1004.5 kN"), large);
    // In 0.1 mm a unit is 600 / 254 device pixels: the same text is that many times narrower.
    surface.SetMapMode(graphics::MapMode::LoMetric);
    const graphics::Size metric = measure(surface, gothic12, "ΣV = 1004.5 kN");
    EXPECT_NEAR(metric.width, small.width * 254.0 / 600.0, 1);
    surface.EndPage();
    EXPECT_TRUE(surface.Close());
}

TEST(PdfSurface, WritesItsPagesWithTheJapaneseFacesEmbedded) {
    if (!HavePdfTools()) GTEST_SKIP() << "poppler-utils not installed";
    const std::string path = (OutputFolder() / "pages.pdf").string();
    {
        graphics::PdfSurface surface(path, {210.0, 297.0, 600, 5.0});
        for (int page = 0; page < 2; ++page) {
            surface.BeginPage();
            surface.SetFont(FontOf("ＭＳ 明朝", 100));
            surface.DrawText("橋脚の設計計算書", {100, 100});
            surface.SetFont(FontOf("ＭＳ ゴシック", 100));
            surface.DrawText("底版中心作用力", {100, 300});
            surface.SetPen({{0, 0, 0}, 5, graphics::LineStyle::Solid});
            surface.DrawRectangle({50, 50, 2000, 500});
            surface.EndPage();
        }
        EXPECT_EQ(surface.PageCount(), 2);
        ASSERT_TRUE(surface.Close());
    }
    std::string info;
    ASSERT_EQ(RunPdfTool({"pdfinfo", path}, info), 0);
    const std::size_t pages = info.find("Pages:");
    ASSERT_NE(pages, std::string::npos) << info;
    EXPECT_EQ(std::stoi(info.substr(pages + 6)), 2) << info;
    EXPECT_NE(info.find("595.276 x 841.89 pts"), std::string::npos) << info;  // A4
    std::string fonts;
    ASSERT_EQ(RunPdfTool({"pdffonts", path}, fonts), 0);
    EXPECT_NE(fonts.find("IPAMincho"), std::string::npos) << fonts;
    EXPECT_NE(fonts.find("IPAGothic"), std::string::npos) << fonts;
}

TEST(PdfSurface, AFileThatCannotBeWrittenSaysSo) {
    graphics::PdfSurface surface("/nonexistent-folder/x.pdf");
    if (surface.IsOpen()) {
        surface.BeginPage();
        surface.EndPage();
        EXPECT_FALSE(surface.Close());
    }
    EXPECT_FALSE(surface.Error().empty());
}

}  // namespace

namespace {

// A page rendered by pdftoppm as a PPM picture: width, height, three bytes a pixel.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
    graphics::Colour At(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};

Picture Render(const std::string& pdf, int dpi) {
    std::string ppm;
    EXPECT_EQ(RunPdfTool({"pdftoppm", "-r", std::to_string(dpi), "-f", "1", "-l", "1", pdf}, ppm), 0);
    Picture picture;
    std::size_t at = 0;
    const auto next = [&]() {
        while (at < ppm.size() && std::isspace(static_cast<unsigned char>(ppm[at]))) ++at;
        std::size_t end = at;
        while (end < ppm.size() && !std::isspace(static_cast<unsigned char>(ppm[end]))) ++end;
        std::string word = ppm.substr(at, end - at);
        at = end;
        return word;
    };
    if (next() != "P6") return picture;
    picture.width = std::stoi(next());
    picture.height = std::stoi(next());
    next();  // maximum value
    ++at;
    picture.rgb.assign(ppm.begin() + static_cast<std::ptrdiff_t>(at), ppm.end());
    return picture;
}

TEST(PdfSurface, MapsEveryModeAndStretchesBitmaps) {
    if (!HavePdfTools()) GTEST_SKIP() << "poppler-utils not installed";
    const std::string path = (OutputFolder() / "modes.pdf").string();
    {
        graphics::PdfSurface surface(path);
        surface.BeginPage();
        // 0.1 mm upward from a device origin 6000 pixels down: a 10 mm square 10 mm right of it.
        surface.SetMapMode(graphics::MapMode::LoMetric);
        surface.SetDeviceOrigin({600, 6000});
        surface.FillRectangle({100, 200, 200, 100}, {0, 0, 0});
        // Pixels again: a picture of a red and a blue pixel stretched over 200 × 100 pixels.
        surface.SetMapMode(graphics::MapMode::Text);
        surface.SetDeviceOrigin({0, 0});
        surface.DrawBitmap({2, 1, {255, 0, 0, 0, 0, 255}}, {1000, 1000, 1200, 1100});
        surface.EndPage();
        ASSERT_TRUE(surface.Close());
    }
    // At 60 dpi a pixel of the picture is 10 of the surface's.
    const Picture page = Render(path, 60);
    ASSERT_GT(page.width, 0);
    // The square: device x 600 + 236 .. 600 + 472, y 6000 − 472 .. 6000 − 236.
    EXPECT_EQ(page.At(95, 565), (graphics::Colour{0, 0, 0}));
    EXPECT_EQ(page.At(75, 565), (graphics::Colour{255, 255, 255}));
    EXPECT_EQ(page.At(95, 585), (graphics::Colour{255, 255, 255}));
    EXPECT_EQ(page.At(104, 105), (graphics::Colour{255, 0, 0}));
    EXPECT_EQ(page.At(115, 105), (graphics::Colour{0, 0, 255}));
}

// An underline lies in the descent of its text, a twentieth of the cell thick; pango's own, on a page
// scaled to printer pixels, fell a whole line below the text and several times as thick.
TEST(PdfSurface, AnUnderlineLiesJustUnderItsText) {
    if (!HavePdfTools()) GTEST_SKIP() << "poppler-utils not installed";
    const std::string path = (OutputFolder() / "underline.pdf").string();
    {
        graphics::PdfSurface surface(path);
        surface.BeginPage();
        surface.SetFont({.face = "ＭＳ ゴシック", .height = 250, .underline = true});
        surface.DrawText("橋脚", {1000, 1000});
        surface.EndPage();
        ASSERT_TRUE(surface.Close());
    }
    // At 60 dpi the cell runs from row 100 to 125; the bar is 12.5 pixels (1.25 rows) thick.
    const Picture page = Render(path, 60);
    ASSERT_GT(page.width, 0);
    int lowest = -1;
    int darkRows = 0;
    for (int y = 90; y < 250; ++y) {
        bool dark = false;
        for (int x = 100; x < 150; ++x) dark = dark || page.At(x, y).red < 128;
        if (dark) lowest = y;
    }
    for (int y = 118; y <= 126; ++y) darkRows += page.At(125, y).red < 128;
    EXPECT_GE(lowest, 118);
    EXPECT_LE(lowest, 126) << "nothing drawn below the text's cell";
    EXPECT_GE(darkRows, 1);
    EXPECT_LE(darkRows, 3) << "a thin bar across the text";
}

}  // namespace

namespace {

// Paper and preview measure every text as the PDF file does (one pagination for all three), and a
// page drawn on another owner's context takes none of that context's colour or line width.
TEST(PdfSurface, PaperAndPreviewMeasureAndDrawAsTheFileDoes) {
    graphics::PdfSurface file((OutputFolder() / "measure_file.pdf").string());
    graphics::PdfSurface measuring(nullptr, graphics::PdfPaper{});
    ASSERT_TRUE(measuring.IsOpen());
    for (const graphics::Font& font : {FontOf("ＭＳ ゴシック", 120), FontOf("ＭＳ 明朝", 105), FontOf("ＭＳ 明朝", 240)})
        for (const char* text : {"ΣV = 1004.5 kN", "フーチングの設計(レベル１地震時)", "ｹｰｽ 1 [慣性力方向:起点方向]"}) {
            file.SetFont(font);
            measuring.SetFont(font);
            EXPECT_EQ(measuring.GetTextExtent(text), file.GetTextExtent(text)) << text;
        }

    // A picture of an A4 page 210 × 297 pixels (1 pixel a millimetre): a black line across a grey
    // filled square, drawn after the fill.
    const graphics::PdfPaper a4{};
    bool drawn = false;
    const graphics::Image picture = graphics::DrawPagePicture(210, 297, a4, [](graphics::DrawingSurface& s) {
        const double unitsPerMm = 600 / 25.4;
        const auto mm = [&](double v) { return static_cast<int>(v * unitsPerMm); };
        s.SetBrush(graphics::Brush{graphics::Colour{222, 222, 222}, graphics::FillStyle::Solid});
        s.SetPen(graphics::Pen{graphics::Colour{222, 222, 222}, 1, graphics::LineStyle::Solid});
        const graphics::Point square[] = {{mm(50), mm(50)}, {mm(150), mm(50)}, {mm(150), mm(150)}, {mm(50), mm(150)}};
        s.DrawPolygon(square);
        s.SetPen(graphics::Pen{graphics::Colour{0, 0, 0}, mm(3), graphics::LineStyle::Solid});
        s.DrawLine({mm(20), mm(100)}, {mm(180), mm(100)});
        return true;
    }, &drawn);
    ASSERT_TRUE(drawn);
    ASSERT_EQ(picture.width, 210);
    ASSERT_EQ(picture.height, 297);
    const auto grey = [&](int x, int y) { return picture.rgb[(static_cast<std::size_t>(y) * 210 + x) * 3]; };
    EXPECT_LT(grey(30, 100), 100) << "the line outside the square";
    EXPECT_LT(grey(100, 100), 100) << "the line over the fill is black, not the fill's grey";
    EXPECT_NEAR(grey(100, 70), 222, 2) << "the fill";
    EXPECT_EQ(grey(10, 10), 255) << "the paper";
}

}  // namespace
