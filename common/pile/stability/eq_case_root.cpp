#include "common/pile/stability/eq_case_root.h"

#include "common/model/text/name_tables.h"
#include "common/pile/stability/eq_case_info.h"
#include "platform/core/archive.h"

ZW_IMPLEMENT_PERSISTENT(CEqCaseRoot, platform::PersistentObject, 0)

namespace {

// The values a rule asks for: 0 both, 1 the first alone, 2 the second alone; any other rule is
// first set back to 0.
std::vector<int> RuleRange(std::int32_t& rule) {
    if (rule < 0 || rule > 2) rule = 0;
    if (rule == 1) return {0};
    if (rule == 2) return {1};
    return {0, 1};
}

}  // namespace

std::array<std::int32_t*, 7> CEqCaseRoot::Fields() {
    return {&m_nVersion, &m_nPileHeadForces, &m_nRowReaction, &m_nSideRule, &m_nBuoyancyRule, &m_nSoilRule,
            &m_nMotionRule};
}

CEqCaseRoot::CaseList* CEqCaseRoot::List(int direction) {
    return direction == 0 || direction == 1 ? &m_cases[static_cast<std::size_t>(direction)] : nullptr;
}

const CEqCaseRoot::CaseList* CEqCaseRoot::List(int direction) const {
    return const_cast<CEqCaseRoot*>(this)->List(direction);
}

void CEqCaseRoot::Serialize(platform::Archive& ar) {
    if (ar.IsLoading()) RemoveAll();
    for (std::int32_t* field : Fields()) ar.Transfer(*field);
    for (CaseList& list : m_cases) platform::SerializeObjectList(ar, list);
}

void CEqCaseRoot::ReadCasesV210(platform::Archive& ar) {
    RemoveAll();
    for (std::int32_t* field : Fields()) ar >> *field;
    std::array<std::vector<std::unique_ptr<CEqCaseInfoV2>>, 2> old;
    for (auto& list : old) platform::SerializeObjectList(ar, list);
    for (std::size_t d = 0; d < old.size(); ++d) {
        for (const auto& record : old[d]) {
            CEqCaseInfo eqCase;
            eqCase.CopyFromV2(*record);
            auto result = std::make_unique<CTarvoSafetyLV2FoundResult>();
            result->ConvertFromEqCase(eqCase);
            m_cases[d].push_back(std::move(result));
        }
    }
}

void CEqCaseRoot::ReadCasesV300(platform::Archive& ar, int pileFoundation) {
    RemoveAll();
    for (std::int32_t* field : Fields()) ar >> *field;
    std::array<std::vector<std::unique_ptr<CEqCaseInfo>>, 2> old;
    for (auto& list : old) platform::SerializeObjectList(ar, list);
    for (std::size_t d = 0; d < old.size(); ++d) {
        for (const auto& record : old[d]) {
            std::unique_ptr<CTarvoSafetyLV2Base> result;
            if (pileFoundation != 0)
                result = std::make_unique<CTarvoSafetyLV2PileResult>();
            else
                result = std::make_unique<CTarvoSafetyLV2FoundResult>();
            result->ConvertFromEqCase(*record);
            m_cases[d].push_back(std::move(result));
        }
    }
}

void CEqCaseRoot::RemoveAll() {
    for (CaseList& list : m_cases) list.clear();
}

void CEqCaseRoot::CopyFrom(const CEqCaseRoot& other) {
    if (&other == this) return;
    m_nVersion = other.m_nVersion;
    m_nPileHeadForces = other.m_nPileHeadForces;
    m_nRowReaction = other.m_nRowReaction;
    m_nSideRule = other.m_nSideRule;
    m_nBuoyancyRule = other.m_nBuoyancyRule;
    m_nSoilRule = other.m_nSoilRule;
    m_nMotionRule = other.m_nMotionRule;
    RemoveAll();
    for (std::size_t d = 0; d < m_cases.size(); ++d) {
        for (const auto& eqCase : other.m_cases[d]) {
            std::unique_ptr<CForceTableRoot> clone = eqCase->Clone();
            if (auto* result = dynamic_cast<CTarvoSafetyLV2Base*>(clone.get())) {
                clone.release();
                m_cases[d].emplace_back(result);
            }
        }
    }
}

int CEqCaseRoot::GetCaseCount(int direction) const {
    const CaseList* list = List(direction);
    return list ? static_cast<int>(list->size()) : 0;
}

CTarvoSafetyLV2Base* CEqCaseRoot::GetCase(int direction, std::ptrdiff_t index) const {
    const CaseList* list = List(direction);
    if (!list || index < 0 || static_cast<std::size_t>(index) >= list->size()) return nullptr;
    return (*list)[static_cast<std::size_t>(index)].get();
}

std::unique_ptr<CTarvoSafetyLV2Base> CEqCaseRoot::RemoveTail(int direction) {
    CaseList* list = List(direction);
    if (!list || list->empty()) return nullptr;
    std::unique_ptr<CTarvoSafetyLV2Base> last = std::move(list->back());
    list->pop_back();
    return last;
}

void CEqCaseRoot::AddTail(int direction, std::unique_ptr<CTarvoSafetyLV2Base> eqCase) {
    CaseList* list = List(direction);
    if (list && eqCase) list->push_back(std::move(eqCase));
}

int CEqCaseRoot::UpdateCases(int direction, const PileRowLayout* arrangement) {
    CaseList* list = List(direction);
    if (!list) return 0;
    const std::vector<int> sides = RuleRange(m_nSideRule);
    const std::vector<int> motions = RuleRange(m_nMotionRule);
    const std::vector<int> buoyancies = RuleRange(m_nBuoyancyRule);
    const std::vector<int> soils = arrangement ? RuleRange(m_nSoilRule) : std::vector<int>{0};
    const std::size_t count = sides.size() * motions.size() * buoyancies.size() * soils.size();
    if (list->size() > count) list->resize(count);
    while (list->size() < count) {
        if (arrangement)
            list->push_back(std::make_unique<CTarvoSafetyLV2PileResult>());
        else
            list->push_back(std::make_unique<CTarvoSafetyLV2FoundResult>());
    }
    std::size_t index = 0;
    for (int side : sides) {
        for (int motion : motions) {
            for (int buoyancy : buoyancies) {
                for (int soil : soils) {
                    CTarvoSafetyLV2Base& eqCase = *(*list)[index++];
                    eqCase.SetInertiaDirection(side);
                    eqCase.SetBuoyancy(buoyancy);
                    eqCase.SetSoilConstantCase(soil);
                    eqCase.SetGroundMotionType(motion);
                    eqCase.MatchPileArrangement(arrangement, direction);
                }
            }
        }
    }
    return 1;
}

int CEqCaseRoot::UpdateAllCases(const PileRowLayout* arrangement) {
    return UpdateCases(0, arrangement) != 0 ? UpdateCases(1, arrangement) : 0;
}

const char* GetMotionTypeName(int index) {
    static const char* const names[] = {"ﾀｲﾌﾟⅠ/ﾀｲﾌﾟⅡ", "ﾀｲﾌﾟⅠ地震動のみ", "ﾀｲﾌﾟⅡ地震動のみ"};
    return NameAt(names, index);
}

const char* GetSideRuleName(int index) {
    static const char* const names[] = {"両方向を考慮する", "左(起点)方向のみ", "右(終点)方向のみ",
                                        "無視/考慮",        "無視時のみ",       "考慮時のみ"};
    return NameAt(names, index);
}

const char* GetReductionName(int index) {
    static const char* const names[] = {"無視/考慮", "低減しない", "低減する"};
    return NameAt(names, index);
}
