#pragma once
// The toolkit builds its table of languages (some 900 of them) at the first window made, to find
// the layout direction of the desktop's language: some 2 ms of each program's start on the main
// thread. Started here before the toolkit opens the display, the table is built on a thread of its
// own beside the toolkit's start, and the main thread takes it finished before it makes a window.

namespace platform {

// Builds the table on a thread of its own and returns at once (main(), before the toolkit starts).
void StartBuildingLanguageTable();

// Waits for the table started by StartBuildingLanguageTable, if any: after this the main thread
// alone uses it (each program's start, before its first window).
void AwaitLanguageTable();

}  // namespace platform
