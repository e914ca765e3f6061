#pragma once
// Earth pressure on one face of the pier or abutment: how it is obtained (coefficients computed,
// pressures entered, coefficients entered), the soil and wall parameters, the wall-friction rule,
// the surcharge, and the computed coefficients (active and passive, ordinary and seismic, for two
// seismic-motion slots) with the components of the active coefficient.
//
// Angles are held in degrees. At level 2 the ordinary/seismic index carries the motion type (type I
// where level 1 keeps the ordinary situation, type II where it keeps the seismic one), both for the
// coefficients and for the entered pressures; the slot is the footing's block (the column keeps
// slot 0 only). Level-1 work uses slot 0.

#include "platform/core/persistent_object.h"

#include <array>
#include <cstdint>
#include <string>

namespace platform {
class Archive;
}

// Entered earth pressures of one case, [0] buoyancy ignored, [1] buoyancy considered.
class CEpInputInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // Version, then Pv, Ph, y of each case; version 0 holds the first case only.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CEpInputInfo& other) { *this = other; }

    std::int32_t m_nVersion = 1;
    std::array<double, 2> m_dPv{};  // vertical force or intensity
    std::array<double, 2> m_dPh{};  // horizontal force or intensity
    std::array<double, 2> m_dY{};   // acting height above the footing underside
};

// A pair of values. The first block of an earth-pressure record holds the entered acting width and
// the lower end Ho of the pressure; the others are carried along.
class CEpBlockInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // Version (read as stored, written as 0), then both values.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CEpBlockInfo& other) { *this = other; }

    std::int32_t m_nVersion = 0;
    double m_dValue1 = 0.0;
    double m_dValue2 = 0.0;
};

// Same fields and stream form as CEpBlockInfo; kept so that a document holding one can be read.
class CEarthPressRatioInfo : public CEpBlockInfo {
    ZW_DECLARE_PERSISTENT()
};

class CEarthPressInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    static constexpr std::int32_t kCurrentVersion = 6;
    // Coefficient kinds, the first index of m_dK.
    enum Kind { kKA = 0, kKEA = 1, kKP = 2, kKEP = 3 };
    static int KindOf(int passive, int seismic) { return (passive != 0 ? 2 : 0) + (seismic != 0 ? 1 : 0); }

    CEarthPressInfo() = default;
    CEarthPressInfo(std::int32_t wallFrictionRule, std::int32_t loadWidthRule, double surcharge);

    // Writes version 6; reads every older version, giving the fields an old layout lacks their
    // defaults (see the .cpp).
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CEarthPressInfo& other) { *this = other; }

    // Wall friction angle δ in degrees for a case. A negative angle stands for φ. With store set
    // (and the angle not entered) the result is also kept as the stored δ of that case.
    double CalcWallFriction(int passive, int seismic, double angle, int peak, int store, int level1);
    double GetWallFriction(int passive, int seismic, int peak, int level1) const;
    // The angle the wall friction of a case acts at, as the coefficient, the forces and their
    // write-ups take it: the stored δ on the active side. A passive wedge is pushed up along the
    // wall, so its friction acts the other way: −|δ|, whichever rule gave δ (a rule gives a positive
    // angle, an engineer may enter either sign).
    double ActingWallFriction(int passive, int seismic, int peak, int level1) const {
        const double delta = GetWallFriction(passive, seismic, peak, level1);
        return passive != 0 ? PassiveWallFriction(delta) : delta;
    }
    static double PassiveWallFriction(double delta) { return delta > 0.0 ? -delta : delta; }
    void SetWallFriction(int passive, int seismic, double delta, int peak, int level1);

    // Computes K[kind][slot] (and for active pressure its components KH, KV): 1 on success, 0 after
    // the failure message, the coefficient then being 0.
    int CalcCoefficient(int passive, int seismic, int slot, int recompute, int level1);

    // Level-2 seismic active coefficient KEA = a0 + a1·kH (newest edition): 1 on success, 0 on failure.
    int CalcLevel2Coefficient(int passive, int seismic, int slot, int recompute);
    // Failure plane angle (degrees) of the wedge with φpeak at seismic angle theta0 (degrees), or -1.
    double CalcFailurePlaneAngle(double theta0, int peak);
    // Wedge coefficient along the plane thetaS with φres, or -1.
    double CalcKEA1(double thetaS, double delta, double theta0) const;
    // Mononobe-Okabe active coefficient with φpeak, or -1.
    double CalcKEA2(double delta, double theta0) const;
    // out := KEA1 - KEA2: 1, or 0 after a message.
    int CalcKEADifference(double thetaS, double delta, double theta0, double& out) const;

    // The note a seismic active coefficient below the ordinary one of the same soil (both computed,
    // slot 0) gets, on the page and in the calculation's message; empty when it is not below:
    // "※地震時の主働土圧係数 KEA=0.390 が常時の主働土圧係数 KA=1.000 を下回っています".
    std::string SeismicBelowOrdinaryNote() const;

    double GetDefaultPeakFrictionAngle() const { return m_nSoilType == 1 ? 45.0 : 50.0; }
    double GetDefaultResidualFrictionAngle() const { return m_nSoilType == 1 ? 30.0 : 35.0; }

    // K[kind][slot]; a kind outside kKA..kKEP or a slot other than 0 and 1 has no coefficient and
    // answers 0.0, as a coefficient not computed does.
    double GetCoefficient(int kind, int slot) const;

    std::int32_t m_nVersion = kCurrentVersion;
    std::int32_t m_nInputMethod = 0;        // 0 係数を計算, 1 土圧力を入力, 2 係数を入力
    std::int32_t m_nActivePassiveRule = 0;  // GetEpActivePassiveRuleName
    std::int32_t m_nWallFrictionRule = 0;   // 0 土と土, 1 土とコンクリート, 2 入力する
    std::int32_t m_nLoadWidthRule = 0;      // 0 柱幅, 1 底版幅, 2 入力する
    std::int32_t m_bWaterOrdinary = 1;      // water level acts on the ordinary pressure
    std::int32_t m_bWaterSeismic = 0;       // water level acts on the seismic pressure
    std::int32_t m_bPassiveLimit = 0;       // limit δ and α of passive coefficients
    std::int32_t m_nOption1 = 1;            // stored and copied only
    double m_dPhi = 0.0;                    // φ
    double m_dC = 0.0;                      // cohesion
    double m_dQ = 10.0;                     // surcharge, ordinary
    double m_dQSeismic = 0.0;               // surcharge, seismic
    double m_dDeltaActive = 0.0;            // δ, active ordinary
    double m_dDeltaActiveSeismic = 0.0;     // δ, active seismic and level 2 (with φres)
    double m_dDeltaPassive = 0.0;           // δ, passive ordinary
    double m_dDeltaPassiveSeismic = 0.0;    // δ, passive seismic and level 2
    std::array<double, 2> m_dKh{};          // design horizontal seismic coefficient per slot
    double m_dGamma = 0.0;                  // unit weight of the soil
    double m_dGammaSubmerged = 0.0;         // submerged unit weight
    double m_dDeltaActiveSeismicPeak = 0.0; // δ belonging to φpeak
    double m_dDeltaLimit = 0.0;             // upper limit of δ (passive limits)
    double m_dAlphaLimit = 20.0;            // upper limit of α (passive limits)
    std::int32_t m_nOption2 = 1;            // stored and copied only
    std::int32_t m_nSoilType = 0;           // 0 砂及び砂れき, 1 砂質土
    std::int32_t m_nLevel2ActiveMethod = 0; // 0 道示Ⅴ(6.2.5式), 1 別条件で計算
    std::int32_t m_nLevel2ResultHandling = 0;  // 0 a0,a1を計算する, 1 計算結果をそのまま用いる
    std::int32_t m_nLevel2PassiveMethod = 0;   // 0 物部・岡部法, 1 主働土圧係数を用いる
    double m_dA0 = 0.0;
    double m_dA1 = 0.0;
    double m_dPhiPeak = 50.0;
    double m_dPhiRes = 35.0;
    double m_dAlpha = 0.0;                  // ground surface slope
    double m_dTheta = 0.0;                  // wall back from the vertical
    double m_dThetaS1 = 0.0;                // primary active failure plane
    double m_dThetaS2 = 0.0;                // secondary active failure plane
    std::array<std::array<double, 2>, 4> m_dK{};  // [kind][slot]
    double m_dKhCrossing = 0.0;             // kH where the two level-2 coefficients meet
    double m_dH = 0.0;                      // acting height above Ho, m (the column: level of its top)
    std::array<double, 2> m_dKH{};          // horizontal component of the active coefficient, [seismic]
    std::array<double, 2> m_dKV{};          // vertical component, [seismic]
    // Entered pressures: active ordinary, active seismic, passive ordinary, passive seismic (at
    // level 2 type I in place of ordinary, type II in place of seismic).
    std::array<CEpInputInfo, 4> m_input;
    std::array<CEpBlockInfo, 5> m_blocks;

private:
    void TransferLevel2Block(platform::Archive& ar);
    void ApplyVersion0Defaults();
    // The trial-wedge search of the level-2 coefficient (recompute with method 1).
    int SearchLevel2Wedge(int kind, int slot);
};

// Default upper limit of δ offered for a given φ, and of α.
inline double ThirdOf(double x) { return x / 3.0; }
inline double GetPassiveLimitDefault() { return 20.0; }
