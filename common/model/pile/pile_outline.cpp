#include "common/model/pile/pile_outline.h"

#include "common/model/pile/pile_draw_elements.h"

#include <cmath>

void AddPileOutlineFlat(CPileDrawElement& element, double row, double radius, double stubY, double topY,
                        bool stubEndsOnly) {
    element.AddPoint(CPileDrawPosition(row - radius, stubY));
    if (!stubEndsOnly) {
        element.AddPoint(CPileDrawPosition(row - radius, topY));
        element.AddPoint(CPileDrawPosition(row + radius, topY));
    }
    element.AddPoint(CPileDrawPosition(row + radius, stubY));
}

std::ptrdiff_t InsertPileOutlineArc(CPileDrawElement& element, std::ptrdiff_t index, double row, double radius,
                                    const std::vector<PileArcPoint>& points, const double* quarterY) {
    if (index < 0 || static_cast<std::size_t>(index) >= element.GetPointCount()) return -1;
    std::ptrdiff_t at = index;
    for (const PileArcPoint& p : points) element.InsertAt(CPileDrawPosition(row - radius * std::cos(p.angle), p.y), at++);
    const std::ptrdiff_t between = at;
    if (quarterY != nullptr) element.InsertAt(CPileDrawPosition(row, *quarterY), at++);
    for (auto p = points.rbegin(); p != points.rend(); ++p)
        element.InsertAt(CPileDrawPosition(row + radius * std::cos(p->angle), p->y), at++);
    return between;
}
