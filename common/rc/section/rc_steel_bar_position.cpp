#include "common/rc/section/rc_steel_bar_position.h"

#include "common/model/text/design_rounding.h"
#include "common/model/globals.h"
#include "platform/core/archive.h"

#include <algorithm>

ZW_IMPLEMENT_PERSISTENT(CRcSteelBarPosition, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CRcSteelBarSuitePosition, CRcSteelBarInfo, 0)

namespace {
// Bar positions are rounded to 0.1 mm or 0.01 cm.
double RoundPosition(double x) { return RoundDesignValue(x, g_UnitSystem == 1 ? 1 : 2); }
}  // namespace

// int32 version (1 written); a version-0 record carries one more int32, dropped; spacing; coordinate.
void CRcSteelBarPosition::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) {
        m_nVersion = 1;
        ar << m_nVersion << m_dSpacing << m_dCoordinate;
        return;
    }
    ar >> m_nVersion;
    if (m_nVersion < 1) {
        std::int32_t dropped = 0;
        ar >> dropped;
    }
    ar >> m_dSpacing >> m_dCoordinate;
}

void CRcSteelBarPosition::Copy(const CRcSteelBarPosition* other) {
    if (other == nullptr || other == this) return;
    m_nVersion = other->m_nVersion;
    m_dSpacing = other->m_dSpacing;
    m_dCoordinate = other->m_dCoordinate;
}

// After the layer base: int32 version (1 written), double layer area, from version 1 the three
// range ints, then the positions as an object list.
void CRcSteelBarSuitePosition::Serialize(platform::Archive& ar) {
    CRcSteelBarInfo::Serialize(ar);
    if (ar.IsStoring()) {
        m_nVersion = 1;
        ar << m_nVersion << m_dLayerArea << m_nRangeOn << m_nFirstCount << m_nStartNumber;
    } else {
        ar >> m_nVersion >> m_dLayerArea;
        if (m_nVersion >= 1) ar >> m_nRangeOn >> m_nFirstCount >> m_nStartNumber;
    }
    platform::SerializeObjectList(ar, m_positions);
    CheckStoredBarCount(ar, static_cast<std::int64_t>(m_positions.size()), "bar positions of a layer");
}

void CRcSteelBarSuitePosition::Copy(const CRcSteelBarSuitePosition* other) {
    if (other == nullptr || other == this) return;
    CRcSteelBarInfo::Copy(other);
    m_nVersion = other->m_nVersion;
    m_dLayerArea = other->m_dLayerArea;
    m_nRangeOn = other->m_nRangeOn;
    m_nFirstCount = other->m_nFirstCount;
    m_nStartNumber = other->m_nStartNumber;
    m_positions.clear();
    for (const auto& position : other->m_positions) {
        auto copy = std::make_unique<CRcSteelBarPosition>();
        copy->Copy(position.get());
        m_positions.push_back(std::move(copy));
    }
}

double CRcSteelBarSuitePosition::GetSpacing() const {
    const std::size_t n = m_positions.size();
    if (n < 2) return 0.0;
    const double mean = (m_positions.back()->GetCoordinate() - m_positions.front()->GetCoordinate()) /
                        static_cast<double>(n - 1);
    return g_UnitSystem == 1 ? mean : mean * 10.0;  // pitches are held in mm
}

void CRcSteelBarSuitePosition::SetBarCount(int count) {
    const std::size_t n = static_cast<std::size_t>(std::max(count, 0));
    while (m_positions.size() > n) m_positions.pop_back();
    while (m_positions.size() < n) m_positions.push_back(std::make_unique<CRcSteelBarPosition>());
}

CRcSteelBarPosition* CRcSteelBarSuitePosition::GetPositionAt(int i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= m_positions.size()) return nullptr;
    return m_positions[static_cast<std::size_t>(i)].get();
}

double CRcSteelBarSuitePosition::GetBarPosition(int i) const {
    const CRcSteelBarPosition* bar = GetPositionAt(i);
    return bar != nullptr ? bar->GetCoordinate() : 0.0;
}

double CRcSteelBarSuitePosition::GetBarSpacing(int i) const {
    const CRcSteelBarPosition* bar = GetPositionAt(i);
    return bar != nullptr ? bar->GetSpacing() : 0.0;
}

void CRcSteelBarSuitePosition::SetBarPosition(int i, double x, int withNeighbours) {
    CRcSteelBarPosition* bar = GetPositionAt(i);
    if (bar == nullptr) return;
    const double oldCoordinate = bar->GetCoordinate();
    bar->SetCoordinate(x);
    if (i >= 1)
        bar->SetSpacing(x - GetPositionAt(i - 1)->GetCoordinate());
    else if (withNeighbours != 0)
        bar->SetSpacing(bar->GetSpacing() - oldCoordinate + x);
    if (withNeighbours != 0) {
        if (CRcSteelBarPosition* next = GetPositionAt(i + 1)) next->SetSpacing(next->GetCoordinate() - x);
    }
}

void CRcSteelBarSuitePosition::SetBarSpacing(int i, double s) {
    CRcSteelBarPosition* bar = GetPositionAt(i);
    if (bar == nullptr) return;
    const double coordinate = bar->GetCoordinate() - bar->GetSpacing() + s;
    bar->SetCoordinate(coordinate);
    bar->SetSpacing(s);
    if (CRcSteelBarPosition* next = GetPositionAt(i + 1)) next->SetSpacing(next->GetCoordinate() - coordinate);
}

void CRcSteelBarSuitePosition::SetFirstSpacing(double s) {
    if (CRcSteelBarPosition* first = GetPositionAt(0)) first->SetSpacing(s);
}

void CRcSteelBarSuitePosition::DistributeBars(double reference, double start, double end, int bothEnds, int from,
                                              int count) {
    if (count < 0) {
        count = GetBarCount();
        from = 0;
    }
    const double length = end - start;
    double spacing = length;  // one bar on the start: the spacing is never used
    if (bothEnds != 0 && count >= 2)
        spacing = RoundPosition(length / (count - 1));
    else if (bothEnds == 0)
        spacing = RoundPosition(length / (count + 1));

    double r = RoundPosition(reference);
    bool first = true;
    for (int i = std::max(from, 0), placed = 0; placed < count && i < GetBarCount(); ++i, ++placed) {
        CRcSteelBarPosition* bar = GetPositionAt(i);
        if (first && bothEnds != 0) {
            bar->SetSpacing(RoundPosition(start - r));
            bar->SetCoordinate(start);
            r = start;
        } else if (first) {
            const double coordinate = spacing + start;
            bar->SetCoordinate(coordinate);
            bar->SetSpacing(RoundPosition(coordinate - reference));
            r = coordinate;
        } else {
            bar->SetSpacing(spacing);
            r += spacing;
            bar->SetCoordinate(r);
        }
        first = false;
    }
}
