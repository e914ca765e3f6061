#include "common/pile/level2/lv2_pile_base_info.h"

#include "common/model/text/design_rounding.h"
#include "platform/core/archive.h"

#include <algorithm>

ZW_IMPLEMENT_PERSISTENT(CLV2PileHeadJointInfo, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CLV2PileImproveFactor, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CLV2PileBaseInfo, platform::PersistentObject, 0)

void CLV2PileHeadJointInfo::Serialize(platform::Archive& ar) {
    for (std::int32_t& setting : m_nSettings) ar.Transfer(setting);
    ar.Transfer(m_strTieBarName);
    ar.Transfer(m_dTieBarArea);
    ar.Transfer(m_dTieSpacing);
    ar.Transfer(m_dTieLength);
    ar.Transfer(m_dDiameterValue);
    ar.Transfer(m_dPileWeight);
}

CLV2PileImproveFactor::CLV2PileImproveFactor() { ResetFactors(); }

void CLV2PileImproveFactor::Serialize(platform::Archive& ar) {
    for (std::int32_t& setting : m_nSettings) ar.Transfer(setting);
    ar.Transfer(m_dFactor1);
    ar.Transfer(m_dFactor2);
    ar.Transfer(m_dValue3);
    ar.Transfer(m_dDiameter);
    for (double& value : m_dResetFactorsA) ar.Transfer(value);
    ar.Transfer(m_dRatioCap);
    ar.Transfer(m_dResetFactorB);
    for (double& value : m_dResetFactorsC) ar.Transfer(value);
    for (double& value : m_dSpacingRatio) ar.Transfer(value);
    ar.Transfer(m_dFactor16);
    for (double& value : m_dSpacingLength) ar.Transfer(value);
    for (double& value : m_dRatioLength) ar.Transfer(value);
}

void CLV2PileImproveFactor::ResetFactors() {
    m_dResetFactorsA = {1.5, 1.5};
    m_dRatioCap = 3.0;
    m_dResetFactorB = 1.5;
    m_dResetFactorsC = {1.0, 1.0};
    for (std::size_t d = 0; d < 2; ++d) DeriveRatio(d, m_dSpacingLength[d]);
}

void CLV2PileImproveFactor::SetLength(std::int32_t direction, double length) {
    const std::size_t d = direction != 0 ? 1 : 0;
    m_dSpacingLength[d] = length;
    m_dRatioLength[d] = length;
    DeriveRatio(d, length);
}

void CLV2PileImproveFactor::SetRatioLength(std::int32_t direction, double length) {
    const std::size_t d = direction != 0 ? 1 : 0;
    m_dRatioLength[d] = length;
    DeriveRatio(d, length);
}

void CLV2PileImproveFactor::DeriveRatio(std::size_t direction, double length) {
    if (!(m_dDiameter > 0.0)) return;
    m_dSpacingRatio[direction] = std::min(RoundDesignValue(length / m_dDiameter, 3), m_dRatioCap);
}

void CLV2PileBaseInfo::Serialize(platform::Archive& ar) {
    for (std::int32_t& setting : m_nSettings) ar.Transfer(setting);
    m_factors.Serialize(ar);
    m_joint.Serialize(ar);
}
