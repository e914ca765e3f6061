#pragma once
// The forces on the footing part beyond a check position, part by part, as the footing chapters of
// the report print them: the footing's own weight and the void deducted from it, the surcharge soil
// on the part and the footing inside that soil, the soil's buoyancy, the ground reaction per width
// across the direction and the pile reactions row by row. Each is the section-force calculation of
// section_overhang.h / pile_row_reactions.h for one part, so the report shows the very values the
// footing check summed. A part computation leaves its solids as the model's solid table (the body
// tables of the report list them). Distances are from the column centre (m).

#include "common/model/forces/force_list.h"

#include <cstddef>

class CPileReactRoot;
class CTarvoSafetyBase;

namespace pier {
class CTarvoPCalc;
}

namespace pier::calc {

// The footing between the position and the edge, below heightLimit (-1: its whole height), weighed
// with gamma: V and Mx about the position.
void CalcFootingPartWeight(CTarvoPCalc& model, int section, double fromCentre, double heightLimit, double gamma,
                           CForceList& out);
// The void under the footing's step deducted from that part ("控除部"), likewise.
void CalcFootingPartDeduction(CTarvoPCalc& model, int section, double fromCentre, double heightLimit, double gamma,
                              CForceList& out);
// The surcharge soil block on the part (below heightLimit, -1 all); nothing without surcharge soil;
// a V below 0.001 counts as nothing.
void CalcSurchargeSoilWeight(CTarvoPCalc& model, int section, double fromCentre, double gamma, double heightLimit,
                             CForceList& out);
// The footing inside that block ("控除:底版部").
void CalcSurchargeSoilDeduction(CTarvoPCalc& model, int section, double fromCentre, double gamma, double heightLimit,
                                CForceList& out);
// The buoyancy of the surcharge soil below the water level hw with gamma (the weight the soil loses
// there): block less the footing inside it, each not below 0; nothing where the soil does not act
// for the side at the level (SurchargeActsOnSide): the soil's buoyancy goes with its weight, as in
// the footing's section forces.
void CalcSurchargeSoilBuoyancy(CTarvoPCalc& model, int section, int side, double fromCentre, double gamma, double hw,
                               CForceList& out, int level1);
// 1 when the soil's forces act for the side at the level: side 0 always, side 1 with the level's
// option (level 1 "下側引張時の上載土による作用力を考慮する", level 2 "下側鉄筋に上載土を考慮する").
int SurchargeActsOnSide(const CTarvoPCalc& model, int side, int level1);

// The ground reaction of a direct foundation acts over two widths across the section's direction
// when the direction is not the step direction and the stability option "段差直角方向の地盤反力度の
// 補正" is on: B1 the footing's lowest tread along the step (from the toe), B2 the rest.
bool HasTwoGroundReactionWidths(const CTarvoPCalc& model, int direction);
// B (or B1) for first = 1, B2 for first = 0 (0 without two widths).
double GetGroundReactionWidth(const CTarvoPCalc& model, int direction, int first);
// The ground reaction on one width: q1 at the loaded end nearer the position, q2 at the far end, the
// loaded length L, the lever X, S = (q1 + q2)/2 · L · B and M = X · S (rounded).
struct GroundReactionValues {
    double q1 = 0.0, q2 = 0.0, length = 0.0, lever = 0.0, s = 0.0, m = 0.0;
};
// Per width (the second left at 0 with one width); the list's V and Mx are the sums. False when the
// ground reaction does not act (not considered, not computed, no direct-foundation result).
bool CalcGroundReactionAtSection(CTarvoPCalc& model, int section, double fromCentre, const CTarvoSafetyBase& result,
                                 CForceList& out, GroundReactionValues& first, GroundReactionValues& second);

// One entry of the pile-reaction tables by part (0 vertical, 1 horizontal, 2 pile-head moment).
struct CPileRowSectionForce {
    int row = 0;           // pile row index
    int piles = 0;         // piles of the entry
    double reaction = 0.0; // per pile: PV, PH or Mt
    double force = 0.0;    // V or H (part 2: 0)
    double distance = 0.0; // X or Y (part 2: 0)
    double moment = 0.0;   // M = force × distance, or the piles' head moments
};
// The reactions of a case: level 1 the stability result's, level 2 the level-2 case's of the
// section's direction; null when missing.
const CPileReactRoot* GetCasePileReactions(CTarvoPCalc& model, int section, int caseIndex, int level1);
// Entry `entry` of the case beyond the position; 0 when the reactions cannot be read or there is no
// such entry, else 1. depth: the level Y about which the horizontal reactions' moments are taken.
int CalcPileRowSectionForce(CTarvoPCalc& model, int section, int caseIndex, double fromCentre, double depth,
                            int entry, int part, CPileRowSectionForce& out, int level1);
// The sums of the case: V and H in out, ΣMx (vertical), ΣMy (horizontal) and ΣMT (head moments) as
// they enter the section (ΣM = −ΣMx + ΣMy + ΣMT); the number of entries, 0 when nothing stands
// beyond the position, -1 when the reactions cannot be read.
int CalcPileReactionSectionTotals(CTarvoPCalc& model, int section, int caseIndex, double fromCentre, double depth,
                                  CForceList& out, int& firstRow, int level1, double& sumMx, double& sumMy,
                                  double& sumMt);
// Entries per case at the position (from its first case); below 1 when there is none.
int GetFootingCheckPileRowCount(CTarvoPCalc& model, int kind, int section, int side, std::ptrdiff_t position,
                                int level1);
// 1 when the pile reactions of a footing check are listed case by case with the horizontal
// reactions and the pile-head moments: the level's "全杭頭作用力を使用する" is on and the check is
// bending or (level 1) shear with all actions; else 1 when the piles are listed one by one.
int UsesCaseWisePileReactions(const CTarvoPCalc& model, int kind, int direction, int level1);
// The level Y of the position (from the footing's underside) about which pile moments are summed.
double GetPileMomentLevel(const CTarvoPCalc& model, int kind, int section, int side, std::ptrdiff_t position,
                          int level1);

}  // namespace pier::calc
