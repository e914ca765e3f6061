#pragma once
// The earth pressure on the abutment back (橋台背面土圧, the backfill side) and on the back face of the
// footing step (段差背面土圧): the pressure diagram of one face integrated into V, H, Mv and Mh, the
// entered pressures, and the decision whether each acts, as active pressure (主働土圧) or, where the
// forces push the abutment the other way, as passive pressure (受働土圧) limited so that it never
// turns those forces round.
//
// Levels are measured upward from the lowest underside, depths downward from the top of a face.
// Missing pressure (a zero coefficient, width or height, a pressure that starts below the face)
// gives empty lists, never a failure.

#include "common/model/forces/force_list.h"

#include <vector>

class CEarthPressInfo;

namespace abutment {
class CTarvoACalc;
}

namespace abutment::calc {

// One face of the pressure diagram.
struct EpFace {
    int state = 0;          // 0 active, 1 passive (the sign of the cohesion term)
    double gamma = 0.0;     // unit weight above the water level
    double gammaSub = 0.0;  // below it
    double zb = 0.0;        // level of the face's bottom
    double h = 0.0;         // height of the face
    double c = 0.0;         // cohesion
    double q = 0.0;         // surcharge
    double kv = 0.0;        // entered vertical coefficient
    double kh = 0.0;        // entered horizontal coefficient
    double delta = 0.0;     // wall friction angle, degrees
    double zw = -1.0;       // water level; -1.0 when the water is not considered
    double k = 0.0;         // earth-pressure coefficient
    double b = 0.0;         // width of the face
    double x = 0.0;         // lever of the vertical component
    double slope = 0.0;     // L: over the lowest L of a sloped step face its width shrinks to 0
};

// One layer of a sloped face: base level, height, widths and intensities at its top and bottom.
struct EpLayer {
    double z = 0.0;
    double hl = 0.0;
    double wTop = 0.0;
    double wBottom = 0.0;
    double pTop = 0.0;
    double pBottom = 0.0;
};

// What a diagram function hands back for the report: the kind of the diagram (1 a triangle, 2 a
// trapezoid, 3 a part with zero top intensity followed by a trapezoid below the water level, 4 two
// trapezoids; a sloped face 2 for one layer and 4 for two; 0 nothing added), the depths below the
// top of the face where the integrated pressure starts and where the water level cuts it (-1.0 when
// it does not), the intensities at the top, at the water level and at the bottom, and the parts as
// integrated (a plain face's parts with its full width at top and bottom).
struct EpDiagramReport {
    int kind = 0;
    double startDepth = 0.0;
    double waterDepth = -1.0;
    double pTop = 0.0;
    double pWater = 0.0;
    double pBottom = 0.0;
    std::vector<EpLayer> parts;
};

// The intensity at depth z with unit weight gammaX, rounded to pressure digits: K·γx·z − 2·c·√K·σ
// + K·q (σ +1 active, −1 passive) with the computed coefficient (coefficient < 0), else
// coefficient·(q + γx·z).
double EpIntensity(const EpFace& face, double z, double gammaX, double coefficient = -1.0);
// Depth below the top of the face at which a pressure with cohesion turns positive, as the diagram
// takes it (see the .cpp); false when no pressure acts on the face (zero coefficient or unit
// weight, or the zero-pressure depth at or below the bottom).
bool EpZeroPressureDepth(const EpFace& face, double& z0);
// Adds the computed-mode diagram of the face to out (AddEpBlockPressure).
void AddEpBlockPressure(const EpFace& face, CForceList& out, EpDiagramReport* report = nullptr);
// Adds one pass of the entered-coefficient diagram: vertical (kv → V, Mv) or horizontal (kh → H, Mh).
void AddEpBlockPressureSplit(const EpFace& face, CForceList& out, int vertical, EpDiagramReport* report = nullptr);
// Entered coefficients: the vertical pass, then the horizontal; else the computed mode.
void AddEpBlockForces(const EpFace& face, CForceList& out, int entered);

// Adds one layer: P = hl·D/6 with D = 2·pA·wA + 2·pB·wB + pA·wB + pB·wA, acting at
// z + hl·(3·pA·wA + pB·wB + pA·wB + pB·wA)/(2·D); computed mode (entered 0) inclined by δ, else the
// vertical or horizontal pass. Returns P; level (when given) receives the level it acts at.
double EpTrapezoidResultant(const EpFace& face, const EpLayer& layer, CForceList& out, int entered, int vertical,
                            double* level = nullptr);
// Adds the sloped part (the lowest L) of a step face, cut at the water level into at most two
// layers: computed mode (AddEpLayerPressure), or the entered coefficients' vertical and horizontal
// passes. Nothing without height, width, unit weight or slope height.
void AddSteppedEpBlock(const EpFace& face, CForceList& out, int entered);
// The sloped part alone: computed mode, or one pass of the entered coefficients (vertical: kv → V,
// Mv; else kh → H, Mh). Nothing without height, width, unit weight or slope height, nor with the
// water above the bottom and no submerged weight.
void AddEpLayerPressure(const EpFace& face, CForceList& out, EpDiagramReport* report = nullptr);
void AddEpLayerPressureSplit(const EpFace& face, CForceList& out, int vertical, EpDiagramReport* report = nullptr);

// The entered pressure per metre of width of [seismic][k] and what it becomes: the acting width, the
// lever of the vertical force (on the abutment back the computed face's: 0 when the step lies on the
// back side, else B; across a footing stepping across the axis half its width), the reference level
// the height counts from (the wall's base for the wall) and the forces V = pv·L, Mx = V·X, H = ph·L,
// My = H·(y − base), each rounded and unsigned; acts false (no forces) when the point of action lies
// below the reference level.
struct EnteredEpValues {
    double pv = 0.0, ph = 0.0, y = 0.0;
    double width = 0.0, x = 0.0, base = 0.0;
    bool acts = false;
    CForceList forces;
};
EnteredEpValues GetEnteredEpValues(const CTarvoACalc& model, int seismic, int k, int member, int level1,
                                   int abutmentBack);

// Entered pressures (土圧力を入力する) of the record of member, side and level for [seismic][k]: the
// force per unit width times the loading width, its moments about the lever and the height above
// the reference level; nothing when the point of action lies below that level.
void CalcEnteredEarthPressure(CTarvoACalc& model, CForceList& out, int seismic, int k, int member, int level1,
                              int abutmentBack);

// Which passes of entered coefficients CalcWallEarthPressure adds: 0 both (vertical, then
// horizontal), 5 the horizontal alone, any other value the vertical alone.
inline constexpr int kEpBothPasses = 0;
inline constexpr int kEpHorizontalPass = 5;

// One face of a member into out (added to what it holds): with record (an abutment-back record,
// whose backfill weights it takes) the wall's face (member 1: the record's height, lever BW/2) or the
// abutment back down to the step-back level; without one the step back of the member and level
// (the record's face height above its bottom level Ho, the footing width across the step, lever B).
// The loading width is kept in the record for the report. Computed coefficients are recomputed for
// (state, seismic), at level 2 from khcG of the step direction and motion type; entered
// coefficients (input method 2) take the passes of component. With segment ≥ 0 the geometry is
// that step face of the abutment back (GetStepEarthPressSegment). Returns 1 when the face was a
// slope, else 0. report (when given) receives the diagram of the last pass.
int CalcWallEarthPressure(CTarvoACalc& model, int state, int seismic, int k, int segment, int member, int level1,
                          double waterLevel, CForceList& out, int component, int overloadLeftOut,
                          CEarthPressInfo* record, EpDiagramReport* report = nullptr, EpFace* faceOut = nullptr);

// The loading width the last face of the record acted over (kept for the report).
double GetKeptLoadingWidth(const CEarthPressInfo& record);

// One back's earth pressure of a state (0 active, 1 passive) into out (cleared first): entered
// pressures; the wall's face; the abutment back in one face, or face by face over a footing stepping
// across the bridge axis (GetStepEarthPressSegment); the step back through CalcWallEarthPressure.
// The surcharge is left out when the case takes no overload, and in dead-load mode unless the
// stability's option for it is on. The stability member's signs on the abutment back follow the
// abutment side, for entered pressures as for computed ones (an end-side abutment negates Mv, a
// start-side one H and Mh); a passive pressure computed from the soil has V and Mv negated.
void CalcBackEarthPressure(CTarvoACalc& model, int state, int seismic, int k, int member, int level1,
                           double waterLevel, CForceList& out, int abutmentBack, int deadLoadMode,
                           int caseOverload);

// How many faces the abutment-back pressure of the member and level is integrated over: one, or
// over a footing stepping across the bridge axis the counted step faces (GetStepEarthPressSegment).
int GetEpBlockCount(const CTarvoACalc& model, int member, int level1);

// One face of a case as the calculation integrates it, for the report's write-up: the face (width
// L, lever X, bottom level, δ, K, q; block ≥ 0 over a stepped underside the step face of that
// number), the diagram of the pass (component kEpHorizontalPass the horizontal pass of entered
// coefficients, any other value the computed pressure or the vertical pass), the seismic
// coefficient the coefficient took and whether the face's width varies over its height (a sloped
// step face). The overload is taken as the record gives it. False for entered pressures.
struct EpCaseDescription {
    EpFace face;
    EpDiagramReport diagram;
    double kh = 0.0;
    int varying = 0;
};
bool DescribeEarthPressureCase(CTarvoACalc& model, int state, int seismic, int k, int member, int level1,
                               double waterLevel, int abutmentBack, int block, int component, EpCaseDescription& out);

// What CalcEarthPressureTerms decided.
struct EarthPressDecision {
    int abutmentPresent = 0;
    int abutmentState = 0;  // 0 active, 1 passive
    int stepPresent = 0;
    int stepState = 0;
};

// The abutment-back list U and (when step is given) the step-back list S of a case with the given
// forces G (V, H and the moment M of all other terms, G.m_dMy), each decided by its record's
// active/passive rule: 0 "主働/受働土圧を判定する", 1 "常に主働土圧として取扱う",
// 2 "主働土圧時のみ考慮する", 3 "合計ﾓｰﾒﾝﾄが大となる場合". In the step direction every moment it
// compares is the one the stability sums about the centre of the underside: an element's Mx + My
// and its V carried there, s·V·B/2; a passive pressure is scaled so that the moment it resists just
// reaches zero, and never turns it round.
EarthPressDecision CalcEarthPressureTerms(CTarvoACalc& model, int direction, int seismic, int k, int member,
                                          int level1, double waterLevel, const CForceList& given, CForceList& back,
                                          CForceList* step, int deadLoadMode, int caseOverload);

}  // namespace abutment::calc
