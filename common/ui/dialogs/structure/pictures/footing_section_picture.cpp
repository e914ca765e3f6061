/*
 * Draws the footing section with its dimension lines for the dimension dialogs, and a smaller
 * section without labels on which a caller can go on drawing. Both fill a FootingSectionValues
 * with fixed sample dimensions, not the user's, and take the shape from its Outline. The labelled
 * picture also takes the dimension chains from its segments and slopes, so shape and labels stay
 * together when a sample value changes. Metres become pixels through X and Y, with a separate
 * scale for each of the two pictures.
 */
#include "common/ui/dialogs/structure/pictures/footing_section_picture.h"

#include "common/ui/dialogs/structure/footing_dimension_presenter.h"
#include "common/ui/dialogs/structure/footing_section.h"
#include "common/ui/dialogs/structure/pictures/picture_canvas.h"

#include <cmath>
#include "platform/core/checked_integer.h"

namespace structure_pictures {

using structure_dialogs::FootingDimensionPresenter;
using structure_dialogs::FootingSectionValues;
using structure_dialogs::NamedSegment;
using structure_dialogs::SectionSegment;

namespace {

// The section the picture shows (m), and its scale and place.
FootingSectionValues PictureSection(bool twoSteps) {
    // The sample sizes are bound to the pixel layout: two steps add up to 6.2 m by 2.2 m, which is
    // 186 by 66 pixels at 30 a metre. The section then spans x 66 to 252 and y 46 to 112, and the
    // rest of the picture holds the labels.
    FootingSectionValues v;
    v.twoSteps = twoSteps;
    v.ha1 = 1.0;
    v.lf = 1.0;
    if (twoSteps) {
        v.ha2 = v.ha3 = 0.6;
        v.ba1 = 1.6, v.sa1 = 0.8, v.ba2 = 1.4, v.sa2 = 0.8, v.ba3 = 1.6;
        v.sb1 = 0.5, v.bb1 = 1.0, v.hb1 = 0.5;
        v.sb2 = 0.5, v.bb2 = 1.0, v.hb2 = 0.5;
    } else {
        v.ha2 = 0.8;
        v.ba1 = 2.0, v.sa1 = 1.0, v.ba2 = 3.0;
        v.sb1 = 0.6, v.bb1 = 1.6, v.hb1 = 0.6;
    }
    return v;
}

constexpr double kScale = 30.0;  // pixels per metre
constexpr int kLeft = 66;        // x of the start-side end
constexpr int kBase = 112;       // y of the underside's lowest level

int X(double x) { return kLeft + platform::RoundToInteger<int>(x * kScale); }
// Screen y grows downwards, so heights are taken off the base: 1.0 m lies at 112 − 30 = 82.
int Y(double y) { return kBase - platform::RoundToInteger<int>(y * kScale); }

}  // namespace

void DrawFootingSection(graphics::DrawingSurface& surface, bool twoSteps) {
    PictureCanvas c(surface, FootingDimensionPresenter::kPictureWidth, FootingDimensionPresenter::kPictureHeight);
    const FootingSectionValues v = PictureSection(twoSteps);
    std::vector<Point> outline;
    for (const auto& [x, y] : v.Outline()) outline.push_back({X(x), Y(y)});
    c.Area(outline);

    const double length = v.TotalLength(), height = v.TotalHeight();
    const int top = Y(height);
    // The top's segments chained above the section, 全幅 over them.
    const int chain = top - 12;
    for (const NamedSegment& s : v.TopSegments()) {
        // Each segment draws only the extension line at its start; the end of the last one follows
        // after the loop.
        c.Line(X(s.segment.x0), Y(s.segment.y0) - 2, X(s.segment.x0), chain - 3);
        c.DimensionH(X(s.segment.x0), X(s.segment.x1), chain, s.name);
    }
    // Reaches chain − 19, which is whole − 3, so this one line bounds both the segment chain and
    // the overall dimension.
    c.Line(X(length), top - 2, X(length), chain - 19);
    const int whole = chain - 16;
    c.Line(X(0), chain - 3, X(0), whole - 3);
    c.DimensionH(X(0), X(length), whole, "全幅");
    // The underside's slopes and levels chained below it.
    const int below = kBase + 12;
    const std::vector<NamedSegment> slopes = v.UndersideSlopes();
    // Indexed in step with the slopes, of which there are one or two, so both arrays need an entry
    // for each possible step.
    const double levels[] = {v.bb1, v.bb2};
    const char* levelNames[] = {"BB1", "BB2"};
    for (std::size_t i = 0; i < slopes.size(); ++i) {
        const SectionSegment& s = slopes[i].segment;
        const double levelEnd = s.x1 + levels[i];
        c.Line(X(s.x0), Y(s.y0) + 2, X(s.x0), below + 3);
        c.Line(X(s.x1), Y(s.y1) + 2, X(s.x1), below + 3);
        c.DimensionH(X(s.x0), X(s.x1), below, slopes[i].name, LabelAt::Below);
        c.DimensionH(X(s.x1), X(levelEnd), below, levelNames[i], LabelAt::Below);
    }
    // Closes the last level, whose end is the footing's end; the loop draws lines only at the ends
    // of slopes.
    c.Line(X(length), Y(v.UndersideHeight()) + 2, X(length), below + 3);
    // Heights: HA1 and 全高 at the start-side end; HA2 (HA3) and HB1 (HB2) at the other end.
    c.Line(X(0) - 2, Y(v.ha1), X(0) - 15, Y(v.ha1));
    c.DimensionV(X(0) - 12, Y(0), Y(v.ha1), "HA1");
    c.Line(X(0) - 2, kBase, X(0) - 40, kBase);
    c.Line(X(0) - 2, top, X(0) - 40, top);
    c.DimensionV(X(0) - 37, kBase, top, "全高");
    const int right = X(length) + 12;
    c.Line(X(length) + 2, Y(v.ha1), right + 3, Y(v.ha1));
    c.Line(X(length) + 2, top, right + 3, top);
    c.DimensionV(right, Y(v.ha1), Y(v.ha1 + v.ha2), "HA2", LabelAt::Right);
    if (twoSteps) {
        c.Line(X(length) + 2, Y(v.ha1 + v.ha2), right + 3, Y(v.ha1 + v.ha2));
        c.DimensionV(right, Y(v.ha1 + v.ha2), top, "HA3", LabelAt::Right);
    }
    c.Line(X(length) + 2, kBase, right + 3, kBase);
    // HB1 and HB2 share the column of HA2 and HA3. They fit because the underside rises no higher
    // than HA1 in the samples: 0.5 + 0.5 = 1.0 with two steps, 0.6 with one.
    c.DimensionV(right, kBase, Y(v.hb1), "HB1", LabelAt::Right);
    if (twoSteps) c.DimensionV(right, Y(v.hb1), Y(v.hb1 + v.hb2), "HB2", LabelAt::Right);
    // The level the underside starts from.
    c.DashedLine(X(length - v.UndersideWidth()), kBase, X(length) + 2, kBase);
}

// Inside the struct's members kScale and kLeft are its own 27 and 10, which hide the constants of
// the same names above: 4.0 m ends at 10 + 108 = 118.
int PickerStepSection::X(double x) const { return kLeft + platform::RoundToInteger<int>(x * kScale); }
int PickerStepSection::Y(double y) const { return base - platform::RoundToInteger<int>(y * kScale); }

PickerStepSection DrawPickerStepSection(PictureCanvas& canvas, bool twoSteps, int base) {
    PickerStepSection section;
    // Must be set before the outline is mapped, since section.Y measures from it.
    section.base = base;
    FootingSectionValues& v = section.values;
    v.twoSteps = twoSteps;
    v.ha1 = 0.8;
    v.ha2 = 0.4;
    v.ba1 = 1.2;
    v.sa1 = 0.4;
    // Keeps the length at 4.0 m in both cases: 1.2 + 0.4 + 2.4, or 1.2 + 0.4 + 0.8 + 0.4 + 1.2.
    v.ba2 = twoSteps ? 0.8 : 2.4;
    if (twoSteps) {
        v.ha3 = 0.4;
        v.sa2 = 0.4;
        v.ba3 = 1.2;
    }
    // Only the first underside step is given. With two steps the second stays zero, so Outline
    // repeats the point at its end without changing the shape.
    v.hb1 = 0.4;
    v.sb1 = 0.3;
    v.bb1 = 0.8;
    std::vector<Point> outline;
    for (const auto& [x, y] : v.Outline()) outline.push_back({section.X(x), section.Y(y)});
    canvas.Area(outline);
    return section;
}

}  // namespace structure_pictures
