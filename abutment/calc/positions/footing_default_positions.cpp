/*
 * Generates the bending and shear check positions on the footing's cantilevers. Both setters pass
 * a callback to ForEachLayerRoot, which picks the lists, and the callback puts its insertions
 * between BeginPositionRegeneration and EndPositionRegeneration. The mode from the first decides
 * whether the default position is made and must reach the second. A failed insertion leaves the
 * callback before the end step, and the walk goes on with the next list.
 */
#include "abutment/calc/positions/footing_default_positions.h"

#include "abutment/calc/positions/footing_check_geometry.h"
#include "abutment/calc/positions/footing_check_roots.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/text/abutment_names.h"
#include "common/model/globals.h"
#include "common/model/text/design_rounding.h"
#include "common/rc/positions/check_position_root.h"
#include "common/rc/positions/footing_position_generation.h"

namespace abutment::calc {

namespace {

// A wall face closer than this to the footing edge leaves no room for a bending position.
constexpr double kOverhangTolerance = 0.0001;
// The edition from which shear positions of the upper bars lie half the thickness from the face
// and the pile rows count on both layers.
constexpr int kHalfThicknessEdition = 4;

// The lists to work on: the two working copies of the section, or the model's lists of each chosen
// section of the level.
template <class Work>
void ForEachLayerRoot(CTarvoACalc& model, int shear, int level1, int section, CCheckPositionRoot* rootLayer0,
                      CCheckPositionRoot* rootLayer1, Work work) {
    const int sections = level1 != 0 ? CTarvoACalc::kFootingSectionCount : CTarvoACalc::kFootingEqSectionCount;
    // Both copies must be given; with either one null the model's own lists are worked on.
    if (rootLayer0 != nullptr && rootLayer1 != nullptr) {
        // Working copies belong to one definite section, so -1 does no work here, unlike below.
        if (section < 0 || section >= sections) return;
        work(section, 0, *rootLayer0);
        work(section, 1, *rootLayer1);
        return;
    }
    for (int s = 0; s < sections; ++s) {
        // At level 2 the loop covers 0 and 1, so section 3 matches nothing and the setter returns
        // 0.
        if (section >= 0 && section != s) continue;
        for (int layer = 0; layer < 2; ++layer) work(s, layer, *GetFootingCheckRoot(model, shear, s, layer, level1));
    }
}

}  // namespace

int SetFootingMomentCheckPositions(CTarvoACalc& model, int level1, int section, CCheckPositionRoot* rootLayer0,
                                   CCheckPositionRoot* rootLayer1, int regenerate) {
    int inserted = 0;
    ForEachLayerRoot(model, 0, level1, section, rootLayer0, rootLayer1, [&](int s, int layer, CCheckPositionRoot& root) {
        const double halfWidth = GetHalfWallWidth(model, s);
        const double overhang = GetFootingEdgeDistance(model, s);
        const int mode = BeginPositionRegeneration(root, regenerate);
        if (mode != 0 && overhang > kOverhangTolerance) {
            // Distance 0.0 from the wall face. The return below ends this list's callback only,
            // not the setter.
            if (AddFootingCheckPosition(s, layer, root, 0.0, overhang, halfWidth, kPositionDefault, -1,
                                        GetProgramTitle()) == 0)
                return;
            inserted = 1;
        }
        EndPositionRegeneration(root, mode);
    });
    return inserted;
}

int SetFootingShearCheckPositions(CTarvoACalc& model, int level1, int section, CCheckPositionRoot* rootLayer0,
                                  CCheckPositionRoot* rootLayer1, int regenerate) {
    const bool pileFoundation = model.GetFoundationType() == 1;
    const bool halfThicknessEdition = g_CodeEdition >= kHalfThicknessEdition;
    int completed = 0;
    ForEachLayerRoot(model, 1, level1, section, rootLayer0, rootLayer1, [&](int s, int layer, CCheckPositionRoot& root) {
        const int direction = GetFootingSectionDirection(s);
        const double halfWidth = GetHalfWallWidth(model, s);
        // x counts from the wall centre line, so half the width reads the thickness at the wall
        // face.
        const double thickness = GetSectionThickness(model, s, halfWidth, nullptr, 0);
        const double overhang = GetFootingEdgeDistance(model, s);
        const double wallOffset = model.GetWallOffset(direction);
        const double sign = (s == 1 || s == 3) ? 1.0 : -1.0;

        const int mode = BeginPositionRegeneration(root, regenerate);
        if (mode != 0) {
            // For a thickness of 1.5 the lower bars get 0.75 and so do the upper bars from edition
            // 4; under edition 3 the upper bars get 0.0.
            const double a = (layer == 0 && !halfThicknessEdition) ? 0.0 : RoundDesignValue(thickness * 0.5, 3);
            if (AddFootingCheckPosition(s, layer, root, a, overhang, halfWidth, kPositionDefault, -1,
                                        GetProgramTitle()) == 0)
                return;
        }
        // Set before the pile rows, so a row that fails afterwards still leaves the result at 1. A
        // list whose mode is 0 counts too.
        completed = 1;

        // Stands outside the mode test because pile rows are made anew even where the default
        // position is kept.
        if (pileFoundation && (layer == 1 || halfThicknessEdition)) {
            const CPileArrangement& piles = model.GetPileArrangement();
            for (int row = 0; row < piles.GetRowCount(direction); ++row) {
                // Rows without piles are skipped but keep their index: with row 1 empty, 0 and 2
                // are passed on.
                if (piles.GetPileCountInRow(direction, row) <= 0) continue;
                // Distance of the row from the wall face, outward positive. In section 1, a row at
                // 2.5 with wall offset 0.3 and half width 0.6 gives 2.2 - 0.6 = 1.6; a row at -2.5
                // gives -3.4, behind the face.
                const double a = RoundDesignValue((piles.GetRowPosition(direction, row) - wallOffset) * sign - halfWidth, 3);
                if (AddFootingCheckPosition(s, layer, root, a, overhang, halfWidth, kPositionPileRow, row,
                                            GetProgramTitle()) == 0)
                    return;
            }
        }
        EndPositionRegeneration(root, mode);
    });
    return completed;
}

}  // namespace abutment::calc
