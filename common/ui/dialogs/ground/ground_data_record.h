#pragma once
// The ground-data dialogs' block (ground_data_block.h) filled from the direct foundation's stability
// record and taken back into it after OK, as the pier's ground-data forms and the abutment's openers
// both do. Which directions' pages show the slope is the program's to say: the pier asks its form's
// slope rule, the abutment its step direction and direct-foundation option.

#include <array>
#include <cstdint>

#include "common/ui/dialogs/ground/ground_data_block.h"

class CTarvoSafetyDirectInfo;

namespace ground_dialogs {

// What a dialog edits beyond the soil constants and the embedment: nothing, the reference values
// of the bearing formula's size effect (377: λ, μ, Ｃo, Ｂo), or the size effect of the newest
// edition (638: also ν, ｑo and whether the exponents are entered).
enum class GroundDataExtras { None, Reference, SizeEffect };

// The record's values in the block; `slopeOn[d]`: β and b apply on the page of direction d (0 the
// bridge axis, 1 across it).
GroundDataBlock GroundBlockOfRecord(const CTarvoSafetyDirectInfo& record, std::int32_t unitSystem,
                                    const std::array<bool, 2>& slopeOn);

// After OK: φ, c, tanφB, cB and each direction's embedment depths into the record; β and b where
// `withSlopes`; the extra values by `extras`. Nothing else of the record changes.
void TakeGroundBlock(const GroundDataBlock& block, GroundDataExtras extras, bool withSlopes,
                     CTarvoSafetyDirectInfo& record);

}  // namespace ground_dialogs
