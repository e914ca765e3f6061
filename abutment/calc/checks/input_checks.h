#pragma once
// The input checks before the abutment's calculations: the unit weights, the ground line of a
// sloping surcharge soil against the footing's underside, the geometry of the stepped footing and
// of the wall on it, and the pile layout of a pile foundation. Each failed check shows one warning box (the program's title as caption)
// and answers 0; the checks stop at the first failure. A value that is not a number fails.

namespace abutment {
class CTarvoACalc;
}

namespace abutment::calc {

// Before the stability calculation: the eleven unit weights (the footing concrete's must be above
// 0, the others not below it), the ground line of a constant-slope surcharge soil, then
// CheckBodyGeometry. 1 when every check passes.
int CheckStabilityInput(CTarvoACalc& model);

// The footing's steps and plan and the wall's widths, heights and position on it; the quantity
// calculation runs it alone. A one-step footing first drops whatever second step the model holds
// (that reset stays even when a later check fails); nothing else in the model changes. 1 when
// every check passes.
int CheckBodyGeometry(CTarvoACalc& model);

// Shows an input check's message as the checks here show theirs (a warning with the program's title
// as caption) and answers 0.
int RefuseInput(const char* text);

// Before a calculation on the piles of a pile foundation (the footing's checks): the pile diameter
// and the pile count of "杭径/杭配置". 1 for a direct foundation or when both are there.
int CheckPileFoundationInput(const CTarvoACalc& model);

}  // namespace abutment::calc
