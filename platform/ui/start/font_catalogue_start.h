#pragma once
// The desktop's font catalogue is read once per process, on a thread of the text layout library's
// own, and the first text measured on the main thread waits for it (the status bar's height, the
// tabs' width). Started here before the toolkit opens the display, the reading runs beside the
// toolkit's start and the first window's construction instead of holding up the first text.

namespace platform {

// Makes the main thread's default font map, which starts reading the font catalogue in the
// background, and returns at once. The toolkit uses this same font map for every text it lays out.
void StartReadingFontCatalogue();

}  // namespace platform
