// The stream of the pile-foundation analysis model. The writer always writes version 25 with every
// field; the reader takes every version from 0 on, gives what an older version lacks its value,
// and brings the model up to date after the level-2 data and at the end
// (safety_pile_info_load.cpp).

#include "common/model/globals.h"
#include "common/pile/model/safety_pile_info.h"
#include "platform/core/archive.h"

namespace {

// The element count is not written to the stream. Changing N in a member's declaration therefore
// changes the file layout and needs a new version.
template <class T, std::size_t N>
void TransferAll(platform::Archive& ar, std::array<T, N>& values) {
    for (T& value : values) ar.Transfer(value);
}

// An int32 followed by a double that files of some versions hold and no version reads.
void SkipIntAndDouble(platform::Archive& ar) {
    // The types fix how many bytes are consumed; another width would shift every later read.
    std::int32_t dropped = 0;
    double droppedValue = 0.0;
    ar >> dropped >> droppedValue;
}

}  // namespace

// One body reads and writes, so the order of the statements is the file format. A new field needs
// a higher kCurrentVersion, a has() test and a value for older files.
void CSafetyPileInfo::Serialize(platform::Archive& ar) {
    const bool storing = ar.IsStoring();
    CSafetyBase::Serialize(ar);
    // A model read from an older file is thus written back in the current layout. This must
    // precede the transfer of the version.
    if (storing) m_version = kCurrentVersion;
    ar.Transfer(m_version);
    const std::int32_t v = m_version;
    // True for every version while storing, so the else branches below run only when reading.
    auto has = [&](std::int32_t since) { return storing || v >= since; };

    for (std::int32_t* value : {&m_pileBodyCheckDone, &m_followUpValid, &m_considerSoilReduction, &m_displacementPosition,
                                &m_khInputMode, &m_e0Method, &m_reductionTarget, &m_khPerLayer, &m_seismicKhRule})
        ar.Transfer(*value);
    ar.Transfer(m_seismicKhFactor);
    ar.Transfer(m_seismicKvRule);
    ar.Transfer(m_seismicKvFactor);
    ar.Transfer(m_variableSection);
    ar.Transfer(m_extraDepthOn);
    ar.Transfer(m_extraDepth);
    ar.Transfer(m_keepSteelDiameter);
    if (has(16)) {
        for (std::int32_t* value : {&m_kvLengthMode, &m_kvMinTenD, &m_soilCementByLayer, &m_compositeStiffness})
            ar.Transfer(*value);
        for (double* value : {&m_soilCementStrength, &m_soilCementStrengthSand, &m_soilCementStrengthClay, &m_soilCementValue})
            ar.Transfer(*value);
    } else {
        // Older files hold a plain flag in place of the length mode. Nonzero becomes mode 2 and
        // zero stays 0; mode 1 does not arise from them.
        std::int32_t oldLengthFlag = 0;
        ar >> oldLengthFlag >> m_kvMinTenD;
        m_kvLengthMode = oldLengthFlag != 0 ? 2 : 0;
        m_soilCementByLayer = 0;
        m_compositeStiffness = 0;
        m_soilCementStrength = 1.0;
        m_soilCementStrengthSand = 1.0;
        m_soilCementStrengthClay = 0.75;
        m_soilCementValue = 21.0;
    }
    TransferAll(ar, m_documentSettings);
    ar.Transfer(m_title);
    if (has(19)) {
        for (std::int32_t* value : {&m_groupEffect, &m_groupFactorsEntered, &m_footingFrontResistance, &m_displacementDependentKh})
            ar.Transfer(*value);
        // Only versions 19 and 20 contain this pair: the enclosing test excludes earlier ones, and
        // version 21 dropped it.
        if (!storing && v < 21) SkipIntAndDouble(ar);
    } else {
        m_groupEffect = m_groupFactorsEntered = m_footingFrontResistance = m_displacementDependentKh = 0;
    }
    if (has(20)) {
        ar.Transfer(m_refDisplacementEntered);
        ar.Transfer(m_refDisplacement);
        ar.Transfer(m_upperDisplacementEntered);
        ar.Transfer(m_upperDisplacement);
    } else {
        m_refDisplacementEntered = 0;
        m_refDisplacement = 10.0;
        m_upperDisplacementEntered = 0;
        m_upperDisplacement = 10.0;
    }
    if (has(21)) ar.Transfer(m_lowerDisplacement); else m_lowerDisplacement = 1.0;
    if (has(22)) ar.Transfer(m_lateralFlowMode); else m_lateralFlowMode = 0;

    if (has(2)) {
        ar.Transfer(m_level2Done);
        TransferAll(ar, m_level2SettingsA);
        if (has(8)) ar.Transfer(m_level2SettingB); else m_level2SettingB = 1;
        // Three layouts lead to the same settings. Versions 10 to 12 hold a first number that is
        // reduced to 0 or 1, so 3 becomes 1; earlier files hold none of the three.
        if (has(13)) {
            ar.Transfer(m_level2SettingC);
            ar.Transfer(m_level2SettingD);
            ar.Transfer(m_level2SettingE);
        } else if (v >= 10) {
            std::int32_t first = 0;
            ar >> first >> m_level2SettingD >> m_level2SettingE;
            m_level2SettingC = first != 0 ? 1 : 0;
        } else {
            m_level2SettingC = 1;
            // This value depends on the global analysis kind, which must therefore be set before
            // the model is read.
            m_level2SettingD = g_pileAnalysisKind != 1 ? 1 : 0;
            m_level2SettingE = 1;
        }
        if (has(12)) ar.Transfer(m_level2SettingF); else m_level2SettingF = 1;
        ar.Transfer(m_level2Ratio);
        TransferAll(ar, m_level2SettingsG);
        // The elements of this array joined the format in versions 3, 10 and 16, so each has its
        // own test. A version 12 file supplies the first two and the third becomes 0.
        if (has(3)) ar.Transfer(m_level2SettingsH[0]); else m_level2SettingsH[0] = 0;
        if (has(10)) ar.Transfer(m_level2SettingsH[1]); else m_level2SettingsH[1] = 0;
        if (has(16)) ar.Transfer(m_level2SettingsH[2]); else m_level2SettingsH[2] = 0;
        for (auto& pair : m_level2Switches)
            for (auto& switches : pair)
                for (std::int32_t& value : switches) ar.Transfer(value);
        TransferAll(ar, m_level2Values);
        TransferAll(ar, m_level2SettingsI);
        TransferAll(ar, m_level2PerDirection);
        if (has(6)) ar.Transfer(m_level2SettingJ);
        if (has(7)) {
            ar.Transfer(m_level2SettingK);
            ar.Transfer(m_level2SettingL);
            ar.Transfer(m_level2ValueM);
            ar.Transfer(m_level2ValueN);
        } else {
            m_level2SettingK = m_level2SettingL = 0;
        }
    } else {
        m_level2FrontResistance.m_nKind = m_khInputMode;
    }
    // The sixth element exists only from version 23 on, so the array cannot go through
    // TransferAll().
    for (std::size_t i = 0; i < 5; ++i) ar.Transfer(m_level2SettingsO[i]);
    if (has(23)) ar.Transfer(m_level2SettingsO[5]); else m_level2SettingsO[5] = 0;
    // The two arrays are interleaved in the stream as A0, B0, A1, B1. Transferring one whole array
    // after the other would mix up their values.
    for (std::size_t i = 0; i < 2; ++i) {
        ar.Transfer(m_level2PairA[i]);
        ar.Transfer(m_level2PairB[i]);
    }
    ar.Transfer(m_level2ValueP);
    ar.Transfer(m_level2SettingQ);
    m_maxValues.Serialize(ar);
    for (std::int32_t* value : {&m_headConditions, &m_tipCondition, &m_constructionMethod, &m_pileKind, &m_computeKv})
        ar.Transfer(*value);
    ar.Transfer(m_oldKhWidth);
    ar.Transfer(m_bh);
    ar.Transfer(m_reducedStateActive);
    ar.Transfer(m_groundLayer[0]);
    ar.Transfer(m_groundDepth[0]);
    if (has(11)) {
        ar.Transfer(m_groundLayer[1]);
        ar.Transfer(m_groundDepth[1]);
        ar.Transfer(m_groundLayerAlt);
        ar.Transfer(m_groundDepthAlt);
        for (std::size_t i = 0; i < 2; ++i) {
            ar.Transfer(m_groundLayerAlt2[i]);
            ar.Transfer(m_groundDepthAlt2[i]);
        }
    } else {
        // Before version 11 there was one ground layer and depth, which now serves for both
        // entries; the alternatives start at zero.
        m_groundLayer[1] = m_groundLayer[0];
        m_groundDepth[1] = m_groundDepth[0];
        m_groundLayerAlt = 0;
        m_groundDepthAlt = 0.0;
        m_groundLayerAlt2 = {};
        m_groundDepthAlt2 = {};
    }
    for (double* value : {&m_kvLengthInput, &m_pileLength, &m_headEmbedment, &m_protrusion, &m_embedmentLength})
        ar.Transfer(*value);
    m_allowable[0].Serialize(ar);
    m_allowable[1].Serialize(ar);
    // Version 0 has two sets of allowable values, and the third starts as a copy of the second,
    // which must already have been read.
    if (has(1)) m_allowable[2].Serialize(ar); else m_allowable[2] = m_allowable[1];

    SerializeSectionBlock(ar, v);

    if (has(22)) {
        m_lateralFlow.Serialize(ar);
        if (!storing) m_lateralFlow.ResetGroups(m_arrangement.GetRowCount(0));
    }
    if (has(20)) m_springs.Serialize(ar); else ReadOldSprings(ar);
    if (has(24)) m_stiffness.Serialize(ar); else m_stiffness.ReadOldLayout(ar);
    // Files up to version 13 hold three alpha records here. They are read into locals only to move
    // the stream past them; without that, everything after would be read from the wrong place.
    if (!storing && v <= 13) {
        CS55AlphaEoAlpha oldestAlpha;
        oldestAlpha.Serialize(ar);
        std::array<CAlphaEoAlpha, 2> oldAlphas;
        for (CAlphaEoAlpha& alpha : oldAlphas) alpha.Serialize(ar);
    }
    if (has(1)) ar.Transfer(m_value3144); else m_value3144 = 0.0;
    for (CPileMomentStressResult& result : m_momentStress) result.Serialize(ar);
    m_arrangement.Serialize(ar);
    // The row count of the file is known only now that the arrangement has been read, so the
    // groups are set up for it here.
    if (!storing && v >= 22) m_lateralFlow.ResetGroups(m_arrangement.GetRowCount(0));
    platform::SerializeObjectList(ar, m_strata);
    ar.Transfer(m_strataValue);
    platform::SerializeObjectList(ar, m_formedStrata);
    platform::SerializeObjectList(ar, m_segments);
    platform::SerializeObjectList(ar, m_stirrups);
    platform::SerializeObjectList(ar, m_shearPositions);
    m_form.Serialize(ar);
    m_joint.Serialize(ar);
    if (has(2)) {
        m_headSection.Serialize(ar);
        m_level2Base.Serialize(ar);
        m_level2FrontResistance.Serialize(ar);
        m_pushPullLimit.Serialize(ar);
        m_spacingLimit.Serialize(ar);
        for (CLV2PileMomentFaiRoot& root : m_momentCurvature) root.Serialize(ar);
        for (int d = 0; d < 2; ++d) {
            platform::SerializeObjectList(ar, m_level2Results[static_cast<std::size_t>(d)]);
            // The texts are rebuilt as soon as a direction's list is complete, before the fix-up
            // below works on the results. The return value is ignored, so a failed rebuild does
            // not stop the loading.
            if (!storing) RebuildLevel2Texts(d);
        }
    } else {
        // The spacing search in PrepareLevel2Base() compares each pile with those of all later
        // rows, so its work grows with the square of the crossings: 1000 crossings can mean about
        // half a million pairs. The limit must be tested before the call, since the counts come
        // straight from the file.
        if (static_cast<long>(m_arrangement.GetRowCount(0)) * m_arrangement.GetRowCount(1) > kMaxSpacingSearchCrossings)
            platform::ThrowArchive(platform::ArchiveException::Cause::Generic, "pile layout of an old model too large");
        // Files before version 2 have no level-2 base data, so it is derived from the section and
        // arrangement read above. Results the object held before are then cleared.
        PrepareLevel2Base(true);
        ClearLevel2Results();
    }
    if (has(18)) m_mrRoot.Serialize(ar);
    // The place matters: the strata and level-2 results are complete here, while the blocks below
    // are still unread.
    if (!storing) FixUpAfterLevel2Data(v);
    if (has(9)) {
        m_earthPressure.Serialize(ar);
        m_level2Topic.Serialize(ar);
    }
    if (has(15)) m_level2Joint.Serialize(ar);
    // Must stay last, because it overwrites a value in the level-2 topic and may recompute springs
    // from data read above.
    if (!storing) FixUpAfterLoading(v);
}

// Two separate layouts: version 16 and later take the first branch and return, and the code after
// it reads the shorter old block and fills in the rest. It is called before the arrangement,
// strata and segments are read, so it must not rely on them.
void CSafetyPileInfo::SerializeSectionBlock(platform::Archive& ar, std::int32_t v) {
    const bool storing = ar.IsStoring();
    if (storing || v >= 16) {
        for (double* value : {&m_diameter, &m_area, &m_inertia, &m_modulus, &m_avgDiameter, &m_avgInertia, &m_avgModulus, &m_kh,
                              &m_kv[0], &m_kv[1], &m_kv[2], &m_designDiameter, &m_designArea, &m_designInertia,
                              &m_designModulus, &m_avgInertia2, &m_avgModulus2, &m_kvDiameter, &m_kvLength,
                              &m_kvCoefficient, &m_kvModulus, &m_kvArea, &m_kvModulus2, &m_kvArea2})
            ar.Transfer(*value);
        if (storing || v >= 17) {
            ar.Transfer(m_kvExtra);
            TransferAll(ar, m_kvExtraFlags);
        } else {
            m_kvExtra = 0.0;
            m_kvExtraFlags = {};
        }
        // Versions 19 to 24 hold the footing data in an older class, which is read in full and
        // then converted. Versions 16 to 18 hold nothing here, so nothing may be read for them.
        if (storing || v >= 25) {
            m_frontResistance.Serialize(ar);
        } else if (v >= 19) {
            CResistFootingFrontInfo older;
            older.Serialize(ar);
            m_frontResistance.ConvertFrom(older);
        }
        m_bearing.Serialize(ar);
        ar.Transfer(m_extraSetting);
        ar.Transfer(m_extraValue);
        if (storing) {
            // The flag is written as nonzero only if a log object exists, because the reader takes
            // a nonzero flag as the promise that the log data follows.
            const std::int32_t hasLog = m_boringLog && m_hasBoringLog != 0 ? m_hasBoringLog : 0;
            ar << hasLog << m_boringLogName;
            if (hasLog != 0) m_boringLog->Serialize(ar);
        } else {
            // A log from an earlier use of the object must not survive when the file has none.
            m_boringLog.reset();
            ar >> m_hasBoringLog >> m_boringLogName;
            if (m_hasBoringLog != 0) {
                m_boringLog = std::make_unique<CBoringLogInfo>();
                m_boringLog->Serialize(ar);
            }
        }
        return;
    }
    double dropped = 0.0;
    // The old block has one extra number between the average diameter and the average inertia. It
    // is read to keep the order and then discarded.
    ar >> m_diameter >> m_area >> m_inertia >> m_modulus >> m_avgDiameter >> dropped >> m_avgInertia >> m_avgModulus >>
        m_kh >> m_kv[0] >> m_kv[1] >> m_kv[2];
    // Old files make no difference between nominal and design section, so the design values start
    // as copies; the second averages likewise repeat the first.
    m_designDiameter = m_diameter;
    m_designArea = m_area;
    m_designInertia = m_inertia;
    m_designModulus = m_modulus;
    m_avgInertia2 = m_avgInertia;
    m_avgModulus2 = m_avgModulus;
    // No real diameter is negative, so this shows that the inputs of the axial spring are unknown.
    // CalcPileAxialSpring() replaces it at the end of loading if it recomputes the spring.
    m_kvDiameter = -1.0;
    m_bearing = CPileBearingInfo();
    m_boringLog.reset();
    m_hasBoringLog = 0;
}

// Files before version 20 keep the springs of one row: one CPileBane per spring state. They become
// the springs of row 0 of direction 0; the record is keyed by the position 1.0 that a new spring
// record starts with.
void CSafetyPileInfo::ReadOldSprings(platform::Archive& ar) {
    // Entries from an earlier use of the object go first, so that only the springs of this file
    // remain.
    m_springs.ClearInfos();
    // The file holds exactly kStateCount records without a count in front, so all of them must be
    // read even if some are empty. Each one supplies the bases of two conditions.
    for (int state = 0; state < CPileBaneInfo::kStateCount; ++state) {
        CPileBane bane;
        bane.Serialize(ar);
        for (int condition = 0; condition < 2; ++condition)
            m_springs.SetSpringBase(0, 0, 1.0, state, condition, bane.GetBase(condition));
    }
}
