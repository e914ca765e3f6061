/*
 * Computes the shear a footing slab can carry on one side and judges the stored cases against it.
 * CheckFootingSlab walks the record's results and calls CalcSlabShearCapacity for each one, which
 * refills the faces, sums their concrete shares and, unless the bars are entered by option, sums
 * the bar shares taken from the shear check. The totals live in the shared CFootingSlabRoot, so
 * the judgement reads them straight after that call. The face widths and shear-span limits must
 * already have been stored by CalcFootingSlab.
 */
#include "pier/calc/footing/slab_check.h"

#include "common/model/geometry/angles.h"
#include "common/model/units.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/section/rc_base.h"
#include "pier/calc/calc_rounding.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/calc/footing/slab_preparation.h"
#include "pier/model/footing/footing_option.h"
#include "pier/model/footing/footing_slab_result.h"
#include "pier/model/tarvo_pcalc.h"

#include <cmath>

namespace pier::calc {

namespace {

constexpr int kSlabConcreteShearKind = 3;  // τc of the concrete allowables
constexpr int kSlabBarYieldKind = 5;       // σsy of the bar allowables

// Weight of bars inclined at thetaDegrees: 90 gives 1.0 and 45 gives about 1.414, so the same bar
// area counts for more when inclined.
double SlabSinPlusCos(double thetaDegrees) {
    const double theta = thetaDegrees * kRadiansPerDegree;
    return std::sin(theta) + std::cos(theta);
}

// The level-2 result of the position with the largest shear.
const CRcResultBase* SlabGoverningShearResult(const CRcPosition& position) {
    // Signs are ignored and the comparison is strict, so the first of several equal shears is
    // kept. A position without results gives null.
    const CRcResultBase* governing = nullptr;
    for (std::size_t i = 0; i < position.GetResultCount(); ++i) {
        const CRcResultBase* r = position.GetResult(static_cast<std::ptrdiff_t>(i), 0);
        if (governing == nullptr || std::fabs(r->GetShear()) > std::fabs(governing->GetShear())) governing = r;
    }
    return governing;
}

// The face takes the governing level-2 lower shear result at its section's column face: its case
// and the diagonal bars arranged there (per unit length). 0 when the list is off or empty.
int SlabTakeShearResult(CTarvoPCalc& model, int section, CFootingSlabFace& face, double& barsPerUnit) {
    const CCheckPositionRoot* root = GetFootingCheckRoot(model, 1, section, 1, 0);
    if (root == nullptr || root->m_nCalculated == 0) return 0;
    CRcPosition* position = root->GetPosition(root->FindPositionAt(0.0));
    if (position == nullptr) return 0;
    const CRcResultBase* governing = SlabGoverningShearResult(*position);
    // A position without results is not a failure: the face is marked as not found with case -1,
    // and its bars are still read below.
    face.m_nResultFound = governing != nullptr ? 1 : 0;
    face.m_nCaseWordA = governing != nullptr ? governing->m_nCaseIndex : -1;
    face.m_nCaseWordB = governing != nullptr ? governing->m_nInertiaDirection : 0;
    const CRcShearStArrInfo* bars = position->GetShearArrangement();
    // Without an arrangement the angle of 90 makes the sine-cosine factor 1 and the bar amount is
    // 0. The spacing test keeps zero out of the division; an area of 400 at a spacing of 200 gives
    // 2 per unit length.
    face.m_dTheta = bars != nullptr ? bars->m_dTheta : 90.0;
    barsPerUnit = (bars != nullptr && bars->m_dSpacing > 0.0) ? bars->m_dAw / bars->m_dSpacing : 0.0;
    return 1;
}

// With shear 1500, sc 900, sigmaSy 300 and 90 degrees the area is 600 * 1000 / 300 / 1 = 2000. A
// shear equal to sc needs none.
double SlabRequiredArea(double shear, double sc, double sigmaSy, double thetaDegrees) {
    return shear > sc ? (shear - sc) * 1000.0 / sigmaSy / SlabSinPlusCos(thetaDegrees) : 0.0;
}

}  // namespace

int CalcSlabShearCapacity(CTarvoPCalc& model, int side, CFootingSlabRoot& root, std::ptrdiff_t resultIndex) {
    const CRcMaterial& material = model.GetFootingMember().m_material;
    root.m_dTauC = material.m_concreteAllow.GetAllowableStress(kSlabConcreteShearKind);
    root.m_dSigmaSy = material.m_rebarAllow.GetValue(kSlabBarYieldKind);
    CFootingOption options;
    model.GetFootingOption(options);
    const bool barsEntered = options.Get(kFootSlabBarSource) == 1;
    const double u = LengthPerMetre();

    root.m_dSc = 0.0;
    double ss = 0.0;
    for (int i = 0; i < static_cast<int>(CFootingSlabRoot::kFaceCount); ++i) {
        CFootingSlabFace& face = root.m_faces[static_cast<std::size_t>(i)];
        double barsPerUnit = 0.0;
        // With entered bars the shear list is not consulted at all, so a list that is switched off
        // stops the calculation only in the other mode.
        if (!barsEntered && SlabTakeShearResult(model, MapSlabFaceIndex(side, i), face, barsPerUnit) == 0) return 0;
        const CRcBase* section = GetSlabMomentPosition(model, side, i, nullptr);
        if (section == nullptr) return 0;
        const double h = section->GetHeight();
        const double c = section->GetFaceBarCentroid(0);
        face.m_dH = h;
        face.m_dL = h / u;
        face.m_dD = h - c;
        // The limit is the shear span stored by CalcFootingSlab. With h - c = 1150, a limit of 900
        // and u = 1000 the result is min(1000, 900) / 1000 = 0.9 m.
        face.m_dRange = std::min((h - c) / 1.15, face.m_dLimit) / u;
        const double width = section->GetWidth();
        face.m_dAs = width > 0.0 ? section->GetFaceBarArea(0) / width * face.m_dB : 0.0;
        face.CalcConcreteShare(root.m_dTauC);
        // Each face's share as it is printed, as the bars' share is: ΣSc is the sum of its rows.
        face.m_dSc = RoundForce(face.m_dSc);
        root.m_dSc += face.m_dSc;
        if (!barsEntered) {
            face.m_dBarAreaPerUnit = barsPerUnit;
            face.m_dCount = face.m_dRange * u;
            // Continuing with a range of 0.9 and 2 of bar area per unit length: 900 * 2 = 1800,
            // and a yield stress of 300 at 90 degrees gives a share of 1800 * 300 * 0.001 = 540.
            face.m_dBarArea = barsPerUnit * face.m_dCount;
            face.m_dBarShare = RoundForce(face.m_dBarArea * root.m_dSigmaSy * SlabSinPlusCos(face.m_dTheta) * 0.001);
            ss += face.m_dBarShare;
        }
    }
    root.FindGoverningResult();
    root.CalcDiagonalBars();
    // Has to follow CalcDiagonalBars: the sums over the faces replace whatever that call left in
    // Ss and Ps.
    if (!barsEntered) {
        root.m_dSs = ss;
        root.m_dPs = root.m_dSc + ss;
    }
    if (resultIndex >= 0) {
        auto* result = dynamic_cast<CFootingSlabResult*>(root.GetResult(resultIndex, 0));
        if (result == nullptr) return 0;
        result->m_dR = {root.m_dSc, root.m_dSs, root.m_dPs,
                        result->GetResultValueA() > 0.0
                            ? 0.0
                            : SlabRequiredArea(result->GetResultValueB(), root.m_dSc, root.m_dSigmaSy, root.m_dTheta)};
    }
    return 1;
}

int CheckFootingSlab(CTarvoPCalc& model, int side, CFootingSlabRoot& root) {
    // The record is switched off before the loop, so a return of 0 part way leaves it off with
    // both counts at zero.
    root.m_nCheckedCount = 0;
    root.m_nNgCaseCount = 0;
    root.SetEnabled(0, 0);
    std::int32_t checked = 0;
    std::int32_t failed = 0;
    for (std::size_t i = 0; i < root.GetResultCount(); ++i) {
        CRcResultBase* result = root.GetResult(static_cast<std::ptrdiff_t>(i), 0);
        result->m_nJudgement = 1;
        result->SetCalculated(0);
        if (CalcSlabShearCapacity(model, side, root, static_cast<std::ptrdiff_t>(i)) == 0) return 0;
        // Every case is judged: one whose shear the concrete carries alone passes without diagonal
        // bars; the others are counted and pass when the capacity Sc + Ss carries the shear.
        result->SetCalculated(1);
        const double shear = result->GetResultValueB();
        if (shear <= root.m_dSc) continue;
        ++checked;
        // With Sc 900 and Ps 1400, a shear of 850 is not counted, 1200 is counted and passes, and
        // 1500 is counted and fails.
        if (shear > root.m_dPs) {
            result->m_nJudgement = 0;
            ++failed;
        }
    }
    root.m_nCheckedCount = checked;
    root.m_nNgCaseCount = failed;
    // Reached with no results too; the record is then switched on with zero counts and marked as
    // OK.
    root.SetEnabled(1, 0);
    root.m_nPositionOk = failed == 0 ? 1 : 0;
    return 1;
}

}  // namespace pier::calc
