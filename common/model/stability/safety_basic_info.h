#pragma once
// The stability summary of one direction as the last stability calculation left it: how many results
// it made, how many of them fail each check, and the widths and step height it used. The model root
// of either program keeps one per direction (bridge axis first); the result pages and the report
// print it. The pier stores it with a version; the abutment stores it without one (SerializeOld).

#include "platform/core/persistent_object.h"

#include <cstdint>

namespace platform {
class Archive;
}

class CTarvoSafetyBasicInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // Version (written as 0), the seven ints, the four doubles.
    void Serialize(platform::Archive& ar) override;
    // The layout of documents before 4.11: the seven ints and the four doubles without a version
    // (the version becomes 0).
    void SerializeOld(platform::Archive& ar);
    void CopyFrom(const CTarvoSafetyBasicInfo& other) { *this = other; }
    // Back to "not calculated": the result count and the five failure counts become -1; the widths
    // and the base shape stay.
    void ResetCounts();

    std::int32_t m_nVersion = 0;
    std::int32_t m_nResultCount = -1;         // results of the direction; -1 before any calculation
    std::int32_t m_nFailedReaction = -1;      // largest edge pressure above qa
    std::int32_t m_nFailedSliding = -1;       // sliding safety factor below Fs
    std::int32_t m_nFailedEccentricity = -1;  // eccentricity beyond B / divisor
    std::int32_t m_nFailedBearing = -1;       // allowable bearing capacity below V
    std::int32_t m_nFailedStepSurface = -1;   // step check; -1 while that check is off
    std::int32_t m_nBaseShape = 0;            // the base-shape option at calculation time
    double m_dB = 0.0;                        // footing width in this direction used by the checks
    double m_dWidthAcross = 0.0;              // footing width in the other direction
    double m_dStepHeight = 0.0;               // total step height in this direction (0 across the step)
    double m_dLowestBaseWidth = 0.0;          // width of the lowest base level (full width without a step)

private:
    void TransferFields(platform::Archive& ar);
};

