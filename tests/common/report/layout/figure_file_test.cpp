// Figure files in a report box: a placeable metafile whose box is 600 × 300 (left, top 0) drawn
// into a box 100 units high fills the height and is 200 wide, whatever the box's own width.

#include "common/graphics/surface/recording_surface.h"
#include "common/model/globals.h"
#include "common/report/layout/report_page.h"
#include "platform/core/message_service.h"
#include "platform/core/program_folder.h"
#include "support/globals_scope.h"
#include "support/le_bytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using graphics::RecordingSurface;
using Kind = RecordingSurface::CallKind;
namespace fs = std::filesystem;

// A placeable metafile of the box (0, 0)-(right, bottom) holding one line and the end record.
std::vector<std::uint8_t> Figure(std::int16_t right, std::int16_t bottom) {
    test_support::LeBytes b;
    b.U32(0x9AC6CDD7).U16(0).U16(0).U16(0).U16(static_cast<unsigned>(right)).U16(static_cast<unsigned>(bottom));
    b.U16(1440).U32(0).U16(0);
    b.U16(1).U16(9).U16(0x300).U32(9 + 5 + 3).U16(0).U32(5).U16(0);  // header: one record of 5 words
    b.U32(5).U16(0x0213).U16(100).U16(100);                           // LineTo(100, 100)
    b.U32(3).U16(0);
    return b.bytes();
}

class FigureFile : public testing::Test {
protected:
    void SetUp() override {
        folder = fs::path(testing::TempDir()) / "zw_report_figures";
        fs::create_directories(folder / "figures");
        Write("FigWide.wmf", Figure(600, 300));
        Write("FigFlat.wmf", Figure(600, 0));
        platform::OverrideProgramDataFolder(folder);
    }
    void TearDown() override { platform::OverrideProgramDataFolder({}); }
    void Write(const char* name, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(folder / "figures" / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    fs::path folder;
    RecordingSurface surface;
    report::ReportPage page;  // one unit a millimetre, origin (0, 0) before a run
};

TEST_F(FigureFile, FillsTheBoxHeightAtItsOwnProportions) {
    EXPECT_TRUE(page.DrawFigureFile(&surface, {10, 20, 50, 120}, "FigWide.wmf"));
    const auto played = surface.CallsOf(Kind::PlayMetafile);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].rect, (graphics::Rect{10, 20, 10 + 200, 120}));  // wider than the box
}

TEST_F(FigureFile, AFigureWithoutHeightDrawsNothingAndCountsAsDrawn) {
    EXPECT_TRUE(page.DrawFigureFile(&surface, {10, 20, 50, 120}, "FigFlat.wmf"));
    EXPECT_TRUE(page.DrawFigureFile(&surface, {10, 20, 50, 20}, "FigWide.wmf"));
    EXPECT_TRUE(surface.CallsOf(Kind::PlayMetafile).empty());
}

TEST_F(FigureFile, NoSurfaceNoNameOrNoFileIsFalse) {
    EXPECT_FALSE(page.DrawFigureFile(nullptr, {0, 0, 10, 10}, "FigWide.wmf"));
    EXPECT_FALSE(page.DrawFigureFile(&surface, {0, 0, 10, 10}, ""));
    EXPECT_FALSE(page.DrawFigureFile(&surface, {0, 0, 10, 10}, "FigMissing.wmf"));
    EXPECT_TRUE(surface.Calls().empty());
}

// A chapter places its figures through PlaceFigureFile, so a figure never fails a page: measuring
// reserves the box, drawing a file that cannot be played leaves the box framed and empty, and the
// run names the file once.
TEST_F(FigureFile, AFigureThatCannotBePlayedLeavesItsBoxFramedAndIsNamedOncePerRun) {
    Write("FigBroken.wmf", {0x01, 0x02});
    EXPECT_TRUE(page.PlaceFigureFile(nullptr, {10, 20, 50, 120}, "FigMissing.wmf"));
    EXPECT_TRUE(messages.Shown().empty()) << "measuring opens no file";

    const std::vector<graphics::Point> frame{{10, 20}, {50, 20}, {50, 120}, {10, 120}, {10, 20}};
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_TRUE(page.PlaceFigureFile(&surface, {10, 20, 50, 120}, "FigMissing.wmf"));
        const auto outlines = surface.CallsOf(Kind::DrawPolyline);
        ASSERT_EQ(outlines.size(), static_cast<std::size_t>(pass + 1));
        EXPECT_EQ(outlines.back().points, frame);
    }
    ASSERT_EQ(messages.Shown().size(), 1u) << "named once however often it is drawn";
    EXPECT_NE(messages.Shown()[0].text.find("FigMissing.wmf"), std::string::npos);

    // A damaged file: the reader says why, the run names the file, and the box stays framed.
    messages.Clear();
    EXPECT_TRUE(page.PlaceFigureFile(&surface, {0, 0, 30, 40}, "FigBroken.wmf"));
    EXPECT_TRUE(page.PlaceFigureFile(&surface, {0, 0, 30, 40}, "FigBroken.wmf"));
    ASSERT_EQ(messages.Shown().size(), 2u);
    EXPECT_NE(messages.Shown()[1].text.find("FigBroken.wmf"), std::string::npos);
    EXPECT_EQ(surface.CallsOf(Kind::DrawPolyline).size(), 4u);
    EXPECT_TRUE(surface.CallsOf(Kind::PlayMetafile).empty());

    // A playable figure is drawn as DrawFigureFile draws it, without a frame.
    EXPECT_TRUE(page.PlaceFigureFile(&surface, {10, 20, 50, 120}, "FigWide.wmf"));
    EXPECT_EQ(surface.CallsOf(Kind::PlayMetafile).size(), 1u);
    EXPECT_EQ(surface.CallsOf(Kind::DrawPolyline).size(), 4u);

    // A new run names it again.
    messages.Clear();
    page.SetDevicePage(report::DevicePage::ForPaper(210, 297, 600, 5));
    ASSERT_TRUE(page.SetupPrintMetrics(surface, CPrintFormInfo(), nullptr));
    EXPECT_TRUE(page.PlaceFigureFile(&surface, {10, 20, 50, 120}, "FigMissing.wmf"));
    EXPECT_EQ(messages.Shown().size(), 1u);
}

// Each program draws from its own folder under the data folder: a formula picture both programs
// print is installed for both, a picture of the pier's structure for the pier program only.
TEST(ProgramFigureFile, EachProgramsFiguresAreFoundInItsOwnFolder) {
    const struct {
        std::int32_t abutment;
        const char* folder;
        bool pierPicture;  // FigColumnCalcRange.wmf: the checked range of the pier's column
    } programs[] = {{0, "velquin", true}, {1, "tamsolo", false}};
    for (const auto& p : programs) {
        SCOPED_TRACE(p.folder);
        test_support::GlobalsScope globals;
        g_AbutmentProgram = p.abutment;
        platform::RecordingMessageService messages;
        platform::ScopedMessageService installed{messages};
        report::ReportPage page;
        RecordingSurface surface;
        std::filesystem::path path;
        ASSERT_TRUE(page.GetFigurePath("ExpEpActive.wmf", path));
        EXPECT_EQ(path, platform::DataFolder() / p.folder / "figures" / "ExpEpActive.wmf");
        EXPECT_TRUE(page.DrawFigureFile(&surface, {10, 20, 50, 120}, "ExpEpActive.wmf"));
        EXPECT_TRUE(messages.Shown().empty());
        EXPECT_EQ(page.DrawFigureFile(&surface, {10, 20, 50, 120}, "FigColumnCalcRange.wmf"), p.pierPicture);
        EXPECT_EQ(surface.CallsOf(Kind::PlayMetafile).size(), p.pierPicture ? 2u : 1u);
    }
}

}  // namespace
