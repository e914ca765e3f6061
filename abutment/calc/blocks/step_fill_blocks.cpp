// The space under the footing's underside steps from a position to the high end, up to a level:
// the soil or water that fills it, as blocks.

#include "abutment/model/tolerances.h"
#include "abutment/calc/blocks/block_geometry.h"
#include "abutment/calc/blocks/block_records.h"
#include "abutment/calc/blocks/body_blocks.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/text/calc_rounding.h"

namespace abutment::calc {

using namespace blocks_detail;

int AddSlopedFillBlocks(CTarvoACalc& model, int block, double xReference, const FillLevels& levels,
                        const FillPositions& positions) {
    const double z0 = levels.top, z1 = levels.slopeBase, z2 = levels.bottom;
    const double s0 = positions.start, s1 = positions.slopeEnd, s2 = positions.end;
    const double xr = xReference;
    int i = block;
    const auto add = [&](int type, double a, double b, double x, double y) {
        if (a * b > 0.0) i = PutBodyBlock(model, i, MakeBlock(type, a, b, 0.0, calc_rounding::RoundLength(x), calc_rounding::RoundLength(y)));
    };
    double a = calc_rounding::RoundLength(z1 - z2), b = calc_rounding::RoundLength(s2 - s0);
    add(BlockType::Rectangle, a, b, b / 2.0 + s0 - xr, a / 2.0 + z2);
    a = calc_rounding::RoundLength(z0 - z1);
    b = calc_rounding::RoundLength(s1 - s0);
    add(BlockType::Triangle, a, b, b * 2.0 / 3.0 + s0 - xr, a / 3.0 + z1);
    b = calc_rounding::RoundLength(s2 - s1);
    add(BlockType::Rectangle, a, b, b / 2.0 + s1 - xr, a / 2.0 + z1);
    return i;
}

void BuildStepFillBlocks(CTarvoACalc& model, int direction, int leverFromEnd, double level, double position) {
    ClearBlocks(model);
    const FootingProfile f = ReadFootingProfile(model);
    if (!f.usable) return;
    const double d1 = f.underRise1, d2 = f.underRise2, g1 = f.underSlope1, g2 = f.underSlope2, B = f.length;
    double z = level, p = position;
    if (z < 0.0 || z > d1 + d2) z = d1 + d2;
    if (z <= 0.0) return;
    if (p < 0.0) p = 0.0;
    if (p >= B) return;
    const double xr = leverFromEnd != 0 ? 0.0 : p;

    const double C2 = B - f.underFlat2 - g2;  // start of the second rise (B for one step)
    const double E1 = C2 - f.underFlat1;      // end of the first rise
    const double J = E1 - g1;         // start of the first rise
    int n = 0;
    // The second rise above d1, up to z.
    const auto secondRise = [&]() {
        if (f.twoSteps && d2 > tolerance::kLength) n = AddSlopedFillBlocks(model, n, xr, {z, d1, d1}, {C2, C2 + (z - d1) * g2 / d2, B});
    };
    // Each branch divides only by a rise or slope that the position or level shows to be positive:
    // p inside a slope has a slope of positive width, a level above d1 a second rise of positive
    // height, a level in (0, d1] a first rise of positive height.
    if (p >= B - f.underFlat2) {
        n = AddSlopedFillBlocks(model, n, xr, {z, z, 0.0}, {p, B, B});
    } else if (p >= C2) {
        const double G = d1 + (p - C2) * d2 / g2;
        if (z > G)
            n = AddSlopedFillBlocks(model, n, xr, {z, G, 0.0}, {p, C2 + (z - d1) * g2 / d2, B});
        else
            n = AddSlopedFillBlocks(model, n, xr, {z, z, 0.0}, {p, p, B});
    } else if (p >= E1) {
        if (z > d1) {
            n = AddSlopedFillBlocks(model, n, xr, {d1, d1, 0.0}, {p, p, B});
            secondRise();
        } else {
            n = AddSlopedFillBlocks(model, n, xr, {z, z, 0.0}, {p, p, B});
        }
    } else if (p >= J) {
        const double P = (p - J) * d1 / g1;
        if (z > d1) {
            n = AddSlopedFillBlocks(model, n, xr, {d1, P, 0.0}, {p, E1, B});
            secondRise();
        } else if (z <= P) {
            n = AddSlopedFillBlocks(model, n, xr, {z, z, 0.0}, {p, p, B});
        } else {
            n = AddSlopedFillBlocks(model, n, xr, {z, P, 0.0}, {p, J + z * g1 / d1, B});
        }
    } else {
        if (z > d1) {
            n = AddSlopedFillBlocks(model, n, xr, {d1, 0.0, 0.0}, {J, E1, B});
            secondRise();
        } else {
            n = AddSlopedFillBlocks(model, n, xr, {z, 0.0, 0.0}, {J, J + z * g1 / d1, B});
        }
    }

    const bool inStep = (direction == 0 ? 0 : 1) == f.stepDirection;
    for (CForceTotal& block : model.GetBodyBlocks()) {
        if (!inStep) block.m_dX = 0.0;
        block.m_dDimensions[BlockDim::C] = f.width;
    }
}

}  // namespace abutment::calc
