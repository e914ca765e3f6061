#pragma once
// The options of a direct foundation's stability check that the sheet "安定計算ｵﾌﾟｼｮﾝ" edits in both
// programs (safe_option_presenter.h), taken from the sheet's copy of the record after OK. The pier's
// sheet also edits γ, the abutment's the live-load check (its option 21): each program's form takes
// that one itself.

class CTarvoSafetyDirectInfo;

namespace stability_sheets {

// Slope position, base shape, the three bearing methods, the factor input and both factor graphs,
// the step's back slope, the C*,B* method, the sliding width, the live-load rule and the nine
// switches (slope-angle correction, embedment increase, dead-load buoyancy, cross eccentricity, the
// step's reaction correction and face check, the dead-load overload, the earth-pressure recalculation,
// the bearing check). Nothing else of `to` changes.
void CopySharedSafeOptions(const CTarvoSafetyDirectInfo& from, CTarvoSafetyDirectInfo& to);

}  // namespace stability_sheets
