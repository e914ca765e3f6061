#include "common/rc/positions/rc_result_root.h"

#include "common/model/document/record_version.h"
#include "common/model/forces/force_table.h"
#include "platform/core/archive.h"

ZW_IMPLEMENT_PERSISTENT(CRcResultRootBase, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CRcResultRootDblBase, CRcResultRootBase, 0)

namespace {
CRcResultBase* ResultAt(const std::vector<std::unique_ptr<CRcResultBase>>& list, std::ptrdiff_t index, int part) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    CRcResultBase* result = list[static_cast<std::size_t>(index)].get();
    return result ? result->GetPart(part) : nullptr;
}
}  // namespace

CRcResultRootBase::CRcResultRootBase() = default;
CRcResultRootBase::~CRcResultRootBase() = default;

void CRcResultRootBase::Serialize(platform::Archive& ar) {
    PrepareStoredVersion(ar, m_nVersion, 0);
    if (ar.IsLoading()) m_results.clear();
    ar.Transfer(m_nVersion);
    ar.Transfer(m_nCalculated);
    ar.Transfer(m_nCalculatedCount);
    ar.Transfer(m_nNgCount);
    platform::SerializeObjectList(ar, m_results);
    if (ar.IsLoading()) MarkComputedCases();
}

void CRcResultRootBase::DeepCopyResults(const std::vector<std::unique_ptr<CRcResultBase>>& from,
                                        std::vector<std::unique_ptr<CRcResultBase>>& to) {
    to.clear();
    for (const auto& result : from) {
        if (!result) continue;
        std::unique_ptr<CRcResultBase> copy = result->CreateNew();
        if (!copy) continue;  // a record kind that cannot be made again
        copy->Copy(*result);
        to.push_back(std::move(copy));
    }
}

void CRcResultRootBase::Copy(const CRcResultRootBase& other) {
    if (&other == this) return;
    m_nVersion = other.m_nVersion;
    m_nCalculated = other.m_nCalculated;
    m_nCalculatedCount = other.m_nCalculatedCount;
    m_nNgCount = other.m_nNgCount;
    DeepCopyResults(other.m_results, m_results);
    m_caseTable = other.m_caseTable;
}

std::int32_t CRcResultRootBase::GetCalculatedCount(int) const { return m_nCalculatedCount; }
void CRcResultRootBase::SetCalculatedCount(int, std::int32_t value) { m_nCalculatedCount = value; }
std::int32_t CRcResultRootBase::GetNgCount(int) const { return m_nNgCount; }
void CRcResultRootBase::SetNgCount(int, std::int32_t value) { m_nNgCount = value; }
void CRcResultRootBase::AddResult(int, std::unique_ptr<CRcResultBase> result) { AddResult(std::move(result)); }
std::size_t CRcResultRootBase::GetResultCount(int) const { return m_results.size(); }

CRcResultBase* CRcResultRootBase::GetResult(int, std::ptrdiff_t index, int part) const {
    return GetResult(index, part);
}

void CRcResultRootBase::AddResult(std::unique_ptr<CRcResultBase> result) {
    if (result) m_results.push_back(std::move(result));
}

CRcResultBase* CRcResultRootBase::GetResult(std::ptrdiff_t index, int part) const {
    return ResultAt(m_results, index, part);
}

std::size_t CRcResultRootBase::DeleteResults() {
    const std::size_t count = m_results.size();
    m_results.clear();
    m_nCalculated = 0;
    m_nCalculatedCount = 0;
    m_nNgCount = 0;
    return count;
}

std::int32_t CRcResultRootBase::SetEnabled(std::int32_t value, int deleteResults) {
    m_nCalculated = value;
    if (value == 0 && deleteResults != 0) return static_cast<std::int32_t>(DeleteResults());
    return value;
}

void CRcResultRootBase::MarkComputedCases() {
    m_caseTable = {};
    for (std::size_t i = 0; i < m_results.size(); ++i) {
        const CRcResultBase* result = GetResult(static_cast<std::ptrdiff_t>(i), 1);
        if (result == nullptr) continue;
        const std::size_t column = result->GetInertiaDirection() != 0 ? 1 : 0;
        for (std::size_t e = 0; e < result->GetElementCount(false); ++e) {
            const CForceTableElement* element = result->GetElement(static_cast<std::ptrdiff_t>(e), false);
            // Force kinds run to 21; the table covers the kinds the member checks report.
            if (element == nullptr || element->m_nKind < 0 || element->m_nKind >= kCaseTableKinds) continue;
            m_caseTable[static_cast<std::size_t>(element->m_nKind)][column] = 1;
        }
    }
}

std::int32_t CRcResultRootBase::GetCaseTableEntry(int kind, int column) const {
    if (kind < 0 || kind >= kCaseTableKinds || column < 0 || column > 1) return 0;
    return m_caseTable[static_cast<std::size_t>(kind)][static_cast<std::size_t>(column)];
}

CRcResultRootDblBase::CRcResultRootDblBase() = default;
CRcResultRootDblBase::~CRcResultRootDblBase() = default;

void CRcResultRootDblBase::Serialize(platform::Archive& ar) {
    CRcResultRootBase::Serialize(ar);
    PrepareStoredVersion(ar, m_nDblVersion, 0);
    if (ar.IsLoading()) m_results1.clear();
    ar.Transfer(m_nDblVersion);
    ar.Transfer(m_nCalculatedCount1);
    ar.Transfer(m_nNgCount1);
    platform::SerializeObjectList(ar, m_results1);
}

void CRcResultRootDblBase::Copy(const CRcResultRootBase& other) {
    if (&other == this) return;
    CRcResultRootBase::Copy(other);
    const auto* dbl = dynamic_cast<const CRcResultRootDblBase*>(&other);
    if (dbl == nullptr) return;
    m_nDblVersion = dbl->m_nDblVersion;
    m_nCalculatedCount1 = dbl->m_nCalculatedCount1;
    m_nNgCount1 = dbl->m_nNgCount1;
    DeepCopyResults(dbl->m_results1, m_results1);
}

std::int32_t CRcResultRootDblBase::GetCalculatedCount(int side) const {
    return side == 0 ? m_nCalculatedCount : side == 1 ? m_nCalculatedCount1 : 0;
}

void CRcResultRootDblBase::SetCalculatedCount(int side, std::int32_t value) {
    if (side == 0) m_nCalculatedCount = value;
    else if (side == 1) m_nCalculatedCount1 = value;
}

std::int32_t CRcResultRootDblBase::GetNgCount(int side) const {
    return side == 0 ? m_nNgCount : side == 1 ? m_nNgCount1 : 0;
}

void CRcResultRootDblBase::SetNgCount(int side, std::int32_t value) {
    if (side == 0) m_nNgCount = value;
    else if (side == 1) m_nNgCount1 = value;
}

void CRcResultRootDblBase::AddResult(int side, std::unique_ptr<CRcResultBase> result) {
    if (side == 0) CRcResultRootBase::AddResult(std::move(result));
    else if (side == 1 && result) m_results1.push_back(std::move(result));
}

std::size_t CRcResultRootDblBase::GetResultCount(int side) const {
    return side == 0 ? m_results.size() : side == 1 ? m_results1.size() : 0;
}

CRcResultBase* CRcResultRootDblBase::GetResult(int side, std::ptrdiff_t index, int part) const {
    if (side == 0) return ResultAt(m_results, index, part);
    if (side == 1) return ResultAt(m_results1, index, part);
    return nullptr;
}

void CRcResultRootDblBase::SetEnabled(std::int32_t value) {
    CRcResultRootBase::SetEnabled(value, 1);
    if (value == 0) DeleteResults(1);
}

std::size_t CRcResultRootDblBase::DeleteResults(int secondSide) {
    if (secondSide == 0) return CRcResultRootBase::DeleteResults();
    const std::size_t count = m_results1.size();
    m_results1.clear();
    m_nCalculatedCount1 = 0;
    m_nNgCount1 = 0;
    return count;
}
