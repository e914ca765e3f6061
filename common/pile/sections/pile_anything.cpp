/*
 * Gives a user-defined pile its bending capacity by interpolating a three-point curve of axial
 * force against moment, and its area, inertia and weight from a solid circle. Validate has to
 * succeed before the capacity is used, since the interpolation relies on the order of the points.
 * The load state of a check selects the curve, and the increase factors then scale its moment.
 */
#include "common/pile/sections/pile_anything.h"

#include "common/pile/sections/pile_section_formulas.h"
#include "platform/core/archive.h"
#include "platform/core/message_service.h"

ZW_IMPLEMENT_PERSISTENT(CPileAnythingEndureLine, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CPileAnythingCaseInfo, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CPileAnything, CPileBase, 0)

void CPileAnythingEndureLine::Serialize(platform::Archive& ar) {
    ar.Transfer(m_nVersion);
    ar.Transfer(m_dAxialForce);
    ar.Transfer(m_dMoment);
}

void CPileAnythingCaseInfo::Serialize(platform::Archive& ar) {
    ar.Transfer(m_nVersion);
    ar.Transfer(m_dIncreaseFactor);
    for (CPileAnythingEndureLine& point : m_points) point.Serialize(ar);
}

// The comparison is strict because equal neighbouring forces would make a divisor in GetMomentAt
// zero.
bool CPileAnythingCaseInfo::IsOrdered() const {
    return m_points[0].m_dAxialForce < m_points[1].m_dAxialForce &&
           m_points[1].m_dAxialForce < m_points[2].m_dAxialForce;
}

// For the points (0, 100), (1000, 300) and (3000, 100), N = 500 gives 300 - 200 × 500 / 1000 =
// 200. Beyond the last point the line goes on: N = 5000 gives 300 - 200 × 4000 / 2000 = -100.
double CPileAnythingCaseInfo::GetMomentAt(double N) const {
    const double n1 = m_points[0].m_dAxialForce, m1 = m_points[0].m_dMoment;
    const double n2 = m_points[1].m_dAxialForce, m2 = m_points[1].m_dMoment;
    const double n3 = m_points[2].m_dAxialForce, m3 = m_points[2].m_dMoment;
    if (N == n2) return m2;
    if (N < n2) return m2 - (m2 - m1) * (n2 - N) / (n2 - n1);
    return m2 + (m3 - m2) * (N - n2) / (n3 - n2);
}

void CPileAnything::Serialize(platform::Archive& ar) {
    CPileBase::Serialize(ar);
    ar.Transfer(m_nTypeVersion);
    m_normal.Serialize(ar);
    m_seismic.Serialize(ar);
}

void CPileAnything::CopyFrom(const CPileBase& other) {
    if (&other == this) return;
    CPileBase::CopyFrom(other);
    if (const auto* pile = dynamic_cast<const CPileAnything*>(&other)) {
        m_nTypeVersion = pile->m_nTypeVersion;
        m_normal = pile->m_normal;
        m_seismic = pile->m_seismic;
    }
}

int CPileAnything::Validate() const {
    if (m_normal.IsOrdered() && m_seismic.IsOrdered()) return 1;
    platform::ShowMessage(kCurveOutOfOrder, platform::MessageIcon::Warning, platform::MessageButtons::Ok);
    return 0;
}

void CPileAnything::CalcArea(int) { m_dArea = CircleArea(PileSectionLength(m_dDiameter)); }

void CPileAnything::CalcMomentOfInertia(int) { m_dMomentOfInertia = CircleInertia(PileSectionLength(m_dDiameter)); }

void CPileAnything::CalcWeightPerMetre(double, int) { m_dWeightPerMetre = SolidConcreteWeightPerMetre(m_dDiameter); }

double CPileAnything::GetResistingMoment(const CPileMomentStressResult& load) const {
    const CPileAnythingCaseInfo& curve = GetCurve(load.GetLoadState() != 0);
    // Dividing by the curve's own factor brings the moment to factor 1 before the load's factor is
    // applied: 200 on a curve for 1.5 stays 200 at a load factor of 1.5 and becomes 240 at 1.8.
    const double moment = curve.GetMomentAt(load.GetAxialForce()) * load.GetIncreaseFactor() / curve.m_dIncreaseFactor;
    // The extended end segments can fall below zero, which here means no capacity left.
    return moment < 0.0 ? 0.0 : moment;
}
