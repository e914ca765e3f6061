#pragma once
// The structure dimensions of the abutment's wall (竪壁) with the parapet on it, in metres, as the
// form "竪壁部の構造寸法" enters them and the model derives the rest.

#include "platform/core/persistent_object.h"

#include <cstdint>

namespace platform {
class Archive;
}

namespace abutment {

class CTarvoStructWall : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // Version and the twelve doubles in field order; the version is 0 afterwards.
    void Serialize(platform::Archive& ar) override;
    // Documents before file version 4.00: ten doubles, HP .. LW; Hw and the footing top level under
    // the wall become 0 until the model recomputes the footing shape.
    void ReadOldFormat(platform::Archive& ar);
    void Copy(const CTarvoStructWall& other) { *this = other; }
    // Hw = H − the footing top level under the wall.
    void UpdateWallHeight() { m_dHw = m_dH - m_dFootingTopLevel; }

    std::int32_t m_nVersion = 0;
    double m_dHP = 0.0;                   // parapet height
    double m_dBP = 0.0;                   // parapet width
    double m_dH = 0.0;                    // "竪壁全高(H)"
    double m_dHW = 0.0;                   // "竪壁高(HW)": H less the footing's total height
    double m_dH1 = 0.0;                   // first height of the thickness change
    double m_dH2 = 0.0;                   // second height of the thickness change
    double m_dBS = 0.0;                   // bridge-seat width
    double m_dThicknessDifference = 0.0;  // BS + BP − BW for a varying thickness, else 0
    double m_dBW = 0.0;                   // bottom width along the bridge axis
    double m_dLW = 0.0;                   // length across the bridge axis
    double m_dHw = 0.0;                   // "Hw=": height up to the parapet top used by the wall design
    double m_dFootingTopLevel = 0.0;      // footing top level under the wall
};

}  // namespace abutment
