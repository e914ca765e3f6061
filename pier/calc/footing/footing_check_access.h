#pragma once
// How forms, check pages, report chapters and the footing calculations reach the 32 footing check
// lists of the model (bending and shear, level 1 and level 2, per section 0..3 and side 0 upper /
// 1 lower reinforcement), their positions and the stored results: the questions both programs ask
// alike (footing_checks, in common/rc/positions/footing_check_lists.h, with the calculation-status
// bits) and the pier's own.
//
// Across all 32 lists the index of a list is side + 2 × section + 8 × (1 for shear) + 16 × (1 for
// level 2). Sections and sides out of range give null, 0 or -1 as stated.

#include "common/rc/positions/footing_check_lists.h"
#include "common/rc/positions/position_result_lines.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/tarvo_pcalc.h"

#include <cstddef>
#include <cstdint>

class CRcResultBase;

namespace pier::calc {

// The lists' questions and the status bits, as the abutment asks them too (GetMomentFailCount and
// the rest, common/rc/positions/footing_check_lists.h), are this namespace's.
using namespace footing_checks;

static_assert(CalcBit::FootingMoment1 == footing_checks::kLevel1BendingDone &&
                  CalcBit::FootingShear1 == footing_checks::kLevel1ShearDone &&
                  CalcBit::FootingMoment2 == footing_checks::kLevel2BendingDone &&
                  CalcBit::FootingShear2 == footing_checks::kLevel2ShearDone,
              "the footing checks' status bits stand where the abutment has them");

// Index of a list among the 32.
int FootingCheckRootIndex(int shear, int section, int side, int level1);
// The number of positions of the list (the footing sketch numbers them), every position counted.
int GetFootingCheckRootCount(const CTarvoPCalc& model, int shear, int section, int side, int level1);
// The distance of position index from the column centre (m), with its reference offset in
// reference and the section's overhang beyond the column face in overhang; -1.0 (the outputs
// untouched) when the list has no such position.
double GetFootingCheckPositionValue(const CTarvoPCalc& model, int shear, int section, int side, std::ptrdiff_t index,
                                    double& reference, double& overhang, int level1);

// Result record of a level-1 position; null when missing.
CRcResultBase* GetMomentCheckResult(const CTarvoPCalc& model, int section, int side, std::ptrdiff_t position,
                                    std::ptrdiff_t result);
CRcResultBase* GetShearCheckResult(const CTarvoPCalc& model, int section, int side, std::ptrdiff_t position,
                                   std::ptrdiff_t result);
// The kind word of the position's first result (the lines of its report table); 0 when the
// position or a result is missing.
std::int32_t GetFootingCheckResultKind(const CTarvoPCalc& model, int shear, int section, int side,
                                       std::ptrdiff_t position, int level1);
std::size_t GetEqPositionResultCount(const CTarvoPCalc& model, int shear, int section, int side,
                                     std::ptrdiff_t position);
// The level-2 cases of a level-2 check position (its stored results); 0 when the position is missing.
int GetEqCheckPositionCaseCount(const CTarvoPCalc& model, int shear, int section, int side, std::ptrdiff_t position);
// The two distances the level-2 forces of a check position were worked with: first the section's
// distance from the column centre, second the lever arm y of the horizontal ground reaction (the
// level where the section forces are collected). False (outputs untouched) when the position is
// missing.
bool GetEqCheckPositionDistances(const CTarvoPCalc& model, int section, int side, std::ptrdiff_t position, int shear,
                                 double& first, double& second);
// Arbitrary-load entries over the position's results; 0 when the position is missing.
std::size_t SumAnyloadEntries(const CTarvoPCalc& model, int shear, int section, int side, std::ptrdiff_t position,
                              int level1);

// Where the report's arbitrary-load lines firstRow to lastRow (0-based over all results of the
// position) fall: the result and its line for each end; the return is the number of printed lines
// between them, a result of more than one entry adding its total line once its last entry is
// printed. 0 when the position's list is off or the position has no results.
using AnyloadRowSpan = ResultLineSpan;
int LocateAnyloadRows(const CTarvoPCalc& model, int shear, int section, int side, std::ptrdiff_t position,
                      std::ptrdiff_t firstRow, std::ptrdiff_t lastRow, AnyloadRowSpan& span, int level1);
// 1 when a result of the position holds a force of the load kind.
int PositionHasLoadKind(const CTarvoPCalc& model, int shear, int section, int side, std::ptrdiff_t position,
                        int level1, std::int32_t kind);

}  // namespace pier::calc
