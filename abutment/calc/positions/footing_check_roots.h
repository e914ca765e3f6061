#pragma once
// How the forms, the check runs and the report reach the footing's check lists (bending and shear;
// level 1 per section 0..3, level 2 for sections 0 and 1 only; layer 0 the upper bars "上側鉄筋", 1
// the lower bars "下側鉄筋"): the questions both programs ask alike (footing_checks, in
// common/rc/positions/footing_check_lists.h) and the abutment's own. A section or layer out of range
// gives null, 0 or -1 as stated, never a message.

#include "abutment/model/root/tarvo_acalc.h"
#include "common/rc/positions/footing_check_lists.h"

#include <cstddef>
#include <cstdint>

namespace abutment::calc {

// The lists' questions and the status bits, as the pier asks them too (GetMomentFailCount and
// the rest, common/rc/positions/footing_check_lists.h), are this namespace's.
using namespace footing_checks;

static_assert(CTarvoACalc::kFootingBending == footing_checks::kLevel1BendingDone &&
                  CTarvoACalc::kFootingShear == footing_checks::kLevel1ShearDone &&
                  CTarvoACalc::kFootingEqBending == footing_checks::kLevel2BendingDone &&
                  CTarvoACalc::kFootingEqShear == footing_checks::kLevel2ShearDone,
              "the footing checks' status bits stand where the pier has them");

// Every position of every footing list takes its section values from the footing geometry again
// at its next check.
void ResetFootingCheckPositions(CTarvoACalc& model);

// The printed rows that result lines firstLine..lastLine of one position need (see
// LocateResultLines), with where the run starts and ends; 0 when the list is off or the position
// or one of its results is missing.
int GetCheckResultLineRange(const CTarvoACalc& model, int shear, int section, int layer, std::ptrdiff_t position,
                            std::ptrdiff_t firstLine, std::ptrdiff_t lastLine, ResultLineSpan& span, int level1);

}  // namespace abutment::calc
