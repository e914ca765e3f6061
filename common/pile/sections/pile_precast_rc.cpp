/*
 * Stores, copies and calculates a hollow precast pile whose bar circle is part of the object, so
 * it always has an RC section. Diameter and wall thickness must be set before the section is
 * calculated, as area, inertia and minimum rebar area all derive from them.
 */
#include "common/pile/sections/pile_precast_rc.h"

#include "common/model/units.h"
#include "common/pile/sections/pile_section_formulas.h"
#include "platform/core/archive.h"

ZW_IMPLEMENT_PERSISTENT(CPilePreCastRC, CPileBase, 0)

void CPilePreCastRC::Serialize(platform::Archive& ar) {
    // One sequence serves both loading and storing, so the order of these calls is the file
    // layout.
    CPileBase::Serialize(ar);
    ar.Transfer(m_nTypeVersion);
    ar.Transfer(m_nProductValueA);
    ar.Transfer(m_nProductValueB);
    ar.Transfer(m_dWallThickness);
    m_member.Serialize(ar);
    ar.Transfer(m_dMinRebarArea);
    m_circle.Serialize(ar);
}

void CPilePreCastRC::CopyFrom(const CPileBase& other) {
    if (&other == this) return;
    CPileBase::CopyFrom(other);
    const auto* pile = dynamic_cast<const CPilePreCastRC*>(&other);
    if (!pile) return;
    m_nTypeVersion = pile->m_nTypeVersion;
    m_nProductValueA = pile->m_nProductValueA;
    m_nProductValueB = pile->m_nProductValueB;
    m_dWallThickness = pile->m_dWallThickness;
    m_member.Copy(pile->m_member);
    m_dMinRebarArea = pile->m_dMinRebarArea;
    // The circle is copied in place, so a pointer from GetRcSection stays valid.
    m_circle.Copy(&pile->m_circle);
}

void CPilePreCastRC::CalcSection(int mode, int) {
    CalcArea(mode);
    CalcMomentOfInertia(mode);
    // For D = 400 mm and t = 75 mm in SI the ring is about 76,576 mm², which gives about 306 mm².
    m_dMinRebarArea = CalcMinRebarArea();
}

void CPilePreCastRC::CalcArea(int) {
    const double d = PileSectionLength(m_dDiameter);
    if (d <= 0.0) return;
    m_dArea = RingArea(d, PileSectionLength(m_dWallThickness));
}

void CPilePreCastRC::CalcMomentOfInertia(int) {
    const double d = PileSectionLength(m_dDiameter);
    if (d <= 0.0) return;
    m_dMomentOfInertia = RingInertia(d, PileSectionLength(m_dWallThickness));
}

void CPilePreCastRC::SetDefaults(const std::string& gradeName) {
    CRcMaterial& material = m_member.m_material;
    material.m_dDesignStrength = IsSI() ? 40.0 : 400.0;
    material.SetConcreteDefaults(kConcretePrecast);
    m_dElasticModulus = material.m_dConcreteModulus;
    // The grade must be stored first, because ApplySteelGrade takes no argument and works from the
    // material.
    material.m_strSteelGrade = gradeName;
    material.ApplySteelGrade();
}

double CPilePreCastRC::GetSectionValueA() const {
    return m_circle.GetEffectiveDepth(0) - m_circle.GetHeight() / 2.0;
}
