// The structure dialogs' pictures drawn on a real device: each family into a bitmap of its size
// through the drawing surface on a wxDC, inked inside its frame, and with ZW_SHOTS set saved as PNGs
// (structure_picture_<name>.png) to be looked at.

#include "common/graphics/wx/wx_drawing_surface.h"
#include "pier/ui/dialogs/structure/pictures/column_plan_picture.h"
#include "pier/ui/dialogs/structure/pictures/footing_section_picture.h"
#include "pier/ui/dialogs/structure/pictures/picker_pictures.h"
#include "pier/ui/dialogs/structure/pictures/pier_elevation_picture.h"
#include "pier/ui/dialogs/structure/pictures/soil_pictures.h"
#include "pier/ui/dialogs/structure/shape_picker_presenter.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace {

// The bitmap starts out black, so any part of the frame that the draw callback leaves unpainted
// stays black and shows up in the corner check.
wxImage Render(int width, int height, const std::function<void(graphics::DrawingSurface&)>& draw) {
    wxBitmap bitmap(width, height, 24);
    {
        // The inner block ends the life of the surface and then of the DC. The bitmap has to be
        // released from the memory DC before it is converted to an image.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        graphics::WxDrawingSurface surface(dc);
        draw(surface);
    }
    return bitmap.ConvertToImage();
}

void Keep(const wxImage& image, const std::string& name) {
    const char* folder = std::getenv("ZW_SHOTS");
    // An unset and an empty ZW_SHOTS both mean that nothing is written, so an ordinary run leaves
    // no pictures behind.
    if (folder == nullptr || *folder == '\0') return;
    // wxImage can write PNG only once a handler for it is registered. The lookup keeps a second
    // call from adding another one.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    image.SaveFile(wxString::FromUTF8(std::string(folder) + "/structure_picture_" + name + ".png"), wxBITMAP_TYPE_PNG);
}

// Pixels darker than mid-grey, and whether the picture covered its whole frame (no black left from
// the bitmap's own background in the corners).
int Ink(const wxImage& image) {
    int ink = 0;
    // The three channels are summed and compared with 384, so pure red (255) counts as ink and a
    // light grey of 200 each (600) does not. Black left over from the background counts too, so a
    // high count alone does not prove that a picture was drawn.
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            ink += image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 3 * 128 ? 1 : 0;
    return ink;
}
bool CornersWhite(const wxImage& image) {
    // These are the last valid pixel indices, not the sizes.
    const int w = image.GetWidth() - 1, h = image.GetHeight() - 1;
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{w, 0}, std::pair{0, h}, std::pair{w, h}})
        if (image.GetRed(x, y) < 250 || image.GetGreen(x, y) < 250 || image.GetBlue(x, y) < 250) return false;
    return true;
}

// The picture is saved before the checks, so a failing one can still be looked at. The ink must
// exceed one fiftieth of the area: for 300 × 155 that is more than 930 pixels. Both checks are
// non-fatal, so a caller's loop goes on to its next picture.
void ExpectDrawn(const wxImage& image, const std::string& name) {
    Keep(image, name);
    EXPECT_TRUE(CornersWhite(image)) << name;
    EXPECT_GT(Ink(image), image.GetWidth() * image.GetHeight() / 50) << name;
}

TEST(StructurePictures, TheBeamAndColumnElevationsOfEveryVariant) {
    using pier::ui::pictures::ElevationPicture;
    struct Case {
        const char* name;
        ElevationPicture picture;
    };
    // Each name becomes part of a PNG file name, so two equal names would overwrite each other's
    // picture.
    const Case cases[] = {
        {"341_rect", {0, true, false, false, false}},      {"343_circle_hollow", {0, false, true, true, false}},
        {"219_start_rect_hollow", {1, true, false, true, false}}, {"221_end_circle", {2, false, true, false, false}},
        {"223_rect_level", {0, true, false, true, true}},  {"223_circle_end", {2, true, true, true, true}},
    };
    for (const Case& c : cases) {
        // Variants with hollowDimensions set are drawn in a narrower frame, 261 pixels instead of
        // 300.
        const int width = c.picture.hollowDimensions ? 261 : 300;
        ExpectDrawn(Render(width, 155, [&](graphics::DrawingSurface& s) { pier::ui::pictures::DrawPierElevation(s, c.picture); }),
                    c.name);
    }
}

TEST(StructurePictures, TheFootingSectionsAndTheColumnPlans) {
    for (const bool two : {false, true})
        ExpectDrawn(Render(300, 150, [&](graphics::DrawingSurface& s) { pier::ui::pictures::DrawFootingSection(s, two); }),
                    two ? "346_two_steps" : "347_one_step");
    for (const bool circle : {false, true})
        ExpectDrawn(Render(250, 153, [&](graphics::DrawingSurface& s) { pier::ui::pictures::DrawColumnPlan(s, circle); }),
                    circle ? "160_plan_circle" : "162_plan_rectangle");
}

TEST(StructurePictures, ThePickersPictures) {
    struct Case {
        int id, width, height;
    };
    for (const Case& c : {Case{139, 320, 125}, Case{157, 255, 145}, Case{185, 360, 100}, Case{178, 130, 90},
                          Case{181, 130, 90}, Case{296, 130, 120}, Case{295, 130, 120}}) {
        // Render takes a callback without a result, so the drawing function's return value is
        // checked inside the callback.
        ExpectDrawn(Render(c.width, c.height,
                           [&](graphics::DrawingSurface& s) { EXPECT_TRUE(pier::ui::pictures::DrawPickerPicture(s, c.id)); }),
                    "picker_" + std::to_string(c.id));
    }
}

TEST(StructurePictures, TheSurchargeSoilPictures) {
    // Both ends are included, which makes twelve pictures. Each frame size comes from
    // SoilPictureSizeOf rather than from a table here.
    for (int id = 275; id <= 286; ++id) {
        const pier::ui::pictures::SoilPictureSize size = pier::ui::pictures::SoilPictureSizeOf(id);
        ExpectDrawn(Render(size.width, size.height,
                           [&](graphics::DrawingSurface& s) { EXPECT_TRUE(pier::ui::pictures::DrawSoilPicture(s, id)); }),
                    "soil_" + std::to_string(id));
    }
}

}  // namespace
