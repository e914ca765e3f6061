#pragma once
// One height range of the column's shear reinforcement as its editor takes it: the range's ends, the
// limits that keep it between its neighbours, the hoops and (in the editor with ties) the lateral
// ties. The range list fills it from a range record and writes it back on OK.

#include <cstdint>
#include <string>

class CRcShearConfinedArrInfo;

namespace pier {

// How the ends of the first and the last range read.
inline constexpr const char* kColumnBaseText = "柱基部";
inline constexpr const char* kBeamUndersideText = "梁下端";

enum class RangeEditMode : std::int32_t { Modify = 0, Append = 1, Insert = 2 };

struct HoopTieData {
    bool endsAtBeam = false;     // the last range: the upper end is the underside of the cap beam
    bool startsAtBase = false;   // the first range: the lower end is the column base
    RangeEditMode mode = RangeEditMode::Modify;
    std::string grade;
    double upperLimit = 0.0;     // m: the upper end stays below it
    double lowerLimit = 0.0;     // m: the lower end stays above it
    double start = 0.0;          // m from the column base
    double end = 0.0;            // m: the next range's start
    std::string hoopBar;
    std::int32_t hoopCount = 1;
    double hoopSpacing = 1.0;    // mm or cm
    double hoopBarArea = 0.0;    // one bar, mm² or cm²
    double aw = 0.0;             // hoop count × bar area
    std::string tieBar;
    std::int32_t tieCount = 1;
    double tieSpacing = 1.0;
    double tieLength = 1.0;      // effective length
    double tieBarArea = 0.0;     // one bar
    double ah = 0.0;             // tie count × bar area
    bool tieChanged = false;     // a tie value or a range end was changed

    // The bars of a range record (its start aside); Store writes them and the start back.
    void TakeBars(const CRcShearConfinedArrInfo& record);
    void Store(CRcShearConfinedArrInfo& record) const;
};

}  // namespace pier
