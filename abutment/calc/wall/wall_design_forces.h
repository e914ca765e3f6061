#pragma once
// The design forces of the abutment's wall (竪壁), a cantilever fixed at the footing top: the forces
// of one load case on a horizontal section at height z above the wall base, the moment-distribution
// methods for the sections above the base with the reduction to one metre of wall width, and the
// sub-cases (inertia sense, water) of the bridge-axis load cases at which the wall base is checked.
//
// Force lists as the wall uses them (CForceList): V m_dV, H m_dH, the total moment m_dM, the
// eccentric moment of the vertical forces about the section centre Me m_dMx, the moment of a term's
// own forces m_dMy, the second sums V2 (m_dVs) and M2 (m_dMs) that the line methods rescale: the
// dead-load shares of the superstructure reaction and of the arbitrary loads, and the earth pressure; the
// inertia sense m_nInertiaDirection (0 none, 1 positive, 2 negative), the water flag m_nBuoyancy.
// Force-table elements: V, H, the third component (the eccentric moment of V) in m_dMx, M in m_dMy.

#include "abutment/model/wall/wall_moment_roots.h"
#include "common/model/forces/force_list.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class CForceTableRoot;

namespace abutment {
class CTarvoACalc;
}

namespace abutment::calc {

// The six moments of a section that the line methods rescale: [0] M of the body (eccentric and
// inertia moments), [1] its M2, [2] M of the superstructure reaction, [3] its M2, [4] M of the other
// loads (overload, arbitrary loads, earth pressure), [5] their M2.
using WallForceSummary = std::array<double, 6>;

// The force terms of a wall section, each at level y above the footing underside. The model's own
// terms come from MakeModelWallForceTerms; a test may stand in for any of them.
struct WallForceTerms {
    // Superstructure reaction of bridge-axis case caseIndex with inertia sense sign: 1 when it acts.
    std::function<int(int caseIndex, int sign, double level, CForceList& out)> superstructure;
    // Self weight of the wall above the level, wall-design levers (V, H, Me m_dMx, M m_dMy).
    std::function<void(double level, CForceList& out)> body;
    // Overload on the parapet top (V and its eccentric moment Me about the wall centre only).
    std::function<void(int seismic, CForceList& out)> parapetTopOverload;
    // Arbitrary loads of the case into out (and table when given): -1 failure, 0 none, > 0 acted.
    std::function<int(CForceTableRoot* table, int caseIndex, int sign, int water, double level, int sectionFlag,
                      CForceList& out)>
        anyloads;
    // Earth pressure on the wall back at the wall base, for the forces G of the other terms (V, H,
    // and their moment T in m_dMy), with the pressure height he: 0 when it does not act, else out is
    // filled and the answer is 1 for active pressure, 2 for passive pressure.
    std::function<int(int seismic, int water, double waterHeight, double he, const CForceList& given,
                      CForceList& out)>
        baseEarthPressure;
    // Earth pressure of the record computed at level (pressure height he) into out.
    std::function<void(int seismic, int water, double waterHeight, double level, double he, CForceList& out)>
        earthPressureAt;
    // The height over which the wall's entered pressures act.
    std::function<double()> enteredPressureHeight;
};

// The terms of the model (superstructure, wall self weight in wall-design mode, parapet-top
// overload, arbitrary loads in mode 2, the wall's earth-pressure record). The wall's self weight is
// asked at y = Zw + z, the level above the footing underside (see BuildWallBlocks).
WallForceTerms MakeModelWallForceTerms(CTarvoACalc& model);

// What the wall-base calculation of a sub-case kept of its earth pressure: held once the base has
// computed it, the pressure height and the base element. The sections above work their own
// pressure out over the height left above them; they do not scale this one.
struct WallBaseEarthPressure {
    int held = 0;
    double pressureHeight = 0.0;
    double v = 0.0;
    double h = 0.0;
    double third = 0.0;
    double m = 0.0;
};

// One section's request to GetForceOfWallByCase0.
struct WallSectionRequest {
    double z = 0.0;                          // height above the wall base
    int sectionFlag = 0;                     // loads exactly at z count
    CForceTableRoot* table = nullptr;        // receives the force elements
    const CForceTableRoot* baseResult = nullptr;  // above the base: the wall-base result of the sub-case
    WallBaseEarthPressure* baseRecord = nullptr;  // at the base filled
};

// The message when the wall's forces are asked of a load case the direction does not hold:
// "橋軸直角方向の荷重ケースが設定されていません" when it holds none, else "橋軸方向の荷重ケース 4 がありません".
std::string WallCaseMissingText(int direction, int caseCount, std::ptrdiff_t index);

// The force of case (total.m_nDirection, total.m_nCaseIndex) with total's inertia sense and water
// flag at height z: 1, or 0 for a missing case (WallCaseMissingText), a failing
// arbitrary-load term or, above the base, a missing base result.
int GetForceOfWallByCase0(CTarvoACalc& model, const WallForceTerms& terms, const WallSectionRequest& request,
                          CForceList& total, WallForceSummary& summary);

// Records one term in the table by kind (0, 1, 4, 7, 9, 12, 16), s1 the abutment's sign and s2 the
// inertia sign, seismic whether the result is of a seismic case. 0 only when the element cannot be
// made.
int AddWallForceElement(const CTarvoACalc& model, CForceTableRoot& table, int kind, const CForceList& force,
                        double s1, double s2, int seismic);

// The force as the check uses it: GetForceOfWallByCase0, then the moment-distribution method above
// the base, then V, H, M, M2 and V2 per metre of wall width (÷ LW, rounded to force digits). The
// design moment M per metre is also the list's m_dMx, the bending moment of a case that the RC
// section library's required-area search and the bar dialogs' stress check read: the bars are
// chosen and checked under the moment the report prints.
int GetWallForceAtHeight(CTarvoACalc& model, const WallForceTerms& terms, const WallSectionRequest& request,
                         CForceList& total);

// Sign of the inertia forces of this abutment at the wall: -1.0 on the start side, +1.0 on the end
// side, the sense the bridge's horizontal force takes there.
double GetWallInertiaSign(const CTarvoACalc& model);

// The forces of every sub-case of the bridge-axis cases at height z. Inertia code 1 gives senses 1
// and 2, code 2 sense 1, code 3 sense 2; any other code is stored back as 0 and gives sense 0. The
// water choice of the case kind (the wall's m_nWaterState, 0 without only, 1 with only, 2 both)
// gives the water flags. With a check root: newResults makes one new result per sub-case (at the
// base), else result i of the root is refilled; the results take the case, sense, water flag,
// factor, M, S and N. baseRecords (at the base filled, above read) holds one record per sub-case.
// A failing sub-case leaves no partial result: forceLists and baseRecords emptied, new results
// deleted with the wall's bending state (0x4) cleared (its check sections stay), refilled results
// restored as they were; 0. Else 1; the run itself never marks the bending done.
int CalcWallSectionForces(CTarvoACalc& model, const WallForceTerms& terms, CWallMomentRoot* checkRoot,
                          CForceListRoot& forceLists, double z, int newResults,
                          std::vector<WallBaseEarthPressure>& baseRecords);

// The water sub-cases of the normal (kind 0) and seismic (1) cases into the wall's m_nWaterState: no
// buoyancy 0 (without water only); buoyancy without the additional calculation 1 (with water only);
// with it, without water is asked for and with water too when a case of the kind sees water at the
// wall (a water level more than 0.0001 above the wall base unless the pressures are entered, or the
// back water pressure with the base below the water) or an assigned load other than one on the
// footing asks for it by its loading condition (a load at Y below -0.0001 asks for nothing): 2 both,
// else 0. 0 when a case or an assigned load cannot be read.
int UpdateWallWaterCases(CTarvoACalc& model);

// The number of wall-base results; 0 while the wall bending is not done.
std::size_t GetWallBaseCaseCount(const CTarvoACalc& model);
// Whether the parapet-top overload acts on the wall: the parapet top loaded, the wall option set
// and, for kind 0 (normal), 1 (seismic) or either (-1), a case of that kind at the wall base with a
// positive intensity.
int IsParapetTopOverloadActive(const CTarvoACalc& model, int kind);

}  // namespace abutment::calc
