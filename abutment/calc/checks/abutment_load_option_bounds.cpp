/*
 * Collects the load-dialog values that the model's current options call for, each as a label, the
 * stored number, its range and its unit. AddLoadOptions drives it, passing one output list through
 * the two local helpers and then adding the soil and level-2 footing values itself. A value whose
 * option is off is left out, so a leftover number in it is not judged. Nothing is compared here;
 * the ranges travel with the values to whoever reads the list.
 */
#include "abutment/calc/checks/abutment_load_option_bounds.h"

#include "abutment/model/footing/footing_option.h"
#include "abutment/model/footing/horizont_endurance.h"
#include "abutment/model/loads/overload_info.h"
#include "abutment/model/parapet/parapet_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/globals.h"

#include <string>

namespace abutment::calc {

namespace {

using input_bounds::BoundedValue;

void AddApproachSlab(const CParapetInfo& p, int unitSystem, std::vector<BoundedValue>& out) {
    if (p.m_nApproachSlab == 0) return;
    const bool si = unitSystem == 1;
    // The two modes are exclusive: 0 lists the slab's dimensions and returns, anything else lists
    // the entered reactions. Numbers kept from the other mode stay unlisted.
    if (p.m_nApproachSlabForces == 0) {
        out.push_back({"踏掛版 踏掛版の長さ Lo", p.m_dLo, kApproachSlabValue, "m"});
        out.push_back({"踏掛版 舗装重量 w1", p.m_dW1, kApproachSlabValue, si ? "kN/m2" : "tf/m2"});
        out.push_back({"踏掛版 踏掛版重量 w2", p.m_dW2, kApproachSlabValue, si ? "kN/m2" : "tf/m2"});
        out.push_back({"踏掛版 踏掛版の設計水平震度 kh", p.m_dKh, kApproachSlabValue, ""});
        return;
    }
    out.push_back({"踏掛版 受台に作用する鉛直反力 Rv", p.m_dRv, kApproachSlabReaction, si ? "kN" : "tf"});
    out.push_back({"踏掛版 踏掛版の慣性力 Rh", p.m_dRh, kApproachSlabReaction, si ? "kN" : "tf"});
}

void AddOverload(const CTarvoACalc& model, int unitSystem, std::vector<BoundedValue>& out) {
    COverloadInfo overload;
    model.GetOverload(overload);
    const char* unit = unitSystem == 1 ? "kN/m2" : "tf/m2";
    out.push_back({"過載荷重 ｑ 常時", overload.m_dQ, kOverloadIntensity, unit});
    out.push_back({"過載荷重 ｑ 地震時", overload.m_dQE, kOverloadIntensity, unit});
    if (overload.m_nWidthRule != 1) return;
    out.push_back({"過載荷重 橋軸直角方向載荷幅 L", overload.m_dL, kOverloadWidth, "m"});
    out.push_back({"過載荷重 載荷幅の中心 X", overload.m_dX, kOverloadCentre, "m"});
}

}  // namespace

void AddLoadOptions(const CTarvoACalc& model, std::vector<BoundedValue>& out) {
    AddApproachSlab(model.GetParapetInfo(), g_UnitSystem, out);
    AddOverload(model, g_UnitSystem, out);
    SoilOnFootingBlock soil;
    model.GetSoilOnFooting(soil);
    // These initialisers go by position, so their order must follow the fields of the struct.
    surcharge_soil_bounds::AddSurchargeSoil({soil.m_nShape, soil.m_nInertia, soil.m_dHd, soil.m_dThetaD, soil.m_dHdLimit},
                                            out);
    out.push_back({"裏込め土の勾配 α", soil.m_dAlpha, kBackfillSlope, "度"});
    // This return ends the whole function, so a value that does not depend on this option has to
    // be added above it.
    if (model.GetFootingOptionRecord().Get(kFootLevel2EarthPressure) != kFootingLevel2OwnEarthData) return;
    const CHorizontEnduranceData& data = model.GetHorizontEnduranceInfo().m_data[0];
    const char* types[] = {"ﾚﾍﾞﾙ2地震動時ﾃﾞｰﾀ 設計水平震度 khcG ﾀｲﾌﾟⅠ", "ﾚﾍﾞﾙ2地震動時ﾃﾞｰﾀ 設計水平震度 khcG ﾀｲﾌﾟⅡ"};
    // The loop index is both the label and the column of the khcG row. The range includes 0 but
    // not 100, so 99.9 passes and 100 is outside.
    for (int type = 0; type < 2; ++type)
        out.push_back({types[type], data.GetValue(CHorizontEnduranceData::kKhcGRow, type), kFootingLevel2KhcG, ""});
}

}  // namespace abutment::calc
