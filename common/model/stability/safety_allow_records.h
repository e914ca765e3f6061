#pragma once
// The two small records of a direct foundation's stability data that both programs keep alike:
// the allowable values of one design situation (ordinary or seismic; a load case picks the record
// by its seismic flag) and the embedment and slope of one direction.

#include "platform/core/persistent_object.h"

#include <cstdint>

namespace platform {
class Archive;
}

class CTarvoSafetyDirectAllow : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    CTarvoSafetyDirectAllow() = default;
    CTarvoSafetyDirectAllow(double qa, double fs, double eccentricityDivisor, double fq, double fc)
        : m_dQa(qa), m_dFs(fs), m_dEccentricityDivisor(eccentricityDivisor), m_dFq(fq), m_dFc(fc) {}

    // Version (the pier program writes 0, the abutment program the version held), qa, Fs,
    // eccentricity divisor, Fq, Fc.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CTarvoSafetyDirectAllow& other) { *this = other; }

    std::int32_t m_nVersion = 0;
    double m_dQa = 0.0;                   // "許容地盤反力度": largest admissible edge pressure
    double m_dFs = 0.0;                   // "せん断抵抗の安全率" against sliding
    double m_dEccentricityDivisor = 0.0;  // the resultant may lie at most B / this from the centre
    double m_dFq = 0.0;                   // "極限支持力の安全率"
    double m_dFc = 0.0;                   // "段切り面の安全率"
};

class CTarvoSafetySlopeBase : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // Version (as CTarvoSafetyDirectAllow's), β, b, h1, h2.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CTarvoSafetySlopeBase& other) { *this = other; }

    std::int32_t m_nVersion = 0;
    double m_dBeta = 0.0;  // "斜面の傾斜角", degrees
    double m_dB = 0.0;     // "斜面上の前面余裕幅", m
    double m_dH1 = 0.0;    // "上載土への根入れ深さ", m
    double m_dH2 = 0.0;    // "支持地盤への根入れ深さ", m
};
