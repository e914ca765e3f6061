#pragma once
// How the forms, the check runs and the report of both programs reach the footing's check lists
// through their model root (a FootingCheckRootSet): the list and its positions, its on/off state,
// counts and failure counts, and how the lists' on/off state sets the calculation-status bits, which
// both programs keep at the same places of their status word (0x20 level-1 bending, 0x40 level-1
// shear, 0x80 level-2 bending, 0x100 level-2 shear). The model answers SetCalcDone(bits, on).
//
// Arguments: shear nonzero the shear lists, else the bending ones; level1 nonzero level 1, else
// level 2; side (layer) 0 the upper bars, 1 the lower ones. A section or side out of range gives
// null, 0 or -1 as stated, never a message.

#include "common/rc/positions/footing_check_root_set.h"

#include <cstddef>
#include <cstdint>

namespace footing_checks {

inline constexpr std::int32_t kLevel1BendingDone = 0x20;
inline constexpr std::int32_t kLevel1ShearDone = 0x40;
inline constexpr std::int32_t kLevel2BendingDone = 0x80;
inline constexpr std::int32_t kLevel2ShearDone = 0x100;

// The list by kind and level; null out of range.
template <int S, int E>
CCheckPositionRoot* GetFootingCheckRoot(FootingCheckRootSet<S, E>& lists, int shear, int section, int side, int level1) {
    return lists.GetFootingCheckRoot(shear, section, side, level1);
}
template <int S, int E>
const CCheckPositionRoot* GetFootingCheckRoot(const FootingCheckRootSet<S, E>& lists, int shear, int section, int side,
                                              int level1) {
    return lists.GetFootingCheckRoot(shear, section, side, level1);
}

// Position index of the list; null out of range.
template <int S, int E>
CRcPosition* GetFootingCheckPosition(const FootingCheckRootSet<S, E>& lists, int shear, int section, int side,
                                     std::ptrdiff_t index, int level1) {
    return lists.GetFootingCheckPosition(shear, section, side, index, level1);
}

// A position of the level-1 (level-2) bending list. With onlyEnabled the index counts the enabled
// positions and is replaced by the list index. Null out of range or when fewer exist.
template <int S, int E>
CRcPosition* GetMomentCheckPosition(const FootingCheckRootSet<S, E>& lists, int section, int side,
                                    std::ptrdiff_t& index, int onlyEnabled) {
    return FindListedPosition(lists.GetFootingCheckRoot(0, section, side, 1), index, onlyEnabled);
}
template <int S, int E>
CRcPosition* GetEqMomentCheckPosition(const FootingCheckRootSet<S, E>& lists, int section, int side,
                                      std::ptrdiff_t& index, int onlyEnabled) {
    return FindListedPosition(lists.GetFootingCheckRoot(0, section, side, 0), index, onlyEnabled);
}
template <int S, int E>
CRcPosition* GetShearCheckPosition(const FootingCheckRootSet<S, E>& lists, int section, int side, std::ptrdiff_t index) {
    return lists.GetFootingCheckPosition(1, section, side, index, 1);
}

// The on/off flag of the list, for side -1 that of the lower list when it is on, else that of the
// upper one; 0 when none is on or out of range.
template <int S, int E>
std::int32_t GetMomentRootState(const FootingCheckRootSet<S, E>& lists, int section, int side, int level1) {
    return lists.GetFootingCheckRootState(0, section, side, level1);
}
template <int S, int E>
std::int32_t GetShearRootState(const FootingCheckRootSet<S, E>& lists, int section, int side, int level1) {
    return lists.GetFootingCheckRootState(1, section, side, level1);
}

// The number of positions of the list, only the enabled ones when asked.
template <int S, int E>
std::size_t GetMomentCheckPositionCount(const FootingCheckRootSet<S, E>& lists, int section, int side, int level1,
                                        int onlyEnabled) {
    return lists.GetFootingCheckPositionCount(0, section, side, level1, onlyEnabled);
}
template <int S, int E>
std::size_t GetShearCheckPositionCount(const FootingCheckRootSet<S, E>& lists, int section, int side, int level1,
                                       int onlyEnabled) {
    return lists.GetFootingCheckPositionCount(1, section, side, level1, onlyEnabled);
}

// The list's failure count (enabled positions that failed their check when last counted).
template <int S, int E>
std::int32_t GetMomentFailCount(const FootingCheckRootSet<S, E>& lists, int section, int side, int level1) {
    return lists.GetFootingCheckFailCount(0, section, side, level1);
}
template <int S, int E>
std::int32_t GetShearFailCount(const FootingCheckRootSet<S, E>& lists, int section, int side, int level1) {
    return lists.GetFootingCheckFailCount(1, section, side, level1);
}

// The OK flag of the first position of the level-2 bending list; 0 when it is missing or not enabled.
template <int S, int E>
std::int32_t IsEqMomentCheckOk(const FootingCheckRootSet<S, E>& lists, int section, int side) {
    return lists.GetFirstEqMomentPositionOk(section, side);
}

// Index of the level-1 bending position that governs distance x (the last enabled one not beyond
// x + the merge tolerance, else the first enabled one), the position through position when given;
// -1 out of range or when none is enabled.
template <int S, int E>
std::ptrdiff_t FindMomentCheckPositionAt(const FootingCheckRootSet<S, E>& lists, int section, int side, double x,
                                         CRcPosition** position) {
    return lists.FindMomentCheckPositionAt(section, side, x, position);
}

// Recounts the failure count of every list of the kind and level.
template <int S, int E>
void CountFailedPositions(FootingCheckRootSet<S, E>& lists, int shear, int level1) {
    lists.CountFailedFootingPositions(shear, level1);
}

// Bit 0x20 (level 1) or 0x80 (level 2) set when any bending list of the level is on, else cleared.
// The section and side are not used.
template <class Model>
void UpdateMomentDoneFlag(Model& model, int /*section*/, int /*side*/) {
    model.SetCalcDone(kLevel1BendingDone, model.AnyFootingCheckRootOn(0, 1) ? 1 : 0);
}
template <class Model>
void UpdateEqMomentDoneFlag(Model& model, int /*section*/, int /*side*/) {
    model.SetCalcDone(kLevel2BendingDone, model.AnyFootingCheckRootOn(0, 0) ? 1 : 0);
}
// With apply: bit 0x40 set when any level-1 shear list is on, else cleared.
template <class Model>
void UpdateShearDoneFlag(Model& model, int /*section*/, int /*side*/, int apply) {
    if (apply == 0) return;
    model.SetCalcDone(kLevel1ShearDone, model.AnyFootingCheckRootOn(1, 1) ? 1 : 0);
}
// With apply and that level-2 shear list on: bit 0x100 set (never cleared here).
template <class Model>
void MarkEqShearDone(Model& model, int section, int side, int apply) {
    if (apply == 0) return;
    const CCheckPositionRoot* root = model.GetFootingCheckRoot(1, section, side, 0);
    if (root != nullptr && root->m_nCalculated != 0) model.SetCalcDone(kLevel2ShearDone, 1);
}

}  // namespace footing_checks
