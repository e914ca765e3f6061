#pragma once
// What the dialogs accept, for the values a document stores. A document read from disk may hold a
// value beyond that (a damaged file, or one written by hand or by another program): it is read as it
// stands and named once when the document opens, and until it is mended nothing computes on it — no
// calculation, no print, no result pane, none of the steps that follow reading — since a price of
// 1.8e308 yen or a width of 1e300 m overflows every product and sum it enters to numbers no page can
// print.
//
// Each program lists its values with their dialogs' ranges, table by table
// (pier/calc/checks/pier_input_bounds.h, abutment/calc/checks/abutment_input_bounds.h).

#include <cstddef>
#include <string>
#include <vector>

class CWaterLevelInfo;

namespace input_bounds {

// The values a field accepts: lower to upper, each bound taken or refused.
// Which values below their ranges a check names (of the rows with namesBelow false; the "not set"
// values always pass): every one (reading, printing); every one but those of rows whose calculation
// names them itself as it runs (a calculation after its preconditions); or none (a calculation
// before its preconditions, so that "支持地盤:単位重量の値が不正です" keeps its text).
enum class Below { Named, AfterOwnChecks, LeftToChecks };

struct Range {
    double lower = 0.0;
    double upper = 1000.0;
    bool lowerOpen = false;  // the lower bound itself is refused
    bool upperOpen = false;  // the upper bound itself is refused
    // False: the values the file format stores for "not set" below the range (0 of a value not
    // entered yet, −1 of a record not used) are left to the check of the calculation they concern,
    // which names them in its own words ("橋軸方向の柱幅が不正です"); any other value below the range is
    // named on reading like one above it (−0.5, −1e300).
    bool namesBelow = true;
    // With namesBelow false: where below `lower`, the values from here up that the calculations
    // carry as they stand (an extent laid backwards, from −1000 m); none when not below `lower`.
    double carriedFrom = 0.0;
    // With namesBelow false: the calculation that reads the value names one below in its own words
    // as it runs ("掘削ﾗｲﾝがﾌｰﾁﾝｸﾞ下面と交差します"); reading names it, the calculation's gate leaves it.
    bool namedByCalculation = false;
    // Whether a stored value passes: within the range, or one of the "not set" values below it where
    // those are left to the calculations. False for a NaN.
    bool Holds(double value, Below below = Below::Named) const;
};

// Every dimension dialog: a length in m from 0 to 1000, both bounds included. A dimension of −1 (not
// set) is left to the shape checks of the calculations; any other below 0 is named.
inline constexpr Range kDimension{0.0, 1000.0, false, false, false};

// The unit weights' sheet: 0 to 1000 (kN/m3 or tf/m3), both bounds included; a weight of −1 is left
// to the calculations, which name it ("竪壁部:単位重量の値が不正です"), any other below 0 is named. The horizontal seismic
// coefficients' sheet: 0 to 100, both included; no calculation checks a coefficient itself, so one
// below 0 is named too.
inline constexpr Range kUnitWeight{0.0, 1000.0, false, false, false};
inline constexpr Range kSeismicCoefficient{0.0, 100.0, false, false, true};

// The superstructure reactions' sheet: a reaction from −10000000 to 10000000 (kN, kN·m or tf, tf·m),
// the action position Ｘ from −100000 to 100000 m and Ｙ from 0 to 100000 m, each bound included.
inline constexpr Range kSuperloadReaction{-10000000.0, 10000000.0, false, false, true};
inline constexpr Range kSuperloadX{-100000.0, 100000.0, false, false, true};
inline constexpr Range kSuperloadY{0.0, 100000.0, false, false, true};

// A load case's increase factor "割増係数" (部材設計時の割増係数): the pier's case dialogs take it above 0
// and below 1000, the abutment's above 0 up to 1000 included. Named "荷重ケース 橋軸方向 ケース2(地震時)
// 割増係数".
inline constexpr Range kPierIncreaseFactor{0.0, 1000.0, true, true, true};
inline constexpr Range kAbutmentIncreaseFactor{0.0, 1000.0, true, false, true};
std::string IncreaseFactorName(const std::string& cases, int direction, std::size_t caseIndex,
                               const std::string& caseName);

// The water-level sheet: Ｈw from 0 to 10000 m, both included, where buoyancy is taken (without
// buoyancy the sheet neither edits nor checks it).
inline constexpr Range kWaterLevel{0.0, 10000.0, false, false, true};

struct BoundedValue {
    std::string name;  // as its dialog labels it ("段差直角方向底版幅 LF", "単価 ｺﾝｸﾘｰﾄ 梁部")
    double value = 0.0;
    Range range = kDimension;
    std::string unit = "m";  // "" for a number without a unit
};

// The names of those values as their sheets label them: "単位重量 土 支持地盤(水中)" (the submerged
// weight of a soil), "水平震度 橋軸方向 梁部" (direction 0 the bridge axis, 1 across it).
std::string UnitWeightName(const std::string& page, const std::string& label, bool submerged = false);
std::string SeismicCoefficientName(int direction, const std::string& label);
// A reaction of the sheet's grid: "上部工反力 橋軸方向 ケース2(常時) 死荷重 ＶD" (quantity a
// SuperloadQuantity; "支承2" follows on the second bearing line).
std::string SuperloadReactionName(int direction, std::size_t caseIndex, const std::string& caseName, int quantity,
                                  int line = 0);
// Whether the grid shows a quantity under an input method (0 V-H-M: all six; else V-X-H-Y: the three
// forces, the moments hidden).
bool SuperloadQuantityShown(int method, int quantity);
// kN or kN·m in SI (1), tf or tf·m otherwise.
std::string SuperloadReactionUnit(int unitSystem, int quantity);
// The water level of a situation (0 "常時", 1 "地震時"), "水位高 Ｈw(常時)", where buoyancy is taken.
void AddWaterLevel(const CWaterLevelInfo& level, int situation, std::vector<BoundedValue>& out);
// The unit of a unit weight in the document's unit system (1 SI).
std::string UnitWeightUnit(int unitSystem);

// Those of `all` outside their ranges, in order.
std::vector<BoundedValue> Outside(const std::vector<BoundedValue>& all, Below below = Below::Named);
// True when every value of `all` lies in its range.
bool WithinDialogs(const std::vector<BoundedValue>& all, Below below = Below::Named);

// What the message says follows.
enum class When { Opening, Calculating, Printing };

// The message that names them, one line each: the dimensions under their one range
// ("段差直角方向底版幅 LF = 1.000e+300 m"), every other value with its own ("単価 ｺﾝｸﾘｰﾄ 梁部 =
// 1.800e+308 円 (0 以上 10000000 以下)"), then what follows.
std::string OutsideMessage(const std::vector<BoundedValue>& outside, When when);

// Shows the message (a warning) when a value of `all` lies outside; true when none does.
bool CheckWithinDialogs(const std::vector<BoundedValue>& all, When when, Below below = Below::Named);

}  // namespace input_bounds
