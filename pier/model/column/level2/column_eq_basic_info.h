#pragma once
// The basic data of the column's level-2 (horizontal-capacity) check: how the design horizontal
// seismic coefficient is taken per direction, the stiffness assumption of the cap beam, safety
// factors, eccentric moments, seismic isolation, the allowable-ductility limit, the residual
// displacement check, the divisions along the pier, the seismic zone, ground type and importance
// class with their factors, and the messages of the last level-2 calculation.

#include "platform/core/persistent_object.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pier {

class CColumnEqBasicInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // Int32 version (written as 0), the thirteen ints from the khc handling of the bridge axis to
    // the importance class, cz, the importance factor, the reserved double, the μa limit, the eight
    // ints from the level-2 mark to the equivalent-weight switch, then the messages (count, then
    // each text). Reading replaces the messages.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CColumnEqBasicInfo& other) { *this = other; }

    void ClearMessages() { m_messages.clear(); }
    void AddMessage(const std::string& text) { m_messages.push_back(text); }
    std::size_t GetMessageCount() const { return m_messages.size(); }
    // Null when the index is out of range.
    const std::string* GetMessage(std::ptrdiff_t index) const;

    // 1 when either direction needs its entered coefficient (handling 1 or 2).
    int UsesEnteredCoefficient() const;
    // 0 only when both directions take their entered coefficient alone.
    int ComputesCoefficient() const;
    // The standard level-2 design horizontal seismic coefficient of the ground type for the motion
    // type (1 type II) and natural period T.
    double StandardCoefficient(int motionType, double T) const;
    // The design horizontal seismic coefficient at the ground surface: khg0 of the ground type and
    // motion type (type I 0.3, 0.35, 0.4 and type II 0.8, 0.7, 0.6 for ground types Ⅰ, Ⅱ, Ⅲ)
    // times cz, rounded to 2 decimals, or with `limited` set at least 0.3 (type I) or 0.6 (type II).
    double GroundSurfaceCoefficient(int typeII, int limited) const;
    // cz of the zone and the importance factor (0.8 for class 1, else 1.0).
    void RefreshFactors();
    // The standard seismic coefficient khc0 that the check takes before edition index 3 (the record
    // keeps it in the slot after the importance factor).
    double GetOlderStandardKhc0() const { return m_dReserved; }
    void SetOlderStandardKhc0(double khc0) { m_dReserved = khc0; }

    std::int32_t m_nVersion = 0;
    std::int32_t m_nKhcInputAxis = 0;          // Level2InputOptionName
    std::int32_t m_nBeamStiffnessAxis = 1;     // BeamStiffnessOptionName: 1 rigid
    std::int32_t m_nBeamStiffnessPerp = 1;
    std::int32_t m_nSafetyFactorMode = 0;      // 0 自動計算, 1 入力する
    std::int32_t m_nEccentricMoment = 0;       // GetConsiderModeName
    std::int32_t m_bIsolation = 0;             // 免震設計
    std::int32_t m_bLimitDuctility = 0;        // 許容塑性率の制限 (editions 0 to 2)
    std::int32_t m_bArbitraryDeadLoad = 0;     // 任意死荷重の取扱
    std::int32_t m_bResidualCheck = 1;         // 残留変位の照査
    std::int32_t m_nDivisions = 50;            // 橋脚の高さ方向分割数
    std::int32_t m_nZone = 0;                  // Ａ, Ｂ, Ｃ
    std::int32_t m_nGroundType = 0;            // Ⅰ種, Ⅱ種, Ⅲ種
    std::int32_t m_nImportance = 0;            // 重要度の区分
    double m_dZoneFactor = 1.0;                // cz
    double m_dImportanceFactor = 1.0;
    double m_dReserved = 1.0;                  // khc0 before edition index 3 (GetOlderStandardKhc0)
    double m_dMuLimit = 8.0;                   // μaの上限
    std::int32_t m_bLevel2Mark = 1;
    std::int32_t m_bLevel2Confirmed = 0;
    std::int32_t m_bWaterLevel = 0;            // 水位の取扱
    std::int32_t m_nKhcInputPerp = 0;
    std::int32_t m_bYieldInertiaCorrection = 1; // 降伏断面二次ﾓｰﾒﾝﾄの取扱: 1 補正する
    std::int32_t m_bEarthPressure = 0;         // 土圧の取扱
    std::int32_t m_nKhcFGMode = 0;             // khcF/khcGの取扱: 0 自動計算, 1 入力する
    std::int32_t m_bEquivalentWeight = 1;      // 等価重量の計算

private:
    std::vector<std::string> m_messages;
};

}  // namespace pier
