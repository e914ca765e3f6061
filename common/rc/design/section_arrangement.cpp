#include "common/rc/design/section_arrangement.h"

#include "common/rc/section/rc_steel_bar_info.h"
#include "common/rc/materials/steel_bar_table.h"
#include "platform/core/archive.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

ZW_IMPLEMENT_PERSISTENT(CRcBentStArrInfo, platform::PersistentObject, 0)

namespace {

// Position of a bar in the grade's bar list, -1 when the grade or the bar is unknown.
int BarIndex(const char* grade, const std::string& bar) {
    CSteelBar found;
    return SteelBarTableFindBarIndex(grade ? grade : "", bar, found);
}

// The faces that carry bars, by shape kind.
std::span<const int> BarFacesOf(int kind) {
    static constexpr int kUpperLower[] = {kFaceUpper, kFaceLower};
    static constexpr int kAll[] = {kFaceUpper, kFaceLower, kFaceLeft, kFaceRight};
    static constexpr int kUpper[] = {kFaceUpper};
    switch (kind) {
    case kRcRectangleDbl:
    case kRcVTrapezoid: return kUpperLower;
    case kRcRectangle:
    case kRcRRectZero: return kAll;
    default: return kUpper;
    }
}

}  // namespace

CRcBentStArrInfo::CRcBentStArrInfo() = default;
CRcBentStArrInfo::~CRcBentStArrInfo() = default;

void CRcBentStArrInfo::SetSection(std::unique_ptr<CRcBase> section) { m_pSection = std::move(section); }

std::int32_t CRcBentStArrInfo::GetChangeKind(int slot) const {
    return slot >= 0 && slot < kFaceCount ? m_nChangeKinds[static_cast<std::size_t>(slot)] : 0;
}

void CRcBentStArrInfo::Serialize(platform::Archive& ar) {
    ar.Transfer(m_nRecordWord);
    ar.Transfer(m_nPitchInput);
    for (std::int32_t& kind : m_nChangeKinds) ar.Transfer(kind);
    for (double& value : m_dValues) ar.Transfer(value);

    SerializeOwnedSection(ar, m_pSection, "a section arrangement");
}

void CRcBentStArrInfo::Copy(const CRcBentStArrInfo* other) {
    if (other == nullptr || other == this) return;
    m_nRecordWord = other->m_nRecordWord;
    m_nPitchInput = other->m_nPitchInput;
    m_nChangeKinds = other->m_nChangeKinds;
    m_dValues = other->m_dValues;
    m_pSection = other->m_pSection ? other->m_pSection->Clone() : nullptr;
}

int CRcBentStArrInfo::CompareFace(const CRcBentStArrInfo* before, int face, int slot, const char* grade,
                                  const char* weldLimitBar) {
    if (slot < 0 || slot >= kFaceCount) return 0;
    std::int32_t& kind = m_nChangeKinds[static_cast<std::size_t>(slot)];
    kind = kJointNone;
    if (!m_pSection || before == nullptr || !before->m_pSection) return 0;
    const CRcBase& old = *before->m_pSection;
    const int layers = old.GetLayerCount(face);

    for (int i = 0; i < layers; ++i) {
        const CRcSteelBarInfo* was = old.GetBarLayer(face, i);
        const CRcSteelBarInfo* now = m_pSection->GetBarLayer(face, i);
        const bool countChanged =
            m_nPitchInput != 0
                ? std::fabs((was ? was->GetRealCount() : 0.0) - (now ? now->GetRealCount() : 0.0)) > 0.0001
                : (was ? was->GetBarCount() : 0) != (now ? now->GetBarCount() : 0);
        if (countChanged) {
            kind = kJointAnchorage;
            return 1;
        }
    }

    const int limit = BarIndex(grade, weldLimitBar ? weldLimitBar : "");
    int largest = -1;
    for (int i = 0; i < layers; ++i) {
        const CRcSteelBarInfo* was = old.GetBarLayer(face, i);
        const CRcSteelBarInfo* now = m_pSection->GetBarLayer(face, i);
        const int p = BarIndex(grade, was ? was->GetBarName() : std::string());
        const int q = BarIndex(grade, now ? now->GetBarName() : std::string());
        if (q != p) largest = std::max(largest, q);
    }
    if (largest >= 0) kind = (limit < 0 || largest < limit) ? kJointLapSplice : kJointGasWeld;
    return 0;
}

int CRcBentStArrInfo::CompareChanges(const CRcBentStArrInfo* before, const char* grade, const char* weldLimitBar) {
    if (before == nullptr || !before->m_pSection) return 0;
    const auto changed = [this](int slot) { return m_nChangeKinds[static_cast<std::size_t>(slot)] != kJointNone; };
    switch (before->m_pSection->GetShapeKind()) {
    case kRcRectangleSingle:
    case kRcHTrapezoid:
        CompareFace(before, kFaceUpper, 0, grade, weldLimitBar);
        return changed(0) ? 1 : 0;
    case kRcRectangleDbl:
    case kRcVTrapezoid:
        CompareFace(before, kFaceUpper, 0, grade, weldLimitBar);
        CompareFace(before, kFaceLower, 1, grade, weldLimitBar);
        return changed(0) || changed(1) ? 1 : 0;
    case kRcRectangle:
    case kRcRRectZero:
        for (int face = 0; face < kFaceCount; ++face) CompareFace(before, face, face, grade, weldLimitBar);
        return changed(0) || changed(1) || changed(2) || changed(3) ? 1 : 0;
    case kRcCircle:
    case kRcHKoban:
    case kRcVKoban:
    case kRcRRectangle:
        // Round and oval sections have one ring of bars; slot 2 repeats it for the reports.
        CompareFace(before, kFaceUpper, 0, grade, weldLimitBar);
        m_nChangeKinds[2] = m_nChangeKinds[0];
        return changed(0) ? 1 : 0;
    default: return 0;
    }
}

void CRcBentStArrInfo::CopyArrangement(const CRcBentStArrInfo* other) {
    if (other == nullptr || other == this || !m_pSection || !other->m_pSection) return;
    m_pSection->CopyBarLayout(other->m_pSection.get());
    for (int face : BarFacesOf(m_pSection->GetShapeKind())) {
        const int layers = m_pSection->GetLayerCount(face);
        for (int layer = 0; layer < layers; ++layer) m_pSection->UpdateLayerSpacing(face, layer);
    }
}

const char* BarJointTypeName(int kind, int flag) {
    static constexpr const char* kNames[] = {"断面変化しない", "定着", "圧接", "重ね継手"};
    if (kind == kJointNone && flag == 0) return "無変化";
    if (kind < kJointNone || kind > kJointLapSplice) return "";
    return kNames[kind];
}
