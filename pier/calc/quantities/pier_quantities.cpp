#include "pier/calc/quantities/pier_quantities.h"

#include "common/model/text/design_rounding.h"
#include "pier/calc/quantities/pier_formwork.h"
#include "pier/model/structure/tarvo_body_option.h"
#include "pier/model/structure/tarvo_volume.h"
#include "platform/core/message_service.h"

namespace pier::calc {

namespace quantities {

double R1(double v) { return RoundDesignValue(v, 1); }

constexpr int kBeam = 0;
constexpr int kColumn = 1;
constexpr int kFooting = 2;

}  // namespace quantities

int CalcQuantities(QuantitySources& sources, const CTarvoStructPier& pier, const CTarvoBodyOption& options,
                   CTarvoVolume& volume) {
    using namespace quantities;
    auto& q = volume.m_dQuantity;
    q[CTarvoVolume::kConcrete][kBeam] = R1(sources.BeamVolume());
    q[CTarvoVolume::kNormalFormwork][kBeam] = UpperFormwork(pier, options);

    q[CTarvoVolume::kConcrete][kColumn] = R1(sources.ColumnVolume());
    const std::vector<CForceTotal> columnSolids = sources.ColumnSolids();
    const ElementFormworkSums column = SumElementFormwork(columnSolids);
    // A round column's side is all circular formwork; only a rectangular one has plane faces
    // across the step direction.
    const bool round = options.m_nColumnShape == 1;
    q[CTarvoVolume::kNormalFormwork][kColumn] =
        column.plane + (round ? 0.0 : ColumnFaceFormwork(sources.ColumnFacesAcrossTheStep()));
    q[CTarvoVolume::kCircularFormwork][kColumn] = column.circular;

    const double A = sources.FootingProfileArea();
    const double B = sources.FootingWidth();
    q[CTarvoVolume::kConcrete][kFooting] = R1(A * B);
    const std::vector<CForceTotal> footingSolids = sources.FootingSolids();
    q[CTarvoVolume::kNormalFormwork][kFooting] =
        R1(2.0 * A) + R1(B * FootingOutlineLength(sources.FootingOutlineValues())) - SlopedElementFormwork(footingSolids);

    const ExcavationResult excavation = sources.Excavation();
    if (excavation.value < 0.0) {
        volume.m_dExcavation = 0.0;
        platform::ShowMessage(excavation.message != nullptr ? excavation.message : kExcavationCutsFooting);
        return 0;
    }
    volume.m_dExcavation = excavation.value;
    volume.m_dHollowShoring = 0.0;
    q[CTarvoVolume::kHollowFormwork][kColumn] = 0.0;
    double hollow = 0.0;
    if (options.m_bHollow != 0 && sources.HollowVoidVolume(hollow)) {
        volume.m_dHollowShoring = R1(hollow);
        q[CTarvoVolume::kHollowFormwork][kColumn] = SpecialColumnFormwork(pier, options.m_nColumnShape);
    }
    sources.MarkDone(kQuantitiesDone);
    volume.CalcCost();
    sources.MarkDone(kCostDone);
    return 1;
}

}  // namespace pier::calc
