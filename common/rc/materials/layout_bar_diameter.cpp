#include "common/rc/materials/layout_bar_diameter.h"

#include "common/rc/section/rc_steel_bar_dan.h"
#include "common/rc/materials/steel_bar_table.h"
#include "common/model/text/design_rounding.h"
#include "common/model/units.h"

double LapLengthOfBars(double factor, double diameter) {
    if (!(diameter > 0.0)) return 0.0;
    return RoundDesignValue(factor * diameter / LengthPerMetre(), 3);
}

double LayoutBarDiameter(const CRcSteelBarDan& layout, const std::string& grade, bool smallest) {
    double extreme = -1.0;
    for (int i = 0; i < layout.GetLayerCount(); ++i) {
        const CRcSteelBarInfo* layer = layout.GetLayer(i);
        CSteelBar bar;
        if (layer == nullptr || SteelBarTableFindBarIndex(grade, layer->GetBarName(), bar) < 0) return -1.0;
        if (extreme <= 0.0 || (smallest ? extreme > bar.m_dDiameter : extreme < bar.m_dDiameter))
            extreme = bar.m_dDiameter;
    }
    return extreme;
}
