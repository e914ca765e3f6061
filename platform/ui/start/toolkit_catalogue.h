#pragma once
// The toolkit's own message catalogue ("キャンセル" on the print preview's stock buttons), in the
// desktop's language. Reading it scans the catalogue folders and parses the catalogue, about a
// twentieth of a start, so the programs read it once their window is shown, and any message box or
// dialog shown before that reads it first.

namespace platform {

// Reads the catalogue into the toolkit's current translations, once for them; later calls cost
// nothing. Without a catalogue for the desktop's language the toolkit's texts stay English.
void LoadToolkitCatalogue();

}  // namespace platform
