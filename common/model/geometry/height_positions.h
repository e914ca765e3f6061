#pragma once
// Lists of check positions along a member's height (the pier's column, the abutment's wall): kept
// ascending by height, merging positions that lie at one height, but keeping two where a quantity
// jumps: the value just below (a lower-side bit) first, the value just above (an upper-side bit)
// second. A position carries its kind bits in m_nKinds and its height in m_dHeight.

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

// What a new position does at a position of the same height.
enum class HeightMeet { Merge, InsertBefore, GoOn };

// The rule of the two sides of a jump: a new upper side joins an entry that holds an upper side or
// no lower side, and goes after an entry that holds a lower side only; a new lower side goes before
// an entry that holds an upper side but no lower side, and joins any other; any other position
// joins the entry.
inline HeightMeet MeetAtJump(std::int32_t kinds, std::int32_t entryKinds, std::int32_t newUpper,
                             std::int32_t newLower, std::int32_t upperSides, std::int32_t lowerSides) {
    if ((kinds & newUpper) != 0)
        return (entryKinds & upperSides) != 0 || (entryKinds & lowerSides) == 0 ? HeightMeet::Merge : HeightMeet::GoOn;
    if ((kinds & newLower) != 0)
        return (entryKinds & lowerSides) == 0 && (entryKinds & upperSides) != 0 ? HeightMeet::InsertBefore
                                                                                 : HeightMeet::Merge;
    return HeightMeet::Merge;
}

// Takes the position into the list with the given kind bits (baseBit added below the tolerance):
// before the first entry that lies higher, or merged into an entry of the same height as meet
// (kinds, entry) says; a merge or-s the bits into the entry, runs onMerge (entry, position) and
// drops the new position. 1, or 0 for a null position.
template <class Position, class Meet, class OnMerge>
int InsertAtHeight(std::vector<std::unique_ptr<Position>>& positions, std::unique_ptr<Position> position,
                   std::int32_t kinds, std::int32_t baseBit, double tolerance, Meet meet, OnMerge onMerge) {
    if (position == nullptr) return 0;
    const double h = position->m_dHeight;
    if (h < tolerance) kinds |= baseBit;
    for (auto it = positions.begin(); it != positions.end(); ++it) {
        Position& entry = **it;
        if (std::fabs(entry.m_dHeight - h) < tolerance) {
            const HeightMeet decision = meet(kinds, entry);
            if (decision == HeightMeet::GoOn) continue;
            if (decision == HeightMeet::Merge) {
                entry.m_nKinds |= kinds;
                onMerge(entry, *position);
                return 1;
            }
        } else if (entry.m_dHeight <= h) {
            continue;
        }
        position->m_nKinds = kinds;
        positions.insert(it, std::move(position));
        return 1;
    }
    position->m_nKinds = kinds;
    positions.push_back(std::move(position));
    return 1;
}
