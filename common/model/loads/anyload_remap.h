#pragma once
// After the list of arbitrary loads was edited: every assignment of the load cases pointed at the
// load it named, now at the load's new position, or removed when that load is gone.
//
// The loads go into the list dialog numbered by their position (CAnyloadInfo::m_nReserved), which is
// the number the cases' assignments hold; the dialog keeps the number of every load it kept and
// gives a new load -1. So after the dialog, the load numbered r is the one assignment r meant.
// Numbering by position at every opening keeps a second edit right after a first one (a delete
// leaves the loads with their former numbers) from pointing assignments at the wrong load.

#include <cstdint>
#include <vector>

class CTarvoCalcCaseBase;

// "不正な任意荷重番号を指定しました": the message of a load that cannot be read while the
// assignments are re-pointed. With the numbers read before re-pointing it is never reached.
inline constexpr const char* kBadAnyloadNumberMessage = "不正な任意荷重番号を指定しました";

// keptNumbers[j]: the number load j came back with from the list dialog. For each case (a null case
// ends the list) and each of its assignments from the last to the first: a slot holding -1 stays;
// with no loads left every slot is removed; a slot holding r is pointed at the first load j with
// keptNumbers[j] == r (its target kept), or removed when no load has r.
void RemapAssignedAnyloads(const std::vector<CTarvoCalcCaseBase*>& cases, const std::vector<std::int32_t>& keptNumbers);

// The number a load's file field (CAnyloadInfo::m_nReserved) held before a dialog numbered the loads
// by position: the dialog's number is its own working number, and OK changes only what the engineer
// changed. `number` is the load's number after the dialog (its position when the dialog opened, -1
// for a load it added); stored[r] the field of the load at position r before. A new load keeps -1.
std::int32_t StoredAnyloadNumber(std::int32_t number, const std::vector<std::int32_t>& stored);
