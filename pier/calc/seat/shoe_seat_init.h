#pragma once
// The bearing records of the bridge-seat check, made from the superstructure's bearing positions
// (one record per bearing of each bearing line that has bearings) or, when the user keeps the seats
// he entered, checked again against the beam.

#include <array>

namespace pier {
class CPierBeamInfo;
class CPierShoeSeatInfo;
class CShoeLoadPositionArr;
class CTarvoStructPier;
}  // namespace pier

namespace pier::calc {


inline constexpr const char* kShoeSeatInitFailed = "橋座ﾃﾞｰﾀの初期設定に失敗しました";

// What the seat records are made from: the beam geometry, the cap-beam data (the offset of each
// bearing line from the beam's centre line and the bearing loads of its first vertical case) and
// the bearing positions of the two bearing lines (null: a line without bearings).
struct ShoeSeatSources {
    const CTarvoStructPier& pier;
    const CPierBeamInfo& beam;
    std::array<const CShoeLoadPositionArr*, 2> positions;
};

// Fills the bearing records (or re-checks the entered ones) and their edge distances, without
// messages for bearings outside the beam (they stay invalid). 0 after "橋座ﾃﾞｰﾀの初期設定に失敗しました"
// when a line cannot be sized.
int InitShoeSeatData(CPierShoeSeatInfo& seats, const ShoeSeatSources& sources);

}  // namespace pier::calc
