#include "common/rc/rc_rounded_rectangle_base.h"

#include "common/model/globals.h"
#include "common/rc/rc_member.h"
#include "common/rc/rc_need_as.h"
#include "common/rc/rc_stress_answer.h"
#include "platform/core/archive.h"

#include <algorithm>

ZW_IMPLEMENT_PERSISTENT(CRcRRectZeroBase, CRcBase, 0)

CRcRRectZeroBase::CRcRRectZeroBase(double H, double B, double R, double Hh, double Bh, double r)
    : CRcBase(kRcRRectZero), m_dR(R), m_dr(r), m_dB(B), m_dH(H), m_dBh(Bh), m_dHh(Hh) {
    SetHollowFlag(Hh > 0.0 && Bh > 0.0 ? 1 : 0);
    SetDirection(0);
}

void CRcRRectZeroBase::Serialize(platform::Archive& ar) {
    CRcBase::Serialize(ar);
    if (ar.IsStoring()) m_nVersion = 1;  // the flag is always written, so the version must announce it
    ar.Transfer(m_nVersion);
    ar.Transfer(m_dR);
    ar.Transfer(m_dr);
    ar.Transfer(m_dB);
    ar.Transfer(m_dH);
    ar.Transfer(m_dBh);
    ar.Transfer(m_dHh);
    if (ar.IsStoring()) {
        ar << m_nUseLevel2;
        return;
    }
    m_nUseLevel2 = 0;
    if (m_nVersion > 0) ar >> m_nUseLevel2;
    m_nVersion = 1;
    m_sums = {};
    SetDirection(0);
}

CRcBase* CRcRRectZeroBase::Copy(const CRcBase* other) {
    if (const auto* section = dynamic_cast<const CRcRRectZeroBase*>(other))
        Copy(section);
    else
        CRcBase::Copy(other);
    return this;
}

CRcRRectZeroBase* CRcRRectZeroBase::Copy(const CRcRRectZeroBase* other) {
    if (other == nullptr || other == this) return this;
    CRcBase::Copy(other);
    m_nVersion = other->m_nVersion;
    m_dR = other->m_dR;
    m_dr = other->m_dr;
    m_dB = other->m_dB;
    m_dH = other->m_dH;
    m_dBh = other->m_dBh;
    m_dHh = other->m_dHh;
    m_nUseLevel2 = other->m_nUseLevel2;
    m_R = other->m_R;
    m_r = other->m_r;
    m_b = other->m_b;
    m_h = other->m_h;
    m_bh = other->m_bh;
    m_hh = other->m_hh;
    m_sums = other->m_sums;
    m_nDirection = other->m_nDirection;
    return this;
}

double CRcRRectZeroBase::SetDirection(int direction) {
    m_R = m_dR;
    m_r = m_dr;
    m_nDirection = direction;
    if (direction == 0) {
        m_h = m_dH;
        m_b = m_dB;
        m_hh = m_dHh;
        m_bh = m_dBh;
    } else {
        m_h = m_dB;
        m_b = m_dH;
        m_hh = m_dBh;
        m_bh = m_dHh;
    }
    return 1.0;
}

int CRcRRectZeroBase::CalcSectionProperties(const CRcMember&, CRcStressAnswerInfo* answer) {
    const RoundedSectionGeometry geometry = Geometry();
    // An outline whose corner radius does not fit it has no section properties.
    if (!geometry.IsValid()) return 0;
    const double h = m_h;
    const double Ao = geometry.outer.Area();
    const double Aho = geometry.HollowArea();
    const double Ac = Ao - Aho;
    answer->m_dY = h / 2.0;
    answer->m_dHollowArea = Aho;
    answer->m_dAc = Ac;
    answer->m_dIc = geometry.ConcreteInertia();
    answer->m_dZc = answer->m_dIc / (h / 2.0);
    // The rectangle of equal area and depth.
    answer->m_dH = h;
    answer->m_dB = Ao / h;
    answer->m_dHollowHeight = m_hh;
    answer->m_dHollowWidth = m_hh > 0.0 ? Aho / m_hh : 0.0;

    const bool compressed = answer->m_dAxialForce >= 0.0;
    const double Ai = m_sums.nA + (compressed ? Ac : 0.0);
    answer->m_dTransformedArea = Ai;
    if (!(Ai > 0.0)) return 0;
    const double yc = (m_sums.nAy + (compressed ? Ac * h / 2.0 : 0.0)) / Ai;
    answer->m_dYc = yc;
    answer->m_dYt = h - yc;
    double Ii = yc * yc * m_sums.nA - 2.0 * yc * m_sums.nAy + m_sums.nAy2;
    if (compressed) Ii += answer->m_dIc + Ac * (yc - h / 2.0) * (yc - h / 2.0);
    answer->m_dIi = Ii;
    return 1;
}

void CRcRRectZeroBase::SetTrialRebar(const CRcMember& member, const CRcCoverPair* covers, double M, double As) {
    const double Asc = GetTrialCompressionArea(member, As);
    const double c0 = covers != nullptr ? covers->m_dCover0 : 0.0;
    const double c1 = covers != nullptr ? covers->m_dCover1 : 0.0;
    const bool negative = M < 0.0;
    const double yt = m_h - (negative ? c1 : c0);
    const double yc = negative ? c0 : c1;
    const double n = member.m_material.m_dModularRatio;
    m_sums.nA = n * (As + Asc);
    m_sums.nAy = n * (As * yt + Asc * yc);
    m_sums.nAy2 = n * (As * yt * yt + Asc * yc * yc);
}

int CRcRRectZeroBase::CalcStresses(const CRcMember& member, CRcStressAnswerInfo* answer) {
    answer->ClearSolution();
    if (CalcSectionProperties(member, answer) == 0) {
        answer->m_nStressState = kStressFailed;
        return 0;
    }
    return SolveRoundedSectionStresses(*this, member, answer, Geometry(), m_sums);
}

int CRcRRectZeroBase::ArrangeBars(const CRcMember& member, CRcNeedAsRecord* record, int group, double barArea,
                                  double requiredArea) {
    const double required = std::max(record->m_needAs.m_dAsRequired, requiredArea);
    int p = 0;
    if (CalcSetCount(record, group, barArea, &p, required) == 0) return 0;
    if (group % 2 != 0 && p % 2 != 0) ++p;
    record->m_nBarCount = p;
    // The straight part of the face across the width, in mm.
    const double L = (m_b - 2.0 * m_R) * (g_UnitSystem == 1 ? 1.0 : 10.0);
    record->m_dPitch = p != 0 ? L / p : L;
    StoreArrangement(member, record, group, barArea, p);
    return 1;
}
