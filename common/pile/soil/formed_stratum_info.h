#pragma once
// One analysis layer of the pile-foundation model: a piece of pile with one pile section in one
// soil, with per spring state (0 normal, 1 seismic, 2 seismic with reduced soil constants) the
// horizontal subgrade reaction coefficient kH, the characteristic value β and the loading width BH.

#include "platform/core/persistent_object.h"

#include <array>
#include <cstdint>

namespace platform {
class Archive;
}

class CFormedStratumInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // kH, β and BH of one spring state.
    struct StateValues {
        double kH = 0.0;
        double beta = 0.0;
        double BH = 0.0;
    };
    struct Triple {
        double first = 0.0;
        double second = 0.0;
        std::int32_t value = 0;
    };

    // Version 3: version, source stratum, segment, thickness, diameter, E, I, the second material's
    // E and I, kH/β/BH of the three states, the factor, two doubles and an int, two triples. Version
    // 2 lacks the second material; version 1 also holds one triple, which both take; version 0 ends
    // after the states. Missing values take their initial values; the layer holds version 3 after.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CFormedStratumInfo& other) { *this = other; }

    std::int32_t m_nVersion = 3;
    std::int32_t m_nStratum = 0;  // index into the strata; negative above the ground
    std::int32_t m_nSegment = 0;  // pile segment of the piece
    double m_dThickness = 0.0;    // m
    double m_dDiameter = 0.0;
    double m_dE = 0.0;
    double m_dI = 0.0;
    double m_dSecondE = 0.0;      // the soil-cement column of a steel-pipe soil-cement pile
    double m_dSecondI = 0.0;
    std::array<StateValues, 3> m_states{};
    double m_dFactor = 1.0;       // carried unchanged
    Triple m_extra{};             // carried unchanged
    std::array<Triple, 2> m_triples{};  // carried unchanged
};
