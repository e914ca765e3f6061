// The get/set operations of the general input, the stability settings and results, and the
// foundation type. The setters also carry unit weights, seismic coefficients and the overload into
// the earth-pressure records of the model, the parapet and the wall, which never look them up
// themselves; they neither clear results nor mark the document modified (the calling form does).

#include "abutment/model/root/tarvo_acalc.h"

#include <utility>

namespace abutment {

void CTarvoACalc::SetOptionInfo(const CTarvoOptionInfo& in) {
    m_optionInfo.CopyFrom(in);
    m_optionInfo.ApplyToGlobals();
    // The minimum-rebar rule of the program options is the one every member checks and prints with:
    // the footing's material takes it with its own two choices, the parapet's and the wall's alike
    // (their runs copy it again before they check).
    SyncFootingMaterial();
    m_parapetInfo.m_member.m_material.m_nMinRebarStandard = m_optionInfo.m_nMinRebarRule;
    m_wallInfo.m_member.m_material.m_nMinRebarStandard = m_optionInfo.m_nMinRebarRule;
}

void CTarvoACalc::SetUnitWeights(const std::array<double, kUnitWeightCount>& in) {
    m_dUnitWeights = in;
    for (CEarthPressInfo* record : {&m_earthPress[0], &m_earthPress[2], &m_parapetInfo.m_earthPressure,
                                    &m_wallInfo.m_backfill})
        ApplySoilWeights(*record, kWeightBackfill);
    for (CEarthPressInfo* record : {&m_earthPress[1], &m_earthPress[3]}) ApplySoilWeights(*record, kWeightStepBackSoil);
}

void CTarvoACalc::SetSeismicCoefficients(const std::array<double, kSeismicCoefficientCount>& in) {
    m_dSeismicCoefficients = in;
    for (CEarthPressInfo* record : {&m_earthPress[0], &m_parapetInfo.m_earthPressure, &m_wallInfo.m_backfill})
        record->m_dKh[0] = AxisSeismicCoefficient(kPairBackfill);
    m_earthPress[1].m_dKh[0] = StepBackSeismicCoefficient();
}

void CTarvoACalc::SetOverload(const COverloadInfo& in) {
    m_overload.CopyFrom(in);
    m_earthPress[0].m_dQ = in.m_dQ;
    m_earthPress[0].m_dQSeismic = in.m_dQE;
}

int CTarvoACalc::GetAnyload(CAnyloadInfo& out, std::ptrdiff_t index) const {
    return m_anyloads.GetAnyload(out, index) ? 1 : 0;
}

int CTarvoACalc::SetAnyload(const CAnyloadInfo& in, std::ptrdiff_t index) {
    return m_anyloads.SetAnyload(in, index) ? 1 : 0;
}

void CTarvoACalc::SetFoundationType(std::int32_t type) {
    const std::int32_t stored = type != 0 ? 1 : 0;
    // A direct foundation has no level-2 pile cases.
    if (stored == 0) m_eqCaseRoot.RemoveAll();
    if (stored != m_nFoundationType) ClearStabilityResults();
    m_nFoundationType = stored;
}

int CTarvoACalc::GetSafetyResultCount(int direction) const {
    return static_cast<int>(m_safetyResults[Side(direction)].size());
}

CTarvoSafetyBase* CTarvoACalc::GetSafetyResult(int direction, std::ptrdiff_t index) {
    auto& results = m_safetyResults[Side(direction)];
    if (index < 0 || static_cast<std::size_t>(index) > results.size()) return nullptr;
    if (static_cast<std::size_t>(index) < results.size()) return results[static_cast<std::size_t>(index)].get();
    std::unique_ptr<CTarvoSafetyBase> result;
    if (m_nFoundationType == 0)
        result = std::make_unique<CTarvoSafetyFoundResult>();
    else
        result = std::make_unique<CTarvoSafetyPileResult>();
    CTarvoSafetyBase* added = result.get();
    return AddSafetyResult(std::move(result), direction) != 0 ? added : nullptr;
}

int CTarvoACalc::AddSafetyResult(std::unique_ptr<CTarvoSafetyBase> result, int direction) {
    if (!result) return 0;
    auto& results = m_safetyResults[Side(direction)];
    results.push_back(std::move(result));
    m_safetyBasicInfo[Side(direction)].m_nResultCount = static_cast<std::int32_t>(results.size());
    return 1;
}

void CTarvoACalc::RemoveSafetyResults(int direction, std::ptrdiff_t from) {
    auto& results = m_safetyResults[Side(direction)];
    if (from < 0) from = 0;
    if (static_cast<std::size_t>(from) < results.size()) results.resize(static_cast<std::size_t>(from));
}

void CTarvoACalc::SyncFootingMaterial() {
    SetFootingMaterialChoices(m_footingMember, m_footingOption.Get(kFootMemberState),
                              m_footingOption.Get(kFootRebarCheckPosition), m_optionInfo.m_nMinRebarRule);
}

}  // namespace abutment
