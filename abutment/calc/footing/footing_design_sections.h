#pragma once
// The section data the footing's check runs hand to the RC checks at a check position (sections 0
// "A-A断面" to 3 "D-D断面", layer 0 the upper bars, 1 the lower bars, x from the wall centre line):
// the footing length along the section line and the effective width, the effective depth from the
// governing bending position, the bending positions whose bars a shear check uses, the slopes of
// the footing's top and underside, the distance to the outermost pile row, and the pile-reaction
// options of level 1 (footing options) and level 2 (level-2 case lists). Section widths and depths
// are in mm (SI) or cm; other lengths in m.

#include "common/rc/positions/footing_bending_choice.h"

#include <cstddef>
#include <cstdint>

namespace abutment {
class CTarvoACalc;
}

namespace abutment::calc {

// The footing length along the section line (across the bridge axis for sections 0 and 1, along it
// for 2 and 3), scaled.
double GetFootingSectionWidth(const CTarvoACalc& model, int section);

// The effective width for the layer's bars in tension with effective depth d (scaled). The wall's
// width b and offset o across the section (sections 0 and 1: LW and -ey; 2 and 3: BW and ex; b
// below 0.00001 counts as the whole footing) leave the overhangs A = (L - b)/2 + o and B =
// (L - b)/2 - o. Upper bars ("上側引張時の部材幅の取扱"): 0 b, 2 L, 1 b + min(A, v) + min(B, v) with v =
// d/2 (0.75·d with wide); lower bars ("下側引張時の部材幅の取扱"): 1 L, 0 b + min(A, d) + min(B, d).
// left and right (when given) receive A + b/2 and B + b/2, scaled.
double GetFootingEffectiveWidth(const CTarvoACalc& model, int section, int layer, double d, int wide, double* left,
                                double* right);

// The effective depth of a position at x of member height H (scaled): H less the bar depth of the
// bending position whose bars govern (level1: a level-1 check, which may take the first level-2
// position on A-A and B-B with "せん断照査時のﾚﾍﾞﾙ2地震時の配筋"; else a level-2 check, which may take
// the level-1 position at x with "せん断照査時の震度法の配筋"). H with index -1 when none governs.
double GetShearEffectiveDepth(const CTarvoACalc& model, int section, int layer, double h, double x,
                              FootingBendingReference& reference, int level1);

// The bending positions a level-1 (GetShearBendingSection) or level-2 (GetEqShearBendingSection)
// shear check on layer at x uses: unless skipOtherLayer, the depth at the wall face from the first
// bending position of otherLayer (the face thickness less its bar depth; a position at the face
// gives its own effective depth), else 0; the position of layer governing at x into reference (a
// position exactly at x is kept). -1 when no bending position applies.
double GetShearBendingSection(const CTarvoACalc& model, int section, int layer, int otherLayer, double x,
                              FootingBendingReference& reference, int skipOtherLayer);
double GetEqShearBendingSection(const CTarvoACalc& model, int section, int layer, int otherLayer, double x,
                                FootingBendingReference& reference, int skipOtherLayer);

// Tangent of the slope of the footing's top (underside) at x, 3 decimals, signed; 0 for a section
// across the step, on a flat or before the profile. A point on the first top slope gets
// HA2/SA1, on the second HA3/SA2; on the first underside slope HB1/SB1, on the second HB2/SB2.
double GetTopSlopeTangent(const CTarvoACalc& model, int section, double x);
double GetBottomSlopeTangent(const CTarvoACalc& model, int section, double x);
// 1 when the underside steps (HB1, or on a two-step footing HB2, above 0.0001).
int HasUndersideStep(const CTarvoACalc& model);

// From the wall face to the outermost pile row on the section's side, m; 0 without rows.
double GetOuterPileRowDistance(const CTarvoACalc& model, int section);

// "杭頭作用力の取扱" (0 "鉛直反力のみ", 1 "全ての作用力を使用する") and "同一列の杭反力の取扱" (0
// "異なる杭反力とする", 1 "同じ杭反力とする") of level 1 (the footing options) or level 2 (the level-2
// case lists).
std::int32_t GetLevel2Option(const CTarvoACalc& model, int level1);
std::int32_t GetPileReactionRowOption(const CTarvoACalc& model, int level1);
// 1 when the pile reactions are taken across the rows: the reactions differ along a row, or all
// pile-head forces are used, the direction is not the step direction and the step direction has
// pile rows.
int UsesLevel2PileRowsAcross(const CTarvoACalc& model, int direction, int level1);
// 1 when all pile-head forces are used and either verticalOnlyTest is 0 or the level's
// "せん断照査に用いる作用力" is 0 "全作用力を考慮"; otherwise UsesLevel2PileRowsAcross.
int UsesAllPileForces(const CTarvoACalc& model, int verticalOnlyTest, int direction, int level1);
// Reaction entries per case: the direction's rows when reactions are the same along a row, else
// every pile of the arrangement.
int GetPileReactionCount(const CTarvoACalc& model, int direction, int level1);
// With reactions per pile, turns the pile numbers first and last (counted through the rows of the
// direction) into (row, offset in the row); with reactions per row nothing changes, offsets 0.
void GetPileReactionSpan(const CTarvoACalc& model, int direction, int& first, int& firstOffset, int& last,
                         int& lastOffset, int level1);

}  // namespace abutment::calc
