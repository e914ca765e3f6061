#pragma once
// Small abutments for the calculation tests, made through the model root's own setters, with round
// dimensions that a test's expected values can be worked from by hand.
//
// Footing (profiles along the step direction, from its low end x = 0; B = 6.0, width across 7.0):
//   one step   top:       t0 1.0, h1 0.5 over w1 1.0 after x1 2.0, then x2 3.0 (height 1.5)
//              underside: level 0 to 4.5, d1 0.5 over g1 0.5, f1 1.0
//   two steps  top:       t0 1.0, h1 0.5 over w1 1.0 after x1 2.0, x2 1.0, h2 0.4 over w2 0.5,
//                         x3 1.5 (height 1.9)
//              underside: level 0 to 4.0, d1 0.4 over g1 0.4, f1 0.6, d2 0.3 over g2 0.3, f2 0.7
// Wall: H 7.0 from the underside to the parapet top, parapet HP 1.2 × BP 0.4, seat BS 0.8,
//   LW 4.0 across the bridge axis; constant thickness BW = BP + BS = 1.2; varying thickness BW 1.0,
//   H1 3.0, H2 1.0 (taper width BT 0.2).
// Wall offsets from the footing centre: X = −1.0 along the bridge axis, Y = 0.5 across it.
//   Step along the axis, toward the start (option 0, s = +1): the wall spans x 1.4 .. 2.6 (1.5 .. 2.5
//   when varying), over the first slope; toward the end (option 2, s = −1): 3.4 .. 4.6 (3.5 .. 4.5),
//   on the flat. Step across the axis (the wall's LW 4.0 along the step, offset −Y): toward the left
//   (option 1, s = +1) x 0.5 .. 4.5; toward the right (option 3, s = −1) x 1.5 .. 5.5.
// Unit weights and seismic coefficients stay at the model's defaults (24.5 concrete, kh 0.2).

#include "abutment/model/loads/calc_case_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/globals.h"

#include <cstdint>
#include <memory>
#include <string>

#include <utility>
#include <vector>

namespace abutment::test {

struct SmallAbutmentOptions {
    int steps = 1;             // 1 or 2 (top and underside alike)
    int side = 0;              // abutment side: 0 start side ("起点側"), 1 end side ("終点側")
    bool varyingWall = false;  // wall shape 1 "壁厚変化" instead of 0 "壁厚一定"
    int stepPosition = 0;      // 0 起点方向, 1 左側方向, 2 終点方向, 3 右側方向
};

// The footing shape of the options (totals derived as the model derives them).
CTarvoFootingShape SmallFootingShape(int steps);
// The wall record as the form enters it (the model derives BW, HW, Hw from it).
CTarvoStructWall SmallWall(bool varyingWall);

// Sets the body options, the wall, the offsets and the footing shape of the options on model.
void ConfigureSmallAbutment(CTarvoACalc& model, const SmallAbutmentOptions& options);
// A new model root configured so.
std::unique_ptr<CTarvoACalc> MakeSmallAbutment(const SmallAbutmentOptions& options);

// A base 6.0 m along the bridge axis and 9.0 m across, piles of 1.0 m (kept from the edges), 2 × 2 rows evenly
// spaced, every crossing a pile.
void SetTwoByTwoPiles(CPileArrangement& piles);

// Pile rows from the footing centre, every pile present: along the bridge axis -2.5, 0.0, 2.5
// (axis 0), across it -3.0, 3.0 (axis 1); 6 piles, 2 in each axis-0 row, 3 in each axis-1 row.
void SetSmallPileRows(CTarvoACalc& model);

// Appends an enabled bending position to the footing's level-1 (level1) or level-2 list of the
// section and layer: distance from the wall centre and from the wall face, a section of height
// 1500 whose tension bars lie barDepth from the face; the list switched on.
void AddSmallBendingPosition(CTarvoACalc& model, int level1, int section, int layer, double distance,
                             double fromFace, double barDepth);

// Appends a load case with the inertia option to the direction's list and returns it (the model
// owns it): no superstructure reaction, the overload considered.
CTarvoCalcCaseInfo& AddSmallCase(CTarvoACalc& model, int direction, CaseInertiaDirection inertia);
// The stability's earth pressures on the abutment back and the step back (the level-1 records)
// entered as zero forces and always taken as active: both act, with nothing.
void EnterZeroEarthPressures(CTarvoACalc& model);

// Holds the design-standard edition for a test (3: the Mononobe-Okabe coefficients of
// tools/abutment_calc/earth_pressure.py) and restores the one before.
class EditionGuard {
public:
    explicit EditionGuard(int edition) : m_saved(g_CodeEdition) { g_CodeEdition = edition; }
    ~EditionGuard() { g_CodeEdition = m_saved; }
    EditionGuard(const EditionGuard&) = delete;
    EditionGuard& operator=(const EditionGuard&) = delete;

private:
    std::int32_t m_saved;
};

}  // namespace abutment::test

namespace abutment::test {

// The parapet of the small abutment (HP 1.2, BP 0.4, LW 4.0) as tools/abutment_calc/parapet_forces.py
// works it: coefficients entered (KA 0.3, δ 10°, KEA 0.5, δE 0°), the T-load's defaults (T 100, a 0.2,
// W 2.75), the back arbitrary load H 20 at yA 1.0 (considered), the front one H 8 at yA 0.5; with
// approachSlab the seat HR1 0.3, HR2 0.2, HR3 0.3, BR 0.6 and the slab w1 3.2, w2 10.0, L 3.5,
// kH 0.2 computed from these dimensions (entered Rv 100, Rh 36 kept for the entered mode). The
// parapet's own earth-pressure record is set for computing: φ 30°, level backfill, vertical back.
void ConfigureSmallParapet(CTarvoACalc& model, bool approachSlab);

// The forces of one stability result of a direct foundation as the stability forces leave them:
// V, H, M at the centre of the underside, the second set V2, M2 (the first when not given), the
// dead load of the direction Vd, Md and of the other direction Vdp, Mdp.
struct DirectCaseForces {
    double v = 0.0, h = 0.0, m = 0.0;
    double v2 = -1.0, m2 = 0.0;  // v2 < 0: equal to V, M
    double vd = 0.0, md = 0.0;
    double vdp = 0.0, mdp = 0.0;
};
// Appends a load case of that name (seismic: stability state "地震") to the direction's list and a
// direct-foundation result for it with the forces and θ = atan|H/V|; returns the result.
CTarvoSafetyFoundResult& AddDirectCase(CTarvoACalc& model, int direction, const std::string& name, bool seismic,
                                       const DirectCaseForces& forces);

// Makes model a pile foundation with rows at the given coordinates (from the footing centre) along
// the bridge axis and across it, every pile present but the (row along, row across) pairs absent.
void PlaceSmallPiles(CTarvoACalc& model, const std::vector<double>& along, const std::vector<double>& across,
                     const std::vector<std::pair<int, int>>& absent = {});

// Appends a bridge-axis load case with the inertia code (0 none, 1 both, 2 positive, 3 negative, any
// other value stored as it stands) and the allowable-stress increase factor; no reactions, no loads.
void AddBridgeAxisCase(CTarvoACalc& model, int inertiaCode, double increaseFactor = 1.0);

// The wall as the wall design reads it, set without re-deriving: base 1.0 above the underside
// (Zw), Hw 6.0 up to the parapet top, parapet HP 1.2 x BP 0.4, BW 1.2, LW 4.0.
void SetWallDesignWall(CTarvoACalc& model);

}  // namespace abutment::test
