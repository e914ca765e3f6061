// The body dialogs' pictures on the recording surface: everything drawn stays inside the picture, the
// position and step-direction pictures draw each choice inside its click rectangle, and the wall
// figures label the dimensions their dialog edits.

#include "abutment/ui/dialogs/body/body_pickers.h"
#include "abutment/ui/dialogs/body/pictures/body_pictures.h"
#include "abutment/ui/dialogs/body/wall_dimension.h"
#include "common/graphics/surface/recording_surface.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using graphics::RecordingSurface;
using Kind = RecordingSurface::CallKind;
namespace body_pictures = abutment::ui::body_pictures;

// A new recorder is made for each picture, so the recorded calls of one never count for another.
// The font setting is made in the constructor, before anything is drawn.
struct BodyPictureRecorder {
    BodyPictureRecorder() { surface.SetMeasuresFollowFont(true); }
    RecordingSurface surface;
};

TEST(BodyPictures, EveryPictureDrawsInsideItsSize) {
    for (const int id : {170, 153, 177, 178, 149, 150, 314, 318, 317, 440, 206, 207, 208, 209, 210, 211, 212, 213,
                         214, 215, 216, 217}) {
        BodyPictureRecorder r;
        // The ids 206 to 217 go to the soil drawing and its own size function, the others to the
        // picker drawing.
        const bool soil = id >= 206 && id <= 217;
        const bool drawn = soil ? body_pictures::DrawSoilPicture(r.surface, id)
                                : body_pictures::DrawPickerPicture(r.surface, id);
        ASSERT_TRUE(drawn) << id;
        const int width = soil ? body_pictures::SoilPictureSize(id).width : body_pictures::BodyPictureSize(id).width;
        const int height = soil ? body_pictures::SoilPictureSize(id).height : body_pictures::BodyPictureSize(id).height;
        ASSERT_GT(width, 0) << id;
        int shapes = 0;
        for (const auto& call : r.surface.DrawingCalls()) {
            // Fills, texts and arcs are left out of the bounds check. The shapes counted after
            // this line make sure that at least one call was really checked.
            if (call.kind == Kind::FillRectangle || call.kind == Kind::DrawText || call.kind == Kind::DrawArc) continue;
            ++shapes;
            for (const graphics::Point p : call.points)
                EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.x <= width && p.y <= height) << id << ": " << p.x << "," << p.y;
        }
        EXPECT_GT(shapes, 0) << id;
    }
    // An id that a drawing function does not know must give false.
    BodyPictureRecorder none;
    EXPECT_FALSE(body_pictures::DrawPickerPicture(none.surface, 185));
    EXPECT_FALSE(body_pictures::DrawSoilPicture(none.surface, 275));
}

TEST(BodyPictures, EachChoiceOfThePositionAndStepPicturesLiesInItsClickRectangle) {
    for (const structure_dialogs::PickerLayout* layout :
         {&abutment::ui::AbutPositionLayout(), &abutment::ui::AbutStepDirectionLayout()}) {
        BodyPictureRecorder r;
        ASSERT_TRUE(layout->drawPicture(r.surface, layout->bitmapId));
        for (const structure_dialogs::ClickRegion& region : layout->regions) {
            // The regions are client positions; the picture's corner lies at (10, 10).
            const int left = region.left - 10, top = region.top - 10, right = region.right - 10,
                      bottom = region.bottom - 10;
            // The 169 start side (40, 45, 135, 145), for instance, becomes (30, 35, 125, 135) in
            // picture coordinates.
            int inside = 0;
            for (const auto& call : r.surface.CallsOf(Kind::DrawPolygon)) {
                int in = 0;
                // The same half-open edges as for clicks: a corner on the right or bottom edge
                // counts as outside.
                for (const graphics::Point p : call.points) in += p.x >= left && p.x < right && p.y >= top && p.y < bottom;
                // A polygon counts only with all its corners inside, so one reaching into a
                // neighbouring region does not help either choice.
                if (in == static_cast<int>(call.points.size())) ++inside;
            }
            EXPECT_GE(inside, 2) << layout->templateId << " region of " << region.radioId;
        }
    }
}

TEST(BodyPictures, TheWallFiguresLabelTheDimensionsTheirDialogEdits) {
    for (const bool varying : {false, true}) {
        abutment::ui::WallDimensionPresenter dialog(varying);
        BodyPictureRecorder r;
        ASSERT_TRUE(body_pictures::DrawPickerPicture(r.surface, dialog.PictureId()));
        // A set ignores drawing order and repeated labels.
        std::set<std::string> texts;
        for (const auto& call : r.surface.CallsOf(Kind::DrawText)) texts.insert(call.text);
        // BW is expected in both figures, although the constant wall's dialog has no BW field and
        // only shows the sum. LW appears with its explanation, so its plain row label is skipped
        // below.
        std::set<std::string> expected{"BW", "LW: 橋軸直角方向の竪壁幅"};
        for (const structure_dialogs::DimensionField& row : dialog.Rows())
            if (row.label != "LW") expected.insert(row.label);
        // Equality works both ways: a missing label fails, and so does a text that no row accounts
        // for.
        EXPECT_EQ(texts, expected) << dialog.PictureId();
    }
}

}  // namespace
