#pragma once
// The level-2 data of the abutment's footing check ("ﾚﾍﾞﾙ2地震動時ﾃﾞｰﾀの設定"): per direction the load
// case from which the arbitrary dead loads of the level-2 check are computed, and seven values for
// each level-2 motion type, of which row 4 is the design horizontal seismic coefficient khcG of the
// earth pressure.

#include "platform/core/persistent_object.h"

#include <array>
#include <cstdint>
#include <string>

namespace platform {
class Archive;
}

namespace abutment {

class CHorizontEnduranceData : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    static constexpr std::int32_t kCurrentVersion = 1;
    static constexpr int kRowCount = 7;
    static constexpr int kKhcGRow = 3;  // row 4, counted from 1

    // Version, case index, case name, the four values, then the seven type-I values and the seven
    // type-II values. Version-0 records hold one column of seven, which both motion types take.
    // The version is 1 afterwards.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CHorizontEnduranceData& other) { *this = other; }

    // Row 0..6 of motion type 0 (type I) or 1 (type II); 0.0 outside.
    double GetValue(int row, int motionType) const;
    void SetValue(int row, int motionType, double value);

    std::int32_t m_nVersion = kCurrentVersion;
    std::int32_t m_nCaseIndex = -1;  // "任意死荷重を計算する荷重ｹｰｽ", from 0; -1 none
    std::string m_strCaseName;
    std::array<double, 4> m_dValues{};  // stored and copied, not edited
    std::array<std::array<double, 2>, kRowCount> m_dTable{};  // [row][motion type]
};

class CHorizontEnduranceInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // Version as held, then record 0 (bridge axis) and record 1 (across it).
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CHorizontEnduranceInfo& other) { *this = other; }

    std::int32_t m_nVersion = 0;
    std::array<CHorizontEnduranceData, 2> m_data;
};

}  // namespace abutment
