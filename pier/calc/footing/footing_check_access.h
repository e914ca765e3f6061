#pragma once
// How forms, check pages, report chapters and the footing calculations reach the 32 footing check
// lists of the model (bending and shear, level 1 and level 2, per section 0..3 and side 0 upper /
// 1 lower reinforcement), their positions and the stored results, and how the lists' on/off state
// sets the footing calculation-status bits.
//
// Across all 32 lists the index of a list is side + 2 × section + 8 × (1 for shear) + 16 × (1 for
// level 2). Sections and sides out of range give null, 0 or -1 as stated.

#include "common/rc/positions/position_result_lines.h"

#include <cstddef>
#include <cstdint>

class CCheckPositionRoot;
class CRcPosition;
class CRcResultBase;

namespace pier {
class CTarvoPCalc;
}

namespace pier::calc {

// Index of a list among the 32.
int FootingCheckRootIndex(int shear, int section, int side, int level1);
// The list by its kind; null for a section or side out of range.
CCheckPositionRoot* GetFootingCheckRoot(CTarvoPCalc& model, int shear, int section, int side, int level1);
const CCheckPositionRoot* GetFootingCheckRoot(const CTarvoPCalc& model, int shear, int section, int side,
                                              int level1);

// Position index of the list; null out of range.
CRcPosition* GetFootingCheckPosition(const CTarvoPCalc& model, int shear, int section, int side,
                                     std::ptrdiff_t index, int level1);
// A position of the level-1 (level-2) bending list. With printableOnly the index counts enabled
// positions only and is replaced by the position's real index; null when fewer exist.
CRcPosition* GetMomentCheckPosition(const CTarvoPCalc& model, int section, int side, std::ptrdiff_t& index,
                                    int printableOnly);
CRcPosition* GetEqMomentCheckPosition(const CTarvoPCalc& model, int section, int side, std::ptrdiff_t& index,
                                      int printableOnly);
CRcPosition* GetShearCheckPosition(const CTarvoPCalc& model, int section, int side, std::ptrdiff_t index);

// The number of positions of the list (the footing sketch numbers them), every position counted.
int GetFootingCheckRootCount(const CTarvoPCalc& model, int shear, int section, int side, int level1);
// The distance of position index from the column centre (m), with its reference offset in
// reference and the section's overhang beyond the column face in overhang; -1.0 (the outputs
// untouched) when the list has no such position.
double GetFootingCheckPositionValue(const CTarvoPCalc& model, int shear, int section, int side, std::ptrdiff_t index,
                                    double& reference, double& overhang, int level1);

std::size_t GetMomentPositionCount(const CTarvoPCalc& model, int section, int side, int level1, int enabledOnly);
std::size_t GetShearPositionCount(const CTarvoPCalc& model, int section, int side, int level1, int enabledOnly);
// The list's count of calculated positions that are not satisfied (its active count).
std::int32_t GetMomentActiveCount(const CTarvoPCalc& model, int section, int side, int level1);
std::int32_t GetShearActiveCount(const CTarvoPCalc& model, int section, int side, int level1);
// The list's on/off flag; for side -1 that of side 1 when set, else that of side 0.
std::int32_t IsMomentCheckEnabled(const CTarvoPCalc& model, int section, int side, int level1);
std::int32_t IsShearCheckEnabled(const CTarvoPCalc& model, int section, int side, int level1);
// The not-satisfied flag of the level-2 bending list's first position when it exists and is
// enabled, else 0.
std::int32_t GetEqMomentFirstPositionExclusion(const CTarvoPCalc& model, int section, int side);
// Index of the level-1 bending position governing at distance x (the last enabled one not beyond
// x + 0.0001, else the first enabled one), with the position through position; -1 when none.
std::ptrdiff_t FindMomentPositionAt(const CTarvoPCalc& model, int section, int side, double x,
                                    CRcPosition** position);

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

// Status bits from the lists: 0x20 (0x80) done when any level-1 (level-2) bending list is on, else
// cleared; 0x40 likewise for the shear lists when apply is set; 0x100 set (never cleared) when
// apply is set and that level-2 shear list is on. The section and side of the first two are not
// used.
void UpdateMomentDoneFlag(CTarvoPCalc& model, int section, int side);
void UpdateEqMomentDoneFlag(CTarvoPCalc& model, int section, int side);
void UpdateShearDoneFlag(CTarvoPCalc& model, int section, int side, int apply);
void UpdateEqShearDoneFlag(CTarvoPCalc& model, int section, int side, int apply);
// Recounts the active count of the eight lists of one family.
void RecountActivePositions(CTarvoPCalc& model, int shear, int level1);

}  // namespace pier::calc
