#pragma once
// Entry fields that show their whole value. A field sized in dialog units has the width of its text
// on Windows; a GTK entry adds padding and border around the text, so the same width hides digits.
// These give an entry the room of its text plus its own padding, and widen a field whose value
// (a number formatted "%10.3f", a name) is wider than what the field can show.

#include <wx/textctrl.h>

namespace platform {

// The pixels a single-line entry needs around its text (padding, border, frame).
int EntryChromeWidth(const wxTextCtrl& entry);

// The width of an entry whose text area is `textWidth` pixels.
int EntryWidthForText(const wxTextCtrl& entry, int textWidth);

// The pixels of the entry's value as the entry draws it, and the pixels it can show.
int EntryTextWidth(const wxTextCtrl& entry);
int EntryVisibleWidth(const wxTextCtrl& entry);

// A single-line entry whose whole value fits in what it shows (multi-line boxes wrap and scroll).
bool ShowsWholeValue(const wxTextCtrl& entry);

// The least width the toolkit lays `window` out at (a tab control: its whole row of tabs), or -1
// when the toolkit does not tell it.
int ToolkitLeastWidth(const wxWindow& window);

// Widens every single-line entry under `root` whose value does not fit, then lays the window out
// again; a top-level window grows so that its content's minimum size fits. True when one grew.
bool FitFieldsToValues(wxWindow& root);

}  // namespace platform
