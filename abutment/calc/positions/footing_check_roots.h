#pragma once
// How the forms, the check runs and the report reach the footing's check lists (bending and shear;
// level 1 per section 0..3, level 2 for sections 0 and 1 only; layer 0 the upper bars "上側鉄筋", 1
// the lower bars "下側鉄筋"), their positions and failure counts, and how the lists' on/off state
// sets the footing's calculation-status bits. A section or layer out of range gives null, 0 or -1
// as stated, never a message.

#include "common/rc/positions/position_result_lines.h"

#include <cstddef>
#include <cstdint>

class CCheckPositionRoot;
class CRcPosition;

namespace abutment {
class CTarvoACalc;
}

namespace abutment::calc {

// The list by kind (shear nonzero: shear) and level (level1 nonzero: level 1); null out of range.
CCheckPositionRoot* GetFootingCheckRoot(CTarvoACalc& model, int shear, int section, int layer, int level1);
const CCheckPositionRoot* GetFootingCheckRoot(const CTarvoACalc& model, int shear, int section, int layer,
                                              int level1);

// The on/off flag of the list, for layer -1 that of the lower list when it is on, else that of the
// upper one; 0 when none is on or out of range.
std::int32_t GetMomentRootState(const CTarvoACalc& model, int section, int layer, int level1);
std::int32_t GetShearRootState(const CTarvoACalc& model, int section, int layer, int level1);
// The number of positions of the list, only the enabled ones when asked.
std::size_t GetMomentCheckPositionCount(const CTarvoACalc& model, int section, int layer, int level1, int onlyEnabled);
std::size_t GetShearCheckPositionCount(const CTarvoACalc& model, int section, int layer, int level1, int onlyEnabled);
// The list's failure count (positions that failed their check when last counted).
std::int32_t GetMomentFailCount(const CTarvoACalc& model, int section, int layer, int level1);
std::int32_t GetShearFailCount(const CTarvoACalc& model, int section, int layer, int level1);
// The OK flag of the first position of the level-2 bending list; 0 when it is missing or not enabled.
std::int32_t IsEqMomentCheckOk(const CTarvoACalc& model, int section, int layer);

// A position of the level-1 (level-2) bending list. With onlyEnabled the index counts the enabled
// positions and is replaced by the list index. Null out of range or when fewer exist.
CRcPosition* GetMomentCheckPosition(const CTarvoACalc& model, int section, int layer, std::ptrdiff_t& index,
                                    int onlyEnabled);
CRcPosition* GetEqMomentCheckPosition(const CTarvoACalc& model, int section, int layer, std::ptrdiff_t& index,
                                      int onlyEnabled);
CRcPosition* GetShearCheckPosition(const CTarvoACalc& model, int section, int layer, std::ptrdiff_t index);
CRcPosition* GetFootingCheckPosition(const CTarvoACalc& model, int shear, int section, int layer,
                                     std::ptrdiff_t index, int level1);
// Index of the level-1 bending position that governs distance x (the last enabled one not beyond
// x + 0.0001, else the first enabled one), the position through position when given; -1 out of
// range or when none is enabled.
std::ptrdiff_t FindMomentCheckPositionAt(const CTarvoACalc& model, int section, int layer, double x,
                                         CRcPosition** position);

// Recounts the failure count of every list of the kind and level (8 at level 1, 4 at level 2): the
// enabled positions whose OK flag is 0.
void CountFailedPositions(CTarvoACalc& model, int shear, int level1);

// Bit 0x20 (level 1) or 0x80 (level 2) set when any bending list of the level is on, else cleared
// (clearing resets the lists, as ClearCalcDone does). The two ints are not used.
void UpdateMomentDoneFlag(CTarvoACalc& model, int, int);
void UpdateEqMomentDoneFlag(CTarvoACalc& model, int, int);
// With on: bit 0x40 set when any level-1 shear list is on, else cleared.
void UpdateShearDoneFlag(CTarvoACalc& model, int, int, int on);
// With on and that level-2 shear list on: bit 0x100 set (never cleared here).
void MarkEqShearDone(CTarvoACalc& model, int section, int layer, int on);

// Every position of every footing list takes its section values from the footing geometry again
// at its next check.
void ResetFootingCheckPositions(CTarvoACalc& model);

// The printed rows that result lines firstLine..lastLine of one position need (see
// LocateResultLines), with where the run starts and ends; 0 when the list is off or the position
// or one of its results is missing.
int GetCheckResultLineRange(const CTarvoACalc& model, int shear, int section, int layer, std::ptrdiff_t position,
                            std::ptrdiff_t firstLine, std::ptrdiff_t lastLine, ResultLineSpan& span, int level1);

}  // namespace abutment::calc
