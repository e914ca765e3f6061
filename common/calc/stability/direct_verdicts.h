#pragma once
// The verdicts of one stability case of a direct foundation against the allowable values of its
// situation (ordinary or seismic), as both programs give them once the case's eccentricity,
// sliding factor and ground reaction are computed: e ≤ B / divisor, Fs ≥ the allowable Fs,
// q1 ≤ qa, and the ultimate bearing capacity Qa = Ru' / Fq ≥ V. Each failure is counted in the
// direction's summary, whose counts the result summary shows.
//
// An allowable value that is not positive (damaged data) admits nothing: no eccentricity, and a
// quotient of 0 where it divides. A verdict whose allowance or demand prints as asterisks (not finite,
// or beyond what any field holds: ea = B / 1e-300) is never OK.

#include <string>

class CTarvoSafetyBasicInfo;
class CTarvoSafetyDirectAllow;
struct DirectCheckRecord;

namespace stability_verdicts {

// The allowable eccentricity B / divisor (to the length decimals) and Hu / Fs (to the force
// decimals) stored; the eccentricity, sliding and ground-reaction verdicts stored and their failures
// counted. A case whose ground reaction was not computed (no contact, or a dead load that cannot
// be corrected across the step) fails it; the answer is false then, and the run's ground reaction
// is not complete.
bool JudgeDirectCase(const CTarvoSafetyDirectAllow& allow, CTarvoSafetyBasicInfo& summary, DirectCheckRecord& check);

// Qa = Ru' / Fq (to the force decimals) stored, and whether it carries the case's vertical force v;
// a failure is counted.
void JudgeBearingCapacity(const CTarvoSafetyDirectAllow& allow, double v, CTarvoSafetyBasicInfo& summary,
                          DirectCheckRecord& check);

// Whether every allowance the case's verdicts compare with prints as a number: ea = B/n, Fs, qa, and
// Qa = Ru'/Fq where the bearing capacity is checked (a value the allowable values' open
// ranges admit, n = 1e-300, reaches here; a demand that large comes only from a value the reading
// ranges refuse, and fails its verdict). A case for which this is false is refused with
// UnprintableVerdictText, not judged.
bool VerdictsShown(const CTarvoSafetyDirectAllow& allow, const DirectCheckRecord& check, bool bearing);
// "橋軸方向 : 3 ｹｰｽ\n照査値または許容値が印刷できる範囲を超えるため判定できません" (direction 0 the bridge axis,
// the case from 1).
std::string UnprintableVerdictText(int direction, int caseIndex);
// Nothing presses on the ground (the case has failed its eccentricity): no load whose inclination
// or bearing capacity could be asked for; qd, qf, Ru, Ru' and Qa are 0 and the case carries.
void NothingToCarry(DirectCheckRecord& check);

// The stepped rock faces of the case before their check: no governing face, each face's βi, Li and
// Στ unset (-1), as a case whose faces are not checked prints them.
void ResetStepFaces(DirectCheckRecord& check);

}  // namespace stability_verdicts
