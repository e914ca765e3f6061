#pragma once
// The loads on the part of the footing beyond a check section (the overhang), each as a vertical
// force V (downward positive) and its moment M about the section (m_dMx, positive when the upper
// bars are in tension), with what the report prints of it. Sections: 0 "A-A" start side, 1 "B-B"
// end side, 2 "C-C" left, 3 "D-D" right; x is the section's distance from the wall centre line, a
// negative x (below -0.0001) the wall face. The force tables of the footing checks
// (section_force_tables.h) add them up per load case.

#include "common/model/forces/force_list.h"
#include "common/model/forces/pile_row_section_force.h"

#include <functional>
#include <vector>

class CTarvoSafetyBase;
class CPileReactRoot;

namespace abutment {
class CTarvoACalc;
}

namespace abutment::calc {

// The overhang of a section: its length beyond x (from the wall face for x < -0.0001), rounded to
// 3; the section's direction; whether it lies at the far end of the footing's step coordinate
// (sections 1 and 3, or 0 with the step option 2 and 2 with the option 3).
struct SectionOverhang {
    double length = 0.0;
    int direction = 0;
    int farEnd = 0;
};
SectionOverhang GetSectionOverhang(const CTarvoACalc& model, int section, double x);
// The section's distance from the wall centre line: x, or half the wall's width for the face.
double GetSectionDistance(const CTarvoACalc& model, int section, double x);
// 1 when the section lies on the abutment's back side (section 0 of a start-side abutment, 1 of
// an end-side one).
int IsHeelSection(const CTarvoACalc& model, int section);
// 1 when the section faces the step's back (step option 0 with section 1, 2 with 0, 1 with 3, 3
// with 2).
int IsStepBackSection(const CTarvoACalc& model, int section);

// The footing's top profile (the stepped underside's space) over the overhang, up to cap (< 0: no
// cap), weighed with gamma. In the direction across the step the whole profile is taken with the
// overhang as its depth and M = V·(overhang/2).
void CalcOverhangTopWeight(CTarvoACalc& model, int section, double x, double cap, double gamma, CForceList& out);
void CalcOverhangUndersideWeight(CTarvoACalc& model, int section, double x, double cap, double gamma,
                                 CForceList& out);
// Kind 1: the top profile less the stepped underside with the footing concrete's weight (nothing
// when the top part weighs nothing).
void CalcOverhangSelfWeight(CTarvoACalc& model, int section, double x, CForceList& out);
// Kind 2: the backfill on the heel beyond x with its wet unit weight, levers from the section; the
// section must be the heel (else nothing).
void CalcOverhangBackfill(CTarvoACalc& model, int section, double x, CForceList& out);

// Kind 3: the surcharge soil on the overhang with gamma up to cap (< 0: its whole height): the
// soil region over the overhang (the constant slope's region under its surface, or the footing
// raised by the constant height) less the footing inside it, on the heel also less the surcharge
// over the wall and backfill beyond x; each of V and M not below 0, the region dropped below
// 0.001. Nothing without surcharge soil. The lower-tension switch is the caller's (the tables').
void CalcOverhangSurcharge(CTarvoACalc& model, int section, double x, double gamma, double cap, CForceList& out);
// Its two parts: the region over the overhang, and the footing inside it.
void CalcOverhangSurchargeTotal(CTarvoACalc& model, int section, double x, double gamma, double cap,
                                CForceList& out);
void CalcOverhangSoilOutline(CTarvoACalc& model, int section, double x, double gamma, double cap, CForceList& out);

// The overload on the heel beyond x (kind 4), with what the report prints.
struct OverhangOverloadRecord {
    double q = 0.0, length = 0.0, width = 0.0, v = 0.0, m = 0.0, lever = 0.0;
};
// d the footing beyond the wall face, g = d + BW/2 - x (d for the face), loaded length h = min(g,
// d - the back overhang of a varying wall) not below 0, lever g - h/2: the load lies at the far end.
void CalcOverhangOverload(const CTarvoACalc& model, int section, double x, int seismic, CForceList& out,
                          OverhangOverloadRecord* record = nullptr);

// A vertical earth-pressure resultant spread as a triangle over the overhang a (0 at the wall face,
// 2·Pv/a at the edge), its part beyond x.
struct OverhangSpreadRecord {
    double pv = 0.0, qs = 0.0, qe = 0.0, length = 0.0, lever = 0.0;
    int abutmentBack = 0;  // 1 the abutment back, 0 the step back
};
void SpreadOverhangPressure(const CTarvoACalc& model, int section, double x, double pv, CForceList& out,
                            OverhangSpreadRecord* record = nullptr);
// Kinds 7 and 9 at level 1: the vertical earth pressure of the result (its element of kind 7 on the
// heel, of kind 9 on the step-back section) spread over the overhang; nothing without it, or when
// it is 0, or negative (passive) with "受働土圧による作用力" not taken. Returns the kind it
// computed (7 or 9), 0 for none.
int CalcOverhangEarthPressure(const CTarvoACalc& model, int section, double x, const CTarvoSafetyBase& result,
                              CForceList& out, OverhangSpreadRecord* record = nullptr);

// The level-2 earth pressure's vertical part (kind 7 on the heel, 9 on the step-back section) by
// "土圧による作用力の取扱" (the level-2 footing option): 1 the level-1 ordinary, 2 the level-1 seismic
// earth pressure, 3 the level-2 record in the state motionType (0 Type I, 1 Type II) of the case;
// waterLevel < 0 without water. Returns 1 when computed (record->abutmentBack tells which), 0 for
// another handling or another section. Nothing is spread for a section at the face.
int CalcOverhangEqEarthPressure(CTarvoACalc& model, int section, double x, int motionType, double waterLevel,
                                CForceList& out, OverhangSpreadRecord* record = nullptr);

// Kind 11 (entered negated): below the water height hw of the water-level record (0 ordinary, 1
// seismic), the top profile less the underside with the water's weight, the surcharge soil with wet
// less submerged (when it acts, given by surcharge) and on the heel the backfill with wet less
// submerged; each part only when its V is above 0.001. Nothing without water or with hw <= 0.
using OverhangSurchargeTerm =
    std::function<void(CTarvoACalc& model, int section, double x, double gamma, double level, CForceList& out)>;
void CalcOverhangBuoyancy(CTarvoACalc& model, int section, double x, int waterRecord, CForceList& out,
                          const OverhangSurchargeTerm& surcharge = nullptr);

// The ground reaction of a direct-foundation result on the overhang (kind 14, entered negated).
struct OverhangReactionRecord {
    double qs = 0.0, qe = 0.0, length = 0.0, offset = 0.0, lever = 0.0, width = 0.0;
};
// The reaction part by part as the report lists it: one part over the whole width, or two where
// it acts over two widths (GetReactionWidthAcross): part 0 over the first width with the corrected
// diagram, part 1 over the rest with the diagram before the correction. count 0: nothing acts.
struct OverhangReactionParts {
    int count = 0;
    OverhangReactionRecord record[2];
    CForceList force[2];
};
// Nothing with "地盤反力による作用力" off, without a computed reaction or for a pile result. out is
// the sum of the parts.
void CalcOverhangGroundReaction(const CTarvoACalc& model, int section, double x, const CTarvoSafetyBase& result,
                                CForceList& out, OverhangReactionRecord* record = nullptr,
                                OverhangReactionParts* parts = nullptr);
// The width across the section's direction over which the reaction acts, split in two where the
// section's direction is not the step direction and "段差直角方向の地盤反力度の補正" is on: first (nonzero)
// the lowest face plus half the slope of every step with height, which takes the corrected diagram;
// else the rest, which takes the diagram before the correction. Unsplit: -1 for first, 0 for the rest.
double GetReactionWidthAcross(const CTarvoACalc& model, int direction, int first);
// The reaction diagram (contact width X, q1 at the edge of the largest pressure, q2 the other) over
// an overhang a of a footing Bd long, across width w; atQ1Edge: the overhang lies at q1's edge.
void IntegrateOverhangReaction(double X, double q1, double q2, double Bd, double a, double w, bool atQ1Edge,
                               CForceList& out, OverhangReactionRecord* record = nullptr);

struct OverhangPileOptions {
    double referenceLevel = 0.0;  // d, the level about which the horizontal reactions' moments are taken
    int level1 = 1;
    int pileOption = 0;  // the caller's shear flag: with "せん断照査に用いる作用力" set, vertical only
};
// Kind 15 (entered negated): the reactions of the piles beyond the section; V = Σ round(n·Pv), M =
// Σ round(D·distance), the horizontal reactions and head moments where "杭頭作用力の取扱" counts them.
// Returns the number of entries, 0 when the overhang is not above 0.0001, -1 when a reaction is
// missing; firstRow the first counted row (-1 none).
int CalcOverhangPileReactions(const CTarvoACalc& model, int section, double x, const CPileReactRoot& reactions,
                              const OverhangPileOptions& options, CForceList& out, int& firstRow);
// 1 when the horizontal reactions and pile-head moments enter the section forces beside the
// vertical reactions: "杭頭作用力の取扱" of the level takes all forces, and for the shear check
// (shearCheck nonzero) "せん断照査に用いる作用力" does not take the vertical ones only.
int UsesPileReactionMoments(const CTarvoACalc& model, int shearCheck, int level1);
// One entry's horizontal reaction and pile-head moment, each as a moment at the section with the
// upper bars in tension positive: H = n･PH, Y the lever from the moment level, MY its moment, MT
// the n pile-head moments. The section's moment is -ΣMX + ΣMY + ΣMT (MX = V･X of the entries).
struct OverhangPileHeadEntry {
    int rowIndex = 0;
    int pileCount = 0;
    double horizontalPerPile = 0.0, horizontal = 0.0, lever = 0.0, momentY = 0.0;
    double headMomentPerPile = 0.0, momentT = 0.0;
};
// The same with the report's list: one entry per row (or pile, when they count one by one) with its
// piles, reaction per pile, vertical force, lever from the section and moment; empty on failure.
int CollectOverhangPileReactions(const CTarvoACalc& model, int section, double x, const CPileReactRoot& reactions,
                                 const OverhangPileOptions& options, CForceList& out, int& firstRow,
                                 std::vector<CPileRowSectionForce>& rows,
                                 std::vector<OverhangPileHeadEntry>* heads = nullptr);

// Kind 16: the arbitrary loads assigned to case caseIndex of the section's direction on the
// overhang, for the footing design ("底版の設計"): a load for the other buoyancy state is skipped, one
// following the inertia acts reversed for inertia direction 2; a vertical concentrated load (form 0)
// beyond the section gives V and V·distance, a concentrated moment (form 2) beyond it -M; a vertical
// distributed load on the footing (form 5) is cut to the section and the footing edge, its trapezoid
// over the footing's width across (less the wall's on the heel, unless the load acts on the wall part
// too) with the lever of its centroid. Horizontal loads give no V or M here. The number of loads that
// contributed; -1 when the case or an assigned load is missing.
// With entries: one per contributing load, as the report lists it (V and X absent for a moment).
struct OverhangAnyloadEntry {
    int loadNumber = 0;
    int form = 0;
    bool hasV = false;
    double v = 0.0, lever = 0.0, mx = 0.0;
};
int CalcOverhangAnyloads(const CTarvoACalc& model, int section, double x, int caseIndex, int inertiaDirection,
                         int buoyancy, CForceList& out, std::vector<OverhangAnyloadEntry>* entries = nullptr);

}  // namespace abutment::calc
