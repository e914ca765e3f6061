#include "common/ui/dialogs/structure/pictures/soil_pictures.h"

#include "common/ui/dialogs/structure/pictures/picture_canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include "platform/core/checked_integer.h"

namespace structure_pictures {

namespace {

// The footing's top seen along the step: low at the toe (left), rising once, the column in the middle.
struct Footing {
    int left, right, bottom, lowTop, highTop, stepX, stepRun, columnX, columnHalf;
    // The top's height (y) at x.
    int TopAt(int x) const {
        if (x <= stepX) return lowTop;
        if (x >= stepX + stepRun) return highTop;
        return lowTop + (highTop - lowTop) * (x - stepX) / stepRun;
    }
};

}  // namespace

void DrawSoilScene(graphics::DrawingSurface& surface, int width, int height, const SoilScene& s, SoilBody body) {
    PictureCanvas c(surface, width, height);
    const int w = c.Width(), h = c.Height();
    Footing f;
    f.left = 6;
    f.right = w - 6;
    f.bottom = h - 6;
    f.lowTop = f.bottom - std::max(10, h / 8);
    f.highTop = f.lowTop - std::max(6, h / 14);
    f.stepX = f.left + (f.right - f.left) * 3 / 10;
    f.stepRun = 6;
    f.columnX = (f.left + f.right) / 2 + 4;
    f.columnHalf = std::max(7, w / 14);
    // The soil's surface at the column centre, and its slope (rising towards the back, y falling).
    const int surfaceAtColumn = f.highTop - h / 4;
    const double rise = s.shape == 1 ? 0.25 : 0.0;
    const auto surfaceAt = [&](int x) { return surfaceAtColumn - platform::RoundToInteger<int>((x - f.columnX) * rise); };

    if (s.shape != 0) {
        const auto soil = [&](int from, int to) {
            std::vector<Point> area;
            for (int x : {from, f.stepX, f.stepX + f.stepRun, to}) {
                if (x < from || x > to || (!area.empty() && area.back().x == x)) continue;
                area.push_back({x, f.TopAt(x)});
            }
            area.push_back({to, surfaceAt(to)});
            area.push_back({from, surfaceAt(from)});
            c.Area(area, PictureCanvas::kSoil);
        };
        if (s.range != SoilRange::Back) soil(f.left, f.columnX - f.columnHalf);
        if (s.range != SoilRange::Toe) soil(f.columnX + f.columnHalf, f.right);
    }
    c.Area({{f.left, f.bottom}, {f.right, f.bottom}, {f.right, f.highTop}, {f.stepX + f.stepRun, f.highTop},
            {f.stepX, f.lowTop}, {f.left, f.lowTop}});
    if (body == SoilBody::Wall) {
        // The wall with the bridge seat in front (left) and the parapet at its back.
        const int seat = 2 + h / 6;
        c.Area({{f.columnX - f.columnHalf, f.highTop}, {f.columnX + f.columnHalf, f.highTop}, {f.columnX + f.columnHalf, 2},
                {f.columnX + f.columnHalf / 3, 2}, {f.columnX + f.columnHalf / 3, seat}, {f.columnX - f.columnHalf, seat}});
    } else {
        c.Box(f.columnX - f.columnHalf, 2, f.columnX + f.columnHalf, f.highTop);
    }
    c.CentreLine(f.columnX, 2, f.columnX, f.bottom + 3);

    if (s.labelHeight && s.shape != 0) {
        // Hd from the footing top at the column centre up to the surface there.
        const int x = f.columnX + f.columnHalf + 16;
        c.DashedLine(f.columnX, surfaceAtColumn, x + 3, surfaceAtColumn);
        c.DimensionV(x, f.highTop, surfaceAtColumn, "Hd", LabelAt::Right);
        if (s.shape == 1) {
            // θd between the surface and the level at the toe end.
            const int x0 = f.left + 4, y0 = surfaceAt(x0);
            c.DashedLine(x0, y0, x0 + 30, y0);
            c.Surface().DrawArc({x0 - 24, y0 - 24, x0 + 25, y0 + 25}, {x0 + 24, y0}, {x0 + 24, surfaceAt(x0 + 24)});
            c.Text(x0 + 26, y0 - 14, "θd");
        }
    }
    if (s.labelLimit && s.shape != 0) {
        // Hd' from the footing top at the column up to the level the inertia counts to.
        const int limit = f.highTop - (f.highTop - surfaceAtColumn) / 2;
        const int x = f.columnX + f.columnHalf + 16;
        c.DashedLine(f.left + 2, limit, f.right - 2, limit);
        c.DimensionV(x, f.highTop, limit, "Hd'", LabelAt::Right);
    }
}

}  // namespace structure_pictures
