/*
 * Writes the model in one straight pass, where the order of the statements is the stream format
 * and the version number decides which fields appear and in which form. Values come from the model
 * itself, from `OldModelFields` where the model no longer keeps the old form, or from fixed
 * numbers where neither has a field. Nested records write themselves through their own
 * `Serialize`, and lists go out as a count followed by their objects. Moving a statement or
 * changing a version limit therefore changes the bytes of the versions concerned.
 */
#pragma once
// A writer of the pile-foundation model's stream in the layout of any of its versions, written in
// the tests from the model's layout table, apart from the model's own reader and writer: the model's
// fields in their order and widths with the old forms that older versions hold, the member records
// by their own layouts (tested with their classes). It stands for the pile-foundation program that
// wrote the documents the pier program imports.

#include "common/pile/model/safety_pile_info.h"
#include "platform/core/archive.h"

#include <array>
#include <cstdint>

namespace pile_test {

// The values that only old versions hold.
struct OldModelFields {
    std::int32_t kvLengthFlag = 0;                    // v < 16: non-zero for length mode 2
    std::array<std::int32_t, 3> level2CDE{1, 0, 1};  // 10 <= v < 13: C as non-zero, D, E
    // The pointers are borrowed and must stay valid during the call; a null entry is written as a
    // default-constructed spring.
    std::array<CPileBane*, 3> springs{};              // v < 20: the springs of row 0 per state (null: empty)
};

// Writes `m` as model version v.
inline void WriteModelVersion(platform::Archive& ar, CSafetyPileInfo& m, std::int32_t v, const OldModelFields& old = {}) {
    // The two helpers fix the width of a value: whatever is passed is converted to a 32-bit
    // integer or a double before it reaches the archive, so the type of the argument cannot change
    // the layout.
    auto i32 = [&](std::int32_t x) { ar << x; };
    auto f64 = [&](double x) { ar << x; };
    // The base part comes before the version number, so its layout cannot depend on `v`.
    m.CSafetyBase::Serialize(ar);
    i32(v);
    for (std::int32_t x : {m.m_pileBodyCheckDone, m.m_followUpValid, m.m_considerSoilReduction, m.m_displacementPosition,
                           m.m_khInputMode, m.m_e0Method, m.m_reductionTarget, m.m_khPerLayer, m.m_seismicKhRule})
        i32(x);
    f64(m.m_seismicKhFactor);
    i32(m.m_seismicKvRule);
    f64(m.m_seismicKvFactor);
    i32(m.m_variableSection);
    i32(m.m_extraDepthOn);
    f64(m.m_extraDepth);
    i32(m.m_keepSteelDiameter);
    if (v >= 16) {
        for (std::int32_t x : {m.m_kvLengthMode, m.m_kvMinTenD, m.m_soilCementByLayer, m.m_compositeStiffness}) i32(x);
        for (double x : {m.m_soilCementStrength, m.m_soilCementStrengthSand, m.m_soilCementStrengthClay, m.m_soilCementValue})
            f64(x);
    } else {
        i32(old.kvLengthFlag);
        i32(m.m_kvMinTenD);
    }
    for (std::int32_t x : m.m_documentSettings) i32(x);
    ar << m.m_title;
    if (v >= 19) {
        for (std::int32_t x : {m.m_groupEffect, m.m_groupFactorsEntered, m.m_footingFrontResistance, m.m_displacementDependentKh})
            i32(x);
        // Versions 19 and 20 hold an integer and a double here that have no field in the model.
        // The conspicuous 77 and 7.7 would stand out if a reader took them for neighbouring
        // fields.
        if (v < 21) {
            i32(77);
            f64(7.7);
        }
    }
    if (v >= 20) {
        i32(m.m_refDisplacementEntered);
        f64(m.m_refDisplacement);
        i32(m.m_upperDisplacementEntered);
        f64(m.m_upperDisplacement);
    }
    if (v >= 21) f64(m.m_lowerDisplacement);
    if (v >= 22) i32(m.m_lateralFlowMode);
    if (v >= 2) {
        i32(m.m_level2Done);
        for (std::int32_t x : m.m_level2SettingsA) i32(x);
        if (v >= 8) i32(m.m_level2SettingB);
        // Three cases: from 13 on the model's own values, from 10 to 12 the old forms, and below
        // 10 nothing at all.
        if (v >= 13) {
            i32(m.m_level2SettingC);
            i32(m.m_level2SettingD);
            i32(m.m_level2SettingE);
        } else if (v >= 10) {
            for (std::int32_t x : old.level2CDE) i32(x);
        }
        if (v >= 12) i32(m.m_level2SettingF);
        f64(m.m_level2Ratio);
        for (std::int32_t x : m.m_level2SettingsG) i32(x);
        // The three entries joined the layout one at a time. Version 12, for example, writes the
        // first two and goes straight on to the switches.
        if (v >= 3) i32(m.m_level2SettingsH[0]);
        if (v >= 10) i32(m.m_level2SettingsH[1]);
        if (v >= 16) i32(m.m_level2SettingsH[2]);
        for (int a = 0; a < 2; ++a)
            for (int b = 0; b < 2; ++b)
                for (int c = 0; c < 2; ++c) i32(m.m_level2Switches[a][b][c]);
        for (double x : m.m_level2Values) f64(x);
        for (std::int32_t x : m.m_level2SettingsI) i32(x);
        for (std::int32_t x : m.m_level2PerDirection) i32(x);
        if (v >= 6) i32(m.m_level2SettingJ);
        if (v >= 7) {
            i32(m.m_level2SettingK);
            i32(m.m_level2SettingL);
            f64(m.m_level2ValueM);
            f64(m.m_level2ValueN);
        }
    }
    // These fields lie outside the level-2 block above, so versions 0 and 1 hold them as well. The
    // sixth entry exists from version 23 on.
    for (int k = 0; k < 5; ++k) i32(m.m_level2SettingsO[static_cast<std::size_t>(k)]);
    if (v >= 23) i32(m.m_level2SettingsO[5]);
    // The pairs are interleaved as A0, B0, A1, B1; writing one array after the other would swap
    // the middle two values.
    for (std::size_t k = 0; k < 2; ++k) {
        f64(m.m_level2PairA[k]);
        f64(m.m_level2PairB[k]);
    }
    f64(m.m_level2ValueP);
    i32(m.m_level2SettingQ);
    m.m_maxValues.Serialize(ar);
    for (std::int32_t x : {m.m_headConditions, m.m_tipCondition, m.m_constructionMethod, m.m_pileKind, m.m_computeKv}) i32(x);
    f64(m.m_oldKhWidth);
    f64(m.m_bh);
    i32(m.m_reducedStateActive);
    i32(m.m_groundLayer[0]);
    f64(m.m_groundDepth[0]);
    if (v >= 11) {
        i32(m.m_groundLayer[1]);
        f64(m.m_groundDepth[1]);
        i32(m.m_groundLayerAlt);
        f64(m.m_groundDepthAlt);
        for (std::size_t k = 0; k < 2; ++k) {
            i32(m.m_groundLayerAlt2[k]);
            f64(m.m_groundDepthAlt2[k]);
        }
    }
    for (double x : {m.m_kvLengthInput, m.m_pileLength, m.m_headEmbedment, m.m_protrusion, m.m_embedmentLength}) f64(x);
    m.m_allowable[0].Serialize(ar);
    m.m_allowable[1].Serialize(ar);
    if (v >= 1) m.m_allowable[2].Serialize(ar);
    // From version 16 on there are 24 doubles, then the bearing record and the boring log. Older
    // versions hold 12 doubles and none of the rest; their sixth is a filler of 99 between the
    // average diameter and the average inertia.
    if (v >= 16) {
        for (double x : {m.m_diameter, m.m_area, m.m_inertia, m.m_modulus, m.m_avgDiameter, m.m_avgInertia, m.m_avgModulus, m.m_kh,
                         m.m_kv[0], m.m_kv[1], m.m_kv[2], m.m_designDiameter, m.m_designArea, m.m_designInertia,
                         m.m_designModulus, m.m_avgInertia2, m.m_avgModulus2, m.m_kvDiameter, m.m_kvLength,
                         m.m_kvCoefficient, m.m_kvModulus, m.m_kvArea, m.m_kvModulus2, m.m_kvArea2})
            f64(x);
        if (v >= 17) {
            f64(m.m_kvExtra);
            for (std::int32_t x : m.m_kvExtraFlags) i32(x);
        }
        // Versions 17 and 18 hold no front resistance at this place. Versions 19 to 24 hold the
        // older record here and once more in the level-2 records further down.
        if (v >= 25) {
            m.m_frontResistance.Serialize(ar);
        } else if (v >= 19) {
            m.m_level2FrontResistance.Serialize(ar);  // the older record of the same data
        }
        m.m_bearing.Serialize(ar);
        i32(m.m_extraSetting);
        f64(m.m_extraValue);
        // The flag and the record must agree, since the flag tells whether a log follows. A flag
        // set without a log is therefore written as 0. The name is written in either case.
        const bool hasLog = m.m_hasBoringLog != 0 && m.m_boringLog;
        i32(hasLog ? m.m_hasBoringLog : 0);
        ar << m.m_boringLogName;
        if (hasLog) m.m_boringLog->Serialize(ar);
    } else {
        for (double x : {m.m_diameter, m.m_area, m.m_inertia, m.m_modulus, m.m_avgDiameter, 99.0, m.m_avgInertia, m.m_avgModulus,
                         m.m_kh, m.m_kv[0], m.m_kv[1], m.m_kv[2]})
            f64(x);
    }
    if (v >= 22) m.m_lateralFlow.Serialize(ar);
    if (v >= 20) {
        m.m_springs.Serialize(ar);
    } else {
        for (CPileBane* bane : old.springs) {
            CPileBane empty;
            (bane != nullptr ? *bane : empty).Serialize(ar);
        }
    }
    if (v >= 24) {
        m.m_stiffness.Serialize(ar);
    } else {
        // Before version 24 the matrices follow one another bare, with the last index running
        // fastest.
        for (auto& plane : m.m_stiffness.m_matrices)
            for (auto& row : plane)
                for (CMatrix& matrix : row) matrix.Serialize(ar);
    }
    // Filler for a block that ends with version 13: 28 bytes, then twice 36, so 100 bytes in
    // total.
    if (v <= 13) {
        i32(0);
        for (double x : {0.2, 0.3, 0.4}) f64(x);
        for (int k = 0; k < 2; ++k) {
            i32(0);
            for (double x : {1.0, 2.0, 3.0, 4.0}) f64(x);
        }
    }
    if (v >= 1) f64(m.m_value3144);
    for (CPileMomentStressResult& result : m.m_momentStress) result.Serialize(ar);
    m.m_arrangement.Serialize(ar);
    // `item` returns the k-th object of a list. The count must match the number of objects
    // written, so both come from the same argument.
    auto list = [&](std::size_t count, auto item) {
        ar.WriteCount(count);
        for (std::size_t k = 0; k < count; ++k) ar.WriteObject(item(static_cast<std::ptrdiff_t>(k)));
    };
    list(m.GetStratumCount(), [&](std::ptrdiff_t k) { return m.GetStratum(k); });
    f64(m.m_strataValue);
    list(m.GetFormedStratumCount(), [&](std::ptrdiff_t k) { return m.GetFormedStratum(k); });
    list(m.GetSegmentCount(), [&](std::ptrdiff_t k) { return m.GetSegment(k); });
    list(m.GetStirrupCount(), [&](std::ptrdiff_t k) { return m.GetStirrup(k); });
    ar.WriteCount(0);  // shear positions
    m.m_form.Serialize(ar);
    m.m_joint.Serialize(ar);
    if (v >= 2) {
        m.m_headSection.Serialize(ar);
        m.m_level2Base.Serialize(ar);
        m.m_level2FrontResistance.Serialize(ar);
        m.m_pushPullLimit.Serialize(ar);
        m.m_spacingLimit.Serialize(ar);
        for (CLV2PileMomentFaiRoot& root : m.m_momentCurvature) root.Serialize(ar);
        for (int d = 0; d < 2; ++d) list(m.GetLevel2ResultCount(d), [&](std::ptrdiff_t k) { return m.GetLevel2Result(d, k); });
    }
    // The order here is not the order in which the records joined the layout: version 15 writes
    // the earth pressure, the topic and the joint, while version 18 puts one more record in front
    // of them.
    if (v >= 18) m.m_mrRoot.Serialize(ar);
    if (v >= 9) {
        m.m_earthPressure.Serialize(ar);
        m.m_level2Topic.Serialize(ar);
    }
    if (v >= 15) m.m_level2Joint.Serialize(ar);
}

}  // namespace pile_test
