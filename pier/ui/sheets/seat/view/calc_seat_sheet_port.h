#pragma once
// The bridge-seat check dialog (593) embeds the bearing-line sheet through its port
// (pier/ui/dialogs/seat/view/shoe_seat_sheet_port.h); the program installs the sheet at start-up.

namespace pier {

// Makes CPSheetCalcShoeSeat the sheet of every seat check dialog opened from now on.
void InstallShoeSeatSheet();

}  // namespace pier
