#pragma once
// A field that shows a value the engineer cannot change (a value worked out from others, a bar's
// area) looks like one: it shows on the dialog's face colour, not white, and it is no Tab stop, so
// that the Tab key goes from one field that takes input to the next, and the keyboard never rests
// where typing goes nowhere; a click still gives it the keyboard, to select and copy its text. (A
// field the program colours itself keeps its colour.) A field that a mode makes
// read-only and editable again follows each change. Boxes of several lines (an explanation, a
// report) stay Tab stops: the keys scroll them.

class wxWindow;

namespace platform {

// Every single-line text control under `root`, now and whenever its editability changes. Called by
// each dialog's opening (dialog_keys.h).
void KeepReadOnlyFieldsOutOfTabOrder(wxWindow& root);

}  // namespace platform
