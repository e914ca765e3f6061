#pragma once
// The design forces of the parapet (胸壁) at one section, and the design force of the fall-prevention
// device (落橋防止構造) that acts on it.
//
// A section lies at height a (m) above the parapet base; h = HP − a is its depth below the parapet
// top. Per design situation the loads on the part above the section are summed: the T-load on the
// backfill behind the parapet, the earth pressure, the self weight with its inertia, the approach
// slab (踏掛版) resting on the seat (受台), and the two arbitrary loads of the parapet. Shear is
// positive toward the front face; a moment is positive when the back-face bars are in tension. The
// totals go into a CForceList (H and the single moment M, V always 0) and every term into the force
// table of the check result, as an element of its load kind (ForceKind): 1 body, 5 approach slab,
// 6 T-load, 7 abutment-back earth pressure, 16 arbitrary load.
//
// Faces: 0 front bars in tension (the approach slab's vertical reaction on the seat), 1 back bars in
// tension (T-load and ordinary earth pressure, or with an approach slab the seismic situation: self
// weight and inertia, the slab's inertia and the seismic earth pressure).
//
// Forces and moments are rounded to force digits (1 decimal SI, 2 gravitational), lever arms to 3.
// A geometry that would divide by zero (LW, W, the T-load's a, HR3) gives no force from that term.

#include "common/model/forces/force_list.h"
#include "common/model/forces/force_total.h"

#include <array>
#include <cstdint>
#include <vector>

class CForceTableRoot;
class CRcResultBase;
class CRcResultRootBase;

namespace abutment {
class CTarvoACalc;
class CFallingBridgeResult;
class CParapetInfo;
}  // namespace abutment

namespace abutment::calc {

// The T-load term as the report prints it.
struct CParapetTLoadTerm {
    double Mp = 0.0;
    double Sp = 0.0;
    double KA = 0.0;
    double T = 0.0;
    double halfW = 0.0;  // W/2
    double a = 0.0;      // side of the loaded area along the bridge axis
    double h = 0.0;      // depth of the section below the parapet top
};

// The earth-pressure term.
struct CParapetEpTerm {
    double ME = 0.0;
    double he = 0.0;     // loaded height
    double P = 0.0;      // PH (ordinary) or PEH (seismic)
    double gamma = 0.0;  // backfill unit weight
    double K = 0.0;      // KA or KEA
    double delta = 0.0;  // δ or δE, degrees
};

// The approach-slab term: the vertical reaction on the seat (lever lx) or its inertia (lever yR).
struct CCushionSlabTerm {
    double M = 0.0;
    double lever = 0.0;  // lx or yR
    double R = 0.0;      // R (vertical) or RH (inertia)
    double Rf = 0.0;
    double T = 0.0;
    double w1 = 0.0;
    double w2 = 0.0;
    double L = 0.0;
    std::array<std::int32_t, 2> spare{};
    double Rv = 0.0;
    double LW = 0.0;
    double halfW = 0.0;  // W/2, recorded where R takes T per W/2 (edition index 3 on)
    double kH = 0.0;
    double Rh = 0.0;
};

// The arbitrary-load term.
struct CParapetAnyloadTerm {
    double H = 0.0;
    double LW = 0.0;
    double RA = 0.0;
    double lever = 0.0;  // yA − a
    double MA = 0.0;
};

// Whether the parapet's design takes the T-load's occupied width W: the T-load on the parapet
// spreads over W/2 without an approach slab, and the slab's seat takes R = Rf + T/(W/2) from the
// edition index 3 on (the older editions add T itself). The loaded lengths a and b act only
// without a slab.
bool ParapetTakesTLoadWidth(const CParapetInfo& parapet, int edition);
bool ParapetTakesTLoadLengths(const CParapetInfo& parapet);

// CTarvoACalc::CalcParapetTLoadForce: Sp = q·ln((aT + h)/aT), Mp = q·[(h + aT)·ln((aT + h)/aT) − h]
// with q = KA·T/(W/2), acting only when h > 0.0001. force is cleared first; H = Sp, M = Mp.
void CalcParapetTLoadForce(CTarvoACalc& model, CForceList& force, double a, CParapetTLoadTerm& term);
// CTarvoACalc::CalcParapetEarthPressureForce: P = ½·γ·he²·K·cos δ, M = P·he/3 over he = h (less HR1
// with an approach slab), acting only when he > 0.0001; seismic takes KEA and δE.
void CalcParapetEarthPressureForce(CTarvoACalc& model, int seismic, CForceList& force, double a,
                                   CParapetEpTerm& term);
// CTarvoACalc::CalcParapetSelfWeightForce: the parapet (and, with an approach slab, the seat and its
// haunch) above the section on the model's block records, from h ≥ 0.0001: V the weight, H its
// inertia (wall concrete's kh of the bridge axis), M the inertia's moment.
void CalcParapetSelfWeightForce(CTarvoACalc& model, CForceList& force, double a);
// CTarvoACalc::CalcParapetCushionSlabForce: for a section at or below the seat top; seismic 0 the
// vertical reaction R at lx (M = −R·lx), 1 its inertia RH at yR.
void CalcParapetCushionSlabForce(CTarvoACalc& model, int seismic, CForceList& force, double a,
                                 CCushionSlabTerm& term);
// CTarvoACalc::CalcParapetAnyloadForce: arbitrary load of set 0 (front) or 1 (back) per metre of LW;
// with a table, its arbitrary-load entries are replaced by this load. 1 when a load acts, else 0.
int CalcParapetAnyloadForce(CTarvoACalc& model, CForceTableRoot* table, int set, CForceList& force, double a,
                            CParapetAnyloadTerm& term);
// CTarvoACalc::AddParapetForceElement: one term as an element of kind 1, 5, 6, 7 or 16 (replacing an
// element of its kind). No table: nothing recorded, 1. 0 for another kind or an element that cannot
// be allocated.
int AddParapetForceElement(int seismic, CForceTableRoot* table, int kind, const CForceList& force);
// CTarvoACalc::CalcParapetCaseForces: every term of the face's design situation into total and, when
// given, into result's force table (labelled with case 0, the seismic flag and the increase factor).
// 0 when a term cannot be recorded.
int CalcParapetCaseForces(CTarvoACalc& model, int face, int seismic, double a, CForceList& total,
                          CRcResultBase* result);
// CTarvoACalc::CalcParapetDesignForces: empties forceLists and root's results, adds one new result
// and one force list, and fills both for the face at height a; the result keeps M, the shear H and
// V as its axial force. Deleting the results switches the root off; the front bars' lever of the
// approach slab follows the front check as it stood when the run began. 1, or 0 when a result or
// term cannot be made.
int CalcParapetDesignForces(CTarvoACalc& model, int face, double a, CRcResultRootBase& root,
                            CForceListRoot& forceLists);
// CTarvoACalc::CalcFallingBridgeForce: the device's design force HF = 1.5·Rd (Rd the dead-load
// superstructure reaction of the first bridge-axis case) or the entered HF, and Mo = HF·y, from
// edition index 3 with a device installed; otherwise Mo and the verdict flag cleared only. 1.
int CalcFallingBridgeForce(const CTarvoACalc& model, CFallingBridgeResult& out);

// ---- the report's accessors: a section at half the member height H (BP) when atRoot is 0 and the
// shear is checked at "1/2･H位置", else at the parapet root ----
double GetParapetReportSectionHeight(const CTarvoACalc& model, int atRoot);
void GetParapetSelfWeightTerm(CTarvoACalc& model, double a, CForceList& force);
// The self weight above the section at height a as CalcParapetSelfWeightForce weighs it: its body
// blocks (the model's block records after the run, weights and moments filled, empty ones included),
// the summed force (V the weight, H its inertia, M the inertia's moment), and the unit weight and
// horizontal seismic coefficient it took. Nothing above the section: every block empty, V 0.
struct CParapetWeightParts {
    std::vector<CForceTotal> blocks;
    CForceList total;
    double unitWeight = 0.0;
    double kh = 0.0;
};
void GetParapetWeightParts(CTarvoACalc& model, double a, CParapetWeightParts& out);
void GetParapetTLoadTerm(CTarvoACalc& model, CParapetTLoadTerm& term, int atRoot);
// Seismic coefficients when an approach slab is present, else the ordinary ones.
void GetParapetEarthPressureTerm(CTarvoACalc& model, CParapetEpTerm& term, int atRoot);
int GetParapetAnyloadTerm(CTarvoACalc& model, int set, CParapetAnyloadTerm& term, int atRoot);
void GetParapetCushionSlabTerm(CTarvoACalc& model, int seismic, CCushionSlabTerm& term, int atRoot);

// CTarvoACalc::ParapetResultHasForceKind: 1 when the first result of bending root index (bending
// nonzero) or of shear root index holds an element of kind.
int ParapetResultHasForceKind(const CTarvoACalc& model, int index, int kind, int bending);
// CTarvoACalc::IsFallPreventionBendingOn: edition index above 2, a device installed and the back
// face's bending root on.
int IsFallPreventionBendingOn(const CTarvoACalc& model);

}  // namespace abutment::calc
