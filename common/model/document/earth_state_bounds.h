#pragma once
// The state pages of an earth-pressure coefficient sheet under "土圧係数を計算する" with the ranges their
// fields take (common/model/document/input_bounds.h): the wall friction angle δ of the active pressure
// from 0 to 85 degrees (the passive one from −85, see kPassiveFrictionAngle) and the surcharge ｑ from
// 0 to 100000 (kN/m2 or tf/m2), every bound included. Each where its page edits it:
//  - δ only with the wall friction "入力する" (the other rules show a word, "φ/2" and the like); the
//    passive δ only while the passive pressure applies ("常に主働土圧として取扱う" and the parapet take
//    it away) and, on the newest edition's "地震時" page, only by "物部・岡部法";
//  - the newest edition's "地震時" page has δ with φpeak and with φres in place of one δ;
//  - ｑ of both states on the level-1 sheets only (the level-2 sheets show the seismic one read-only),
//    never on the parapet; on the newest edition's page member kind 2 takes its edit away as well.
// The caller decides whether the record's coefficients are computed and which sheet edits it.

#include <string>
#include <vector>

#include "common/model/document/input_bounds.h"

class CEarthPressInfo;

namespace earth_state_bounds {

inline constexpr input_bounds::Range kFrictionAngle{0.0, 85.0, false, false, true};
// The passive δ: the field takes 0 to 85 too, but a passive wall friction is often entered with its
// sign (−φ/3), and documents hold such angles (−10 degrees); reading keeps them, up to −85.
inline constexpr input_bounds::Range kPassiveFrictionAngle{-85.0, 85.0, false, false, true};
inline constexpr input_bounds::Range kSurcharge{0.0, 100000.0, false, false, true};

// The state pages' member kind: 1 the abutment's parapet, 2 a member without passive pressure or
// surcharge edit on the newest edition's page, 3 (the default) every other.
inline constexpr int kMemberParapet = 1;
inline constexpr int kMemberDefault = 3;

// level1: the sheet has the page "常時" and edits the surcharge (CPSheet…EpInfoCalcKA of level 1);
// edition: the design-standard edition index (4 the newest). Named "<item> 常時 壁面摩擦角δ(主働土圧)",
// "<item> 地震時 壁面摩擦角δ(主働土圧) φpeak", "<item> 常時 過載荷重強度ｑ" as the pages label them.
void AddStateInputs(const CEarthPressInfo& record, bool level1, int memberKind, int edition, const std::string& item,
                    int unitSystem, std::vector<input_bounds::BoundedValue>& out);

}  // namespace earth_state_bounds
