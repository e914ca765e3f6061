/*
 * Gathers the values of the pile model that plain member-wise assignment can copy: numbers, fixed
 * arrays, strings and records held by value. Input settings and computed results stand side by
 * side, so a calculation reads some members and writes others of the same object. The kH
 * calculation, for example, chooses its rule from the settings and leaves the width and the
 * averaged section values here. The initialisers are the state of a model before anything is read
 * or entered.
 */
#pragma once
// The members of the pile-foundation analysis model that a copy takes by plain assignment: its
// options, settings, section values and scalar results, and the member records that copy by value.
// CSafetyPileInfo derives from it, so that its copy cannot forget a value. In the model's order;
// "stored only" marks values no operation of this program reads.

#include "common/model/soil/earth_press_info.h"
#include "common/pile/analysis/pile_analysis_inputs.h"
#include "common/pile/arrangement/pile_arrangement.h"
#include "common/pile/bearing/pile_bearing_info.h"
#include "common/pile/front/footing_front_resist.h"
#include "common/pile/front/resist_footing_front.h"
#include "common/pile/level2/lv2_limits.h"
#include "common/pile/level2/lv2_model_records.h"
#include "common/pile/level2/lv2_pile_base_info.h"
#include "common/pile/results/pile_form.h"
#include "common/pile/results/pile_stress_results.h"
#include "common/rc/level2/rc_segment_records.h"

#include <array>
#include <cstdint>
#include <string>

// A member added here is copied with the others without further code. That holds only for types
// whose own assignment makes a full copy, so an owning pointer does not belong here.
struct SafetyPileSettings {
    std::int32_t m_version = 25;  // object version; written as 25
    std::int32_t m_pileBodyCheckDone = 0;
    std::int32_t m_followUpValid = 0;
    std::int32_t m_considerSoilReduction = 0;
    std::int32_t m_displacementPosition = 0;
    std::int32_t m_khInputMode = 0;  // 1 kH entered per stratum, 0 derived from E0
    // Passed with the spring state to GetE0Alpha, which gives the α that multiplies E0.
    std::int32_t m_e0Method = 3;
    std::int32_t m_reductionTarget = 0;
    // 1 gives the per-layer rule and so skips the search for a common width. It has no effect when
    // kH is entered or g_CodeEdition is 0.
    std::int32_t m_khPerLayer = 0;
    std::int32_t m_seismicKhRule = 0;
    double m_seismicKhFactor = 2.0;
    std::int32_t m_seismicKvRule = 0;
    double m_seismicKvFactor = 2.0;
    std::int32_t m_variableSection = 0;
    std::int32_t m_extraDepthOn = 0;
    double m_extraDepth = 0.0;
    // At 1, SpringDiameter is called with its flag off when the pieces are formed.
    std::int32_t m_keepSteelDiameter = 0;
    std::int32_t m_kvLengthMode = 0;
    std::int32_t m_kvMinTenD = 0;
    // 0 takes m_soilCementStrength for the pile; any other value takes the mean of the sand and
    // clay strengths over the embedment.
    std::int32_t m_soilCementByLayer = 0;
    std::int32_t m_compositeStiffness = 0;
    double m_soilCementStrength = 1.0;
    // This and the clay value also give each piece its second modulus, 500 times the strength: 500
    // for 1.0 and 375 for 0.75.
    double m_soilCementStrengthSand = 1.0;
    double m_soilCementStrengthClay = 0.75;
    double m_soilCementValue = 21.0;  // stored only
    std::array<std::int32_t, 11> m_documentSettings{0, 0, 0, 1, 0, 0, 1, 3, 0, 0, 0};  // stored only
    std::string m_title;  // stored only
    std::int32_t m_groupEffect = 0;
    std::int32_t m_groupFactorsEntered = 0;
    std::int32_t m_footingFrontResistance = 0;
    std::int32_t m_displacementDependentKh = 0;
    std::int32_t m_refDisplacementEntered = 0;
    double m_refDisplacement = 10.0;  // mm
    std::int32_t m_upperDisplacementEntered = 0;
    double m_upperDisplacement = 10.0;  // mm
    double m_lowerDisplacement = 1.0;   // mm
    std::int32_t m_lateralFlowMode = 0;
    std::int32_t m_level2Done = 0;
    std::array<std::int32_t, 7> m_level2SettingsA{1, 0, 0, 0, 0, 0, 1};  // stored only
    std::int32_t m_level2SettingB = 1;
    std::int32_t m_level2SettingC = 1;
    std::int32_t m_level2SettingD = 0;
    std::int32_t m_level2SettingE = 1;
    std::int32_t m_level2SettingF = 1;
    double m_level2Ratio = 0.5;
    std::array<std::int32_t, 5> m_level2SettingsG{};
    std::array<std::int32_t, 3> m_level2SettingsH{1, 0, 0};
    std::int32_t m_level2Switches[2][2][2] = {{{1, 1}, {1, 1}}, {{1, 1}, {1, 1}}};
    std::array<double, 3> m_level2Values{1.0, 5.0, 1.0};
    std::array<std::int32_t, 2> m_level2SettingsI{};
    std::array<std::int32_t, 2> m_level2PerDirection{};
    std::int32_t m_level2SettingJ = 1;
    std::int32_t m_level2SettingK = 1;
    std::int32_t m_level2SettingL = 0;
    double m_level2ValueM = 0.0;
    double m_level2ValueN = 0.0;
    std::array<std::int32_t, 6> m_level2SettingsO{};
    std::array<double, 2> m_level2PairA{};
    std::array<double, 2> m_level2PairB{};
    double m_level2ValueP = 0.0;
    std::int32_t m_level2SettingQ = 0;
    CMaxValueForFig m_maxValues;
    std::int32_t m_headConditions = 0;  // 1 rigid only, 2 hinged only, otherwise both
    std::int32_t m_tipCondition = 0;
    std::int32_t m_constructionMethod = 0;
    std::int32_t m_pileKind = 5;
    // The soil-cement strength is passed to the pile segment only while this is 1.
    std::int32_t m_computeKv = 1;
    // Handed to the spring calculation with its other options, whichever kH rule applies.
    double m_oldKhWidth = 1.0;
    // Common loading width, stored by CalcSubgradeReaction after a converged search; the other kH
    // rules leave it as it was.
    double m_bh = 0.0;
    std::int32_t m_reducedStateActive = 0;
    std::array<std::int32_t, 2> m_groundLayer{};
    std::array<double, 2> m_groundDepth{};
    std::int32_t m_groundLayerAlt = 0;
    double m_groundDepthAlt = 0.0;
    std::array<std::int32_t, 2> m_groundLayerAlt2{};
    std::array<double, 2> m_groundDepthAlt2{};
    double m_kvLengthInput = 0.0;
    // Metres, measured from the pile's upper end and including the protrusion.
    double m_pileLength = 0.0;
    double m_headEmbedment = 0.0;
    // Metres of pile above the ground, and so the depth at which the first stratum begins.
    double m_protrusion = 0.0;
    // Metres over which the soil-cement strength is averaged; the last stratum is taken to reach
    // its end.
    double m_embedmentLength = 0.0;
    double m_strataValue = 0.0;
    std::array<CSafetyPileAllowed, 3> m_allowable;  // normal, seismic, reduced state
    // First diameter of the loading-width search, unless the pile uses its design diameter.
    double m_diameter = 0.0;  // mm
    double m_area = 0.0;
    double m_inertia = 0.0;
    double m_modulus = 0.0;
    // This and the other averages are by-products of the loading-width search: means over the last
    // depth it evaluated, not over the whole pile.
    double m_avgDiameter = 0.0;
    double m_avgInertia = 0.0;
    double m_avgModulus = 0.0;
    // kH at the last step of the loading-width search, computed with the α of state 0.
    double m_kh = 0.0;
    std::array<double, 3> m_kv{};
    // In mm, like m_diameter; the spring calculation divides it by 10 outside SI units.
    double m_designDiameter = 0.0;
    double m_designArea = 0.0;
    double m_designInertia = 0.0;
    double m_designModulus = 0.0;
    // Average of the second material, which adds to the bending stiffness only for a composite
    // pile.
    double m_avgInertia2 = 0.0;
    double m_avgModulus2 = 0.0;
    double m_kvDiameter = 0.0;
    double m_kvLength = 0.0;
    double m_kvCoefficient = 0.0;
    double m_kvModulus = 0.0;
    double m_kvArea = 0.0;
    double m_kvModulus2 = 0.0;
    double m_kvArea2 = 0.0;
    double m_kvExtra = 0.0;                     // stored only
    std::array<std::int32_t, 2> m_kvExtraFlags{};  // stored only
    CFootingFrontResistInfo m_frontResistance;
    CPileBearingInfo m_bearing;
    std::int32_t m_extraSetting = 0;  // stored only
    double m_extraValue = 0.0;        // stored only
    std::int32_t m_hasBoringLog = 0;
    std::string m_boringLogName;
    double m_value3144 = 0.0;  // stored only
    std::array<CPileMomentStressResult, 2> m_momentStress;
    CPileArrangement m_arrangement;
    CPileForm m_form;
    CRcSegmentBase m_headSection;
    CLV2PileBaseInfo m_level2Base;
    CResistFootingFrontInfo m_level2FrontResistance;
    CLV2PilePushPullLimit m_pushPullLimit;
    CLV2PileDistancePrasticLimit m_spacingLimit;
    CEarthPressInfo m_earthPressure{0, 0, 10.0};
    CSafetyLV2AbutInfo m_level2Topic;
    std::int32_t m_reducibleLayerPresent = 0;
    std::array<std::int32_t, 2> m_level2WeakLayer{};
    std::int32_t m_level2StateA = 0;
    std::int32_t m_level2StateB = 0;
    std::int32_t m_reserved = 0;
};
