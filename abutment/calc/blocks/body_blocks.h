#pragma once
// The block builders of the abutment's body: the wall (竪壁) with its taper and parapet, the footing
// (底版) under its top profile, the space under the underside steps, and the self weights built on
// them. Each builder overwrites the model's ten block records (block_records.h) and reads nothing
// of what an earlier builder left there, so the order of the calls changes no result.
//
// Positions along the step direction run from the footing's low end (x = 0) to its high end B;
// levels upward from the lowest underside. The footing top profile: t0 at the low end, rises h1
// (over the slope w1 after the flat x1) and h2 (over w2 after x2), then x3; the underside: level 0
// up to B − g1 − f1 (− g2 − f2 with two steps), rises d1 over g1, flat f1, rises d2 over g2, flat f2.
// A footing whose profile would divide by a zero h1, w1, d1, g1, d2 or g2 where the blocks need it
// gives no blocks (the input checks reject such a footing before any calculation).

#include "common/model/forces/force_list.h"

namespace abutment {
class CTarvoACalc;
}

namespace abutment::calc {

// CTarvoACalc::GetFootingXAtLevel: where the footing top reaches level z: 0 at or below t0, on the
// first slope up to t0 + h1, B above t0 + h1 + h2, else on the second slope. A zero rise or slope
// width answers the start of its slope.
double GetFootingXAtLevel(const CTarvoACalc& model, double level);

// CTarvoACalc::BuildWallBlocks: the wall, its taper (壁厚変化) and the parapet in direction d from
// record 0, up to the level limit topLimit (< 0 or above the wall: the whole wall) and from
// bottomLevel (< 0: 0). wallDesign nonzero: the wall alone above its base, levers from the wall
// centre, as the wall design takes it; 0: the wall standing on the footing top, levers in d.
// Every block it makes carries the wall's part marker 1. Returns the number of records written.
int BuildWallBlocks(CTarvoACalc& model, int direction, double topLimit, double bottomLevel, int wallDesign);

// CTarvoACalc::BuildWallOnFootingBlocks: the wall between xStart and xEnd from the footing top up
// to topLevel, depth c, from record firstBlock (< 1: all records cleared first, from 0). Returns
// the next free record, −1 when the wall does not reach above the footing top.
int BuildWallOnFootingBlocks(CTarvoACalc& model, int direction, int firstBlock, double topLevel, double xStart,
                             double xEnd, double depth);

// CTarvoACalc::AddWallSlopeBlocks: the wall part over one rise of the footing top (rise slopeRise
// from slopeBaseLevel over slopeStart .. slopeStart + slopeWidth), levers from the wall centre
// (0 unless direction is the step direction); depths copied from record block. Returns the next
// free record.
int AddWallSlopeBlocks(CTarvoACalc& model, int block, int direction, double wallWidth, double xStart, double xEnd,
                       double slopeBaseLevel, double slopeRise, double topLevel, double slopeStart,
                       double slopeWidth);

// Levels and positions of a region filled by AddSlopedFillBlocks: the bottom at bottom, rising on a
// straight line from (start, slopeBase) to (slopeEnd, top), flat at top from slopeEnd to end.
struct FillLevels {
    double top = 0.0;
    double slopeBase = 0.0;
    double bottom = 0.0;
};
struct FillPositions {
    double start = 0.0;
    double slopeEnd = 0.0;
    double end = 0.0;
};

// CTarvoACalc::AddSlopedFillBlocks: up to three blocks (rectangle, triangle, rectangle) of the
// region, levers x from xReference; each kept only when a·b > 0. Returns the next free record.
int AddSlopedFillBlocks(CTarvoACalc& model, int block, double xReference, const FillLevels& levels,
                        const FillPositions& positions);

// CTarvoACalc::BuildStepFillBlocks: the space under the underside steps, between level 0 and the
// underside, from position p to B, up to level z (< 0 or above d1 + d2: the whole step height);
// levers from the low end (leverFromEnd nonzero) or from p; depth the footing width across.
void BuildStepFillBlocks(CTarvoACalc& model, int direction, int leverFromEnd, double level, double position);

// CTarvoACalc::BuildFootingTopBlocks: the region between level 0 and the footing top raised by
// raise, cut at capLevel (< 0: raise + footing height) and limited to start .. end (end < 0 or
// beyond B: B), from record firstBlock (< 1: all cleared, from 0); levers from reference; depth
// the footing width across. Returns the next free record.
int BuildFootingTopBlocks(CTarvoACalc& model, int direction, int firstBlock, double reference, double capLevel,
                          double raise, double start, double end);

// CTarvoACalc::BuildStepUndersideBlocks: the region between level 0 and the stepped underside, cut
// at heightCap (< 0: d1 + d2) and up to end (< 0: B); levers measured back from end (farEnd 0) or
// from 0 (farEnd 1); depth the footing width across.
void BuildStepUndersideBlocks(CTarvoACalc& model, int direction, int farEnd, double heightCap, double end);

// CTarvoACalc::CalcWallWeightForces: the wall part ("竪壁部"): BuildWallBlocks with no level limit,
// summed with the wall concrete's unit weight and seismic coefficient of the direction.
void CalcWallWeightForces(CTarvoACalc& model, int direction, CForceList& out, double bottomLevel, int wallDesign);
// CTarvoACalc::CalcFootingPartWeight: the footing part ("底版部") from BuildFootingTopBlocks with
// no limits; CalcFootingDeductionWeight: the deduction ("控除部") under the underside steps; both
// summed over the full width with the footing concrete's unit weight and seismic coefficient.
void CalcFootingPartWeight(CTarvoACalc& model, int direction, CForceList& out);
void CalcFootingDeductionWeight(CTarvoACalc& model, int direction, CForceList& out);
// CTarvoACalc::CalcFootingWeightForces: V, H, Mx, My of the footing part less the deduction.
void CalcFootingWeightForces(CTarvoACalc& model, int direction, CForceList& out);
// The body term of the stability forces: the wall part (from the underside, not the wall design)
// plus the footing's weight; V, H, Mx, My and their dead-load parts Vs, Ms.
void CalcBodyWeightForces(CTarvoACalc& model, int direction, CForceList& out);

}  // namespace abutment::calc
