#pragma once
// What both programs take back alike from the stability sheets of a direct foundation after OK.
//
// The options that the sheet "安定計算ｵﾌﾟｼｮﾝ" edits in both programs (safe_option_presenter.h), from
// the sheet's copy of the record. The pier's sheet also edits γ, the abutment's the live-load check
// (its option 21): each program's form takes that one itself.
//
// The allowable values of one situation (ordinary or seismic) that the sheet "許容値" edits
// (safe_allow_presenter.h).

class CTarvoSafetyDirectAllow;
class CTarvoSafetyDirectInfo;

namespace stability_sheets {

// Slope position, base shape, the three bearing methods, the factor input and both factor graphs,
// the step's back slope, the C*,B* method, the sliding width, the live-load rule and the nine
// switches (slope-angle correction, embedment increase, dead-load buoyancy, cross eccentricity, the
// step's reaction correction and face check, the dead-load overload, the earth-pressure recalculation,
// the bearing check). Nothing else of `to` changes.
void CopySharedSafeOptions(const CTarvoSafetyDirectInfo& from, CTarvoSafetyDirectInfo& to);

// qa, Fs, the eccentricity divisor, Fq and Fc of one situation. Nothing else of `to` changes.
void CopyAllowValues(const CTarvoSafetyDirectAllow& from, CTarvoSafetyDirectAllow& to);

}  // namespace stability_sheets
