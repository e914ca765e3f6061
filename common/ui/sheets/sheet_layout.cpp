/*
 * Computes where a row of equal buttons starts.
 */
#include "common/ui/sheets/sheet_layout.h"

namespace sheets {

int FirstButtonX(int clientLeft, int clientRight, int width, int gap, int shown, int placement) {
    // Three buttons of 80 with gap 5 take 250; centred in 0 to 400 they start at 75.
    const int row = shown * width + (shown > 1 ? (shown - 1) * gap : 0);
    switch (placement) {
    case kSheetButtonsLeft: return gap;
    case kSheetButtonsRight: return clientRight - row - gap;
    default: return (clientLeft + clientRight - row) / 2;
    }
}

}  // namespace sheets
