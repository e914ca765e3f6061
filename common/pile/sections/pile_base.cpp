/*
 * Keeps the data common to the pile kinds, with its storing and deep copying, and derives the
 * minimum reinforcement and the axial spring from it. The spring is a coefficient times the axial
 * stiffness over the length; the coefficient comes from a separate function that depends on the
 * code edition, the method and the slenderness. Diameters are held in mm in both unit systems, so
 * the formulas convert them when g_UnitSystem is not 1.
 */
#include "common/pile/sections/pile_base.h"

#include "common/model/globals.h"
#include "common/model/text/design_rounding.h"
#include "common/pile/sections/pile_kind.h"
#include "common/rc/section/section_formulas.h"
#include "platform/core/archive.h"

ZW_IMPLEMENT_PERSISTENT(CPileBase, platform::PersistentObject, 0)

CPileBase::CPileBase(int kind) : m_nKind(kind) {}

void CPileBase::Serialize(platform::Archive& ar) {
    ar.Transfer(m_nVersion);
    ar.Transfer(m_nKind);
    ar.Transfer(m_nSectionIndex);
    ar.Transfer(m_dDiameter);
    ar.Transfer(m_dWeightPerMetre);
    ar.Transfer(m_dElasticModulus);
    ar.Transfer(m_dMomentOfInertia);
    ar.Transfer(m_dArea);
    ar.Transfer(m_dStartPosition);
    ar.Transfer(m_dComputedPosition);
    for (double& value : m_dValues) ar.Transfer(value);
    for (CPileMomentStressResult& result : m_firstStressPair) result.Serialize(ar);
    for (CPileMomentStressResult& result : m_secondStressPair) result.Serialize(ar);
    for (std::int32_t& flag : m_nFlags) ar.Transfer(flag);
    // Stress results from before the load are dropped so that they cannot mix with those read.
    if (ar.IsLoading()) ClearStressLists();
    for (StressList& list : m_stressLists) platform::SerializeObjectList(ar, list);
}

void CPileBase::CopyFrom(const CPileBase& other) {
    if (&other == this) return;
    m_nVersion = other.m_nVersion;
    m_nKind = other.m_nKind;
    m_nSectionIndex = other.m_nSectionIndex;
    m_dDiameter = other.m_dDiameter;
    m_dWeightPerMetre = other.m_dWeightPerMetre;
    m_dElasticModulus = other.m_dElasticModulus;
    m_dMomentOfInertia = other.m_dMomentOfInertia;
    m_dArea = other.m_dArea;
    m_dStartPosition = other.m_dStartPosition;
    m_dComputedPosition = other.m_dComputedPosition;
    m_dValues = other.m_dValues;
    m_nFlags = other.m_nFlags;
    m_firstStressPair = other.m_firstStressPair;
    m_secondStressPair = other.m_secondStressPair;
    // The lists own their results, so they are emptied and refilled with new objects; sharing the
    // pointers would give two owners.
    ClearStressLists();
    for (std::size_t l = 0; l < m_stressLists.size(); ++l) {
        for (const auto& result : other.m_stressLists[l]) {
            auto copy = std::make_unique<CPileMomentStressResult>();
            copy->CopyFrom(*result);
            m_stressLists[l].push_back(std::move(copy));
        }
    }
}

void CPileBase::ClearStressLists() {
    for (StressList& list : m_stressLists) list.clear();
}

// Takes 0.4 % of the ring between the outer and inner radius, in mm² or, divided by 100, in cm². A
// diameter of 1000 with a wall of 100 gives 0.004 × π × (500² - 400²), about 1131 mm² or 11.3 cm².
double CPileBase::CalcMinRebarArea() const {
    const double r = m_dDiameter / 2.0;
    const double inner = r - GetWallThickness();
    const double area = 0.004 * kRcPi * (r * r - inner * inner);
    return g_UnitSystem == 1 ? area : area / 100.0;
}

double CPileBase::CalcAxialSpring(int method, double length, int useCorrodedDiameter, int shortPile,
                                  double* a) const {
    const bool si = g_UnitSystem == 1;
    double lc = length * (si ? 1000.0 : 100.0);  // mm or cm
    // Used twice: it turns the diameter from mm into cm to match lc, and it scales the finished
    // spring value.
    const double u = si ? 1.0 : 0.1;
    const int decimals = si ? 0 : 1;

    double diameter = m_dDiameter;
    if (m_nKind == kPileSoilCement) diameter = GetColumnDiameter();
    else if (m_nKind == kPileSteelPipe && useCorrodedDiameter) diameter = m_dDiameter - 2.0 * GetCorrosionAllowance();
    const double dc = diameter * u;
    // This guards the divisions below; a is not written in this case.
    if (lc <= 0.0 || dc <= 0.0) return 0.0;

    double ratio = lc / dc;
    // The coefficient is never taken below a slenderness of 10. A pile of 5 m and 1000 mm has a
    // ratio of 5 and is treated as 10; with shortPile the stiffness is also divided by 10000 mm
    // instead of 5000 mm.
    if (ratio < 10.0) {
        ratio = 10.0;
        if (shortPile) lc = 10.0 * dc;
    }
    const double coefficient = CalcAxialSpringCoefficient(method, m_nKind, ratio);
    if (a) *a = coefficient;

    double stiffness = GetElasticModulus() * GetArea();
    // For soil cement the pile and the column around it act in parallel, so their stiffnesses add
    // up.
    if (m_nKind == kPileSoilCement) stiffness += GetColumnModulus() * GetColumnArea();
    return RoundDesignValue(coefficient * stiffness / lc * u, decimals);
}

// Each formula is a straight line in the slenderness x, and methods not listed take the last line
// of their block. Edition 0 with a steel pipe, method 1 and x = 20 gives 0.027 × 20 + 0.2 = 0.74;
// editions 1 to 3 give 0.014 × 20 + 0.78 = 1.06.
double CalcAxialSpringCoefficient(int method, int kind, double x) {
    const int edition = g_CodeEdition;
    if (edition == 0) {
        if (kind == kPileSteelPipe) return method == 1 ? 0.027 * x + 0.2 : 0.016 * x + 0.57;
        if (method == 1) return 0.041 * x - 0.27;
        if (method == 2) return 0.016 * x + 0.11;
        return 0.022 * x - 0.05;
    }
    if (edition >= 1 && edition <= 3) {
        if (kind == kPileSteelPipe) return method == 1 ? 0.014 * x + 0.78 : 0.009 * x + 0.39;
        if (method == 1) return 0.013 * x + 0.61;
        if (method == 2) return 0.011 * x + 0.36;
        return 0.031 * x - 0.15;
    }
    // Other editions no longer look at the pile kind here, so the method number alone has to
    // express it.
    switch (method) {
        case 1: return 0.014 * x + 0.72;
        case 2: return 0.017 * x - 0.014;
        case 3: return 0.010 * x + 0.36;
        case 4: return 0.013 * x + 0.53;
        case 5: return 0.040 * x + 0.15;
        default: return 0.031 * x - 0.15;
    }
}
