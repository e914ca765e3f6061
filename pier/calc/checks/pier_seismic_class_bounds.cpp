#include "pier/calc/checks/pier_seismic_class_bounds.h"

#include "common/model/globals.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier::calc {

void AddPierSeismicClasses(const CTarvoPCalc& model, std::vector<input_bounds::BoundedValue>& out) {
    const CColumnEqBasicInfo& basic = model.GetColumnInfo().m_eqBasic;
    // An index beyond its combo selects nothing there and prints no name; a factor of 1e300 turns
    // every level-2 coefficient into inf.
    out.push_back({"地域区分", static_cast<double>(basic.m_nZone), kSeismicZoneIndex, ""});
    out.push_back({"地域別補正係数 cZ", basic.m_dZoneFactor, kZoneFactor, ""});
    out.push_back({"地盤種別", static_cast<double>(basic.m_nGroundType), kGroundTypeIndex, ""});
    out.push_back({"重要度の区分", static_cast<double>(basic.m_nImportance), kImportanceClassIndex, ""});
    if (g_CodeEdition <= 2) out.push_back({"重要度別補正係数 cI", basic.m_dImportanceFactor, kImportanceFactor, ""});
}

}  // namespace pier::calc
