/*
 * Adds up, per load case, the V and M that the overhang beyond a footing section receives, filling
 * one force table and one summary per case. Terms that do not depend on the case are computed once
 * before the loop; the rest are computed inside it from the case's result. BuildFootingForceTables
 * walks the safety results of the section's direction, CalcFootingSectionForces the level-2 cases
 * of a pile foundation. Both send each term through a CaseTable, so the element in the table and
 * the running sums stay in step. Return 1 is success; a 0 part-way leaves the tables and summaries
 * of earlier cases filled.
 */
#include "abutment/calc/footing/section_force_tables.h"

#include "abutment/model/tolerances.h"
#include "abutment/calc/positions/footing_check_geometry.h"
#include "abutment/calc/stability/stability_forces.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/forces/force_kind.h"
#include "common/pile/stability/eq_case_root.h"
#include "common/model/soil/water_level_info.h"
#include "common/pile/stability/safety_results.h"

namespace abutment::calc {

namespace section_tables_detail {

// One case's table and its running V and M (the upward loads taken away).
class CaseTable {
public:
    // The table is borrowed, not owned, and is null when the caller gave no table source.
    explicit CaseTable(CForceTableRoot* table) : m_table(table) {}

    // False when the element is refused.
    bool Add(int kind, const CForceList& term) {
        // The sums change only after the element is accepted, so a refused term never shows up in
        // v and m.
        if (AddSectionForceElement(m_table, kind, term) == 0) return false;
        // These three terms arrive as positive upward magnitudes, so the sums subtract them: a
        // self weight of V 300 followed by a buoyancy of V 40 leaves v = 260. A new upward kind
        // must be listed here, or it would be added as a load.
        const bool upward = kind == ForceKind::Buoyancy || kind == ForceKind::GroundReaction ||
                            kind == ForceKind::PileReaction;
        const double sign = upward ? -1.0 : 1.0;
        v += sign * term.m_dV;
        m += sign * term.m_dMx;
        return true;
    }

    double v = 0.0;
    double m = 0.0;

private:
    CForceTableRoot* m_table;
};

// The table of case i emptied, or null (fail) when the source cannot give it; without a source no
// table and no failure.
CForceTableRoot* TakeCaseTable(const SectionTableSource& tables, std::size_t i, bool& fail) {
    // Null has two meanings for the caller, no source or a failed source, and fail is what tells
    // them apart; it is therefore reset before the first return.
    fail = false;
    if (!tables) return nullptr;
    CForceTableRoot* table = tables(i);
    if (table == nullptr) {
        fail = true;
        return nullptr;
    }
    // With reuse the source may hand back a table filled by an earlier run, whose elements would
    // otherwise be counted beside the new ones.
    table->RemoveAll();
    return table;
}

// The soil-on-footing switch of the lower-tension side.
bool SurchargeActs(const CTarvoACalc& model, int lowerTension, FootingOptionField option) {
    // Shape 0 means no soil on the footing. Otherwise the soil always acts unless lowerTension is
    // set, when the given option decides; the two builders pass different options.
    if (model.GetSoilBlock().m_nShape == 0) return false;
    return lowerTension == 0 || model.GetFootingOptionRecord().Get(option) != 0;
}

// The hook's surcharge term, else the overhang's own.
OverhangSurchargeTerm SurchargeTermOf(const FootingTableHooks& hooks) {
    if (hooks.surcharge) return hooks.surcharge;
    return [](CTarvoACalc& model, int section, double x, double gamma, double level, CForceList& out) {
        CalcOverhangSurcharge(model, section, x, gamma, level, out);
    };
}

// The hook's arbitrary-load term, else the overhang's own.
using AnyloadTerm = std::function<int(CTarvoACalc&, int, double, int, int, int, CForceList&)>;
// Unlike the full function, the term has no entries argument, so the default leaves the report's
// list out.
AnyloadTerm AnyloadTermOf(const FootingTableHooks& hooks) {
    if (hooks.anyloads) return hooks.anyloads;
    return [](CTarvoACalc& model, int section, double x, int caseIndex, int inertia, int buoyancy, CForceList& out) {
        return CalcOverhangAnyloads(model, section, x, caseIndex, inertia, buoyancy, out);
    };
}

}  // namespace section_tables_detail

using namespace section_tables_detail;

// The leading :: reaches the function of the same name in the global namespace, with Refuse fixed
// as the answer to an unlisted kind. CaseTable::Add reads a result of 0 as refusal.
int AddSectionForceElement(CForceTableRoot* table, int kind, const CForceList& term) {
    return ::AddSectionForceElement(table, kind, term, UnlistedSectionKind::Refuse);
}

// The clearing happens here, when the source is made, not when a table is first asked for. The
// returned source holds a reference to tables, which must outlive it.
SectionTableSource TablesOf(SectionForceTables& tables, int reuse) {
    if (reuse == 0) tables.Clear();
    return [&tables](std::size_t index) { return tables.GetOrCreate(index); };
}

// Level-1 build for both foundation types: the reaction comes from the piles or from the ground
// pressure by GetFoundationType. With no results for the direction it returns 1 and leaves
// summaries empty.
int BuildFootingForceTables(CTarvoACalc& model, const SectionTableSource& tables, const FootingTableRequest& request,
                            CForceListRoot* summaries, const FootingTableHooks& hooks) {
    if (summaries != nullptr) summaries->RemoveAll();
    const int section = request.section;
    const double x = request.x;
    const int direction = GetFootingSectionDirection(section);
    const bool pileFoundation = model.GetFoundationType() != 0;
    const bool heel = IsHeelSection(model, section) != 0;

    CForceList s1, s2, s3;
    CalcOverhangSelfWeight(model, section, x, s1);
    if (heel) CalcOverhangBackfill(model, section, x, s2);
    const OverhangSurchargeTerm surcharge = SurchargeTermOf(hooks);
    const bool withSurcharge = SurchargeActs(model, request.lowerTension, kFootLowerSurcharge);
    if (withSurcharge) {
        std::array<double, CTarvoACalc::kUnitWeightCount> w{};
        model.GetUnitWeights(w);
        // The cap of -1 takes the soil's whole height; the buoyancy term further down passes its
        // own level to the same function.
        surcharge(model, section, x, w[CTarvoACalc::kWeightSurchargeSoil], -1.0, s3);
    }

    const int count = model.GetSafetyResultCount(direction);
    for (int i = 0; i < count; ++i) {
        const CTarvoSafetyBase* result = model.FindSafetyResult(direction, i);
        if (result == nullptr) return 0;
        const CTarvoCalcCaseInfo* loadCase = model.GetCalcCases().GetCalcCase(direction, result->GetCaseIndex());
        if (loadCase == nullptr) return 0;
        // Seismic is read from the case definition and picks both the overload variant and the
        // water record (0 ordinary, 1 seismic), while the summary and the arbitrary loads take the
        // inertia direction from the result.
        const bool seismic = loadCase->m_inertiaDirection != CaseInertiaDirection::None;
        const bool water = result->GetBuoyancy() != 0;

        bool fail = false;
        CForceTableRoot* table = TakeCaseTable(tables, static_cast<std::size_t>(i), fail);
        if (fail) return 0;
        CaseTable sums(table);
        CForceList summary;
        summary.m_nDirection = direction;
        summary.m_nCaseIndex = result->GetCaseIndex();
        summary.m_nCaseValue = loadCase->m_nCaseOption;
        summary.m_nInertiaDirection = result->GetInertiaDirection();
        summary.m_nBuoyancy = result->GetBuoyancy();

        if (!sums.Add(ForceKind::Body, s1)) return 0;
        if (heel && !sums.Add(ForceKind::Backfill, s2)) return 0;
        if (withSurcharge && !sums.Add(ForceKind::SurchargeSoil, s3)) return 0;
        // Three conditions must hold: the section is the heel, the case carries an overload, and
        // the overload is applied in this case.
        if (heel && loadCase->m_nOverload != 0 && IsOverloadApplied(model, direction, result->GetCaseIndex()) != 0) {
            CForceList overload;
            CalcOverhangOverload(model, section, x, seismic ? 1 : 0, overload);
            // An overload with V at or below the tolerance is left out without failing the build;
            // above it, a refused element ends the build.
            if (overload.m_dV > tolerance::kLoad && !sums.Add(ForceKind::AbutmentSurchargeLoad, overload)) return 0;
        }
        if (water) {
            CForceList buoyancy;
            const OverhangSurchargeTerm none;
            // An empty function makes the buoyancy skip the surcharge part, so soil that was not
            // counted as weight is not reduced for water either.
            CalcOverhangBuoyancy(model, section, x, seismic ? 1 : 0, buoyancy, withSurcharge ? surcharge : none);
            if (!sums.Add(ForceKind::Buoyancy, buoyancy)) return 0;
        }
        CForceList pressure;
        // The returned kind (7 or 9) is also the kind under which the element is entered; 0 means
        // there is nothing to enter.
        const int pressureKind = CalcOverhangEarthPressure(model, section, x, *result, pressure);
        if (pressureKind != 0 && !sums.Add(pressureKind, pressure)) return 0;

        if (table != nullptr) {
            // -1 in both attributes marks a case without pile rows; a pile foundation overwrites
            // them with the first counted row and the number of entries, which is 0 when no pile
            // is counted.
            table->SetAttribute(-1);
            table->SetAttribute2(-1);
        }
        double summaryM = sums.m;
        if (pileFoundation) {
            const CPileReactRoot* reactions = result->GetPileReactRoot();
            if (reactions == nullptr) return 0;
            OverhangPileOptions options;
            options.referenceLevel = request.referenceD;
            options.level1 = 1;
            options.pileOption = request.pileOption;
            CForceList piles;
            int firstRow = -1;
            const int counted = CalcOverhangPileReactions(model, section, x, *reactions, options, piles, firstRow);
            if (counted < 0) return 0;
            if (table != nullptr) {
                table->SetAttribute(firstRow);
                table->SetAttribute2(counted);
            }
            if (counted >= 1 && summaries != nullptr) {
                CForceList second;
                int unused = -1;
                // A second pass over the same piles with the moments taken about referenceE. It
                // fills summary values alone and does not touch the table or the sums.
                options.referenceLevel = request.referenceE;
                if (CalcOverhangPileReactions(model, section, x, *reactions, options, second, unused) < 0) return 0;
                summary.m_dValue1 = second.m_dV;
                // Moves the moment by secondPosition: V 500, position 0.4 and M 300 give 500 · 0.4
                // + 300 = 500. The reaction is not negated here, unlike in the sums.
                summary.m_dValue2 = second.m_dV * request.secondPosition + second.m_dMx;
            }
            if (!sums.Add(ForceKind::PileReaction, piles)) return 0;
            summaryM -= piles.m_dMx;
        } else {
            CForceList ground;
            CalcOverhangGroundReaction(model, section, x, *result, ground);
            if (!sums.Add(ForceKind::GroundReaction, ground)) return 0;
            summaryM -= ground.m_dMx;
        }
        {
            CForceList anyloads;
            const int loads = AnyloadTermOf(hooks)(model, section, x, result->GetCaseIndex(),
                                                   result->GetInertiaDirection(), result->GetBuoyancy(), anyloads);
            // Negative means a missing case or load and fails the build; 0 means no load
            // contributed, and then no element is entered.
            if (loads < 0) return 0;
            if (loads > 0) {
                if (!sums.Add(ForceKind::Anyload, anyloads)) return 0;
                summaryM += anyloads.m_dMx;
            }
        }
        summary.m_dSum1 = summaryM;
        summary.m_dV = sums.v;
        summary.m_dMx = sums.m;
        if (summaries != nullptr && !summaries->AddForceList(summary)) return 0;
    }
    return 1;
}

// Level-2 build, for pile foundations; a direct foundation returns 0 before summaries is touched.
// The prepareLevel2 hook runs before any term is computed and can stop the build by returning 0.
int CalcFootingSectionForces(CTarvoACalc& model, const SectionTableSource& tables, const FootingTableRequest& request,
                             CForceListRoot* summaries, const FootingTableHooks& hooks) {
    if (model.GetFoundationType() == 0) return 0;
    if (summaries != nullptr) summaries->RemoveAll();
    const int section = request.section;
    const double x = request.x;
    const int direction = GetFootingSectionDirection(section);
    if (hooks.prepareLevel2 && hooks.prepareLevel2(model, section) == 0) return 0;
    const bool heel = IsHeelSection(model, section) != 0;
    const CFootingOption& options = model.GetFootingOptionRecord();
    const OverhangSurchargeTerm surcharge = SurchargeTermOf(hooks);
    const bool surchargeDry = SurchargeActs(model, request.lowerTension, kFootLowerBarsSurcharge);
    // With water the soil needs a second option besides the dry condition. When that is off, a
    // case with water drops both the soil's weight and its buoyancy part, while a dry case still
    // counts the weight.
    const bool surchargeWet = surchargeDry && options.Get(kFootBuoyancySurcharge) != 0;

    CForceList s1, s2, s3;
    CalcOverhangSelfWeight(model, section, x, s1);
    if (heel) CalcOverhangBackfill(model, section, x, s2);
    if (surchargeDry) {
        std::array<double, CTarvoACalc::kUnitWeightCount> w{};
        model.GetUnitWeights(w);
        surcharge(model, section, x, w[CTarvoACalc::kWeightSurchargeSoil], -1.0, s3);
    }
    CWaterLevelInfo seismicWater;
    // Level 2 uses the seismic water record throughout, so it is read once; dry cases pass -1 in
    // place of its height.
    model.GetWaterLevel(seismicWater, 1);

    // The level-1 case whose arbitrary loads stand for the dead loads of every level-2 case
    // ("任意死荷重を計算する荷重ｹｰｽ").
    const int deadLoadCase = model.GetHorizontEnduranceInfo().m_data[direction != 0 ? 1 : 0].m_nCaseIndex;
    CEqCaseRoot& cases = model.GetEqCaseRoot();
    const int count = cases.GetCaseCount(direction);
    for (int i = 0; i < count; ++i) {
        CTarvoSafetyLV2Base* eqCase = cases.GetCase(direction, i);
        if (eqCase == nullptr) return 0;
        bool fail = false;
        CForceTableRoot* table = TakeCaseTable(tables, static_cast<std::size_t>(i), fail);
        if (fail) return 0;
        const bool water = eqCase->GetBuoyancy() != 0;
        if (table != nullptr) {
            // The case index stored is that of the level-1 dead-load case, the same for all
            // level-2 cases; inertia direction, buoyancy, motion type and soil constant case tell
            // the tables apart.
            table->SetCaseIndex(deadLoadCase);
            table->SetInertiaDirection(eqCase->GetInertiaDirection());
            table->SetBuoyancy(eqCase->GetBuoyancy());
            table->SetGroundMotionType(eqCase->GetGroundMotionType());
            table->SetSoilConstantCase(eqCase->GetSoilConstantCase());
        }
        CaseTable sums(table);
        if (!sums.Add(ForceKind::Body, s1)) return 0;
        if (heel && !sums.Add(ForceKind::Backfill, s2)) return 0;
        if ((water ? surchargeWet : surchargeDry) && !sums.Add(ForceKind::SurchargeSoil, s3)) return 0;
        if (water) {
            CForceList buoyancy;
            const OverhangSurchargeTerm none;
            CalcOverhangBuoyancy(model, section, x, 1, buoyancy, surchargeWet ? surcharge : none);
            if (!sums.Add(ForceKind::Buoyancy, buoyancy)) return 0;
        }
        CForceList pressure;
        OverhangSpreadRecord spread;
        if (CalcOverhangEqEarthPressure(model, section, x, eqCase->GetGroundMotionType(),
                                        water ? seismicWater.m_dHw : -1.0, pressure, &spread) != 0) {
            // The kind follows the side the spread reports: the abutment back for the heel, the
            // step back otherwise.
            const int kind = spread.abutmentBack != 0 ? ForceKind::AbutmentEarthPressure : ForceKind::StepEarthPressure;
            if (!sums.Add(kind, pressure)) return 0;
            EarthPressCaseTables& flags = model.GetEarthPressTables();
            auto& table2 = spread.abutmentBack != 0 ? flags.eqAbutmentBack : flags.eqStepBack;
            const int handling = options.Get(kFootLevel2EarthPressure);
            // Marks in the model which earth-pressure table this case drew on: handling 1 sets
            // index 0, handlings 2 and 3 index 1, and the last index is 1 with water. With
            // handling 3 and water, [0][1][1] is set. Flags are only set here, not cleared.
            table2[0][handling == 1 ? 0 : 1][water ? 1 : 0] = 1;
        }
        const CPileReactRoot* reactions = eqCase->GetPileReactRoot();
        if (reactions == nullptr) return 0;
        OverhangPileOptions pileOptions;
        pileOptions.referenceLevel = request.referenceD;
        // Selects the level-2 setting for whether horizontal reactions and head moments count.
        pileOptions.level1 = 0;
        pileOptions.pileOption = request.pileOption;
        CForceList piles;
        int firstRow = -1;
        if (CalcOverhangPileReactions(model, section, x, *reactions, pileOptions, piles, firstRow) < 0) return 0;
        if (!sums.Add(ForceKind::PileReaction, piles)) return 0;
        const int level1Case = deadLoadCase;
        // Without the option, or with a negative or unknown case index, the dead loads are skipped
        // and the build goes on.
        if (options.Get(kFootDeadAnyloads) != 0 && level1Case >= 0 &&
            model.GetCalcCases().GetCalcCase(direction, level1Case) != nullptr) {
            CForceList anyloads;
            // Inertia direction 0 is passed whatever the case's own direction, so loads that
            // follow the inertia are not reversed; buoyancy still follows the level-2 case.
            const int loads = AnyloadTermOf(hooks)(model, section, x, level1Case, 0, eqCase->GetBuoyancy(), anyloads);
            if (loads < 0) return 0;
            if (loads > 0 && !sums.Add(ForceKind::Anyload, anyloads)) return 0;
        }
        if (summaries != nullptr) {
            CForceList summary;
            summary.m_nDirection = direction;
            summary.m_nCaseIndex = level1Case;
            summary.m_nInertiaDirection = eqCase->GetInertiaDirection();
            summary.m_nBuoyancy = eqCase->GetBuoyancy();
            summary.m_dV = sums.v;
            summary.m_dMx = sums.m;
            if (!summaries->AddForceList(summary)) return 0;
        }
    }
    return 1;
}

}  // namespace abutment::calc
