#include "common/rc/check/rc_stress_answer.h"

#include "common/model/document/record_version.h"
#include "common/rc/check/rc_stress_check_values.h"
#include "platform/core/archive.h"

ZW_IMPLEMENT_PERSISTENT(CRcStressAnswerInfo, CRcResultBase, 0)

void CRcStressAnswerInfo::Serialize(platform::Archive& ar) {
    CRcResultBase::Serialize(ar);
    PrepareStoredVersion(ar, m_nStressVersion, 0);
    ar.Transfer(m_nStressVersion);
    ar.Transfer(m_nStressState);
    for (double* value :
         {&m_dSigmaCa, &m_dSigmaSa, &m_dSigmaSaC, &m_dTauA1, &m_dTauA2, &m_dValue1, &m_dValue2,
          &m_dTransformedArea, &m_dAc, &m_dShapeValue, &m_dZc, &m_dIc, &m_dY, &m_dH, &m_dB, &m_dHollowArea,
          &m_dHollowHeight, &m_dHollowWidth, &m_dIi, &m_dYc, &m_dYt, &m_dE, &m_dX, &m_dSigmaC, &m_dSigmaC2,
          &m_dSigmaS, &m_dSigmaSC, &m_dTauM}) {
        ar.Transfer(*value);
    }
}

void CRcStressAnswerInfo::Copy(const CRcResultBase& other) {
    CRcResultBase::Copy(other);
    if (const auto* answer = dynamic_cast<const CRcStressAnswerInfo*>(&other); answer && answer != this)
        static_cast<RcStressAnswerData&>(*this) = *answer;
}

std::unique_ptr<CRcResultBase> CRcStressAnswerInfo::CreateNew() const {
    return std::make_unique<CRcStressAnswerInfo>();
}

CRcNeedAs* CRcStressAnswerInfo::GetNeedAs(int) { return nullptr; }

void CRcStressAnswerInfo::ClearSolution() {
    m_dE = m_dX = m_dSigmaC = m_dSigmaC2 = m_dSigmaS = m_dSigmaSC = 0.0;
}

void CRcStressAnswerInfo::GetCheckValues(CRcStressCheckValues& values) const {
    values.m_dAc = m_dAc;
    values.m_dZc = m_dZc;
    values.m_dIc = m_dIc;
    values.m_dHollowArea = m_dHollowArea;
    values.m_dH = m_dH;
    values.m_dB = m_dB;
    values.m_dHollowHeight = m_dHollowHeight;
    values.m_dHollowWidth = m_dHollowWidth;
    values.m_dY = m_dY;
    values.m_dShapeValue = m_dShapeValue;
    values.m_dYc = m_dYc;
    values.m_dYt = m_dYt;
}
