#include "abutment/calc/checks/abutment_input_bounds.h"

#include "abutment/calc/checks/abutment_device_bar_bounds.h"
#include "abutment/calc/checks/abutment_earth_input_bounds.h"
#include "abutment/calc/checks/abutment_earth_detail_bounds.h"
#include "abutment/calc/checks/abutment_earth_state_bounds.h"
#include "abutment/calc/checks/abutment_load_option_bounds.h"
#include "abutment/calc/checks/abutment_parapet_grid_bounds.h"
#include "abutment/calc/checks/abutment_pile_reaction_bounds.h"
#include "abutment/calc/checks/abutment_rebar_bounds.h"
#include "abutment/calc/checks/abutment_stored_index_bounds.h"
#include "abutment/calc/checks/abutment_wall_design_bounds.h"
#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/model/loads/calc_case_info.h"
#include "abutment/model/root/tarvo_acalc.h"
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

#include <cmath>

namespace abutment::calc {

namespace {

using input_bounds::BoundedValue;
using input_bounds::Range;

// The quantity data dialog "数量計算ﾃﾞｰﾀ" (415): every value from 0, both bounds included.
void AddQuantityData(const CTarvoACalc& model, std::vector<BoundedValue>& out) {
    const auto& values = model.GetVolume().m_dValues;
    const auto value = [&](int index) { return values[static_cast<std::size_t>(index)]; };
    // A value below 0 is named on reading; the quantity calculation names it in its own words (the
    // excavation line).
    const auto upTo = [](double upper) {
        Range range{0.0, upper, false, false, false};
        range.namedByCalculation = true;
        return range;
    };
    out.push_back({"斜面の勾配 α", value(CTarvoVolume::kSlopeAngleValue), upTo(85.0), "度"});
    out.push_back({"竪壁中心・底版下面からの掘削深さ Ｈ", value(CTarvoVolume::kExcavationDepthValue), upTo(10000.0), "m"});
    out.push_back({"掘削余裕幅 ｄ", value(CTarvoVolume::kExcavationMarginValue), upTo(10000.0), "m"});
    out.push_back({"掘削勾配(1:n) ｎ", value(CTarvoVolume::kExcavationSlopeValue), upTo(1000.0), ""});
    out.push_back({"ｺﾝｸﾘｰﾄ1m3当りの鉄筋量(竪壁部)", value(CTarvoVolume::kWallRebarRateValue), upTo(1000.0), "tf/m3"});
    out.push_back({"ｺﾝｸﾘｰﾄ1m3当りの鉄筋量(底版部)", value(CTarvoVolume::kFootingRebarRateValue), upTo(1000.0), "tf/m3"});
}

// The pile arrangement dialog (697) of a pile foundation: D up to 100 m. The dialog refuses 0 as
// well, but 0 is also a new pile foundation's diameter, not entered yet, which the pile
// calculations ask for themselves: it blocks nothing else.
void AddPileArrangement(const CTarvoACalc& model, std::vector<BoundedValue>& out) {
    if (model.GetFoundationType() == 0) return;
    out.push_back({"杭径 D", model.GetPileArrangement().m_dDiameter, Range{0.0, 100.0, false, false}, "m"});
    pile_row_bounds::AddPileRows(model.GetPileArrangement(), out);
}

// The unit-weight sheet "単位重量の設定": the two concretes, water and the four soils, each wet and
// submerged (the submerged weight at the slot after the wet one).
void AddUnitWeights(const CTarvoACalc& model, std::vector<BoundedValue>& out) {
    std::array<double, CTarvoACalc::kUnitWeightCount> weights{};
    model.GetUnitWeights(weights);
    const std::string unit = input_bounds::UnitWeightUnit(g_UnitSystem);
    const auto add = [&](const char* page, const char* label, int slot, bool submerged) {
        // A weight that is not a number is the stability check's to name, as one below 0.
        if (std::isnan(weights[static_cast<std::size_t>(slot)])) return;
        out.push_back({input_bounds::UnitWeightName(page, label, submerged), weights[static_cast<std::size_t>(slot)],
                       input_bounds::kUnitWeight, unit});
    };
    add("コンクリート", "竪壁部", CTarvoACalc::kWeightWallConcrete, false);
    add("コンクリート", "底版部", CTarvoACalc::kWeightFootingConcrete, false);
    add("水", "水", CTarvoACalc::kWeightWater, false);
    const struct {
        const char* label;
        int slot;
    } soils[] = {{"支持地盤", CTarvoACalc::kWeightBearingGround},
                 {"上載土", CTarvoACalc::kWeightSurchargeSoil},
                 {"裏込め土", CTarvoACalc::kWeightBackfill},
                 {"段差背面土圧用", CTarvoACalc::kWeightStepBackSoil}};
    for (const auto& soil : soils) {
        add("土", soil.label, soil.slot, false);
        add("土", soil.label, soil.slot + 1, true);
    }
}

// The horizontal seismic coefficients' sheet "水平震度の設定", one page a direction, in the model's
// pair order (the bridge axis at 2 × pair, across at 2 × pair + 1).
void AddSeismicCoefficients(const CTarvoACalc& model, std::vector<BoundedValue>& out) {
    std::array<double, CTarvoACalc::kSeismicCoefficientCount> coefficients{};
    model.GetSeismicCoefficients(coefficients);
    const struct {
        const char* label;
        int pair;
    } rows[] = {{"竪壁部", CTarvoACalc::kPairWallConcrete},     {"底版部", CTarvoACalc::kPairFootingConcrete},
                {"支持地盤", CTarvoACalc::kPairBearingGround},  {"上載土", CTarvoACalc::kPairSurchargeSoil},
                {"裏込め土", CTarvoACalc::kPairBackfill},       {"段差背面土圧用", CTarvoACalc::kPairStepBackSoil}};
    for (int direction = 0; direction < 2; ++direction)
        for (const auto& row : rows)
            out.push_back({input_bounds::SeismicCoefficientName(direction, row.label),
                           coefficients[static_cast<std::size_t>(row.pair * 2 + direction)],
                           input_bounds::kSeismicCoefficient, ""});
}

// The superstructure reactions' sheet "上部工反力の設定", one page a direction: the reactions its grid
// shows for the direction's input method (one bearing line), each case's increase factor, and the
// action position under V-X-H-Y.
// Unless `every` value is asked for, only a reaction outside its range is listed, its name made for
// its message alone (the result pane asks at every item, and an abutment may hold hundreds of cases).
void AddSuperloads(const CTarvoACalc& model, bool every, std::vector<BoundedValue>& out) {
    for (int direction = 0; direction < 2; ++direction) {
        CSuperloadMethod method;
        model.GetSuperloadMethod(method, direction);
        const int input = method.m_nInputMethod != 0 ? 1 : 0;
        if (input != 0) {
            const std::string page = direction == 0 ? "上部工反力 橋軸方向 " : "上部工反力 橋軸直角方向 ";
            out.push_back({page + "作用位置 Ｘ", method.m_dX, input_bounds::kSuperloadX, "m"});
            out.push_back({page + "作用位置 Ｙ", method.m_dY, input_bounds::kSuperloadY, "m"});
        }
        const CalcCaseLists& cases = model.GetCalcCases();
        for (int i = 0; i < cases.GetCalcCaseCount(direction); ++i) {
            const CTarvoCalcCaseInfo* c = cases.GetCalcCase(direction, i);
            if (c == nullptr) continue;
            if (every || !input_bounds::kAbutmentIncreaseFactor.Holds(c->m_dIncreaseFactor))
                out.push_back({input_bounds::IncreaseFactorName("荷重ケース", direction, static_cast<std::size_t>(i),
                                                                c->m_strName),
                               c->m_dIncreaseFactor, input_bounds::kAbutmentIncreaseFactor, ""});
            for (int quantity = 0; quantity < SuperloadQuantity::Count; ++quantity) {
                const double value = c->m_superload.GetValue(quantity);
                if (!input_bounds::SuperloadQuantityShown(input, quantity)) continue;
                if (!every && input_bounds::kSuperloadReaction.Holds(value)) continue;
                out.push_back({input_bounds::SuperloadReactionName(direction, static_cast<std::size_t>(i), c->m_strName,
                                                                   quantity),
                               value, input_bounds::kSuperloadReaction,
                               input_bounds::SuperloadReactionUnit(g_UnitSystem, quantity)});
            }
        }
    }
}

// The parapet's seat ("受台部の構造寸法": ＨR1, ＨR2, ＨR3, ＢR, 0 to 1000 m) and its T-load ("Ｔ荷重による
// 作用力": T from 0 to 100000, and without an approach slab a, b and W above 0 up to 100000 m; 0 is
// a value not entered yet, which the parapet's check names itself).
void AddParapet(const CTarvoACalc& model, std::vector<BoundedValue>& out) {
    const CParapetInfo& parapet = model.GetParapetInfo();
    const Range seat{0.0, 1000.0, false, false, true};
    out.push_back({"受台部 ＨR1", parapet.m_dHR1, seat, "m"});
    out.push_back({"受台部 ＨR2", parapet.m_dHR2, seat, "m"});
    out.push_back({"受台部 ＨR3", parapet.m_dHR3, seat, "m"});
    out.push_back({"受台部 ＢR", parapet.m_dBR, seat, "m"});
    const CTLoadInfo& t = parapet.m_tLoad;
    out.push_back({"Ｔ荷重 T", t.m_dT, Range{0.0, 100000.0, false, false, true}, g_UnitSystem == 1 ? "kN" : "tf"});
    if (parapet.m_nApproachSlab != 0) return;
    const Range side{0.0, 100000.0, true, false, false};
    out.push_back({"Ｔ荷重 a", t.m_dA, side, "m"});
    out.push_back({"Ｔ荷重 b", t.m_dB, side, "m"});
    out.push_back({"Ｔ荷重 W", t.m_dW, side, "m"});
}

// The earth pressures whose values "土圧の設定" takes as entered:
// - the coefficients of "土圧係数の設定" (KH and KV, each 常時 and 地震時, 0 to 1000 both included),
//   offered only on the level-1 records behind the abutment, the stability's and footing's
//   ("橋台背面土圧") and the wall's ("竪壁設計用土圧");
// - the forces per unit width of "土圧力の設定" (earth_press_force_bounds.h), on those and on the
//   level-1 record behind the step and the footing's level-2 records where they are records of their
//   own.
// Each only while it is the record's method; otherwise the calculations compute the coefficients.
void AddEnteredEarthPressures(const CTarvoACalc& model, std::vector<BoundedValue>& out) {
    const Range coefficient{0.0, 1000.0, false, false, true};
    ForEachOwnEarthPressRecord(model, [&](const OwnEarthPressRecord& r) {
        if (r.record.m_nInputMethod == 1) {
            earth_press_force_bounds::AddEnteredForces(r.record, earth_press_force_bounds::Table::LineForces,
                                                       !r.level1, r.name, g_UnitSystem, out);
            return;
        }
        if (r.record.m_nInputMethod != 2 || !r.abutmentBack || !r.level1) return;
        for (std::size_t state = 0; state < 2; ++state) {
            const std::string prefix = std::string(r.name) + (state == 0 ? " 常時 " : " 地震時 ");
            out.push_back({prefix + "水平土圧係数 ＫH", r.record.m_dKH[state], coefficient, ""});
            out.push_back({prefix + "鉛直土圧係数 ＫV", r.record.m_dKV[state], coefficient, ""});
        }
    });
}

// The fall-prevention device on the parapet, where it is installed ("落橋防止構造による作用力"): the
// buffer's H (or diameter D) and, rectangular, B, the spacing L and the height y from 0 to 1000 m;
// HF where it is entered and Sp where it is entered, 0 to 10000000. The device's checks name a
// buffer, a force, a height or an Sp not above 0 themselves ("…が設定されていません"); L only is named
// below 0 here. The count n is refused on reading already.
void AddFallPreventionDevice(const CTarvoACalc& model, std::vector<BoundedValue>& out) {
    const CParapetInfo& p = model.GetParapetInfo();
    if (p.HasDevice() == 0) return;
    const Range length{0.0, 1000.0, false, false, false};
    const Range force{0.0, 10000000.0, false, false, false};
    const std::string forceUnit = g_UnitSystem == 1 ? "kN" : "tf";
    const bool circle = p.m_nBufferShape == 0;
    out.push_back({circle ? "落橋防止構造 緩衝材の直径 Ｄ" : "落橋防止構造 緩衝材の縦幅 Ｈ", p.m_dBufferH, length, "m"});
    if (!circle) out.push_back({"落橋防止構造 緩衝材の横幅 Ｂ", p.m_dBufferB, length, "m"});
    out.push_back({"落橋防止構造 最外端間の鋼材間隔 Ｌ", p.m_dLs, Range{0.0, 1000.0, false, false, true}, "m"});
    if (p.m_nDeviceForceMode != 0) out.push_back({"落橋防止構造の設計に用いる地震力 ＨF", p.m_dHF, force, forceUnit});
    out.push_back({"落橋防止構造 橋座面からの作用位置 y", p.m_dY, length, "m"});
    if (p.m_nPunchingForceMode != 0) out.push_back({"落橋防止構造 設計押抜きせん断力 Ｓｐ", p.m_dSp, force, forceUnit});
}

// The materials of the parapet, the wall and the footing.
void AddMaterials(const CTarvoACalc& model, std::vector<BoundedValue>& out) {
    material_bounds::AddMaterialValues(model.GetParapetInfo().m_member.m_material, "ﾊﾟﾗﾍﾟｯﾄ", out);
    material_bounds::AddMaterialValues(model.GetWallInfo().m_member.m_material, "竪壁", out);
    material_bounds::AddMaterialValues(model.GetFootingMemberRecord().m_material, "底版", out);
}

// The unit prices of the cost grid "概算工費" (418), 0 to 10000000 yen both included: the six items
// it lists and prices.
void AddUnitPrices(const CTarvoACalc& model, std::vector<BoundedValue>& out) {
    const struct {
        int item;
        const char* name;
    } rows[] = {
        {CTarvoVolume::kConcreteWallItem, "単価 ｺﾝｸﾘｰﾄ 竪壁部"}, {CTarvoVolume::kConcreteFootingItem, "単価 ｺﾝｸﾘｰﾄ 底版部"},
        {CTarvoVolume::kFormworkItem, "単価 型枠 普通型枠"},      {CTarvoVolume::kRebarWallItem, "単価 鉄筋 竪壁部"},
        {CTarvoVolume::kRebarFootingItem, "単価 鉄筋 底版部"},   {CTarvoVolume::kExcavationItem, "単価 掘削 掘削"},
    };
    const CTarvoVolume& v = model.GetVolume();
    for (const auto& row : rows)
        out.push_back({row.name, v.m_dUnitPrice[static_cast<std::size_t>(row.item)],
                       Range{0.0, 10000000.0, false, false}, "円"});
}

}  // namespace

std::vector<BoundedValue> AbutmentDimensions(const CTarvoACalc& model) {
    const CTarvoStructWall& w = model.GetStructWallRecord();
    std::vector<BoundedValue> all = {
        {"竪壁全高 H", w.m_dH},       {"ﾊﾟﾗﾍﾟｯﾄ高 HP", w.m_dHP},  {"壁厚変化高 H1", w.m_dH1},
        {"壁厚変化高 H2", w.m_dH2},   {"ﾊﾟﾗﾍﾟｯﾄ幅 BP", w.m_dBP},  {"支承部幅 BS", w.m_dBS},
        {"竪壁下端幅 BW", w.m_dBW},   {"竪壁幅 LW", w.m_dLW},
    };
    dimension_bounds::AddFootingDimensions(model.GetFootingShapeRecord(), all);
    return all;
}

namespace {

// "竪壁中心位置の設定": the wall centre from the footing centre, X and Y from −1000 to 1000 m, both
// included (the wall's offset e that the stability, the footing and the figures take).
void AddWallOffsets(const CTarvoACalc& model, std::vector<BoundedValue>& out) {
    std::array<double, 2> offsets{};
    model.GetWallOffsets(offsets);
    const Range offset{-1000.0, 1000.0, false, false, true};
    out.push_back({"竪壁中心位置 底版中心～竪壁中心 X", offsets[0], offset, "m"});
    out.push_back({"竪壁中心位置 底版中心～竪壁中心 Y", offsets[1], offset, "m"});
}

// The arbitrary loads ("任意荷重の設定"), each with the rows its form shows.
void AddAnyloads(const CTarvoACalc& model, std::vector<BoundedValue>& out) {
    CAnyloadInfo load;
    for (std::size_t i = 0; i < model.GetAnyloadCount(); ++i)
        if (model.GetAnyload(load, static_cast<std::ptrdiff_t>(i))) anyload_bounds::AddAnyload(load, i, g_UnitSystem, out);
}

// The values of the tables; every one, or the superstructure reactions only where they lie outside.
std::vector<BoundedValue> Collect(const CTarvoACalc& model, bool every, bool prices) {
    std::vector<BoundedValue> all = AbutmentDimensions(model);
    AddWallOffsets(model, all);
    AddQuantityData(model, all);
    AddPileArrangement(model, all);
    AddUnitWeights(model, all);
    AddSeismicCoefficients(model, all);
    AddMaterials(model, all);
    AddSuperloads(model, every, all);
    AddParapet(model, all);
    AddFallPreventionDevice(model, all);
    AddEnteredEarthPressures(model, all);
    AddComputedEarthPressures(model, all);
    AddComputedEarthStates(model, all);
    AddComputedEarthDetails(model, all);
    AddAnyloads(model, all);
    AddAbutmentPileReactions(model, every, all);
    AddAbutmentRebar(model, every, all);
    AddAbutmentShearBars(model, every, all);
    AddFallPreventionDeviceBars(model, every, all);
    AddWallDesignData(model, all);
    AddParapetEpCoefficients(model, all);
    AddParapetAnyloads(model, all);
    AddWallOptions(model, all);
    AddLoadOptions(model, all);
    AddFootingLevel2CaseNumbers(model, all);
    AddWallHoopBarAreas(model, all);
    for (int situation = 0; situation < 2; ++situation) {
        CWaterLevelInfo level;
        model.GetWaterLevel(level, situation);
        input_bounds::AddWaterLevel(level, situation, all);
    }
    // The ground data of a direct foundation, which its stability alone reads.
    if (model.GetFoundationType() == 0) {
        ground_data_bounds::AddSoilConstants(model.GetSafetyDirectRecord(), g_UnitSystem, all);
        ground_data_bounds::AddAllowables(model.GetSafetyDirectRecord(), g_UnitSystem, all);
    }
    if (model.GetFoundationType() == 0)
        ground_data_bounds::AddGroundExtras(model.GetSafetyDirectRecord(), g_CodeEdition, model.GetStepDirection(), g_UnitSystem, all);
    if (prices) AddUnitPrices(model, all);
    return all;
}

}  // namespace

std::vector<BoundedValue> AbutmentInputValuesBesidesPrices(const CTarvoACalc& model) {
    return Collect(model, true, false);
}

std::vector<BoundedValue> AbutmentInputValues(const CTarvoACalc& model) { return Collect(model, true, true); }

bool AbutmentInputWithinDialogs(const CTarvoACalc& model) {
    return input_bounds::WithinDialogs(Collect(model, false, true));
}

bool CheckAbutmentInput(const CTarvoACalc& model, input_bounds::When when, input_bounds::Below below) {
    return input_bounds::CheckWithinDialogs(Collect(model, false, true), when, below);
}

}  // namespace abutment::calc
