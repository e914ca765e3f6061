#pragma once
// How the column's load cases meet the water: per direction and water level (0 ordinary, 1 seismic)
// whether the column is always dry (0), always in water (1) or has cases of both (2), which sets the
// buoyancy variants of the column's design cases; and which arbitrary loads act on the column.

#include <array>

class CAnyloadInfo;
class CWaterLevelInfo;

namespace pier {
class CPierColumnInfo;
class CTarvoPCalc;
}  // namespace pier

namespace pier::calc {

inline constexpr const char* kColumnWaterRelationFailed = "柱と水位の関係ﾁｪｯｸに失敗しました";

// The codes into the column (m_nSpare[direction][water level]). 0 when an assigned load cannot be
// read.
int CheckColumnWaterRelation(const CTarvoPCalc& model, const std::array<const CWaterLevelInfo*, 2>& water,
                             CPierColumnInfo& column);

// Whether an arbitrary load acts on the column: its calculation target (mode) all or column only;
// its form a concentrated vertical force, or moment (or with allForms any concentrated load); as a
// load of the model, a dead load of the bridge axis; as an assigned one, a dead load or one whose
// water condition fits (not "without buoyancy only" for withBuoyancy, not "with buoyancy only"
// otherwise); at a level (its position plus the model's level offset) from the column base up to
// 0.0001 above the column top.
int IsAnyloadOnColumn(const CAnyloadInfo& load, int mode, int withBuoyancy, int modelLoad, int allForms, double level,
                      double baseLevel, double topLevel);

}  // namespace pier::calc
