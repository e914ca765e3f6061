#include "abutment/model/wall/wall_position_lists.h"

#include "common/model/geometry/height_positions.h"
#include "common/model/text/design_rounding.h"
#include "platform/core/archive.h"

#include <cmath>
#include <new>

namespace abutment {

ZW_IMPLEMENT_PERSISTENT(CWallPositionListRoot, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CWallMrListRoot, CWallPositionListRoot, 0)
ZW_IMPLEMENT_PERSISTENT(CWallShearCaseInfo, CWallPositionListRoot, 0)
ZW_IMPLEMENT_PERSISTENT(CWallSrListRoot, platform::PersistentObject, 0)


// ---- the list

void CWallPositionListRoot::Serialize(platform::Archive& ar) {
    if (ar.IsLoading()) DeletePositions();
    for (std::int32_t* value : {&m_nWord, &m_nInertiaDirection, &m_nBuoyancy, &m_nCaseNumber}) ar.Transfer(*value);
    platform::SerializeObjectList(ar, m_positions);
}

void CWallPositionListRoot::Copy(const CWallPositionListRoot& other) {
    if (this == &other) return;
    DeletePositions();
    m_nWord = other.m_nWord;
    m_nInertiaDirection = other.m_nInertiaDirection;
    m_nBuoyancy = other.m_nBuoyancy;
    m_nCaseNumber = other.m_nCaseNumber;
    for (const auto& position : other.m_positions) {
        if (auto copy = position->Clone()) m_positions.push_back(std::move(copy));
    }
}

CWallPositionBase* CWallPositionListRoot::GetPosition(std::ptrdiff_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_positions.size()) return nullptr;
    return m_positions[static_cast<std::size_t>(index)].get();
}

int CWallPositionListRoot::InsertPosition(std::unique_ptr<CWallPositionBase> position, std::int32_t kinds) {
    using namespace WallKind;
    return InsertAtHeight(
        m_positions, std::move(position), kinds, kBase, kWallHeightTolerance,
        [](std::int32_t k, const CWallPositionBase& entry) {
            return MeetAtJump(k, entry.m_nKinds, kUpperSides, kLowerSides, kUpperSides, kLowerSides);
        },
        [](CWallPositionBase&, const CWallPositionBase&) {});
}

// ---- the bending record of a face

void CWallMrListRoot::Serialize(platform::Archive& ar) {
    CWallPositionListRoot::Serialize(ar);
    if (ar.IsLoading()) DeleteAnyloadPositions();
    ar.Transfer(m_nWord2);
    ar.Transfer(m_nGoverningCase);
    ar.Transfer(m_dCheckedHeight);
    for (double& value : m_dAllowables) ar.Transfer(value);
    for (double& value : m_dChangeValues) ar.Transfer(value);
    ar.Transfer(m_dMaxResisting);
    ar.Transfer(m_dDiagramMax);
    platform::SerializeObjectList(ar, m_anyloads);
}

void CWallMrListRoot::Copy(const CWallPositionListRoot& other) {
    if (this == &other) return;
    DeleteAnyloadPositions();
    CWallPositionListRoot::Copy(other);
    const auto* record = dynamic_cast<const CWallMrListRoot*>(&other);
    if (record == nullptr) return;
    m_nWord2 = record->m_nWord2;
    m_nGoverningCase = record->m_nGoverningCase;
    m_dCheckedHeight = record->m_dCheckedHeight;
    m_dAllowables = record->m_dAllowables;
    m_dChangeValues = record->m_dChangeValues;
    m_dMaxResisting = record->m_dMaxResisting;
    m_dDiagramMax = record->m_dDiagramMax;
    for (const auto& height : record->m_anyloads) {
        auto copy = std::make_unique<CWallMrAnyloadPos>();
        copy->Copy(*height);
        m_anyloads.push_back(std::move(copy));
    }
}

void CWallMrListRoot::CopyInputTo(CWallMrListRoot& other) const {
    other.m_nInertiaDirection = m_nInertiaDirection;
    other.m_nBuoyancy = m_nBuoyancy;
    other.m_nCaseNumber = m_nCaseNumber;
    other.m_nGoverningCase = m_nGoverningCase;
    other.m_dCheckedHeight = m_dCheckedHeight;
    other.m_dAllowables = m_dAllowables;
    other.m_dChangeValues = m_dChangeValues;
}

int CWallMrListRoot::AddBendingPosition(std::int32_t segment, double height, std::int32_t kinds) {
    std::unique_ptr<CWallMrInfo> position(new (std::nothrow) CWallMrInfo(height));
    if (position == nullptr) return 0;
    position->m_nSegment = segment;
    return InsertPosition(std::move(position), kinds);
}

int CWallMrListRoot::BuildPositions() {
    using namespace WallKind;
    DeletePositions();
    const double H = m_dCheckedHeight;
    if (AddBendingPosition(0, 0.0, kBase) == 0 || AddBendingPosition(0, H, kTop) == 0) return 0;
    for (const auto& load : m_anyloads) {
        if (AddBendingPosition(0, load->m_dHeight, kAnyloadBelow) == 0 ||
            AddBendingPosition(0, load->m_dHeight, kAnyloadAbove) == 0)
            return 0;
    }
    // The lower third in steps of H/36, the middle third in steps of H/18, the upper third in steps
    // of H/9; the top is the position added above.
    auto division = [&](double x) { return AddBendingPosition(0, RoundDesignValue(x, 3), kDivision); };
    for (int i = 1; i <= 11; ++i) {
        if (division(i * (H / 36.0)) == 0) return 0;
    }
    for (int j = 0; j <= 5; ++j) {
        if (division(H / 3.0 + j * (H / 18.0)) == 0) return 0;
    }
    for (int k = 0; k <= 2; ++k) {
        if (division(2.0 * H / 3.0 + k * (H / 9.0)) == 0) return 0;
    }
    return 1;
}

CWallMrAnyloadPos* CWallMrListRoot::GetAnyloadPosition(std::ptrdiff_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_anyloads.size()) return nullptr;
    return m_anyloads[static_cast<std::size_t>(index)].get();
}

int CWallMrListRoot::AddAnyloadPosition(double height) {
    auto at = m_anyloads.begin();
    for (; at != m_anyloads.end(); ++at) {
        const double stored = (*at)->m_dHeight;
        if (std::fabs(stored - height) < kWallHeightTolerance) return 1;
        if (stored > height) break;
    }
    std::unique_ptr<CWallMrAnyloadPos> entry(new (std::nothrow) CWallMrAnyloadPos);
    if (entry == nullptr) return 0;
    entry->m_dHeight = height;
    m_anyloads.insert(at, std::move(entry));
    return 1;
}

void CWallMrListRoot::UpdateMaxMoments() {
    double resisting = 0.0;
    double acting = 0.0;
    for (const auto& entry : m_positions) {
        const auto* position = dynamic_cast<const CWallMrInfo*>(entry.get());
        if (position == nullptr) continue;
        if (std::fabs(position->m_dResistingMoment) > std::fabs(resisting)) resisting = position->m_dResistingMoment;
        if (std::fabs(position->m_dActingMoment) > std::fabs(acting)) acting = position->m_dActingMoment;
    }
    m_dMaxResisting = resisting;
    m_dDiagramMax = std::fabs(acting) > std::fabs(resisting) ? acting : resisting;
}

// ---- a shear case

void CWallShearCaseInfo::Serialize(platform::Archive& ar) {
    CWallPositionListRoot::Serialize(ar);
    ar.Transfer(m_nWord2);
    ar.Transfer(m_dBaseValue);
    ar.Transfer(m_nWord3);
}

void CWallShearCaseInfo::Copy(const CWallPositionListRoot& other) {
    if (this == &other) return;
    CWallPositionListRoot::Copy(other);
    if (const auto* shearCase = dynamic_cast<const CWallShearCaseInfo*>(&other)) {
        m_nWord2 = shearCase->m_nWord2;
        m_dBaseValue = shearCase->m_dBaseValue;
        m_nWord3 = shearCase->m_nWord3;
    }
}

int CWallShearCaseInfo::AddShearPosition(double height, std::int32_t kinds) {
    std::unique_ptr<CWallShearInfo> position(new (std::nothrow) CWallShearInfo(height));
    if (position == nullptr) return 0;
    return InsertPosition(std::move(position), kinds);
}

CRcBeamShearResult* CWallShearCaseInfo::GetShearResult(std::ptrdiff_t index) const {
    auto* position = dynamic_cast<CWallShearInfo*>(GetPosition(index));
    return position ? &position->m_result : nullptr;
}

// ---- the governing shear record of a face

void CWallSrListRoot::Serialize(platform::Archive& ar) {
    ar.Transfer(m_nVersion);
    for (std::int32_t* value : {&m_nInertiaDirection, &m_nBuoyancy, &m_nCaseNumber, &m_nShearCase}) ar.Transfer(*value);
    ar.Transfer(m_dMaxCapacity);
    ar.Transfer(m_dDiagramMax);
    if (ar.IsStoring() || m_nVersion > 0)
        ar.Transfer(m_nChecked);
    else
        m_nChecked = 0;
    m_nVersion = kCurrentVersion;
}

}  // namespace abutment
