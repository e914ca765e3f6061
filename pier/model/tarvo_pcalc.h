#pragma once
// Model root of a pier document. For now it holds the general options, the result-validity flags,
// the foundation type and the cap-beam and column records with their own flags; every other input,
// result and report setting of the pier joins it as its records are built.

#include "pier/model/pier_beam_info.h"
#include "pier/model/pier_column_info.h"
#include "pier/model/tarvo_calc_flag.h"
#include "pier/model/tarvo_option_info.h"

#include <cstdint>

namespace pier {

class CTarvoPCalc {
public:
    // Options are edited on a copy and handed back; setting them also sets the globals.
    void GetOptionInfo(CTarvoOptionInfo& out) const { out.CopyFrom(m_optionInfo); }
    void SetOptionInfo(const CTarvoOptionInfo& in);

    // Result validity by the bits of CalcBit; bits above 0x4000 are passed over.
    // Marks the calculations of the mask as not done and resets their results.
    void ClearCalcDone(std::int32_t mask);
    // Calculations report their success here: done = 0 clears like ClearCalcDone and returns 0,
    // else marks the mask as done, touching no results, and returns mask.
    std::int32_t SetCalcDone(std::int32_t mask, std::int32_t done);
    // Nonzero when any calculation of the mask is done. With directFlag set, bit 0x400 reads the
    // direct-foundation stability flag whatever the foundation type.
    std::int32_t IsCalcDone(std::int32_t mask, std::int32_t directFlag) const;

    // Reset the chosen footing check roots (section 0-3 or -1 for all, side 0-1 or -1 for both; level1
    // 1 for level 1, 0 for level 2) and clear the matching done flag. The check roots are not built
    // yet, so today only the flags change.
    void ResetFootingMomentChecks(std::int32_t section, std::int32_t side, std::int32_t level1);
    void ResetFootingShearChecks(std::int32_t section, std::int32_t side, std::int32_t level1);
    // Slab 0-3, or -1 for all four, which also clears the slab done flag.
    void ResetFootingSlabChecks(std::int32_t slab);

    // 0 direct foundation, 1 pile foundation.
    std::int32_t GetFoundationType() const { return m_nFoundationType; }
    void SetFoundationType(std::int32_t type) { m_nFoundationType = type; }

    const CTarvoCalcFlag& GetCalcFlag() const { return m_calcFlag; }
    CPierBeamInfo& GetBeamInfo() { return m_beam; }
    const CPierBeamInfo& GetBeamInfo() const { return m_beam; }
    CPierColumnInfo& GetColumnInfo() { return m_column; }
    const CPierColumnInfo& GetColumnInfo() const { return m_column; }

private:
    CTarvoCalcFlag m_calcFlag;
    CTarvoOptionInfo m_optionInfo;
    std::int32_t m_nFoundationType = 0;
    CPierBeamInfo m_beam;
    CPierColumnInfo m_column;
    // Validity of the bridge-seat check (bit 0x1000). Kept here rather than in the flag record so
    // that the record's stream form stays as documents have it; not stored, like the seat data.
    std::int32_t m_bShoeSeatDone = 0;
};

}  // namespace pier
