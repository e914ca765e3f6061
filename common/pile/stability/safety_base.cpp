/*
 * Holds the level-1 results of both directions and derives lookup tables from them: which keys,
 * force elements and arbitrary-load numbers occur. Loading empties the lists, reads them back and
 * then derives the tables, since the tables are not in the stream. AddResult does not touch the
 * tables, so whoever adds results must call RebuildPresenceFlags before asking the presence
 * queries. What a copy can hold depends on CreateResult, which the derived model overrides.
 */
#include "common/pile/stability/safety_base.h"

#include "common/model/forces/force_kind.h"
#include "common/pile/lists/owned_lists.h"
#include "platform/core/archive.h"

#include <cstring>

ZW_IMPLEMENT_PERSISTENT(CSafetyBase, platform::PersistentObject, 0)

CSafetyBase::CSafetyBase(std::int32_t foundationType) : m_nFoundationType(foundationType) {}

CSafetyBase::~CSafetyBase() = default;

void CSafetyBase::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) {
        m_nVersion = 1;
    } else {
        ClearResults(-1);
    }
    ar.Transfer(m_nVersion);
    ar.Transfer(m_nFoundationType);
    ar.Transfer(m_nLevel1Done);
    // The version has just been transferred, so this tests the document's own version. A version 0
    // stream has no such int, and reading one would shift everything after it.
    if (ar.IsStoring() || m_nVersion >= 1)
        ar.Transfer(m_nValue4);
    else
        m_nValue4 = 0;
    for (CSafetyBasicInfo& info : m_basicInfo) info.Serialize(ar);
    for (ResultList& list : m_results) platform::SerializeObjectList(ar, list);
    // Has to come last, because it reads the level-1 flag and both lists. The two buoyancy
    // switches are not in the stream, so the values held at this moment count; changing them later
    // calls for another rebuild.
    if (ar.IsLoading()) RebuildPresenceFlags();
}

void CSafetyBase::CopyFrom(const CSafetyBase& src) {
    // Without this return, a self-copy would lose its results in ClearResults before they could be
    // read.
    if (&src == this) return;
    m_nVersion = src.m_nVersion;
    m_nFoundationType = src.m_nFoundationType;
    m_nLevel1Done = src.m_nLevel1Done;
    m_nValue4 = src.m_nValue4;
    m_basicInfo = src.m_basicInfo;
    ClearResults(-1);
    for (std::size_t d = 0; d < m_results.size(); ++d) {
        for (const auto& source : src.m_results[d]) {
            // The new object comes from this model's CreateResult, not from the source's, so the
            // copies get the result class of the receiving model.
            std::unique_ptr<CSafetyResultBase> copy = CreateResult();
            if (!copy) continue;
            copy->CopyFrom(*source);
            m_results[d].push_back(std::move(copy));
        }
    }
    m_nBuoyancyOrdinary = src.m_nBuoyancyOrdinary;
    m_nBuoyancySeismic = src.m_nBuoyancySeismic;
    for (std::size_t d = 0; d < m_anyloads.size(); ++d) m_anyloads[d].CopyFrom(src.m_anyloads[d]);
    // The tables are taken over as they stand in the source, not rebuilt. This must follow
    // ClearResults, which zeroes them.
    std::memcpy(m_nCasePresence, src.m_nCasePresence, sizeof m_nCasePresence);
    std::memcpy(m_nBuoyancyPresence, src.m_nBuoyancyPresence, sizeof m_nBuoyancyPresence);
    std::memcpy(m_nUpliftPresence, src.m_nUpliftPresence, sizeof m_nUpliftPresence);
    std::memcpy(m_nWaterPressurePresence, src.m_nWaterPressurePresence, sizeof m_nWaterPressurePresence);
}

// Setting a non-zero flag does not fill the tables; that takes a call of RebuildPresenceFlags.
void CSafetyBase::SetLevel1Done(std::int32_t flag) {
    m_nLevel1Done = flag;
    if (flag == 0)
        for (CAnyloadNumberSet& set : m_anyloads) set.RemoveAll();
}

// The list keeps ownership, so the pointer is good only until the direction is cleared, reloaded
// or copied over.
CSafetyResultBase* CSafetyBase::GetResult(int direction, std::ptrdiff_t index) const {
    if (!InRange01(direction)) return nullptr;
    return pile_lists::ItemAt(m_results[static_cast<std::size_t>(direction)], index);
}

std::int32_t CSafetyBase::GetResultSituation(int direction, std::ptrdiff_t index) const {
    const CSafetyResultBase* result = GetResult(direction, index);
    return result != nullptr ? result->m_nSituation : 0;
}

std::size_t CSafetyBase::GetResultCount(int direction) const {
    return InRange01(direction) ? m_results[static_cast<std::size_t>(direction)].size() : 0;
}

// The result is passed by ownership, so one given with another direction is destroyed on return.
void CSafetyBase::AddResult(int direction, std::unique_ptr<CSafetyResultBase> result) {
    if (!InRange01(direction) || !result) return;
    m_results[static_cast<std::size_t>(direction)].push_back(std::move(result));
}

// Uses the direction as an index unchecked; ClearResults passes only 0 and 1.
void CSafetyBase::ClearDirection(int direction) {
    const auto d = static_cast<std::size_t>(direction);
    m_results[d].clear();
    m_anyloads[d].RemoveAll();
    for (int s = 0; s < 2; ++s) {
        m_nBuoyancyPresence[d][s] = 0;
        m_nUpliftPresence[d][s] = 0;
    }
}

void CSafetyBase::ClearResults(int which) {
    // The case and water-pressure tables are filled from direction 0 alone, so they go with it:
    // ClearResults(1) leaves them, while -1 passes both tests and clears everything.
    if (which != 1) {
        ClearDirection(0);
        std::memset(m_nCasePresence, 0, sizeof m_nCasePresence);
        std::memset(m_nWaterPressurePresence, 0, sizeof m_nWaterPressurePresence);
    }
    if (which != 0) ClearDirection(1);
}

void CSafetyBase::RebuildPresenceFlags() {
    std::memset(m_nCasePresence, 0, sizeof m_nCasePresence);
    std::memset(m_nBuoyancyPresence, 0, sizeof m_nBuoyancyPresence);
    std::memset(m_nUpliftPresence, 0, sizeof m_nUpliftPresence);
    std::memset(m_nWaterPressurePresence, 0, sizeof m_nWaterPressurePresence);
    for (CAnyloadNumberSet& set : m_anyloads) set.RemoveAll();
    // The return stands after the clearing, so results that are no longer valid leave no old marks
    // behind.
    if (IsLevel1Done() == 0) return;

    for (int d = 0; d < 2; ++d) {
        for (const auto& result : m_results[static_cast<std::size_t>(d)]) {
            const int s = result->IsSeismic() ? 1 : 0;
            const std::int32_t buoyancySwitch = s == 0 ? m_nBuoyancyOrdinary : m_nBuoyancySeismic;
            // The buoyancy column is 1 only if the result has buoyancy and the switch for its
            // situation is on. A seismic result with m_nBuoyancy 1 and m_nFirstKey 1 marks
            // [1][1][1], but [1][1][0] while m_nBuoyancySeismic is 0.
            const int w = result->m_nBuoyancy != 0 && buoyancySwitch != 0 ? 1 : 0;
            if (d == 0) {
                // A key read from a document that is neither 0 nor 1 marks nothing.
                if (result->m_nFirstKeyPresent != 0 && InRange01(result->m_nFirstKey))
                    m_nCasePresence[s][result->m_nFirstKey][w] = 1;
                if (result->m_nSecondKeyPresent != 0 && InRange01(result->m_nSecondKey))
                    m_nCasePresence[s][result->m_nSecondKey][w] = 1;
                if (result->FindElement(ForceKind::WaterPressure) != nullptr) m_nWaterPressurePresence[s] = 1;
            }
            // These two look for the force element itself, in both directions and whatever the
            // buoyancy switches say.
            if (result->FindElement(ForceKind::Buoyancy) != nullptr) m_nBuoyancyPresence[d][s] = 1;
            if (result->FindElement(ForceKind::Uplift) != nullptr) m_nUpliftPresence[d][s] = 1;
            for (std::size_t i = 0; i < result->GetAnyloadCount(); ++i)
                m_anyloads[static_cast<std::size_t>(d)].AddEntry(*result->GetAnyloadEntry(static_cast<std::ptrdiff_t>(i)));
        }
    }
}

// Here the situation is the first index; in the buoyancy and uplift queries the direction comes
// first and the situation second.
std::int32_t CSafetyBase::GetCasePresence(int seismic, int key, int buoyancy) const {
    if (!InRange01(seismic) || !InRange01(key) || !InRange01(buoyancy)) return 0;
    return m_nCasePresence[seismic][key][buoyancy];
}

std::int32_t CSafetyBase::GetBuoyancyPresence(int direction, int seismic) const {
    return InRange01(direction) && InRange01(seismic) ? m_nBuoyancyPresence[direction][seismic] : 0;
}

std::int32_t CSafetyBase::GetUpliftPresence(int direction, int seismic) const {
    return InRange01(direction) && InRange01(seismic) ? m_nUpliftPresence[direction][seismic] : 0;
}

std::int32_t CSafetyBase::GetWaterPressurePresence(int seismic) const {
    return InRange01(seismic) ? m_nWaterPressurePresence[seismic] : 0;
}
