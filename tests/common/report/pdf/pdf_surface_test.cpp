// The PDF surface: a 600-dpi printer's page on A4, Japanese text in the IPA faces.

#include "common/graphics/pdf/pdf_surface.h"
#include "pdf_tools.h"

#include <gtest/gtest.h>

#include <filesystem>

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
