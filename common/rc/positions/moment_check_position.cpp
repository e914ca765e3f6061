#include "common/rc/positions/moment_check_position.h"

#include "common/rc/check/rc_need_as.h"
#include "common/rc/check/rc_stress_answer.h"
#include "common/rc/legacy/old_moment_check_position.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/positions/rc_moment_results.h"
#include "common/rc/section/rc_rectangle.h"
#include "common/rc/section/rc_steel_bar_dan.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "common/rc/check/rc_yield_moment_info.h"
#include "platform/core/archive.h"

#include <cmath>
#include <string>

ZW_IMPLEMENT_PERSISTENT(CRcMomentPosition, CRcPosition, 0)
ZW_IMPLEMENT_PERSISTENT(CRcEqMomentPosition, CRcMomentPosition, 0)
ZW_IMPLEMENT_PERSISTENT(CMomentCheckRoot, CCheckPositionRoot, 0)

template class CFootingCheckRoot<CRcMomentPosition, CMomentCheckPositionV2, CMomentCheckPosition>;

namespace {

[[noreturn]] void RejectOldArrangement(const std::string& detail) {
    platform::ThrowArchive(platform::ArchiveException::Cause::Generic, "bending check position: " + detail);
}

template <class Old>
const Old& ResultAs(const CForceTableRoot& result) {
    const auto* old = dynamic_cast<const Old*>(&result);
    if (old == nullptr)
        platform::ThrowArchive(platform::ArchiveException::Cause::BadClass,
                               std::string(result.GetRuntimeClass().name) + " among the results of a bending position");
    return *old;
}

}  // namespace

CRcMomentPosition::CRcMomentPosition() { m_arrangement.SetSection(std::make_unique<CRcRectangleSingle>()); }
CRcMomentPosition::~CRcMomentPosition() = default;

void CRcMomentPosition::Serialize(platform::Archive& ar) {
    CRcPosition::Serialize(ar);
    ar.Transfer(m_nMomentVersion);
    m_nMomentVersion = 0;
    m_arrangement.Serialize(ar);
}

std::unique_ptr<CRcResultBase> CRcMomentPosition::CreateResult() const {
    return std::make_unique<CRcBeamMomentResult>();
}

void CRcMomentPosition::CopyPosition(const CRcPosition& other) {
    if (&other == this) return;
    CRcPosition::CopyPosition(other);
    if (const auto* moment = dynamic_cast<const CRcMomentPosition*>(&other)) {
        m_nMomentVersion = moment->m_nMomentVersion;
        m_arrangement.Copy(&moment->m_arrangement);
    }
}

std::unique_ptr<CRcPosition> CRcMomentPosition::Duplicate() const {
    auto copy = std::make_unique<CRcMomentPosition>();
    copy->CopyPosition(*this);
    return copy;
}

void CRcMomentPosition::RebuildSection(const CTarvoRcBentStArrInfo& old) {
    const int layers = old.m_nLayerCount;
    if (layers < 0 || layers > CTarvoRcBentStArrInfo::kLayerCount)
        RejectOldArrangement("layer count " + std::to_string(layers) + " beyond the three stored layers");
    const bool byPitch = old.m_nPitchInput != 0;
    for (int i = 0; i < layers; ++i) {
        const CTarvoRcArrInfo& layer = old.m_layers[static_cast<std::size_t>(i)];
        const double bars = byPitch ? layer.m_dRealCount : layer.m_nBarCount;
        const bool countHeld = layer.m_nBarCount >= 0 && layer.m_nBarCount <= kMaxLayerBarCount;
        if (!(bars >= 0.0 && bars <= static_cast<double>(kMaxLayerBarCount)) || !countHeld)
            RejectOldArrangement("layer " + std::to_string(i + 1) + " has a bar count no layer holds");
    }

    m_arrangement.m_dValues[0] = m_dDistance;
    m_arrangement.SetSection(std::make_unique<CRcRectangleSingle>(old.m_dHeight, old.m_dWidth, 0.0, 0.0));
    m_arrangement.m_nPitchInput = old.m_nPitchInput;

    CRcBase& section = *m_arrangement.GetSection();
    CRcSteelBarDan& face = *section.GetBarLayout(kFaceUpper);
    face.SetLayerCount(layers);
    face.SetBarCentroid(old.m_dHeight - old.m_dEffectiveDepth);
    face.SetRebarRatio(old.m_dBarRatio);
    face.SetProvidedArea(old.m_dProvidedArea);
    face.SetRequiredArea(old.m_needAs.m_dValues[4]);
    face.SetGoverningCase(old.m_nGoverningCase);
    for (int i = 0; i < layers; ++i) {
        const CTarvoRcArrInfo& from = old.m_layers[static_cast<std::size_t>(i)];
        CRcSteelBarInfo& to = *face.GetLayer(i);
        to.SetBarName(from.m_strBarName);
        to.SetCover(from.m_dCover);
        to.SetLayerArea(from.m_dLayerArea);
        to.SetSpacing(from.m_dSpacing);
        to.SetStandardSpacing(from.m_dStandardSpacing);
        to.SetRealCount(from.m_dRealCount);
        to.SetBarCount(from.m_nBarCount);
        const double bars = byPitch ? from.m_dRealCount : from.m_nBarCount;
        if (bars == 0.0) {
            // Older versions kept layers in use without bars; such a layer holds no bars and so
            // no area, whatever area it stored.
            to.SetLayerArea(0.0);
            to.SetBarArea(0.0);
        } else {
            to.SetBarArea(from.m_dLayerArea / bars);
        }
    }
}

void CRcMomentPosition::TakeV2Values(const CMomentCheckPositionV2& old) {
    DeleteResults();
    m_nMomentVersion = 0;
    m_nCalculated = old.m_nCalculated;
    static_cast<RcPositionValues&>(*this) = old;
    RebuildSection(old.m_arrangement);
}

void CRcMomentPosition::TakeCheckPositionValues(const CMomentCheckPosition& old) {
    DeleteResults();
    AssignFromCheckPosition(old);
    m_nMomentVersion = 0;
    RebuildSection(old.m_arrangement);
}

void CRcMomentPosition::LoadFromV2(const CMomentCheckPositionV2& old) {
    TakeV2Values(old);
    for (const auto& record : old.m_results) {
        CTarvoMomentResult converted;
        converted.ConvertFromV2(*record);
        auto result = std::make_unique<CRcBeamMomentResult>();
        converted.ToBeamMomentResult(*result);
        AddConvertedResult(std::move(result));
    }
}

void CRcMomentPosition::LoadFromCheckPosition(const CMomentCheckPosition& old) {
    TakeCheckPositionValues(old);
    for (const auto& record : old.m_results) {
        auto result = std::make_unique<CRcBeamMomentResult>();
        ResultAs<CTarvoMomentResult>(*record).ToBeamMomentResult(*result);
        AddConvertedResult(std::move(result));
    }
}

void CRcEqMomentPosition::Serialize(platform::Archive& ar) {
    CRcMomentPosition::Serialize(ar);
    ar.Transfer(m_nEqVersion);
    m_nEqVersion = 0;
}

std::unique_ptr<CRcResultBase> CRcEqMomentPosition::CreateResult() const {
    return std::make_unique<CRcFootingYieldMomentInfo>();
}

void CRcEqMomentPosition::CopyPosition(const CRcPosition& other) {
    if (&other == this) return;
    CRcMomentPosition::CopyPosition(other);
    if (const auto* eq = dynamic_cast<const CRcEqMomentPosition*>(&other)) m_nEqVersion = eq->m_nEqVersion;
}

std::unique_ptr<CRcPosition> CRcEqMomentPosition::Duplicate() const {
    auto copy = std::make_unique<CRcEqMomentPosition>();
    copy->CopyPosition(*this);
    return copy;
}

void CRcEqMomentPosition::LoadFromV2(const CMomentCheckPositionV2& old) {
    TakeV2Values(old);
    for (const auto& record : old.m_results) {
        CTarvoEqMomentResult converted;
        converted.ConvertFromV2(*record);
        auto result = std::make_unique<CRcFootingYieldMomentInfo>();
        converted.ToYieldMomentResult(*result);
        AddConvertedResult(std::move(result));
    }
    m_nEqVersion = 0;
}

void CRcEqMomentPosition::LoadFromCheckPosition(const CMomentCheckPosition& old) {
    TakeCheckPositionValues(old);
    for (const auto& record : old.m_results) {
        auto result = std::make_unique<CRcFootingYieldMomentInfo>();
        ResultAs<CTarvoEqMomentResult>(*record).ToYieldMomentResult(*result);
        AddConvertedResult(std::move(result));
    }
    m_nEqVersion = 0;
}

void CMomentCheckRoot::Serialize(platform::Archive& ar) {
    CCheckPositionRoot::Serialize(ar);
    if (ar.IsStoring()) ar << std::int32_t{0};
    else ar >> m_nMomentRootVersion;
}

void CMomentCheckRoot::Copy(const CCheckPositionRoot& other) {
    if (&other == this) return;
    CopyRoot(other);
    if (const auto* moment = dynamic_cast<const CMomentCheckRoot*>(&other))
        m_nMomentRootVersion = moment->m_nMomentRootVersion;
}

std::unique_ptr<CCheckPositionRoot> CMomentCheckRoot::Duplicate() const {
    auto copy = std::make_unique<CMomentCheckRoot>();
    copy->Copy(*this);
    return copy;
}

int CMomentCheckRoot::RecheckMinRebar(const CRcMember& member) {
    CRcMember work = member;
    work.CalcSigmaBt();
    const double sigmaBt = work.m_material.m_dTensileStrength;
    for (const auto& position : m_positions) {
        for (std::size_t k = 0; k < position->GetResultCount(); ++k) {
            auto* result = dynamic_cast<CRcStressAnswerInfo*>(position->GetResult(static_cast<std::ptrdiff_t>(k), 1));
            CRcNeedAs* record = result != nullptr ? result->GetNeedAs(0) : nullptr;
            if (record == nullptr) continue;
            record->m_dSigmaCaN = sigmaBt;  // the record's place for σbt
            record->CheckMinimumRebar(work, 0, std::fabs(result->GetMoment()));
            result->SetCheckFlag(record->m_nSatisfied);
        }
    }
    return static_cast<int>(m_positions.size());
}
