#pragma once
// The superstructure data of the level-2 (horizontal-capacity) checks as documents of 2.00 to 3.04
// kept them, one record per direction. Read only to be moved into the superstructure weight records
// (CEqLV2SuperStructWeightInfo) and discarded.

#include "platform/core/persistent_object.h"

#include <array>
#include <cstdint>
#include <string>

namespace platform {
class Archive;
}

namespace pier {

class CEqLV2SuperStructWeightInfo;

class CHorizontEnduranceData : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // Version (as held), dead-load case, case name, then WU, hU, six further values around khcF and
    // khcG in their stored order.
    void Serialize(platform::Archive& ar) override;

    // Into the first weight record of the direction: dead-load case and name, and for both motion
    // types WU, hU, Me = 0, khcF and khcG; the second record becomes a copy of the first.
    void MoveInto(CEqLV2SuperStructWeightInfo& first, CEqLV2SuperStructWeightInfo& second) const;

    std::int32_t m_nVersion = 0;
    std::int32_t m_nDeadLoadCase = -1;  // load case of the dead load; -1 none
    std::string m_strCaseName;
    double m_dWU = 0.0;   // weight of the superstructure part carried by the pier
    double m_dHU = 0.0;   // cap-beam top to the point of action of its inertia force
    double m_dValue6 = 0.0;
    std::array<double, 3> m_dValues7{};
    double m_dKhcF = 0.0;  // applied to WU and WP
    double m_dKhcG = 0.0;  // applied to WF and the earth pressure
    std::array<double, 3> m_dValues10{};
};

class CHorizontEnduranceInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // Version (as held), then the records of direction 0 and 1.
    void Serialize(platform::Archive& ar) override;

    std::int32_t m_nVersion = 0;
    std::array<CHorizontEnduranceData, 2> m_data;  // bridge axis, perpendicular
};

}  // namespace pier
