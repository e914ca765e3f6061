/*
 * Works out the overload as a length times an intensity times a width, with a lever and a moment,
 * for the heel behind the wall and for the parapet top. Both records take their width and
 * intensity from the same two helpers. The stability term is the heel record reduced to its V and
 * moment, so a change to the heel record also changes the stability check.
 */
#include "abutment/calc/loads/overload_forces.h"

#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/text/calc_rounding.h"

#include <algorithm>

namespace abutment::calc {

namespace overload_detail {

// The loaded width across the bridge axis and where it starts, from the wall centre.
struct LoadedWidth {
    double width;
    double start;
};

LoadedWidth OverloadWidth(const CTarvoACalc& model, const COverloadInfo& overload) {
    // Rule 1 takes the entered width and start; any other value takes the wall's width and a start
    // of 0.
    if (overload.m_nWidthRule == 1) return {overload.m_dL, overload.m_dX};
    return {model.GetStructWallRecord().m_dLW, 0.0};
}

double Intensity(const COverloadInfo& overload, int seismic) { return seismic != 0 ? overload.m_dQE : overload.m_dQ; }

}  // namespace overload_detail

using namespace overload_detail;

void CalcBackOverload(const CTarvoACalc& model, int direction, int seismic, OverloadForceRecord& out) {
    out = OverloadForceRecord{};
    COverloadInfo overload;
    model.GetOverload(overload);
    const CTarvoStructWall& wall = model.GetStructWallRecord();
    const CTarvoBodyOption& body = model.GetBodyOptionRecord();
    const int side = body.m_nAbutmentSide;

    // The heel behind the wall: footing beyond the back face on the abutment's side (the start
    // side for a start-side abutment, the end side otherwise).
    double heel = model.GetFootingOverhang(side == 1 ? 2 : 0);
    // An overhang of 3.0, a thickness difference of 0.2 and a loaded parapet of 0.5 give 3.3.
    // Below zero the length becomes 0, and V and M with it.
    if (body.m_nWallThickness == 1) heel -= wall.m_dThicknessDifference;
    if (overload.m_nParapetLoading == 1) heel += wall.m_dBP;
    const double t = std::max(heel, 0.0);

    const LoadedWidth loaded = OverloadWidth(model, overload);
    const bool stepAcross = model.GetStepDirection() != 0;
    std::array<double, 2> offsets{};
    model.GetWallOffsets(offsets);

    // Subtracting the offset moves the origin from the wall centre to the footing centre.
    double across = loaded.start - offsets[1];
    if (stepAcross) {
        const double b = model.GetFootingLength(1);
        // With steps across the axis the lever runs from the low end: b 8 and 0.5 from the centre
        // give 4.5 for step position 1, else 3.5.
        across = body.m_nStepPosition == 1 ? b / 2.0 + across : b / 2.0 - across;
    }
    double along;
    if (stepAcross) {
        const double bx = model.GetFootingLength(0);
        // About the footing centre, negative toward the start: length 6 and heel 3 give -1.5 on
        // the start side and 1.5 on the end side.
        along = side == 1 ? bx / 2.0 - t / 2.0 : t / 2.0 - bx / 2.0;
    } else {
        const int option = body.m_nStepPosition;
        const bool fromLowEnd = (option == 0 && side == 0) || (option == 2 && side == 1);
        // With steps along the axis the lever runs from the low end: the same heel gives 1.5 when
        // it lies at that end, else 4.5.
        along = fromLowEnd ? t / 2.0 : model.GetFootingLength(0) - t / 2.0;
    }
    along = calc_rounding::RoundLength(along);

    out.q = Intensity(overload, seismic);
    out.length = t;
    out.width = loaded.width;
    out.lever = direction == 0 ? along : across;
    out.v = calc_rounding::RoundForce(t * out.q * loaded.width);
    // Uses the rounded V and lever, so the moment agrees with the values kept in the record.
    out.m = calc_rounding::RoundForce(out.v * out.lever);
}

void CalcParapetTopOverload(const CTarvoACalc& model, int seismic, OverloadForceRecord& out) {
    out = OverloadForceRecord{};
    COverloadInfo overload;
    model.GetOverload(overload);
    // The record is already zeroed, so the caller gets an empty one.
    if (overload.m_nParapetLoading != 1 || model.GetWallInfo().m_nParapetOverload == 0) return;
    const CTarvoStructWall& wall = model.GetStructWallRecord();
    const LoadedWidth loaded = OverloadWidth(model, overload);
    out.q = Intensity(overload, seismic);
    out.length = wall.m_dBP;
    out.width = loaded.width;
    out.v = calc_rounding::RoundForce(out.q * loaded.width * out.length);
    // BS + BP - BW/2 reaches the parapet's back face; half of BP leads back to its middle. BS 1.2,
    // BP 0.5 and BW 1.7 give 0.6, whichever side the abutment is on.
    out.lever = calc_rounding::RoundLength(wall.m_dBS + wall.m_dBP - wall.m_dBW / 2.0 - out.length / 2.0);
    out.m = calc_rounding::RoundForce(out.v * out.lever);
}

void CalcOverloadRecord(const CTarvoACalc& model, int direction, int seismic, OverloadForceRecord& out,
                        int behindAbutment) {
    if (behindAbutment != 0)
        CalcBackOverload(model, direction, seismic, out);
    else
        CalcParapetTopOverload(model, seismic, out);
}

void CalcOverloadForce(const CTarvoACalc& model, int direction, int seismic, CForceList& out) {
    out.Clear();
    OverloadForceRecord record;
    CalcBackOverload(model, direction, seismic, record);
    out.m_dV = record.v;
    out.m_dMx = record.m;
}

}  // namespace abutment::calc
