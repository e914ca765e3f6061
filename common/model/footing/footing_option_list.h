#pragma once
// The footing check options of both programs in one list: what each option sets and how many values
// it takes. Each program stores its options in an int32 array of its own order (its documents'
// layout); it answers that order through a numbering, the option at each index of its array.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace footing_options {

enum class Option : std::uint8_t {
    None,                     // an index of a program's array that holds no option
    MemberEnvironment,        // 0 "気中部材", 1 "水中部材"
    CoverReference,           // 0 "最外縁鉄筋位置", 1 "鉄筋図心位置"
    MinRebarRule,             // the footing's own minimum-rebar rule, 0..4 (the abutment; the pier
                              // keeps it in its general options)
    MemberDimensions,         // 0 "自動設定", 1 "部材高のみ入力", 2 "全て入力"
    UpperTensionWidth,        // 0 column or wall width only, 1 plus the effective depth, 2 the whole footing
    LowerTensionWidth,        // 0 column or wall width plus twice the effective depth, 1 the whole footing
    LowerSurcharge,           // flag: surcharge soil acts when the lower side is in tension
    GroundReaction,           // flag: the ground reaction acts
    ShearSpanForces,          // 0 vertical reactions only, 1 all actions
    PassiveLeftOut,           // flag, shown inverted: 1 leaves passive earth pressure out
    ShearDirectionMoment,     // 0 at the column or wall face, 1 at the shear check position
    ShearSpanCorrection,      // flag
    Level1ShearForces,        // 0 all actions, 1 vertical forces only
    Level1RefersLevel2Bars,   // flag
    Level1SpanLimit,          // flag: upper limit of the shear span
    PileHeadForces,           // 0 vertical reactions only, 1 all actions
    SameRowReaction,          // 0 different reactions per pile, 1 one reaction per row
    Level2InertiaDirection,   // 0 all, 1 towards the position only, 2 as the load case
    ColumnLevel2Data,         // flag: the column's level-2 data are referred to
    KhcInput,                 // 0 computed, 1 entered
    HgFormula,                // 0 "式-1", 1 "式-2(水平震度含む)"
    TotalVSurcharge,          // flag
    TotalVBuoyancy,           // flag
    Level2EarthPressure,      // 0 none .. 3 the separate level-2 earth-pressure data
    TotalVEarthPressure,      // flag
    BuoyancySurcharge,        // flag
    DeadAnyloads,             // flag
    MemberBuoyancy,           // flag
    LowerBarsSurcharge,       // flag
    Level2ShearForces,        // 0 all actions, 1 vertical forces only
    Level2ShearPosition,      // 0 B/20 from the footing edge, 1 H/2 from the column face
    Level2RefersLevel1Bars,   // flag
    SlabBarSource,            // 0 from the beam check, 1 entered apart
    SlabSsTimesCds,           // flag
    Level2SpanLimit,          // flag
    FoundationReaction,       // 0 "自動設定", 1 "入力する"
    HorizontalReactionSplit,  // 0 by distribution width, 1 by vertical reaction
    Count
};

// The number of values an option takes (2 for a flag); None takes none.
std::int32_t ValueCount(Option option);

// A program's order: the option at each index of its stored array.
template <std::size_t N>
using Numbering = std::array<Option, N>;

// A program's order from pairs (index of its array, the option stored there); indexes not named hold
// no option.
template <std::size_t N>
constexpr Numbering<N> NumberingOf(std::initializer_list<std::pair<std::size_t, Option>> stored) {
    Numbering<N> numbering{};
    for (const auto& [index, option] : stored) numbering[index] = option;
    return numbering;
}

// The index of option in a program's order, or N where the program has no such option.
template <std::size_t N>
constexpr std::size_t IndexOf(const Numbering<N>& numbering, Option option) {
    for (std::size_t i = 0; i < N; ++i)
        if (numbering[i] == option) return i;
    return N;
}

// The value counts of a program's array in its order (0 at an index that holds no option).
template <std::size_t N>
std::array<std::int32_t, N> ValueCounts(const Numbering<N>& numbering) {
    std::array<std::int32_t, N> counts{};
    for (std::size_t i = 0; i < N; ++i) counts[i] = ValueCount(numbering[i]);
    return counts;
}

// Refuses a stored array with an option outside its values: the archive's error, naming the index
// as "<what> <index> holds <value>". Indexes that hold no option are not looked at.
void CheckValues(const std::int32_t* values, const Option* numbering, std::size_t count, const char* what);

template <std::size_t N>
void CheckValues(const std::array<std::int32_t, N>& values, const Numbering<N>& numbering, const char* what) {
    CheckValues(values.data(), numbering.data(), N, what);
}

// The stored runs of a program's record: each option of `ids` in the order given, into or out of
// its array (an archive's Transfer stores or loads as the archive goes).
template <class Archive, std::size_t N, class Id>
void TransferEach(Archive& ar, std::array<std::int32_t, N>& values, std::initializer_list<Id> ids) {
    for (Id id : ids) ar.Transfer(values[id]);
}

// Sets each option of `ids` to `value` through the record's own Set.
template <class Record, class Id>
void SetEach(Record& record, std::initializer_list<Id> ids, std::int32_t value) {
    for (Id id : ids) record.Set(id, value);
}

}  // namespace footing_options
