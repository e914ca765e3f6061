#pragma once
// The abutment's ten block records: self weight, soil weight and buoyancy are found by cutting the
// region concerned into at most ten prisms, rectangular or right-triangular in the section of the
// direction and extruded over a depth, weighing each with a unit weight and a horizontal seismic
// coefficient and summing forces and moments into a force list. The records live in the model root
// (CTarvoACalc::GetBodyBlocks), are never stored, and every builder overwrites them; the report
// reads back the last blocks built.
//
// A block is one CForceTotal:
//   m_nShapeKind        type: 0 empty, 1 rectangular prism, 2 triangular prism (BlockType)
//   m_bDeducted         1: the block is subtracted
//   m_nAttribute        part marker: 1 for the wall's blocks (the report reads it)
//   m_dDimensions[0]    a, height of the section (vertical)
//   m_dDimensions[1]    b, width of the section along the direction of the section
//   m_dDimensions[2]    c, depth of the prism (across the section)
//   m_dV, m_dH          W the weight and Hk the horizontal inertia force
//   m_dX, m_dY          x the horizontal lever arm of W, y the height of the centroid (lever of Hk)
//   m_dMx, m_dMy        Mv = W·x and Mh = Hk·y
// Lengths in metres.

#include "common/model/forces/force_list.h"
#include "common/model/forces/force_total.h"

namespace abutment {
class CTarvoACalc;
}

namespace abutment::calc {

inline constexpr int kBodyBlockCount = 10;

namespace BlockType {
inline constexpr int Empty = 0;
inline constexpr int Rectangle = 1;
inline constexpr int Triangle = 2;
}  // namespace BlockType

// Index of a section dimension in CForceTotal::m_dDimensions.
namespace BlockDim {
inline constexpr int A = 0;  // height
inline constexpr int B = 1;  // width along the section
inline constexpr int C = 2;  // depth across the section
}  // namespace BlockDim

// A block with its type, section, levers and part marker; weights and moments 0.
CForceTotal MakeBlock(int type, double a, double b, double c, double x, double y, int partMarker = 0);

// CTarvoACalc::ClearBodyBlocks: all ten records back to empty ones.
void ClearBodyBlocks(CTarvoACalc& model);
// CTarvoACalc::CountBodyBlocks: records of a non-zero type whose weight exceeds 0.00001 in magnitude.
int CountBodyBlocks(const CTarvoACalc& model);
// CTarvoACalc::CopyBodyBlock: copies record index; false, out untouched, outside 0..9.
bool CopyBodyBlock(const CTarvoACalc& model, int index, CForceTotal& out);
// Writes block into record index and returns index + 1; an index outside 0..9 writes nothing and
// returns index.
int PutBodyBlock(CTarvoACalc& model, int index, const CForceTotal& block);
// CTarvoACalc::SetBodyBlockDepth: c of all ten records.
void SetBodyBlockDepth(CTarvoACalc& model, double depth);

// CTarvoACalc::SumBodyBlocks: clears out's summed forces, weighs every record of a non-zero type
// (rectangle a·b·c·γ, triangle a·b·c·γ/2 and 0 when b <= 0, to force digits), writes W, Hk = W·kh,
// Mv = W·x and Mh = Hk·y (each to force digits) back into the record and adds them into out's V, H,
// Mx (Mv) and My (Mh), a deducted record with the opposite sign. The body weight is all dead load:
// out's Vs and Ms follow V and Mx.
void SumBodyBlocks(CTarvoACalc& model, double unitWeight, double kh, CForceList& out);
// CTarvoACalc::SumBodyBlocksFullDepth: the depth of all ten records set to the footing width across
// the step direction, then SumBodyBlocks.
void SumBodyBlocksFullDepth(CTarvoACalc& model, double unitWeight, double kh, CForceList& out);

}  // namespace abutment::calc
