#pragma once
// The soil resting on the abutment's footing, cut into the model's ten block records
// (block_records.h) and weighed: the backfill (裏込め土) behind the wall over the heel, with the wedge
// under a rising backfill surface, and the three regions of the surcharge soil (上載土): the gross
// region from the lowest underside up to its surface, its part taken by the footing, and its part
// over the wall and backfill. The surcharge term itself (the gross region less the two parts) and
// the buoyancy are assembled with the other load terms.
//
// Positions along the step direction run from the footing's low end (x = 0) to its high end B;
// levels upward from the lowest underside. A position p given to a builder is measured from the
// wall centre toward the abutment's back; p < 0 means "from the wall's back face". Every builder
// overwrites the ten records and reads nothing an earlier builder left there.

#include "common/model/forces/force_list.h"

namespace abutment {
class CTarvoACalc;
}

namespace abutment::calc {

// CTarvoACalc::CalcBackfillForces: the backfill term of direction d: BuildBackfillBlocks for the
// whole heel with no level limit, summed with the backfill's unit weight and seismic coefficient.
void CalcBackfillForces(CTarvoACalc& model, int direction, CForceList& out);

// CTarvoACalc::BuildBackfillBlocks: the backfill over the heel, from the footing top up to the wall
// top (or topLimit when 0 <= topLimit < H), from the wall's back face or from position; a wall of
// varying thickness whose widened top overhangs the region is deducted; a rising backfill surface
// adds its wedge only when no level limit is given, a falling one deducts the soil above it.
// Levers in direction d: from the low end in the step direction, from the footing centre across
// it; in section mode (sectionMode nonzero) from the section at position. Returns the block count;
// 0 (all records empty) when the region is empty, e.g. a position beyond the back edge. For a wall
// of constant thickness the model's taper width is set to 0.
int BuildBackfillBlocks(CTarvoACalc& model, int sectionMode, int direction, double position, double topLimit);

// CTarvoACalc::CalcSurchargeGrossForces: the surcharge soil's gross region (from level 0 up to
// its surface, footing included) cut at level (< 0: no cut), summed over the full width with
// unitWeight and the surcharge soil's seismic coefficient. Shape 0: out zero, no blocks.
void CalcSurchargeGrossForces(CTarvoACalc& model, int direction, double unitWeight, double level, CForceList& out);
// CTarvoACalc::CalcSurchargeFootingPart: the footing under the surcharge soil (under each outline
// segment in use for the constant slope, over the whole length for the constant height) cut at
// level, summed like the gross region. Shape 0: out zero, no blocks.
void CalcSurchargeFootingPart(CTarvoACalc& model, int direction, double unitWeight, double level, CForceList& out);
// CTarvoACalc::CalcSurchargeSoilForce: the surcharge soil over the wall and backfill footprint,
// the whole footprint (from the wall's front face to the back edge, with the inertia force) when
// withInertia is nonzero, else from position to the back edge without it; up to topLimit (< 0:
// the surface). Shape 0, or shape 2 with a height <= 0: out zero, no blocks.
void CalcSurchargeSoilForce(CTarvoACalc& model, int withInertia, int direction, double position, double unitWeight,
                            double topLimit, CForceList& out);

// CTarvoACalc::BuildSurchargeSlopeBlocks: the gross region under a constant-slope surface, over
// each outline segment in use between xStart (< 0: 0) and xEnd (outside 0..B: B); levers from the
// low end, re-based on xReference when it is > 0; 0 across the step. Returns the block count.
int BuildSurchargeSlopeBlocks(CTarvoACalc& model, int direction, double xReference, double topLimit, double xStart,
                              double xEnd);
// CTarvoACalc::AddSurchargeSlopeBlocks: one segment's blocks from record block: a rectangle from
// level 0 up to the surface at xStart, and under a rising surface a triangle and a rectangle up to
// topLimit (< 0 or above the surface at xEnd: that level). Returns the next free record.
int AddSurchargeSlopeBlocks(CTarvoACalc& model, int block, double xReference, double xStart, double xEnd,
                            double topLimit);

// CTarvoACalc::BuildSurchargeOverWallBlocks (constant slope): the soil from the footing top up to
// the surface over the wall and backfill footprint. Returns the block count.
int BuildSurchargeOverWallBlocks(CTarvoACalc& model, int fullWidth, int direction, double position, double topLimit);
// CTarvoACalc::AddSurchargeOverWallBlocks: the region from the footing top up to topLimit between
// xStart and xEnd, depth, less the soil above the rising surface; lever (the value across the
// step). Returns the next free record.
int AddSurchargeOverWallBlocks(CTarvoACalc& model, int direction, int block, double lever, double depth,
                               double topLimit, double xStart, double xEnd);

// CTarvoACalc::BuildSurchargeHeightBlocks (constant height): the layer of the surcharge height on
// the footing top over the wall and backfill footprint, cut at topLimit (< 0 or above the footing
// height plus the surcharge height: that level). Returns the block count.
int BuildSurchargeHeightBlocks(CTarvoACalc& model, int fullWidth, int direction, double position, double topLimit);
// CTarvoACalc::AddSurchargeHeightBlocks: the layer over one rise of the footing top (flat at
// baseLevel up to slopeStart, then rising by rise over slopeWidth) between xStart and xEnd, up to
// level; levers x from leverOrigin + xReference. Returns the next free record.
int AddSurchargeHeightBlocks(CTarvoACalc& model, int block, double xReference, double depth, double slopeStart,
                             double baseLevel, double slopeWidth, double rise, double level, double xStart,
                             double leverOrigin, double xEnd);

// CTarvoACalc::BuildFootingBlocksForSoil: the footing raised by the surcharge height, cut at
// level, from position to the high end (fromPosition nonzero) or from the low end to position;
// levers from position, or from the low end when zeroOffset is nonzero. Returns the block count.
int BuildFootingBlocksForSoil(CTarvoACalc& model, int direction, int fromPosition, int zeroOffset, double level,
                              double position);

}  // namespace abutment::calc
