// Reading the members of an abutment document before 3.00 that those versions kept in layouts of
// their own: the earth-pressure records of the backfill (record 1) and the step back face (record 2)
// before 2.00 and the stability results.

#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/stability/stability_conversion.h"
#include "common/pile/stability/safety_old_records.h"
#include "platform/core/archive.h"

namespace abutment {

namespace {

// The two flags of the older record: an entered wall friction angle (b) before the soil-concrete
// friction (a); neither is soil on soil.
std::int32_t WallFrictionFromPre200Flags(std::int32_t a, std::int32_t b) {
    if (b != 0) return 2;
    return a != 0 ? 1 : 0;
}

// The surcharge, wall friction angle, seismic coefficient and coefficient of the ordinary, then
// the seismic case; the ordinary case's third value is not kept.
void ReadPre200CaseValues(platform::Archive& ar, CEarthPressInfo& record) {
    for (int seismic = 0; seismic < 2; ++seismic) {
        double surcharge = 0.0, delta = 0.0, kh = 0.0, coefficient = 0.0;
        ar >> surcharge >> delta >> kh >> coefficient;
        (seismic == 0 ? record.m_dQ : record.m_dQSeismic) = surcharge;
        (seismic == 0 ? record.m_dDeltaActive : record.m_dDeltaActiveSeismic) = delta;
        if (seismic == 1) record.m_dKh[0] = kh;
        record.m_dK[static_cast<std::size_t>(seismic)][0] = coefficient;
    }
}

// The entered pressures of input group 1 (records 1, 2), then group 2 (records 3, 4): one set of
// three values, stored height first, for both records of the group's first case.
void ReadPre200InputGroups(platform::Archive& ar, CEarthPressInfo& record) {
    for (std::size_t group = 0; group < 2; ++group) {
        double g1 = 0.0, g2 = 0.0, g3 = 0.0;
        ar >> g1 >> g2 >> g3;
        for (std::size_t i = 2 * group; i < 2 * group + 2; ++i) {
            record.m_input[i].m_dPv[0] = g3;
            record.m_input[i].m_dPh[0] = g2;
            record.m_input[i].m_dY[0] = g1;
        }
    }
}

}  // namespace

void CTarvoACalc::ReadPre200Backfill(platform::Archive& ar) {
    std::int32_t& rule = m_optionInfo.m_nLegacy[0];
    switch (rule) {
    case 0: rule = 3; break;
    case 1: rule = 2; break;
    case 2: rule = 1; break;
    default: rule = 0; break;
    }
    CEarthPressInfo& record = m_earthPress[0];
    std::int32_t a = 0, b = 0;
    ar >> a >> b;
    record.m_nWallFrictionRule = WallFrictionFromPre200Flags(a, b);
    record.m_nLoadWidthRule = m_optionInfo.m_nLegacy[1] == 0 ? 1 : 0;
    ar >> record.m_dPhi >> record.m_dC;
    ReadPre200CaseValues(ar, record);
    ApplySoilWeights(record, kWeightBackfill);
    ReadPre200InputGroups(ar, record);
    ar >> record.m_dKH[0] >> record.m_dKV[0] >> record.m_dKH[1] >> record.m_dKV[1];
}

void CTarvoACalc::ReadPre200StepBack(platform::Archive& ar) {
    CEarthPressInfo& record = m_earthPress[1];
    std::int32_t a = 0, b = 0;
    ar >> a >> b;
    record.m_nWallFrictionRule = WallFrictionFromPre200Flags(a, b);
    record.m_nLoadWidthRule = 1;
    ar >> record.m_dAlpha >> record.m_dH >> record.m_blocks[0].m_dValue2 >> record.m_dPhi >> record.m_dC;
    ReadPre200CaseValues(ar, record);
    ApplySoilWeights(record, kWeightStepBackSoil);
    ReadPre200InputGroups(ar, record);
}

void CTarvoACalc::ReadPre300StabilityResults(platform::Archive& ar, const std::array<std::int32_t, 2>& oldCounts) {
    // Those versions kept results of a direct foundation only, and only once it had been checked.
    if (m_nCalcState[kStateDirectStability] == 0) return;
    for (std::size_t direction = 0; direction < m_safetyResults.size() && direction < oldCounts.size(); ++direction) {
        if (oldCounts[direction] <= 0) continue;
        for (const CTarvoSafetyInfoV3& record : ReadSafeInfoOldElements(ar))
            m_safetyResults[direction].push_back(ResultFromCaseRecord(record, 0));
    }
}

}  // namespace abutment
