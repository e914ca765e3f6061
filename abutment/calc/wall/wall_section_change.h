#pragma once
// Where the wall bars may be cut (断面変化): the height below which the section after the change no
// longer carries the design moment of a face (the crossing of the design moment with the resisting
// moment, refined on eleven-point curves), the anchorage length of the cut bars and the cut-off
// positions of a face by the general rule and by method B. The moments and the section answers come
// from the caller (GetWallForceAtHeight and the RC section library), so that the searches stay apart
// from the section calculations.

#include "abutment/calc/wall/wall_design_forces.h"
#include "abutment/model/wall/wall_moment_roots.h"
#include "abutment/model/wall/wall_position_lists.h"
#include "common/rc/check/rc_section_calc.h"
#include "common/rc/check/rc_stress_answer.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class CAnyloadInfo;
class CForceTableRoot;
class CRcBase;

namespace abutment {
class CTarvoACalc;
}

namespace abutment::calc {

// Whether an arbitrary load gives the wall check a point at its height: the target passed (the
// load's own for the document's loads, the assignment's for a load assigned to the case) is 0
// "全計算" or 2 "竪壁の設計"; its form 0 "鉛直集中" or 2 "ﾓｰﾒﾝﾄ集中" (forShear: also 1 "水平集中");
// a document load (documentLoad 1) is a bridge-axis dead load (state 1); an assigned load is a dead
// load (state 3) or is not excluded by the water flag (with water its condition is not 2 "浮力無視時に
// 載荷", without it not 1 "浮力考慮時に載荷"); its height Y lies from -0.0001 to HW - HP + 0.0001.
int IsWallAnyloadInRange(const CTarvoACalc& model, const CAnyloadInfo& load, int target, int water, int documentLoad,
                         int forShear);

// The heights of the loads in range for the wall check of a case (documentLoad 1 first, then the
// case's assigned loads; from edition index 3 only assigned dead loads), in the order found; 0 when
// the case or a load cannot be read.
int CollectWallLoadHeights(const CTarvoACalc& model, int caseIndex, int water, int forShear,
                           std::vector<double>& heights);

// Refills the load heights of a face's bending list (ascending, one per 0.0001) from the document's
// loads in range and then the loads assigned to the list's load case (m_nCaseNumber, water flag
// m_nBuoyancy); from edition index 3 an assigned load adds a height only as a dead load (state 3).
// 0 when the case or a load cannot be read or a height cannot be stored.
int BuildWallMomentCaseList(const CTarvoACalc& model, CWallMrListRoot& list);

// A point of a face's bending diagram: its kind bits (WallKind), height above the wall base, the
// design moment M and the resisting moment Mr of the section after the change there.
struct WallCrossingPoint {
    std::int32_t kinds = 0;
    double height = 0.0;
    double moment = 0.0;
    double resisting = 0.0;
};

// M and Mr at a height between two points (a curve point of the refinement); 0 when they cannot be
// computed.
using WallMomentEvaluator = std::function<int(double height, double& moment, double& resisting)>;

// Passes of the refinement before the search gives up; each pass narrows the bracket tenfold, so
// a crossing is found within far fewer.
inline constexpr int kWallCrossingMaxPasses = 40;

// The height of a face below which |M| > |Mr| (points ascending by height). 1 with height 0 when no
// point fails; 1 with the crossing: the failing point's height when the point above it is the upper
// side of a section change or load (bits 16, 64), else refined between the two points and rounded
// up to the next millimetre (a crossing within 0.0001 of a point's height takes that height). 0 with
// "断面変化後の抵抗ﾓｰﾒﾝﾄが小さすぎます" when the top point already fails, and with
// "抵抗ﾓｰﾒﾝﾄの計算に失敗しました" when a moment cannot be computed or a pass finds no curve point
// that reaches the design moment (height then unchanged).
int FindWallSectionChangeHeight(const std::vector<WallCrossingPoint>& points, const WallMomentEvaluator& evaluate,
                                double& height);

// The crossing of face (0 or 1) into the section change: the face's ho, and the adopted ho as the
// larger of both faces. A failing search (0) leaves the record as it was.
int StoreWallFaceCrossing(CWallChangeInfo& change, int face, const std::vector<WallCrossingPoint>& points,
                          const WallMomentEvaluator& evaluate);

// M and Mr of a face's governing case at a height: the forces of the list's sub-case (case
// m_nCaseNumber, sense m_nInertiaDirection, water m_nBuoyancy) from GetWallForceAtHeight with the
// wall-base result baseResult, and the resisting moment of the section under that axial force for
// the face (tension side 1 for face 1, 2 for face 0) with the list's allowables and the wall member.
// sectionFlag: loads exactly at the height count.
int CalcWallMomentsAtHeight(CTarvoACalc& model, const WallForceTerms& terms, const CWallMrListRoot& list, int face,
                            CRcBase& section, const CForceTableRoot* baseResult, WallBaseEarthPressure* baseRecord,
                            double height, int sectionFlag, double& moment, double& resisting);

// The crossing of a face for the section after a change: the points wall base, top (the list's
// checked height) and each load height of the list twice (32, 64), M and Mr at each (a failure shows
// "抵抗ﾓｰﾒﾝﾄの計算に失敗しました"), then the search (FindWallSectionChangeHeight) on curve points where
// loads at the height count; the face's ho and the adopted ho stored on success. A face without a
// governing case (m_nGoverningCase < 0) changes nothing: 1. 0 on failure, the record as it was.
int CalcWallCutoffHeight(CTarvoACalc& model, const WallForceTerms& terms, const CWallMrListRoot& list, int face,
                         CRcBase& section, WallBaseEarthPressure* baseRecord, CWallChangeInfo& change);

// The steel stress σs at a height of the section after the change under the governing case; 0 when
// it cannot be computed.
using WallStressEvaluator = std::function<int(double height, double& stress)>;

// The forces per metre at a height under the list's sub-case (its case, inertia direction and
// buoyancy), loads at the height counting; 0 on failure.
int GetWallListForceAtHeight(CTarvoACalc& model, const WallForceTerms& terms, const CWallMrListRoot& list,
                             const CForceTableRoot* baseResult, WallBaseEarthPressure* baseRecord, double height,
                             CForceList& total);
// The stress calculation of the section under those forces with the list's allowables.
CRcSectionCalc MakeWallStressWork(const CWallMrListRoot& list, CRcBase& section, const CForceList& total);

// σs of the section at a height under the face's governing case (the list's sub-case and allowables,
// the wall member; CRcSectionCalc::CalcStresses), loads at the height counting; 0 on failure.
int CalcWallStressAtHeight(CTarvoACalc& model, const WallForceTerms& terms, const CWallMrListRoot& list,
                           CRcBase& section, const CForceTableRoot* baseResult, WallBaseEarthPressure* baseRecord,
                           double height, double& stress);

// Height above h1 (up to the list's top) at which σs falls to value, searched on eleven-point curves
// (CRcCurvePointList::FindByValue) and rounded up to the next millimetre (tolerance 1e-6); -1.0 when
// a stress cannot be computed, no curve point of a pass falls below value, or the passes run out.
double FindWallStressHeight(double h1, double top, double value, const WallStressEvaluator& stress);

// τm and the limit 2/3 τa (τa1 or τa2 as the caller chose) at a height; 0 when they cannot be
// computed.
using WallShearLimitEvaluator = std::function<int(double height, double& tauM, double& limit)>;

// From z0 up to the top, where τm falls to the limit: the top itself with exceeded set when τm
// exceeds the limit even there; otherwise bisection between z0 and the top until |τm - limit| <
// 0.0001 or the step is below 0.001 m (then the upper end of the last bracket). -1.0 on failure.
double SearchWallShearHeight(double z0, double top, const WallShearLimitEvaluator& evaluate, int& exceeded);

// Position 1-1 by the shear condition: from h1, searched when τm exceeds the limit there by more
// than 0.0001; checked again at z + la and searched from there when exceeded. The top, unrounded,
// when the limit is exceeded even there; else rounded up to the millimetre (1e-6); -1.0 on failure.
double CalcWallCutoffByShear(double h1, double la, double top, const WallShearLimitEvaluator& evaluate);

// la = round(factor · φ / 1000 (SI units, φ in mm) or / 100 (φ in cm), 3) with φ the larger of the two
// bar diameters (LapLengthOfBars); 0 when neither is positive.
int CalcWallAnchorageLength(double factor, double diameter, double diameterBelow, double& la);

// The searches a face's cut-off positions ask for; each answers a negative value on failure.
struct WallCutoffSearches {
    // 1-1 by the shear condition τm < 2/3 τa (firstAllowable: τa1, else τa2).
    std::function<double(int firstAllowable)> shearHeight;
    // Height at which the steel stress falls to the value.
    std::function<double(double stress)> stressHeight;
};

// The values of a face that the cut-off positions take.
struct WallCutoffInput {
    int cutMode = 0;         // 0 no cut bars on the face, 1 normal, 2 second rule
    int governing = 1;       // the face has a governing case
    int methodB = 0;         // section-change method 1 "方法Ｂ"
    double h1 = 0.0;         // the section change's h1 (the larger of both faces)
    double la = 0.0;         // anchorage length
    double sigmaSa = 0.0;    // σsa of the governing case
    double alpha = 0.8;      // reduction factor α of σsa (second rule)
    double depth = 0.0;      // effective depth of the face after the change, m
};

// Fills the face (values by CWallChangeInfo::FaceValue, word = 1 while the general rule governs)
// and its cut-off height (kHx). Mode 0 and a face without a governing case keep every value at
// -1.0. Method B's cut-off d + 1-1' + la replaces the general one only when lower (word 0). 0 when a
// search fails.
int CalcWallCutoffPositions(const WallCutoffInput& input, const WallCutoffSearches& searches,
                            CWallChangeInfo::Face& face);

// What a section change asks of its caller per face (0, 1): the cut mode of the face's bars (0 none,
// 1 normal, 2 second rule), the larger bar diameter of the face in the section and the one below (mm
// in SI units, cm otherwise; not positive: none), the effective depth after the change (m), and
// position 1-1 by the shear condition above h1 (firstAllowable: τa1, else τa2; -1.0 on failure).
struct WallSectionChangeInputs {
    std::function<int(int face)> cutMode;
    std::function<double(int face)> barDiameter;
    std::function<double(int face)> effectiveDepth;
    std::function<double(int face, double h1, double la, int firstAllowable)> shearHeight;
};

// The section change of check section sectionIndex with the section after the change: per face with
// a governing case (the wall's bending list) its crossing ho (CalcWallCutoffHeight) and h1, the
// largest; then per face la = factor · φ (the member's lap-length factor), and the cut-off positions
// (position 2-2 from the steel stress of the section, method and α from the member), the governing
// face with the highest cut-off. The change record is filled only when everything succeeds (section
// index and governing face in m_nWords[0..1], h1 the adopted ho, the governing cut-off the decided
// anchorage); 0 otherwise, the record as it was. baseRecords: the earth pressure kept per wall-base
// sub-case (may be empty).
int CalcWallSectionChange(CTarvoACalc& model, const WallForceTerms& terms, int sectionIndex, CRcBase& section,
                          std::vector<WallBaseEarthPressure>& baseRecords, const WallSectionChangeInputs& inputs,
                          CWallChangeInfo& change);

// The bending diagram of both faces: the wall's diagram positions rebuilt (each section-change
// height twice), then for each face with a governing case at every point the design moment M of the
// case and |Mr| of the check section that applies there under the point's axial force, and the
// list's maxima refreshed. baseRecords: the earth pressure kept per wall-base sub-case (may be
// empty). 0 when the positions cannot be built, a base result or section is missing or a moment
// cannot be computed.
int CalcWallResistMoments(CTarvoACalc& model, const WallForceTerms& terms,
                          std::vector<WallBaseEarthPressure>& baseRecords);

// The stresses of a section change per face: under the face's governing case at the face's own
// crossing ho and at position 2-2 (σs = ½σsa), each answer with the list's allowables beside it.
// computed[face] is 1 for a face with a governing case; a position below 0 (not computed) leaves its
// answer empty.
struct WallChangeStresses {
    std::array<int, 2> computed{};
    std::array<CRcStressAnswerInfo, 2> atCrossing;
    std::array<CRcStressAnswerInfo, 2> atHalfAllowable;
};

// The stresses of the section after the change at the heights of the change record (the section set
// up per face, the wall member, CRcSectionCalc::CalcStresses). 0 when a base result, force or stress
// cannot be computed.
int CalcWallChangeStresses(CTarvoACalc& model, const WallForceTerms& terms, CRcBase& section,
                           const CWallChangeInfo& change, std::vector<WallBaseEarthPressure>& baseRecords,
                           WallChangeStresses& out);

// The governing face of a section change: the face (with a governing case) whose cut-off height
// exceeds the highest so far, starting from face 0 and -1.0; on equal heights face 0 stays.
int ChooseWallGoverningFace(const CWallChangeInfo& change, const int governing[2]);

}  // namespace abutment::calc
