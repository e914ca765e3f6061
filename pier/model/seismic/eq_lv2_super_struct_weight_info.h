#pragma once
// The superstructure data of a level-2 check per motion type (type I, type II): the weight the pier
// carries, the height of its inertia force above the cap-beam top, the eccentric moment there and
// the two design horizontal seismic coefficients, with the load case from which the dead load is
// taken. The model root keeps four of them and the column two.

#include "platform/core/persistent_object.h"

#include <array>
#include <cstdint>
#include <string>

namespace pier {

class CEqLV2SuperStructWeightInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // Version (written as 2), dead-load case, case name; version 2: per motion type WU, hU, Me,
    // khcF, khcG; version 1: WU, hU, Me once, then per motion type khcF, khcG; version 0: all five
    // once. Older values serve both motion types. The version is 2 afterwards.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CEqLV2SuperStructWeightInfo& other) { *this = other; }

    std::int32_t m_nVersion = 2;
    std::int32_t m_nDeadLoadCase = -1;  // "RD/任意死荷重を計算する荷重ｹｰｽ"; -1 none
    std::string m_strCaseName;
    std::array<double, 2> m_dWU{};      // weight of the superstructure part carried by the pier
    std::array<double, 2> m_dHU{};      // cap-beam top to the point of action of its inertia force
    std::array<double, 2> m_dMe{};      // eccentric moment at the cap-beam top
    std::array<double, 2> m_dKhcF{};    // seismic coefficient applied to WU and WP
    std::array<double, 2> m_dKhcG{};    // seismic coefficient applied to WF and the earth pressure
};

}  // namespace pier
