/*
 * Copies values field by field between the direct foundation's stability record and the block the
 * dialogs work on. The way in takes the same set of values whichever dialog is to open; the way
 * back is selective, so that a dialog overwrites only what it lets the user edit. Neither function
 * keeps state, and both pair the directions by index.
 */
#include "common/ui/dialogs/ground/ground_data_record.h"

#include "common/model/stability/safety_direct_info.h"

namespace ground_dialogs {

GroundDataBlock GroundBlockOfRecord(const CTarvoSafetyDirectInfo& record, std::int32_t unitSystem,
                                    const std::array<bool, 2>& slopeOn) {
    GroundDataBlock block;
    block.unitSystem = unitSystem;
    block.phi = record.m_dPhi;
    block.c = record.m_dC;
    block.tanPhiB = record.m_dTanPhiB;
    block.cB = record.m_dCB;
    block.lambda = record.m_dLambda;
    block.nu = record.m_dNu;
    block.mu = record.m_dMu;
    block.co = record.m_dCo;
    block.qo = record.m_dQo;
    block.bo = record.m_dBo;
    // The flag changes sense here: a fixed size effect of 0 gives coEditable 1, any other value
    // gives 0. It goes one way only, as TakeGroundBlock does not write it back.
    block.coEditable = record.m_nSizeEffectFixed == 0 ? 1 : 0;
    block.sizeEffectEntered = record.GetSizeExponentsEntered();
    for (std::size_t direction = 0; direction < block.directions.size(); ++direction) {
        const CTarvoSafetySlopeBase& slope = record.m_slopes[direction];
        GroundDataBlock::Direction& page = block.directions[direction];
        page.h1 = slope.m_dH1;
        page.h2 = slope.m_dH2;
        page.beta = slope.m_dBeta;
        page.b = slope.m_dB;
        // The slope flag comes from the caller, not from the record.
        page.slope = slopeOn[direction] ? 1 : 0;
    }
    return block;
}

void TakeGroundBlock(const GroundDataBlock& block, GroundDataExtras extras, bool withSlopes,
                     CTarvoSafetyDirectInfo& record) {
    record.m_dPhi = block.phi;
    record.m_dC = block.c;
    record.m_dTanPhiB = block.tanPhiB;
    record.m_dCB = block.cB;
    if (extras != GroundDataExtras::None) {
        record.m_dLambda = block.lambda;
        record.m_dMu = block.mu;
        record.m_dCo = block.co;
        record.m_dBo = block.bo;
    }
    // Reference stops before this step, so the record's υ, ｑo and entered flag stay as they were.
    if (extras == GroundDataExtras::SizeEffect) {
        record.m_dNu = block.nu;
        record.m_dQo = block.qo;
        record.SetSizeExponentsEntered(block.sizeEffectEntered);
    }
    for (std::size_t direction = 0; direction < record.m_slopes.size(); ++direction) {
        CTarvoSafetySlopeBase& slope = record.m_slopes[direction];
        const GroundDataBlock::Direction& page = block.directions[direction];
        slope.m_dH1 = page.h1;
        slope.m_dH2 = page.h2;
        // The depths above are taken in either case; without slopes the record's own β and b
        // survive.
        if (!withSlopes) continue;
        slope.m_dBeta = page.beta;
        slope.m_dB = page.b;
    }
}

}  // namespace ground_dialogs
