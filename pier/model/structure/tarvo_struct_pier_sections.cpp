// RC sections of the pier body for the member checks: the column section at a height and the
// cap-beam section at a distance from the pier axis. The RC library works in cm (gravitational
// units) or mm (SI units); the pier's metres are scaled on the way in.

#include "pier/model/structure/tarvo_struct_pier.h"

#include "common/model/units.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_circle.h"
#include "common/rc/section/rc_general_rectangle.h"
#include "common/rc/section/rc_htrapezoid.h"
#include "common/rc/section/rc_vtrapezoid.h"

namespace pier {

namespace {

}  // namespace

std::unique_ptr<CRcBase> CTarvoStructPier::CreateColumnSection(double height, int hollow) const {
    const double u = LengthPerMetre();
    const double width = GetColumnBAt(height, 0, 1) * u;  // along the bridge axis
    const double depth = GetColumnLAt(height, 0, 1) * u;  // across it
    double hollowWidth = 0.0;
    double hollowDepth = 0.0;
    double hollowRadius = 0.0;
    if (hollow != 0) {
        hollowWidth = GetColumnBAt(height, 1, 1) * u;
        hollowDepth = GetColumnLAt(height, 1, 1) * u;
        hollowRadius = GetColumnRadiusAt(height, 1, 1) * u;
    }
    // The sections are built with their dimensions, so that each sets its own hollow flag: hollow
    // when the hollow has both dimensions.
    switch (m_nColumnShape) {
    case 0:
        // The section's height H is its depth in bending direction 0, the bridge axis (its faces 0
        // and 1 are the end and the start side): the column's width along the bridge axis; its width
        // B the column's width across it.
        return std::make_unique<CRcRectangle>(width, depth, hollowWidth, hollowDepth);
    case 1:
        return std::make_unique<CRcCircle>(GetColumnRadiusAt(height, 0, 1) * u,
                                           hollowWidth > 0.0 && hollowDepth > 0.0 ? hollowRadius : 0.0);
    default:
        return nullptr;
    }
}

bool CTarvoStructPier::FillBeamSection(int side, int direction, CRcBase& section, double distance,
                                       int withRaisedPart) const {
    const double u = LengthPerMetre();
    const double h = GetTaperedSizeAt(side, distance) * u;
    const double h1 = m_dH1 * u;
    const double b1 = m_dB1 * u;
    if (direction == 0) {
        auto* vertical = dynamic_cast<CRcVTrapezoid*>(&section);
        if (vertical == nullptr) return false;
        // Layers from the beam top: the raised part (HT × BT), the full-width part H1, the taper
        // down to the underside width w.
        const double e = withRaisedPart != 0 ? m_dHT * u : 0.0;
        const double w = GetBeamWidthAt(side, distance) * u;
        const double bt = m_dBT * u;
        if (bt == b1) {
            vertical->SetDimensions(0.0, h1 + e, h - h1, b1, b1, w);
        } else if (e > 0.0) {
            vertical->SetDimensions(e, h1, h - h1, bt, b1, w);
        } else {
            vertical->SetDimensions(e, h1, h - h1, b1, b1, w);
        }
        return true;
    }
    auto* horizontal = dynamic_cast<CRcHTrapezoid*>(&section);
    if (horizontal == nullptr) return false;
    // Seen from above the haunch narrows the beam from B1 to the underside width on each side.
    double r = 0.0;
    double k = h;
    if (h > h1 && m_dB1 != m_dB2) {
        r = (m_dB1 - GetBeamWidthAt(side, distance)) * u * 0.5;
        k = h1;
    }
    horizontal->SetDimensions(b1 - r, r, h, k);
    return true;
}

}  // namespace pier
