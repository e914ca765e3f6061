// The model root's part of the document: the values of a new document and the stream of members
// that follows the header in a document file.

#include "pier/model/tarvo_pcalc.h"

#include "platform/core/archive.h"

#include <array>

namespace pier {

namespace {
// How deep each chapter's contents go, chapters 0 (入力データ) to 10 (概算工費).
constexpr std::array<std::int32_t, PrintOrder::kChapterCount> kChapterContentsLevels{0, 0, 1, 3, 2, 1, 2, 2, 2, 0, 0};
}  // namespace

void CTarvoPCalc::InitNewData() {
    m_nFileVersion = 0;
    m_optionInfo.ApplyToGlobals();
    m_printForm.Copy(CPrintFormInfo());
    m_printOrder = PrintOrder();
    SetDefaultContentsLevels();
}

void CTarvoPCalc::SetDefaultContentsLevels() {
    m_printForm.RemoveAllContentsLevels();
    for (std::int32_t level : kChapterContentsLevels) m_printForm.AddContentsLevel(CContentsLevelInfo(level, level));
}

// The members the model root holds so far, in the order of the document file; the members still
// to join it (soil, water levels, bearing positions, dimensions, column, quantities, level-1 footing
// results) take their places between these.
void CTarvoPCalc::Serialize(platform::Archive& ar) {
    m_calcFlag.Serialize(ar);
    m_optionInfo.Serialize(ar);
    ar.Transfer(m_nFoundationType);
    // Every later reader sees the document's unit system and edition.
    if (ar.IsLoading()) m_optionInfo.ApplyToGlobals();
    m_bodyOption.Serialize(ar);
    m_unitWeight.Serialize(ar);
    m_khInfo.Serialize(ar);
    for (CEarthPressInfo& record : m_stepEarthPress) record.Serialize(ar);
    if (ar.IsLoading()) RemoveAllCalcCases();
    for (CCalcCaseRootBase& cases : m_calcCases) cases.Serialize(ar);
    for (CSuperloadMethod& method : m_superloadMethod) method.Serialize(ar);
    if (ar.IsLoading()) m_anyloads.RemoveAll();
    m_anyloads.Serialize(ar);
    for (double& offset : m_dColumnOffset) ar.Transfer(offset);
    m_safetyDirectInfo.Serialize(ar);
    for (CTarvoSafetyBasicInfo& basic : m_safetyBasicInfo) basic.Serialize(ar);
    m_beam.Serialize(ar);
    m_footingOption.Serialize(ar);
    m_footingMember.Serialize(ar);
    for (auto& direction : m_level2SuperWeight)
        for (CEqLV2SuperStructWeightInfo& weight : direction) weight.Serialize(ar);
    m_pileArrangement.Serialize(ar);
    m_eqCaseRoot.Serialize(ar);
    for (auto& results : m_safetyResults) platform::SerializeObjectList(ar, results);
    for (CEqMomentCheckRoot& root : m_eqMomentRoots) root.Serialize(ar);
    for (CEqShearCheckRoot& root : m_eqShearRoots) root.Serialize(ar);
    for (CFootingSlabRoot& root : m_slabRoots) root.Serialize(ar);
    m_printForm.Serialize(ar);
    m_printOrder.Serialize(ar);
}

}  // namespace pier
