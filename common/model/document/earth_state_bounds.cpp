/*
 * Collects the wall friction angles and surcharges that the state pages let the user edit, in page
 * order: ordinary first, then seismic. Level, member kind, edition and the record's own rules
 * decide which are added. Editions before the newest finish at an early return; the newest has its
 * own seismic branch with a narrower rule for the passive angle.
 */
#include "common/model/document/earth_state_bounds.h"

#include "common/model/soil/earth_press_info.h"

namespace earth_state_bounds {

namespace {

constexpr int kFrictionEntered = 2;  // "入力する"
constexpr int kNewestEdition = 4;

}  // namespace

void AddStateInputs(const CEarthPressInfo& record, bool level1, int memberKind, int edition, const std::string& item,
                    int unitSystem, std::vector<input_bounds::BoundedValue>& out) {
    const bool entered = record.m_nWallFrictionRule == kFrictionEntered;
    const bool parapet = memberKind == kMemberParapet;
    // Member kind 2 is not excluded here, so its passive angle is still listed for the ordinary
    // state and for the older editions' seismic state.
    const bool passive = !parapet && record.m_nActivePassiveRule == 0;
    const std::string surchargeUnit = unitSystem == 1 ? "kN/m2" : "tf/m2";
    const std::string ordinary = item + " 常時 ", seismic = item + " 地震時 ";
    const char* const active = "壁面摩擦角δ(主働土圧)";
    const char* const passiveLabel = "壁面摩擦角δ(受働土圧)";
    const char* const surcharge = "過載荷重強度ｑ";
    if (level1) {
        if (entered) {
            out.push_back({ordinary + active, record.m_dDeltaActive, kFrictionAngle, "度"});
            if (passive) out.push_back({ordinary + passiveLabel, record.m_dDeltaPassive, kPassiveFrictionAngle, "度"});
        }
        if (!parapet) out.push_back({ordinary + surcharge, record.m_dQ, kSurcharge, surchargeUnit});
    }
    // The seismic angles do not depend on level1, so a level-2 sheet with entered friction still
    // adds them; only the surcharge needs level 1.
    if (edition < kNewestEdition) {
        if (entered) {
            out.push_back({seismic + active, record.m_dDeltaActiveSeismic, kFrictionAngle, "度"});
            if (passive) out.push_back({seismic + passiveLabel, record.m_dDeltaPassiveSeismic, kPassiveFrictionAngle, "度"});
        }
        if (level1 && !parapet) out.push_back({seismic + surcharge, record.m_dQSeismic, kSurcharge, surchargeUnit});
        return;
    }
    // The newest edition's "地震時": δ with φpeak and with φres; the passive δ by "物部・岡部法" alone.
    const bool takesPassiveAway = parapet || memberKind == 2;
    if (entered) {
        out.push_back({seismic + active + " φpeak", record.m_dDeltaActiveSeismicPeak, kFrictionAngle, "度"});
        // The field that holds the single seismic angle in older editions serves as the φres angle
        // here; the φpeak angle has a field of its own.
        out.push_back({seismic + active + " φres", record.m_dDeltaActiveSeismic, kFrictionAngle, "度"});
        if (!takesPassiveAway && record.m_nActivePassiveRule == 0 && record.m_nLevel2PassiveMethod == 0)
            out.push_back({seismic + passiveLabel, record.m_dDeltaPassiveSeismic, kPassiveFrictionAngle, "度"});
    }
    // For member kind 2 at level 1 the ordinary surcharge was added above, but the seismic one is
    // left out here.
    if (level1 && !takesPassiveAway) out.push_back({seismic + surcharge, record.m_dQSeismic, kSurcharge, surchargeUnit});
}

}  // namespace earth_state_bounds
