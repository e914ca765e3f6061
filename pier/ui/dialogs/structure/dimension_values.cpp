/*
 * Copies dimensions between the pier record and two plain structs, unchecked and unscaled; the
 * hollow goes both ways, the body is only read.
 */
#include "pier/ui/dialogs/structure/dimension_values.h"

#include "pier/model/structure/tarvo_struct_pier.h"

namespace pier::ui {

HollowDimensions ReadHollow(const CTarvoStructPier& p) {
    // Initialised by position: the order must match the struct's members, since two swapped
    // doubles would still compile.
    return {p.m_dYV, p.m_dHV, p.m_dBV, p.m_dLV, p.m_dBVA, p.m_dBVB, p.m_dLVA, p.m_dLVB, p.m_dHVA, p.m_dHVB};
}

void WriteHollow(const HollowDimensions& h, CTarvoStructPier& p) {
    p.m_dYV = h.yv;
    p.m_dHV = h.hv;
    p.m_dBV = h.bv;
    p.m_dLV = h.lv;
    p.m_dBVA = h.bva;
    p.m_dBVB = h.bvb;
    p.m_dLVA = h.lva;
    p.m_dLVB = h.lvb;
    p.m_dHVA = h.hva;
    p.m_dHVB = h.hvb;
}

BodyDimensions ReadBody(const CTarvoStructPier& p) {
    return {p.m_dH, p.m_dH1, p.m_dH2, p.m_dB1, p.m_dB2, p.m_dB3, p.m_dL1, p.m_dL1L, p.m_dL1R, p.m_dL2, p.m_dL3,
            p.m_dHT, p.m_dBT};
}

}  // namespace pier::ui
