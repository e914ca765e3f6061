// The pile-head joint as the analysis model sees it: the geometry handed to the level-1 joint check
// after an analysis, the method by the head embedment, and the level-2 check of the joint against
// the stored level-2 results.

#include "common/model/globals.h"
#include "common/model/level2/moment_fai_curve.h"
#include "common/model/text/design_rounding.h"
#include "common/model/units.h"
#include "common/pile/model/safety_pile_info.h"
#include "common/pile/sections/pile_kind.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/level2/rc_level2_calc.h"
#include "platform/core/message_service.h"

#include <cmath>

namespace {

constexpr int kDirections = 2;

// Folds a direction into an array index: 0 stays 0 and every other value, negative ones included,
// becomes 1, so a two-element array indexed with it is not overrun.
std::size_t Index01(int i) { return i != 0 ? 1 : 0; }

// The level-2 state of the joint section for one result (0, 1 or 2), by the joint-check mode.
// A mode without a rule of its own keeps the state of the previous result.
std::int32_t JointState(std::int32_t mode, bool yielded, std::int32_t rowNumber, std::int32_t curveIndex,
                        std::int32_t jointSetting, std::int32_t previous) {
    const std::int32_t bySetting = jointSetting != 0 ? 1 : 0;
    switch (mode) {
        case 0: return bySetting;
        case 1: return 2;
        case 2:
            // In mode 2 a yielded foundation takes the index of the curve with the largest yield
            // moment. One that has not yielded goes by the row of its largest head moment: row 0
            // follows the joint setting, another row gives 2.
            if (yielded) return curveIndex;
            return rowNumber == 0 ? bySetting : 2;
        default: return previous;
    }
}

}  // namespace

void CSafetyPileInfo::UpdateJointMethodFlag() {
    // The diameter is in millimetres and the embedment in metres, so 0.0008 is 0.8 of the
    // diameter: 800 mm gives a limit of 0.64 m, where an embedment of 0.10 m means method B and
    // 0.70 m method A. A cast-in-place RC pile takes method B whatever its embedment.
    const bool methodB = m_pileKind == kPileCastInPlaceRC || 0.0008 * m_diameter > m_headEmbedment;
    m_joint.m_nJointMethod = methodB ? CPileJointInfo::kMethodB : CPileJointInfo::kMethodA;
}

// Calculate calls this once the level-1 run has succeeded. It reduces each direction to its
// outermost occupied rows and refreshes the joint method, which CheckLevel2Joint tests before its
// other conditions.
void CSafetyPileInfo::UpdateJointGeometry() {
    for (int i = 0; i < kDirections; ++i) {
        const std::size_t d = Index01(i);
        const int other = i == 0 ? 1 : 0;
        const int n = m_arrangement.GetRowCount(i);
        int first = -1;
        for (int row = 0; row < n && first < 0; ++row)
            if (m_arrangement.GetPileCountInRow(i, row) > 0) first = row;
        // The search from the far end stops short of first, so one row is not taken twice: pile
        // counts of 0, 3, 0, 2 give first 1 and last 3, and a single occupied row leaves last at
        // -1.
        int last = -1;
        for (int row = n - 1; row > first && last < 0; --row)
            if (m_arrangement.GetPileCountInRow(i, row) > 0) last = row;
        m_joint.m_nRowIndexes[d] = {first, last};
        const int rows[2] = {first, last};
        for (std::size_t r = 0; r < 2; ++r) {
            m_joint.m_dDirectionValues[2][d][r] = m_arrangement.GetRowPosition(i, rows[r]);
            // The ends of a row are measured along the other direction, hence the position lookup
            // with other while the pile search itself uses i.
            const double firstPile = m_arrangement.GetRowPosition(other, m_arrangement.FindFirstPileInLine(i, rows[r]));
            const double lastPile = m_arrangement.GetRowPosition(other, m_arrangement.FindLastPileInLine(i, rows[r]));
            // The two ends are stored in opposite order for the two directions, so index 0 is the
            // first pile in direction 0 but the last pile in direction 1.
            m_joint.m_dRowEndPositions[d][r] = i == 0 ? std::array<double, 2>{firstPile, lastPile}
                                                      : std::array<double, 2>{lastPile, firstPile};
        }
        m_joint.m_nStressPerElement[d] = n == 1 ? 1 : 2;
    }
    m_joint.m_dSecondGroup[0] = m_headEmbedment;
    m_joint.m_dSecondGroup[1] = m_diameter * 0.001;
    UpdateJointMethodFlag();
    // The value is derived only while m_nJointValue2 is 0; with another setting the stored one
    // stands.
    if (m_joint.m_nJointValue2 == 0) m_joint.m_dFirstGroup[0] = m_joint.m_dJointRatio + m_diameter * 0.001;
}

std::size_t CSafetyPileInfo::GetMomentCurvatureCount(int direction, int list) const {
    std::size_t count = 0;
    while (m_momentCurvature[Index01(direction)].GetInfo(list, static_cast<std::ptrdiff_t>(count)) != nullptr) ++count;
    return count;
}

// Scans lists 1 and 2 for the largest yield moment; on a tie the first one found stays. curveIndex
// is the position of the curve within its own record. An unknown direction returns -1, whereas
// finding no yield point returns 0 with curveIndex still -1.
double CSafetyPileInfo::GetMaxCurvatureMoment(int direction, std::int32_t& curveIndex) const {
    curveIndex = -1;
    if (direction != 0 && direction != 1) return -1.0;
    const CLV2PileMomentFaiRoot& root = m_momentCurvature[Index01(direction)];
    double largest = 0.0;
    bool found = false;
    for (int list = 1; list <= 2; ++list) {
        for (std::ptrdiff_t i = 0; const CLV2PileMomentFaiInfo* info = root.GetInfo(list, i); ++i) {
            for (std::size_t c = 0; c < info->m_curves.size(); ++c) {
                const CMomentFaiCurveBase* curve = info->m_curves[c].get();
                const CMomentFaiCurveElement* yield = curve != nullptr ? curve->GetYieldPoint() : nullptr;
                if (yield == nullptr) continue;
                if (!found || yield->m_dM > largest) {
                    largest = yield->m_dM;
                    curveIndex = static_cast<std::int32_t>(c);
                    found = true;
                }
            }
        }
    }
    return largest;
}

// Looks in the first record of list 0, not in the lists searched for the largest moment. An
// unknown direction and a missing record, curve or yield point all give -1, which makes the joint
// check stop.
double CSafetyPileInfo::GetCurvatureMomentAt(int direction, std::int32_t key, std::int32_t state) const {
    if (direction != 0 && direction != 1) return -1.0;
    const CLV2PileMomentFaiInfo* info = m_momentCurvature[Index01(direction)].GetInfo(0, 0);
    if (info == nullptr) return -1.0;
    const CMomentFaiCurveBase* curve = info->FindCurve(key, state);
    const CMomentFaiCurveElement* yield = curve != nullptr ? curve->GetYieldPoint() : nullptr;
    return yield != nullptr ? yield->m_dM : -1.0;
}

std::int32_t CSafetyPileInfo::CheckLevel2Joint() {
    // Cleared before the first test, so every early return below leaves the check marked as not
    // done, even if some results have already been filled in.
    m_level2Joint.m_nCheckDone = 0;
    if (m_joint.m_nJointMethod != CPileJointInfo::kMethodB) {
        platform::ShowMessage("杭頭結合部が方法Ｂではありません");
        return 0;
    }
    if (IsLevel2Done() == 0) {
        platform::ShowMessage("基礎の照査(ﾚﾍﾞﾙ2地震時)が終了していません");
        return 0;
    }
    if (IsJointCheckDone() == 0) {
        platform::ShowMessage("杭頭結合部の照査(ﾚﾍﾞﾙ1地震時)が終了していません");
        return 0;
    }
    const int digits = IsSI() ? 1 : 2;
    const bool byMomentCurvature = m_pileKind != kPileCastInPlaceRC && GetJointByMomentCurvature() != 0;
    // The ultimate state of the pile-head RC section: its material, section and ties, set up once.
    CRcMaterial material;
    CRcSegmentBase segment;
    // Declared outside the branch because calc keeps a pointer to the ties and the loop over the
    // results still uses it.
    CRcShearConfinedArrInfo ties;
    CRcLevel2Calc calc;
    if (!byMomentCurvature) {
        m_level2Joint.ClearAnswers();
        const CLV2PileHeadJointInfo& head = m_level2Base.m_joint;
        const bool confined = m_headSection.m_nStressStrainLaw == 1;
        // Written as a negated test of positive values so that a NaN is rejected together with
        // zero and negative input.
        if (confined && !(head.m_dTieBarArea > 0.0 && head.m_dTieSpacing > 0.0 && head.m_dTieLength > 0.0)) {
            platform::ShowMessage("杭頭結合部の横拘束筋ﾃﾞｰﾀが不正です");
            return 0;
        }
        material = m_joint.m_member.m_material;
        segment.Copy(m_headSection);
        ties.m_dTieBarArea = head.m_dTieBarArea;
        ties.m_dTieSpacing = head.m_dTieSpacing;
        ties.m_dTieLength = head.m_dTieLength;
        ties.CalcVolumetricRatio();
        m_joint.m_section.SetDirection(0);
        m_joint.m_section.CalcRebarSums(m_joint.m_member, -1.0);
        calc.m_pSection = &m_joint.m_section;
        calc.m_nShapeKind = m_joint.m_section.GetShapeKind();
        calc.m_pTies = confined ? &ties : nullptr;
        if (CRcLevel2Calc::LoadMaterial(material, segment) == 0 ||
            calc.SetupConcreteModel(segment, m_level2Joint.m_stateValues) == 0)
            return 0;
    }
    // Lives outside both loops because a mode without a rule of its own takes over the state of
    // the result before it, even across the change of direction.
    std::int32_t state = 0;
    for (int direction = 0; direction < kDirections; ++direction) {
        for (const auto& result : m_level2Results[Index01(direction)]) {
            if (result->m_nPresent == 0) continue;
            CLV2SafetyPileJointResult& joint = result->m_jointResult;
            std::int32_t rowNumber = -1;
            joint.m_dLargestHeadMoment = std::fabs(result->GetLargestHeadMoment(rowNumber));
            std::int32_t curveIndex = -1;
            joint.m_dYieldedMoment = GetMaxCurvatureMoment(direction, curveIndex);
            if (joint.m_dYieldedMoment < 0.0) return 0;
            const bool yielded = result->IsFoundationYielded() != 0;
            const std::int32_t mode = yielded ? m_level2Joint.m_nModeYielded : m_level2Joint.m_nModeNotYielded;
            state = JointState(mode, yielded, rowNumber, curveIndex, result->m_nJointSetting, state);
            joint.m_dAxialForce = 0.0;
            // The vertical force is shared equally among all piles: 12000 over 8 piles gives 1500
            // before rounding. In state 2 the axial force stays 0, and an arrangement without
            // piles also gives 0 instead of a division by zero.
            if (mode == 0 || state == 0 || state == 1) {
                const double vertical = g_pileAnalysisKind == 1 ? result->m_dValues15[8] : result->m_dValues40[5];
                const double piles = static_cast<double>(m_arrangement.m_nTotalPileCount);
                joint.m_dAxialForce = piles > 0.0 ? RoundDesignValue(vertical / piles, digits) : 0.0;
            }
            if (byMomentCurvature) {
                joint.m_dCapacity = GetCurvatureMomentAt(direction, result->m_nSettings4[2], state);
                if (joint.m_dCapacity < 0.0) return 0;
                continue;
            }
            CRcSegmentAnswerInfo answer;
            calc.m_dN = joint.m_dAxialForce;
            // A moment that is not finite has to stop the check here: a comparison with NaN is
            // false, so the test of moment against capacity below would count it as a pass.
            if (calc.CalcUltimatePoint(segment, m_level2Joint.m_stateValues, answer, 0) == 0 || !std::isfinite(answer.m_dM))
                return 0;
            answer.m_nValid = 1;
            answer.m_dN = joint.m_dAxialForce;
            joint.m_dCapacity = answer.m_dM;
            joint.m_dAnswerValues = {answer.m_dM, answer.m_dPhi, answer.m_dX};
            if (m_level2Joint.InsertAnswer(answer) == 0) return 0;
        }
    }
    for (int direction = 0; direction < kDirections; ++direction) {
        std::int32_t failed = 0;
        for (const auto& result : m_level2Results[Index01(direction)]) {
            CLV2SafetyPileJointResult& joint = result->m_jointResult;
            // Set before the test for presence, so an absent result reads as passing and does not
            // enter the failure count.
            joint.m_nPasses = 1;
            if (result->m_nPresent == 0) continue;
            joint.m_nYielded = result->IsFoundationYielded();
            if (joint.GetGoverningMoment() > joint.m_dCapacity) {
                joint.m_nPasses = 0;
                ++failed;
            }
        }
        m_level2Joint.m_nFailedCases[Index01(direction)] = failed;
    }
    m_level2Joint.m_nCheckDone = 1;
    return 1;
}
