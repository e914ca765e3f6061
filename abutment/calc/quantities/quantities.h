#pragma once
// The abutment's quantities: the concrete, formwork and rebar of the wall and the footing and the
// excavation, into the model's quantity record (CTarvoACalc::GetVolume), then the approximate
// cost. Volumes in m³, areas in m², rebar in the unit of the rates given per m³ of concrete.

namespace abutment {
class CTarvoACalc;
}

namespace abutment::calc {

// The side faces of the wall's blocks (rectangles twice, triangles once), the tapered back face
// of a wall of varying thickness instead of the vertical one, and the faces the blocks do not
// show: with the step along the bridge axis the parapet's front and back and the wall's front and
// back from the footing top up to the seat; with the step across it the parapet all round and the
// wall's two ends. Every term to 1 decimal, heights to 3. Builds the wall's blocks.
double CalcWallFormwork(CTarvoACalc& model);

// The sloped faces of the triangular blocks last built (the footing's rises under the wall): a face
// steeper than 1:3 needs formwork (√(a² + b²) to 3 decimals × the block's depth; a vertical one
// a × depth), a flatter one none; each term to 1 decimal.
double CalcBlockSlopeFormwork(const CTarvoACalc& model);

// The footing's cross-section along the step: the region under the top profile less the region
// under the stepped underside, m², from the block geometry.
double FootingSectionArea(CTarvoACalc& model);

// The quantities into the model's record, each to 1 decimal, then the excavation with the record's
// slope angle, depth, margin and slope: 1 with the quantity (0x800) and cost (0x1000) states set
// after the cost; when the excavation line cuts the footing underside the excavation volume is 0,
// "掘削ﾗｲﾝがﾌｰﾁﾝｸﾞ下面と交差します\n掘削数量は計算できません" is shown, the states stay as they were
// and the result is 0.
int CalcQuantities(CTarvoACalc& model);

// The body-geometry check of the input (CheckBodyGeometry) that the quantity form runs before
// CalcQuantities.
int CheckQuantityInput(CTarvoACalc& model);

}  // namespace abutment::calc
