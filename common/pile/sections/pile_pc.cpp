/*
 * Stores, copies and calculates a hollow prestressed pile that carries two moments of inertia, one
 * from its product entry and one computed from the ring. The analysis value is taken from the
 * product entry, so that inertia, the diameter and the wall thickness must be set before the
 * section is calculated. Piles of the older layout are completed from the catalogue at the end of
 * loading.
 */
#include "common/pile/sections/pile_pc.h"

#include "common/model/units.h"
#include "common/pile/catalogue/pile_product_table.h"
#include "common/pile/sections/pile_section_formulas.h"
#include "platform/core/archive.h"

ZW_IMPLEMENT_PERSISTENT(CPilePC, CPileBase, 0)

void CPilePC::Serialize(platform::Archive& ar) {
    CPileBase::Serialize(ar);
    if (ar.IsStoring()) {
        // The version is written as a literal 1, not from the member: a pile loaded as version 0
        // keeps 0 in memory but is saved in the new layout.
        ar << std::int32_t{1} << m_nProductClass << m_dWallThickness << m_dProductStressValue << m_dAreaCopy
           << m_dComputedInertia << m_dValue1 << m_dProductInertia << m_dValue2 << m_dSectionValueA;
        for (double value : m_dThreeValues) ar << value;
        m_member.Serialize(ar);
        return;
    }
    ar >> m_nTypeVersion >> m_nProductClass >> m_dWallThickness >> m_dProductStressValue;
    if (m_nTypeVersion <= 0) {
        // These two values are read only to move the stream on; without that, each later field
        // would be read from the wrong place.
        double dropped = 0.0;
        ar >> dropped >> dropped;
    }
    ar >> m_dAreaCopy >> m_dComputedInertia >> m_dValue1 >> m_dProductInertia >> m_dValue2 >> m_dSectionValueA;
    if (m_nTypeVersion >= 1) {
        for (double& value : m_dThreeValues) ar >> value;
    } else {
        // Clearing keeps a reused object from holding values of its previous pile, and leaves 0
        // where the catalogue has no match.
        m_dThreeValues.fill(0.0);
    }
    m_member.Serialize(ar);
    // This comes last because the catalogue search is given the whole pile, which must be fully
    // loaded by then.
    if (m_nTypeVersion <= 0) TakeCatalogueValue();
}

void CPilePC::TakeCatalogueValue() {
    const int index = thePileProductTable.FindPile(*this);
    if (index < 0) return;
    CPcPileProduct product;
    const int found = m_nKind == kPilePC ? thePileProductTable.GetPcPile(product, index)
                                         : thePileProductTable.GetPhcPile(product, index);
    if (found) m_dThreeValues[0] = product.m_dPhcArea;
}

void CPilePC::CopyFrom(const CPileBase& other) {
    if (&other == this) return;
    CPileBase::CopyFrom(other);
    const auto* pile = dynamic_cast<const CPilePC*>(&other);
    if (!pile) return;
    m_nTypeVersion = pile->m_nTypeVersion;
    m_nProductClass = pile->m_nProductClass;
    m_dWallThickness = pile->m_dWallThickness;
    m_dProductStressValue = pile->m_dProductStressValue;
    m_dAreaCopy = pile->m_dAreaCopy;
    m_dComputedInertia = pile->m_dComputedInertia;
    m_dValue1 = pile->m_dValue1;
    m_dProductInertia = pile->m_dProductInertia;
    m_dValue2 = pile->m_dValue2;
    m_dSectionValueA = pile->m_dSectionValueA;
    m_dThreeValues = pile->m_dThreeValues;
    m_member.Copy(pile->m_member);
}

void CPilePC::CalcSection(int mode, int) {
    CalcArea(mode);
    CalcMomentOfInertia(mode);
}

void CPilePC::CalcArea(int) {
    const double d = PileSectionLength(m_dDiameter);
    if (d <= 0.0) return;
    // With D = 600 mm and t = 90 mm in SI: π × 90 × 510, about 144,199 mm².
    m_dAreaCopy = RingArea(d, PileSectionLength(m_dWallThickness));
    m_dArea = m_dAreaCopy;
}

void CPilePC::CalcMomentOfInertia(int) {
    const double d = PileSectionLength(m_dDiameter);
    if (d <= 0.0) return;
    // This replaces any inertia set directly through the base setter; the ring's result never
    // reaches the analysis value.
    m_dMomentOfInertia = m_dProductInertia;
    m_dComputedInertia = RingInertia(d, PileSectionLength(m_dWallThickness));
}

void CPilePC::SetDefaults(const std::string&) {
    CRcMaterial& material = m_member.m_material;
    if (m_nKind == kPilePC) material.m_dDesignStrength = IsSI() ? 50.0 : 500.0;
    else material.m_dDesignStrength = IsSI() ? 80.0 : 800.0;
    material.SetConcreteDefaults(kConcretePrestressed);
    m_dElasticModulus = material.m_dConcreteModulus;
    material.m_nBarKind = 0;
}

void CPilePC::GetConcreteAllowables(int seismic, double k, double& compressive, double& tensile,
                                    double& third) const {
    const CConcreteAllowInfo& allow = m_member.m_material.m_concreteAllow;
    compressive = allow.GetAllowableStress(0) * k;
    // The limit itself counts as high. A prestress of 8 N/mm² under seismic load picks index 12,
    // and 4 N/mm² under ordinary load picks index 9. The load state acts on the tensile value
    // through the index, so k is left out there.
    const bool highPrestress = m_dProductStressValue >= (IsSI() ? 7.0 : 70.0);
    if (highPrestress) tensile = allow.GetAllowableStress(seismic ? 12 : 11);
    else tensile = allow.GetAllowableStress(seismic ? 10 : 9);
    third = k * allow.GetAllowableStress(2);
}
