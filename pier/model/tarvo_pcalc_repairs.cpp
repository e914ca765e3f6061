// What the model root repairs after reading an older document: the force position of old footing
// shear positions, the check of arbitrary loads that the reader re-assigned, and the footing forces
// of documents before 3.00, which left the passive earth pressure behind the step out.

#include "pier/model/tarvo_pcalc.h"

#include "common/model/forces/force_kind.h"
#include "common/rc/check/rc_shear_answer.h"
#include "pier/model/calc_status_bits.h"
#include "platform/core/message_service.h"

namespace pier {

namespace {

// The check section on the step side, by the body options' step position (起点, 左側, 終点, 右側).
int StepSideSection(std::int32_t stepPosition) {
    switch (stepPosition) {
    case 0: return 1;
    case 1: return 3;
    case 2: return 0;
    case 3: return 2;
    default: return -1;
    }
}

template <class Roots>
const CCheckPositionRoot* RootAt(const Roots& roots, int section, int side) {
    if (section < 0 || section > 3 || side < 0 || side > 1) return nullptr;
    return &roots[static_cast<std::size_t>(section * 2 + side)];
}

// Every position of the calculated roots of a set (section × side), as visit(section, side, index,
// position).
template <class Roots, class Visit>
void ForEachCalculatedPosition(const Roots& roots, Visit visit) {
    for (int section = 0; section < 4; ++section) {
        for (int side = 0; side < 2; ++side) {
            const CCheckPositionRoot& root = *RootAt(roots, section, side);
            if (root.m_nCalculated == 0) continue;
            for (std::size_t p = 0; p < root.GetPositionCount(0); ++p)
                visit(section, side, static_cast<int>(p), *root.GetPosition(static_cast<std::ptrdiff_t>(p)));
        }
    }
}

}  // namespace

void CTarvoPCalc::FixOldShearPositions() {
    if (m_calcFlag.m_bFootingShear1 == 0) return;
    for (CShearCheckRoot& root : m_shearRoots) root.KeepFirstCaseBarRatios();
}

int CTarvoPCalc::CheckAnyloadAssignment() const {
    if (m_nFileVersion >= 401) return 1;
    for (std::size_t i = 0; i < m_anyloads.GetCount(); ++i)
        if (m_anyloads.GetAt(static_cast<std::ptrdiff_t>(i))->m_nUpgradeFlag == 1) return 0;
    return 1;
}

int CTarvoPCalc::IsStepPressurePassive(int shear, int section, int side, std::ptrdiff_t position, int level1) const {
    if (section != StepSideSection(m_bodyOption.m_nStepPosition)) return 0;
    const CCheckPositionRoot* root = nullptr;
    if (level1 != 0)
        root = shear != 0 ? RootAt(m_shearRoots, section, side) : RootAt(m_momentRoots, section, side);
    else
        root = shear != 0 ? RootAt(m_eqShearRoots, section, side) : RootAt(m_eqMomentRoots, section, side);
    const CRcPosition* checked = root != nullptr ? root->GetPosition(position) : nullptr;
    if (checked == nullptr) return 0;
    for (std::ptrdiff_t k = 0;; ++k) {
        const CRcResultBase* result = checked->GetResult(k, 1);
        if (result == nullptr) return 0;
        const CForceTableElement* element = result->FindElement(ForceKind::StepEarthPressure);
        if (element != nullptr && element->m_dV < 0.0) return 1;
    }
}

void CTarvoPCalc::RecalcOldFootingForces() {
    m_footingOption.Set(kFootPassiveLeftOut, 0);

    if (m_forceRecalc != nullptr && IsCalcDone(CalcBit::Stability, 0) != 0)
        for (int direction = 0; direction < 2; ++direction)
            if (!m_forceRecalc->CalcStabilityForces(*this, direction))
                platform::ShowMessage("底版中心の作用力の再計算に失敗しました", platform::MessageIcon::None,
                                      platform::MessageButtons::Ok);

    // Level 1: every position of a switched-on list recomputed at its reference and its distance;
    // before 2.09 also whether a result took passive pressure behind the step.
    const auto level1 = [this](const auto& roots, int shear) {
        bool passive = false;
        ForEachCalculatedPosition(roots, [&](int section, int side, int p, const CRcPosition& position) {
            if (m_forceRecalc != nullptr)
                m_forceRecalc->CalcFootingForcesLevel1(*this, shear, section, side, p, position.m_dReference,
                                                       position.m_dDistance);
            if (m_nFileVersion < 209 && IsStepPressurePassive(shear, section, side, p, 1) != 0) passive = true;
        });
        return passive;
    };
    const bool shearPassive = m_calcFlag.m_bFootingShear1 != 0 && level1(m_shearRoots, 1);
    const bool momentPassive = m_calcFlag.m_bFootingMoment1 != 0 && level1(m_momentRoots, 0);

    // Level 2: at the reference, the distance and twice the force point's height.
    const auto level2 = [this](const auto& roots, int shear) {
        ForEachCalculatedPosition(roots, [&](int section, int side, int p, const CRcPosition& position) {
            m_forceRecalc->CalcFootingForcesLevel2(*this, shear, section, side, p, position.m_dReference,
                                                   position.m_dDistance, 2.0 * position.m_dY);
        });
    };
    if (m_forceRecalc != nullptr && m_calcFlag.m_bFootingShear2 != 0) level2(m_eqShearRoots, 1);
    if (m_forceRecalc != nullptr && m_calcFlag.m_bFootingMoment2 != 0) level2(m_eqMomentRoots, 0);

    if (!shearPassive && !momentPassive) return;

    const platform::MessageAnswer answer = platform::ShowMessage(
        "Ver.2.08以前のﾌｰﾁﾝｸﾞの設計では,\n受働土圧による作用力を考慮していません\n未計算としますか",
        platform::MessageIcon::Warning, platform::MessageButtons::YesNo);
    if (answer == platform::MessageAnswer::Yes) {
        if (shearPassive) SetCalcDone(CalcBit::FootingShear1, 0);
        if (momentPassive) SetCalcDone(CalcBit::FootingMoment1, 0);
        m_footingOption.Set(kFootPassiveLeftOut, 0);
        return;
    }
    // The stored results stay valid when passive pressure is left out of the actions.
    m_footingOption.Set(kFootPassiveLeftOut, 1);
    platform::ShowMessage("受働土圧を考慮した計算を行う場合は,ﾌｰﾁﾝｸﾞｵﾌﾟｼｮﾝ\n[作用力に関するｵﾌﾟｼｮﾝ-作用力に受働土圧を含めない]\n"
                          "のﾁｪｯｸをはずして下さい",
                          platform::MessageIcon::Information, platform::MessageButtons::Ok);
}

}  // namespace pier
