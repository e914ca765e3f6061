#pragma once
// The values that the checks of the fall-prevention device (落橋防止構造) on the parapet's back face
// cannot do without, checked before the parapet's calculations run. They apply in the device case
// only: design-code edition index 3 or later with the device installed. A value left at 0 would be
// judged on nothing: Mo = HF·y of 0 passes any ultimate moment Mu, and a punching force or a buffer
// of 0 gives τ = 0 ≦ τa3; a count n of 0 leaves Sp = HF/n without a value.
//
// Each check shows the message of the first value missing, worded as the other input checks word
// theirs ("…が設定されていません", the program's title as caption), and answers 0; 1 when every value
// is there or the parapet has no device case. A value that is not a number is missing. The spacing
// L of the outermost steel members may be 0: one steel member punches the buffer's own perimeter
// π·(D + d) or 2·(H + B) + π·d.

namespace abutment {
class CTarvoACalc;
}

namespace abutment::calc {

// Before the bending check: HF (entered, or 1.5·Rd from the superstructure's dead-load reaction Rd of
// the first bridge-axis case) and its height y above the bridge seat.
int CheckFallPreventionBendingInput(const CTarvoACalc& model);

// Before the shear check: HF as above, the design punching force (Sp entered, or HF/n from the
// number of devices n) and the buffer (its diameter D, or its height H and width B).
int CheckFallPreventionShearInput(const CTarvoACalc& model);

}  // namespace abutment::calc
