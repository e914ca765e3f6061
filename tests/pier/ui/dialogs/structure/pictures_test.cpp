// The structure dialogs' pictures on the recording surface: every family labels the dimensions its
// dialog shows (and no hidden one), everything drawn stays inside the picture's size, and the
// pickers' pictures lie inside the click regions of their choices.

#include "common/graphics/surface/recording_surface.h"
#include "pier/model/structure/tarvo_body_option.h"
#include "pier/model/structure/tarvo_struct_pier.h"
#include "pier/ui/dialogs/structure/column_center_presenter.h"
#include "pier/ui/dialogs/structure/column_dimension_presenter.h"
#include "pier/ui/dialogs/structure/footing_dimension_presenter.h"
#include "pier/ui/dialogs/structure/hollow_dimension_presenter.h"
#include "pier/ui/dialogs/structure/pictures/column_plan_picture.h"
#include "pier/ui/dialogs/structure/pictures/footing_section_picture.h"
#include "pier/ui/dialogs/structure/pictures/picker_pictures.h"
#include "pier/ui/dialogs/structure/pictures/pier_elevation_picture.h"
#include "pier/ui/dialogs/structure/pictures/soil_pictures.h"
#include "pier/ui/dialogs/structure/shape_picker_presenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

namespace {

using graphics::RecordingSurface;
using Kind = graphics::RecordingSurface::CallKind;
namespace pictures = pier::ui::pictures;

// A recorder whose texts take the size of the pictures' font (12 high, half-width characters 6 wide).
struct PictureRecorder {
    PictureRecorder() { surface.SetMeasuresFollowFont(true); }
    // A set drops repeats and order, so the label tests compare which texts a picture holds, not
    // how often or where one is drawn.
    std::set<std::string> Texts() const {
        std::set<std::string> texts;
        for (const auto& call : surface.CallsOf(Kind::DrawText)) texts.insert(call.text);
        return texts;
    }
    // Everything drawn inside width × height: points, rectangles, and each text's extent.
    void ExpectInside(int width, int height, const std::string& what) {
        // The far edges count as inside: x == width passes. A rectangle's right and bottom may
        // therefore equal the picture's size, as they do for a shape that fills it.
        const auto inside = [&](graphics::Point p) { return p.x >= 0 && p.y >= 0 && p.x <= width && p.y <= height; };
        for (const auto& call : surface.DrawingCalls()) {
            if (call.kind == Kind::FillRectangle) continue;  // the background
            // The recorded point is taken as the text's top left corner, with the measured width
            // to its right and 12 below. In a 300 wide picture a text of four half-width
            // characters at x = 270 ends at 294 and passes; at x = 280 it would end at 304 and
            // fail.
            if (call.kind == Kind::DrawText) {
                const graphics::Point p = call.points.front();
                surface.SetFont(call.font);  // measured in the font it was drawn with
                const int w = surface.MeasureWidth(call.text);
                EXPECT_TRUE(inside(p) && inside({p.x + w, p.y + 12})) << what << ": \"" << call.text << "\" at " << p.x
                                                                     << "," << p.y;
                continue;
            }
            // An arc's ellipse may reach beyond the picture; its ends (its points) may not.
            if (call.kind == Kind::DrawEllipse || call.kind == Kind::DrawRectangle) {
                // Two opposite corners are enough, since the picture and the recorded rectangle
                // both have sides parallel to the axes.
                EXPECT_TRUE(inside({call.rect.left, call.rect.top}) && inside({call.rect.right, call.rect.bottom}))
                    << what;
                continue;
            }
            for (const graphics::Point p : call.points) EXPECT_TRUE(inside(p)) << what << " " << p.x << "," << p.y;
        }
    }
    RecordingSurface surface;
};

// The labels a dialog's fields show.
std::set<std::string> ShownLabels(const std::vector<pier::ui::DimensionField>& rows, const std::set<int>& hidden) {
    std::set<std::string> labels;
    for (const pier::ui::DimensionField& row : rows) {
        // Rows that share a label merge into one entry, which matches the way Texts() gathers what
        // was drawn.
        if (!hidden.count(row.id)) labels.insert(row.label);
    }
    return labels;
}

// Four variants, two top shapes, column shape and hollow on or off make 32 rounds. Each compares
// the complete set of texts, so a missing label fails as well as one too many.
TEST(StructurePictureLabels, EveryBeamAndColumnVariantLabelsItsDialogsDimensions) {
    using pier::ui::ColumnDimensionPresenter;
    using pier::ui::ColumnDimensionVariant;
    for (const ColumnDimensionVariant variant : {ColumnDimensionVariant::Level341, ColumnDimensionVariant::Level343,
                                                 ColumnDimensionVariant::Raised219, ColumnDimensionVariant::Raised221}) {
        for (int top : {1, 2}) {
            for (int circle : {0, 1}) {
                for (int hollow : {0, 1}) {
                    // A new presenter for each round keeps the fields and shapes of one
                    // combination out of the next.
                    ColumnDimensionPresenter dialog(variant);
                    pier::CTarvoBodyOption options;
                    // A level variant gets 0 whatever the loop says, so its rounds for top 1 and 2
                    // use the same options; the loop makes a difference to the raised variants
                    // alone.
                    options.m_nTopShape = dialog.IsRaised() ? top : 0;
                    options.m_bSymmetric = dialog.IsSymmetric() ? 1 : 0;
                    options.m_nColumnShape = circle;
                    options.m_bHollow = hollow;
                    // This has to come before ElevationOf and Rows(): the elevation and the
                    // expected labels are both taken from the dialog as the options have set it.
                    dialog.CopyIn(options, pier::CTarvoStructPier(), 0.0);
                    PictureRecorder r;
                    pictures::DrawPierElevation(r.surface, pictures::ElevationOf(dialog));
                    const std::string what = std::to_string(dialog.TemplateId()) + " picture " +
                                             std::to_string(dialog.PictureId());
                    const std::set<std::string> texts = r.Texts();
                    // Rows() is filtered by hand, because a circular column's picture must not
                    // label L3. Hollow has no part in the expectation: the same labels must appear
                    // with it on or off.
                    std::set<std::string> expected =
                        ShownLabels(dialog.Rows(), circle ? std::set<int>{ColumnDimensionPresenter::kIdL3} : std::set<int>{});
                    // These three captions belong to the picture and to no field, so they are
                    // added to the labels of the rows.
                    expected.insert({"ﾌｰﾁﾝｸﾞ天端", "橋軸方向", "直角方向"});
                    EXPECT_EQ(texts, expected) << what;
                    r.ExpectInside(ColumnDimensionPresenter::kPictureWidth, ColumnDimensionPresenter::kPictureHeight, what);
                }
            }
        }
    }
}

TEST(StructurePictureLabels, TheHollowPicturesLabelTheHollowsDimensions) {
    using pier::ui::HollowDimensionPresenter;
    // Three top shapes by two column shapes, six pictures in all, with the same drawing function
    // as the beam and column dialogs but the hollow dialog as the source.
    for (int top : {0, 1, 2}) {
        for (int circle : {0, 1}) {
            HollowDimensionPresenter dialog;
            dialog.CopyIn(top, circle, {});
            PictureRecorder r;
            pictures::DrawPierElevation(r.surface, pictures::ElevationOf(dialog));
            const std::string what = "223 picture " + std::to_string(dialog.PictureId());
            // With a circle three rows drop out of the expectation, LV, LVA and LVB; with a
            // rectangle each row's label must be in the picture.
            const std::set<int> hidden = circle ? std::set<int>{HollowDimensionPresenter::kIdLV, HollowDimensionPresenter::kIdLVA,
                                                                HollowDimensionPresenter::kIdLVB}
                                                : std::set<int>{};
            std::set<std::string> expected = ShownLabels(dialog.Rows(), hidden);
            expected.insert({"ﾌｰﾁﾝｸﾞ天端", "橋軸方向", "直角方向"});
            EXPECT_EQ(r.Texts(), expected) << what;
            r.ExpectInside(HollowDimensionPresenter::kPictureWidth, HollowDimensionPresenter::kPictureHeight, what);
        }
    }
}

TEST(StructurePictureLabels, TheFootingSectionsLabelEveryFieldAndTheTotals) {
    for (const bool two : {false, true}) {
        pier::ui::FootingDimensionPresenter dialog(two);
        PictureRecorder r;
        pictures::DrawFootingSection(r.surface, two);
        // The label of the LF row is left out in both forms, and the two totals are added by hand
        // below because they are looked up in no row.
        std::set<std::string> expected = ShownLabels(dialog.Rows(), {pier::ui::FootingDimensionPresenter::kIdLF});
        expected.insert({"全高", "全幅"});
        EXPECT_EQ(r.Texts(), expected) << dialog.TemplateId();
        r.ExpectInside(300, 150, std::to_string(dialog.TemplateId()));
    }
}

TEST(StructurePictureLabels, TheColumnPlanNamesSidesCentresAxesAndOffsets) {
    for (const bool circle : {false, true}) {
        PictureRecorder r;
        pictures::DrawColumnPlan(r.surface, circle);
        // The same ten texts are expected for both column shapes; the shape shows in the ellipse
        // count instead.
        EXPECT_EQ(r.Texts(), (std::set<std::string>{"起点側", "終点側", "フーチング中心", "柱中心", "X(+)", "X(−)", "Y(+)",
                                                    "Y(−)", "X", "Y"}));
        // An exact count: the circular column is the one ellipse of the plan, and a rectangular
        // column must draw none.
        EXPECT_EQ(r.surface.CallsOf(Kind::DrawEllipse).size(), circle ? 1u : 0u);
        r.ExpectInside(pier::ui::ColumnCenterPresenter::kPictureWidth, pier::ui::ColumnCenterPresenter::kPictureHeight,
                       "plan");
    }
}

TEST(StructurePictureLabels, TheSoilFiguresLabelHdThetaAndTheLimit) {
    struct Case {
        int id;
        std::set<std::string> texts;
    };
    // An empty set is a real expectation: such a figure must draw no text at all. The sequence of
    // the rows has no effect, since each figure gets its own recorder.
    const Case cases[] = {
        {275, {}}, {276, {}}, {277, {}}, {278, {}}, {279, {}}, {280, {}},
        {281, {}}, {283, {"Hd", "θd"}}, {282, {"Hd"}}, {284, {}}, {285, {"Hd'"}}, {286, {"Hd'"}},
    };
    for (const Case& c : cases) {
        PictureRecorder r;
        // ASSERT ends the test on an id that can't be drawn, so the size below is asked for drawn
        // figures alone.
        ASSERT_TRUE(pictures::DrawSoilPicture(r.surface, c.id));
        EXPECT_EQ(r.Texts(), c.texts) << c.id;
        const pictures::SoilPictureSize size = pictures::SoilPictureSizeOf(c.id);
        r.ExpectInside(size.width, size.height, std::to_string(c.id));
    }
    PictureRecorder none;
    // An unknown id must be reported by the return value; callers can tell from it that there is
    // no picture.
    EXPECT_FALSE(pictures::DrawSoilPicture(none.surface, 999));
}

// The polygons and ellipses of a picker's picture, each inside the click region of one choice
// (regions are client pixels; the picture stands at (10, 10)), and every region holding some.
TEST(StructurePictureLabels, ThePickersPicturesLieInsideTheirClickRegions) {
    // Pointers, because a braced list can't hold references; the layout functions return objects
    // that outlive the loop.
    for (const pier::ui::PickerLayout* layout :
         {&pier::ui::BeamTopShapeLayout(), &pier::ui::ColumnShapeLayout(), &pier::ui::StepDirectionLayout()}) {
        PictureRecorder r;
        ASSERT_TRUE(pictures::DrawPickerPicture(r.surface, layout->bitmapId));
        r.ExpectInside(layout->pictureWidth, layout->pictureHeight, std::to_string(layout->templateId));
        // Runs parallel to layout->regions: entry i counts the shapes found in region i.
        std::vector<int> shapesPerRegion(layout->regions.size(), 0);
        for (const auto& call : r.surface.DrawingCalls()) {
            // Lines, arcs and texts may cross between regions; polygons and ellipses are what
            // stands for a choice.
            if (call.kind != Kind::DrawPolygon && call.kind != Kind::DrawEllipse) continue;
            std::vector<graphics::Point> corners = call.points;
            // An ellipse has a rectangle in place of corner points, and its right and bottom lie
            // one past the last pixel. In the beam picker, where x = 104 is the first region's
            // last column, a rectangle ending at 95 has its last pixel at 94, which is 104 in
            // client pixels and inside. Without the - 1 it would be 105 and outside.
            if (call.kind == Kind::DrawEllipse) corners = {{call.rect.left, call.rect.top}, {call.rect.right - 1, call.rect.bottom - 1}};
            // Collects the radio under each corner, with -1 for a corner in no region. One entry
            // means that all corners agree, which is also true of a shape lying wholly in a gap,
            // hence the second assertion on -1.
            std::set<int> regions;
            for (const graphics::Point p : corners) {
                const std::optional<int> radio = pier::ui::RegionAt(layout->regions, p.x + pier::ui::kPictureOrigin,
                                                                    p.y + pier::ui::kPictureOrigin);
                regions.insert(radio.value_or(-1));
            }
            // This also guards the dereference below: a polygon recorded without points would
            // leave the set empty and stop here.
            ASSERT_EQ(regions.size(), 1u) << layout->templateId << ": a shape across regions or outside them";
            const int radio = *regions.begin();
            ASSERT_NE(radio, -1) << layout->templateId << ": a shape outside every region";
            for (std::size_t i = 0; i < layout->regions.size(); ++i)
                if (layout->regions[i].radioId == radio) ++shapesPerRegion[i];
        }
        // Catches a choice that can be clicked but has nothing drawn in it, which the loop over
        // the shapes can't notice.
        for (std::size_t i = 0; i < shapesPerRegion.size(); ++i)
            EXPECT_GT(shapesPerRegion[i], 0) << layout->templateId << " region " << i;
    }
    // These pickers have one picture per choice instead of one with regions, so the size checked
    // is the choice picture's. The ids below 200 belong to the step shapes, the others to the
    // foundation types.
    for (const int id : {178, 181, 296, 295}) {
        PictureRecorder r;
        ASSERT_TRUE(pictures::DrawPickerPicture(r.surface, id));
        const pier::ui::PickerLayout& layout = id < 200 ? pier::ui::StepShapeLayout() : pier::ui::FoundationTypeLayout();
        r.ExpectInside(layout.choicePictureWidth, layout.choicePictureHeight, std::to_string(id));
        EXPECT_FALSE(r.surface.CallsOf(Kind::DrawPolygon).empty()) << id;
    }
}

}  // namespace
