#include "common/pile/model/safety_pile_info.h"

#include "common/model/globals.h"
#include "common/pile/lists/owned_lists.h"
#include "common/pile/results/safety_pile_result.h"
#include "common/pile/sections/pile_kind.h"
#include "platform/core/message_service.h"

ZW_IMPLEMENT_PERSISTENT(CSafetyPileInfo, CSafetyBase, 1)

namespace {

// A new object of the source's own class holding a copy of it (a pile segment of any kind).
std::unique_ptr<CPileBase> CopySegment(const CPileBase& source) {
    std::unique_ptr<platform::PersistentObject> made = source.GetRuntimeClass().create();
    std::unique_ptr<CPileBase> copy(static_cast<CPileBase*>(made.release()));
    copy->CopyFrom(source);
    return copy;
}

template <class T>
void CopyValueList(std::vector<std::unique_ptr<T>>& to, const std::vector<std::unique_ptr<T>>& from) {
    to.clear();
    for (const auto& item : from) to.push_back(std::make_unique<T>(*item));
}

template <class T>
int SetListItem(std::vector<std::unique_ptr<T>>& list, std::unique_ptr<T> item, std::ptrdiff_t i) {
    if (!item || i < 0 || static_cast<std::size_t>(i) > list.size()) return 0;
    if (static_cast<std::size_t>(i) == list.size())
        list.push_back(std::move(item));
    else if (list[static_cast<std::size_t>(i)] != item)
        list[static_cast<std::size_t>(i)] = std::move(item);
    return 1;
}

}  // namespace

CSafetyPileInfo::CSafetyPileInfo() : CSafetyBase(kPileFoundation) {
    m_frontResistance.m_nKind = m_khInputMode;
    m_level2FrontResistance.m_nKind = m_khInputMode;
}

CSafetyPileInfo::~CSafetyPileInfo() = default;

void CSafetyPileInfo::CopyFrom(const CSafetyBase& other) {
    if (&other == this) return;
    CSafetyBase::CopyFrom(other);
    const auto* src = dynamic_cast<const CSafetyPileInfo*>(&other);
    if (src == nullptr) return;
    static_cast<SafetyPileSettings&>(*this) = *src;
    m_boringLog.reset();
    if (m_hasBoringLog != 0 && src->m_boringLog) m_boringLog = std::make_unique<CBoringLogInfo>(*src->m_boringLog);
    m_lateralFlow.CopyFrom(src->m_lateralFlow);
    m_springs.CopyFrom(src->m_springs);
    m_stiffness.CopyFrom(src->m_stiffness);
    CopyValueList(m_strata, src->m_strata);
    CopyValueList(m_formedStrata, src->m_formedStrata);
    m_segments.clear();
    for (const auto& segment : src->m_segments) m_segments.push_back(CopySegment(*segment));
    CopyValueList(m_stirrups, src->m_stirrups);
    m_shearPositions.clear();
    for (const auto& position : src->m_shearPositions) {
        auto copy = std::make_unique<CPileShearPositionInfo>();
        copy->CopyFrom(*position);
        m_shearPositions.push_back(std::move(copy));
    }
    m_joint.CopyFrom(src->m_joint);
    m_level2Joint.CopyFrom(src->m_level2Joint);
    ClearLevel2Results();
    m_mrRoot.CopyFrom(src->m_mrRoot);
}

void CSafetyPileInfo::SetLevel1Done(std::int32_t flag) {
    m_nLevel1Done = flag;
    if (flag == 0) m_form.ClearDiagrams();
    ResizeSegments(1);
    if (!m_segments.empty()) m_segments.front()->m_dComputedPosition = -1.0;
    SetPileBodyCheckDone(0);
    SetJointCheckDone(0);
    m_followUpValid = 0;
    CSafetyBase::SetLevel1Done(flag);
}

void CSafetyPileInfo::SetPileBodyCheckDone(std::int32_t flag) {
    if (flag == m_pileBodyCheckDone) return;
    m_pileBodyCheckDone = flag;
    if (flag != 0) return;
    const std::size_t before = m_segments.size();
    ResizeSegments(1);
    int lastKind = kPileCastInPlaceRC;
    for (const auto& segment : m_segments) {
        segment->m_dComputedPosition = -1.0;
        lastKind = segment->GetKind();
    }
    ClearShearPositions();
    if (lastKind == kPileCastInPlaceRC) SetJointCheckDone(0);
    if (IsLevel1Done() != 0 && m_variableSection == 1 && lastKind != kPileCastInPlaceRC && before > 1) SetLevel1Done(0);
    m_followUpValid = 0;
}

std::unique_ptr<CSafetyResultBase> CSafetyPileInfo::CreateResult() const { return std::make_unique<CSafetyPileResult>(); }

std::int32_t CSafetyPileInfo::CanCheckJointAsRC() const {
    switch (m_pileKind) {
        case kPilePrecastRC:
        case kPilePC:
        case kPilePHC:
        case kPileSC: return 1;
        case kPileSteelPipe:
        case kPileSoilCement:
            // The pile-head section's confined stress-strain law stands for its confining ties.
            return GetJointByMomentCurvature() == 0 && m_joint.m_nJointMethod == CPileJointInfo::kMethodB &&
                           m_headSection.m_nStressStrainLaw == 1
                       ? 1
                       : 0;
        default: return 0;
    }
}

std::int32_t CSafetyPileInfo::InitSpacingLimit() {
    m_spacingLimit.InitLimits(g_pileAnalysisKind);
    if (g_pileAnalysisKind == 0) m_level2SettingD = 1;
    return g_pileAnalysisKind;
}

CPileBase* CSafetyPileInfo::GetSegment(std::ptrdiff_t i) {
    CPileBase* segment = pile_lists::ItemAt(m_segments, i);
    if (segment != nullptr) segment->m_nSectionIndex = static_cast<std::int32_t>(i);
    return segment;
}

CStratumInfo* CSafetyPileInfo::GetStratum(std::ptrdiff_t i) const { return pile_lists::ItemAt(m_strata, i); }

int CSafetyPileInfo::SetStratum(std::unique_ptr<CStratumInfo> stratum, std::ptrdiff_t i) {
    return SetListItem(m_strata, std::move(stratum), i);
}

CFormedStratumInfo* CSafetyPileInfo::GetFormedStratum(std::ptrdiff_t i) const { return pile_lists::ItemAt(m_formedStrata, i); }

int CSafetyPileInfo::SetFormedStratum(std::unique_ptr<CFormedStratumInfo> stratum, std::ptrdiff_t i) {
    return SetListItem(m_formedStrata, std::move(stratum), i);
}

CPileStirrupInfo* CSafetyPileInfo::GetStirrup(std::ptrdiff_t i) const { return pile_lists::ItemAt(m_stirrups, i); }

CLV2PileResultInfo* CSafetyPileInfo::GetLevel2Result(int direction, std::ptrdiff_t caseIndex) const {
    if (direction != 0 && direction != 1) return nullptr;
    return pile_lists::ItemAt(m_level2Results[static_cast<std::size_t>(direction)], caseIndex);
}

std::size_t CSafetyPileInfo::GetLevel2ResultCount(int direction) const {
    return direction == 0 || direction == 1 ? m_level2Results[static_cast<std::size_t>(direction)].size() : 0;
}

void CSafetyPileInfo::AddLevel2Result(int direction, std::unique_ptr<CLV2PileResultInfo> result) {
    if ((direction == 0 || direction == 1) && result)
        m_level2Results[static_cast<std::size_t>(direction)].push_back(std::move(result));
}

void CSafetyPileInfo::ResizeSegments(std::size_t n) {
    if (m_segments.size() > n) m_segments.resize(n);
}

void CSafetyPileInfo::ResizeStirrups(std::size_t n) {
    while (m_stirrups.size() < n) m_stirrups.push_back(std::make_unique<CPileStirrupInfo>());
    m_stirrups.resize(n);
}

void CSafetyPileInfo::ClearStrata() {
    m_strata.clear();
    m_strataValue = 0.0;
}

void CSafetyPileInfo::ClearLevel2Results() {
    for (Level2ResultList& list : m_level2Results) list.clear();
}

void CSafetyPileInfo::ClearDepthRecords() {
    for (DepthRecordLists* lists : {&m_depthRecordsA, &m_depthRecordsB})
        for (auto& list : *lists) list.clear();
}

std::int32_t CSafetyPileInfo::GetGroundLayer(int kind, bool primary, int index) const {
    const std::size_t k = kind == 2 ? 1 : 0;
    if (primary) return m_groundLayer[k];
    return k == 1 ? m_groundLayerAlt2[index != 0 ? 1 : 0] : m_groundLayerAlt;
}

void CSafetyPileInfo::SetGroundLayer(int kind, std::int32_t value, bool primary, int index) {
    const std::size_t k = kind == 2 ? 1 : 0;
    if (primary)
        m_groundLayer[k] = value;
    else if (k == 1)
        m_groundLayerAlt2[index != 0 ? 1 : 0] = value;
    else
        m_groundLayerAlt = value;
}

double CSafetyPileInfo::GetGroundDepth(int kind, bool primary, int index) const {
    const std::size_t k = kind == 2 ? 1 : 0;
    if (primary) return m_groundDepth[k];
    return k == 1 ? m_groundDepthAlt2[index != 0 ? 1 : 0] : m_groundDepthAlt;
}

void CSafetyPileInfo::SetGroundDepth(int kind, double value, bool primary, int index) {
    const std::size_t k = kind == 2 ? 1 : 0;
    if (primary)
        m_groundDepth[k] = value;
    else if (k == 1)
        m_groundDepthAlt2[index != 0 ? 1 : 0] = value;
    else
        m_groundDepthAlt = value;
}

void CSafetyPileInfo::AddGroundDepth(int kind, double value, bool primary, int index) {
    SetGroundDepth(kind, GetGroundDepth(kind, primary, index) + value, primary, index);
}

namespace {
std::size_t AllowableBlock(std::int32_t situation, int state) { return situation == 0 ? 0 : state == 2 ? 2 : 1; }
}  // namespace

double CSafetyPileInfo::GetAllowablePush(std::int32_t situation, int state) const {
    return m_allowable[AllowableBlock(situation, state)].m_dValues[CSafetyPileAllowed::kPush];
}

double CSafetyPileInfo::GetAllowablePull(std::int32_t situation, int state) const {
    return m_allowable[AllowableBlock(situation, state)].m_dValues[CSafetyPileAllowed::kPull];
}

double CSafetyPileInfo::GetAllowableDisplacement(std::int32_t situation, int state) const {
    return m_allowable[AllowableBlock(situation, state)].m_dValues[CSafetyPileAllowed::kDisplacement];
}

double CSafetyPileInfo::GetKvLength() const {
    switch (m_kvLengthMode) {
        case 1: return m_pileLength;
        case 2: return m_kvLengthInput - m_protrusion;
        case 3: return m_kvLengthInput;
        default: return m_embedmentLength;
    }
}

std::int32_t CSafetyPileInfo::HasCompositeStiffness() const {
    if (m_segments.empty() || m_segments.front()->GetKind() != kPileSoilCement) return 0;
    return m_compositeStiffness;
}

std::int32_t CSafetyPileInfo::UsesDesignDiameter() const {
    return g_CodeEdition > 3 && m_constructionMethod == kMethodSoilCement ? 1 : 0;
}

void CSafetyPileInfo::ShowMissingInput(const std::string& item) {
    platform::ShowMessage(item + "が設定されていません", platform::MessageIcon::Warning, platform::MessageButtons::Ok);
}
