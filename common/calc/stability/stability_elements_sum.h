/*
 * Adds up the table's elements that admit accepts, each component only if its own use flag is set.
 * The template body relies on ElementSums, so stability_elements.h includes it at its end, after
 * that declaration.
 */
#pragma once
// SumElements of stability_elements.h.

#include "common/model/forces/force_kind.h"
#include "common/model/forces/force_table.h"

#include <cstddef>

namespace stability_elements {

template <class Admit>
ElementSums SumElements(const CForceTableRoot& table, Admit admit, const double* superstructureDead) {
    ElementSums sums;
    for (std::size_t i = 0; i < table.GetElementCount(true); ++i) {
        const CForceTableElement* e = table.GetElement(static_cast<std::ptrdiff_t>(i), true);
        if (e == nullptr || !admit(e->m_nKind)) continue;
        double v = e->m_dV;
        double mv = e->m_dMx;
        // The array must hold two values, V then Mv. H and Mh still come from the element, and the
        // use flags apply to the replaced values as well.
        if (superstructureDead != nullptr && e->m_nKind == ForceKind::SuperstructureReaction) {
            v = superstructureDead[0];
            mv = superstructureDead[1];
        }
        if (e->m_bUseV != 0) sums.v += v;
        if (e->m_bUseH != 0) sums.h += e->m_dH;
        if (e->m_bUseMx != 0) sums.mv += mv;
        if (e->m_bUseMy != 0) sums.mh += e->m_dMy;
    }
    return sums;
}

}  // namespace stability_elements
