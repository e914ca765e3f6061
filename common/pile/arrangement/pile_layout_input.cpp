/*
 * Tests the diameter first, so a layout lacking both reports the diameter.
 */
#include "common/pile/arrangement/pile_layout_input.h"

const char* MissingPileLayoutInput(double diameter, int pileCount) {
    if (!(diameter > 0.0)) return "杭径が設定されていません";
    if (pileCount < 1) return "杭本数が設定されていません";
    return nullptr;
}
