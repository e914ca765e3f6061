#include "pier/calc/beam/beam_weight_forces.h"

#include "common/model/forces/force_table.h"
#include "common/model/geometry/frustum_volume.h"
#include "common/model/text/design_rounding.h"
#include "common/model/units.h"
#include "pier/model/beam/pier_beam_info.h"
#include "pier/model/structure/tarvo_struct_pier.h"

namespace pier::calc {

double CapBeamModel::BeamLength(int side) const { return side == 1 ? pier.m_dL1R : pier.m_dL1L; }

int AddBeamForceElement(CForceTableRoot& table, int elementKind, double force, double moment, int horizontal) {
    if (elementKind != 0 && elementKind != 1) return 0;
    auto element = std::make_unique<CForceTableElement>();
    element->m_nKind = elementKind;
    if (horizontal != 0) {
        element->m_dH = force;
        element->m_dMy = moment;
    } else {
        element->m_dV = force;
        element->m_dMx = moment;
    }
    table.AddOrReplaceForce(std::move(element));
    return 1;
}

void CalcBeamSelfWeightForces(const CapBeamModel& model, int side, int kind, double x, CForceList& F,
                              int coefficientIndex, BeamWeightTable* table) {
    const CTarvoStructPier& p = model.pier;
    const int nF = ForceDecimals();
    F.Clear();
    if (table != nullptr) table->clear();
    const double c = coefficientIndex < 0 ? model.kh
                                          : model.beam.m_yieldInfo.m_dKh[coefficientIndex == 1 ? 1 : 0];
    const double l = model.BeamLength(side) - x;
    const double gamma = model.unitWeight;
    BeamWeightTable blocks;
    auto prism = [&](double height, double width) {
        const double V = height * width * l;
        if (!(height > 0.0 && width > 0.0 && V > 0.0)) return;
        BeamWeightBlock b;
        b.dims = {height, width, l, 0.0, 0.0};
        b.volume = V;
        b.W = RoundDesignValue(V * gamma, nF);
        b.arm = RoundDesignValue(RoundDesignValue(l / 2.0, 3), 3);
        blocks.push_back(b);
    };
    prism(p.m_dHT, p.m_dBT);
    prism(p.m_dH1, p.m_dB1);
    const double depth = p.GetTaperedSizeAt(side, x);
    if (depth - p.m_dH1 > 0.0001) {
        const double t = depth - p.m_dH1;
        const double A = p.m_dL2 / 2.0 - x > 0.0 ? RoundDesignValue(p.m_dL2 / 2.0 - x, 3) : 0.0;
        const double topWidth = p.m_dB1;
        const double bottomWidth = p.GetBeamWidthAt(side, x);
        // The bottom face is end 1, the top face end 2: the centroid lies zc above the bottom.
        CFrustumVolume prismoid;
        prismoid.end1Length = A;
        prismoid.end1Width = bottomWidth;
        prismoid.end2Length = l;
        prismoid.end2Width = topWidth;
        prismoid.height = t;
        prismoid.Compute();
        if (prismoid.volume > 0.0) {
            BeamWeightBlock b;
            b.kind = 4;
            b.dims = {RoundDesignValue(t, 3), l, A, topWidth, bottomWidth};
            b.volume = prismoid.volume;
            b.W = RoundDesignValue(prismoid.volume * gamma, nF);
            b.arm = RoundDesignValue(RoundDesignValue(A / 2.0 - (A - l) * prismoid.centroidDistance / (2.0 * t), 3), 3);
            blocks.push_back(b);
        }
    }
    for (BeamWeightBlock& b : blocks) {
        b.H = RoundDesignValue(b.W * c, nF);
        b.momentW = RoundDesignValue(b.W * b.arm, nF);
        b.momentH = RoundDesignValue(RoundDesignValue(b.arm, 3) * b.H, nF);
        F.m_dV += b.W;
        F.m_dH += b.H;
        F.m_dMxs += b.momentW;
        F.m_dMys += b.momentH;
    }
    if (kind == 1) {
        BeamCaseForce(F) = F.m_dH;
        F.m_dM = F.m_dMys;
    } else {
        BeamCaseForce(F) = F.m_dV;
        F.m_dM = F.m_dMxs;
    }
    if (table != nullptr) *table = std::move(blocks);
}

}  // namespace pier::calc
