/*
 * Decides from the input method which fields of a backfill record must be filled before its earth
 * pressure counts as entered.
 */
#include "abutment/calc/wall/wall_earth_pressure_input.h"

#include "common/model/soil/earth_press_info.h"

namespace abutment::calc {

namespace {
constexpr int kWallPressuresEntered = 1;     // 土圧力を入力する
constexpr int kWallCoefficientsEntered = 2;  // 土圧係数を入力する
}  // namespace

bool IsWallEarthPressureEntered(const CEarthPressInfo& backfill) {
    switch (backfill.m_nInputMethod) {
    case kWallPressuresEntered:
        // The active pressures, ordinary and seismic, with and without buoyancy.
        for (int seismic : {0, 1})
            for (int slot : {0, 1})
                if (backfill.m_input[seismic].m_dPh[slot] != 0.0 || backfill.m_input[seismic].m_dPv[slot] != 0.0)
                    return true;
        return false;
    case kWallCoefficientsEntered:
        // Compared with zero and not by sign, so a coefficient of -0.1 counts as entered.
        return backfill.m_dKH[0] != 0.0 || backfill.m_dKH[1] != 0.0;
    // A method value other than 1 or 2 is judged by φ and C.
    default:
        return backfill.m_dPhi > 0.0 || backfill.m_dC > 0.0;
    }
}

}  // namespace abutment::calc
