// The abutment's footing sketch of each small abutment drawn through the wxDC surface into a
// bitmap and kept as a PNG (in $ZW_SHOTS, else the run's temporary folder) to be looked at: the
// wall base on the stepped footing, and on piles the pile heads under the underside.

#include "abutment/calc/sketch/footing_sketch.h"
#include "abutment/calc/sketch/pile_draw_build.h"
#include "abutment/calc/support/small_abutments.h"
#include "common/graphics/wx/wx_drawing_surface.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace abutment::calc {
namespace {

namespace fs = std::filesystem;

struct SketchCase {
    std::string name;
    test::SmallAbutmentOptions options;
    bool piles;
    int direction;
};

bool Dark(const wxImage& image, int x, int y) {
    return image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 3 * 128;
}

TEST(AbutmentFootingSketch, EachSmallAbutmentRendersThroughTheDeviceSurface) {
    // ZW_SHOTS names a folder that outlives the run, to look at the pictures.
    const char* shots = std::getenv("ZW_SHOTS");
    const fs::path folder = shots != nullptr ? fs::path(shots) : fs::temp_directory_path() / "zw-abutment-sketches";
    fs::create_directories(folder);
    const SketchCase cases[] = {
        {"one_step_direct_along", {1, 0, false, 0}, false, 0},
        {"one_step_piles_across", {1, 0, false, 2}, true, 1},
        {"two_steps_piles_along", {2, 0, true, 2}, true, 0},
        {"two_steps_piles_across", {2, 0, true, 2}, true, 1},
    };
    for (const SketchCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = ::abutment::test::MakeSmallAbutment(c.options);
        if (c.piles) {
            test::PlaceSmallPiles(*model, {-2.5, -1.6, 0.0, 2.0}, {-2.5, 0.5, 2.5});
            ASSERT_EQ(BuildPileDrawElements(*model, 1.0), 1);
        }
        FootingSketchRecord record;
        record.direction = c.direction;
        record.margin = 10;
        record.textHeight = 12.0;
        const int width = 600, height = 360;
        LayoutFootingSketch(*model, record, width, height, 0);
        ASSERT_TRUE(record.laidOut);
        wxBitmap bitmap(width, height, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            graphics::WxDrawingSurface surface(dc, graphics::MapMode::Text, 96);
            DrawFootingSketch(surface, *model, record);
        }
        wxImage image = bitmap.ConvertToImage();
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
        EXPECT_TRUE(image.SaveFile(wxString::FromUTF8((folder / (c.name + ".png")).string()), wxBITMAP_TYPE_PNG));
        // The footing's lowest underside runs under the wall's centre; the wall's faces stand on
        // the footing top.
        EXPECT_TRUE(Dark(image, record.wallCentreX, record.footingBottomY)) << c.name;
        EXPECT_TRUE(Dark(image, record.wallFaceX[0], record.faceTopY[0] - 2)) << c.name;
        EXPECT_TRUE(Dark(image, record.wallFaceX[1], record.faceTopY[1] - 2)) << c.name;
        if (c.piles) {
            // The first pile's head outline at its row.
            const CPileDrawElement& head = *record.piles.GetElement(0);
            const CPileDrawPosition& stub = head.GetPoint(0);
            EXPECT_TRUE(Dark(image, stub.m_nX, stub.m_nY - 1)) << c.name;
        }
    }
}

}  // namespace
}  // namespace abutment::calc
