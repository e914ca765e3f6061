// Reading an abutment document of file version 3.00 to 3.99: the members that those versions
// stored in other layouts or not at all, and their conversion into today's model.

#include "abutment/model/loads/old_calc_case_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/stability/stability_conversion.h"
#include "common/pile/stability/safety_old_records.h"
#include "platform/core/archive.h"

#include <array>
#include <memory>
#include <vector>

namespace abutment {

namespace {

// Chapters of a 3.xx document (0 入力データ, 1 設計条件, 2 底版中心作用力, 3 安定計算, 4 footing
// level 1, 5 footing level 2, 6 数量計算, 7 概算工費) in today's numbering.
constexpr std::array<std::int32_t, 8> kVersion3Chapters{0, 1, 2, 7, 5, 6, 8, 9};
// Chapters of a document before 3.00, which had no level-2 footing chapter.
constexpr std::array<std::int32_t, 7> kVersion2Chapters{0, 1, 2, 7, 5, 8, 9};

template <std::size_t N>
std::int32_t MapChapterByTable(const std::array<std::int32_t, N>& table, std::int32_t chapter) {
    return chapter >= 0 && chapter < static_cast<std::int32_t>(N) ? table[static_cast<std::size_t>(chapter)] : -1;
}

template <std::size_t N>
void ReadOlderPrintItems(platform::Archive& ar, const std::array<std::int32_t, N>& table, PrintOrder& order) {
    for (std::int32_t chapter : table) {
        CSequencePrintItem* item = order.GetRecord(chapter);
        item->Serialize(ar);
        item->m_nNext = MapChapterByTable(table, item->m_nNext);
    }
}

}  // namespace

void CTarvoACalc::LoadVersion3Layout(platform::Archive& ar) {
    const std::int32_t v = m_nFileVersion;
    for (std::int32_t& state : m_nCalcState) ar >> state;
    m_optionInfo.Serialize(ar);
    ar >> m_nFoundationType;
    // The re-check flag is stored from 3.02 on; a flag of 3.02 is taken as 0, so the shear checks of
    // every document before 3.03 are re-checked after reading.
    if (v >= 302) ar >> m_nShearRecheckFlag;
    if (v <= 302) m_nShearRecheckFlag = 0;
    m_optionInfo.ApplyToGlobals();
    m_bodyOption.ReadOld(ar);
    for (double& weight : m_dUnitWeights) ar >> weight;
    for (double& coefficient : m_dSeismicCoefficients) ar >> coefficient;
    SerializeSoil(ar);
    for (CWaterLevelInfo& level : m_waterLevel) level.Serialize(ar);
    m_earthPress[0].Serialize(ar);
    m_earthPress[1].Serialize(ar);
    FixOlderEarthPressRecords();
    m_overload.Serialize(ar);

    m_calcCases.ClearCalcCases();
    for (int direction : {0, 1}) {
        std::vector<std::unique_ptr<CCalcCaseInfo>> old;
        platform::SerializeObjectList(ar, old);
        for (const auto& record : old) {
            auto converted = std::make_unique<CTarvoCalcCaseInfo>();
            record->ConvertTo(*converted);
            m_calcCases.AddCalcCase(direction, std::move(converted));
        }
    }
    for (CSuperloadMethod& method : m_superloadMethod) method.Serialize(ar);
    m_anyloads.RemoveAll();
    m_anyloads.Serialize(ar);
    ar >> m_dWallOffset[0] >> m_dWallOffset[1];
    m_structWall.ReadOldFormat(ar);
    SerializeFootingShape(ar);
    FixOlderAnyloads();
    m_safetyDirectInfo.Serialize(ar);
    for (CTarvoSafetyBasicInfo& basic : m_safetyBasicInfo) SerializeBasicDataRecord(ar, basic);

    SeedOlderWallAndParapet();
    UpdateFootingShape();

    m_footingOption.Serialize(ar);
    ReadOlderFootingMaterial(ar);
    m_horizontEndurance.Serialize(ar);
    m_volume.Serialize(ar);
    ClearStabilityResults();
    m_pileArrangement.Serialize(ar);
    m_eqCaseRoot.ReadCasesV300(ar, m_nFoundationType);
    for (std::size_t direction = 0; direction < m_safetyResults.size(); ++direction) {
        std::vector<std::unique_ptr<CTarvoSafetyInfoV3>> old;
        platform::SerializeObjectList(ar, old);
        for (const auto& record : old) m_safetyResults[direction].push_back(ResultFromCaseRecord(*record, m_nFoundationType));
    }
    // A direct foundation of those versions checked level 2 for type I motions only.
    if (m_nFoundationType == 0) m_eqCaseRoot.m_nMotionRule = 1;

    // The bending results get today's minimum-rebar verdict from the member read above.
    if (m_nCalcState[kStateFootingBending] != 0)
        for (CMomentCheckRoot& root : m_momentRoots) {
            root.LoadOldFormat(ar);
            root.RecheckMinRebar(m_footingMember);
        }
    else
        ResetFootingMomentChecks(-1, -1, 1);
    if (m_nCalcState[kStateFootingShear] != 0)
        for (CShearCheckRoot& root : m_shearRoots) root.LoadOldFormat(ar);
    else
        ResetFootingShearChecks(-1, -1, 1);
    for (CEqMomentCheckRoot& root : m_eqMomentRoots) root.LoadOldFormat(ar);
    for (CEqShearCheckRoot& root : m_eqShearRoots) root.LoadOldFormat(ar);
    if (m_nFoundationType == 0) {
        ResetFootingMomentChecks(-1, -1, 0);
        ResetFootingShearChecks(-1, -1, 0);
    }
    ReadOlderPrintData(ar);
    ResetContentsLevels();

    RunPostLoadSteps();
}

void CTarvoACalc::FixOlderAnyloads() {
    // Loads placed by the old reference levels: concentrated loads from the footing's underside,
    // the wall's distributed load without its fourth value.
    for (std::size_t i = 0; i < m_anyloads.GetCount(); ++i) {
        CAnyloadInfo load;
        m_anyloads.GetAnyload(load, static_cast<std::ptrdiff_t>(i));
        if (load.m_nLoadForm == 0 || load.m_nLoadForm == 2) load.m_dValues[4] = -m_footingShape.m_dThickness;
        if (load.m_nLoadForm == 4) load.m_dValues[3] = 0.0;
        m_anyloads.SetAnyload(load, static_cast<std::ptrdiff_t>(i));
    }
}

void CTarvoACalc::SeedOlderWallAndParapet() {
    // The wall and the parapet were not designed before 4.00: a new document's data, seeded from
    // the soil, with the backfill slope α and the surcharge slope θd.
    m_wallInfo.CopyFrom(CAbutTWallInfo());
    m_parapetInfo.CopyFrom(CParapetInfo());
    SeedWallAndParapet();
    m_wallInfo.m_backfill.m_dAlpha = m_soil.m_dAlpha;
    m_wallInfo.m_surcharge.m_dAlpha = m_soil.m_dThetaD;
    m_parapetInfo.m_earthPressure.m_dAlpha = m_soil.m_dAlpha;
}

void CTarvoACalc::ReadOlderFootingMaterial(platform::Archive& ar) {
    // The footing member's material alone; the minimum-rebar rule lived in the footing options.
    m_footingMember.m_material.Serialize(ar);
    m_optionInfo.m_nMinRebarRule = m_footingOption.Get(kFootMinRebarRule);
}

void CTarvoACalc::FixOlderEarthPressRecords() {
    const std::array<std::int32_t, 4>& legacy = m_optionInfo.m_nLegacy;
    CEarthPressInfo& backfill = m_earthPress[0];
    backfill.m_dAlpha = m_soil.m_dAlpha;
    backfill.m_nInputMethod = legacy[2];
    backfill.m_nActivePassiveRule = legacy[0];
    backfill.m_nLoadWidthRule = legacy[1] == 0 ? 1 : 0;
    CEarthPressInfo& stepBack = m_earthPress[1];
    stepBack.m_nInputMethod = legacy[3];
    stepBack.m_nActivePassiveRule = legacy[0];
    // Records 3 and 4 (the second pair) follow 1 and 2 in their load width, first point-block value
    // and slope, with their own soil's unit weights.
    for (std::size_t first : {std::size_t{0}, std::size_t{1}}) {
        const CEarthPressInfo& from = m_earthPress[first];
        CEarthPressInfo& to = m_earthPress[first + 2];
        to.m_nLoadWidthRule = from.m_nLoadWidthRule;
        to.m_blocks[0].m_dValue1 = from.m_blocks[0].m_dValue1;
        to.m_dAlpha = from.m_dAlpha;
        ApplySoilWeights(to, first == 0 ? kWeightBackfill : kWeightStepBackSoil);
    }
    m_earthPress[2].m_dAlpha = m_soil.m_dAlpha;
}

std::int32_t CTarvoACalc::MapOlderChapter(std::int32_t chapter, std::int32_t fileVersion) {
    return fileVersion < kFirstVersion3Layout ? MapChapterByTable(kVersion2Chapters, chapter)
                                              : MapChapterByTable(kVersion3Chapters, chapter);
}

void CTarvoACalc::ReadOlderPrintData(platform::Archive& ar) {
    const std::int32_t v = m_nFileVersion;
    std::int32_t head = -1;
    if (v < kFirstVersion3Layout) {
        head = m_printForm.ReadOlderLayout(ar);
    } else {
        m_printForm.Serialize(ar);
        ar >> head;
    }
    m_printOrder.SetHead(MapOlderChapter(head, v));
    if (v < kFirstVersion3Layout)
        ReadOlderPrintItems(ar, kVersion2Chapters, m_printOrder);
    else
        ReadOlderPrintItems(ar, kVersion3Chapters, m_printOrder);
    // Older chapters map onto fewer, so a converted chain can meet a chapter twice; it is kept up to
    // there, so that the document saves a chain it can read again.
    m_printOrder.EndChainWhereUnsound();
}

}  // namespace abutment
