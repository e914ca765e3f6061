#include "pier/model/column/level2/column_eq_basic_info.h"

#include "common/model/text/design_rounding.h"
#include "common/rc/level2/level2_factors.h"
#include "platform/core/archive.h"

namespace pier {

ZW_IMPLEMENT_PERSISTENT(CColumnEqBasicInfo, platform::PersistentObject, 0)

void CColumnEqBasicInfo::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) m_nVersion = 0;
    ar.Transfer(m_nVersion);
    for (std::int32_t* value : {&m_nKhcInputAxis, &m_nBeamStiffnessAxis, &m_nBeamStiffnessPerp, &m_nSafetyFactorMode,
                                &m_nEccentricMoment, &m_bIsolation, &m_bLimitDuctility, &m_bArbitraryDeadLoad,
                                &m_bResidualCheck, &m_nDivisions, &m_nZone, &m_nGroundType, &m_nImportance}) {
        ar.Transfer(*value);
    }
    for (double* value : {&m_dZoneFactor, &m_dImportanceFactor, &m_dReserved, &m_dMuLimit}) ar.Transfer(*value);
    for (std::int32_t* value : {&m_bLevel2Mark, &m_bLevel2Confirmed, &m_bWaterLevel, &m_nKhcInputPerp,
                                &m_bYieldInertiaCorrection, &m_bEarthPressure, &m_nKhcFGMode, &m_bEquivalentWeight}) {
        ar.Transfer(*value);
    }
    if (ar.IsStoring()) {
        ar.WriteCount(m_messages.size());
        for (const std::string& message : m_messages) ar << message;
        return;
    }
    m_messages.clear();
    const std::size_t count = ar.ReadCount();
    // Every text takes at least its length byte: a larger count is damage, not a long list.
    if (count > ar.Remaining()) platform::ThrowArchive(platform::ArchiveException::Cause::EndOfFile, "message count");
    for (std::size_t i = 0; i < count; ++i) m_messages.push_back(ar.ReadString());
}

const std::string* CColumnEqBasicInfo::GetMessage(std::ptrdiff_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_messages.size()) return nullptr;
    return &m_messages[static_cast<std::size_t>(index)];
}

int CColumnEqBasicInfo::UsesEnteredCoefficient() const {
    auto entered = [](std::int32_t handling) { return handling == 1 || handling == 2; };
    return entered(m_nKhcInputAxis) || entered(m_nKhcInputPerp) ? 1 : 0;
}

int CColumnEqBasicInfo::ComputesCoefficient() const {
    return m_nKhcInputAxis == 1 && m_nKhcInputPerp == 1 ? 0 : 1;
}

double CColumnEqBasicInfo::StandardCoefficient(int motionType, double T) const {
    return StandardSeismicCoefficient(motionType, m_nGroundType, T);
}

double CColumnEqBasicInfo::GroundSurfaceCoefficient(int typeII, int limited) const {
    double khg0 = 0.0;
    switch (m_nGroundType) {
    case 1: khg0 = typeII ? 0.7 : 0.35; break;
    case 2: khg0 = typeII ? 0.6 : 0.4; break;
    default: khg0 = typeII ? 0.8 : 0.3; break;
    }
    const double v = m_dZoneFactor * khg0;
    const double lowerLimit = typeII ? 0.6 : 0.3;
    if (limited != 0 && v < lowerLimit) return lowerLimit;
    return RoundDesignValue(v, 2);
}

void CColumnEqBasicInfo::RefreshFactors() {
    m_dZoneFactor = ZoneFactor(m_nZone);
    m_dImportanceFactor = ImportanceFactor(m_nImportance != 0 ? 1 : 0);
}

}  // namespace pier
