#pragma once
// The force tables of the report's cases, read without changing the document: at the centre of the
// footing's underside a case is a stability result of the direction, at the column base a case
// result of the column's first check section. Every lookup is const; an index that names no result
// gives null (a report must never append a result by asking for one).

#include <cstddef>

class CForceTableRoot;

namespace pier {
class CTarvoPCalc;
}  // namespace pier

namespace pier::calc {

// The result of column check section `section` (0: the column base) for case result `caseIndex` of
// the direction; null when the section, the direction or the result does not exist.
const CForceTableRoot* GetColumnBaseResult(const CTarvoPCalc& model, int direction, std::ptrdiff_t caseIndex,
                                           int section = 0);
// Number of case results of the column base in the direction (0 without results).
int GetColumnCaseCount(const CTarvoPCalc& model, int direction);
// The force table of case `caseIndex` of the direction: the stability result (footingBottom set) or
// the column base result; null when there is none.
const CForceTableRoot* FindCaseForceTable(const CTarvoPCalc& model, int direction, std::ptrdiff_t caseIndex,
                                          int footingBottom);

}  // namespace pier::calc
