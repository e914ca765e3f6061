#pragma once
// The ground data, check options and allowable values of the stability check of a direct
// foundation (overturning, sliding, ground reaction intensity, ultimate bearing capacity and the
// stepped rock surface), with the embedment and slope of each direction and the allowable values of
// the ordinary and the seismic situation. One record per pier; input forms and option pages edit
// it, the stability calculation reads it and the report prints it.

#include "common/model/stability/safety_allow_records.h"
#include "common/model/globals.h"
#include "platform/core/persistent_object.h"

#include <array>
#include <cstdint>

class CUnitWeight;

namespace platform {
class Archive;
}


class CTarvoSafetyDirectInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // qo and Co follow the unit system in force: 10.0 in SI units, else 1.0.
    CTarvoSafetyDirectInfo();

    // Version (written as 1), the 23 option ints, the 16 ground values, γ (from version 1 on; an
    // older record reads γ = 1.0), the two slope records and the two allowable records. The
    // abutment program writes the version it holds (0 in a new record) and has no γ.
    void Serialize(platform::Archive& ar) override;
    // Reads the settings of an abutment document before 2.00 (file version v): 20 options, a 21st
    // from 1.01 on (else 1), the allowable values, 14 ground values of which two are dropped, and the
    // two slopes. The size-effect entry keeps its value, the bearing-factor graph becomes the old one
    // (1), and the ground values the layout lacks keep theirs.
    void ReadPre200Layout(platform::Archive& ar, std::int32_t fileVersion);
    void CopyFrom(const CTarvoSafetyDirectInfo& other) { *this = other; }

    // What the stability calculation derives before its checks: φ above 45 is held at 45; the
    // cohesion ratio is 1.0 under "1.0に固定", else C/Co to 3 decimals within 1.0 to 10.0; the
    // surcharge-soil and bearing-ground unit weights are copied from the unit weights.
    void PrepareForCheck(const CUnitWeight& weights);

    // Whether the size-effect exponents λ, μ, ν are entered (else −1/3 each); the record keeps the
    // switch as its thirteenth option, which the report does not print as an option of its own.
    std::int32_t GetSizeExponentsEntered() const { return m_nOption13; }
    void SetSizeExponentsEntered(std::int32_t entered) { m_nOption13 = entered; }

    std::int32_t m_nVersion = g_AbutmentProgram != 0 ? 0 : 1;
    // "段差直角方向の斜面位置": 0 "斜面なし", 1 and 2 the two sides across the step.
    std::int32_t m_nSlopePosition = 0;
    std::int32_t m_nBaseShape = 2;            // "基礎底面の形状": 0 "帯状", 1 "正方形", 2 "長方形"
    // Methods of the ultimate bearing capacity: 0 "道路橋示方書", 1..4 the NEXCO manuals S55/H2/H9/H21.
    std::int32_t m_nLevelCapacityMethod = 0;  // "水平地盤の極限支持力の計算方法"
    std::int32_t m_nSlopeCapacityMethod = 0;  // "斜面上の極限支持力の計算方法"
    std::int32_t m_nLevelOnSlopeMethod = 0;   // "斜面上の水平地盤極限支持力の計算方法"
    std::int32_t m_nBearingFactorInput = 0;   // "支持力係数の計算方法": 0 "自動計算", 1 "入力する"
    std::int32_t m_nSlopeFactorGraph = 1;     // "斜面上の水平支持力係数の計算方法"
    std::int32_t m_nStepBackSlope = 0;        // "段差背面転倒時の斜面の評価": 0 level ground, 1 slope
    std::int32_t m_nSizeEffectFixed = 0;      // "Ｃ*,Ｂ*の計算方法": 0 "自動計算", 1 "1.0に固定"
    std::int32_t m_nSlidingBaseWidth = 1;     // "滑動照査に用いる底面幅", 0 to 3
    // The pier's "滑動/転倒照査時の上部工活荷重", the abutment's "過載荷重の載荷方法": 0 compare, 1 always, 2 never
    std::int32_t m_nLiveLoadRule = 0;
    std::int32_t m_nOption13 = 0;             // size-effect exponents entered (GetSizeExponentsEntered)
    std::int32_t m_bSlopeAngleCorrection = 1;   // "地震時の斜面傾斜角の補正"
    std::int32_t m_bEmbedmentIncrease = 1;      // "根入れ効果に対する割増"
    std::int32_t m_bDeadLoadBuoyancy = 0;       // "死荷重時の浮力"
    std::int32_t m_bCrossEccentricity = 1;      // "有効載荷面積計算時の計算直角方向偏心"
    std::int32_t m_bStepReactionCorrection = 1; // "段差直角方向の地盤反力度の補正"
    std::int32_t m_bStepSurfaceCheck = 0;       // "段切り岩盤面の照査": switches Fc on
    std::int32_t m_bDeadLoadOverload = 0;       // "死荷重時の土圧作用力の過載荷重"
    std::int32_t m_nOption21 = 0;               // the abutment's "上部工活荷重の取扱" (1 "常に載荷する"); kept by the pier
    std::int32_t m_bRecalcEarthPressure = 0;    // "滑動/転倒照査時の土圧の再計算"
    std::int32_t m_bBearingCapacityCheck = 1;   // "極限支持力度の照査": switches Fq on
    std::int32_t m_nFactorGraph = 0;            // "支持力係数を求めるグラフの適用": 0 new, 1 old graph values

    double m_dLambda = -0.3;            // size-effect exponent λ
    double m_dMu = -0.3;                // size-effect exponent μ
    double m_dNu = -0.3;                // size-effect exponent ν
    double m_dQo = 1.0;                 // "上載荷重の補正の基準値"
    double m_dCo = 1.0;                 // "基礎の粘着力の基準値"
    double m_dBo = 1.0;                 // "基礎幅の補正の基準値", m
    double m_dCohesionRatio = 1.0;      // C/Co of the size effect, set by the calculation
    double m_dSurchargeWeight = 20.0;   // copied from the unit weights by the calculation
    double m_dSurchargeWeightSubmerged = 10.0;
    double m_dBearingWeight = 20.0;
    double m_dBearingWeightSubmerged = 10.0;
    double m_dPhi = 30.0;               // "支持地盤の内部摩擦角", degrees
    double m_dC = 0.0;                  // "支持地盤の粘着力"
    double m_dTanPhiB = 0.6;            // "地盤と基礎底面の摩擦係数"
    double m_dCB = 0.0;                 // "基礎底面の粘着力"
    double m_dGroundValue40 = 0.0;      // kept, not printed
    double m_dGamma = 1.0;              // "支持力推定上の補正係数 γ"

    std::array<CTarvoSafetySlopeBase, 2> m_slopes;  // bridge axis, perpendicular
    CTarvoSafetyDirectAllow m_ordinaryAllow{600.0, 1.5, 6.0, 3.0, 3.0};
    CTarvoSafetyDirectAllow m_seismicAllow{900.0, 1.2, 3.0, 2.0, 2.0};

private:
    std::array<std::int32_t*, 23> Options();
    std::array<double*, 16> GroundValues();
};

// Values of the initial-value buttons of the ground-data dialogs: 10.0 in SI units, else 1.0; 1.0;
// and the size-effect exponent -0.3.
double UnitFactorCmOrMm();
double UnitFactorOne();
double DefaultSizeEffectExponent();

