#include "common/pile/front/footing_front_resist.h"

#include "common/model/units.h"
#include "common/pile/front/resist_footing_front.h"
#include "platform/core/archive.h"

#include <algorithm>
#include <cmath>

ZW_IMPLEMENT_PERSISTENT(CFootingFrontResistDirectInfo, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CFootingFrontResistInfo, platform::PersistentObject, 0)

void CFootingFrontResistDirectInfo::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) m_nVersion = 0;
    ar.Transfer(m_nVersion);
    ar.Transfer(m_dWidth);
    ar.Transfer(m_dBH);
    for (double& kh : m_dKH) ar.Transfer(kh);
    for (auto& state : m_dStiffness)
        for (double& term : state) ar.Transfer(term);
}

void CFootingFrontResistDirectInfo::ClearStiffness() {
    for (auto& state : m_dStiffness) state.fill(0.0);
}

void CFootingFrontResistInfo::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) m_nVersion = 0;
    ar.Transfer(m_nVersion);
    ar.Transfer(m_nKind);
    ar.Transfer(m_nDistribution);
    ar.Transfer(m_dValue);
    ar.Transfer(m_dE0);
    ar.Transfer(m_dEmbedment);
    ar.Transfer(m_dFootingHeight);
    ar.Transfer(m_dContactHeight);
    for (std::size_t s = 0; s < 2; ++s) {
        ar.Transfer(m_dAlpha[s]);
        ar.Transfer(m_dKH0[s]);
    }
    for (CFootingFrontResistDirectInfo& direction : m_directions) direction.Serialize(ar);
}

void CFootingFrontResistInfo::ClearAllStiffness() {
    for (CFootingFrontResistDirectInfo& direction : m_directions) direction.ClearStiffness();
}

void CFootingFrontResistInfo::UpdateContactHeight() { m_dContactHeight = std::min(m_dEmbedment, m_dFootingHeight); }

void CFootingFrontResistInfo::ComputeWidthsAndCoefficients() {
    if (m_nKind != 0) return;
    const double a = m_dContactHeight;
    for (CFootingFrontResistDirectInfo& direction : m_directions) {
        const double B = direction.m_dWidth;
        const double root = std::sqrt(B * a);
        direction.m_dBH = B <= root ? B : root;
    }
    // E0 in kN/m² (SI) or kgf/cm²; kH0 in kN/m³ or kgf/cm³ for a loading width of 0.3 m.
    const double divisor = IsSI() ? 0.3 : 30.0;
    for (std::size_t s = 0; s < 2; ++s) m_dKH0[s] = m_dAlpha[s] * m_dE0 / divisor;
    // kH = kH0 · (BH / 0.3)^(−3/4), the factor 1/0.3 written as the documents' program has it.
    for (CFootingFrontResistDirectInfo& direction : m_directions) {
        const double BH = direction.m_dBH;
        for (std::size_t s = 0; s < 2; ++s)
            direction.m_dKH[s] = BH > 0.0 ? m_dKH0[s] * std::pow(BH * 3.3333333333333335, -0.75) : 0.0;
    }
}

namespace footing_front_integrals {
// Integrals over 0..q of (p − x)², x·(p − x) and x·(p − x)².
double F1(double p, double q) { return q * p * p - p * q * q + q * q * q / 3.0; }
double F2(double p, double q) { return q * q * (p / 2.0 - q / 3.0); }
double F3(double p, double q) { return q * q * (p * p / 2.0 - (2.0 / 3.0) * p * q + q * q / 4.0); }
}  // namespace footing_front_integrals

void CFootingFrontResistInfo::ComputeStiffness() {
    using namespace footing_front_integrals;
    ClearAllStiffness();
    const double c = m_dFootingHeight;
    const double a = m_dContactHeight;
    const double e = c - a;
    for (CFootingFrontResistDirectInfo& direction : m_directions) {
        for (std::size_t s = 0; s < 2; ++s) {
            const double f = direction.m_dKH[s] * direction.m_dWidth;
            auto& k = direction.m_dStiffness[s];
            if (m_nDistribution != 0) {
                k[CFootingFrontResistDirectInfo::kHorizontal] = f * a;
                k[CFootingFrontResistDirectInfo::kCoupling] = f * a * a / 2.0;
                k[CFootingFrontResistDirectInfo::kRotation] = f * (F1(c, c) - F1(c, e));
            } else if (c > 0.0) {
                // kH grows linearly from 0 at the top of the footing.
                const double g = f / c;
                k[CFootingFrontResistDirectInfo::kHorizontal] = g * (c * c - e * e) / 2.0;
                k[CFootingFrontResistDirectInfo::kCoupling] = g * (F2(c, c) - F2(c, e));
                k[CFootingFrontResistDirectInfo::kRotation] = g * (F3(c, c) - F3(c, e));
            }
        }
    }
}

void CFootingFrontResistInfo::ConvertFrom(const CResistFootingFrontInfo& level2) {
    using V = CResistFootingFrontInfo::Value;
    m_nVersion = 0;
    m_nKind = level2.m_nKind;
    m_nDistribution = level2.m_nDistribution;
    m_dValue = level2.m_dValues[V::kValue];
    m_dE0 = level2.m_dValues[V::kE0];
    m_dEmbedment = level2.m_dValues[V::kEmbedment];
    m_dFootingHeight = level2.m_dValues[V::kFootingHeight];
    m_dContactHeight = level2.m_dValues[V::kContactHeight];
    m_dAlpha = {level2.m_dValues[V::kAlpha], level2.m_dValues[V::kAlpha]};
    m_dKH0 = {level2.m_dValues[V::kKH0], level2.m_dValues[V::kKH0]};
    for (std::size_t d = 0; d < 2; ++d) {
        const CResistFootingFrontDirectInfo& source = level2.m_directions[d];
        CFootingFrontResistDirectInfo& direction = m_directions[d];
        direction.m_dWidth = source.m_dWidth;
        direction.m_dBH = source.m_dBH;
        direction.m_dKH = {source.m_dKH, source.m_dKH};
        direction.ClearStiffness();
    }
}
