#pragma once
// The dimensions of a stepped footing as both programs store them: thickness T (全高), length L in
// the step direction (全幅), width W across it (the abutment's LF), and the two step profiles. The
// first profile describes the top surface, which starts at HA1 at the toe end (x = 0) and steps up
// towards x = L; the second the underside, which is raised only at the heel end. Lengths in metres.

#include <array>

// Index of a value in a step profile.
namespace StepProfile {
inline constexpr int H1 = 0;  // top: HA1, height at the toe end; underside: HB1, first rise
inline constexpr int H2 = 1;  // top: HA2, first rise; underside: HB2, second rise
inline constexpr int H3 = 2;  // top: HA3, second rise; underside: kept only
inline constexpr int B1 = 3;  // top: BA1, toe flat; underside: BB1, flat after the first rise
inline constexpr int B2 = 4;  // top: BA2, flat between the slopes; underside: BB2, flat after the second rise
inline constexpr int B3 = 5;  // top: BA3, flat after the second slope; underside: kept only
inline constexpr int S1 = 6;  // top: SA1, horizontal length of the first slope; underside: SB1
inline constexpr int S2 = 7;  // top: SA2, horizontal length of the second slope; underside: SB2
inline constexpr int Count = 8;
}  // namespace StepProfile

using StepProfileValues = std::array<double, StepProfile::Count>;

struct CTarvoFootingShape {
    double m_dThickness = 0.0;  // T = HA1 + HA2 + HA3, derived
    double m_dLength = 0.0;     // L = BA1 + BA2 + BA3 + SA1 + SA2, derived
    double m_dWidth = 1.0;      // W, across the step direction
    StepProfileValues m_dTop{};
    StepProfileValues m_dBottom{};

    // A one-step footing keeps no second step, whatever the forms left in it; then the totals T
    // and L from the profile. (The sums run from the heel end so that the pier's stored totals keep
    // their last bits.)
    void DeriveTotals(bool twoSteps) {
        namespace P = StepProfile;
        if (!twoSteps) {
            m_dTop[P::H3] = m_dTop[P::B3] = m_dTop[P::S2] = 0.0;
            m_dBottom[P::H2] = m_dBottom[P::B2] = m_dBottom[P::S2] = 0.0;
        }
        m_dLength = m_dTop[P::S2] + m_dTop[P::S1] + m_dTop[P::B3] + m_dTop[P::B2] + m_dTop[P::B1];
        m_dThickness = m_dTop[P::H3] + m_dTop[P::H2] + m_dTop[P::H1];
    }
};

