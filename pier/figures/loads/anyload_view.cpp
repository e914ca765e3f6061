/*
 * Turns the loaded figure model and a load record into the plain numbers that the layout and the
 * drawers share, so both work from the same reading.
 */
#include "pier/figures/loads/anyload_view.h"

#include "common/model/loads/anyload_info.h"
#include "pier/figures/figure_model.h"
#include "pier/figures/structure/structure_dims.h"

#include <algorithm>

namespace pier::figures {

AnyloadPier ReadAnyloadPier(int direction) {
    const StructureDims d = ReadStructureDims();
    const PierFigureModel& m = GetPierFigureModel();
    AnyloadPier p;
    const int across = direction != 0 ? 1 : 0;
    p.alongStep = across == d.stepAcross;
    p.L = p.alongStep ? d.F1 : d.F2;
    // A positive e puts the footing's centre left of the column centre in the view: its left reach
    // is L / 2 + e, its right L / 2 - e.
    p.e = across != 0 ? -d.Cy : d.Cx;
    p.depth = d.T;
    p.top = d.Hb + (d.topShape != 0 ? d.HT : 0.0);
    if (across != 0) {
        const bool symmetric = m.bodyOption.m_bSymmetric != 0;
        p.bodyLeft = std::max(symmetric ? m.structure.m_dL1 / 2.0 : d.L1L, d.L3 / 2.0);
        p.bodyRight = std::max(symmetric ? m.structure.m_dL1 / 2.0 : d.L1R, d.L3 / 2.0);
    } else {
        p.bodyLeft = p.bodyRight = std::max(d.B3, d.B1) / 2.0;
    }
    return p;
}

AnyloadValues ReadAnyloadValues(const CAnyloadInfo& load) {
    AnyloadValues v;
    v.form = load.m_nLoadForm;
    v.w1 = load.m_dValues[1];
    v.w2 = load.m_dValues[2];
    v.position = load.m_dValues[3];
    v.height = load.m_dValues[4];
    // Indices 3 and 4 have two readings, and the form decides which one is used: 1 and 4 mean
    // position 1 at height 4, or start 1 with length 3.
    v.start = load.m_dValues[3];
    v.length = load.m_dValues[4] - load.m_dValues[3];
    v.line = load.m_dValues[5];
    return v;
}

}  // namespace pier::figures
