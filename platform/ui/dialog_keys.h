#pragma once
// How every dialog of the programs meets the keyboard, whatever the dialog's own code does: when it
// opens, its fields are fitted to their values (see whole_values.h), it is placed centred on the
// window it came from and wholly on the screen (window_placement.h), and the keyboard goes to its
// first field that can be edited; Enter confirms it and Esc cancels it wherever the focus is,
// except in a grid cell being edited, where the keys belong to the cell. Every labelled control has a
// letter (label_letters.h), read-only fields are no Tab stops (read_only_fields.h), and a button
// pressed by its letter while the keyboard is in a field takes the keyboard first, so that what was
// typed is read back before the button acts.

namespace platform {

// Installed once by each program's start (StartProgramServices).
void InstallDialogKeys();

}  // namespace platform
