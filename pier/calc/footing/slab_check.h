#pragma once
// The shear capacity of the footing as a slab on one side and its check for every level-2 case:
// the concrete share Sc summed over the side's three faces, the diagonal bars' share Ss, the
// capacity Sc + Ss, and the diagonal-bar area required where the shear exceeds Sc.

#include <cstddef>

namespace pier {
class CFootingSlabRoot;
class CTarvoPCalc;
}  // namespace pier

namespace pier::calc {

// With resultIndex -1 fills the record's faces and totals; with an index also that result's Sc,
// Ss, capacity and required area (0 when its moment value is positive). Every face takes its
// section from the first position of the lower level-2 bending list of its section: d = h − c, the
// lever arm (h − c)/1.15 up to the face's limit, the bars As of its width. With the footing option
// "版の照査に用いるせん断鉄筋の設定方法" 1 the record's own diagonal bars (Aw, θ) give Ss; with 0
// each face takes the governing level-2 lower shear result at its section's column face, with its
// case and its diagonal bars over the face's lever arm. 0 when a bending list or that shear list is
// off.
int CalcSlabShearCapacity(CTarvoPCalc& model, int side, CFootingSlabRoot& root, std::ptrdiff_t resultIndex);

// Checks every result: a result whose shear S does not exceed Sc needs no diagonal bars; the others
// are counted as checked and fail when S exceeds Sc + Ss. Stores the counts, the all-OK flag and
// switches the record on. 0 when a capacity cannot be computed.
int CheckFootingSlab(CTarvoPCalc& model, int side, CFootingSlabRoot& root);

}  // namespace pier::calc
