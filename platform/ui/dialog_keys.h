#pragma once
// How every dialog of the programs meets the keyboard, whatever the dialog's own code does: when it
// opens, its fields are fitted to their values (see whole_values.h), it is placed centred on the
// window it came from and wholly on the screen (window_placement.h), and the keyboard goes to its
// first field that can be edited; Enter confirms it and Esc cancels it wherever the focus is,
// except in a grid cell being edited, where the keys belong to the cell.

namespace platform {

// Installed once by each program's start (StartProgramServices).
void InstallDialogKeys();

}  // namespace platform
