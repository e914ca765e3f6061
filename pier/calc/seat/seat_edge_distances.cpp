#include "pier/calc/seat/seat_edge_distances.h"

#include "common/model/units.h"
#include "pier/model/seat/shoe_seat_info.h"
#include "pier/model/structure/tarvo_struct_pier.h"
#include "platform/core/message_service.h"

#include <cmath>
#include <optional>

namespace pier::calc {

namespace seat_edges {

// The raised part of the beam top holds the bearings of one side: side 1 must stay below s, side 0
// above it. Empty when the bearing's side has no such limit.
std::optional<double> StepLimit(const CTarvoStructPier& pier, int side) {
    if (!(pier.m_dHT > 0.0)) return std::nullopt;
    if (pier.m_nTopShape == 1 && side == 1) return pier.m_dBT - pier.m_dB3 / 2.0;
    if (pier.m_nTopShape == 2 && side == 0) return pier.m_dB3 / 2.0 - pier.m_dBT;
    return std::nullopt;
}

bool WithinStep(const std::optional<double>& limit, int side, double y) {
    if (!limit) return true;
    return side == 0 ? y > *limit : y < *limit;
}

int Refuse(const char* message, int showMessages) {
    if (showMessages != 0) platform::ShowMessage(message);
    return 0;
}

struct EndDistance {
    double e = 0.0;
    bool tip = false;
};

// Distance from (x, y) to the beam's edge toward the left (end 0) or the right end (end 1).
std::optional<EndDistance> TowardEnd(const CTarvoStructPier& pier, int side, double x, double y, int end) {
    const SeatEdgeDistance d = pier.GetSeatEdgeDistance(side, x, y, end);
    if (!d.distance) return std::nullopt;
    return EndDistance{*d.distance, d.beamEndGoverns};
}

}  // namespace seat_edges

double SeatBeamHalfWidthAt(const CTarvoStructPier& pier, double x) {
    const double overhang = x >= 0.0 ? pier.m_dL1R : pier.m_dL1L;
    if (std::fabs(x) > overhang) return 0.0;
    return pier.GetBeamWidthAtOffset(x) / 2.0;
}

int CalcSeatEdgeDistances(const CTarvoStructPier& pier, CShoeSeatInfo& bearing, int showMessages) {
    using namespace seat_edges;
    const double u = LengthPerMetre();
    bearing.m_bGeometry = 0;
    bearing.m_bFixLeft = 0;
    bearing.m_bFixRight = 0;
    const int side = bearing.m_bSideFlag != 0 ? 1 : 0;
    const double x = bearing.m_dX;
    const double y = bearing.m_dY;
    const std::optional<double> step = StepLimit(pier, side);

    double c1 = 0.0, c1Other = 0.0;
    double xLeft = x, xRight = x;  // where e1 and e2 are measured from
    double row = y;                // the row of bolts c1 is measured from
    if (bearing.m_nShoeType == 1) {
        const double g = SeatBeamHalfWidthAt(pier, x);
        if (g <= std::fabs(y)) return Refuse(kSeatOutsideBeam, showMessages);
        if (!WithinStep(step, side, y)) return Refuse(kSeatOutsideStep, showMessages);
        c1 = c1Other = u * (side == 1 ? g + y : g - y);
    } else {
        const double h = bearing.m_dLh / (2.0 * u);
        const double m = bearing.m_dLv / (2.0 * u);
        const double gLeft = SeatBeamHalfWidthAt(pier, x - h);
        const double gRight = SeatBeamHalfWidthAt(pier, x + h);
        const double reach = std::fmax(std::fabs(y + m), std::fabs(y - m));
        if (!(gLeft > reach && gRight > reach)) return Refuse(kSeatBoltsOutsideBeam, showMessages);
        if (!WithinStep(step, side, side == 0 ? y - m : y + m)) return Refuse(kSeatBoltsOutsideStep, showMessages);
        // c1 from the row farther from the governing edge.
        if (side == 1) {
            row = y + m;
            c1 = u * (row + gLeft);
            c1Other = u * (row + gRight);
        } else {
            row = y - m;
            c1 = u * (m - y + gLeft);
            c1Other = u * (m - y + gRight);
        }
        xLeft = x - h;
        xRight = x + h;
    }
    const std::optional<EndDistance> left = TowardEnd(pier, side, xLeft, row, 0);
    const std::optional<EndDistance> right = TowardEnd(pier, side, xRight, row, 1);
    if (!left || !right) return Refuse(bearing.m_nShoeType == 1 ? kSeatOutsideBeam : kSeatBoltsOutsideBeam, showMessages);

    bearing.m_dEdgeY1 = c1;
    bearing.m_dEdgeY2 = c1Other;
    bearing.m_dEdgeLeft0 = left->e;
    bearing.m_dEdgeRight0 = right->e;
    bearing.m_dEdgeLeft = u * left->e;
    bearing.m_dEdgeRight = u * right->e;
    bearing.m_bFixLeft = left->tip ? 1 : 0;
    bearing.m_bFixRight = right->tip ? 1 : 0;
    bearing.m_bGeometry = 1;
    return 1;
}

}  // namespace pier::calc
