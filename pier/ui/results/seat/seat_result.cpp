/*
 * Turns one bridge seat's stored results into texts keyed by control id, formatted for the unit
 * system. CopyIn rebuilds the whole list and the two flags, and has to run before Text or Values
 * has anything to give.
 */
#include "pier/ui/results/seat/seat_result.h"

#include "common/model/text/unit_label.h"
#include "common/ui/fields/field_text.h"
#include "pier/model/seat/pier_shoe_seat_info.h"
#include "pier/model/seat/shoe_seat_info.h"
#include "platform/core/checked_integer.h"

#include <cmath>
#include <cstdio>

namespace pier {

// Written as a negated test so that NaN also gives 0. Ps 450 of Pbs 1200 is 37.5 and gives 37.
int SeatResultPresenter::ReinforcementShare(double ps, double pbs) {
    if (!(pbs > 0.0)) return 0;
    return platform::TruncateToInteger<int>(ps / pbs * 100.0);
}

void SeatResultPresenter::CopyIn(const CPierShoeSeatInfo& data, const CShoeSeatInfo& seat, int unitSystem) {
    // Put only appends and Text returns the first match, so entries left from an earlier call
    // would hide the new ones.
    values_.clear();
    const bool si = unitSystem != 0;
    const std::string stress = si ? "%10.2f" : "%10.1f";
    const std::string force = si ? "%10.0f" : "%10.1f";
    const std::string kilo = si ? "%10.1f" : "%10.2f";
    CUnitLabel markup(unitSystem);
    CUnitLabel plain(unitSystem, 1);
    const auto number = [](const std::string& format, double v) { return fields::NumberText(format, v); };

    Put(kName, seat.m_strName);
    Put(kSigmaCk, number(stress, data.m_dSigmaCk));
    Put(kSigmaSy, number(stress, data.m_dSigmaSy));
    Put(kPd, number(kilo, seat.m_dPd));
    // Under any other rule no entry is made for kRd, and Text gives an empty string for it.
    rdShown_ = data.m_nAlphaRule == 0;
    if (rdShown_) Put(kRd, number(kilo, seat.m_dRd));
    Put(kAlpha, number("%10.3f", seat.m_dAlpha));
    Put(kBeta, number("%10.3f", data.m_dBeta));
    Put(kAc, number("%10.0f", seat.m_dAc));
    Put(kPc, number(force, seat.m_dPc));
    Put(kPs, number(force, seat.m_dPs));
    // The raw Pbs stands beside Pc and Ps in their unit and is also the divisor of the share;
    // m_dPbs is the value set against Pd.
    Put(kPbs, number(force, seat.m_dPbsRaw));
    Put(kPbsKilo, number(kilo, seat.m_dPbs));
    Put(kPdKilo, number(kilo, seat.m_dPd));
    // Sign and verdict both come from the stored flag, not from comparing the rounded figures
    // shown.
    failed_ = seat.m_bPass == 0;
    Put(kRelation, failed_ ? "＜" : "≧");
    Put(kVerdict, failed_ ? "OUT" : "OK");
    char share[64];
    std::snprintf(share, sizeof share, "※Ｐsの負担率 %d %s", ReinforcementShare(seat.m_dPs, seat.m_dPbsRaw), "%");
    Put(kShare, share);
    // Units: markup for the three captions, plain for the rest.
    Put(kSigmaCkUnit, markup.GetText(21));
    Put(kSigmaSyUnit, markup.GetText(21));
    Put(kAcUnit, markup.GetText(5));
    for (const int id : {kPdUnit, kRdUnit, kPbsKiloUnit, kPdKiloUnit}) Put(id, plain.GetPlainText(17));
    for (const int id : {kPcUnit, kPsUnit, kPbsUnit}) Put(id, plain.GetPlainText(16));
}

std::string SeatResultPresenter::Text(int id) const {
    for (const Shown& s : values_) {
        if (s.id == id) return s.text;
    }
    return {};
}

}  // namespace pier
