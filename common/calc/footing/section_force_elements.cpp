/*
 * Keeps one force table per load case and enters overhang force terms into it as signed elements.
 * A caller gets the case's table from GetOrCreate, then passes it with each term to
 * AddSectionForceElement, where 0 means a refused kind and a term too small to matter still
 * returns 1.
 */
#include "common/calc/footing/section_force_elements.h"

#include "common/model/forces/force_kind.h"

#include <cmath>

// Tables are appended strictly in case order: with 2 tables, index 2 creates the third, while
// index 3 would leave a gap and gives null.
CForceTableRoot* SectionForceTables::GetOrCreate(std::size_t index) {
    if (index < m_tables.size()) return m_tables[index].get();
    if (index > m_tables.size()) return nullptr;
    m_tables.push_back(std::make_unique<CForceTableRoot>());
    return m_tables.back().get();
}

int AddSectionForceElement(CForceTableRoot* table, int kind, const CForceList& list, UnlistedSectionKind unlisted) {
    if (table == nullptr) return 1;
    if (std::fabs(list.m_dV) + std::fabs(list.m_dMx) <= 0.00001) return 1;
    double sign = 1.0;
    switch (kind) {
    case ForceKind::Buoyancy:
    case ForceKind::PileReaction:
        // V and Mx of 0.00008 each pass the sum test above but are dropped here.
        if (!(std::fabs(list.m_dV) >= 0.0001 || std::fabs(list.m_dMx) >= 0.0001)) return 1;
        sign = -1.0;
        break;
    case ForceKind::GroundReaction:
        if (!(std::fabs(list.m_dV) >= 0.0001)) return 1;
        sign = -1.0;
        break;
    case ForceKind::Anyload:
        break;
    case ForceKind::Body:
    case ForceKind::Backfill:
    case ForceKind::SurchargeSoil:
    case ForceKind::AbutmentSurchargeLoad:
    case ForceKind::AbutmentEarthPressure:
    case ForceKind::StepEarthPressure:
    case ForceKind::WaterPressure:
        if (!(std::fabs(list.m_dV) >= 0.0001)) return 1;
        break;
    default:
        if (unlisted == UnlistedSectionKind::Refuse) return 0;
        if (!(std::fabs(list.m_dV) >= 0.0001)) return 1;
        break;
    }
    auto e = std::make_unique<CForceTableElement>();
    e->m_nKind = kind;
    e->m_dV = sign * list.m_dV;
    e->m_dMx = sign * list.m_dMx;
    e->m_bUseH = e->m_bUseMy = 0;
    table->AddOrReplaceForce(std::move(e));
    return 1;
}
