#pragma once
// The net weight of the surcharge soil (上載土, load kind 3) and the buoyancy (浮力, load kind 11) as
// force terms at the centre of the footing's underside. Both combine sums of block records: the
// surcharge the gross region less its parts over the footing and over the wall and backfill; the
// buoyancy the footing, the space under its steps, the wall, the backfill and the surcharge soil
// below the water. The sums come from the block builders through BlockForceSource, so that the
// combination does not depend on how the blocks are cut.

#include "common/model/forces/force_list.h"

class CWaterLevelInfo;

namespace abutment {
class CTarvoACalc;
}

namespace abutment::calc {

// Block sums of one direction (0 the bridge axis, any other across): each fills out with the
// blocks' V, H, Mv and Mh for the unit weight gamma (out cleared first). A level of -1 or less sets
// no limit.
class BlockForceSource {
public:
    virtual ~BlockForceSource() = default;
    // The footing's top profile up to the level, without inertia.
    virtual void SumFootingTopBlocks(int direction, double level, double gamma, CForceList& out) = 0;
    // The space between the lowest underside and the stepped underside up to the level, without
    // inertia.
    virtual void SumStepUndersideBlocks(int direction, double level, double gamma, CForceList& out) = 0;
    // The wall below the level, without inertia.
    virtual void SumWallBlocks(int direction, double level, double gamma, CForceList& out) = 0;
    // The backfill below the level, without inertia.
    virtual void SumBackfillBlocks(int direction, double level, double gamma, CForceList& out) = 0;
    // The surcharge soil up to the level: the gross region, its part that the footing takes, and its
    // part over the whole footprint of the wall and the backfill, each with the surcharge soil's
    // seismic coefficient.
    virtual void SumSurchargeGross(int direction, double level, double gamma, CForceList& out) = 0;
    virtual void SumSurchargeFootingPart(int direction, double level, double gamma, CForceList& out) = 0;
    virtual void SumSurchargeOverWallAndBackfill(int direction, double level, double gamma, CForceList& out) = 0;
};

// Where the net surcharge term keeps its second V and M (up to GetSecondSoilTopLevel).
inline double SecondSurchargeV(const CForceList& f) { return f.m_dValue1; }
inline double SecondSurchargeM(const CForceList& f) { return f.m_dValue2; }

// The top of the surcharge soil that takes inertia when its range is limited ("考慮する範囲を制限
// する"): the footing's total height plus Hd'; -1 (no limit) otherwise.
double GetSecondSoilTopLevel(const CTarvoACalc& model);
// The surcharge soil with unit weight gamma up to `level` (-1: no limit): gross region less the part
// the footing takes less the part over the wall and backfill; nothing without surcharge soil. With
// no positive level and a seismic inertia option set, the same difference up to
// GetSecondSoilTopLevel goes into m_dValue1 (V) and m_dValue2 (M).
void CalcNetSurchargeForce(const CTarvoACalc& model, BlockForceSource& blocks, int direction, double gamma,
                           double level, CForceList& out);
// The surcharge soil's weight term: the wet unit weight, no level limit.
void CalcSurchargeWeightForce(const CTarvoACalc& model, BlockForceSource& blocks, int direction, CForceList& out);
// The surcharge soil's buoyancy: wet less submerged unit weight up to the water height.
void CalcSurchargeBuoyancy(const CTarvoACalc& model, BlockForceSource& blocks, int direction,
                           const CWaterLevelInfo& water, CForceList& out);

// 1 when the footing top under the wall's near face along the step direction lies below the water
// height hw.
int IsWallFootSubmerged(const CTarvoACalc& model, double hw);
// Buoyancy of one water-level record: nothing unless it considers buoyancy with a positive height;
// else footing top blocks - step underside blocks + surcharge + wall (when its foot is submerged) +
// backfill, below the water, the water's unit weight for the body and wet less submerged for the
// soils; each part under 0.001 in V is left out.
void CalcBuoyancyForce(const CTarvoACalc& model, BlockForceSource& blocks, int direction, const CWaterLevelInfo& water,
                       CForceList& out);

}  // namespace abutment::calc
