#pragma once
// The pier program's names as its messages and report show them.

namespace pier {

// Caption of the message boxes of input checks and calculations.
const char* GetAppTitle();
// Report title that page setup proposes when the document has none.
const char* GetProductTitle();

}  // namespace pier
