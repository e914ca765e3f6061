#include "pier/model/column/positions/column_moment_positions.h"

#include "common/model/text/design_rounding.h"
#include "platform/core/archive.h"

#include <cmath>

namespace pier {

ZW_IMPLEMENT_PERSISTENT(CColumnMrInfo, CColumnPositionBase, 0)
ZW_IMPLEMENT_PERSISTENT(CColumnMrAnyloadPos, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CColumnMrListRoot, CColumnPositionListRoot, 0)

// ---- one position ----

void CColumnMrInfo::Serialize(platform::Archive& ar) {
    CColumnPositionBase::Serialize(ar);
    ar.Transfer(m_nMrReserved);
    ar.Transfer(m_dCapacityMoment);
    ar.Transfer(m_dDesignMoment);
    ar.Transfer(m_dThirdValue);
}

void CColumnMrInfo::CopyFrom(const CColumnPositionBase& other) {
    CColumnPositionBase::CopyFrom(other);
    if (const auto* position = dynamic_cast<const CColumnMrInfo*>(&other)) {
        m_nMrReserved = position->m_nMrReserved;
        m_dCapacityMoment = position->m_dCapacityMoment;
        m_dDesignMoment = position->m_dDesignMoment;
        m_dThirdValue = position->m_dThirdValue;
    }
}

std::unique_ptr<CColumnPositionBase> CColumnMrInfo::Clone() const {
    auto copy = std::make_unique<CColumnMrInfo>();
    copy->CopyFrom(*this);
    return copy;
}

void CColumnMrAnyloadPos::Serialize(platform::Archive& ar) {
    ar.Transfer(m_nVersion);
    ar.Transfer(m_dHeight);
}

// ---- the list ----

void CColumnMrListRoot::Serialize(platform::Archive& ar) {
    CColumnPositionListRoot::Serialize(ar);
    if (ar.IsStoring()) m_nMrVersion = 1;  // the only layout written
    ar.Transfer(m_nMrVersion);
    ar.Transfer(m_nFace);
    for (int i = 0; i < kBaseYieldMoment; ++i) ar.Transfer(m_dValues[i]);
    if (ar.IsStoring() || m_nMrVersion >= 1) {
        ar.Transfer(m_dValues[kBaseYieldMoment]);
    } else {
        m_dValues[kBaseYieldMoment] = 0.0;
    }
    platform::SerializeObjectList(ar, m_anyloadHeights);
    m_nMrVersion = 1;
}

void CColumnMrListRoot::CopyFrom(const CColumnPositionListRoot& other) {
    if (&other == this) return;
    m_anyloadHeights.clear();
    CColumnPositionListRoot::CopyFrom(other);
    const auto* list = dynamic_cast<const CColumnMrListRoot*>(&other);
    if (list == nullptr) return;
    m_nFace = list->m_nFace;
    m_nMrVersion = list->m_nMrVersion;
    m_dValues = list->m_dValues;
    for (const auto& height : list->m_anyloadHeights) {
        m_anyloadHeights.push_back(std::make_unique<CColumnMrAnyloadPos>());
        m_anyloadHeights.back()->CopyFrom(*height);
    }
}

int CColumnMrListRoot::AddMomentPosition(std::int32_t sectionIndex, double height, std::int32_t kinds,
                                         std::int32_t region) {
    auto position = std::make_unique<CColumnMrInfo>(height);
    position->m_nSectionIndex = sectionIndex;
    position->m_nRegion = region;
    return InsertPosition(std::move(position), kinds);
}

int CColumnMrListRoot::BuildMomentPositions(std::int32_t hollow, double hollowBottom, double hollowTop) {
    using namespace ColumnKind;
    DeleteAllPositions();
    const double H = m_dValues[kHeight];
    const bool f = hollow != 0;
    auto add = [&](double y, std::int32_t kinds, std::int32_t region) {
        return AddMomentPosition(0, y, kinds, region) != 0;
    };
    // Inside the hollow part: above its lower end and not above its upper end.
    auto regionAt = [&](double y) {
        return y - hollowBottom >= kColumnHeightTolerance && y - hollowTop <= kColumnHeightTolerance ? hollow : 0;
    };

    const bool baseOk = f && hollowBottom <= 0.0 ? add(0.0, kBase | kHollowTopHollow, hollow) : add(0.0, kBase, 0);
    if (!baseOk) return 0;
    if (f && hollowBottom < H) {
        if (hollowBottom > 0.0 &&
            !(add(hollowBottom, kHollowBottomSolid, 0) && add(hollowBottom, kHollowBottomHollow, 1))) {
            return 0;
        }
        if (hollowTop <= H && !(add(hollowTop, kHollowTopHollow, 1) && add(hollowTop, kHollowTopSolid, 0))) return 0;
    }
    if (!add(H, kTop, f && H <= hollowTop ? 1 : 0)) return 0;

    for (const auto& load : m_anyloadHeights) {
        const double y = load->m_dHeight;
        const std::int32_t r = regionAt(y);
        if (!(add(y, kAnyloadBelow, r) && add(y, kAnyloadAbove, r))) return 0;
    }

    // The factors are those the positions of stored documents were placed with: H/36, H/18, H/9.
    auto division = [&](double y) {
        const double rounded = RoundDesignValue(y, 3);
        return add(rounded, kDivision, regionAt(rounded));
    };
    for (int i = 1; i <= 11; ++i) {
        if (!division(i * (H * 0.027777777777777776))) return 0;
    }
    for (int j = 0; j <= 5; ++j) {
        if (!division(j * (H * 0.05555555555555555) + H * 0.3333333333333333)) return 0;
    }
    for (int k = 0; k <= 2; ++k) {
        if (!division(k * (H * 0.1111111111111111) + H * 0.6666666666666666)) return 0;
    }
    return 1;
}

int CColumnMrListRoot::AddAnyloadHeight(double height) {
    auto at = m_anyloadHeights.begin();
    for (; at != m_anyloadHeights.end(); ++at) {
        if (std::fabs((*at)->m_dHeight - height) < kColumnHeightTolerance) return 1;
        if ((*at)->m_dHeight > height) break;
    }
    m_anyloadHeights.insert(at, std::make_unique<CColumnMrAnyloadPos>(height));
    return 1;
}

const CColumnMrAnyloadPos* CColumnMrListRoot::GetAnyloadHeight(std::ptrdiff_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_anyloadHeights.size()) return nullptr;
    return m_anyloadHeights[static_cast<std::size_t>(index)].get();
}

void CColumnMrListRoot::UpdateExtremeMoments() {
    double capacity = 0.0;
    double design = 0.0;
    for (std::size_t i = 0; i < GetCount(); ++i) {
        const CColumnMrInfo* position = GetPosition(static_cast<std::ptrdiff_t>(i));
        if (position == nullptr) continue;
        if (std::fabs(position->m_dCapacityMoment) > std::fabs(capacity)) capacity = position->m_dCapacityMoment;
        if (std::fabs(position->m_dDesignMoment) > std::fabs(design)) design = position->m_dDesignMoment;
    }
    m_dValues[kMaxCapacity] = capacity;
    m_dValues[kMaxMoment] = std::fabs(capacity) >= std::fabs(design) ? capacity : design;
}

void CColumnMrListRoot::CopyCaseHeaderTo(CColumnMrListRoot& other) const {
    other.m_nInertiaDirection = m_nInertiaDirection;
    other.m_nBuoyancy = m_nBuoyancy;
    other.m_nCaseIndex = m_nCaseIndex;
    other.m_nFace = m_nFace;
    other.m_dValues = m_dValues;
}

void CColumnMrListRoot::Clear() {
    DeleteAllPositions();
    m_anyloadHeights.clear();
}

}  // namespace pier
