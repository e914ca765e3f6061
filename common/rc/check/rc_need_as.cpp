#include "common/rc/check/rc_need_as.h"

#include "common/model/document/record_version.h"
#include "common/model/globals.h"
#include "common/rc/materials/rc_member.h"
#include "platform/core/archive.h"

#include <cmath>

ZW_IMPLEMENT_PERSISTENT(CRcNeedAs, platform::PersistentObject, 0)

void CRcNeedAs::Serialize(platform::Archive& ar) {
    PrepareStoredVersion(ar, m_nVersion, 0);
    ar.Transfer(m_nVersion);
    ar.Transfer(m_nSatisfied);
    for (double* value : {&m_dSigmaCa, &m_dSigmaCaN, &m_dSigmaSa, &m_dSigmaSaC, &m_dTauA1, &m_dAsRequired,
                          &m_dAsMin1, &m_dAsMin2, &m_dAsMinLast, &m_dMu, &m_dMc, &m_dValue12, &m_dAsMin,
                          &m_dAsMax, &m_dValue15, &m_dValue16, &m_dValue17, &m_dAsTension,
                          &m_dAsCompression, &m_dAsProvided}) {
        ar.Transfer(*value);
    }
}

namespace {
// The judgement of one minimum-rebar standard; true when the minimum rebar is satisfied.
struct MinimumRebarJudge {
    const CRcNeedAs& r;
    double absMd;

    bool CrackingGoverns(double factor) const { return r.m_dMc > r.m_dMu && factor * r.m_dMc < absMd; }

    bool Column(int rule, int edition) const {
        if (rule == 1 && CrackingGoverns(0.75)) return false;
        if (rule == 2 || rule == 3 || (rule == 0 && edition <= 2)) return !(r.m_dAsMin > r.m_dAsProvided);
        return !(r.m_dAsMin > r.m_dAsProvided) && !(r.m_dAsMinLast > r.m_dAsProvided);
    }

    bool Beam(int rule, int edition) const {
        const double asT = r.m_dAsTension;
        if (rule == 1) return !CrackingGoverns(0.75) && !(r.m_dAsMinLast > asT);
        if (rule == 3 || (rule == 0 && edition >= 1 && edition <= 2))
            return !(r.m_dAsMin > asT && 0.75 * r.m_dMc < absMd);
        if (rule == 2 || (rule == 0 && edition <= 0))
            return !(r.m_dAsMin > asT && (4.0 / 3.0) * r.m_dAsRequired > asT);
        // Standard 4, and standard 0 from H9 on: the cracking moment against 1.7 Md.
        if (r.m_dMc > r.m_dMu && r.m_dMc < 1.7 * absMd) return false;
        return !(r.m_dAsMinLast > asT);
    }
};
}  // namespace

void CRcNeedAs::CheckMinimumRebar(const CRcMember& member, int columnCheck, double absMd) {
    // A value that is not a number compares false everywhere and would pass every test.
    for (double value : {m_dMc, m_dMu, m_dAsMin, m_dAsMinLast, m_dAsProvided, m_dAsTension, m_dAsRequired, absMd}) {
        if (!std::isfinite(value)) {
            m_nSatisfied = 0;
            return;
        }
    }
    int rule = member.m_material.m_nMinRebarStandard;
    if (rule < 1 || rule > 4) rule = 0;  // chosen through the edition
    const MinimumRebarJudge judge{*this, absMd};
    m_nSatisfied = (columnCheck ? judge.Column(rule, g_CodeEdition) : judge.Beam(rule, g_CodeEdition)) ? 1 : 0;
}
