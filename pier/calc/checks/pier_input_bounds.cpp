#include "pier/calc/checks/pier_input_bounds.h"

#include "common/model/document/anyload_bounds.h"
#include "common/model/document/earth_press_force_bounds.h"
#include "common/model/document/pile_row_bounds.h"
#include "common/model/geometry/dimension_bounds.h"
#include "common/model/globals.h"
#include "common/model/loads/anyload_info.h"
#include "common/model/loads/superload_quantity.h"
#include "common/model/soil/earth_press_info.h"
#include "common/model/stability/ground_data_bounds.h"
#include "common/model/stability/ground_data_more_bounds.h"
#include "common/rc/materials/material_bounds.h"
#include "pier/calc/checks/pier_bearing_bounds.h"
#include "pier/calc/checks/pier_earth_detail_bounds.h"
#include "pier/calc/checks/pier_earth_input_bounds.h"
#include "pier/calc/checks/pier_earth_state_bounds.h"
#include "pier/calc/checks/pier_inertia_bounds.h"
#include "pier/calc/checks/pier_inertia_case_bounds.h"
#include "pier/calc/checks/pier_level2_option_bounds.h"
#include "pier/calc/checks/pier_pile_reaction_bounds.h"
#include "pier/calc/checks/pier_rebar_bounds.h"
#include "pier/calc/checks/pier_seismic_class_bounds.h"
#include "pier/calc/checks/pier_soil_bounds.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "pier/model/loads/calc_case_info.h"
#include "pier/model/structure/tarvo_struct_pier.h"
#include "pier/model/tarvo_pcalc.h"

#include <cmath>

namespace pier::calc {

namespace {

using input_bounds::BoundedValue;
using input_bounds::Range;

// The quantity data dialog "数量計算ﾃﾞｰﾀ" (432): every value from 0, both bounds included.
void AddQuantityData(const CTarvoPCalc& model, std::vector<BoundedValue>& out) {
    const CTarvoVolume& v = model.GetVolume();
    // A value below 0 is named on reading; the quantity calculation names it in its own words (the
    // excavation line).
    const auto upTo = [](double upper) {
        Range range{0.0, upper, false, false, false};
        range.namedByCalculation = true;
        return range;
    };
    out.push_back({"斜面の勾配 α", v.m_dSlopeAngle, upTo(85.0), "度"});
    out.push_back({"柱中心・底版下面からの掘削深さ Ｈ", v.m_dExcavationDepth, upTo(10000.0), "m"});
    out.push_back({"掘削余裕幅 ｄ", v.m_dExcavationMargin, upTo(10000.0), "m"});
    out.push_back({"掘削勾配(1:n) ｎ", v.m_dExcavationSlope, upTo(1000.0), ""});
    const char* const parts[] = {"梁部", "柱部", "底版部"};
    for (int part = 0; part < CTarvoVolume::kPartCount; ++part)
        out.push_back({std::string("ｺﾝｸﾘｰﾄ1m3当りの鉄筋量(") + parts[part] + ")",
                       v.m_dQuantity[CTarvoVolume::kRebarPerConcrete][static_cast<std::size_t>(part)], upTo(1000.0),
                       "tf/m3"});
    if (model.GetFoundationType() != 0) out.push_back({"総杭長", v.m_dPileTotalLength, upTo(100000.0), "m"});
}

// The pile arrangement dialog (249) of a pile foundation: D from 0 to 100 m, the pile length
// from 0 to 1000 m, both bounds included, and the pile rows (pile_row_bounds.h).
void AddPileArrangement(const CTarvoPCalc& model, std::vector<BoundedValue>& out) {
    if (model.GetFoundationType() == 0) return;
    const CTarvoPileArrangement& piles = model.GetPileArrangement();
    out.push_back({"杭径 D", piles.m_dDiameter, Range{0.0, 100.0, false, false}, "m"});
    out.push_back({"杭長", piles.m_dPileLength, Range{0.0, 1000.0, false, false}, "m"});
    pile_row_bounds::AddPileRows(model.GetPileArrangement(), out);
}

// The unit-weight sheet "単位重量の設定": the three concretes, water and the three soils, each wet
// and submerged.
void AddUnitWeights(const CTarvoPCalc& model, std::vector<BoundedValue>& out) {
    const CUnitWeight& w = model.GetUnitWeight();
    const std::string unit = input_bounds::UnitWeightUnit(g_UnitSystem);
    const struct {
        const char* page;
        const char* label;
        bool submerged;
        double CUnitWeight::*member;
    } rows[] = {
        {"コンクリート", "梁部", false, &CUnitWeight::m_dBeamConcrete},
        {"コンクリート", "柱部", false, &CUnitWeight::m_dColumnConcrete},
        {"コンクリート", "底版部", false, &CUnitWeight::m_dFootingConcrete},
        {"水", "水", false, &CUnitWeight::m_dWater},
        {"土", "支持地盤", false, &CUnitWeight::m_dGround},
        {"土", "支持地盤", true, &CUnitWeight::m_dGroundSubmerged},
        {"土", "上載土", false, &CUnitWeight::m_dSurcharge},
        {"土", "上載土", true, &CUnitWeight::m_dSurchargeSubmerged},
        {"土", "段差背面土圧用", false, &CUnitWeight::m_dStepSoil},
        {"土", "段差背面土圧用", true, &CUnitWeight::m_dStepSoilSubmerged},
    };
    for (const auto& row : rows) {
        // A weight that is not a number is the calculations' to name, as one below 0.
        if (std::isnan(w.*row.member)) continue;
        out.push_back({input_bounds::UnitWeightName(row.page, row.label, row.submerged), w.*row.member,
                       input_bounds::kUnitWeight, unit});
    }
}

// The horizontal seismic coefficients' sheet "水平震度の設定", one page a direction.
void AddSeismicCoefficients(const CTarvoPCalc& model, std::vector<BoundedValue>& out) {
    const struct {
        const char* label;
        double CKhDirectionInfo::*member;
    } rows[] = {
        {"梁部", &CKhDirectionInfo::m_dBeam},       {"柱部", &CKhDirectionInfo::m_dColumn},
        {"底版部", &CKhDirectionInfo::m_dFooting},  {"支持地盤", &CKhDirectionInfo::m_dGround},
        {"上載土", &CKhDirectionInfo::m_dSurcharge}, {"段差背面土圧用", &CKhDirectionInfo::m_dStepSoil},
    };
    for (int direction = 0; direction < CKhInfo::kDirectionCount; ++direction) {
        const CKhDirectionInfo* record = model.GetKhInfo().GetDirection(direction);
        if (record == nullptr) continue;
        for (const auto& row : rows)
            out.push_back({input_bounds::SeismicCoefficientName(direction, row.label), record->*row.member,
                           input_bounds::kSeismicCoefficient, ""});
    }
}

// The superstructure reactions' sheet "上部工反力の設定", one page a direction: the reactions its grid
// shows for the direction's input method, on both bearing lines unless the beam carries one, each
// case's increase factor, and the bearings' positions under V-X-H-Y. A pier may hold thousands of cases: unless `every` value is
// asked for, only a reaction outside its range is listed, its name made for its message alone (the
// result pane asks at every item).
void AddSuperloads(const CTarvoPCalc& model, bool every, std::vector<BoundedValue>& out) {
    CTarvoBodyOption body;
    model.GetBodyOption(body);
    const int lines = body.m_nTopShape == 0 ? 1 : 2;
    for (int direction = 0; direction < 2; ++direction) {
        CSuperloadMethod method;
        if (!model.GetSuperloadMethod(method, direction)) continue;
        const int input = method.m_nInputMethod != 0 ? 1 : 0;
        if (input != 0) {
            const std::string page = direction == 0 ? "上部工反力 橋軸方向 " : "上部工反力 橋軸直角方向 ";
            out.push_back({page + "支承1 Ｘ", method.m_dX1, input_bounds::kSuperloadX, "m"});
            out.push_back({page + "支承1 Ｙ", method.m_dY1, input_bounds::kSuperloadY, "m"});
            if (lines == 2) {
                out.push_back({page + "支承2 Ｘ", method.m_dX2, input_bounds::kSuperloadX, "m"});
                out.push_back({page + "支承2 Ｙ", method.m_dY2, input_bounds::kSuperloadY, "m"});
            }
        }
        for (std::size_t i = 0; i < model.GetCalcCaseCount(direction); ++i) {
            const auto* c = dynamic_cast<const CTarvoCalcCaseInfo*>(model.GetCalcCase(direction, static_cast<std::ptrdiff_t>(i)));
            if (c == nullptr) continue;
            if (every || !input_bounds::kPierIncreaseFactor.Holds(c->m_dIncreaseFactor))
                out.push_back({input_bounds::IncreaseFactorName("荷重ケース", direction, i, c->m_strName),
                               c->m_dIncreaseFactor, input_bounds::kPierIncreaseFactor, ""});
            for (int line = 0; line < lines; ++line)
                for (int quantity = 0; quantity < SuperloadQuantity::Count; ++quantity) {
                    const double value = c->m_superload.GetValue(quantity, line);
                    if (!input_bounds::SuperloadQuantityShown(input, quantity)) continue;
                    if (!every && input_bounds::kSuperloadReaction.Holds(value)) continue;
                    out.push_back({input_bounds::SuperloadReactionName(direction, i, c->m_strName, quantity, line), value,
                                   input_bounds::kSuperloadReaction,
                                   input_bounds::SuperloadReactionUnit(g_UnitSystem, quantity)});
                }
        }
    }
}

// The materials of the cap beam, the column and the footing.
void AddMaterials(const CTarvoPCalc& model, std::vector<BoundedValue>& out) {
    material_bounds::AddMaterialValues(model.GetBeamInfo().m_member.m_material, "梁", out);
    material_bounds::AddMaterialValues(model.GetColumnInfo().m_member.m_material, "柱", out);
    material_bounds::AddMaterialValues(model.GetFootingMember().m_material, "底版", out);
}

// The unit prices of the cost grid "概算工費" (436), 0 to 10000000 yen both included, of the rows
// the grid lets the engineer price: the round column's formwork on a round column, the hollow part's
// formwork and shoring on a hollow one; the scaffolding has no row.
void AddUnitPrices(const CTarvoPCalc& model, std::vector<BoundedValue>& out) {
    CTarvoBodyOption body;
    model.GetBodyOption(body);
    const bool round = body.m_nColumnShape == 1, hollow = body.m_bHollow == 1;
    const struct {
        int item;
        const char* group;
        bool priced;
    } rows[] = {
        {0, "ｺﾝｸﾘｰﾄ", true},  {1, "ｺﾝｸﾘｰﾄ", true}, {2, "ｺﾝｸﾘｰﾄ", true}, {3, "型枠", true},
        {4, "型枠", round},    {5, "型枠", hollow},  {6, "鉄筋", true},    {7, "鉄筋", true},
        {8, "鉄筋", true},     {10, "支保工", hollow}, {11, "掘削", true}, {12, "杭", true},
    };
    const CTarvoVolume& v = model.GetVolume();
    for (const auto& row : rows) {
        if (!row.priced) continue;
        out.push_back({std::string("単価 ") + row.group + " " + GetFormworkName(row.item),
                       v.m_dUnitPrice[static_cast<std::size_t>(row.item)], Range{0.0, 10000000.0, false, false},
                       "円"});
    }
}

}  // namespace

std::vector<BoundedValue> PierDimensions(const CTarvoPCalc& model) {
    const CTarvoStructPier& p = model.GetStructPier();
    std::vector<BoundedValue> all = {
        {"架け違い高 HT", p.m_dHT},         {"柱高 H", p.m_dH},
        {"梁端部高 H1", p.m_dH1},           {"梁ﾃｰﾊﾟｰ高 H2", p.m_dH2},
        {"架け違い幅 BT", p.m_dBT},         {"橋軸方向梁天端幅 B1", p.m_dB1},
        {"橋軸方向梁下端幅 B2", p.m_dB2},   {"橋軸方向柱幅 B3", p.m_dB3},
        {"直角方向梁天端幅 L1", p.m_dL1},   {"左側梁張出し幅 L1L", p.m_dL1L},
        {"右側梁張出し幅 L1R", p.m_dL1R},   {"直角方向梁下端幅 L2", p.m_dL2},
        {"直角方向柱幅 L3", p.m_dL3},
    };
    dimension_bounds::AddFootingDimensions(model.GetFootingShapeRecord(), all);
    return all;
}

namespace {

// The earth pressures behind the step whose forces are entered ("土圧力を入力する"; the pier counts any
// method but 0 as entered): the column's records at level 1 and 2, the stability's and footing's
// level-1 record and, with its own level-2 data, their level-2 one. Computed coefficients are left
// alone.
void AddStepEarthPressures(const CTarvoPCalc& model, std::vector<BoundedValue>& out) {
    using earth_press_force_bounds::Table;
    ForEachStepRecord(model, [&](const ComputedStepRecord& r) {
        if (r.record.m_nInputMethod == 0) return;
        earth_press_force_bounds::AddEnteredForces(r.record, r.column ? Table::ColumnForces : Table::LineForces,
                                                   !r.level1, r.name, g_UnitSystem, out);
    });
}

// The arbitrary loads ("任意荷重の設定"), each with the rows its form shows.
void AddAnyloads(const CTarvoPCalc& model, std::vector<BoundedValue>& out) {
    CAnyloadInfo load;
    for (std::size_t i = 0; i < model.GetAnyloadCount(); ++i)
        if (model.GetAnyload(load, static_cast<std::ptrdiff_t>(i))) anyload_bounds::AddAnyload(load, i, g_UnitSystem, out);
}

// The values of the tables; every one, or the superstructure reactions only where they lie outside.
std::vector<BoundedValue> Collect(const CTarvoPCalc& model, bool every, bool prices) {
    std::vector<BoundedValue> all = PierDimensions(model);
    AddQuantityData(model, all);
    AddPileArrangement(model, all);
    AddUnitWeights(model, all);
    AddSeismicCoefficients(model, all);
    AddMaterials(model, all);
    AddSuperloads(model, every, all);
    AddStepEarthPressures(model, all);
    AddComputedStepEarthPressures(model, all);
    AddComputedStepEarthStates(model, all);
    AddComputedStepEarthDetails(model, all);
    AddAnyloads(model, all);
    AddPierPileReactions(model, every, all);
    AddPierBearings(model, every, all);
    AddPierLevel2Options(model, all);
    AddPierRebar(model, every, all);
    AddPierShearBars(model, every, all);
    AddPierSeismicClasses(model, all);
    AddPierInertiaData(model, all);
    AddPierSurchargeSoil(model, all);
    AddPierInertiaCaseNumbers(model, all);
    for (int situation = 0; situation < 2; ++situation) {
        CWaterLevelInfo level;
        model.GetWaterLevel(level, situation);
        input_bounds::AddWaterLevel(level, situation, all);
    }
    // The ground data of a direct foundation, which its stability alone reads.
    if (model.GetFoundationType() == 0) {
        ground_data_bounds::AddSoilConstants(model.GetSafetyDirectInfo(), g_UnitSystem, all);
        ground_data_bounds::AddAllowables(model.GetSafetyDirectInfo(), g_UnitSystem, all);
    }
    if (model.GetFoundationType() == 0)
        ground_data_bounds::AddGroundExtras(model.GetSafetyDirectInfo(), g_CodeEdition, model.GetStepDirection(), g_UnitSystem, all);
    if (prices) AddUnitPrices(model, all);
    return all;
}

}  // namespace

std::vector<BoundedValue> PierInputValuesBesidesPrices(const CTarvoPCalc& model) { return Collect(model, true, false); }

std::vector<BoundedValue> PierInputValues(const CTarvoPCalc& model) { return Collect(model, true, true); }

bool PierInputWithinDialogs(const CTarvoPCalc& model) {
    return input_bounds::WithinDialogs(Collect(model, false, true));
}

bool CheckPierInput(const CTarvoPCalc& model, input_bounds::When when, input_bounds::Below below) {
    return input_bounds::CheckWithinDialogs(Collect(model, false, true), when, below);
}

}  // namespace pier::calc
