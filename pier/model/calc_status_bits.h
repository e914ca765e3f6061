#pragma once
// Bits of the pier's calculation-status mask: each names a group of stored results. Calculations
// set their bits, input changes clear the bits of the results that depend on them, and menus,
// result-tree images and report chapters test them.

#include <cstdint>

namespace pier {

struct CalcBit {
    static constexpr std::int32_t BeamMoment = 0x1;
    static constexpr std::int32_t BeamShear = 0x2;
    static constexpr std::int32_t ColumnMoment = 0x4;
    static constexpr std::int32_t ColumnShear = 0x8;
    static constexpr std::int32_t ColumnLevel2 = 0x10;
    static constexpr std::int32_t FootingMoment1 = 0x20;
    static constexpr std::int32_t FootingShear1 = 0x40;
    static constexpr std::int32_t FootingMoment2 = 0x80;
    static constexpr std::int32_t FootingShear2 = 0x100;
    static constexpr std::int32_t FootingSlab = 0x200;
    // Action forces per load case: the direct or the pile flag, by the foundation type.
    static constexpr std::int32_t Stability = 0x400;
    // Direct-foundation checks; always valid for a pile foundation.
    static constexpr std::int32_t GroundReaction = 0x800;
    static constexpr std::int32_t ShoeSeat = 0x1000;  // bridge-seat check
    static constexpr std::int32_t Volume = 0x2000;
    static constexpr std::int32_t Cost = 0x4000;

    static constexpr std::int32_t Beam = BeamMoment | BeamShear;
    static constexpr std::int32_t Column = ColumnMoment | ColumnShear | ColumnLevel2;
    static constexpr std::int32_t Footing1 = FootingMoment1 | FootingShear1;
    static constexpr std::int32_t Footing2 = FootingMoment2 | FootingShear2;
    static constexpr std::int32_t StabilityAll = Stability | GroundReaction;
    // Everything but quantities and cost: what a change of the program options invalidates.
    static constexpr std::int32_t AllButVolumeAndCost = 0xFFF;
    static constexpr std::int32_t All = 0x7FFF;
};

}  // namespace pier
